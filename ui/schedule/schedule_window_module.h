#pragma once

class QWidget;

namespace nomorika::ui {

struct LoanSnapshot;
struct PlatformEffects;

// Opens a 返済予定表 window from the library that holds it, loading that
// library on first use; nothing, with a message, when it cannot be loaded.
QWidget* openScheduleWindowFromModule(const LoanSnapshot& loan, const PlatformEffects& effects, QWidget* owner);

}  // namespace nomorika::ui

// The library's entry point, looked up by name.
#define NOMORIKA_OPEN_SCHEDULE_WINDOW "nomorika_open_schedule_window"
