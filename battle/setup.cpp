// The battle set-up: the window after the main window, the field fitted to it, the frame, the armies,
// and the controls for exit, pause and help in the look and room the window gives.
#include "battle/setup.h"

#include <algorithm>
#include <vector>

#include "battle/battle_screen.h"
#include "battle/battle_screen_texts.h"
#include "battle/cannon.h"
#include "battle/computer.h"
#include "battle/grid.h"
#include "battle/handover.h"
#include "battle/layoutmath.h"
#include "battle/panels.h"
#include "battle/regroup.h"
#include "battle/shields.h"
#include "battle/state.h"
#include "platform/application.h"
#include "platform/rtl.h"

namespace {

// Upper limit in pixels for a cell, applied at each step of FitField.
constexpr int MaxCell = 50;
constexpr int SmallWindowHeight = 430;
// A fraction of a cell is fine here, because only the total width is rounded. With 6 columns per
// army and cells of 30, the field is 17.33 cells or 520 pixels wide, 160 of them ground.
constexpr long double ArmyGap = 16.0L / 3.0L;  // cells of ground between the armies

// Too small for the standard buttons and the key shields; the field is fitted more tightly.
bool SmallWindow(int formHeight, int screenSize) { return formHeight <= SmallWindowHeight || screenSize == 4; }

// The three picture buttons in both looks and their text labels.
void HidePictureButtons(TFormM* f) {
  // The casts give the list one element type; images and labels mixed would not compile in this
  // loop.
  for (TControl* c : {static_cast<TControl*>(f->btupExit), static_cast<TControl*>(f->BtupPause),
                      static_cast<TControl*>(f->btupInfo), static_cast<TControl*>(f->btdwexit),
                      static_cast<TControl*>(f->btdwpause), static_cast<TControl*>(f->btdwInfo),
                      static_cast<TControl*>(f->ExitLabel), static_cast<TControl*>(f->InfoLabel),
                      static_cast<TControl*>(f->PauseLabel)})
    c->Visible = false;
}

void HideStandardButtons(TFormM* f) {
  f->ButtonExit->Visible = false;
  f->ButtonInfo->Visible = false;
  f->ButtonPause->Visible = false;
}

void SetTexts(TFormM* f) {
  const TBattleTexts* t = BattleTextsFor(Language);
  // A language without texts leaves the hints and the caption as they are.
  if (!t) return;
  f->ImageR->Hint = t->ImageRHint;
  f->ImageL->Hint = t->ImageLHint;
  f->ButtonPause->Caption = t->ButtonPause;
}

// Puts the flags and counters back to the start of a battle, with both sides unlocked and ready.
// It must come before the layout steps, which clear ShieldsShown or ShowLevelImages again when
// there is no room.
void ResetBattleState(TFormM* f) {
  AnyKeyLeaves = LeftOnOneRow = RightOnOneRow = TunePlayed = BattleFinished = Paused = 0;
  ImageButtonsShown = ComputerForcing = LeftLocked = RightLocked = 0;
  FaceOffSide = LeftChangeAttempts = RightChangeAttempts = 0;
  GameOverShown = BattleStopped = 0;
  ComputerLoopCounter = 0.0;
  GameOverArmed = LeftReady = RightReady = ShieldsShown = 1;
  // In GameMode 4 the flag keeps its earlier value.
  if (GameMode != 4) ShowLevelImages = 1;
  ResetCannonMoves();
  // Raised, not zeroed, so each battle gets a number different from the one before it.
  ++BattleGeneration;
  f->TimerGameOver->Enabled = false;
  f->TimerGameOver->Tag = 0;
  f->GameOverLabel1->Visible = false;
  f->GameOverLabel2->Visible = false;
  f->GameOverlabel3->Visible = false;
}

void HideControlsAndLevel(TFormM* f) {
  f->XLabel->Left = ScreenWidthAtStart - f->XLabel->Width - 10;
  f->XLabel->Top = 7;
  f->XLabel->Visible = false;
  HidePictureButtons(f);

  f->Levelimage->Left = RoundL(f->Width / 2.0L) - 49;
  f->Levelimage->Top = RoundL(f->Panel6->Top / 2.0L) - 12;
  const int numberLeft = f->Levelimage->Left + f->Levelimage->Width + 3;
  const int numberTop = f->Levelimage->Top + 1;
  // All the level pictures share one spot just right of Levelimage, so no more than one should be
  // visible at a time.
  for (int i = 1; i <= 10; ++i) {
    f->LevelPicture(i)->Left = numberLeft;
    f->LevelPicture(i)->Top = numberTop;
  }
  f->Level11enhoger->Left = numberLeft;
  f->Level11enhoger->Top = numberTop;
  for (TControl* c : {static_cast<TControl*>(f->Levelimage), static_cast<TControl*>(f->Level0),
                      static_cast<TControl*>(f->Level11enhoger), static_cast<TControl*>(f->Levellabel16kleuren),
                      static_cast<TControl*>(f->PanelLevel), static_cast<TControl*>(f->ZanborTitel)})
    c->Visible = false;
  for (int i = 1; i <= 10; ++i) f->LevelPicture(i)->Visible = false;

  // Provisional: PlaceBattleControls decides later which buttons stay.
  f->ButtonExit->Visible = true;
  f->ButtonInfo->Visible = true;
  f->ButtonPause->Visible = GameMode != 4;
}

// Both key panels and their eight lions.
void SetShieldsVisible(TFormM* f, bool visible) {
  for (TControl* c : {static_cast<TControl*>(f->PanelWapenl), static_cast<TControl*>(f->Panelwapenr),
                      static_cast<TControl*>(f->LeeuwRL16), static_cast<TControl*>(f->LeeuwRR16),
                      static_cast<TControl*>(f->LeeuwBL16), static_cast<TControl*>(f->LeeuwBR16),
                      static_cast<TControl*>(f->LeeuwRL256), static_cast<TControl*>(f->LeeuwRR256),
                      static_cast<TControl*>(f->LeeuwBL256), static_cast<TControl*>(f->LeeuwBR256)})
    c->Visible = visible;
}

// Makes the panels and lions visible and the eight arrow images invisible. It leaves ShieldsShown
// alone, as ResetBattleState has already set it to 1.
void ShowShields(TFormM* f) {
  for (TImage* arrow : {f->Pijlup, f->Pijldown, f->Pijllinks, f->Pijlrechts, f->PijlUpHeelKlein,
                        f->PijlDownHeelKlein, f->PijlLinksHeelKlein, f->PijlRechtsHeelklein})
    arrow->Visible = false;
  SetShieldsVisible(f, true);
}

// Every cell gets a new number column by column (the order of the random draws), then the cells are
// drawn row by row; the ground between the armies is painted over.
void FillArmies(TFormM* f, int fieldHeight) {
  const int n = ColumnsPerArmy;
  // This loop order fixes which random draw lands in which cell, so swapping the loops would give
  // another army from the same draws.
  for (int c = 1; c <= 2 * n; ++c)
    for (int r = 1; r <= Rows; ++r) ArmyGrid[c][r] = NewSoldierNumber();
  for (int r = 1; r <= Rows; ++r)
    for (int c = 1; c <= 2 * n; ++c) DrawSoldier(ArmyGrid[c][r], c, r);
  TCanvas* canvas = f->Image1->Canvas();
  canvas->Pen->Color = BattleBackgroundColor();
  canvas->Brush->Color = BattleBackgroundColor();
  canvas->Brush->Style = TBrushStyle::bsSolid;
  // The ground runs from the left army's last column to the right army's first. With 6 columns,
  // cells of 30 and an edge of 520 that is 180 to 340.
  canvas->Rectangle(RoundL(static_cast<long double>(n) * CellWidth), 0,
                    RoundL(RightArmyEdge - static_cast<long double>(n) * CellWidth), fieldHeight);
}

void PlaceTitle(TFormM* f) {
  const int fieldTop = f->Panel6->Top;
  // Level1Label is hidden by LayoutScorePanels in GameMode 4, so this test relies on that call
  // having been made.
  if (!(GameMode == 4 && fieldTop > 33 && ColorMode == 2 && ScreenSize != 4 && !f->Level1Label->Visible)) return;
  f->ZanborTitel->Visible = true;
  f->ZanborTitel->Top = std::max(11, RoundL(fieldTop / 2.0L - CellWidth / 4.0L));
  f->ZanborTitel->Left = RoundL(f->Width / 2.0L - 48.5L);
  // The title goes if it would come too near the field. With cells of 32, a field top of 64 puts
  // it at 24 and 42 stays within 43; a field top of 40 puts it at 12 and 30 exceeds 19.
  if (f->ZanborTitel->Top + 18 > RoundL(fieldTop - CellWidth / 1.5L)) f->ZanborTitel->Visible = false;
}

}  // namespace

