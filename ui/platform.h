#pragma once

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QUrl>
#include <functional>

#include "ui/language.h"

class QPrinter;

namespace nomorika::ui {

struct LoanSnapshot;
struct PlatformEffects;
struct SavedComparison;
struct SavedSchedule;

// A new 返済予定表 window of the loan, owned by `owner`.
QWidget* openScheduleWindow(const LoanSnapshot& loan, const PlatformEffects& effects, QWidget* owner);
// A plan file chosen in the open dialogue, as a new 返済予定表 window owned by
// `owner`; nothing, after saying why, when the file holds no schedule it can show.
QWidget* openScheduleFile(const PlatformEffects& effects, QWidget* owner);
// A new 返済予定表 window, owned by `owner`, as it was saved.
QWidget* openSavedSchedule(const SavedSchedule& saved, const PlatformEffects& effects, QWidget* owner);
// The 比較・借り換え window `window` as it was saved; false when it is no such window.
bool restoreComparison(QWidget* window, const SavedComparison& saved);
// A new 借入可能額 window, owned by `owner`; `useLoan` receives the loan that
// its 「この借入額で計算」 hands to the calculator.
QWidget* openBorrowingLimitWindow(const PlatformEffects& effects,
                                  const std::function<void(const LoanSnapshot&)>& useLoan, QWidget* owner);
// A new 比較・借り換え window, owned by `owner`, its first offer from `start`.
QWidget* openCompareWindow(const PlatformEffects& effects, const LoanSnapshot& start, QWidget* owner);

// What the windows ask of the desktop, as functions that tests replace.
struct PlatformEffects {
  std::function<void()> beep = [] { QApplication::beep(); };
  std::function<void()> quit = [] { QCoreApplication::quit(); };
  std::function<bool(const QUrl&)> openUrl = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
  // Keeps the language the user chose for the next start.
  std::function<void(Language)> rememberLanguage = ui::rememberLanguage;
  // Where to save, asked in a save dialogue; empty when the user cancels.
  std::function<QString(QWidget*, const QString& caption, const QString& suggestedPath, const QString& filter)>
      chooseSavePath = [](QWidget* parent, const QString& caption, const QString& suggested, const QString& filter) {
        return QFileDialog::getSaveFileName(parent, caption, suggested, filter);
      };
  // Which file to open, asked in an open dialogue; empty when the user cancels.
  std::function<QString(QWidget*, const QString& caption, const QString& folder, const QString& filter)>
      chooseOpenPath = [](QWidget* parent, const QString& caption, const QString& folder, const QString& filter) {
        return QFileDialog::getOpenFileName(parent, caption, folder, filter);
      };
  // Sets up the printer; false when the user cancels. Unset: the print dialogue.
  std::function<bool(QPrinter&, QWidget*)> choosePrinter;
  std::function<void(QWidget*, const QString& message)> warn = [](QWidget* parent, const QString& message) {
    QMessageBox::warning(parent, QCoreApplication::translate("nomorika::ui::PlatformEffects", "返済予定表"), message);
  };
  // Opens the 返済予定表 window, owned by `owner`; nothing when it cannot.
  std::function<QWidget*(const LoanSnapshot&, const PlatformEffects&, QWidget* owner)> openSchedule =
      openScheduleWindow;
  // Opens the 借入可能額 window, owned by `owner`.
  std::function<QWidget*(const PlatformEffects&, const std::function<void(const LoanSnapshot&)>& useLoan,
                         QWidget* owner)>
      openBorrowingLimit = openBorrowingLimitWindow;
  // Opens the 比較・借り換え window, owned by `owner`.
  std::function<QWidget*(const PlatformEffects&, const LoanSnapshot& start, QWidget* owner)> openCompare =
      openCompareWindow;
};

}  // namespace nomorika::ui
