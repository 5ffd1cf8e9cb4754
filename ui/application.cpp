#include "ui/application.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <cstdio>

namespace nomorika::ui {

bool installJapaneseTranslations(QApplication& app) {
  auto* translator = new QTranslator{&app};
  if (!translator->load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete translator;
    return false;
  }
  return QApplication::installTranslator(translator);
}

bool displayAvailable() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
  // Without a display Qt would abort with a long message about platform plugins.
  bool platformChosen = qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
  bool displaySet = qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
  if (!platformChosen && !displaySet) {
    std::fputs(
        "nomorika-loan: no display found (DISPLAY and WAYLAND_DISPLAY are unset); start it from a desktop session.\n",
        stderr);
    return false;
  }
#endif
  return true;
}

}  // namespace nomorika::ui
