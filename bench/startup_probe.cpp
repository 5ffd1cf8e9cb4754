// Starts like the program, like a bare Qt window ("bare"), or like a bare
// window with one Japanese label in the interface font ("bare-text"), and
// quits as soon as the window has been shown: bench/startup.py times it.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QTimer>
#include <cstring>
#include <memory>

#include "ui/application.h"
#include "ui/main_window.h"
#include "ui/style.h"

int main(int argc, char* argv[]) {
  const char* mode = argc > 1 ? argv[1] : "";
  QApplication app{argc, argv};
  std::unique_ptr<QMainWindow> window;
  if (std::strcmp(mode, "bare") == 0) {
    window = std::make_unique<QMainWindow>();
  } else if (std::strcmp(mode, "bare-text") == 0) {
    window = std::make_unique<QMainWindow>();
    auto* label = new QLabel{QStringLiteral("元利均等")};
    label->setFont(nomorika::ui::interfaceFont(12));
    window->setCentralWidget(label);
  } else {
    nomorika::ui::installJapaneseTranslations(app);
    window = std::make_unique<nomorika::ui::MainWindow>();
  }
  window->show();
  QTimer::singleShot(0, &app, &QCoreApplication::quit);
  return QApplication::exec();
}
