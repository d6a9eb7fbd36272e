// The battle screen's own part: its life, the cannon timers' handlers, and what the rules show on it:
// the cells on the playing surface, the score panels' numbers, the shot pictures, the regroup notice
// and the level indicator above the field.
#include "battle/battle_screen.h"

#include "battle/battle_screen_texts.h"
#include "battle/cannon.h"
#include "battle/cell_painting.h"
#include "battle/gameloop.h"
#include "battle/state.h"
#include "platform/canvas.h"
#include "platform/rtl.h"

TFormM* FormM = nullptr;

TFormM::TFormM(TComponent* owner) : TForm(owner) { CreateLayout(); }

// Both releases keep a freed form from being called again through the idle hook or View(). FormM
// is cleared only when it points to this form, so a pointer to another one survives.
TFormM::~TFormM() {
  ReleaseBattleIdle(this);
  ReleaseBattleView(this);
  if (FormM == this) FormM = nullptr;
}

// Numbers start at 1 while the array starts at 0, hence n - 1. Any number outside 1 to 10 gives
// nullptr, so a caller passing a level that can go higher must test the result.
TImage* TFormM::LevelPicture(int n) const {
  TImage* const pictures[] = {Level1, Level2, Level3, Level4, Level5, Level6, Level7, Level8, Level9, Level10};
  return n >= 1 && n <= 10 ? pictures[n - 1] : nullptr;
}

void TFormM::TimerSpeler1Timer() { CannonWaitTick(1); }
void TFormM::TimerSpeler2Timer() { CannonWaitTick(2); }
void TFormM::Timer2Speler1Timer() { CannonGlideTick(1); }
void TFormM::Timer2Speler2Timer() { CannonGlideTick(2); }

void TFormM::SetCannonTimer(int side, CannonTimer timer, bool running) {
  TTimer* t = timer == CannonTimer::Wait ? (side == 1 ? TimerSpeler1 : TimerSpeler2)
                                         : (side == 1 ? Timer2Speler1 : Timer2Speler2);
  t->Enabled = running;
}

void TFormM::ShowSoldier(int value, int col, int row) { PaintSoldier(*Image1->Canvas(), value, col, row); }
void TFormM::ShowCannon(int value, int col, int row) { PaintCannon(*Image1->Canvas(), value, col, row); }
void TFormM::ShowEmptyCell(int col, int row) { PaintEmptyCell(*Image1->Canvas(), col, row); }

// Each size goes to the labels of both layouts, so the numbers are right whichever one is visible.
void TFormM::ShowArmySizes(int left, int right) {
  LabelLR2->Caption = IntToStr(left);
  LL2->Caption = IntToStr(left);
  LabelRR2->Caption = IntToStr(right);
  LR2->Caption = IntToStr(right);
}

void TFormM::ShowScore(int side, int score) {
  (side == 1 ? LabelLR4 : LabelRR4)->Caption = IntToStr(score);
  (side == 1 ? LL4 : LR4)->Caption = IntToStr(score);
}

void TFormM::ShowShotPicture(ShotPicture picture, bool visible) {
  (picture == ShotPicture::Hit ? Image2 : Image3)->Visible = visible;
}

void TFormM::MoveShotPicture(ShotPicture picture, int left, int top) {
  TImage* image = picture == ShotPicture::Hit ? Image2 : Image3;
  image->Left = left;
  image->Top = top;
}

bool TFormM::RegroupNoticeShown() const { return Panelregroeperen->Visible; }

