#pragma once

#include <QApplication>
#include <QCoreApplication>
#include <QObject>
#include <QStringList>
#include <QThread>
#include <QtGlobal>
#include <set>

QT_BEGIN_NAMESPACE
// The table of callbacks that Qt calls for debugging tools as each QObject is
// made and destroyed; its layout is kept stable across Qt versions.
extern Q_CORE_EXPORT quintptr qtHookData[];
QT_END_NAMESPACE

namespace nomorika::test {

// Keeps the QObjects made while it lives and not yet destroyed, whether or not
// anything still points at them: an object lost but still reachable from one
// of Qt's caches is no leak to a leak checker, but it is one here.
class LiveObjects {
 public:
  LiveObjects() {
    alive.clear();
    qtHookData[addObject] = reinterpret_cast<quintptr>(&added);
    qtHookData[removeObject] = reinterpret_cast<quintptr>(&removed);
  }
  ~LiveObjects() {
    qtHookData[addObject] = 0;
    qtHookData[removeObject] = 0;
  }
  LiveObjects(const LiveObjects&) = delete;
  LiveObjects& operator=(const LiveObjects&) = delete;

  // The classes of the objects made since that nothing owns: each is the root
  // of a lost tree. Objects in a parent's care are not lost, nor are threads
  // and their objects, which Qt's thread pools keep for the next task.
  QStringList lostRoots() const {
    QStringList names;
    for (QObject* object : alive) {
      if (!object->parent() && !qobject_cast<QThread*>(object) &&
          object->thread() == QCoreApplication::instance()->thread()) {
        names << QString::fromLatin1(object->metaObject()->className());
      }
    }
    return names;
  }

 private:
  enum Hook { addObject = 3, removeObject = 4 };
  static inline std::set<QObject*> alive;
  static void added(QObject* object) { alive.insert(object); }
  static void removed(QObject* object) { alive.erase(object); }
};

// What a window leaves behind that nothing owns: `open` makes it (and may use
// it); it is shown, closed, and its deletion let happen, twice, counting the
// second time only, as the first makes what Qt keeps for any later window.
template <typename Open>
QStringList lostByOpeningAndClosing(Open open) {
  auto openAndClose = [&] {
    QWidget* window = open();
    window->show();
    QApplication::processEvents();
    window->close();  // deletes itself
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
  };
  openAndClose();
  LiveObjects live;
  openAndClose();
  return live.lostRoots();
}

}  // namespace nomorika::test
