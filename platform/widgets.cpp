#include "platform/widgets.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QResource>
#include <QWindow>
#include <QtEndian>
#include <algorithm>
#include <cstring>

#include "platform/capture.h"
#include "platform/controls.h"
#include "platform/font.h"
#include "platform/form.h"
#include "platform/keys.h"
#include "platform/svgrender.h"
#include "platform/text_layout.h"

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

// Single '&' signs vanish and a pair gives one: "&Save && Quit" becomes "Save & Quit", and a lone
// '&' at the end is dropped.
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
// Where the accelerator letter of a caption stands in its shown text, with its length in bytes;
// {npos, 0} when it has none.
std::pair<size_t, size_t> AcceleratorSpan(const std::string& s) {
  size_t shown = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '&') {
      ++shown;
      continue;
    }
    if (i + 1 >= s.size()) break;
    if (s[i + 1] == '&') {
      ++i;
      ++shown;
      continue;
    }
    size_t n = 1;
    while (i + 1 + n < s.size() && (static_cast<unsigned char>(s[i + 1 + n]) & 0xC0) == 0x80) ++n;
    return {shown, n};
  }
  return {std::string::npos, 0};
}

// Word-wrapped text keeps its line breaks; other control characters show nothing.
QString WrappedText(const std::string& s) {
  std::string out, line;
  for (size_t i = 0; i <= s.size(); ++i) {
    if (i < s.size() && s[i] != '\r' && s[i] != '\n') {
      line += s[i];
      continue;
    }
    out += VisibleText(line);
    line.clear();
    if (i == s.size()) break;
    out += '\n';
    if (s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n') ++i;
  }
  return QString::fromStdString(out);
}

// Disabled text as the desktop draws it: the light colour one pixel down and to the right, then
// the disabled text colour over it.
class EtchedDisabledText : public QProxyStyle {
 public:
  void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& pal, bool enabled,
                    const QString& text, QPalette::ColorRole textRole) const override {
    if (!enabled && !text.isEmpty()) {
      auto drawIn = [&](const QColor& ink, const QRect& at) {
        QPalette p = pal;
        p.setCurrentColorGroup(QPalette::Active);
        p.setColor(QPalette::Active, textRole, ink);
        QProxyStyle::drawItemText(painter, at, flags, p, true, text, textRole);
      };
      drawIn(pal.color(QPalette::Disabled, QPalette::Light), rect.translated(1, 1));
      drawIn(pal.color(QPalette::Disabled, textRole), rect);
      return;
    }
    // As the toolkit's style draws it (the text role's brush, then the text), laid out unhinted.
    if (painter && !text.isEmpty()) {
      const QPen saved = painter->pen();
      if (textRole != QPalette::NoRole) painter->setPen(QPen(pal.brush(textRole), saved.widthF()));
      const bool drawn = DrawTextInRect(*painter, rect, flags, text);
      painter->setPen(saved);
      if (drawn) return;
    }
    QProxyStyle::drawItemText(painter, rect, flags, pal, enabled, text, textRole);
  }
};
}  // namespace

void DrawCaption(QPainter& p, const TFont& font, const QRect& r, TAlignment align, bool vcenter, bool wrap,
                 bool enabled, const std::string& caption) {
  const std::string text = StripAccelerator(caption);
  const auto accel = AcceleratorSpan(caption);
  p.save();
  p.setClipRect(r);
  p.setRenderHint(QPainter::TextAntialiasing, false);
  auto draw = [&](TColor ink, int dx, int dy) {
    p.setPen(QtColor(ink));
    if (wrap) {
      int flags = Qt::TextWordWrap | (vcenter ? Qt::AlignVCenter : Qt::AlignTop);
      flags |= align == TAlignment::taLeftJustify    ? Qt::AlignLeft
               : align == TAlignment::taRightJustify ? Qt::AlignRight
                                                     : Qt::AlignHCenter;
      p.setFont(font.ToQFont());
      p.drawText(r.translated(dx, dy), flags | Qt::TextShowMnemonic, WrappedText(caption));
      return;
    }
    const int w = font.MeasureWidth(text);
    int x = r.left();
    if (align == TAlignment::taRightJustify) x = r.left() + r.width() - w;
    if (align == TAlignment::taCenter) x = r.left() + (r.width() - w) / 2;
    const int y = vcenter ? r.top() + (r.height() - font.Metrics().height()) / 2 : r.top();
    font.DrawText(p, x + dx, y + dy, text);
    if (accel.second) {
      const int ax = x + font.MeasureWidth(text.substr(0, accel.first));
      const int aw = font.MeasureWidth(text.substr(accel.first, accel.second));
      const int uy = y + font.Metrics().ascent() + font.Metrics().underlinePos();
      p.fillRect(ax + dx, uy + dy, aw, std::max(1, font.Metrics().lineWidth()), QtColor(ink));
    }
  };
  if (enabled) {
    draw(font.Color, 0, 0);
  } else {
    draw(clWhite, 1, 1);
    draw(clGray, 0, 0);
  }
  p.restore();
}