// Colour values are in blue-green-red order, so this is a dark green in ColorMode 2 and black
// otherwise.
TColor BattleBackgroundColor() { return ColorMode == 2 ? 0x004000 : 0x000000; }

// Finds the cell size and the field's bounds by starting from a size based on the height, then
// cutting it back first for the width and after that for the height. The callers use cell, width
// and height together, so they must come from the same call.
FieldLayout FitField(int formWidth, int formHeight, int rows, int n, int screenSize) {
  const long double W = formWidth, H = formHeight;
  const long double armyCells = 2 * n + ArmyGap;
  FieldLayout l;
  int c = std::min(MaxCell, RoundScaled(H, 0.65L, rows));
  int fh = c * rows;
  int edge = RoundL(armyCells * c);
  // Share of the window the field may take in either direction.
  const long double fit = SmallWindow(formHeight, screenSize) ? 0.9L : 0.75L;
  if (edge > RoundScaled(W, fit)) {
    // The width stays at the limit while the cell is rounded, and the ground takes up the
    // difference. With 6 columns and a limit of 480, the cell is 27.69, rounded to 28; the armies
    // take 336 and the ground 144 instead of 149.
    edge = RoundScaled(W, fit);
    c = std::min(MaxCell, RoundL(edge / armyCells));
    fh = c * rows;
  }
  if (fh > RoundScaled(H, fit)) {
    // Here the width is worked out afresh from the smaller cell, so the ground gets its normal
    // share again.
    c = std::min(MaxCell, RoundL(RoundScaled(H, fit) / static_cast<long double>(rows)));
    edge = RoundL(armyCells * c);
    fh = c * rows;
  }
  l.cell = c;
  l.width = edge;
  l.height = fh;
  // A quarter of a cell, but at least 4: a cell of 28 gives 7, a cell of 12 gives 4.
  l.frame = std::max(4, RoundL(c / 4.0L));
  l.left = RoundL((W - edge) / 2.0L);
  // In a larger window the field sits above the middle, which leaves more room below it. With H =
  // 768 and a field 448 high, top is 112 - 12 = 100, where the middle would give 160. A window of
  // 430 or less gets the field centred.
  l.top = formHeight > SmallWindowHeight ? RoundScaled((H - fh) / 2.0L, 0.7L) - 12 : RoundL((H - fh) / 2.0L);
  return l;
}

