/*
 * Ties the dialog controls and menus to Qt objects and keeps both sides in step. Constructors
 * store the Init values with SetQuiet before they bind the property callbacks, so building a
 * control does not run those callbacks. Afterwards a property assigned from code reaches Qt
 * through its Bind callback, while a signal from Qt writes back with SetQuiet and runs the handler
 * itself. The flags updating_ and syncing_ mark changes that start in code, so the Qt signal they
 * cause is ignored. The speed button differs: it paints itself, and a new caption or font just
 * asks for a repaint.
 */
#include "platform/stdctrls.h"

#include <QAction>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>
#include <QRadioButton>

#include "platform/form.h"
#include "platform/widgets.h"

namespace {
// An edit stored without auto-select keeps its caret when the focus comes by Tab.
class EditWidget : public QLineEdit {
 public:
  EditWidget(const QString& text, QWidget* parent, bool autoSelect) : QLineEdit(text, parent), autoSelect_(autoSelect) {}

 protected:
  void focusInEvent(QFocusEvent* e) override {
    // The base call selects the whole text on Tab focus and moves the caret to its end, so the
    // position must be read first. With the caret at 3 in "abcdef", the base leaves it at 6 and
    // the lines below return it to 3.
    const int caret = cursorPosition();
    QLineEdit::focusInEvent(e);
    if (!autoSelect_ && hasSelectedText()) {
      deselect();
      setCursorPosition(caret);
    }
  }

 private:
  bool autoSelect_;
};

// The menu bar takes the keyboard on a lone Alt (and F10, through the form), as on the desktop.
class MenuBarStyle : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* data) const override {
    // These two hints are answered without asking the base style, so Alt navigation and underlined
    // shortcut letters do not depend on the desktop theme.
    if (hint == SH_MenuBar_AltKeyNavigation || hint == SH_UnderlineShortcut) return 1;
    return QProxyStyle::styleHint(hint, option, widget, data);
  }
  // The item the keyboard is on is highlighted also while its menu is closed.
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    if (element == CE_MenuBarItem && (option->state & State_Selected)) {
      if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
        // The option is const and belongs to the caller, so State_Sunken goes on a copy. An option
        // that fails the cast is drawn unchanged by the last call.
        QStyleOptionMenuItem selected(*item);
        selected.state |= State_Sunken;
        QProxyStyle::drawControl(element, &selected, painter, widget);
        return;
      }
    }
    QProxyStyle::drawControl(element, option, painter, widget);
  }
};

QString CaptionText(const std::string& s) { return QString::fromStdString(s); }



// The old edit box: a 2-pixel sunken border and no inner padding, so small boxes still show their text.
void StyleEdit(QWidget* w, TColor back, TColor text, bool border) {
  // CSS lists border colours as top, right, bottom, left: grey above and to the left with white to
  // the right and below gives the sunken look. Colours and border share one sheet, so a change to
  // any of them rebuilds it whole.
  const QString css = QStringLiteral(
                          "QLineEdit { background: %1; color: %2; padding: 0px; margin: 0px; %3 }")
                          .arg(QtColor(back).name(), QtColor(text).name(),
                               border ? QStringLiteral("border-style: solid; border-width: 2px; "
                                                       "border-color: #808080 #ffffff #ffffff #808080;")
                                      : QStringLiteral("border: none;"));
  w->setStyleSheet(css);
}
}  // namespace

