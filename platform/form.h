#pragma once
// Top-level windows. Left/Top/Width/Height are the outer bounds: the client area plus fixed frame
// metrics of our own, so a layout comes out the same under every window manager and offscreen.
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "platform/controls.h"

enum class TBorderStyle { bsNone, bsSingle, bsDialog, bsSizeable, bsToolWindow };
enum class TCloseAction { caNone, caHide, caFree, caMinimize };
enum class TWindowState { wsNormal, wsMinimized, wsMaximized };
enum class TPosition { poDesigned, poScreenCenter };

enum TBorderIcon : unsigned { biSystemMenu = 1, biMinimize = 2, biMaximize = 4, biHelp = 8 };
using TBorderIcons = unsigned;

// Our nominal frame metrics in pixels.
struct FrameMetrics {
  static constexpr int CaptionHeight = 19;  // title bar including its bottom line
  static constexpr int MenuHeight = 19;
  static constexpr int SizeableBorder = 4;
  static constexpr int FixedBorder = 3;  // single and dialog frames
};

class ClientWidgetImpl;

class TForm : public TWinControl {
 public:
  struct Init {
    int Left = 0, Top = 0, Width = 320, Height = 240;
    std::string Caption{};
    TColor Color = clBtnFace;
    TFontInit Font{};
    TBorderStyle BorderStyle = TBorderStyle::bsSizeable;
    TBorderIcons BorderIcons = biSystemMenu | biMinimize | biMaximize;
    TPosition Position = TPosition::poDesigned;
    bool KeyPreview = false;
    bool Visible = false;
    bool HasMenu = false;
  };

  explicit TForm(TComponent* owner);
  ~TForm() override;

  // Sets the form's own stored properties (called first by each stored layout).
  void ApplyInit(const Init& init);

  Prop<std::string> Caption;
  Prop<TColor> Color;
  TFont* const Font = &font_;
  Prop<TBorderStyle> BorderStyle;
  Prop<TWindowState> WindowState;
  TBorderIcons BorderIcons = biSystemMenu | biMinimize | biMaximize;
  TPosition Position = TPosition::poDesigned;
  bool KeyPreview = false;
  bool HasMenu = false;
  TWinControl* ActiveControl = nullptr;

  int ClientWidth() const;
  int ClientHeight() const;
  void SetClientSize(int w, int h);
  // Frame widths of the current border style: left/right border, title bar and menu above.
  int FrameLeft() const;
  int FrameTop() const;
  int FrameBottom() const;

  void Show();
  void Hide();
  // OnCloseQuery, then OnClose; hides a secondary form, ends the program for the main form.
  void Close();
  void Release();  // freed once control is back in the main loop
  bool Showing() const;
  bool Active() const;
  void BringToFront();
  // Borderless at (0, 0) with the screen's size.
  void MakeWholeScreen();
  void CenterOnScreen();

  TNotifyEvent OnShow, OnHide, OnResize, OnActivate, OnDeactivate, OnPaint;
  std::function<void(TCloseAction& action)> OnClose;
  std::function<void(bool& canClose)> OnCloseQuery;

  QWidget* ClientWidget() const override;
  void SetMenuBar(QWidget* bar);  // by TMainMenu
  void PaintControl(QPainter& p) override;

  // Event plumbing.
  void DoKeyDown(std::uint16_t& key, TShiftState s) override;
  void DoKeyUp(std::uint16_t& key, TShiftState s) override;
  void DoKeyPress(char& key) override;
  void HandleCloseRequest();  // the title bar's close box
  // Enter and Escape press the first visible, enabled default or cancel button in stored order.
  bool DispatchDialogKey(std::uint16_t key, TWinControl* focused);
  void HandleShown();
  void HandleActivation(bool active);  // the window gained or lost the activation
  // Asks the window system to make this window the active one.
  void RequestActivation();
  // Runs `action` once, as soon as the window's first paint is done: for work its first frame does
  // not need.
  void AfterFirstPaint(std::function<void()> action);
  void HandlePainted();
  void HandleHidden();
  // Gives the activation to the window that had it last of those still shown, an enabled one
  // first (a closed message box or help window hands it back this way).
  static void RestoreActivation();
  // The window of ours that was active last and is still shown (an enabled one first), or nullptr.
  static TForm* LastActive();
  // The form a key that reached `reached` belongs to: the window that asked for the activation last,
  // while the window system has not yet given it, else `reached`.
  static TForm* KeyReceiver(TForm* reached);

  // Alt+letter: the first visible, enabled control in stored order whose caption marks that letter
  // with '&' is pressed (buttons), checked (radio buttons) or focused (a label's focus control).
  // With dryRun nothing happens; the result says whether one would.
  bool DispatchAccelerator(char letter, bool dryRun = false);
  // F10 or a lone Alt: the menu bar takes the keyboard (arrows, Enter and Escape move in it and
  // close it); false without one.
  bool OpenMenuBar();
  // The focus chain by each parent's TabOrder; controls without one keep their stored order.
  void ApplyTabOrder();
  // A key's release acts only in the window that saw its press: the bridge notes presses by key
  // identity and asks before delivering a release.
  void NoteKeyDown(unsigned keyId);
  bool TakeKeyUp(unsigned keyId);

 protected:
  void ApplyGeometry() override;
  void ApplyVisible() override;
  void ApplyEnabled() override;

 private:
  TFont font_;
  bool shownFired_ = false;
  bool active_ = false;
  int activationRequest_ = 0;  // the order in which windows asked to be active
  std::chrono::steady_clock::time_point activationRequestTime_{};
  bool RecentlyAsked() const;  // asked for the activation so shortly ago that a report may be late
  // Asked for the activation after `other` did, so shortly ago that a report about `other` may be late.
  bool AskedShortlyAfter(const TForm& other) const;
  std::vector<unsigned> keysDown_;
  QtRef<QWidget> client_;
  QtRef<QObject> clientBridge_;
  QtRef<QWidget> menuBar_;
  std::function<void()> afterFirstPaint_;
};