// Puts the notice in a fixed box of 290 by 39 pixels, centred on the form: a width of 640 gives a
// left edge of 175. It stays up until ShowLevelIndicator hides it.
void TFormM::ShowRegroupNotice(bool redFrame) {
  PanelLevel->Visible = false;
  Panelregroeperen->Visible = true;
  Panelregroeperen->Height = 39;
  Panelregroeperen->Width = 290;
  Panelregroeperen->Left = Round((Width - 290) / 2.0);
  Panelregroeperen->Top = Panel6->Top - 23;

  Labelregroeperen->Top = 9;
  if (const TBattleTexts* t = BattleTextsFor(Language)) Labelregroeperen->Caption = t->Labelregroeperen;
  // The division by 2.5 instead of 2 puts the text left of the centre: a label 190 wide starts at
  // 40, not 50. The width is read after the caption is set.
  Labelregroeperen->Left = Round((290 - Labelregroeperen->Width) / 2.5);

  // The picture fills the panel (the platform does not re-align it when the panel is resized).
  Imageregroeperen->SetBounds(0, 0, 290, 39);
  // Colour values hold blue, green and red from the high byte to the low one, so 0x0000FF is red
  // and 0xFF0000 is blue. Colour mode 1 gets these pure colours, the other modes softer shades.
  TColor frame;
  if (redFrame)
    frame = ColorMode == 1 ? 0x0000FF : 0x1E1ED4;
  else
    frame = ColorMode == 1 ? 0xFF0000 : 0xD4201E;
  TCanvas* canvas = Imageregroeperen->Canvas();
  canvas->Brush->Style = TBrushStyle::bsSolid;
  canvas->Pen->Color = frame;
  canvas->Brush->Color = frame;
  // The frame colour first fills the whole picture; the maroon rectangle drawn over it leaves a
  // border of 5 pixels on each side. The reverse order would cover the maroon.
  canvas->Rectangle(0, 0, 290, 39);
  canvas->Pen->Color = clMaroon;
  canvas->Brush->Color = clMaroon;
  canvas->Rectangle(5, 5, 285, 34);
}

// Picks one of three displays: pictures, text in colour mode 1, or the two plain labels when level
// images are off. Game mode 4 gets none of them, but the regroup notice is hidden in every case.
void TFormM::ShowLevelIndicator() {
  if (ShowLevelImages == 1 && GameMode != 4 && ColorMode != 1) {
    Levelimage->Visible = true;
    if (TImage* picture = LevelPicture(LevelShown)) picture->Visible = true;
    Levelimage->Top = Round(Panel6->Top / 2.0) - 12;
    Levelimage->Left = Round(Width / 2.0) - 49;
    // All ten pictures are moved, not just the visible one, so a later level's picture is already
    // in line.
    for (int i = 1; i <= 10; ++i) LevelPicture(i)->Top = Levelimage->Top + 1;
    TLabel* number = Level11enhoger;
    number->Top = Levelimage->Top - 6;
    number->Left = Levelimage->Left + Levelimage->Width + 3;
    // Lifts the number as its font grows, but never above 7: with Levelimage at 12, a raise of 10
    // gives 2, which becomes 7.
    auto styleNumber = [&](int raise, TColor color) {
      number->Top = Levelimage->Top - raise;
      number->Font->Color = color;
      if (number->Top < 7) number->Top = 7;
    };
    // The three tests build on each other and must stay in rising order: level 14 passes all of
    // them and ends with size 17 and the last colour, while 12 and 13 stop at size 15.
    if (LevelShown >= 11) {
      number->Visible = true;
      number->Caption = IntToStr(LevelShown);
      styleNumber(6, 0x0077FF);
    }
    if (LevelShown >= 12) {
      number->Font->Size = 15;
      styleNumber(8, 0x00AAFF);
    }
    if (LevelShown >= 14) {
      number->Font->Size = 17;
      styleNumber(10, 0x00FFFF);
    }
  } else if (ShowLevelImages == 1 && GameMode != 4) {
    TLabel* number = Level11enhoger;
    TLabel* caption = Levellabel16kleuren;
    const int size = Panel6->Top > 20 ? 11 : 9;
    number->Font->Size = size;
    caption->Font->Size = size;
    number->Font->Color = 0x0099FF;
    caption->Font->Color = 0x0077FF;
    if (const TBattleTexts* t = BattleTextsFor(Language)) caption->Caption = t->Levellabel16kleuren;
    number->Caption = IntToStr(LevelShown);
    int top = Round(Panel6->Top / 2.0) - 12;
    if (top < 7) top = 7;
    caption->Top = top;
    number->Top = top;
    // Needs the caption's text and font size set first, since its width is used. On a form 640
    // wide a caption of 60 starts at 278, and the number follows at 341.
    caption->Left = Round((Width - caption->Width) / 2.0 - 12);
    caption->Visible = true;
    number->Visible = true;
    number->Left = caption->Left + caption->Width + 3;
  } else if (GameMode != 4 && ColorMode != 1) {
    Level1Label->Visible = true;
    Level2Label->Visible = true;
  }
  Panelregroeperen->Visible = false;
}
