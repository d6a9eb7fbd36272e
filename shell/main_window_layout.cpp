#include "shell/main_window_layout.h"

#include <algorithm>
#include <initializer_list>

#include "battle/layoutmath.h"
#include "battle/state.h"
#include "platform/application.h"
#include "shell/main_menu.h"

namespace {

// The layout's real constants carry a 64-bit mantissa; Real keeps that precision up to the rounding.
using Real = long double;

// Rounds halves to the even neighbour.
int R(Real x) { return RoundL(x); }

constexpr TColor Orange = 0x00AAFF;
// Pen colours of the 256-colour frame by inset, dark red outside to maroon inside; insets 15 to 20
// take the last one.
constexpr TColor FrameShades[] = {0x000030, 0x000035, 0x000040, 0x000045, 0x000047, 0x000050,
                                  0x000054, 0x000058, 0x000062, 0x000066, 0x000070, 0x000073,
                                  0x000076, 0x000078, 0x000079, 0x000080};
constexpr int FrameInsets = 21;

void ShowAndHide(std::initializer_list<TControl*> shown, std::initializer_list<TControl*> hidden) {
  for (TControl* c : shown) c->Visible = true;
  for (TControl* c : hidden) c->Visible = false;
}

// ---------------------------------------------------------------------------------------------
// Colours, bounds and the frame.

void ColourPanels(TFormP& f) {
  const TColor c = ColorMode == 2 ? clMaroon : clBlack;
  for (TPanel* p : {f.Panel1, f.Panel2, f.Panel3, f.Panel4}) p->Color = c;
  f.Label5->Color = c;
}

void SetWindowBounds(TFormP& f, int sw, int sh) {
  if (ScreenSize == 1) {
    f.MakeWholeScreen();
    f.WindowState = TWindowState::wsMaximized;
    return;
  }
  struct Share {
    Real Size, Top, Left;
  };
  static constexpr Share shares[] = {{0.9L, 0.03L, 0.05L}, {0.7L, 0.12L, 0.15L}, {0.5L, 0.22L, 0.25L}};
  if (ScreenSize < 2 || ScreenSize > 4) return;
  const Share& s = shares[ScreenSize - 2];
  f.SetBounds(R(s.Left * sw), R(s.Top * sh), R(s.Size * sw), R(s.Size * sh));
  f.WindowState = TWindowState::wsNormal;
  f.BorderStyle = TBorderStyle::bsSizeable;
}

// The rectangle of inset i as four lines without their end points: left, bottom, right, top.
void DrawInset(TCanvas& c, int fw, int fh, int i, bool withTop) {
  c.MoveTo(i, i);
  c.LineTo(i, fh - i);
  c.LineTo(fw - i, fh - i);
  c.LineTo(fw - i, i);
  if (withTop) c.LineTo(i, i);
}

void DrawFrame(TFormP& f, int sw, int sh, int w, int h) {
  TImage* image = f.ImageLevel;
  image->SetBounds(0, 0, sw, sh);
  // A fresh white picture every time, so no line of an earlier layout stays behind.
  image->FillPicture(sw, sh, clWhite);
  TCanvas& c = *image->Canvas();
  const bool rich = ColorMode == 2;
  c.Pen->Width = 1;
  c.Pen->Color = rich ? clMaroon : clBlack;
  int fw = w, fh = h - 19;
  c.MoveTo(0, 0);
  c.LineTo(fw, 0);
  c.LineTo(fw, fh);
  c.LineTo(0, fh);
  c.LineTo(0, 0);
  if (ScreenSize > 1) {
    fw = w - 9;
    fh = h - 19 - 26;
  }
  // In 16 colours the top keeps only its two outermost lines.
  for (int i = 0; i < FrameInsets; ++i) {
    c.Pen->Color = rich ? FrameShades[std::min(i, 15)] : clBlack;
    DrawInset(c, fw, fh, i, rich || i <= 1);
  }
  if (ColorMode == 1) {
    c.Pen->Color = Orange;
    DrawInset(c, fw, fh, 15, true);
  }
}

// ---------------------------------------------------------------------------------------------
// The arrangements of the commands.

void PlainPlayButtonFont(TFormP& f) {
  for (TSpeedButton* b : {f.SpeedButtonPlay1, f.SpeedButtonPlay2, f.SpeedButtonPlay3}) {
    b->Font->Name = "Times New Roman";
    b->Font->Size = 10;
    b->Font->Style = 0;
  }
}

void PlacePlayPanel(TFormP& f, int w, int h, Real leftDivisor) {
  f.Panel2->Top = R((h - f.Panel2->Height) / 2.0L);
  f.Panel2->Left = R((w - f.Panel2->Width) / leftDivisor);
}

// The title text above the play panel; its size follows from the new font.
void PlaceTitleText(TFormP& f, int w, int h, int fontSize, Real topDivisor, int shiftLeft) {
  TLabel* title = f.LabelZanbor;
  title->Font->Size = fontSize;
  title->Top = R((h - f.Panel2->Height - title->Height) / topDivisor);
  title->Left = R((w - title->Width) / 2.0L - shiftLeft);
}

void SmallArrangement(TFormP& f, int w, int h) {
  ShowAndHide({f.Panel2, f.LabelZanbor},
              {f.Panel1, f.Panel3, f.CmIzqa, f.CmDera, f.Frienda, f.Image3, f.Image1, f.Label5});
  PlacePlayPanel(f, w, h, 2);
  PlaceTitleText(f, w, h, 24, 5, 10);
}

struct PlainRules {
  Real PanelLeftDivisor = 2;
  int TitleSize = 0;
  Real TitleTopDivisor = 5;
  int TitleShift = 0;
  bool CommandColumn = false;  // Panel3
  int FooterShift = 0;         // Label5.Left = Panel2.Left + R(Panel2.Width / 2 + FooterShift)
  int FooterGap = 0;           // Label5 below Panel2
};
constexpr PlainRules PlainSeventy{.PanelLeftDivisor = 2, .TitleSize = 32, .TitleTopDivisor = 5, .TitleShift = 20,
                                  .FooterGap = 20};
constexpr PlainRules PlainNinety{.PanelLeftDivisor = 3, .TitleSize = 40, .TitleTopDivisor = 4.2L, .TitleShift = 20,
                                 .CommandColumn = true, .FooterShift = 40, .FooterGap = 20};
constexpr PlainRules PlainWhole{.PanelLeftDivisor = 3, .TitleSize = 50, .TitleTopDivisor = 4.2L, .TitleShift = 40,
                                .CommandColumn = true, .FooterShift = 60, .FooterGap = 50};

void PlainArrangement(TFormP& f, int w, int h, const PlainRules& r) {
  ShowAndHide({f.Panel2, f.LabelZanbor, f.Label5}, {f.Panel1, f.CmIzqa, f.CmDera, f.Frienda, f.Image3, f.Image1});
  TPanel* play = f.Panel2;
  PlacePlayPanel(f, w, h, r.PanelLeftDivisor);
  PlaceTitleText(f, w, h, r.TitleSize, r.TitleTopDivisor, r.TitleShift);
  f.Panel3->Visible = r.CommandColumn;
  if (r.CommandColumn) {
    f.Panel3->Left = play->Left + play->Width + 40;
    f.Panel3->Top = play->Top - 15;
  }
  f.Label5->Left = play->Left + R(play->Width / 2.0L + r.FooterShift);
  f.Label5->Top = play->Top + play->Height + r.FooterGap;
}

// Places of the picture arrangement, in the order they are set.
struct PictureRules {
  Real PictureTopDivisor = 1;  // CmIzqa.Top = R(H / d) + R(0.7 CmIzqa.Height + PictureTopExtra)
  int PictureTopExtra = 0;
  int FriendTopExtra = 0;  // Frienda.Top = R(CmIzqa.Top + 1.2 CmIzqa.Height) + FriendTopExtra
  int Shift = 0;           // added to the three pictures' Lefts
  int PanelGap = 0;        // Panel1.Left = CmDera.Left + CmDera.Width + PanelGap
  int PanelTopShift = 0;   // Panel1.Top = R((H - Panel1.Height) / 2) + PanelTopShift
  Real TitleTopDivisor = 1;  // Image3.Top = R(H / d) + TitleTopExtra
  int TitleTopExtra = 0;
  Real TitleLeftDivisor = 1;  // Image3.Left = R((W - Image3.Width) / d) + TitleLeftExtra
  int TitleLeftExtra = 0;
  int FooterGap = 0;     // Image1.Left = Frienda.Left + Frienda.Width + FooterGap
  int FooterTopGap = 0;  // Image1.Top = Panel1.Top + Panel1.Height + FooterTopGap
};
// 70 % on a screen higher than 600 pixels.
constexpr PictureRules PicturesSeventy{.PictureTopDivisor = 5.5L, .PanelGap = 50, .TitleTopDivisor = 11,
                                       .TitleLeftDivisor = 2.5L, .FooterGap = 75, .FooterTopGap = 20};
// 90 % and the whole screen, on screens higher than 480 pixels and up to 480. Panel1's shift
// depends on the 600 line and is set apart.
constexpr PictureRules PicturesNinetyHigh{.PictureTopDivisor = 5.4L, .FriendTopExtra = 17, .Shift = 20,
                                          .PanelGap = 50, .TitleTopDivisor = 11, .TitleLeftDivisor = 2.5L,
                                          .FooterGap = 35, .FooterTopGap = 40};
constexpr PictureRules PicturesNinetyLow{.PictureTopDivisor = 13, .PictureTopExtra = 15, .FriendTopExtra = 17,
                                         .Shift = 20, .PanelGap = 30, .TitleTopDivisor = 14, .TitleTopExtra = 10,
                                         .TitleLeftDivisor = 3.2L, .TitleLeftExtra = 15, .FooterGap = 42,
                                         .FooterTopGap = 17};
constexpr PictureRules PicturesWholeHigh{.PictureTopDivisor = 4.7L, .FriendTopExtra = 15, .Shift = 14,
                                         .PanelGap = 60, .TitleTopDivisor = 9, .TitleLeftDivisor = 2.5L,
                                         .FooterGap = 35, .FooterTopGap = 55};
constexpr PictureRules PicturesWholeLow{.PictureTopDivisor = 6, .FriendTopExtra = 15, .Shift = 14,
                                        .PanelGap = 30, .TitleTopDivisor = 14, .TitleTopExtra = 8,
                                        .TitleLeftDivisor = 3.2L, .TitleLeftExtra = 15, .FooterGap = 35,
                                        .FooterTopGap = 29};

void PictureArrangement(TFormP& f, int w, int h, const PictureRules& r) {
  ShowAndHide({f.Panel1, f.CmIzqa, f.CmDera, f.Frienda, f.Image3, f.Image1},
              {f.LabelZanbor, f.Panel2, f.Panel3, f.Label5});
  TImage *left = f.CmIzqa, *right = f.CmDera, *friendly = f.Frienda, *title = f.Image3, *footer = f.Image1;
  TPanel* buttons = f.Panel1;
  left->Top = R(h / r.PictureTopDivisor) + R(0.7L * left->Height + r.PictureTopExtra);
  right->Top = left->Top;
  friendly->Top = R(left->Top + 1.2L * left->Height) + r.FriendTopExtra;
  left->Left = R(w / 2.3L - 1.2L * right->Width) + r.Shift;
  right->Left = R(w / 2.3L + 0.2L * right->Width) + r.Shift;
  friendly->Left = R(w / 2.3L - right->Width / 2.0L) + r.Shift;
  buttons->Left = right->Left + right->Width + r.PanelGap;
  buttons->Top = R((h - buttons->Height) / 2.0L) + r.PanelTopShift;
  title->Top = R(h / r.TitleTopDivisor) + r.TitleTopExtra;
  title->Left = R((w - title->Width) / r.TitleLeftDivisor) + r.TitleLeftExtra;
  footer->Left = friendly->Left + friendly->Width + r.FooterGap;
  footer->Top = buttons->Top + buttons->Height + r.FooterTopGap;
}

// 90 % on a screen less than 600 pixels high: the pictures move closer together.
void CompactPictures(TFormP& f, int w, int h) {
  TImage *left = f.CmIzqa, *right = f.CmDera, *friendly = f.Frienda;
  left->Left = R(w / 2.6L - 1.1L * right->Width) + 30;
  right->Left = R(w / 2.6L + 0.1L * right->Width) + 30;
  friendly->Left = R(w / 2.6L - right->Width / 2.0L) + 20;
  f.Panel1->Left = right->Left + right->Width + 27;
  f.Image1->Left = friendly->Left + friendly->Width + 39;
  left->Top = R(h / 20.0L) + R(0.6L * left->Height) + 50;
  right->Top = left->Top;
  f.Image3->Top = 37;
  friendly->Top = R(left->Top + 1.1L * left->Height - 2) + 4;
}

// 256 colours at 70 %: the play panel with a title picture or text, or on a high screen the
// picture arrangement.
void SeventyPercentColours(TFormP& f, int w, int h, int sh) {
  f.Panel2->Visible = true;
  PlacePlayPanel(f, w, h, 2);
  f.LabelZanbor->Visible = false;
  if (sh > 480) {
    ShowAndHide({f.Image3, f.Image1}, {f.Label5});
    f.Image3->Top = R(h / 11.0L);
    f.Image3->Left = R((w - f.Image3->Width) / 2.5L);
  } else {
    f.LabelZanbor->Visible = true;
    PlaceTitleText(f, w, h, 32, 5, 20);
    ShowAndHide({f.Label5}, {f.Image3, f.Image1});
  }
  ShowAndHide({}, {f.Panel1, f.Panel3, f.CmIzqa, f.CmDera, f.Frienda});
  TPanel* play = f.Panel2;
  for (TControl* footer : {static_cast<TControl*>(f.Image1), static_cast<TControl*>(f.Label5)}) {
    footer->Left = play->Left + R(play->Width / 2.0L);
    footer->Top = play->Top + play->Height + 20;
  }
  if (sh > 600) PictureArrangement(f, w, h, PicturesSeventy);
}

void Arrange(TFormP& f, int w, int h, int sh) {
  if (ScreenSize == 4) {
    PlainPlayButtonFont(f);
    SmallArrangement(f, w, h);
  } else if (ColorMode == 1) {
    PlainPlayButtonFont(f);
    PlainArrangement(f, w, h, ScreenSize == 3 ? PlainSeventy : ScreenSize == 2 ? PlainNinety : PlainWhole);
  } else if (ScreenSize == 3) {
    PlainPlayButtonFont(f);
    SeventyPercentColours(f, w, h, sh);
  } else {
    const bool ninety = ScreenSize == 2;
    PictureRules rules = ninety ? (sh > 480 ? PicturesNinetyHigh : PicturesNinetyLow)
                                : (sh > 480 ? PicturesWholeHigh : PicturesWholeLow);
    rules.PanelTopShift = sh > 600 ? -72 : 10;
    PictureArrangement(f, w, h, rules);
    // Only below 600: a screen of exactly 600 keeps the full places.
    if (ninety && sh < 600) CompactPictures(f, w, h);
  }
}

}  // namespace

void LayoutMainForm() {
  TFormP& f = *FormP;
  const int sw = Screen->Width(), sh = Screen->Height();
  ColourPanels(f);
  SetWindowBounds(f, sw, sh);
  const int w = f.Width, h = f.Height;
  DrawFrame(f, sw, sh, w, h);
  Arrange(f, w, h, sh);
}
