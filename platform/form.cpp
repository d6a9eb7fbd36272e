#include "platform/form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMoveEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScreen>
#include <QShowEvent>
#include <QWindow>
#include <algorithm>
#include <chrono>

#include "platform/application.h"
#include "platform/keys.h"
#include "platform/stdctrls.h"
#include "platform/unseen_windows.h"
#include "platform/widgets.h"

namespace {
// The form's top-level window: the client area. Its title-bar close box asks the form.
class FormWindow : public ControlWidget {
 public:
  FormWindow(TForm* form) : ControlWidget(form, nullptr), form_(form) {}
  // The window can outlive its form; once detached, late close and activation events find a null
  // pointer and do nothing.
  void detachForm() { form_ = nullptr; }

 protected:
  void closeEvent(QCloseEvent* e) override {
    e->ignore();
    if (form_) form_->HandleCloseRequest();
  }
  bool event(QEvent* e) override {
    const bool handled = ControlWidget::event(e);
    if (e->type() == QEvent::Paint && form_) form_->HandlePainted();
    return handled;
  }
  void moveEvent(QMoveEvent* e) override {
    ControlWidget::moveEvent(e);
    if (form_) UnseenWindows::Moved(*form_);
  }
  void resizeEvent(QResizeEvent* e) override {
    ControlWidget::resizeEvent(e);
    if (form_) UnseenWindows::Moved(*form_);
  }
  void changeEvent(QEvent* e) override {
    ControlWidget::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && form_) form_->HandleActivation(isActiveWindow());
    if (e->type() == QEvent::WindowStateChange && form_) UnseenWindows::Changed(*form_);  // minimized or back
  }

 private:
  TForm* form_;
};

// Our windows in the order they were last active or asked to be, most recent last.
std::vector<TForm*> activationOrder;
TForm* lastAsking = nullptr;  // the window that asked for the activation last

void Forget(TForm* f) {
  activationOrder.erase(std::remove(activationOrder.begin(), activationOrder.end(), f), activationOrder.end());
}

void MoveToFront(TForm* f) {
  Forget(f);
  activationOrder.push_back(f);
}

// The most recent shown window other than `except`; an enabled one when there is one.
TForm* LastActiveShown(const TForm* except) {
  TForm* disabled = nullptr;
  for (auto it = activationOrder.rbegin(); it != activationOrder.rend(); ++it) {
    TForm* f = *it;
    if (f == except || !f->Showing()) continue;
    if (f->Enabled) return f;
    if (!disabled) disabled = f;
  }
  return disabled;
}
}  // namespace

TForm::TForm(TComponent* owner) : TWinControl(owner, nullptr) {
  Visible.SetQuiet(false);
  auto* w = new FormWindow(this);
  w->setAttribute(Qt::WA_DeleteOnClose, false);
  client_ = new ControlWidget(this, w);
  client_->setMouseTracking(true);
  auto* clientBridge = new EventBridge(this, client_);
  clientBridge_ = clientBridge;
  client_->installEventFilter(clientBridge);
  AttachWidget(w);
  Caption.Bind([this](const std::string&) {
    if (widget_) widget_->setWindowTitle(QString::fromStdString(Caption));
  });
  Color.Bind([this](const TColor&) { Invalidate(); });
  BorderStyle.SetQuiet(TBorderStyle::bsSizeable);
  BorderStyle.Bind([this](const TBorderStyle&) {
    if (widget_) {
      const bool wasVisible = widget_->isVisible();
      widget_->setWindowFlag(Qt::FramelessWindowHint, BorderStyle() == TBorderStyle::bsNone);
      if (wasVisible) widget_->show();
    }
    ApplyGeometry();
  });
  font_.OnChange = [this] {
    if (widget_) widget_->setFont(font_.ToQFont());
  };
  const bool isMain = Application && !Application->MainForm;
  if (Application) Application->RegisterForm(this);
  // The other windows are dialogs owned by the main window (the desktop keeps them above it and
  // knows where the activation goes back to); X records the owner only for dialog windows.
  if (!isMain && Application) w->setWindowFlag(Qt::Dialog, true);
}

