/*
 * Shows the main window and runs Qt's event loop, whose exit code becomes the program's.
 */
#include <QApplication>

#include "ui/application.h"
#include "ui/main_window.h"

int main(int argc, char* argv[]) {
  // Must precede QApplication, whose constructor aborts the process when no display can be opened.
  if (!nomorika::ui::displayAvailable()) return 1;
  QApplication app{argc, argv};
  QGuiApplication::setDesktopFileName(QStringLiteral(NOMORIKA_APP_ID));  // the window's icon and name on Wayland
  nomorika::ui::startInUsersLanguage(app);
  nomorika::ui::MainWindow window;
  window.show();
  return QApplication::exec();
}
