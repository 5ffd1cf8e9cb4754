#pragma once

// The amount type, reading of field texts and the display patterns.
#include "money/fixed.h"
#include "money/pattern.h"
#include "money/reading.h"
