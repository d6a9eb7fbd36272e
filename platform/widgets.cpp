#include "platform/widgets.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QResource>
#include <QtEndian>
#include <algorithm>
#include <cstring>

#include "platform/capture.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/keys.h"
#include "platform/svgrender.h"

namespace {
const char* const kControlProperty = "zanborControl";

TMouseButton ButtonFromQt(Qt::MouseButton b) {
  switch (b) {
    case Qt::RightButton: return TMouseButton::mbRight;
    case Qt::MiddleButton: return TMouseButton::mbMiddle;
    default: return TMouseButton::mbLeft;
  }
}
}  // namespace

void ApplyFontInit(TFont& f, const TFontInit& init) {
  f.Name = init.Name;
  f.Size = init.Size;
  f.Color = init.Color;
  f.Style = init.Style;
}

QColor QtColor(TColor c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

std::string StripAccelerator(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '&') {
      if (i + 1 < s.size() && s[i + 1] == '&') {
        out += '&';
        ++i;
      }
      continue;
    }
    out += s[i];
  }
  return out;
}

namespace {
// A picture the build rendered at its own size (see tools/render_pictures.cpp), as it lies in the
// program: read-only, copied only when something draws on it. Null when there is none.
QImage RenderedPicture(const QString& name) {
  const QResource res(QStringLiteral(":/rendered/") + name + QStringLiteral(".argb"));
  if (!res.isValid() || res.compressionAlgorithm() != QResource::NoCompression || res.size() < 16) return {};
  const uchar* d = res.data();
  if (std::memcmp(d, "ZPIC", 4) != 0) return {};
  const int w = int(qFromLittleEndian<quint32>(d + 4)), h = int(qFromLittleEndian<quint32>(d + 8));
  if (w <= 0 || h <= 0 || res.size() != 16 + qint64(w) * h * 4) return {};
  const QImage pixels(d + 16, w, h, w * 4, QImage::Format_ARGB32_Premultiplied);
  return reinterpret_cast<quintptr>(d + 16) % alignof(quint32) == 0 ? pixels : pixels.copy();
}
}  // namespace

QImage RenderSvg(const std::string& resource, int w, int h) {
  const QString source = QString::fromStdString(resource);
  // The build renders every picture at its own size; a picture asked for at that size comes from there.
  const QString prefix = QStringLiteral(":/pictures/"), suffix = QStringLiteral(".svg");
  if (source.startsWith(prefix) && source.endsWith(suffix)) {
    const QImage rendered = RenderedPicture(source.mid(prefix.size(), source.size() - prefix.size() - suffix.size()));
    if (!rendered.isNull() && (w <= 0 || h <= 0 || rendered.size() == QSize(w, h))) return rendered;
  }
  return RenderSvgPicture(source, w, h);
}

TShiftState ShiftFromQt(Qt::KeyboardModifiers mods, Qt::MouseButtons buttons) {
  TShiftState s = 0;
  if (mods & Qt::ShiftModifier) s |= ssShift;
  if (mods & Qt::AltModifier) s |= ssAlt;
  if (mods & Qt::ControlModifier) s |= ssCtrl;
  if (buttons & Qt::LeftButton) s |= ssLeft;
  if (buttons & Qt::RightButton) s |= ssRight;
  if (buttons & Qt::MiddleButton) s |= ssMiddle;
  return s;
}

TControl* ControlOf(const QWidget* w) {
  if (!w) return nullptr;
  return static_cast<TControl*>(w->property(kControlProperty).value<void*>());
}

ControlWidget::ControlWidget(TControl* control, QWidget* parent) : QWidget(parent), control_(control) {}

void ControlWidget::paintEvent(QPaintEvent*) {
  if (!control_) return;
  QPainter p(this);
  control_->PaintControl(p);
}

