/*
 * Lets a start-up benchmark end the program once its window first paints: QuitAfterFirstPaint
 * hangs a filter, owned by the window, that unhooks itself on the first paint event and queues a
 * quit.
 */
#include "app/QuitWhenShown.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace {

class QuitOnFirstPaint : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      watched->removeEventFilter(this);
      // After this paint has reached the screen.
      QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
    }
    // The paint always goes on to the window; the filter only watches it.
    return false;
  }
};

}  // namespace

bool QuitWhenShownRequested() { return !qEnvironmentVariableIsEmpty("KANJILESSON_QUIT_WHEN_SHOWN"); }

void QuitAfterFirstPaint(QWidget& window) { window.installEventFilter(new QuitOnFirstPaint(&window)); }
