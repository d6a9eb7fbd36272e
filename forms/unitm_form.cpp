// Stored layout of the battle screen. Positions the set-up does not change are kept here;
// everything the set-up places starts at 0.
#include "battle/unitm.h"

// Builds the battle screen with everything at rest: the field and its pictures, the score texts,
// the regroup panel, the level pictures and the timers. What belongs to one moment of play starts
// hidden, and the timers start switched off, so the form's other methods have to place, show and
// start these parts. Components made later lie over earlier ones, which the panel pictures and
// their labels depend on.
void TFormM::CreateLayout() {
  ApplyInit({.Left = 0, .Top = 0, .Width = 800, .Height = 600, .Caption = "Zanbor", .Color = 0x004000,
             .BorderIcons = biSystemMenu | biMinimize});

  // Has the same dark green as the form and no bevel, so its edge does not show against the
  // window.
  Panel6 = Make<TPanel>(this, {.Color = 0x004000, .BevelOuter = TBevelCut::bvNone});
  Image1 = Make<TImage>(Panel6, {.Stretch = true});
  // Made after Image1, so a shot mark lies over the field picture when it is shown.
  Image2 = Make<TImage>(Panel6, {.Width = 30, .Height = 30, .Visible = false,
                                 .Picture = ":/pictures/shot_hit.svg", .Stretch = true});
  Image3 = Make<TImage>(Panel6, {.Width = 30, .Height = 30, .Visible = false,
                                 .Picture = ":/pictures/shot_miss.svg", .Stretch = true});
  Memo1 = Make<TMemo>(this, {.Width = 7, .Height = 7, .BorderNone = true});

  // One font for the eight labels below. They get no caption or place here, so they show nothing
  // until other code fills them.
  const TFontInit scoreFont{.Name = "Times New Roman", .Size = 10, .Color = clYellow, .Style = fsBold};
  LabelLR2 = Make<TLabel>(this, {.Font = scoreFont, .Transparent = true});
  LL2 = Make<TLabel>(this, {.Font = scoreFont, .Transparent = true});
  LabelRR2 = Make<TLabel>(this, {.Font = scoreFont, .Transparent = true});
  LR2 = Make<TLabel>(this, {.Font = scoreFont, .Transparent = true});
  LabelLR4 = Make<TLabel>(this, {.Font = scoreFont, .Transparent = true});
  LL4 = Make<TLabel>(this, {.Font = scoreFont, .Transparent = true});
  LabelRR4 = Make<TLabel>(this, {.Font = scoreFont, .Transparent = true});
  LR4 = Make<TLabel>(this, {.Font = scoreFont, .Transparent = true});

  Panelregroeperen = Make<TPanel>(
      this, {.Width = 290, .Height = 39, .Visible = false, .Color = clMaroon, .BevelOuter = TBevelCut::bvNone});
  // Fills the whole panel through alClient. The label comes after it and is transparent, so its
  // text stands on the picture and not behind it.
  Imageregroeperen = Make<TImage>(Panelregroeperen, {.Width = 290, .Height = 39, .Align = TAlign::alClient});
  Labelregroeperen = Make<TLabel>(
      Panelregroeperen,
      {.Font = {.Name = "Times New Roman", .Size = 10, .Color = 0x00AAFF, .Style = fsBold}, .Transparent = true});
  PanelLevel = Make<TPanel>(this, {.Color = clMaroon, .BevelOuter = TBevelCut::bvNone});

  Levelimage = Make<TImage>(this, {.Width = 53, .Height = 14, .Visible = false,
                                   .Picture = ":/pictures/level_caption.svg"});
  // Addresses of the ten fields, so that one loop can make the pictures; the place in the list
  // gives the level.
  TImage** levels[] = {&Level1, &Level2, &Level3, &Level4, &Level5, &Level6, &Level7, &Level8, &Level9, &Level10};
  for (int i = 0; i < 10; ++i) {
    // Level 10 has two digits and needs more room: i = 9 gives a width of 20 and the picture
    // "level10.svg", while i = 0 gives 8 and "level1.svg".
    const int w = i < 9 ? 8 : 20;
    *levels[i] = Make<TImage>(this, {.Width = w, .Height = 12, .Visible = false,
                                     .Picture = ":/pictures/level" + std::to_string(i + 1) + ".svg"});
  }
  Level11enhoger = Make<TLabel>(
      this, {.Visible = false, .Font = {.Name = "Verdana", .Size = 14, .Color = clRed, .Style = fsBold},
             .Transparent = true});
  Levellabel16kleuren = Make<TLabel>(
      this, {.Visible = false, .Font = {.Name = "Verdana", .Size = 12, .Color = clYellow, .Style = fsBold},
             .Transparent = true});
  Level1Label = Make<TLabel>(this, {.Visible = false, .Transparent = true});
  Level2Label = Make<TLabel>(this, {.Visible = false, .Transparent = true});

  // Intervals are in milliseconds, so this asks for 100 ticks a second. Starting disabled keeps
  // the timer from ticking before its handler is set and the game is ready.
  TimerSpeler1 = Make<TTimer>(this, {.Interval = 10, .Enabled = false});
  TimerSpeler1->OnTimer = [this] { TimerSpeler1Timer(); };
  TimerSpeler2 = Make<TTimer>(this, {.Interval = 10, .Enabled = false});
  TimerSpeler2->OnTimer = [this] { TimerSpeler2Timer(); };
  // One millisecond is a request: a desktop timer may tick more slowly, so ticks are no exact
  // measure of time.
  Timer2Speler1 = Make<TTimer>(this, {.Interval = 1, .Enabled = false});
  Timer2Speler1->OnTimer = [this] { Timer2Speler1Timer(); };
  Timer2Speler2 = Make<TTimer>(this, {.Interval = 1, .Enabled = false});
  Timer2Speler2->OnTimer = [this] { Timer2Speler2Timer(); };
}
