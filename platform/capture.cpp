#include "platform/capture.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include "platform/widgets.h"

namespace {
QPointer<QWidget> holder;

// Watches the top-level window of the pressed widget. While that widget is visible Qt delivers
// to it by itself; once it is hidden, Qt would drop the moves and the release, so they are sent
// on from here.
class WindowWatch : public QObject {
 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseMove && type != QEvent::MouseButtonRelease) return false;
    QWidget* w = holder.data();
    if (!w || w->isVisible() || !ControlOf(w)) return false;
    auto* e = static_cast<QMouseEvent*>(event);
    const QPointF global = e->globalPosition();
    QMouseEvent forwarded(type, QPointF(w->mapFromGlobal(global.toPoint())), global, e->button(), e->buttons(),
                          e->modifiers());
    QCoreApplication::sendEvent(w, &forwarded);  // the bridge ends the press on the last release
    return true;
  }
};

WindowWatch* watch() {
  static WindowWatch* w = new WindowWatch();
  return w;
}
}  // namespace

namespace MouseCapture {
void Pressed(QWidget* widget) {
  holder = widget;
  if (!widget) return;
  if (QWindow* window = widget->window()->windowHandle()) window->installEventFilter(watch());  // once per window
}

void Released(QWidget* widget, bool lastButton) {
  if (lastButton && widget == holder.data()) holder = nullptr;
}

QWidget* Holder() { return holder.data(); }
}  // namespace MouseCapture
