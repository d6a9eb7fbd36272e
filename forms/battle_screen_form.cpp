// Stored layout of the battle screen. Positions the set-up does not change are kept here;
// everything the set-up places starts at 0.
#include "battle/battle_screen.h"

// Builds the whole control tree of the battle screen and then binds its events. The first argument
// of Make is the parent, and a child's position counts from that parent's corner. Among controls
// of one parent, a later one lies over an earlier one, so the order of creation is part of the
// layout. The events come last because they use the member pointers set above them.
void TFormM::CreateLayout() {
  ApplyInit({.Left = 0, .Top = 0, .Width = 800, .Height = 600, .Caption = "Zanbor", .Color = 0x004000,
             .BorderIcons = biSystemMenu | biMinimize});

  // Comes first and fills the window, so everything else lies in front of it.
  Image5 = Make<TImage>(this, {.Width = 800, .Height = 600, .Align = TAlign::alClient});
  Image8 = Make<TImage>(this, {});
  // Created before the field so that the field covers it.
  Memo1 = Make<TMemo>(this, {.Width = 7, .Height = 7, .BorderNone = true});
  // The playing field. The hit and miss pictures and the game-over labels are its children, so
  // they move and hide with it.
  Panel6 = Make<TPanel>(this, {.Color = 0x004000, .BevelOuter = TBevelCut::bvNone});
  Image1 = Make<TImage>(Panel6, {.Stretch = true});
  // The two shot pictures are created after Image1, so they appear over the field's picture once
  // they are made visible.
  Image2 = Make<TImage>(Panel6, {.Width = 30, .Height = 30, .Visible = false,
                                 .Picture = ":/pictures/shot_hit.svg", .Stretch = true});
  Image3 = Make<TImage>(Panel6, {.Width = 30, .Height = 30, .Visible = false,
                                 .Picture = ":/pictures/shot_miss.svg", .Stretch = true});
  const TFontInit gameOverFont{.Name = "Times New Roman", .Size = 20, .Color = clYellow, .Style = fsBold};
  // A fixed width of 560 with centred text keeps the middle in place whatever the caption says.
  GameOverLabel1 = Make<TLabel>(Panel6, {.Width = 560, .Height = 31, .Visible = false, .Caption = "Game Over!",
                                         .Font = gameOverFont, .Transparent = true, .AutoSize = false,
                                         .Alignment = TAlignment::taCenter});
  // The same text and size as GameOverLabel1, only in red instead of yellow.
  GameOverLabel2 = Make<TLabel>(Panel6, {.Width = 560, .Height = 31, .Visible = false, .Caption = "Game Over!",
                                         .Font = {.Name = "Times New Roman", .Size = 20, .Color = clRed,
                                                  .Style = fsBold},
                                         .Transparent = true, .AutoSize = false,
                                         .Alignment = TAlignment::taCenter});
  GameOverlabel3 = Make<TLabel>(Panel6, {.Width = 560, .Height = 16, .Visible = false,
                                         .Caption = "Press any key...",
                                         .Font = {.Name = "Times New Roman", .Size = 10, .Color = 0x00AAFF},
                                         .Transparent = true, .AutoSize = false,
                                         .Alignment = TAlignment::taCenter});
  // Unlike the three labels above, this one sizes itself, so its width follows the text in the
  // font of GameOverLabel1.
  GameOverLabeltest = Make<TLabel>(Panel6, {.Visible = false, .Caption = "Game Over!", .Font = gameOverFont,
                                            .Transparent = true});

  // The score displays' top line, used when the window has no room for the score panels.
  const TFontInit scoreCaptionFont{.Name = "Times New Roman", .Size = 10, .Color = 0x00AAFF};
  const TFontInit scoreFont{.Name = "Times New Roman", .Size = 10, .Color = 0x00C0FF, .Style = fsBold};
  // The labels start hidden and without a position, since the set-up places them. Transparent lets
  // the background show through.
  auto topLine = [this](const char* caption, const TFontInit& font) {
    return Make<TLabel>(this, {.Visible = false, .Caption = caption, .Font = font, .Transparent = true});
  };
  // Two groups of four, each in the order caption, army size, caption, score. The captions use the
  // plain font and the numbers the bold one.
  LL1 = topLine("Size:", scoreCaptionFont);
  LL2 = topLine("000", scoreFont);
  LL3 = topLine("Score:", scoreCaptionFont);
  LL4 = topLine("0000", scoreFont);
  LR1 = topLine("Size:", scoreCaptionFont);
  LR2 = topLine("000", scoreFont);
  LR3 = topLine("Score:", scoreCaptionFont);
  LR4 = topLine("0000", scoreFont);

  // Hidden at the start. Its image fills the panel and its label is created after the image, so
  // the text stays readable on top.
  Panelregroeperen = Make<TPanel>(
      this, {.Width = 290, .Height = 39, .Visible = false, .Color = clMaroon, .BevelOuter = TBevelCut::bvNone});
  Imageregroeperen = Make<TImage>(Panelregroeperen, {.Width = 290, .Height = 39, .Align = TAlign::alClient});
  Labelregroeperen = Make<TLabel>(
      Panelregroeperen,
      {.Font = {.Name = "Times New Roman", .Size = 10, .Color = 0x00AAFF, .Style = fsBold}, .Transparent = true});
  PanelLevel = Make<TPanel>(this, {.Color = clMaroon, .BevelOuter = TBevelCut::bvNone});
  LabelLevel2 = Make<TLabel>(PanelLevel, {.Caption = "1", .Font = scoreFont, .Transparent = true});

  // The level caption, the digits and the level labels that follow all start hidden; showing the
  // right ones is left to other code.
  Levelimage = Make<TImage>(this, {.Width = 53, .Height = 14, .Visible = false,
                                   .Picture = ":/pictures/level_caption.svg"});
  // Has no picture of its own here, unlike Level1 to Level10.
  Level0 = Make<TImage>(this, {.Width = 8, .Height = 12, .Visible = false});
  // Holds the addresses of the members, not their values, so that the loop can assign each one.
  TImage** levels[] = {&Level1, &Level2, &Level3, &Level4, &Level5, &Level6, &Level7, &Level8, &Level9, &Level10};
  for (int i = 0; i < 10; ++i) {
    // The last picture shows a two-digit number and needs 20 pixels instead of 8. For i = 9 the
    // loop fills Level10 from level10.svg.
    const int w = i < 9 ? 8 : 20;
    *levels[i] = Make<TImage>(this, {.Width = w, .Height = 12, .Visible = false,
                                     .Picture = ":/pictures/level" + std::to_string(i + 1) + ".svg"});
  }
  // This label and the next get no caption here, so text must be set before they are shown.
  Level11enhoger = Make<TLabel>(
      this, {.Visible = false, .Font = {.Name = "Verdana", .Size = 14, .Color = clRed, .Style = fsBold},
             .Transparent = true});
  Levellabel16kleuren = Make<TLabel>(
      this, {.Visible = false, .Font = {.Name = "Verdana", .Size = 12, .Color = clYellow, .Style = fsBold},
             .Transparent = true});
  Level1Label = Make<TLabel>(this, {.Visible = false, .Caption = "Level: ", .Font = scoreCaptionFont,
                                    .Transparent = true});
  Level2Label = Make<TLabel>(this, {.Visible = false, .Caption = "1", .Font = scoreFont, .Transparent = true});

  // All five timers start disabled, so binding OnTimer right after creation cannot set off a tick
  // while the form is still being built. Intervals are in milliseconds.
  TimerSpeler1 = Make<TTimer>(this, {.Interval = 10, .Enabled = false});
  TimerSpeler1->OnTimer = [this] { TimerSpeler1Timer(); };
  TimerSpeler2 = Make<TTimer>(this, {.Interval = 10, .Enabled = false});
  TimerSpeler2->OnTimer = [this] { TimerSpeler2Timer(); };
  Timer2Speler1 = Make<TTimer>(this, {.Interval = 1, .Enabled = false});
  Timer2Speler1->OnTimer = [this] { Timer2Speler1Timer(); };
  Timer2Speler2 = Make<TTimer>(this, {.Interval = 1, .Enabled = false});
  Timer2Speler2->OnTimer = [this] { Timer2Speler2Timer(); };

  // Slower than the players' timers: 300 against 10 and 1.
  TimerGameOver = Make<TTimer>(this, {.Interval = 300, .Enabled = false});
  TimerGameOver->OnTimer = [this] { TimerGameOverTimer(); };

  // Exit, pause and help.
  const TFontInit buttonFont{.Name = "Times New Roman", .Size = 8};
  // The screen has two sets of controls for exit, pause and info: these plain buttons, and
  // pictures with a label over them. Each set has its own click steps.
  ButtonExit = Make<TButton>(this, {.Width = 43, .Height = 18, .Caption = "Exit", .Font = buttonFont});
  ButtonPause = Make<TButton>(this, {.Width = 42, .Height = 18, .Caption = "Pause", .Font = buttonFont});
  ButtonInfo = Make<TButton>(this, {.Width = 42, .Height = 18, .Caption = "Info", .Font = buttonFont});
  // The raised and pressed pictures share one size, 55 by 27, so swapping them does not change the
  // button's outline.
  auto pictureButton = [this](const char* picture, bool visible) {
    return Make<TImage>(this, {.Width = 55, .Height = 27, .Visible = visible, .Cursor = TCursor::crHandPoint,
                               .Picture = picture});
  };
  // Raised pictures start visible and pressed ones hidden. The pressed ones come later and so lie
  // over the raised ones when shown.
  btupExit = pictureButton(":/pictures/button_up.svg", true);
  BtupPause = pictureButton(":/pictures/button_up.svg", true);
  btupInfo = pictureButton(":/pictures/button_up.svg", true);
  btdwexit = pictureButton(":/pictures/button_down.svg", false);
  btdwpause = pictureButton(":/pictures/button_down.svg", false);
  btdwInfo = pictureButton(":/pictures/button_down.svg", false);
  // Created after both pictures, so the text stays on top of either. The label is as wide as the
  // picture, 55, so centred text sits in the middle when both start at the same left edge.
  auto buttonText = [this](const char* caption) {
    return Make<TLabel>(this, {.Width = 55, .Height = 22, .Cursor = TCursor::crHandPoint, .Caption = caption,
                               .Font = {.Name = "Times New Roman", .Size = 8, .Color = 0x00AAFF, .Style = fsBold},
                               .Transparent = true, .AutoSize = false, .Alignment = TAlignment::taCenter});
  };
  ExitLabel = buttonText("&Exit");
  // The hint text appears only with ShowHint set as well.
  ExitLabel->Hint = "Stop?";
  ExitLabel->ShowHint = true;
  PauseLabel = buttonText("&Pause");
  InfoLabel = buttonText("&Info");
  // A small hidden substitute for the exit button: its click runs ButtonExitClick too.
  XLabel = Make<TLabel>(this, {.Top = 7, .Visible = false, .Hint = "Exit", .ShowHint = true,
                               .Cursor = TCursor::crHandPoint, .Caption = "X",
                               .Font = {.Size = 7, .Color = 0x00AAFF, .Style = fsBold}, .Transparent = true});
  ZanborTitel = Make<TImage>(this, {.Width = 97, .Height = 18, .Visible = false,
                                    .Picture = ":/pictures/title_friends.svg", .PictureWidth = 98,
                                    .PictureHeight = 18});

  // Score panels.
  PanelLR = Make<TPanel>(this, {.Left = 8, .Top = 90, .Width = 74, .Height = 96, .Color = 0x004000,
                                .BevelOuter = TBevelCut::bvNone});
  // As large as its panel and created before the labels, so it forms their background.
  ImageLR = Make<TImage>(PanelLR, {.Width = 74, .Height = 96});
  // Each panel stacks army-size caption, army size, score caption and score over its shield.
  auto panelCaption = [&](TPanel* panel, const char* caption) {
    return Make<TLabel>(panel, {.Caption = caption, .Font = scoreCaptionFont, .Transparent = true});
  };
  // Fixed width and centring keep a number in the middle of the panel as it gains or loses digits;
  // the captions size themselves instead.
  auto panelNumber = [&](TPanel* panel, const char* caption) {
    return Make<TLabel>(panel, {.Left = 1, .Width = 74, .Height = 15, .Caption = caption, .Font = scoreFont,
                                .Transparent = true, .AutoSize = false, .Alignment = TAlignment::taCenter});
  };
  LabelLR1 = panelCaption(PanelLR, "Size:");
  LabelLR2 = panelNumber(PanelLR, "000");
  LabelLR3 = panelCaption(PanelLR, "Score:");
  LabelLR4 = panelNumber(PanelLR, "0000");
  // Mirrors the left panel in a window 800 wide: 718 + 74 = 792, which leaves the same 8 pixels at
  // the edge.
  PanelRR = Make<TPanel>(this, {.Left = 718, .Top = 90, .Width = 74, .Height = 96, .Color = 0x004000,
                                .BevelOuter = TBevelCut::bvNone});
  ImageRR = Make<TImage>(PanelRR, {.Width = 74, .Height = 96});
  LabelRR1 = panelCaption(PanelRR, "Size:");
  LabelRR2 = panelNumber(PanelRR, "000");
  LabelRR3 = panelCaption(PanelRR, "Score:");
  LabelRR4 = panelNumber(PanelRR, "0000");

  // Key shields with their lions and arrows.
  const TFontInit shieldFont{.Name = "Verdana", .Size = 8, .Color = 0x00AAFF, .Style = fsBold};
  // The shield sits exactly between its lions: the left lion ends at 25 + 38 = 63, and the panel
  // ends at 63 + 170 = 233, where the right lion starts. The other shield follows the same sum,
  // with 425 + 38 = 463 and 463 + 170 = 633. Changing a width means moving the neighbours.
  PanelWapenl = Make<TPanel>(this, {.Left = 63, .Top = 354, .Width = 170, .Height = 90, .ShowHint = true,
                                    .Color = 0x004000, .Font = shieldFont, .BevelOuter = TBevelCut::bvNone});
  Panelwapenr = Make<TPanel>(this, {.Left = 463, .Top = 354, .Width = 170, .Height = 90, .ShowHint = true,
                                    .Color = 0x004000, .Font = shieldFont, .BevelOuter = TBevelCut::bvNone});
  // The image covers the whole panel and carries the hint itself. It is created before the key
  // names and small cannons, which have to lie on top of it.
  ImageL = Make<TImage>(PanelWapenl, {.Width = 170, .Height = 90, .Hint = "The keys of the left player",
                                      .ShowHint = true});
  ImageR = Make<TImage>(Panelwapenr, {.Width = 170, .Height = 90, .Hint = "The keys of the right player",
                                      .ShowHint = true});
  // Top 381 and height 63 end at 444, the same line as the shields' 354 + 90.
  auto lion = [this](int left, const std::string& picture) {
    return Make<TImage>(this, {.Left = left, .Top = 381, .Width = 38, .Height = 63,
                               .Picture = ":/pictures/" + picture + ".svg"});
  };
  // The two sets of four lions use the same four positions, so a 256 lion lies over its 16
  // counterpart when both are visible.
  LeeuwRL16 = lion(25, "lion_rl16");
  LeeuwRR16 = lion(233, "lion_rr16");
  LeeuwBL16 = lion(425, "lion_bl16");
  LeeuwBR16 = lion(633, "lion_br16");
  LeeuwRL256 = lion(25, "lion_rl256");
  LeeuwRR256 = lion(233, "lion_rr256");
  LeeuwBL256 = lion(425, "lion_bl256");
  LeeuwBR256 = lion(633, "lion_br256");
  // The arrows exist only on the right shield and start hidden.
  auto arrow = [this](int size, bool stretch, const std::string& picture) {
    return Make<TImage>(Panelwapenr, {.Width = size, .Height = size, .Visible = false,
                                      .Picture = ":/pictures/" + picture + ".svg", .Stretch = stretch});
  };
  // These four are scaled to 11 pixels; the four small ones below are shown at 6 without scaling.
  Pijlup = arrow(11, true, "arrow_up");
  Pijldown = arrow(11, true, "arrow_down");
  Pijllinks = arrow(11, true, "arrow_left");
  Pijlrechts = arrow(11, true, "arrow_right");
  PijlUpHeelKlein = arrow(6, false, "arrow_up_small");
  PijlDownHeelKlein = arrow(6, false, "arrow_down_small");
  PijlLinksHeelKlein = arrow(6, false, "arrow_left_small");
  PijlRechtsHeelklein = arrow(6, false, "arrow_right_small");
  // The key names take the panels' bold Verdana.
  auto keyName = [&shieldFont](TPanel* panel, const char* caption) {
    return Make<TLabel>(panel, {.Caption = caption, .Font = shieldFont, .Transparent = true});
  };
  // The starting names follow the left standard set: A, Z, C, X and the space bar.
  LabelUpL = keyName(PanelWapenl, "A");
  LabelDownL = keyName(PanelWapenl, "Z");
  LabelLargerL = keyName(PanelWapenl, "C");
  LabelSmallerL = keyName(PanelWapenl, "X");
  LabelFireL = keyName(PanelWapenl, "space");
  // The right standard set uses the arrow keys for these four, so the names start empty; only
  // Enter is written out.
  LabelUpR = keyName(Panelwapenr, "");
  LabelDownR = keyName(Panelwapenr, "");
  LabelLargerR = keyName(Panelwapenr, "");
  LabelSmallerR = keyName(Panelwapenr, "");
  LabelFireR = keyName(Panelwapenr, "enter");
  // Both cannons of a shield share one place, 90 to 119 across and 56 to 70 down, so only one of
  // them should be visible at a time. The 16 versions start hidden.
  auto smallCannon = [](TPanel* panel, bool visible, const std::string& picture) {
    return Make<TImage>(panel, {.Left = 90, .Top = 56, .Width = 29, .Height = 14, .Visible = visible,
                                .Picture = ":/pictures/" + picture + ".svg", .Stretch = true});
  };
  KleinKanonL = smallCannon(PanelWapenl, true, "small_cannon_l");
  KleinKanonR = smallCannon(Panelwapenr, true, "small_cannon_r");
  KleinKanonL16 = smallCannon(PanelWapenl, false, "small_cannon_l16");
  KleinKanonR16 = smallCannon(Panelwapenr, false, "small_cannon_r16");

  // Events.
  ActiveControl = Memo1;
  // The handlers capture the form's pointer, so they are valid only as long as the form exists.
  OnShow = [this] { FormShow(); };
  OnHide = [this] { FormHide(); };
  // The action is passed on by reference, so FormClose can change what closing does.
  OnClose = [this](TCloseAction& action) { FormClose(action); };
  OnResize = [this] { FormResize(); };
  // The keyboard comes in through Memo1, which is why it is the active control above: if the focus
  // moves elsewhere, its key handler no longer gets the keys. The key is passed by reference, so
  // the handler can change it.
  Memo1->OnKeyDown = [this](std::uint16_t& key, TShiftState shift) { Memo1KeyDown(Memo1, key, shift); };
  ButtonExit->OnClick = [this] { ButtonExitClick(); };
  XLabel->OnClick = [this] { ButtonExitClick(); };
  ButtonPause->OnClick = [this] { ButtonPauseClick(); };
  ButtonInfo->OnClick = [this] { ButtonInfoClick(); };
  // The label covers its picture and takes the mouse there, so both get the same three handlers.
  // The casts give the list one element type, which TImage and TLabel pointers would not have by
  // themselves.
  for (TControl* c : {static_cast<TControl*>(btupExit), static_cast<TControl*>(ExitLabel)}) {
    c->OnClick = [this] { btupExitClick(); };
    c->OnMouseDown = [this](TMouseButton b, TShiftState s, int x, int y) { btupExitMouseDown(b, s, x, y); };
    c->OnMouseMove = [this](TShiftState s, int x, int y) { btupExitMouseMove(s, x, y); };
  }
  for (TControl* c : {static_cast<TControl*>(BtupPause), static_cast<TControl*>(PauseLabel)}) {
    c->OnClick = [this] { BtupPauseClick(); };
    c->OnMouseDown = [this](TMouseButton b, TShiftState s, int x, int y) { BtupPauseMouseDown(b, s, x, y); };
    c->OnMouseMove = [this](TShiftState s, int x, int y) { BtupPauseMouseMove(s, x, y); };
  }
  for (TControl* c : {static_cast<TControl*>(btupInfo), static_cast<TControl*>(InfoLabel)}) {
    c->OnClick = [this] { btupInfoClick(); };
    c->OnMouseDown = [this](TMouseButton b, TShiftState s, int x, int y) { btupInfoMouseDown(b, s, x, y); };
    c->OnMouseMove = [this](TShiftState s, int x, int y) { btupInfoMouseMove(s, x, y); };
  }
  // Movement over these controls goes to one shared handler. Panel6 and Image1 are both listed
  // because the picture lies on the panel and receives the movement where it covers it. A control
  // placed over one of these needs its own binding if movement there should still count.
  for (TControl* c : {static_cast<TControl*>(Image5), static_cast<TControl*>(Panel6),
                      static_cast<TControl*>(Image1), static_cast<TControl*>(ImageL),
                      static_cast<TControl*>(ImageR), static_cast<TControl*>(ImageRR),
                      static_cast<TControl*>(LeeuwRR256)})
    c->OnMouseMove = [this](TShiftState s, int x, int y) { Image5MouseMove(s, x, y); };
}
