#pragma once

#include <functional>

class QWidget;

namespace nomorika::ui {

struct LoanSnapshot;
struct PlatformEffects;

// Opens a 返済予定表 window from the library that holds it, loading that
// library on first use; nothing, with a message, when it cannot be loaded.
QWidget* openScheduleWindowFromModule(const LoanSnapshot& loan, const PlatformEffects& effects, QWidget* owner);
// Opens a 借入可能額 window from the same library; `useLoan` receives the loan
// that its 「この借入額で計算」 hands to the calculator.
QWidget* openBorrowingLimitWindowFromModule(const PlatformEffects& effects,
                                            const std::function<void(const LoanSnapshot&)>& useLoan, QWidget* owner);

}  // namespace nomorika::ui

// The library's entry point, looked up by name.
#define NOMORIKA_OPEN_SCHEDULE_WINDOW "nomorika_open_schedule_window"
#define NOMORIKA_OPEN_BORROWING_LIMIT_WINDOW "nomorika_open_borrowing_limit_window"