// Gives the window its bounds and paints the backdrop. SetUpBattle reads the form's size right
// after it, so nothing that depends on the window may be placed earlier.
void LayoutBattleForm() {
  TFormM* f = FormM;
  const TColor back = BattleBackgroundColor();
  f->Color = back;
  f->PanelLR->Color = back;

  const WindowBounds main = HandOverMainWindowBounds();
  if (ScreenSize == 1) {
    f->BorderStyle = TBorderStyle::bsNone;
    f->WindowState = TWindowState::wsMaximized;
    f->SetBounds(main.Left, main.Top, Screen->Width(), Screen->Height());
  } else {
    f->SetBounds(main.Left, main.Top, main.Width, main.Height);
  }
  // Read back from the form, so the backdrop matches the size it really has after the bounds were
  // set.
  const int W = f->Width, H = f->Height;

  f->Image5->SetBounds(f->Image5->Left, f->Image5->Top, W, H);
  TCanvas* canvas = f->Image5->Canvas();
  canvas->Pen->Color = back;
  canvas->Brush->Color = back;
  canvas->Brush->Style = TBrushStyle::bsSolid;
  canvas->Rectangle(0, 0, W, H);
  // Only the borderless full-screen window gets the painted edge; other sizes end with the plain
  // backdrop.
  if (ScreenSize != 1) return;

  // A maroon band about 6 pixels wide along the window's edges.
  canvas->Pen->Color = clMaroon;
  canvas->Brush->Color = clMaroon;
  // One outline goes round the outside and returns along the inside, so a single filled shape
  // leaves the middle untouched. The two runs meet in a seam near the top-left corner.
  canvas->Polygon({{0, 0}, {0, H}, {W, H}, {W, 0}, {7, 0}, {7, 6}, {W - 6, 6}, {W - 6, H - 6}, {6, H - 6},
                   {6, 0}, {0, 0}});
  if (ColorMode != 2) return;
  auto line = [canvas](TColor color, int x1, int y1, int x2, int y2) {
    canvas->Pen->Color = color;
    canvas->MoveTo(x1, y1);
    canvas->LineTo(x2, y2);
  };
  // A darker red at the left and top and a brighter one at the right and bottom make the band's
  // inner edge look sunken.
  line(0x000058, 6, 6, 6, H - 6);
  line(0x000058, 6, 6, W - 6, 6);
  line(0x0000A8, W - 6, 6, W - 6, H - 6);
  line(0x0000A8, 6, H - 6, W - 6, H - 6);
}