QStyle* ControlStyle() {
  static QPointer<QStyle> style;
  if (!style) {
    style = new EtchedDisabledText();
    style->setParent(QCoreApplication::instance());
  }
  return style;
}

void ApplyTextColors(QWidget* w, TColor text) {
  if (!w) return;
  QPalette pal = w->palette();
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    pal.setColor(QPalette::Active, role, QtColor(text));
    pal.setColor(QPalette::Inactive, role, QtColor(text));
    pal.setColor(QPalette::Disabled, role, QtColor(clGray));
  }
  pal.setColor(QPalette::Disabled, QPalette::Light, QtColor(clWhite));
  w->setPalette(pal);
  w->setStyle(ControlStyle());
}

char AcceleratorOf(const std::string& s) {
  const auto [at, length] = AcceleratorSpan(s);
  if (length != 1) return 0;
  const char c = StripAccelerator(s)[at];
  if (c >= 'a' && c <= 'z') return static_cast<char>(c - 'a' + 'A');
  if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return c;
  return 0;
}

void SetOwnerWindow(QWidget* window, QWidget* owner) {
  owner->winId();
  window->winId();
  if (window->windowHandle() && owner->windowHandle()) window->windowHandle()->setTransientParent(owner->windowHandle());
}

void SetButtonCaption(QAbstractButton* b, const std::string& caption) {
  b->setText(QString::fromStdString(caption));
  // The form dispatches the accelerators itself, in stored order, before the menu bar.
  b->setShortcut(QKeySequence());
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

void ResumePainting(QWidget* window) {
  window->setUpdatesEnabled(true);
  QCoreApplication::postEvent(window, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
}

// The property must hold a TControl* stored as void*: a pointer to a derived type stored there
// would be cast back wrongly if its TControl base sat at another address. A widget without the
// property gives null.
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

namespace {
bool IsInputEvent(QEvent::Type t) {
  switch (t) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::ContextMenu: return true;
    default: return false;
  }
}

// The physical key: its X key code, or Qt's key where there is none (synthesized events).
unsigned KeyIdentity(const QKeyEvent* e) {
  return e->nativeScanCode() != 0 ? e->nativeScanCode() : 0x80000000u | static_cast<unsigned>(e->key());
}

// A key event travels up from the focused widget through its parents, so several bridges of one
// window may see it; the decision about a release is taken once, where it arrives first.
bool ReleaseBelongsHere(TForm* form, QWidget* w, const QKeyEvent* e) {
  static const QKeyEvent* lastEvent = nullptr;
  static int lastKey = 0;
  static quint64 lastTime = 0;
  static QPointer<QWidget> lastWidget;
  static bool lastAnswer = false;
  const bool sameEvent = e == lastEvent && e->key() == lastKey && e->timestamp() == lastTime && lastWidget &&
                         w != lastWidget && w->isAncestorOf(lastWidget);
  lastEvent = e;
  lastKey = e->key();
  lastTime = e->timestamp();
  lastWidget = w;
  if (!sameEvent) lastAnswer = form->TakeKeyUp(KeyIdentity(e));
  return lastAnswer;
}

// Alt pressed and released with nothing between opens the menu bar.
bool loneAlt = false;

bool IsAcceleratorKey(std::uint16_t key, TShiftState shift) {
  return (shift & ssAlt) && !(shift & ssCtrl) && ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9'));
}
}  // namespace

bool EventBridge::eventFilter(QObject* watched, QEvent* event) {
  if (!control_) return false;
  QWidget* w = qobject_cast<QWidget*>(watched);
  if (!w) return false;
  if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress ||
      event->type() == QEvent::KeyRelease) {
    TForm* form = control_->ParentForm();
    if (TForm* to = TForm::KeyReceiver(form); to != form) {
      auto* e = static_cast<QKeyEvent*>(event);
      // Neither this window's menu bar nor its controls see it; the other window gets it as typed.
      if (event->type() == QEvent::ShortcutOverride) {
        e->accept();
        return true;
      }
      QWidget* target = to->Widget()->focusWidget();
      if (!target) target = to->ClientWidget();
      QKeyEvent copy(e->type(), e->key(), e->modifiers(), e->nativeScanCode(), e->nativeVirtualKey(),
                     e->nativeModifiers(), e->text(), e->isAutoRepeat(), e->count());
      QCoreApplication::sendEvent(target, &copy);
      return true;
    }
  }
  // A disabled window takes no input at all: nothing reaches its handlers or its components.
  if (IsInputEvent(event->type())) {
    TForm* form = control_->ParentForm();
    if (form && !form->Enabled) return true;
  }
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      auto* e = static_cast<QMouseEvent*>(event);
      const QPoint pos = e->position().toPoint();
      // A press activates its window, as a window manager would; without one X does not. It is the
      // person's choice, so it is asked for even when the window seems active: a late report of an
      // earlier activation may be on its way.
      if (TForm* form = control_->ParentForm()) form->RequestActivation();
      loneAlt = false;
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
    case QEvent::ShortcutOverride: {
      // A control's accelerator comes before the menu bar's: the key is then delivered as a press.
      auto* e = static_cast<QKeyEvent*>(event);
      const std::uint16_t key = VirtualKeyFromQt(e->key(), e->modifiers());
      if (key != VK_MENU) loneAlt = false;
      TForm* form = control_->ParentForm();
      if (form && IsAcceleratorKey(key, ShiftFromQt(e->modifiers())) && form->DispatchAccelerator(static_cast<char>(key), true)) {
        e->accept();
        return true;
      }
      return false;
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
      if (!down && form && !ReleaseBelongsHere(form, w, e)) return true;
      if (down && form && !e->isAutoRepeat()) form->NoteKeyDown(KeyIdentity(e));
      if (down && !e->isAutoRepeat()) loneAlt = key == VK_MENU && (shift & (ssShift | ssCtrl)) == 0;
      if (!down && key == VK_MENU && loneAlt) {
        loneAlt = false;
        if (form && form->OpenMenuBar()) return true;
      }
      if (down) {
        if (key != 0) {
          const std::uint16_t pressed = key;
          // Enter and Escape without Shift, Ctrl or Alt go to the default and cancel buttons first,
          // unless the control takes every key itself (a memo); then to the form's preview and the
          // control's own handler.
          const bool plain = (shift & (ssShift | ssCtrl | ssAlt)) == 0;
          const bool wantsAllKeys = dynamic_cast<TMemo*>(win) != nullptr;
          if (form && plain && !wantsAllKeys && form->DispatchDialogKey(key, win)) return true;
          if (form && form != win && form->KeyPreview) form->DoKeyDown(key, shift);
          if (key != 0) win->DoKeyDown(key, shift);
          if (key == 0) return true;
          // Then the accelerators; the release of a key taken so acts nowhere.
          if (form && IsAcceleratorKey(pressed, shift)) {
            const unsigned id = KeyIdentity(e);
            if (form->DispatchAccelerator(static_cast<char>(pressed))) {
              form->TakeKeyUp(id);
              return true;
            }
          }
          if (key == VK_F10 && (shift & (ssShift | ssCtrl | ssAlt)) == 0 && form && form->OpenMenuBar()) return true;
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
