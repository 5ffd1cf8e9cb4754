#pragma once

#include <QApplication>
#include <QEvent>
#include <QTimer>

// Installed on the application, quits when the event loop next turns after
// the first paint of any widget: the whole first frame is painted in that one
// pass. (A window covered by its children gets no paint of its own.)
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
