#pragma once

#include <QFont>
#include <QString>

class QWidget;

namespace nomorika::ui {

// The font at `base` size when the text fits `width` pixels, else the largest
// smaller size, in quarter points, at which it does.
QFont fittingFont(const QFont& base, const QString& text, int width);

}  // namespace nomorika::ui
