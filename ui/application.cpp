/*
 * Chooses the interface language, the remembered one or else one from the system's list, and
 * checks for a display on Unix systems other than macOS.
 */
#include "ui/application.h"

#include <QApplication>
#include <QLocale>
#include <cstdio>

#include "ui/language.h"

namespace nomorika::ui {

bool startInUsersLanguage(QApplication& app) {
  return Translations::of(app).use(startingLanguage(rememberedLanguage(), QLocale::system().uiLanguages()));
}

bool displayAvailable() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
  // Without a display Qt would abort with a long message about platform plugins.
  bool platformChosen = qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
  bool displaySet = qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
  // A set QT_QPA_PLATFORM is enough by itself, since a platform such as offscreen needs no
  // display.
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
