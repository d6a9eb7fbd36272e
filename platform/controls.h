#pragma once
// The components the forms are built from. Geometry, visibility and captions are Props: assigning one
// updates the screen at once. Graphic controls (labels, images, shapes, speed buttons, bevels) lie below
// the windowed controls (panels, buttons, edits, memos ...) of the same parent, each kind in stored order.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/canvas.h"
#include "platform/font.h"
#include "platform/prop.h"
#include "platform/qt_ref.h"
#include "platform/types.h"

class QWidget;
class QPainter;
class QTimer;
class QImage;
class QSize;
class PackedPicture;
class TWinControl;
class TForm;

using TNotifyEvent = std::function<void()>;
using TKeyEvent = std::function<void(std::uint16_t& key, TShiftState shift)>;
using TKeyPressEvent = std::function<void(char& key)>;
using TMouseEvent = std::function<void(TMouseButton button, TShiftState shift, int x, int y)>;
using TMouseMoveEvent = std::function<void(TShiftState shift, int x, int y)>;

enum class TAlignment { taLeftJustify, taRightJustify, taCenter };
enum class TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
enum class TBevelCut { bvNone, bvLowered, bvRaised };
enum class TCursor { crDefault, crArrow, crHandPoint, crIBeam, crCross };

class TComponent : public TObject {
 public:
  explicit TComponent(TComponent* owner);
  ~TComponent() override;
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;

  TComponent* Owner() const { return owner_; }
  // Frees every owned component now, last created first.
  void DestroyComponents();
  std::string Name;
  int Tag = 0;

 private:
  friend class TForm;
  TComponent* owner_;
  std::vector<TComponent*> owned_;  // deleted with the owner, last created first
};

class TControl : public TComponent {
 public:
  ~TControl() override;

  Prop<int> Left, Top, Width, Height;
  Prop<bool> Visible{true};
  Prop<bool> Enabled{true};
  Prop<std::string> Hint;
  Prop<bool> ShowHint{false};
  Prop<TCursor> Cursor{TCursor::crDefault};

  TWinControl* Parent() const { return parent_; }
  void SetBounds(int left, int top, int width, int height);
  void Show() { Visible = true; }
  void Hide() { Visible = false; }
  void BringToFront();
  void SendToBack();
  void Repaint();  // paints now
  void Refresh() { Repaint(); }
  void Invalidate();
  void Update();
  // Coordinates of a point of this control in screen coordinates.
  TPoint ClientToScreen(TPoint p) const;
  TForm* ParentForm() const;

  TNotifyEvent OnClick, OnDblClick;
  TMouseEvent OnMouseDown, OnMouseUp;
  TMouseMoveEvent OnMouseMove;

  virtual bool IsWindowed() const { return false; }
  QWidget* Widget() const;  // for the platform only

  // Called by the platform's event plumbing.
  virtual void PaintControl(QPainter& p);
  virtual void DoMouseDown(TMouseButton b, TShiftState s, int x, int y);
  virtual void DoMouseUp(TMouseButton b, TShiftState s, int x, int y);
  virtual void DoMouseMove(TShiftState s, int x, int y);
  virtual void DoClick();
  virtual void DoDblClick();
  virtual void BoundsChanged() {}

 protected:
  friend class TWinControl;
  TControl(TComponent* owner, TWinControl* parent);
  // Subclasses call this once from their constructor with the widget that represents them.
  void AttachWidget(QWidget* w);
  // The stored properties every control has: bounds and states before the widget exists, hints and
  // cursor once it does.
  template <class Init>
  void TakeStoredBounds(const Init& init) {
    SetBounds(init.Left, init.Top, init.Width, init.Height);
    Visible.SetQuiet(init.Visible);
    Enabled.SetQuiet(init.Enabled);
  }
  template <class Init>
  void TakeStoredHints(const Init& init) {
    Hint = init.Hint;
    ShowHint = init.ShowHint;
    Cursor = init.Cursor;
  }
  virtual void ApplyGeometry();
  virtual void ApplyVisible();
  virtual void ApplyEnabled();

  TWinControl* parent_;
  QtRef<QWidget> widget_;
  QtRef<QObject> bridge_;  // forwards the widget's input to this control
  bool pressed_ = false;
};

class TWinControl : public TControl {
 public:
  ~TWinControl() override;
  bool IsWindowed() const override { return true; }
  void SetFocus();
  bool Focused() const;
  bool CanFocus() const;
  Prop<bool> TabStop{true};
  // Place in the parent's focus chain (Tab); -1 keeps the stored order.
  int TabOrder = -1;