TForm::~TForm() {
  UnseenWindows::Gone(*this);
  Forget(this);
  if (lastAsking == this) lastAsking = nullptr;
  DestroyComponents();
  if (auto* w = dynamic_cast<FormWindow*>(widget_.data())) w->detachForm();
  if (auto* c = dynamic_cast<ControlWidget*>(client_.data())) c->detach();
  if (clientBridge_) static_cast<EventBridge*>(clientBridge_.data())->detach();
  if (Application && Application->MainForm == this) Application->MainForm = nullptr;
}

void TForm::ApplyInit(const Init& init) {
  // The bounds are stored quietly so that the geometry is applied once, by BorderStyle below.
  // HasMenu has to be set before that, because FrameTop() counts the menu.
  Left.SetQuiet(init.Left);
  Top.SetQuiet(init.Top);
  Width.SetQuiet(init.Width);
  Height.SetQuiet(init.Height);
  Caption = init.Caption;
  Color = init.Color;
  ApplyFontInit(font_, init.Font);
  BorderIcons = init.BorderIcons;
  Position = init.Position;
  KeyPreview = init.KeyPreview;
  HasMenu = init.HasMenu;
  BorderStyle = init.BorderStyle;  // also applies the geometry
  if (widget_) {
    // These flags are set before Show(), since changing them on a visible window would hide it.
    widget_->setWindowFlag(Qt::WindowMinimizeButtonHint, (BorderIcons & biMinimize) != 0);
    widget_->setWindowFlag(Qt::WindowMaximizeButtonHint, (BorderIcons & biMaximize) != 0);
  }
  if (Position == TPosition::poScreenCenter) CenterOnScreen();
  if (init.Visible) Show();
}

int TForm::FrameLeft() const {
  switch (BorderStyle()) {
    case TBorderStyle::bsNone: return 0;
    case TBorderStyle::bsSizeable: return FrameMetrics::SizeableBorder;
    default: return FrameMetrics::FixedBorder;
  }
}
int TForm::FrameTop() const {
  // Even a borderless form gives up the menu's height from its client area.
  if (BorderStyle() == TBorderStyle::bsNone) return HasMenu ? FrameMetrics::MenuHeight : 0;
  return FrameLeft() + FrameMetrics::CaptionHeight + (HasMenu ? FrameMetrics::MenuHeight : 0);
}
int TForm::FrameBottom() const { return FrameLeft(); }

// A sizeable 320 by 240 form with a menu has borders of 4 and a top of 4 + 19 + 19 = 42, leaving a
// client area of 312 by 194. Bounds smaller than the frame give 0, not a negative size.
int TForm::ClientWidth() const { return std::max(0, Width - 2 * FrameLeft()); }
int TForm::ClientHeight() const { return std::max(0, Height - FrameTop() - FrameBottom()); }

void TForm::SetClientSize(int w, int h) {
  // The inverse of ClientWidth() and ClientHeight() under the present border style and menu;
  // changing either afterwards changes the client size again.
  SetBounds(Left, Top, w + 2 * FrameLeft(), h + FrameTop() + FrameBottom());
}

void TForm::ApplyGeometry() {
  if (widget_) {
    // Under a window manager the frame sits outside the client area, where we place it.
    const int menu = HasMenu ? FrameMetrics::MenuHeight : 0;
    widget_->setGeometry(Left + FrameLeft(), Top + FrameTop() - menu, std::max(1, ClientWidth()),
                         std::max(1, ClientHeight() + menu));
    if (client_) client_->setGeometry(0, menu, std::max(1, ClientWidth()), std::max(1, ClientHeight()));
    if (menuBar_) menuBar_->setGeometry(0, 0, std::max(1, ClientWidth()), menu);
  }
  BoundsChanged();
  UnseenWindows::Changed(*this);
  if (OnResize) OnResize();
}

QWidget* TForm::ClientWidget() const { return client_; }

void TForm::SetMenuBar(QWidget* bar) {
  menuBar_ = bar;
  // The menu bar watches its window's keys; our filter comes first, so a disabled window's menu
  // bar sees none.
  if (widget_ && bridge_) widget_->installEventFilter(bridge_);
  HasMenu = bar != nullptr;
  ApplyGeometry();
}

