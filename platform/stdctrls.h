#pragma once
// The dialog components: edits, picture-glyph buttons, radio buttons, group boxes, speed buttons, menus.
#include <string>
#include <vector>

#include "platform/controls.h"

class QAction;
class QMenu;
class TForm;

class TEdit : public TWinControl {
 public:
  struct Init {
    ZANBOR_CONTROL_INIT_FIELDS
    std::string Text{};
    TFontInit Font{};
    TColor Color = clWhite;
    int MaxLength = 0;  // 0: no limit
    bool ReadOnly = false;
    bool TabStop = true;
    bool BorderNone = false;
    bool AutoSelect = true;  // the whole text is selected when the focus comes by Tab
  };
  TEdit(TComponent* owner, TWinControl* parent, const Init& init);

  // Assigning a different text runs OnChange; the same text does not.
  Prop<std::string> Text;
  // Limits what the person types; text set from code may be longer.
  int MaxLength;
  TFont* const Font = &font_;
  Prop<TColor> Color;
  TNotifyEvent OnChange;
  void SelectAll();
  void DoKeyPress(char& key) override;

 private:
  void TextEdited();
  TFont font_;
  bool updating_ = false;
  bool border_ = true;
};

enum class TBitBtnKind { bkCustom, bkOK, bkCancel, bkHelp, bkYes, bkNo, bkClose };

// A push button that may carry a picture; the OK kind is a default button, the Cancel kind a cancel one.
class TBitBtn : public TButton {
 public:
  struct Init {
    ZANBOR_CONTROL_INIT_FIELDS
    std::string Caption{};
    TFontInit Font{};
    TBitBtnKind Kind = TBitBtnKind::bkCustom;
    std::string Glyph{};  // SVG resource, drawn at GlyphWidth x GlyphHeight
    int GlyphWidth = 16, GlyphHeight = 16;
    bool TabStop = true;
  };
  TBitBtn(TComponent* owner, TWinControl* parent, const Init& init);
  TBitBtnKind Kind;
};

class TRadioButton : public TWinControl {
 public:
  struct Init {
    ZANBOR_CONTROL_INIT_FIELDS
    std::string Caption{};
    TFontInit Font{};
    bool Checked = false;
    bool TabStop = true;
  };
  TRadioButton(TComponent* owner, TWinControl* parent, const Init& init);

  Prop<std::string> Caption;
  // Checked := true from code runs OnClick when it was not checked; siblings are cleared.
  Prop<bool> Checked;
  TFont* const Font = &font_;

 private:
  TFont font_;
  bool syncing_ = false;
  bool justChecked_ = false;
};

class TGroupBox : public TWinControl {
 public:
  struct Init {
    ZANBOR_CONTROL_INIT_FIELDS
    std::string Caption{};
    TFontInit Font{};
    TColor Color = clBtnFace;
  };
  TGroupBox(TComponent* owner, TWinControl* parent, const Init& init);
  Prop<std::string> Caption;
  TFont* const Font = &font_;

 private:
  TFont font_;
};

// A flat button drawn by itself (a graphic control: it never takes the focus).
class TSpeedButton : public TControl {
 public:
  struct Init {
    ZANBOR_CONTROL_INIT_FIELDS
    std::string Caption{};
    TFontInit Font{};
    bool Flat = false;
    std::string Glyph{};
    int GlyphWidth = 0, GlyphHeight = 0;
  };
  TSpeedButton(TComponent* owner, TWinControl* parent, const Init& init);
  ~TSpeedButton() override;
  Prop<std::string> Caption;
  TFont* const Font = &font_;
  bool Flat;
  void Click() { DoClick(); }
  void PaintControl(QPainter& p) override;
  void DoMouseDown(TMouseButton b, TShiftState s, int x, int y) override;
  void DoMouseUp(TMouseButton b, TShiftState s, int x, int y) override;

 private:
  TFont font_;
  std::unique_ptr<QImage> glyph_;
  bool down_ = false;
};

class TMenuItem;

// The form's menu bar; creating it gives the form a menu row in its frame.
class TMainMenu : public TComponent {
 public:
  explicit TMainMenu(TForm* form);
  struct Init {};
  TMainMenu(TComponent* owner, const Init&);
  TForm* Form() const { return form_; }
  QWidget* Bar() const;

 private:
  friend class TMenuItem;
  TForm* form_;
  QtRef<QWidget> bar_;
};

class TMenuItem : public TComponent {
 public:
  struct Init {
    std::string Caption{};
    bool Visible = true;
    bool Enabled = true;
    bool Checked = false;
  };
  // A top-level item of the bar or a sub-item of another item.
  TMenuItem(TMainMenu* menu, const Init& init);
  TMenuItem(TMenuItem* parentItem, const Init& init);
  ~TMenuItem() override;

  Prop<std::string> Caption;
  Prop<bool> Visible, Enabled, Checked;
  TNotifyEvent OnClick;
  void Click();

 private:
  void Bind();
  void EnsureMenu();
  TMainMenu* menu_;
  TMenuItem* parentItem_;
  QAction* action_ = nullptr;
  QMenu* submenu_ = nullptr;
};
