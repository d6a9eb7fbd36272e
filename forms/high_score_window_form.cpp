// Stored layout of the high-score window. The name panels' preset captions never show: the table
// is written into them before the window first becomes visible.
#include "dialogs/high_score_window.h"

namespace {
const TFontInit kTableFont{.Name = "MS Sans Serif", .Size = 8, .Color = clYellow};
// Same face, size and colour as kTableFont; bold is the one difference. It is used for the name
// panels and for the first two rank numbers.
const TFontInit kNameFont{.Name = "MS Sans Serif", .Size = 8, .Color = clYellow, .Style = fsBold};

// Rank r (1 to 12) at index r - 1.
constexpr int kRankLeft[12] = {84, 84, 84, 84, 84, 84, 364, 364, 364, 360, 360, 360};
// Ranks 1 to 6 form the left column and 7 to 12 the right one. The rows are not evenly spaced (120
// to 152 is 32 pixels, 152 to 192 is 40), so the tops are stored and not computed from the rank.
constexpr int kRankTop[12] = {120, 152, 192, 232, 272, 312, 120, 152, 192, 234, 270, 314};
// The name panels are taller than the labels and start 6 to 8 pixels higher: rank 1 has its number
// at 120 and its panel at 114, rank 4 has 232 and 224.
constexpr int kNameTop[12] = {114, 146, 186, 224, 266, 306, 114, 146, 186, 228, 264, 308};
// Equal to kRankTop except for rank 11 (index 10), which has 272 here and 270 there. Merging the
// two tables would move a label.
constexpr int kScoreTop[12] = {120, 152, 192, 232, 272, 312, 120, 152, 192, 234, 272, 314};
}  // namespace

