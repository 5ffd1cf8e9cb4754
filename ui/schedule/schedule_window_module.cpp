#include "ui/schedule/schedule_window_module.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include "ui/platform.h"
#include "ui/schedule/loan_snapshot.h"

namespace nomorika::ui {

QWidget* openScheduleWindowFromModule(const LoanSnapshot& loan, const PlatformEffects& effects, QWidget* owner) {
  using Open = QWidget* (*)(const LoanSnapshot&, const PlatformEffects&, QWidget*);
  const QString fileName = QStringLiteral("libnomorika-schedule-window.so");
  // Beside the program in the build tree; in its library folder once installed.
  const QDir programDir{QCoreApplication::applicationDirPath()};
  const QStringList places{programDir.filePath(fileName),
                           QDir::cleanPath(programDir.filePath(QStringLiteral(NOMORIKA_MODULE_DIR "/") + fileName))};
  QString why;
  for (const QString& path : places) {
    if (!QFileInfo::exists(path)) continue;
    QLibrary library{path};
    if (auto open = reinterpret_cast<Open>(library.resolve(NOMORIKA_OPEN_SCHEDULE_WINDOW))) {
      return open(loan, effects, owner);
    }
    why = QStringLiteral("%1 を読み込めませんでした。ファイルが壊れているか、このプログラムと版が合いません。")
              .arg(QDir::toNativeSeparators(path));
  }
  if (why.isEmpty()) {
    why = QStringLiteral("%1 が見つかりません。").arg(QDir::toNativeSeparators(places.back()));
  }
  effects.warn(owner,
               QStringLiteral("返済予定表を開けませんでした。\n%1\nプログラムをインストールし直して下さい。").arg(why));
  return nullptr;
}

}  // namespace nomorika::ui
