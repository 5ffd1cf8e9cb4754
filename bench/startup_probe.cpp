// Starts like the program, like a bare Qt window ("bare"), or like a bare
// window with one Japanese label in the interface font ("bare-text", the
// floor a Japanese window cannot start below), and quits once the window's
// first frame has been painted: bench/startup.py times it.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QTimer>
#include <cstring>
#include <memory>

#include "ui/application.h"
#include "ui/main_window.h"
#include "ui/style.h"

namespace {

// Quits when the event loop next turns after the first paint of any widget:
// the whole frame is painted in that one pass. (A window covered by its
// children gets no paint of its own.)
class QuitAfterFirstPaint : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !painted_) {
      painted_ = true;
      QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool painted_ = false;
};

}  // namespace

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
  QuitAfterFirstPaint quitter;
  app.installEventFilter(&quitter);
  window->show();
  return QApplication::exec();
}