// ---------------------------------------------------------------------------------------------
TEdit::TEdit(TComponent* owner, TWinControl* parent, const Init& init) : TWinControl(owner, parent), MaxLength(init.MaxLength) {
  TakeStoredBounds(init);
  TabStop.SetQuiet(init.TabStop);
  Text.SetQuiet(init.Text);
  Color.SetQuiet(init.Color);
  ApplyFontInit(font_, init.Font);
  // The text goes in before textChanged is connected, so the stored text does not reach TextEdited
  // or OnChange.
  auto* e = new EditWidget(QString::fromStdString(init.Text), parent ? parent->ClientWidget() : nullptr, init.AutoSelect);
  e->setFont(font_.ToQFont());
  e->setReadOnly(init.ReadOnly);
  e->setFrame(!init.BorderNone);
  e->setTextMargins(0, 0, 0, 0);
  // ClickFocus keeps the edit out of the Tab order but still lets a mouse click focus it.
  e->setFocusPolicy(init.TabStop ? Qt::StrongFocus : Qt::ClickFocus);
  border_ = !init.BorderNone;
  StyleEdit(e, init.Color, font_.Color, border_);
  QObject::connect(e, &QLineEdit::textChanged, [this](const QString&) { TextEdited(); });
  AttachWidget(e);
  TakeStoredHints(init);
  ApplyEnabled();
  // Runs after Text is assigned from code. If the widget already shows that text, nothing happens;
  // otherwise setText emits textChanged at once, and updating_ makes TextEdited ignore it, so
  // OnChange runs once, from here. Without a widget the value is kept but OnChange does not run.
  Text.Bind([this](const std::string& old) {
    auto* le = qobject_cast<QLineEdit*>(widget_.data());
    if (!le || le->text().toStdString() == Text()) return;
    updating_ = true;
    le->setText(QString::fromStdString(Text()));
    updating_ = false;
    if (old != Text() && OnChange) OnChange();
  });
  Color.Bind([this](const TColor&) {
    if (widget_) StyleEdit(widget_, Color, font_.Color, border_);
  });
  // The text colour lives in the font but is shown through the style sheet, so setFont alone would
  // miss a colour change.
  font_.OnChange = [this] {
    if (!widget_) return;
    widget_->setFont(font_.ToQFont());
    StyleEdit(widget_, Color, font_.Color, border_);
  };
}

// Handles edits made in the widget. Text is updated before OnChange runs, so the handler reads the
// new value.
void TEdit::TextEdited() {
  if (updating_) return;
  auto* le = qobject_cast<QLineEdit*>(widget_.data());
  if (!le) return;
  const std::string now = le->text().toStdString();
  if (now == Text()) return;
  Text.SetQuiet(now);
  if (OnChange) OnChange();
}

void TEdit::SelectAll() {
  if (auto* le = qobject_cast<QLineEdit*>(widget_.data())) le->selectAll();
}

// The base method goes first and may clear the key, which ends the check. Selected characters do
// not count, since typing replaces them: with MaxLength 5 and "hello" in the box, a letter is
// refused (5 - 0 >= 5), but with two letters selected it passes (5 - 2 < 5). Refusing means
// setting key to 0.
void TEdit::DoKeyPress(char& key) {
  TWinControl::DoKeyPress(key);
  if (key == 0 || MaxLength <= 0) return;
  const unsigned char c = static_cast<unsigned char>(key);
  if (c < 32 || c == 127) return;  // editing keys
  auto* le = qobject_cast<QLineEdit*>(widget_.data());
  if (le && le->text().size() - le->selectedText().size() >= MaxLength) key = 0;
}

// ---------------------------------------------------------------------------------------------
TBitBtn::TBitBtn(TComponent* owner, TWinControl* parent, const Init& init)
    : TButton(owner, parent,
              TButton::Init{.Left = init.Left, .Top = init.Top, .Width = init.Width, .Height = init.Height,
                            .Visible = init.Visible, .Enabled = init.Enabled, .Hint = init.Hint,
                            .ShowHint = init.ShowHint, .Cursor = init.Cursor, .Caption = init.Caption,
                            .Font = init.Font, .Default = init.Kind == TBitBtnKind::bkOK,
                            .Cancel = init.Kind == TBitBtnKind::bkCancel,
                            .ModalResult = init.Kind == TBitBtnKind::bkOK       ? 1
                                           : init.Kind == TBitBtnKind::bkCancel ? 2
                                                                                : 0,
                            .TabStop = init.TabStop}),
      Kind(init.Kind) {
  // The base constructor has already made the widget, so the picture is added to it here. The icon
  // size is set to the rendered size, or Qt would scale the picture to its default icon size.
  if (!init.Glyph.empty()) {
    if (auto* b = qobject_cast<QAbstractButton*>(widget_.data())) {
      const QImage g = RenderSvg(init.Glyph, init.GlyphWidth, init.GlyphHeight);
      b->setIcon(QIcon(QPixmap::fromImage(g)));
      b->setIconSize(g.size());
    }
  }
}

