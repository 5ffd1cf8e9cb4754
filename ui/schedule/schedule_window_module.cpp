#include "ui/schedule/schedule_window_module.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

#include "ui/platform.h"
#include "ui/schedule/loan_snapshot.h"

namespace nomorika::ui {

namespace {

// The window library's entry point of that name; nothing, with a message
// naming the window, when the library cannot be loaded.
QFunctionPointer windowOpener(const char* symbol, const QString& window, const PlatformEffects& effects,
                              QWidget* owner) {
  // Beside the program in the build tree; in its library folder once installed.
  const QDir programDir{QCoreApplication::applicationDirPath()};
  QStringList tried;
  for (const QString& dir : {programDir.path(), programDir.filePath(QStringLiteral(NOMORIKA_MODULE_DIR))}) {
    QLibrary library{QDir{dir}.filePath(QStringLiteral("libnomorika-schedule-window.so"))};
    if (QFunctionPointer open = library.resolve(symbol)) return open;
    tried << library.errorString();
  }
  effects.warn(owner, window + QStringLiteral("を開けませんでした。\n") + tried.join('\n'));
  return nullptr;
}

}  // namespace

QWidget* openScheduleWindowFromModule(const LoanSnapshot& loan, const PlatformEffects& effects, QWidget* owner) {
  using Open = QWidget* (*)(const LoanSnapshot&, const PlatformEffects&, QWidget*);
  auto open =
      reinterpret_cast<Open>(windowOpener(NOMORIKA_OPEN_SCHEDULE_WINDOW, QStringLiteral("返済予定表"), effects, owner));
  return open ? open(loan, effects, owner) : nullptr;
}

QWidget* openBorrowingLimitWindowFromModule(const PlatformEffects& effects,
                                            const std::function<void(const LoanSnapshot&)>& useLoan, QWidget* owner) {
  using Open = QWidget* (*)(const PlatformEffects&, const std::function<void(const LoanSnapshot&)>&, QWidget*);
  auto open = reinterpret_cast<Open>(
      windowOpener(NOMORIKA_OPEN_BORROWING_LIMIT_WINDOW, QStringLiteral("借入可能額"), effects, owner));
  return open ? open(effects, useLoan, owner) : nullptr;
}

}  // namespace nomorika::ui
