#pragma once
// The platform's own header: the game's code never includes it (tests and benchmarks may).
// The Qt side of the components: the widget a graphic or panel control paints itself on, and the
// event bridge that turns Qt's input events into the components' handlers.
#include <QObject>
#include <QWidget>
#include <string>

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

struct TFontInit;
class TFont;
class QImage;
class QColor;
class QPainter;
class QRect;
class QStyle;
enum class TAlignment;
class QAbstractButton;

// Small pieces the components share.
void ApplyFontInit(TFont& f, const TFontInit& init);
QColor QtColor(TColor c);
// A caption as shown: '&' marks the next letter as an accelerator; "&&" is a literal '&'.
std::string StripAccelerator(const std::string& s);
// The one place a control's caption is drawn: in `r`, aligned as asked (vertically centred or at the
// top), one line unless `wrap`; in the font's colour, or when disabled in the desktop's disabled look,
// grey with a white emboss one pixel below and to the right.
void DrawCaption(QPainter& p, const TFont& font, const QRect& r, TAlignment align, bool vcenter, bool wrap,
                 bool enabled, const std::string& caption);
// The style of the standard controls: the platform's own, with disabled text embossed.
QStyle* ControlStyle();
// Gives a standard control its font's colour and the disabled look for its text.
void ApplyTextColors(QWidget* w, TColor text);
// The accelerator letter of a caption as an upper-case ASCII letter or digit; 0 when it has none.
char AcceleratorOf(const std::string& s);
// A push or radio button's caption with its accelerator letter underlined; the form, not Qt, takes
// the Alt+letter key.
void SetButtonCaption(QAbstractButton* b, const std::string& caption);
// Makes `owner` the window `window` belongs to (its transient parent), so the desktop keeps it above
// the owner and knows where the activation goes back to.
void SetOwnerWindow(QWidget* window, QWidget* owner);
// Lets a window whose painting was held paint again. What it was asked to paint meanwhile is still
// marked, and the toolkit sends no second request for a marked area: one is sent here.
void ResumePainting(QWidget* window);
// Renders an SVG resource at w x h pixels (0: its own size); a null image when it cannot be read.
QImage RenderSvg(const std::string& resource, int w, int h);

TShiftState ShiftFromQt(Qt::KeyboardModifiers mods, Qt::MouseButtons buttons = Qt::NoButton);
// The component that owns a widget, if any.
TControl* ControlOf(const QWidget* w);