// Clears ShieldsShown along with the controls, so the flag and the screen agree. SetUpBattle calls
// it before LayoutShields.
void HideShields() {
  SetShieldsVisible(FormM, false);
  ShieldsShown = 0;
}

// Uses the form's current height, so the answer holds only once LayoutBattleForm has sized the
// window.
bool StandardButtonsAllowed() { return !SmallWindow(FormM->Height, ScreenSize); }

// Runs the whole set-up in an order that matters: state, window, field size, score panels, armies,
// key shields, buttons, cannons and labels. Each step reads positions or globals left by earlier
// ones, so moving a call can make it work with values from the previous battle.
void SetUpBattle() {
  TFormM* f = FormM;
  SetTexts(f);
  ResetBattleState(f);
  HideControlsAndLevel(f);
  LayoutBattleForm();
  ShowShields(f);

  // Level 0 is turned into 1 before the computer's delay is taken from it and the score panels
  // print it.
  if (Level == 0) Level = LevelShown = 1;
  ComputerDelay = ComputerDelayForLevel(Level);
  // The cannons start one row apart, each in its army's column nearest the ground.
  LeftCannonRow = LeftCannonStartRow();
  RightCannonRow = LeftCannonRow + 1;
  LeftCannonColumn = ColumnsPerArmy;
  RightCannonColumn = ColumnsPerArmy + 1;
  // Must come before FillArmies, which draws the soldiers' numbers.
  Randomize();

  const int W = f->Width, H = f->Height;
  const bool standardAllowed = StandardButtonsAllowed();
  if (!standardAllowed) HideShields();

  const FieldLayout l = FitField(W, H, Rows, ColumnsPerArmy, ScreenSize);
  // The drawing and layout routines take the cell size and RightArmyEdge from these globals, so
  // they are set before the first of those calls.
  CellWidth = CellHeight = l.cell;
  RightArmyEdge = l.width;
  f->Panel6->SetBounds(l.left, l.top, l.width, l.height);
  // The frame image sticks out by l.frame on each side; DrawFieldFrame gets the thickness back
  // from the difference in width.
  f->Image8->SetBounds(l.left - l.frame, l.top - l.frame, l.width + 2 * l.frame, l.height + 2 * l.frame);
  f->Image1->Left = 1;
  f->Image1->Top = 1;
  f->Panel6->Color = BattleBackgroundColor();
  DrawFieldFrame();

  LayoutScorePanels(f->Panel6->Top, RoundL((W - f->Panel6->Width) / 2.0L));
  // Follows LayoutScorePanels, which may have cleared ShowLevelImages.
  ShowLevelIndicator();

  f->Image3->Height = RoundL(CellHeight / 2.0L);
  f->Image3->Width = RoundL(CellWidth / 2.0L);
  f->Image2->Height = RoundL(CellHeight / 2.0L);
  f->Image2->Width = RoundL(CellWidth / 2.0L);
  f->Image1->Height = CellHeight * Rows;
  f->Image1->Width = RightArmyEdge;

  // LayoutScorePanels leaves "0" as the army sizes, so the real sizes have to be shown after it.
  f->ShowArmySizes(ColumnsPerArmy * Rows, ColumnsPerArmy * Rows);

  FillArmies(f, l.height);

  // Too little height around the field also removes the shields: with H = 768 and a field 640
  // high, 64 remains on average above and below, less than 80.
  if (RoundL((H - f->Panel6->Height) / 2.0L) < 80) HideShields();
  LayoutShields();

  // Needs the final places of the score panels and key panels, between which the buttons go.
  PlaceBattleControls(standardAllowed);

  // Drawn after FillArmies, which would otherwise paint soldiers over the cannons.
  DrawCannon(ArmyGrid[LeftCannonColumn][LeftCannonRow], LeftCannonColumn, LeftCannonRow);
  DrawCannon(ArmyGrid[RightCannonColumn][RightCannonRow], RightCannonColumn, RightCannonRow);
  LeftSoldierCount = RightSoldierCount = ColumnsPerArmy * Rows;

  f->Memo1->Left = f->Panel6->Left + 1;
  f->Memo1->Top = f->Panel6->Top + 1;
  PlaceTitle(f);
  LayoutGameOverLabels();
}

