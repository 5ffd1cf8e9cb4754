#include "ui/schedule/schedule_window_module.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

#include "ui/platform.h"
#include "ui/schedule/loan_snapshot.h"

namespace nomorika::ui {

QWidget* openScheduleWindowFromModule(const LoanSnapshot& loan, const PlatformEffects& effects, QWidget* owner) {
  using Open = QWidget* (*)(const LoanSnapshot&, const PlatformEffects&, QWidget*);
  // Beside the program in the build tree; in its library folder once installed.
  const QDir programDir{QCoreApplication::applicationDirPath()};
  QStringList tried;
  for (const QString& dir : {programDir.path(), programDir.filePath(QStringLiteral(NOMORIKA_MODULE_DIR))}) {
    QLibrary library{QDir{dir}.filePath(QStringLiteral("libnomorika-schedule-window.so"))};
    if (auto open = reinterpret_cast<Open>(library.resolve(NOMORIKA_OPEN_SCHEDULE_WINDOW))) {
      return open(loan, effects, owner);
    }
    tried << library.errorString();
  }
  effects.warn(owner, QStringLiteral("返済予定表を開けませんでした。\n") + tried.join('\n'));
  return nullptr;
}

}  // namespace nomorika::ui