// ---------------------------------------------------------------------------------------------
TRadioButton::TRadioButton(TComponent* owner, TWinControl* parent, const Init& init) : TWinControl(owner, parent) {
  TakeStoredBounds(init);
  TabStop.SetQuiet(init.TabStop);
  Caption.SetQuiet(init.Caption);
  Checked.SetQuiet(init.Checked);
  ApplyFontInit(font_, init.Font);
  auto* r = new QRadioButton(parent ? parent->ClientWidget() : nullptr);
  SetButtonCaption(r, init.Caption);
  r->setFont(font_.ToQFont());
  ApplyTextColors(r, font_.Color);
  r->setChecked(init.Checked);
  r->setFocusPolicy(init.TabStop ? Qt::StrongFocus : Qt::ClickFocus);
  // A click by the person: the button becomes checked, then its handler runs.
  // A click by the person on an unchecked radio checks it and runs its handler; clicking the
  // checked one runs nothing.
  QObject::connect(r, &QRadioButton::toggled, [this](bool on) {
    if (syncing_) return;
    Checked.SetQuiet(on);
    if (on) justChecked_ = true;
  });
  QObject::connect(r, &QRadioButton::clicked, [this](bool) {
    if (syncing_ || !justChecked_) return;
    justChecked_ = false;
    DoClick();
  });
  AttachWidget(r);
  TakeStoredHints(init);
  ApplyEnabled();
  Caption.Bind([this](const std::string&) {
    if (auto* rb = qobject_cast<QRadioButton*>(widget_.data())) SetButtonCaption(rb, Caption);
  });
  // Example: A is checked and code sets B. B's callback sets A's Checked to false, A's own
  // callback unchecks its widget without a click, then B's widget is checked and B's DoClick runs
  // because old was false. Setting B to true again runs no click.
  Checked.Bind([this](const bool& old) {
    auto* rb = qobject_cast<QRadioButton*>(widget_.data());
    if (!rb) return;
    syncing_ = true;
    if (Checked) {
      // Clears the other radios of the same parent.
      if (parent_)
        for (TControl* c : parent_->Controls())
          if (auto* other = dynamic_cast<TRadioButton*>(c); other && other != this && other->Checked) other->Checked = false;
      // With auto-exclusion off, Qt leaves the siblings to the loop above.
      rb->setAutoExclusive(false);
      rb->setChecked(true);
      rb->setAutoExclusive(true);
    } else {
      // An auto-exclusive radio that is the checked one of its group refuses setChecked(false), so
      // exclusion must be off while it is cleared.
      rb->setAutoExclusive(false);
      rb->setChecked(false);
      rb->setAutoExclusive(true);
    }
    // Dropped before DoClick, so toggles that happen while the handler runs are recorded again.
    syncing_ = false;
    if (Checked && !old) DoClick();
  });
  font_.OnChange = [this] {
    if (!widget_) return;
    widget_->setFont(font_.ToQFont());
    ApplyTextColors(widget_, font_.Color);
  };
}

