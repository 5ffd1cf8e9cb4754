// Starts like the program and quits once the window's first frame has been
// painted: bench/startup.py times it against bench/startup_floor.
#include <QApplication>

#include "bench/first_paint.h"
#include "ui/application.h"
#include "ui/main_window.h"

int main(int argc, char* argv[]) {
  QApplication app{argc, argv};
  nomorika::ui::startInUsersLanguage(app);
  nomorika::ui::MainWindow window;
  QuitAfterFirstPaint quitter;
  app.installEventFilter(&quitter);
  window.show();
  return QApplication::exec();
}
