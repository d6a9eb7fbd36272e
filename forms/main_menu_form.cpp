// Stored layout of the main menu window. The places of the pictures, panels and titles are
// LayoutMainForm's; the stored ones only matter until the first layout.
#include "shell/main_menu.h"

namespace {
// Builds the main menu window: components are made parent first, their pointers go into the form's
// fields, and handlers are hung on them as lambdas that capture just the form. The three ways to
// play can be started from pictures, text buttons, tiny numbered buttons and the menu bar. All
// four routes end in CmIzqaClick, CmDeraClick or FriendaClick, so a change there reaches them all.
// Info, options, scores and exit also exist in several forms, but there each kind of control has a
// handler of its own.
const TFontInit kButtonFont{.Name = "Times New Roman", .Size = 10, .Color = clBlack};
// TColor runs blue, green, red from the high byte down: 0x00AAFF is blue 0, green 170, red 255.
// Read as red-green-blue it would be a light blue.
constexpr TColor kOrange = 0x00AAFF;

// A picture button: the pressed look first, so that the normal look lies over it.
void MakePictureButton(TPanel* panel, int top, const char* name, TImage*& normal, TImage*& pressed) {
  // The common stem of both file names: "help" gives ":/pictures/menu_help_down.svg" and
  // ":/pictures/menu_help_up.svg". The std::string around the first literal is needed because two
  // char pointers cannot be added.
  const std::string picture = std::string(":/pictures/menu_") + name;
  // Both pictures get the same rectangle, and this one starts hidden. The parameters are
  // references to the form's own pointers, so the fields are set on return; they are passed normal
  // first although the pressed picture is made first.
  pressed = Make<TImage>(panel, {.Left = 10, .Top = top, .Width = 70, .Height = 30, .Visible = false,
                                 .Picture = picture + "_down.svg"});
  normal = Make<TImage>(panel, {.Left = 10, .Top = top, .Width = 70, .Height = 30, .Picture = picture + "_up.svg"});
}
}  // namespace