// Shows one set of buttons at most: the standard ones in ColorMode 1, the pictures in ColorMode 2
// if they fit, and none for ScreenSize 4. All tops are taken from yMid, halfway between the score
// panel's bottom and the key panel's top.
void PlaceBattleControls(bool standardButtonsAllowed) {
  TFormM* f = FormM;
  const int W = f->Width;
  const int fieldRight = f->Panel6->Left + f->Panel6->Width;
  long double s = f->ButtonExit->Height;
  const int panelBottom = f->PanelLR->Top + f->PanelLR->Height;
  const int yMid = RoundL(panelBottom + (f->PanelWapenl->Top - panelBottom) / 2.0L);
  // Centres a button in the strip right of the field. With W = 1024, a field 600 wide and a button
  // of 80, the strip is 212 and the button starts 66 from the field.
  const int xBtn = RoundL(((W - f->Panel6->Width) / 2.0L - f->ButtonExit->Width) / 2.0L) + fieldRight;
  const bool pictures = ColorMode == 2 && ScreenSize != 4;
  ImageButtonsShown = 0;

  if (ColorMode == 1 && ScreenSize != 4) {
    s -= 2;
    f->ButtonExit->Visible = true;
    f->ButtonInfo->Visible = true;
    f->ButtonPause->Visible = GameMode != 4;
    f->ButtonExit->Left = f->ButtonInfo->Left = f->ButtonPause->Left = xBtn;
    // The buttons stand 0.6 of their height apart, with pause in the middle. For yMid 300 and s =
    // 40 the tops are 216, 280 and 344, which leaves gaps of 24.
    f->ButtonInfo->Top = RoundL(yMid - s - 0.6L * s - 0.5L * s);
    f->ButtonPause->Top = RoundL(yMid - 0.5L * s);
    f->ButtonExit->Top = RoundL(yMid + 0.5L * s + 0.6L * s);
  } else {
    HideStandardButtons(f);
  }

  const int lowTop = RoundL(yMid + 0.5L * s + 0.6L * s);
  const int middleTop = RoundL(yMid - 0.5L * s);
  const int highTop = RoundL(yMid - s - 0.6L * s - 0.5L * s);
  // The pictures need more than 10 pixels free on both sides, and the lowest one must start more
  // than 30 above the key panel's top.
  const bool room = xBtn > fieldRight + 10 && f->Panelwapenr->Top > lowTop + 30 && xBtn + f->btupInfo->Width < W - 10;
  if (pictures && room) {
    ImageButtonsShown = 1;
    f->ExitLabel->Visible = true;
    f->InfoLabel->Visible = true;
    f->PauseLabel->Visible = GameMode != 4;
    // GameMode 4 has no pause button, so exit takes the middle place.
    f->btupExit->SetBounds(xBtn, GameMode == 4 ? middleTop : lowTop, f->btupExit->Width, f->btupExit->Height);
    f->btupExit->Visible = true;
    // The second look of each button lies a pixel off the first and starts hidden.
    f->btdwexit->SetBounds(xBtn + 1, f->btupExit->Top - 1, f->btdwexit->Width, f->btdwexit->Height);
    f->btdwexit->Visible = false;
    f->BtupPause->SetBounds(xBtn, middleTop, f->BtupPause->Width, f->BtupPause->Height);
    f->BtupPause->Visible = GameMode != 4;
    f->btdwpause->SetBounds(xBtn + 1, f->BtupPause->Top + 1, f->btdwpause->Width, f->btdwpause->Height);
    f->btdwpause->Visible = false;
    f->btupInfo->SetBounds(xBtn, highTop, f->btupInfo->Width, f->btupInfo->Height);
    f->btupInfo->Visible = true;
    f->btdwInfo->SetBounds(xBtn + 1, f->btupInfo->Top + 1, f->btdwInfo->Width, f->btdwInfo->Height);
    f->btdwInfo->Visible = false;
    const std::pair<TImage*, TLabel*> texts[] = {
        {f->btupExit, f->ExitLabel}, {f->BtupPause, f->PauseLabel}, {f->btupInfo, f->InfoLabel}};
    // The text covers the lower part of its picture. For a picture 40 high the label is 32 high
    // with font size 12, starts 9 below the picture's top and ends a pixel under its bottom.
    for (const auto& [picture, label] : texts) {
      label->Width = picture->Width;
      label->Height = RoundScaled(picture->Height, 0.8L);
      label->Font->Size = RoundScaled(picture->Height, 0.3L);
      label->Left = picture->Left;
      label->Top = picture->Top + picture->Height - label->Height + 1;
    }
  } else {
    HidePictureButtons(f);
  }

  // Without any exit control a whole screen gets the corner mark.
  if (!f->btupExit->Visible && !f->ExitLabel->Visible && !f->ButtonExit->Visible && ScreenSize == 1) {
    f->XLabel->Left = ScreenWidthAtStart - f->XLabel->Width - 10;
    f->XLabel->Top = 7;
    f->XLabel->Visible = true;
  } else {
    f->XLabel->Visible = false;
  }
  // A small window takes them away after the corner mark has been decided.
  if (!standardButtonsAllowed) HideStandardButtons(f);
}

