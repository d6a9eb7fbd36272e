#pragma once
// The Qt side of the components: the widget a graphic or panel control paints itself on, and the
// event bridge that turns Qt's input events into the components' handlers.
#include <QObject>
#include <QWidget>

#include "platform/types.h"

class TControl;
class TWinControl;

// A widget that paints through its control and forwards input to it.
class ControlWidget : public QWidget {
 public:
  ControlWidget(TControl* control, QWidget* parent);
  TControl* control() const { return control_; }
  void detach() { control_ = nullptr; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  TControl* control_;
};

// Installed on every component's widget: mouse and key events go to the component.
class EventBridge : public QObject {
 public:
  EventBridge(TControl* control, QObject* parent) : QObject(parent), control_(control) {}
  void detach() { control_ = nullptr; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TControl* control_;
};

TShiftState ShiftFromQt(Qt::KeyboardModifiers mods, Qt::MouseButtons buttons = Qt::NoButton);
// The component that owns a widget, if any.
TControl* ControlOf(const QWidget* w);