// Siblings made later lie over earlier ones where they overlap, so moving a block up or down here
// can change what is seen as well as the order of the code.
void TFormP::CreateLayout() {
  ApplyInit({.Caption = "Zanbor Menu", .Color = clMaroon, .Font = {.Name = "System", .Size = 10},
             .BorderIcons = biSystemMenu | biMinimize, .HasMenu = true});
  // This is the inside of the window. ImageLevel covers 632 by 406 of it, which leaves a strip of
  // 48 at the right and of 40 at the bottom; the footer at Top 424 lies in the bottom strip.
  SetClientSize(680, 446);
  // The form and ImageLevel both take the I-beam, while the three play pictures set crArrow, so
  // the pointer changes over something that can be clicked.
  Cursor = TCursor::crIBeam;
  OnShow = [this] { FormShow(); };
  // The action is taken by reference because that is how a VCL close handler gives its answer;
  // with a copy, the answer would be lost.
  OnClose = [this](TCloseAction& action) { FormClose(action); };

  ImageLevel = Make<TImage>(this, {.Left = 0, .Top = 0, .Width = 632, .Height = 406, .Cursor = TCursor::crIBeam});
  ImageLevel->OnMouseMove = [this](TShiftState s, int x, int y) { ImageLevelMouseMove(s, x, y); };

  CmIzqa = Make<TImage>(this, {.Left = 96, .Top = 136, .Width = 150, .Height = 94,
                               .Hint = " Play with the computer at the left ", .ShowHint = true,
                               .Cursor = TCursor::crArrow, .Picture = ":/pictures/menu_play_left.svg",
                               .AutoSize = true});
  CmIzqa->OnClick = [this] { CmIzqaClick(); };
  CmDera = Make<TImage>(this, {.Left = 280, .Top = 136, .Width = 150, .Height = 94,
                               .Hint = " Play with the computer at the right ", .ShowHint = true,
                               .Cursor = TCursor::crArrow, .Picture = ":/pictures/menu_play_right.svg",
                               .AutoSize = true});
  CmDera->OnClick = [this] { CmDeraClick(); };
  // Centred under the other two: they span 96 to 430, whose middle is 263, and 188 + 150 / 2 is
  // 263 as well.
  Frienda = Make<TImage>(this, {.Left = 188, .Top = 248, .Width = 150, .Height = 94, .Hint = " Play with a friend ",
                                .ShowHint = true, .Cursor = TCursor::crArrow,
                                .Picture = ":/pictures/menu_play_friend.svg", .AutoSize = true});
  Frienda->OnClick = [this] { FriendaClick(); };

  Image3 = Make<TImage>(this, {.Left = 120, .Top = 40, .Width = 398, .Height = 69,
                               .Picture = ":/pictures/menu_title.svg", .Stretch = true});
  // The title as text lies inside the rectangle of the title picture, 120 to 518 across. This
  // method hides neither of them.
  LabelZanbor = Make<TLabel>(this, {.Left = 200, .Top = 40, .Caption = "ZANBOR",
                                    .Font = {.Name = "Verdana", .Size = 36, .Color = kOrange, .Style = fsBold},
                                    .Transparent = true});
  Label5 = Make<TLabel>(
      this, {.Left = 488, .Top = 424, .Caption = "Count and conquer",
             .Font = {.Name = "Times New Roman", .Size = 10, .Color = kOrange, .Style = fsItalic}, .Color = clMaroon});
  // Shares its corner with Label5: the same footer place, once as text and once as a picture.
  Image1 = Make<TImage>(this, {.Left = 488, .Top = 424, .Width = 99, .Height = 14,
                               .Picture = ":/pictures/menu_footer.svg"});

  Panel1 = Make<TPanel>(this, {.Left = 536, .Top = 128, .Width = 89, .Height = 185, .Color = clMaroon,
                               .BevelOuter = TBevelCut::bvNone});
  // Shares ImageLevel's handler, but VCL mouse positions count from the control's own corner. The
  // form point (540, 130) arrives as (4, 2) from this panel, so the handler cannot treat x and y
  // as one coordinate system.
  Panel1->OnMouseMove = [this](TShiftState s, int x, int y) { ImageLevelMouseMove(s, x, y); };
  // Steps of 45 with pictures 30 high leave gaps of 15, and the last picture ends at 135 + 30 =
  // 165, within the panel's 185.
  MakePictureButton(Panel1, 0, "help", botonhu, botonhd);
  MakePictureButton(Panel1, 45, "options", botonou, botonod);
  MakePictureButton(Panel1, 90, "scores", botonsu, botonsd);
  MakePictureButton(Panel1, 135, "exit", botoneu, botoned);
  botoneu->Hint = " Stop the program  ";
  botoneu->ShowHint = true;
  botonhu->OnMouseDown = [this](TMouseButton b, TShiftState s, int x, int y) { ImagebotonhuMouseDown(b, s, x, y); };
  botonhu->OnClick = [this] { ImagebotonhuClick(); };
  // Help is wired differently from the three buttons below: the release is taken by the pressed
  // picture, and a click on either picture ends in ImagebotonhuClick. For the others, press,
  // release and click all hang on the normal picture.
  botonhd->OnMouseUp = [this](TMouseButton b, TShiftState s, int x, int y) { ImageBotonhdMouseUp(b, s, x, y); };
  botonhd->OnClick = [this] { ImagebotonhuClick(); };
  botonou->OnMouseDown = [this](TMouseButton b, TShiftState s, int x, int y) { botonouMouseDown(b, s, x, y); };
  botonou->OnMouseUp = [this](TMouseButton b, TShiftState s, int x, int y) { botonouMouseUp(b, s, x, y); };
  botonou->OnClick = [this] { botonouClick(); };
  botonsu->OnMouseDown = [this](TMouseButton b, TShiftState s, int x, int y) { botonsuMouseDown(b, s, x, y); };
  botonsu->OnMouseUp = [this](TMouseButton b, TShiftState s, int x, int y) { botonsuMouseUp(b, s, x, y); };
  botonsu->OnClick = [this] { botonsuClick(); };
  botoneu->OnMouseDown = [this](TMouseButton b, TShiftState s, int x, int y) { botoneuMouseDown(b, s, x, y); };
  botoneu->OnMouseUp = [this](TMouseButton b, TShiftState s, int x, int y) { botoneuMouseUp(b, s, x, y); };
  botoneu->OnClick = [this] { botoneuClick(); };

  // At these stored places the panel, 200 to 481 across and 160 to 289 down, cuts across the play
  // pictures, so showing both sets together would cover parts of the pictures.
  Panel2 = Make<TPanel>(this, {.Left = 200, .Top = 160, .Width = 281, .Height = 129, .Color = clMaroon,
                               .BevelOuter = TBevelCut::bvNone});
  SpeedButtonPlay1 = Make<TSpeedButton>(Panel2, {.Left = 12, .Top = 8, .Width = 257, .Height = 25,
                                                 .Caption = "Play with the computer on the left", .Font = kButtonFont});
  SpeedButtonPlay1->OnClick = [this] { CmIzqaClick(); };
  SpeedButtonPlay2 = Make<TSpeedButton>(Panel2, {.Left = 12, .Top = 48, .Width = 257, .Height = 25,
                                                 .Caption = "Play with the computer on the right",
                                                 .Font = kButtonFont});
  SpeedButtonPlay2->OnClick = [this] { CmDeraClick(); };
  SpeedButtonPlay3 = Make<TSpeedButton>(Panel2, {.Left = 12, .Top = 88, .Width = 257, .Height = 25,
                                                 .Caption = "Play with a friend", .Font = kButtonFont});
  SpeedButtonPlay3->OnClick = [this] { FriendaClick(); };

  Panel3 = Make<TPanel>(this, {.Left = 520, .Top = 144, .Width = 105, .Height = 145, .Color = clMaroon,
                               .BevelOuter = TBevelCut::bvNone});
  SpeedButtonInfo = Make<TSpeedButton>(
      Panel3, {.Left = 8, .Top = 8, .Width = 89, .Height = 25, .Caption = "Info", .Font = kButtonFont});
  SpeedButtonInfo->OnClick = [this] { SpeedButtonInfoClick(); };
  SpeedButtonOptions = Make<TSpeedButton>(
      Panel3, {.Left = 8, .Top = 40, .Width = 89, .Height = 25, .Caption = "Options", .Font = kButtonFont});
  SpeedButtonOptions->OnClick = [this] { SpeedButtonOptionsClick(); };
  SpeedButtonHscores = Make<TSpeedButton>(
      Panel3, {.Left = 8, .Top = 72, .Width = 89, .Height = 25, .Caption = "High Scores", .Font = kButtonFont});
  SpeedButtonHscores->OnClick = [this] { SpeedButtonHscoresClick(); };
  SpeedButtonExit = Make<TSpeedButton>(
      Panel3, {.Left = 8, .Top = 104, .Width = 89, .Height = 25, .Caption = "Exit", .Font = kButtonFont});
  SpeedButtonExit->OnClick = [this] { SpeedButtonExitClick(); };

  // The ampersand makes Alt+1 press this button, and likewise Alt+2 and Alt+3 for the next two.
  Button1 = Make<TButton>(this, {.Left = 16, .Top = 80, .Width = 9, .Height = 9, .Caption = "&1"});
  Button1->OnClick = [this] { CmIzqaClick(); };
  Button2 = Make<TButton>(this, {.Left = 16, .Top = 88, .Width = 9, .Height = 9, .Caption = "&2"});
  Button2->OnClick = [this] { CmDeraClick(); };
  Button3 = Make<TButton>(this, {.Left = 16, .Top = 96, .Width = 9, .Height = 9, .Caption = "&3"});
  Button3->OnClick = [this] { FriendaClick(); };
  // Covers the three buttons, which end at 96 + 9 = 105 while the panel reaches 113. They are
  // covered and not hidden because a VCL button that is not visible does not answer its Alt key.
  // The panel must be made after them.
  Panel4 = Make<TPanel>(this, {.Left = 16, .Top = 80, .Width = 9, .Height = 33, .Color = clMaroon,
                               .BevelOuter = TBevelCut::bvNone});

  MainMenu1 = Make<TMainMenu>(this, {});
  // The first argument sets the level: MainMenu1 for the bar, Game1 or Language for an entry below
  // it. Those two get no OnClick, since they just open their lists.
  Game1 = new TMenuItem(MainMenu1, {.Caption = " &Play"});
  Computerleft1 = new TMenuItem(Game1, {.Caption = "&1 Computer left"});
  Computerleft1->OnClick = [this] { CmIzqaClick(); };
  Computerright1 = new TMenuItem(Game1, {.Caption = "&2 Computer right"});
  Computerright1->OnClick = [this] { CmDeraClick(); };
  Againstafriend1 = new TMenuItem(Game1, {.Caption = "&3 With another player"});
  Againstafriend1->OnClick = [this] { FriendaClick(); };
  Key = new TMenuItem(MainMenu1, {.Caption = "&Options"});
  Key->OnClick = [this] { KeyClick(); };
  Language = new TMenuItem(MainMenu1, {.Caption = "&Language"});
  English = new TMenuItem(Language, {.Caption = "&English"});
  English->OnClick = [this] { EnglishClick(); };
  Nederlands = new TMenuItem(Language, {.Caption = "&Nederlands"});
  Nederlands->OnClick = [this] { NederlandsClick(); };
  Espanol = new TMenuItem(Language, {.Caption = "E&spañol"});
  Espanol->OnClick = [this] { EspanolClick(); };
  Deutsch = new TMenuItem(Language, {.Caption = "&Deutsch"});
  Deutsch->OnClick = [this] { DeutschClick(); };
  HighScores1 = new TMenuItem(MainMenu1, {.Caption = "&High Scores"});
  HighScores1->OnClick = [this] { HighScores1Click(); };
  Info1 = new TMenuItem(MainMenu1, {.Caption = "  &Info"});
  Info1->OnClick = [this] { Info1Click(); };
  Exit1 = new TMenuItem(MainMenu1, {.Caption = "E&xit"});
  Exit1->OnClick = [this] { Exit1Click(); };
}