  TKeyEvent OnKeyDown, OnKeyUp;
  TKeyPressEvent OnKeyPress;
  TNotifyEvent OnEnter, OnExit;

  const std::vector<TControl*>& Controls() const { return controls_; }

  // Called by the event plumbing; return true when the key was consumed.
  virtual void DoKeyDown(std::uint16_t& key, TShiftState s);
  virtual void DoKeyUp(std::uint16_t& key, TShiftState s);
  virtual void DoKeyPress(char& key);

  // Where the children's widgets live (a form's client area, a panel itself).
  virtual QWidget* ClientWidget() const;
  // Children aligned to the client area follow its size.
  void BoundsChanged() override;

 protected:
  using TControl::TControl;

 private:
  friend class TControl;
  void AddChild(TControl* c);
  void RemoveChild(TControl* c);
  void Restack();
  std::vector<TControl*> controls_;  // stored order
};

// ---------------------------------------------------------------------------------------------
// Components. Each has an Init aggregate so that stored layouts read as property tables:
//   auto* p = Make<TPanel>(this, {.Left = 232, .Top = 80, .Width = 562, .Height = 506});

#define ZANBOR_CONTROL_INIT_FIELDS                                                          \
  int Left = 0, Top = 0, Width = 0, Height = 0;                                             \
  bool Visible = true, Enabled = true;                                                      \
  std::string Hint{};                                                                       \
  bool ShowHint = false;                                                                    \
  TCursor Cursor = TCursor::crDefault;

struct TFontInit {
  std::string Name = "MS Sans Serif";
  int Size = 8;
  TColor Color = clBlack;
  TFontStyles Style = 0;
};

class TLabel : public TControl {
 public:
  struct Init {
    ZANBOR_CONTROL_INIT_FIELDS
    std::string Caption{};
    TFontInit Font{};
    TColor Color = clBtnFace;
    bool Transparent = false;
    bool AutoSize = true;
    TAlignment Alignment = TAlignment::taLeftJustify;
    bool WordWrap = false;
  };
  TLabel(TComponent* owner, TWinControl* parent, const Init& init);

  Prop<std::string> Caption;
  TFont* const Font = &font_;
  Prop<TColor> Color;
  Prop<bool> Transparent, AutoSize, WordWrap;
  Prop<TAlignment> Alignment;

  void PaintControl(QPainter& p) override;
  // The text as shown: a '&' marks the next letter as an accelerator; "&&" is a literal '&'.
  std::string DisplayText() const;
  // The control that the label's accelerator focuses.
  TWinControl* FocusControl = nullptr;

 private:
  void AdjustSize();
  TFont font_;
};

class TImage : public TControl {
 public:
  struct Init {
    ZANBOR_CONTROL_INIT_FIELDS
    std::string Picture{};  // resource path of an SVG, e.g. ":/pictures/exit_up.svg"
    bool Stretch = false;
    bool Transparent = false;
    bool Center = false;
    bool AutoSize = false;
    TAlign Align = TAlign::alNone;
    int PictureWidth = 0, PictureHeight = 0;  // the stored picture's pixel size (0: the control's)
  };
  TImage(TComponent* owner, TWinControl* parent, const Init& init);
  ~TImage() override;

  // The persistent bitmap, created at first use at the control's size (or the picture's).
  TCanvas* Canvas();
  // Loads an SVG picture and renders it at width x height pixels (0: the control's size).
  void LoadPicture(const std::string& resource, int width = 0, int height = 0);
  // A fresh picture of width x height pixels all in one colour, as a plain sheet renders.
  void FillPicture(int width, int height, TColor colour);
  bool HasPicture() const;
  const QImage* Bitmap() const;
  // The picture is held as its distinct rows (see PaintControl); the platform's tests ask.
  bool IsPacked() const;

  Prop<bool> Stretch, Transparent, Center;
  TAlign Align;

  void PaintControl(QPainter& p) override;
  void BoundsChanged() override;

 private:
  // A loaded picture is rendered when it is first needed (drawn, painted on or asked for).
  struct PendingPicture {
    std::string resource;
    int width, height;
  };
  void RenderPending() const;
  void UpdateOpaque() const;
  void InvalidateBitmapBox(const TRect& box);
  void PackPicture();
  void UnpackPicture() const;
  QSize PictureSize() const;
  mutable std::unique_ptr<PendingPicture> pending_;
  // Kept while bitmap_ is packed (bitmap_ then holds no pixels).
  mutable std::unique_ptr<PackedPicture> packed_;
  mutable bool keepUnpacked_ = false;  // not to be packed (again) until it is made anew
  mutable std::unique_ptr<QImage> bitmap_;
  std::unique_ptr<TCanvas> canvas_;
};