// Sets the form's own properties, then makes the controls from back to front, stores each in its
// member and binds its events to this form's handlers. Siblings made later lie on top of earlier
// ones, so moving a Make call can cover or uncover a control.
void TFormHs::CreateLayout() {
  ApplyInit({.Left = 190, .Top = 120, .Width = 635, .Height = 450, .Caption = " High Scores Zanbor",
             .Color = clMaroon, .Font = kTableFont, .BorderStyle = TBorderStyle::bsDialog,
             .BorderIcons = biSystemMenu});
  Cursor = TCursor::crIBeam;
  OnShow = [this] { FormShow(); };
  OnHide = [this] { FormHide(); };
  OnCloseQuery = [this](bool& canClose) { FormCloseQuery(canClose); };
  // The form, Image10, Panel6, Panel12 and Panel13 share this handler. It gets the coordinates but
  // no sender, so it cannot tell which control the pointer is over.
  OnMouseMove = [this](TShiftState s, int x, int y) { Panel13MouseMove(s, x, y); };

  // Made first and as large as the form's Width and Height, so it is the backdrop for everything
  // below.
  Image3 = Make<TImage>(this, {.Left = 0, .Top = 0, .Width = 635, .Height = 450});
  Image10 = Make<TImage>(this, {.Left = 54, .Top = 67, .Width = 536, .Height = 298});
  Image10->OnMouseMove = [this](TShiftState s, int x, int y) { Panel13MouseMove(s, x, y); };
  Image1 = Make<TImage>(this, {.Left = 138, .Top = 8, .Width = 366, .Height = 58, .Cursor = TCursor::crArrow,
                               .Picture = ":/pictures/hs_title.svg"});

  // The headings stand slightly left of their columns: 214 and 257 over the scores at 220 and
  // levels at 264, then 486 and 526 over 492 and 536.
  Label1 = Make<TLabel>(this, {.Left = 214, .Top = 96, .Caption = "Score", .Font = kTableFont, .Transparent = true});
  Label2 = Make<TLabel>(this, {.Left = 257, .Top = 96, .Caption = "Level", .Font = kTableFont, .Transparent = true});
  Label3 = Make<TLabel>(this, {.Left = 486, .Top = 96, .Caption = "Score", .Font = kTableFont, .Transparent = true});
  Label4 = Make<TLabel>(this, {.Left = 526, .Top = 96, .Caption = "Level", .Font = kTableFont, .Transparent = true});

  // Holds the addresses of the members, so the loop can fill them by index. The order must be rank
  // order, since the index picks both position and caption.
  TLabel** ranks[12] = {&Statictext1, &Statictext2,  &statictext3,  &statictext4,  &Statictext5,  &Statictext6,
                        &statictext7, &statictext8, &Statictext9, &statictext10, &statictext11, &statictext12};
  // Index 0 gets caption "1" and index 11 gets "12". Ranks 1 and 2 are bold.
  for (int i = 0; i < 12; ++i)
    *ranks[i] = Make<TLabel>(this, {.Left = kRankLeft[i], .Top = kRankTop[i], .Caption = std::to_string(i + 1),
                                    .Font = i < 2 ? kNameFont : kTableFont, .Transparent = true});

  TPanel** names[12] = {&Panel1, &Panel2, &Panel3, &Panel4,  &Panel5,  &Panel6,
                        &Panel7, &Panel8, &Panel9, &Panel10, &Panel11, &Panel12};
  // The panel width fits the gap between the columns: on the right, 374 + 117 = 491, one pixel
  // before the score label at 492. A wider panel would overlap the scores.
  for (int i = 0; i < 12; ++i)
    *names[i] = Make<TPanel>(this, {.Left = i < 6 ? 94 : 374, .Top = kNameTop[i], .Width = 117, .Height = 25,
                                    .Color = clMaroon, .Caption = " Zanbor", .Font = kNameFont,
                                    .BevelOuter = TBevelCut::bvNone, .Alignment = TAlignment::taLeftJustify});
  // Panel6 and Panel12 are the bottom rows of the two columns. They cover Image10 there, so they
  // must pass on mouse moves themselves.
  Panel6->OnMouseMove = [this](TShiftState s, int x, int y) { Panel13MouseMove(s, x, y); };
  Panel12->OnMouseMove = [this](TShiftState s, int x, int y) { Panel13MouseMove(s, x, y); };

  TLabel** scores[12] = {&s1, &s2, &s3, &s4, &s5, &s6, &s7, &s8, &s9, &s10, &s11, &s12};
  TLabel** levels[12] = {&n1, &n2, &n3, &n4, &n5, &n6, &n7, &n8, &n9, &n10, &n11, &n12};
  // Both arrays share one index and one top, so their entries must stay in the same rank order.
  // Index 6 (rank 7) puts the score at 492, 120 and the level at 536, 120.
  for (int i = 0; i < 12; ++i) {
    *scores[i] = Make<TLabel>(this, {.Left = i < 6 ? 220 : 492, .Top = kScoreTop[i], .Caption = "0",
                                     .Font = kTableFont, .Transparent = true});
    *levels[i] = Make<TLabel>(this, {.Left = i < 6 ? 264 : 536, .Top = kScoreTop[i], .Caption = "1",
                                     .Font = kTableFont, .Transparent = true});
  }

  // Starts hidden and is given no Left or Top, so just its size is settled here. Input is limited
  // to 17 characters.
  Edit1 = Make<TEdit>(this, {.Width = 105, .Height = 15, .Visible = false,
                             .Font = {.Name = "Tahoma", .Size = 8, .Color = clYellow, .Style = fsBold},
                             .Color = 0x000090, .MaxLength = 17, .BorderNone = true});
  Edit1->Cursor = TCursor::crArrow;
  Edit1->OnKeyDown = [this](std::uint16_t& k, TShiftState s) { Edit1KeyDown(k, s); };
  Edit1->OnKeyUp = [this](std::uint16_t& k, TShiftState s) { Edit1KeyUp(k, s); };
  // Text and background both have the form's colour, and Panel13 is later laid over it. It is not
  // marked hidden, so it can still take part in keyboard input through OnKeyUp.
  Edit2 = Make<TEdit>(this, {.Left = 312, .Top = 376, .Width = 41, .Height = 20,
                             .Font = {.Name = "MS Sans Serif", .Size = 8, .Color = clMaroon},
                             .Color = clMaroon, .BorderNone = true});
  Edit2->OnKeyUp = [this](std::uint16_t& k, TShiftState s) { Edit2KeyUp(k, s); };

  // Lies under Panel13, but its caption gives the shortcut Alt+H, which runs the same handler as a
  // click on the Help picture.
  Button2 = Make<TButton>(this, {.Left = 320, .Top = 364, .Width = 33, .Height = 33, .Caption = "&h"});
  Button2->OnClick = [this] { ImageHelpUpClick(); };

  // Must be made after Edit2 and Button2 to cover them. The picture buttons are its children, so
  // their positions count from its corner: OK at 8, 4 is at 216, 367 in the window.
  Panel13 = Make<TPanel>(this, {.Left = 208, .Top = 363, .Width = 241, .Height = 43, .Color = clMaroon,
                                .BevelOuter = TBevelCut::bvNone});
  Panel13->OnMouseMove = [this](TShiftState s, int x, int y) { Panel13MouseMove(s, x, y); };
  // The pressed and normal pictures share one rectangle, so swapping them moves nothing. The
  // normal one is made later and lies on top, so it must be hidden for the pressed one to show.
  ImageOkDown = Make<TImage>(Panel13, {.Left = 8, .Top = 4, .Width = 70, .Height = 30, .Visible = false,
                                       .Picture = ":/pictures/hs_ok_down.svg"});
  ImageOkUp = Make<TImage>(Panel13, {.Left = 8, .Top = 4, .Width = 70, .Height = 30,
                                     .Picture = ":/pictures/hs_ok_up.svg"});
  ImageHelpDown = Make<TImage>(Panel13, {.Left = 152, .Top = 4, .Width = 70, .Height = 30, .Visible = false,
                                         .Picture = ":/pictures/hs_help_down.svg"});
  ImageHelpUp = Make<TImage>(Panel13, {.Left = 152, .Top = 4, .Width = 70, .Height = 30,
                                       .Picture = ":/pictures/hs_help_up.svg"});
  ImageOkUp->OnClick = [this] { ImageOkUpClick(); };
  ImageOkUp->OnMouseDown = [this](TMouseButton b, TShiftState s, int x, int y) { ImageOkUpMouseDown(b, s, x, y); };
  ImageOkUp->OnMouseUp = [this](TMouseButton b, TShiftState s, int x, int y) { ImageOkUpMouseUp(b, s, x, y); };
  ImageHelpUp->OnClick = [this] { ImageHelpUpClick(); };
  ImageHelpUp->OnMouseDown = [this](TMouseButton b, TShiftState s, int x, int y) {
    ImageHelpUpMouseDown(b, s, x, y);
  };
  // Help shares its release handler with OK, so a change to ImageOkUpMouseUp affects both buttons.
  ImageHelpUp->OnMouseUp = [this](TMouseButton b, TShiftState s, int x, int y) { ImageOkUpMouseUp(b, s, x, y); };

  // Both buttons start at 463, below the form's height of 450, so the mouse cannot reach them.
  // Their kinds still let them answer Enter and Escape.
  BitBtn1 = Make<TBitBtn>(this, {.Left = 16, .Top = 463, .Width = 75, .Height = 25, .Caption = "OK",
                                 .Kind = TBitBtnKind::bkOK});
  BitBtn2 = Make<TBitBtn>(this, {.Left = 104, .Top = 463, .Width = 75, .Height = 25, .Caption = "Cancel",
                                 .Kind = TBitBtnKind::bkCancel});
}