// Paints the frame in Image8's own coordinates, as a red bracket round the left army and a blue
// one round the right, open at the ground. Panel6, Image8 and CellWidth must be set first.
void DrawFieldFrame() {
  TFormM* f = FormM;
  TCanvas* canvas = f->Image8->Canvas();
  const int W8 = f->Image8->Width, H8 = f->Image8->Height;
  const int b = (W8 - f->Panel6->Width) / 2;
  // L and R are where the brackets end. With 6 columns, cells of 30, a field of 520 and b = 8, W8
  // is 536, L is 189 and R is 348.
  const int L = ColumnsPerArmy * CellWidth + b + 1;
  const int R = W8 - L + 1;
  const bool rich = ColorMode == 2;
  const TColor back = BattleBackgroundColor();
  canvas->Brush->Style = TBrushStyle::bsSolid;
  auto polygon = [canvas](TColor color, std::vector<TPoint> points) {
    canvas->Pen->Color = color;
    canvas->Brush->Color = color;
    canvas->Polygon(points);
  };
  struct Line {
    int x1, y1, x2, y2;
  };
  auto lines = [canvas](TColor color, std::initializer_list<Line> list) {
    canvas->Pen->Color = color;
    for (const Line& l : list) {
      canvas->MoveTo(l.x1, l.y1);
      canvas->LineTo(l.x2, l.y2);
    }
  };
  // The bands above and below the ground between the armies.
  polygon(back, {{L + 1, 0}, {R - 1, 0}, {R - 1, b + 1}, {L - 1, b + 1}});
  polygon(back, {{L + 1, H8}, {R - 1, H8}, {R - 1, H8 - b - 1}, {L - 1, H8 - b - 1}});
  // The left bracket, its shadow and its highlight.
  polygon(rich ? 0x1E1ED4 : 0x0000FF,
          {{0, 0}, {0, H8}, {L, H8}, {L, H8 - b}, {b, H8 - b}, {b, b}, {L, b}, {L, 0}, {0, 0}});
  // Outside ColorMode 2 this shadow has the same red as the fill and can't be seen; the right
  // bracket keeps its line colours in both modes.
  lines(rich ? 0x000080 : 0x0000FF, {{1, H8 - 1, L, H8 - 1},
                                     {L, H8, L, H8 - b + 1},
                                     {b - 1, H8 - b + 1, b - 1, b - 1},
                                     {b - 1, b - 1, L, b - 1},
                                     {L, b - 1, L, 0}});
  lines(0x0000FF, {{0, 0, 0, H8}, {0, 0, L, 0}, {b, H8 - b, L, H8 - b}});
  // The right bracket with its shadow and highlight.
  polygon(rich ? 0xD41E1E : 0xFF0000,
          {{W8, 0}, {W8, H8}, {R, H8}, {R, H8 - b}, {W8 - b, H8 - b}, {W8 - b, b}, {R, b}, {R, 0}, {W8, 0}});
  lines(0x800000, {{W8, H8 - 1, R, H8 - 1}, {W8 - 1, H8 - 1, W8 - 1, 0}, {W8 - b, b - 1, R, b - 1}});
  lines(0xFF4400, {{W8, 0, R, 0},
                   {R, 0, R, b},
                   {R, H8, R, H8 - b},
                   {R, H8 - b, W8 - b, H8 - b},
                   {W8 - b, H8 - b, W8 - b, b}});
  lines(0x0000FF, {{0, 0, 0, H8}});
}