void TForm::PaintControl(QPainter& p) {
  p.fillRect(0, 0, ClientWidth(), ClientHeight(),
             QColor(GetRValue(Color), GetGValue(Color), GetBValue(Color)));
  if (OnPaint) OnPaint();
}

void TForm::ApplyVisible() {
  if (!widget_) return;
  if (Visible) {
    TForm* main = Application ? Application->MainForm : nullptr;
    if (main && main != this && main->Widget()) SetOwnerWindow(widget_, main->Widget());
    ApplyTabOrder();
    // A window that is shown comes to the front, as on the old system; X keeps a mapped-again
    // window at its old place in the stack.
    widget_->show();
    widget_->raise();
    UnseenWindows::Shown(*this);
    HandleShown();
  } else {
    // The window that had the activation hands it back (also without a window manager, where X
    // would leave no window active).
    const bool hadActivation =
        widget_->isActiveWindow() || (!activationOrder.empty() && activationOrder.back() == this);
    widget_->hide();
    UnseenWindows::Changed(*this);
    Forget(this);
    HandleHidden();
    if (hadActivation) RestoreActivation();
  }
}

TForm* TForm::LastActive() { return LastActiveShown(nullptr); }

void TForm::RestoreActivation() {
  if (TForm* f = LastActive()) f->RequestActivation();
}

void TForm::ApplyEnabled() {
  if (widget_) widget_->setEnabled(Enabled);
}

void TForm::HandleShown() {
  // The flag allows one OnShow per showing until HandleHidden() clears it. It is set before the
  // handlers run, so a nested call from one of them returns here.
  if (shownFired_) return;
  shownFired_ = true;
  // Focus is set before OnShow, which lets that handler move it elsewhere.
  if (ActiveControl && ActiveControl->CanFocus()) ActiveControl->SetFocus();
  RequestActivation();
  if (OnShow) OnShow();
}

void TForm::AfterFirstPaint(std::function<void()> action) { afterFirstPaint_ = std::move(action); }

void TForm::HandlePainted() {
  if (!afterFirstPaint_) return;
  // Queued, so that the frame reaches the screen first.
  QMetaObject::invokeMethod(
      qApp,
      [window = QPointer<QWidget>(widget_), action = std::move(afterFirstPaint_)] {
        if (window) action();
      },
      Qt::QueuedConnection);
  afterFirstPaint_ = nullptr;
}

void TForm::HandleHidden() {
  if (!shownFired_) return;
  shownFired_ = false;
  if (OnHide) OnHide();
}

void TForm::Show() {
  if (Visible) {
    BringToFront();
    return;
  }
  Visible = true;
}

void TForm::Hide() { Visible = false; }

bool TForm::Showing() const { return widget_ && widget_->isVisible(); }
bool TForm::Active() const { return widget_ && widget_->isActiveWindow(); }

void TForm::BringToFront() {
  if (widget_) widget_->raise();
  UnseenWindows::Raised(*this);
  RequestActivation();
}

namespace {
// Shared by all forms; a higher number means a later request, and 0 in a form means it has never
// asked.
int lastActivationRequest = 0;
}

void TForm::RequestActivation() {
  if (!widget_) return;
  lastAsking = this;
  activationRequest_ = ++lastActivationRequest;
  activationRequestTime_ = std::chrono::steady_clock::now();
  MoveToFront(this);
  widget_->activateWindow();
}

void TForm::Close() {
  bool canClose = true;
  if (OnCloseQuery) OnCloseQuery(canClose);
  if (!canClose) return;
  const bool isMain = Application && Application->MainForm == this;
  TCloseAction action = isMain ? TCloseAction::caFree : TCloseAction::caHide;
  if (OnClose) OnClose(action);
  if (action == TCloseAction::caNone) return;
  // For the main form, any action but caNone ends the program, even caHide or caMinimize chosen by
  // OnClose.
  if (isMain) {
    Application->Terminate();
    return;
  }
  switch (action) {
    case TCloseAction::caHide: Hide(); break;
    case TCloseAction::caFree:
      // The form is hidden now but freed later, because Close() may be running inside a handler of
      // this form or its controls.
      Hide();
      Release();
      break;
    case TCloseAction::caMinimize:
      if (widget_) widget_->showMinimized();
      break;
    case TCloseAction::caNone: break;
  }
}