bool EventBridge::eventFilter(QObject* watched, QEvent* event) {
  if (!control_) return false;
  QWidget* w = qobject_cast<QWidget*>(watched);
  if (!w) return false;
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      auto* e = static_cast<QMouseEvent*>(event);
      const QPoint pos = e->position().toPoint();
      MouseCapture::Pressed(w);
      control_->DoMouseDown(ButtonFromQt(e->button()), ShiftFromQt(e->modifiers(), e->buttons()), pos.x(), pos.y());
      return !control_->IsWindowed() || dynamic_cast<TPanel*>(control_) != nullptr;
    }
    case QEvent::MouseButtonRelease: {
      auto* e = static_cast<QMouseEvent*>(event);
      const QPoint pos = e->position().toPoint();
      MouseCapture::Released(w, e->buttons() == Qt::NoButton);
      control_->DoMouseUp(ButtonFromQt(e->button()), ShiftFromQt(e->modifiers(), e->buttons()), pos.x(), pos.y());
      return !control_->IsWindowed() || dynamic_cast<TPanel*>(control_) != nullptr;
    }
    case QEvent::MouseButtonDblClick: {
      control_->DoDblClick();
      return !control_->IsWindowed();
    }
    case QEvent::MouseMove: {
      auto* e = static_cast<QMouseEvent*>(event);
      const QPoint pos = e->position().toPoint();
      control_->DoMouseMove(ShiftFromQt(e->modifiers(), e->buttons()), pos.x(), pos.y());
      return true;  // never passed on to the parent
    }
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
      auto* win = dynamic_cast<TWinControl*>(control_);
      if (!win) return false;
      // A key that a focused child control left unhandled travels up to the form's widgets;
      // the child's own bridge has dispatched it already.
      if (dynamic_cast<TForm*>(win)) {
        QWidget* focus = QApplication::focusWidget();
        if (focus && focus != w && win->Widget()->isAncestorOf(focus) && ControlOf(focus) != win) return false;
      }
      auto* e = static_cast<QKeyEvent*>(event);
      const bool down = event->type() == QEvent::KeyPress;
      if (!down && e->isAutoRepeat()) return true;
      std::uint16_t key = VirtualKeyFromQt(e->key(), e->modifiers());
      const TShiftState shift = ShiftFromQt(e->modifiers());
      TForm* form = win->ParentForm();
      if (down) {
        if (key != 0) {
          // Enter and Escape without Shift, Ctrl or Alt go to the default and cancel buttons first,
          // unless the control takes every key itself (a memo); then to the form's preview and the
          // control's own handler.
          const bool plain = (shift & (ssShift | ssCtrl | ssAlt)) == 0;
          const bool wantsAllKeys = dynamic_cast<TMemo*>(win) != nullptr;
          if (form && plain && !wantsAllKeys && form->DispatchDialogKey(key, win)) return true;
          if (form && form != win && form->KeyPreview) form->DoKeyDown(key, shift);
          if (key != 0) win->DoKeyDown(key, shift);
          if (key == 0) return true;
        }
        const QString text = e->text();
        if (!text.isEmpty() && text[0].unicode() < 256 && text[0].unicode() != 0) {
          char c = static_cast<char>(text[0].unicode());
          if (form && form != win && form->KeyPreview) form->DoKeyPress(c);
          if (c != 0) win->DoKeyPress(c);
          if (c == 0) return true;
        }
        return false;
      }
      if (key != 0) {
        if (form && form != win && form->KeyPreview) form->DoKeyUp(key, shift);
        if (key != 0) win->DoKeyUp(key, shift);
        if (key == 0) return true;
      }
      return false;
    }
    case QEvent::FocusIn:
    case QEvent::FocusOut: {
      auto* win = dynamic_cast<TWinControl*>(control_);
      const auto reason = static_cast<QFocusEvent*>(event)->reason();
      // Only a move between controls counts, not the window losing or regaining the activation.
      if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return false;
      if (win && w == win->Widget()) {
        const TNotifyEvent& handler = event->type() == QEvent::FocusIn ? win->OnEnter : win->OnExit;
        if (handler) handler();
      }
      return false;
    }
    default: return false;
  }
}
