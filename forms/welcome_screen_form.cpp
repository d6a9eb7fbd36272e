// Stored layout of the welcome screen.
#include "shell/links.h"
#include "shell/welcome_screen.h"

// Builds the welcome screen: a raised panel with the picture, the text and two links, and a row of
// buttons below it. ApplyInit takes outer sizes, so the frame on both sides and the caption are
// added to the client area that the positions are counted in. The handlers are set before the
// closing Show(), because showing the form already calls FormShow. Anything added to the layout
// has to come before that call as well.
void TFormBegin::CreateLayout() {
  // Ten points at 96 dots an inch are 10 * 96 / 72, or about 13 pixels.
  const TFontInit font{.Name = "Times New Roman", .Size = 10, .Color = clBlack};  // 13-pixel characters
  // Client area 430 x 338 inside the dialog frame.
  ApplyInit({.Width = 430 + 2 * FrameMetrics::FixedBorder,
             .Height = 338 + 2 * FrameMetrics::FixedBorder + FrameMetrics::CaptionHeight,
             .Caption = " Welcome in Zanbor", .Font = font, .BorderStyle = TBorderStyle::bsDialog,
             .BorderIcons = biSystemMenu, .Position = TPosition::poScreenCenter});
  Cursor = TCursor::crIBeam;

  Panel1 = Make<TPanel>(this, {.Left = 10, .Top = 16, .Width = 409, .Height = 265, .Cursor = TCursor::crIBeam,
                               .BevelOuter = TBevelCut::bvLowered, .BevelInner = TBevelCut::bvRaised});
  // The control reaches 32 + 241 = 273, past the panel's 265, but the picture is smaller and ends
  // at 32 + 233 = 265.
  Image1 = Make<TImage>(Panel1, {.Left = 32, .Top = 32, .Width = 217, .Height = 241,
                                 .Picture = ":/pictures/welcome_256.svg", .PictureWidth = 209, .PictureHeight = 233});
  // The hidden counterpart of Image1 on nearly the same place. Its picture ends at 16 + 120 = 136,
  // which leaves room for the notes that begin at 154.
  Image2 = Make<TImage>(Panel1, {.Left = 24, .Top = 16, .Width = 217, .Height = 241, .Visible = false,
                                 .Picture = ":/pictures/welcome_16.svg", .PictureWidth = 150, .PictureHeight = 120});

  // Every line of text is a label of its own, 16 below the one before, or 24 where a new paragraph
  // begins. A line has 409 - 248 = 161 pixels before the panel ends, so longer text must be split
  // by hand.
  Label1 = Make<TLabel>(Panel1, {.Left = 248, .Top = 32, .Caption = "Do not make war, but play", .Font = font});
  Label2 = Make<TLabel>(Panel1, {.Left = 248, .Top = 48, .Caption = "Zanbor with a friend and", .Font = font});
  Label7 = Make<TLabel>(Panel1, {.Left = 248, .Top = 64, .Caption = "improve your math!", .Font = font});
  Label9 = Make<TLabel>(Panel1, {.Left = 248, .Top = 88, .Caption = "You may share this ", .Font = font});
  Label12 = Make<TLabel>(Panel1, {.Left = 248, .Top = 104, .Caption = "program with friends", .Font = font});
  Label5 = Make<TLabel>(Panel1, {.Left = 248, .Top = 120, .Caption = "and family.", .Font = font});
  Label6 = Make<TLabel>(Panel1, {.Left = 248, .Top = 136, .Font = font});
  Label8 = Make<TLabel>(Panel1, {.Left = 248, .Top = 160, .Caption = "Have fun with numbers!",
                                 .Font = {.Name = "Times New Roman", .Size = 9, .Style = fsItalic}});

  // Small, blue and underlined to look like a link, but these are plain labels: a click does what
  // Label10Click and Label11Click do.
  const TFontInit link{.Name = "Times New Roman", .Size = 8, .Color = clNavy, .Style = fsUnderline};
  Label10 = Make<TLabel>(Panel1, {.Left = 248, .Top = 192, .Hint = "Visit our website", .ShowHint = true,
                                  .Cursor = TCursor::crArrow, .Caption = WebsiteAddress, .Font = link});
  Label11 = Make<TLabel>(Panel1, {.Left = 248, .Top = 216, .Hint = "Write us an Email", .ShowHint = true,
                                  .Cursor = TCursor::crArrow, .Caption = MailAddress, .Font = link});

  const TFontInit note{.Name = "Times New Roman", .Size = 9, .Color = clMaroon};
  // These four notes stand over the lower part of Image1's area, so they have to be made after it.
  Label3 = Make<TLabel>(Panel1, {.Left = 24, .Top = 154, .Caption = "Simplified 16 colors interface.", .Font = note});
  Label15 = Make<TLabel>(Panel1, {.Left = 24, .Top = 176, .Caption = "If your screen supports it, you", .Font = note});
  Label16 = Make<TLabel>(Panel1, {.Left = 24, .Top = 192, .Caption = "can choose in \"Options\" the more", .Font = note});
  Label17 = Make<TLabel>(Panel1, {.Left = 24, .Top = 208, .Caption = "beautiful 256 colors interface.", .Font = note});

  // Sits in the strip under the buttons, which end at 296 + 25 = 321, while the client area goes
  // on to 338.
  Label111 = Make<TLabel>(this, {.Left = 16, .Top = 322, .Visible = false,
                                 .Font = {.Name = "Times New Roman", .Size = 8, .Color = clMaroon}});

  Button1 = Make<TButton>(this, {.Left = 32, .Top = 296, .Width = 113, .Height = 25,
                                 .Caption = "&Switch off sound", .Font = font});
  Button2 = Make<TButton>(this, {.Left = 168, .Top = 296, .Width = 105, .Height = 25,
                                 .Caption = "&Partial screen", .Font = font});
  Button3 = Make<TButton>(this, {.Left = 296, .Top = 296, .Width = 97, .Height = 25, .ShowHint = true,
                                 .Caption = "&Proceed", .Font = font});
  // Gives "Proceed" the focus from the start, so the keyboard alone is enough to go on. The button
  // must exist before this line.
  ActiveControl = Button3;

  OnShow = [this] { FormShow(); };
  OnDeactivate = [this] { FormDeactivate(); };
  // The form and the panel share one handler and the links have their own, so leaving a link is
  // noticed by the next move over the panel. The position is dropped because the handler takes no
  // arguments.
  OnMouseMove = [this](TShiftState, int, int) { Panel1MouseMove(); };
  Panel1->OnMouseMove = [this](TShiftState, int, int) { Panel1MouseMove(); };
  Label10->OnClick = [this] { Label10Click(); };
  Label10->OnMouseMove = [this](TShiftState, int, int) { Label10MouseMove(); };
  Label11->OnClick = [this] { Label11Click(); };
  Label11->OnMouseMove = [this](TShiftState, int, int) { Label11MouseMove(); };
  Button1->OnClick = [this] { Button1Click(); };
  Button2->OnClick = [this] { Button2Click(); };
  Button3->OnClick = [this] { Button3Click(); };

  // The stored layout is visible: the screen shows itself once it is complete.
  Show();
}