void TForm::Release() {
  if (Application) Application->FreeLater(this);
}

void TForm::HandleActivation(bool active) {
  if (active == active_) return;
  // The window system reports activations late. Losing the activation to a window of ours that asked
  // for it before this one did is such a late report: this window, asked for last, stays active.
  if (!active && Showing()) {
    QWidget* now = QApplication::activeWindow();
    auto* other = now ? dynamic_cast<TForm*>(ControlOf(now)) : nullptr;
    // Only shortly after the request: later the person or the window manager chose the other window.
    if (other && other != this && AskedShortlyAfter(*other)) {
      widget_->activateWindow();
      return;
    }
  }
  // A disabled window takes no activation: a click on it or a window manager's choice passes it to
  // the window of ours that had it last.
  if (active && !Enabled) {
    if (TForm* other = LastActiveShown(this); other && other->Enabled) {
      other->RequestActivation();
      return;
    }
  }
  if (active) {
    MoveToFront(this);
    // A window manager raises what it activates; a late report of an older activation raises nothing.
    if (!(lastAsking && lastAsking != this && lastAsking->AskedShortlyAfter(*this))) UnseenWindows::Raised(*this);
  }
  active_ = active;
  const TNotifyEvent& handler = active ? OnActivate : OnDeactivate;
  if (handler) handler();
}

bool TForm::RecentlyAsked() const {
  return std::chrono::steady_clock::now() - activationRequestTime_ < std::chrono::milliseconds(700);
}

bool TForm::AskedShortlyAfter(const TForm& other) const {
  return activationRequest_ > other.activationRequest_ && RecentlyAsked();
}

TForm* TForm::KeyReceiver(TForm* reached) {
  // X gives a key to the window that has its focus when the key is pressed. One pressed before our
  // latest activation took effect was meant for the window that is coming, as a person sees it.
  TForm* asked = lastAsking;
  if (!reached || !asked || asked == reached || asked->Active() || !asked->Showing() || !asked->Enabled ||
      !asked->RecentlyAsked())
    return reached;
  return asked;
}

void TForm::HandleCloseRequest() {
  if (!Enabled) return;  // a disabled window refuses to close
  Close();
}

void TForm::MakeWholeScreen() {
  // The border goes first so that the frame widths are already zero when the screen-sized bounds
  // are applied.
  BorderStyle = TBorderStyle::bsNone;
  SetBounds(0, 0, Screen->Width(), Screen->Height());
}

void TForm::CenterOnScreen() {
  // A form larger than the screen gets negative coordinates: 1000 wide on 800 gives -100, cutting
  // off both sides equally.
  SetBounds((Screen->Width() - Width) / 2, (Screen->Height() - Height) / 2, Width, Height);
}

void TForm::DoKeyDown(std::uint16_t& key, TShiftState s) { TWinControl::DoKeyDown(key, s); }
void TForm::DoKeyUp(std::uint16_t& key, TShiftState s) { TWinControl::DoKeyUp(key, s); }
void TForm::DoKeyPress(char& key) { TWinControl::DoKeyPress(key); }

bool TForm::DispatchDialogKey(std::uint16_t key, TWinControl* focused) {
  if (key != VK_RETURN && key != VK_ESCAPE) return false;
  // A focused button takes Enter itself.
  if (auto* button = dynamic_cast<TButton*>(focused); button && key == VK_RETURN) {
    button->Click();
    return true;
  }
  std::vector<TControl*> stack(Controls().rbegin(), Controls().rend());
  std::vector<TControl*> ordered;
  // Stored order, depth first.
  std::function<void(TWinControl*)> walk = [&](TWinControl* parent) {
    for (TControl* c : parent->Controls()) {
      // A container is listed before its own children, and these before its next sibling.
      ordered.push_back(c);
      if (auto* w = dynamic_cast<TWinControl*>(c)) walk(w);
    }
  };
  walk(this);
  for (TControl* c : ordered) {
    auto* b = dynamic_cast<TButton*>(c);
    // isVisibleTo() asks whether the button would show if the form did, so one on a hidden panel
    // is skipped even though its own flag is set.
    if (!b || !b->Widget() || !b->Widget()->isVisibleTo(widget_) || !b->Enabled) continue;
    if ((key == VK_RETURN && b->Default) || (key == VK_ESCAPE && b->Cancel)) {
      // The search ends with the click, whose handler may change the controls that the collected
      // pointers refer to.
      b->Click();
      return true;
    }
  }
  return false;
}