// ---------------------------------------------------------------------------------------------
TGroupBox::TGroupBox(TComponent* owner, TWinControl* parent, const Init& init) : TWinControl(owner, parent) {
  TakeStoredBounds(init);
  Caption.SetQuiet(init.Caption);
  ApplyFontInit(font_, init.Font);
  auto* g = new QGroupBox(CaptionText(init.Caption), parent ? parent->ClientWidget() : nullptr);
  g->setFont(font_.ToQFont());
  ApplyTextColors(g, font_.Color);
  AttachWidget(g);
  TakeStoredHints(init);
  ApplyEnabled();
  Caption.Bind([this](const std::string&) {
    if (auto* gb = qobject_cast<QGroupBox*>(widget_.data())) gb->setTitle(CaptionText(Caption));
  });
  font_.OnChange = [this] {
    if (!widget_) return;
    widget_->setFont(font_.ToQFont());
    ApplyTextColors(widget_, font_.Color);
  };
}

// ---------------------------------------------------------------------------------------------
TSpeedButton::TSpeedButton(TComponent* owner, TWinControl* parent, const Init& init)
    : TControl(owner, parent), Flat(init.Flat) {
  TakeStoredBounds(init);
  Caption.SetQuiet(init.Caption);
  ApplyFontInit(font_, init.Font);
  if (!init.Glyph.empty()) {
    QImage g = RenderSvg(init.Glyph, init.GlyphWidth, init.GlyphHeight);
    // A picture that cannot be rendered leaves glyph_ empty, and the button then paints as one
    // with a caption only.
    if (!g.isNull()) glyph_ = std::make_unique<QImage>(std::move(g));
  }
  AttachWidget(new ControlWidget(this, parent ? parent->ClientWidget() : nullptr));
  TakeStoredHints(init);
  Caption.Bind([this](const std::string&) { Invalidate(); });
  font_.OnChange = [this] { Invalidate(); };
}

// Defined here because destroying the unique_ptr needs the full QImage type.
TSpeedButton::~TSpeedButton() = default;

// Only the left button presses the face in; the other buttons go straight to the base method.
void TSpeedButton::DoMouseDown(TMouseButton b, TShiftState s, int x, int y) {
  if (b == TMouseButton::mbLeft) {
    down_ = true;
    Invalidate();
  }
  TControl::DoMouseDown(b, s, x, y);
}

// down_ is cleared before the base method, so anything that runs from there sees the button
// raised.
void TSpeedButton::DoMouseUp(TMouseButton b, TShiftState s, int x, int y) {
  down_ = false;
  Invalidate();
  TControl::DoMouseUp(b, s, x, y);
}

void TSpeedButton::PaintControl(QPainter& p) {
  const int w = Width, h = Height;
  p.fillRect(0, 0, w, h, QtColor(clBtnFace));
  // A flat button has an edge only while pressed. Pressing swaps the light and dark sides, and
  // shift moves the picture and caption one pixel right and down.
  if (!Flat || down_) {
    p.setPen(QtColor(down_ ? clGray : clWhite));
    p.drawLine(0, 0, w - 1, 0);
    p.drawLine(0, 0, 0, h - 1);
    p.setPen(QtColor(down_ ? clWhite : clGray));
    p.drawLine(0, h - 1, w - 1, h - 1);
    p.drawLine(w - 1, 0, w - 1, h - 1);
  }
  const int shift = down_ ? 1 : 0;
  int textLeft = 0;
  if (glyph_) {
    const std::string text = Caption();
    // Without a caption the picture is centred; with one it sits 4 pixels from the left and the
    // caption is centred in what remains. For w = 80 and a 16-pixel picture, textLeft is 4 + 16 +
    // 2 = 22, which leaves 58 pixels.
    const int gx = text.empty() ? (w - glyph_->width()) / 2 : 4;
    p.drawImage(gx + shift, (h - glyph_->height()) / 2 + shift, *glyph_);
    textLeft = gx + glyph_->width() + 2;
  }
  DrawCaption(p, font_, QRect(textLeft + shift, shift, w - textLeft, h), TAlignment::taCenter, true, false, Enabled,
              Caption);
}

