// Starts like the program and quits once the window's first frame has been
// painted: bench/startup.py times it against bench/startup_floor.
//   startup_probe                 as the program starts: the language chosen, else the locale's
//   startup_probe --qt-japanese   only Qt's own Japanese loaded, as the program started before it had
//                                 a choice of language, to show what the choice costs
//   startup_probe --english       in English
#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <cstring>

#include "bench/first_paint.h"
#include "ui/application.h"
#include "ui/language.h"
#include "ui/main_window.h"

int main(int argc, char* argv[]) {
  QApplication app{argc, argv};
  const char* mode = argc > 1 ? argv[1] : "";
  QTranslator qtJapanese;
  if (std::strcmp(mode, "--qt-japanese") == 0) {
    if (qtJapanese.load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
      QApplication::installTranslator(&qtJapanese);
    }
  } else if (std::strcmp(mode, "--english") == 0) {
    nomorika::ui::Translations::of(app).use(nomorika::ui::Language::English);
  } else {
    nomorika::ui::startInUsersLanguage(app);
  }
  nomorika::ui::MainWindow window;
  QuitAfterFirstPaint quitter;
  app.installEventFilter(&quitter);
  window.show();
  return QApplication::exec();
}