bool TForm::DispatchAccelerator(char letter, bool dryRun) {
  if (letter == 0 || !Enabled || !widget_) return false;
  auto usable = [this](TControl* c) {
    return c->Widget() && c->Widget()->isVisibleTo(widget_) && c->Widget()->isEnabled();
  };
  std::function<bool(TWinControl*)> walk = [&](TWinControl* parent) {
    for (TControl* c : parent->Controls()) {
      if (!usable(c)) continue;
      if (auto* b = dynamic_cast<TButton*>(c); b && AcceleratorOf(b->Caption) == letter) {
        if (!dryRun) b->Click();
        return true;
      }
      if (auto* r = dynamic_cast<TRadioButton*>(c); r && AcceleratorOf(r->Caption) == letter) {
        if (!dryRun) {
          r->SetFocus();
          r->Checked = true;
        }
        return true;
      }
      if (auto* sb = dynamic_cast<TSpeedButton*>(c); sb && AcceleratorOf(sb->Caption) == letter) {
        if (!dryRun) sb->Click();
        return true;
      }
      if (auto* l = dynamic_cast<TLabel*>(c);
          l && l->FocusControl && AcceleratorOf(l->Caption) == letter && l->FocusControl->CanFocus()) {
        if (!dryRun) l->FocusControl->SetFocus();
        return true;
      }
      if (auto* w = dynamic_cast<TWinControl*>(c); w && walk(w)) return true;
    }
    return false;
  };
  return walk(this);
}

void TForm::ApplyTabOrder() {
  std::vector<QWidget*> chain;
  std::function<void(TWinControl*)> walk = [&](TWinControl* parent) {
    std::vector<std::pair<int, TWinControl*>> kids;
    for (TControl* c : parent->Controls())
      if (auto* w = dynamic_cast<TWinControl*>(c))
        kids.emplace_back(w->TabOrder >= 0 ? w->TabOrder : static_cast<int>(kids.size()), w);
    std::stable_sort(kids.begin(), kids.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [order, kid] : kids) {
      if (kid->Widget() && (kid->Widget()->focusPolicy() & Qt::TabFocus)) chain.push_back(kid->Widget());
      walk(kid);
    }
  };
  walk(this);
  for (size_t i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
}

void TForm::NoteKeyDown(unsigned keyId) {
  if (std::find(keysDown_.begin(), keysDown_.end(), keyId) == keysDown_.end()) keysDown_.push_back(keyId);
}

bool TForm::TakeKeyUp(unsigned keyId) {
  auto it = std::find(keysDown_.begin(), keysDown_.end(), keyId);
  if (it == keysDown_.end()) return false;
  keysDown_.erase(it);
  return true;
}

bool TForm::OpenMenuBar() {
  auto* bar = qobject_cast<QMenuBar*>(menuBar_.data());
  if (!bar || !bar->isVisible() || !Enabled || !widget_) return false;
  // The first item is highlighted, its menu still closed; arrows move through the bar and its menus,
  // Enter or Down opens or chooses, Escape goes back a level and then leaves the bar. Qt's menu bar
  // enters that state when Escape closes the menu it opened.
  for (QAction* a : bar->actions()) {
    if (!a->isVisible() || !a->isEnabled()) continue;
    bar->setActiveAction(a);
    if (QMenu* menu = a->menu(); menu && menu->isVisible()) {
      QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
      QCoreApplication::sendEvent(menu, &escape);
    } else {
      bar->setFocus(Qt::MenuBarFocusReason);
    }
    return true;
  }
  return false;
}