// ---------------------------------------------------------------------------------------------
TMainMenu::TMainMenu(TForm* form) : TComponent(form), form_(form) {
  auto* bar = new QMenuBar(form ? form->Widget() : nullptr);
  // Keeps the bar inside the form on desktops that would move it to a global menu bar.
  bar->setNativeMenuBar(false);
  auto* style = new MenuBarStyle();
  // QWidget::setStyle does not take ownership, so the bar is made the style's parent and deletes
  // it.
  style->setParent(bar);
  bar->setStyle(style);
  // The menu row keeps the system's menu font, whatever font the form's controls use.
  const TFont menuFont;
  bar->setFont(menuFont.ToQFont());
  bar_ = bar;
  bar->show();
  if (form_) form_->SetMenuBar(bar);
}

// An owner that is not a TForm casts to null; the bar is then created without a parent and handed
// to no form.
TMainMenu::TMainMenu(TComponent* owner, const Init&) : TMainMenu(dynamic_cast<TForm*>(owner)) {}

QWidget* TMainMenu::Bar() const { return bar_; }

// menu must not be null. If its bar is already gone, a free-standing action is made, because Bind
// uses action_ without a check.
TMenuItem::TMenuItem(TMainMenu* menu, const Init& init) : TComponent(menu), menu_(menu), parentItem_(nullptr) {
  Caption.SetQuiet(init.Caption);
  Visible.SetQuiet(init.Visible);
  Enabled.SetQuiet(init.Enabled);
  Checked.SetQuiet(init.Checked);
  auto* bar = qobject_cast<QMenuBar*>(menu_->bar_.data());
  action_ = bar ? bar->addAction(CaptionText(init.Caption)) : new QAction(CaptionText(init.Caption));
  Bind();
}

TMenuItem::TMenuItem(TMenuItem* parentItem, const Init& init)
    : TComponent(parentItem), menu_(parentItem->menu_), parentItem_(parentItem) {
  Caption.SetQuiet(init.Caption);
  Visible.SetQuiet(init.Visible);
  Enabled.SetQuiet(init.Enabled);
  Checked.SetQuiet(init.Checked);
  // The parent's menu must exist before an action can be added to it; the first sub-item creates
  // it.
  parentItem_->EnsureMenu();
  action_ = parentItem_->submenu_->addAction(CaptionText(init.Caption));
  Bind();
}

// The submenu is created without a parent and QAction::setMenu does not take it over, so the item
// deletes it. The actions that sub-items added to it go with it.
TMenuItem::~TMenuItem() {
  if (submenu_) delete submenu_;
}

// Turns a plain item into one that opens a menu; later calls keep the menu already made.
void TMenuItem::EnsureMenu() {
  if (submenu_) return;
  submenu_ = new QMenu(CaptionText(Caption));
  action_->setMenu(submenu_);
}

void TMenuItem::Bind() {
  action_->setVisible(Visible);
  action_->setEnabled(Enabled);
  // Only a checked item shows a mark (and keeps room for none when unchecked).
  auto showCheck = [this] {
    action_->setCheckable(Checked);
    action_->setChecked(Checked);
  };
  showCheck();
  // Qt flips a checkable action before it emits triggered. With Checked true, the click first
  // removes the mark, and showCheck puts it back unless OnClick has set Checked to false.
  QObject::connect(action_, &QAction::triggered, [this, showCheck](bool) {
    Click();
    showCheck();  // a click does not toggle the mark by itself
  });
  Caption.Bind([this](const std::string&) {
    action_->setText(CaptionText(Caption));
    if (submenu_) submenu_->setTitle(CaptionText(Caption));
  });
  Visible.Bind([this](const bool&) { action_->setVisible(Visible); });
  Enabled.Bind([this](const bool&) { action_->setEnabled(Enabled); });
  Checked.Bind([showCheck](const bool&) { showCheck(); });
}

void TMenuItem::Click() {
  if (OnClick) OnClick();
}