enum class TShapeType { stRectangle, stSquare, stRoundRect, stRoundSquare, stEllipse, stCircle };

class TShape : public TControl {
 public:
  struct Init {
    ZANBOR_CONTROL_INIT_FIELDS
    TShapeType Shape = TShapeType::stRectangle;
    TColor BrushColor = clWhite;
    TBrushStyle BrushStyle = TBrushStyle::bsSolid;
    TColor PenColor = clBlack;
    int PenWidth = 1;
  };
  TShape(TComponent* owner, TWinControl* parent, const Init& init);

  Prop<TShapeType> Shape;
  TBrush* const Brush = &brush_;
  TPen* const Pen = &pen_;
  void PaintControl(QPainter& p) override;

 private:
  TBrush brush_;
  TPen pen_;
};

class TBevel : public TControl {
 public:
  enum class TBevelShape { bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine };
  struct Init {
    ZANBOR_CONTROL_INIT_FIELDS
    TBevelShape Shape = TBevelShape::bsBox;
    TBevelCut Style = TBevelCut::bvLowered;
  };
  TBevel(TComponent* owner, TWinControl* parent, const Init& init);
  Prop<TBevelShape> Shape;
  Prop<TBevelCut> Style;
  void PaintControl(QPainter& p) override;
};

class TPanel : public TWinControl {
 public:
  struct Init {
    ZANBOR_CONTROL_INIT_FIELDS
    TColor Color = clBtnFace;
    std::string Caption{};
    TFontInit Font{};
    TBevelCut BevelOuter = TBevelCut::bvRaised;
    TBevelCut BevelInner = TBevelCut::bvNone;
    int BevelWidth = 1;
    bool BorderSingle = false;
    TAlign Align = TAlign::alNone;
    TAlignment Alignment = TAlignment::taCenter;
  };
  TPanel(TComponent* owner, TWinControl* parent, const Init& init);

  Prop<TColor> Color;
  Prop<std::string> Caption;
  TFont* const Font = &font_;
  Prop<TBevelCut> BevelOuter, BevelInner;
  Prop<int> BevelWidth;
  Prop<TAlignment> Alignment;
  TAlign Align;
  void PaintControl(QPainter& p) override;

 private:
  TFont font_;
};

class TTimer : public TComponent {
 public:
  struct Init {
    int Interval = 1000;
    bool Enabled = true;
  };
  TTimer(TComponent* owner, const Init& init);
  ~TTimer() override;

  Prop<int> Interval;
  // Assigning the value it already has does not restart the timer.
  Prop<bool> Enabled;
  TNotifyEvent OnTimer;

 private:
  void Restart();
  QTimer* timer_;
};

class TButton : public TWinControl {
 public:
  struct Init {
    ZANBOR_CONTROL_INIT_FIELDS
    std::string Caption{};
    TFontInit Font{};
    bool Default = false;
    bool Cancel = false;
    int ModalResult = 0;
    bool TabStop = true;
  };
  TButton(TComponent* owner, TWinControl* parent, const Init& init);

  Prop<std::string> Caption;
  TFont* const Font = &font_;
  bool Default, Cancel;
  int ModalResult;
  void Click();

 private:
  TFont font_;
};

class TMemo : public TWinControl {
 public:
  struct Init {
    ZANBOR_CONTROL_INIT_FIELDS
    TColor Color = clWhite;
    TFontInit Font{};
    bool BorderNone = false;
    bool ReadOnly = false;
    bool WordWrap = true;
    bool TabStop = true;
    std::vector<std::string> Lines{};
  };
  TMemo(TComponent* owner, TWinControl* parent, const Init& init);

  std::string Text() const;
  void SetText(const std::string& s);
  void Clear() { SetText(""); }
  TFont* const Font = &font_;
  Prop<TColor> Color;
  TNotifyEvent OnChange;

 private:
  TFont font_;
};

// Creates a control on `parent`; its owner is the parent's form (or the parent itself when it is one).
TComponent* OwnerFormOf(TWinControl* parent);

template <class T>
  requires std::is_base_of_v<TControl, T>
T* Make(TWinControl* parent, const typename T::Init& init) {
  return new T(OwnerFormOf(parent), parent, init);
}

// Non-visual components only need an owner.
template <class T>
  requires(!std::is_base_of_v<TControl, T>)
T* Make(TComponent* owner, const typename T::Init& init) {
  return new T(owner, init);
}