// Finds the largest font that fits by trying sizes on a separate test label, then places the three
// real labels and leaves all four hidden.
void LayoutGameOverLabels() {
  TFormM* f = FormM;
  TLabel* test = f->GameOverLabeltest;
  TLabel* first = f->GameOverLabel1;
  const int fieldWidth = f->Panel6->Width, fieldHeight = f->Panel6->Height;
  // Width of the ground less one pixel: 520 - 2 * 6 * 30 - 1 = 159.
  const int ground = fieldWidth - 2 * ColumnsPerArmy * CellWidth - 1;
  int size = 20;
  for (;; --size) {
    test->Font->Size = size;
    first->Height = test->Height;
    // The text must fit between the armies and three lines of it within the field's height. At
    // size 8 the search ends even if it doesn't fit.
    if ((ground > test->Width && 3 * first->Height < fieldHeight) || size <= 8) break;
  }
  f->GameOverLabel1->Font->Size = size;
  f->GameOverLabel2->Font->Size = size;
  // The third line is smaller but never below 6: size 20 gives 9, while size 8 would give 4 and
  // gets 6.
  f->GameOverlabel3->Font->Size = std::max(6, RoundScaled(size, 0.45L));
  f->GameOverLabel2->Height = first->Height;
  f->GameOverlabel3->Height = first->Height;
  for (TLabel* label : {f->GameOverLabel1, f->GameOverLabel2, f->GameOverlabel3}) {
    label->Left = 1;
    label->Width = fieldWidth;
  }
  // The first two labels share one place and the third goes below them. For a field 448 high and
  // labels of 30, the tops are 143, 143 and 185.
  f->GameOverLabel1->Top = RoundL((fieldHeight - 3 * first->Height) / 2.5L);
  f->GameOverLabel2->Top = f->GameOverLabel1->Top;
  f->GameOverlabel3->Top = f->GameOverLabel2->Top + f->GameOverLabel2->Height + 12;
  for (TLabel* label : {f->GameOverLabel1, f->GameOverLabel2, f->GameOverlabel3, test}) label->Visible = false;
}
