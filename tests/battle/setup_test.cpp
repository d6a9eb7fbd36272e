// The battle set-up: the field fitted to the window, the frame, the armies, the controls for exit,
// pause and help, the title and the game-over labels.
#include <gtest/gtest.h>

#include <string>

#include "battle/cannon.h"
#include "battle/grid.h"
#include "battle/layoutmath.h"
#include "battle/setup.h"
#include "battle/state.h"
#include "battle/battle_screen.h"
#include "screen_fixture.h"

namespace screen_test {
namespace {

// The exact product decides a half: the stored 0.65, 0.7, 0.9, 1.3 lie below their decimals, 0.3 above.
TEST(LayoutRoundingTest, HalvesGoTheWayOfTheStoredConstant) {
  // RoundScaled gives a x c / d, rounded. Both `a` and `c` are long double, and the L on the
  // constants matters, because the stored value of each constant decides which side of a half the
  // product falls on.
  struct Case {
    long double a, c, d;
    int expected;
  };
  // Ties go to the even number, so 5 x 0.5 = 2.5 gives 2, 7 x 0.5 = 3.5 gives 4 and -1.5 gives -2.
  // The other near-halves show that no tie arises: 70 x 0.65 is 45.5 in decimals, where a tie
  // would give 46, but the stored constant puts it just below and 45 comes out. With 15 x 0.3, 4.5
  // as a tie would give 4, yet the stored 0.3 lies above and gives 5.
  const Case cases[] = {
      {70, 0.65L, 1, 45},  {15, 1.3L, 1, 19},    {105, 0.7L, 1, 73},   {415, 0.9L, 1, 373},
      {15, 0.3L, 1, 5},    {5, 0.5L, 1, 2},      {7, 0.5L, 1, 4},      {670, 0.65L, 13, 33},
      {700, 0.65L, 14, 32}, {768, 0.65L, 12, 42}, {600, 0.65L, 10, 39}, {-3, 0.5L, 1, -2},
  };
  for (const Case& c : cases)
    EXPECT_EQ(RoundScaled(c.a, c.c, c.d), c.expected) << static_cast<double>(c.a) << " x " << static_cast<double>(c.c);
  // A true tie again: 2.5 goes to the even 2, not up to 3.
  EXPECT_EQ(RoundL(2.5L), 2);
  // A value beyond the range of int is held at the largest int instead of wrapping round.
  EXPECT_EQ(RoundL(1e12L), 2147483647);
}

TEST(FitFieldTest, WindowsOfTheGameAndHalvesOfTheStoredConstants) {
  // Input is the window's width and height, the rows, the columns of one army and the ScreenSize.
  // In the expected layout `height` is always rows x cell, and `left` centres the field across the
  // window.
  struct Case {
    int w, h, rows, n, screenSize;
    FieldLayout expected;  // cell, width, height, frame, left, top
    const char* what;
  };
  // First row traced: 768 x 0.65 / 12 = 41.6 gives cells of 42 and a height of 12 x 42 = 504. The
  // width 560 is eight columns of 42 plus 224 of ground, which is 16/3 of a cell. Left is (1024 -
  // 560) / 2 = 232. Top is (768 - 504) / 2 x 0.7 = 92.4, rounded to 92, less 12, so 80. With
  // ScreenSize 4 the top is plainly centred: (384 - 240) / 2 = 72.
  const Case cases[] = {
      {1024, 768, 12, 4, 1, {42, 560, 504, 10, 232, 80}, "whole screen 1024 x 768"},
      {800, 600, 2, 8, 1, {28, 600, 56, 7, 100, 178}, "width fit: the ground takes the difference"},
      {512, 384, 20, 8, 4, {12, 256, 240, 4, 128, 72}, "50 % window: factor 0.9, no upward shift"},
      // 670 x 0.65 / 13 is 33.5 in decimals; the stored 0.65 lies below it.
      {1000, 670, 13, 2, 1, {33, 308, 429, 8, 346, 72}, "0.65 rounds a half down"},
      // (600 - 390) / 2 x 0.7 is 73.5 in decimals; the stored 0.7 lies below it.
      {800, 600, 10, 4, 1, {39, 520, 390, 10, 140, 61}, "0.7 rounds a half down"},
      // 415 x 0.9 is 373.5 in decimals; the stored 0.9 lies below it, and 373 gives cells of 17.
      {415, 384, 12, 8, 4, {17, 373, 204, 4, 21, 90}, "0.9 rounds a half down"},
  };
  for (const Case& c : cases) EXPECT_EQ(FitField(c.w, c.h, c.rows, c.n, c.screenSize), c.expected) << c.what;
}

using SetUpTest = ScreenFixture;

TEST_F(SetUpTest, WholeScreenPlacesTheFieldAndFillsBothArmies) {
  StartGame();
  TFormM* f = FormM;
  EXPECT_EQ(f->Left, 0);
  EXPECT_EQ(f->Width, 1024);
  EXPECT_EQ(f->Height, 768);
  EXPECT_EQ(f->BorderStyle(), TBorderStyle::bsNone);
  EXPECT_EQ(CellWidth, 42);
  EXPECT_EQ(CellHeight, 42);
  EXPECT_EQ(RightArmyEdge, 560);
  // TRect serves here as four numbers compared at once: left, top, width and height, not right and
  // bottom.
  EXPECT_EQ((TRect{f->Panel6->Left, f->Panel6->Top, f->Panel6->Width, f->Panel6->Height}), (TRect{232, 80, 560, 504}));
  // The frame picture reaches 10 pixels beyond the field on each side: 232 - 10 = 222 and 560 + 2
  // x 10 = 580.
  EXPECT_EQ((TRect{f->Image8->Left, f->Image8->Top, f->Image8->Width, f->Image8->Height}), (TRect{222, 70, 580, 524}));
  EXPECT_EQ((TRect{f->Image1->Left, f->Image1->Top, f->Image1->Width, f->Image1->Height}), (TRect{1, 1, 560, 504}));
  // Half a cell of 42.
  EXPECT_EQ(f->Image2->Width, 21);
  EXPECT_EQ(f->Image3->Height, 21);
  // Memo1 is placed one pixel in from the corner of Panel6, at 232 + 1 and 80 + 1, matching the
  // inset that Image1 has within the panel.
  EXPECT_EQ(f->Memo1->Left, 233);
  EXPECT_EQ(f->Memo1->Top, 81);

  // With 12 rows the cannons start on the two middle rows, 6 on the left and 7 on the right. Their
  // columns, 4 and 5, are the ones of each army that border the ground.
  EXPECT_EQ(LeftCannonRow, 6);
  EXPECT_EQ(RightCannonRow, 7);
  EXPECT_EQ(LeftCannonColumn, 4);
  EXPECT_EQ(RightCannonColumn, 5);
  // 4 columns x 12 rows. The labels checked below must show the same count as the variables.
  EXPECT_EQ(LeftSoldierCount, 48);
  EXPECT_EQ(RightSoldierCount, 48);
  for (TLabel* l : {f->LabelLR2, f->LL2, f->LabelRR2, f->LR2}) EXPECT_EQ(l->Caption(), "48");
  // The grid counts from 1: columns 1 to 4 are the left army, 5 to 8 the right. A 0 would be an
  // empty cell, so the lower bound proves that every place is filled.
  for (int c = 1; c <= 8; ++c)
    for (int r = 1; r <= 12; ++r) {
      EXPECT_GE(ArmyGrid[c][r], 1);
      EXPECT_LE(ArmyGrid[c][r], 5);  // level 1
    }
  EXPECT_EQ(ComputerDelay, 1600);
  // The ground between the armies is painted over, the cells drawn.
  EXPECT_EQ(f->Image1->Canvas()->Pixel(280, 250), 0x004000u);
  EXPECT_EQ(f->Image1->Canvas()->Pixel(3, 3), CellColor(ArmyGrid[1][1]));
  EXPECT_TRUE(ShieldsShown);
  EXPECT_TRUE(f->PanelWapenl->Visible);
}

TEST_F(SetUpTest, ResetsTheBattleStateAndStopsTheCannonMoves) {
  // Each flag is preset to the opposite of what the set-up must leave, so a reset that is dropped
  // shows up as a failure.
  AnyKeyLeaves = LeftOnOneRow = RightOnOneRow = TunePlayed = BattleFinished = Paused = 1;
  ComputerForcing = LeftLocked = RightLocked = GameOverShown = 1;
  GameOverArmed = LeftReady = RightReady = 0;
  FaceOffSide = 2;
  LeftChangeAttempts = RightChangeAttempts = 7;
  ComputerLoopCounter = 123.0;
  Level = LevelShown = 0;
  StartGame();
  TFormM* f = FormM;
  // A glide and a wait left over from before.
  LeftCannonMoving = RightCannonMoving = 1;
  LeftGlideTicks = RightWaitTicks = 5;
  f->Timer2Speler1->Enabled = true;
  f->TimerSpeler2->Enabled = true;
  f->TimerGameOver->Enabled = true;
  f->TimerGameOver->Tag = 9;
  // The set-up runs a second time, now on an open screen with timers running. The timers belong to
  // the form, so they could not be started before StartGame had made one.
  SetUpBattle();

  for (Flag flag : {AnyKeyLeaves, LeftOnOneRow, RightOnOneRow, TunePlayed, BattleFinished, Paused, ComputerForcing,
                    LeftLocked, RightLocked, GameOverShown, BattleStopped, LeftCannonMoving, RightCannonMoving})
    EXPECT_EQ(flag, 0);
  for (Flag flag : {GameOverArmed, LeftReady, RightReady, ShieldsShown, ShowLevelImages}) EXPECT_EQ(flag, 1);
  EXPECT_EQ(FaceOffSide, 0);
  EXPECT_EQ(LeftChangeAttempts + RightChangeAttempts, 0);
  EXPECT_EQ(ComputerLoopCounter, 0.0);
  EXPECT_EQ(LeftGlideTicks + RightWaitTicks, 0);
  EXPECT_FALSE(f->Timer2Speler1->Enabled);
  EXPECT_FALSE(f->TimerSpeler2->Enabled);
  EXPECT_FALSE(f->TimerGameOver->Enabled);
  EXPECT_EQ(f->TimerGameOver->Tag, 0);
  // Level was set to 0 before StartGame, so both variables have been raised to 1 by the set-up
  // itself.
  EXPECT_EQ(Level, 1);  // a game started with level 0 plays level 1
  EXPECT_EQ(LevelShown, 1);
}

TEST_F(SetUpTest, FrameAndWindowBandInBothColourModes) {
  // Mode 2 comes last on purpose of what follows: the partial window after the loop is drawn with
  // ColorMode still 2.
  for (int mode : {1, 2}) {
    ColorMode = mode;
    StartGame();
    // Colours are stored as blue, green, red, so 0x0000FF is red for the left army and 0xFF0000
    // blue for the right. In mode 1 the bracket's middle shade becomes the plain colour.
    TCanvas* frame = FormM->Image8->Canvas();
    const int w8 = FormM->Image8->Width;
    const TColor back = mode == 2 ? 0x004000 : 0x000000;
    EXPECT_EQ(frame->Pixel(0, 100), 0x0000FFu);                                       // highlight
    EXPECT_EQ(frame->Pixel(4, 100), mode == 2 ? 0x1E1ED4u : 0x0000FFu);               // left bracket
    EXPECT_EQ(frame->Pixel(9, 100), mode == 2 ? 0x000080u : 0x0000FFu);               // its shadow
    EXPECT_EQ(frame->Pixel(w8 - 4, 100), mode == 2 ? 0xD41E1Eu : 0xFF0000u);          // right bracket
    EXPECT_EQ(frame->Pixel(w8 - 1, 100), 0x800000u);                                   // its shadow
    EXPECT_EQ(frame->Pixel(w8 / 2, 3), back);                                          // open between the armies
    EXPECT_EQ(frame->Pixel(20, 3), mode == 2 ? 0x1E1ED4u : 0x0000FFu);                 // over the left army

    // Image5 is the background of the whole window, 1024 wide here. The pixels at 3 and 1020 lie
    // in the band's outer part, those at 6 and 1018 in its inner part, which is shaded in mode 2
    // but stays maroon in mode 1.
    TCanvas* window = FormM->Image5->Canvas();
    EXPECT_EQ(window->Pixel(3, 300), clMaroon);
    EXPECT_EQ(window->Pixel(1020, 300), clMaroon);
    EXPECT_EQ(window->Pixel(6, 300), mode == 2 ? 0x000058u : clMaroon);
    EXPECT_EQ(window->Pixel(1018, 300), mode == 2 ? 0x0000A8u : clMaroon);
    EXPECT_EQ(window->Pixel(100, 300), back);
  }
  // A partial window has no band.
  Window(2, 922, 691);
  // The pixel that was maroon on the whole screen must now have the background colour of mode 2.
  // The form also takes the main window's place, left 10, instead of the screen's corner.
  StartGame();
  EXPECT_EQ(FormM->Image5->Canvas()->Pixel(3, 300), 0x004000u);
  EXPECT_EQ(FormM->Left, 10);
  EXPECT_EQ(FormM->Height, 691);
}

// Which of the exit, pause and help controls a window shows.
TEST_F(SetUpTest, ControlsShownByColourModeWindowSizeAndRoom) {
  // One row is one window: the settings first, then the seven controls that may be visible.
  // GameMode 4 is the two-person game, which has no pause control in either style.
  struct Case {
    int colorMode, screenSize;
    bool room;
    int gameMode;
    // standard exit, pause, info; picture exit, pause, info; the corner mark
    bool stdExit, stdPause, stdInfo, picExit, picPause, picInfo, mark;
  };
  // In mode 1 the standard buttons ignore `room`; in mode 2 the pictures need it. Without room the
  // corner mark appears on the whole screen (size 1) but not in a partial window (size 2). Size 4
  // shows nothing in either mode.
  const Case cases[] = {
      {1, 1, true, 1, 1, 1, 1, 0, 0, 0, 0},  {1, 2, false, 1, 1, 1, 1, 0, 0, 0, 0},
      {1, 3, true, 1, 1, 1, 1, 0, 0, 0, 0},  {1, 4, true, 1, 0, 0, 0, 0, 0, 0, 0},
      {1, 1, true, 4, 1, 0, 1, 0, 0, 0, 0},  {2, 1, true, 1, 0, 0, 0, 1, 1, 1, 0},
      {2, 2, true, 1, 0, 0, 0, 1, 1, 1, 0},  {2, 3, true, 1, 0, 0, 0, 1, 1, 1, 0},
      {2, 1, false, 1, 0, 0, 0, 0, 0, 0, 1}, {2, 2, false, 1, 0, 0, 0, 0, 0, 0, 0},
      {2, 4, true, 1, 0, 0, 0, 0, 0, 0, 0},  {2, 1, true, 4, 0, 0, 0, 1, 0, 1, 0},
  };
  // Indexed by ScreenSize, which starts at 1, so the first entry is an empty filler.
  const WindowBounds windows[] = {{}, {0, 0, 1024, 768}, {51, 23, 922, 691}, {154, 92, 717, 538}, {256, 169, 512, 384}};
  for (const Case& c : cases) {
    ColorMode = c.colorMode;
    GameMode = c.gameMode;
    Window(c.screenSize, windows[c.screenSize].Width, windows[c.screenSize].Height);
    StartGame();
    // Fetched again in each round, since StartGame opens a new screen and the earlier pointer
    // belongs to the old one.
    TFormM* f = FormM;
    // The score panel and the shields as their layouts leave them; the right shield decides the room.
    f->PanelLR->SetBounds(8, 90, 74, 96);
    // The left shield stays at 631 in every row while the right one moves, which proves that the
    // right one alone decides the room.
    f->PanelWapenl->Top = 631;
    f->Panelwapenr->Top = c.room ? 631 : 450;
    // StartGame has already placed the controls once; this second call places them again for the
    // positions just set.
    PlaceBattleControls(StandardButtonsAllowed());
    const std::string what = "colours " + std::to_string(c.colorMode) + ", size " + std::to_string(c.screenSize) +
                             (c.room ? ", room" : ", no room") + ", mode " + std::to_string(c.gameMode);
    EXPECT_EQ(f->ButtonExit->Visible(), c.stdExit) << what;
    EXPECT_EQ(f->ButtonPause->Visible(), c.stdPause) << what;
    EXPECT_EQ(f->ButtonInfo->Visible(), c.stdInfo) << what;
    EXPECT_EQ(f->btupExit->Visible(), c.picExit) << what;
    EXPECT_EQ(f->ExitLabel->Visible(), c.picExit) << what;
    EXPECT_EQ(f->BtupPause->Visible(), c.picPause) << what;
    EXPECT_EQ(f->PauseLabel->Visible(), c.picPause) << what;
    EXPECT_EQ(f->btupInfo->Visible(), c.picInfo) << what;
    EXPECT_EQ(f->InfoLabel->Visible(), c.picInfo) << what;
    // The btdw pictures must stay hidden after placing, even where their btup partners are shown.
    EXPECT_FALSE(f->btdwexit->Visible() || f->btdwpause->Visible() || f->btdwInfo->Visible()) << what;
    EXPECT_EQ(f->XLabel->Visible(), c.mark) << what;
    EXPECT_EQ(ImageButtonsShown, c.picExit ? 1 : 0) << what;
  }
}

TEST_F(SetUpTest, ControlsStandBetweenScorePanelAndShieldRightOfTheField) {
  for (int mode : {1, 2}) {
    ColorMode = mode;
    StartGame();
    TFormM* f = FormM;
    // The free strip runs from the score panel's bottom, 90 + 96 = 186, to the shield's top, 631.
    // Its middle is 408.5, taken as 408, and the three controls are stacked around it.
    f->PanelLR->SetBounds(8, 90, 74, 96);  // bottom 186
    f->PanelWapenl->Top = 631;             // middle 408
    f->Panelwapenr->Top = 631;
    PlaceBattleControls(true);
    if (mode == 1) {
      // A control 55 wide, centred between the frame's right edge (232 + 560 + 10 = 802) and the
      // window's edge at 1024, starts at 885.5, rounded to 886.
      for (TButton* b : {f->ButtonExit, f->ButtonPause, f->ButtonInfo}) EXPECT_EQ(b->Left, 886);
      EXPECT_EQ(f->ButtonInfo->Top, 374);
      EXPECT_EQ(f->ButtonPause->Top, 400);
      EXPECT_EQ(f->ButtonExit->Top, 426);
      continue;
    }
    // The pictures stand 29 pixels apart, the standard buttons above 26. Each btdw picture is one
    // pixel further right than its btup partner; the one for exit is also one higher, the other
    // two one lower.
    EXPECT_EQ((TPoint{f->btupInfo->Left, f->btupInfo->Top}), (TPoint{886, 370}));
    EXPECT_EQ((TPoint{f->BtupPause->Left, f->BtupPause->Top}), (TPoint{886, 399}));
    EXPECT_EQ((TPoint{f->btupExit->Left, f->btupExit->Top}), (TPoint{886, 428}));
    EXPECT_EQ((TPoint{f->btdwexit->Left, f->btdwexit->Top}), (TPoint{887, 427}));
    EXPECT_EQ((TPoint{f->btdwpause->Left, f->btdwpause->Top}), (TPoint{887, 400}));
    EXPECT_EQ((TPoint{f->btdwInfo->Left, f->btdwInfo->Top}), (TPoint{887, 371}));
    for (auto [picture, label] : {std::pair{f->btupExit, f->ExitLabel}, std::pair{f->BtupPause, f->PauseLabel},
                                  std::pair{f->btupInfo, f->InfoLabel}}) {
      EXPECT_EQ((TRect{label->Left, label->Top, label->Width, label->Height}),
                (TRect{picture->Left, picture->Top + 6, 55, 22}));
      EXPECT_EQ(label->Font->Size(), 8);
    }
  }
  // Two persons: the exit picture takes the pause picture's place.
  GameMode = 4;
  StartGame();
  FormM->PanelLR->SetBounds(8, 90, 74, 96);
  FormM->PanelWapenl->Top = 631;
  FormM->Panelwapenr->Top = 631;
  PlaceBattleControls(true);
  // 399 is the top that the pause picture has in the one-person game above.
  EXPECT_EQ(FormM->btupExit->Top, 399);
  EXPECT_EQ(FormM->btdwexit->Top, 398);
}

TEST_F(SetUpTest, SmallWindowsHaveNoStandardButtonsAndNoShields) {
  // 70 % of a 600-pixel screen in 16 colours.
  PinScreen(800, 600);
  ColorMode = 1;
  // Size 3 does not by itself remove the buttons: the 717 x 538 window in the test above keeps
  // them. It is the smaller 560 x 420 window that has none.
  Window(3, 560, 420);
  StartGame();
  TFormM* f = FormM;
  EXPECT_FALSE(f->ButtonExit->Visible() || f->ButtonPause->Visible() || f->ButtonInfo->Visible());
  EXPECT_FALSE(f->PanelWapenl->Visible() || f->Panelwapenr->Visible() || f->LeeuwRL16->Visible());
  EXPECT_EQ(ShieldsShown, 0);
  EXPECT_EQ(f->Panel6->Top, (420 - f->Panel6->Height) / 2);  // centred, no upward shift

  // The 50 % window: reached only by the keys.
  PinScreen(1024, 768);
  ColorMode = 2;
  Rows = 20;
  ColumnsPerArmy = 8;
  // The same input as the 50 % row of FitFieldTest: cells of 12, a height of 240, a top of 72 and
  // a frame of 4.
  Window(4, 512, 384);
  StartGame();
  f = FormM;
  EXPECT_EQ(CellWidth, 12);
  EXPECT_EQ(f->Panel6->Top, 72);
  EXPECT_EQ(f->Image8->Left, f->Panel6->Left - 4);
  // The casts give the list one element type, which the loop needs because buttons, labels and
  // panels are different classes.
  for (TControl* c : {static_cast<TControl*>(f->ButtonExit), static_cast<TControl*>(f->btupExit),
                      static_cast<TControl*>(f->ExitLabel), static_cast<TControl*>(f->XLabel),
                      static_cast<TControl*>(f->PanelWapenl)})
    EXPECT_FALSE(c->Visible);

  // A low whole screen: the corner mark is tested before the standard buttons go.
  PinScreen(640, 400);
  ColorMode = 1;
  ScreenSize = 1;
  mainWindow = {0, 0, 640, 400};
  // Back to the fixture's usual army, after the 20 rows and 8 columns of the window before.
  Rows = 12;
  ColumnsPerArmy = 4;
  StartGame();
  EXPECT_FALSE(FormM->ButtonExit->Visible);
  // Even a whole screen can thus end with neither the exit button nor the mark. Changing the order
  // of the two steps would show up here.
  EXPECT_FALSE(FormM->XLabel->Visible);
}

TEST_F(SetUpTest, CornerMarkStandsAtTheScreensTopRight) {
  StartGame();
  FormM->Panelwapenr->Top = 100;  // no room for the pictures
  PlaceBattleControls(true);
  // ASSERT ends the test here if the mark is hidden, as its position would then mean nothing.
  ASSERT_TRUE(FormM->XLabel->Visible);
  EXPECT_EQ(FormM->XLabel->Left, 1024 - FormM->XLabel->Width - 10);
  EXPECT_EQ(FormM->XLabel->Top, 7);
}

TEST_F(SetUpTest, TitleOfTheTwoPersonGameWhenTheFieldLeavesRoom) {
  struct Case {
    int screenW, screenH, rows, n, gameMode, colorMode;
    bool shown;
    int top, left;
  };
  // In the second row 25 + 18 = 43, while 75 - 33.3 rounds to 42, so the title is one pixel too
  // low to fit. The last two rows repeat the first with one setting changed each, showing that
  // both game mode 4 and colour mode 2 are needed.
  const Case cases[] = {
      {1024, 768, 12, 4, 4, 2, true, 30, 464},  // Round(40 - 10.5) and Round(512 - 48.5), halves to even
      {800, 600, 7, 2, 4, 2, false, 0, 0},      // 25 + 18 reaches past Round(75 - 50 / 1.5)
      {1024, 768, 12, 4, 1, 2, false, 0, 0},
      {1024, 768, 12, 4, 4, 1, false, 0, 0},
  };
  for (const Case& c : cases) {
    PinScreen(c.screenW, c.screenH);
    Rows = c.rows;
    ColumnsPerArmy = c.n;
    GameMode = c.gameMode;
    ColorMode = c.colorMode;
    StartGame();
    EXPECT_EQ(FormM->ZanborTitel->Visible(), c.shown) << c.screenW << " rows " << c.rows << " mode " << c.gameMode;
    // A hidden title has no position to check; the zeros in those rows are not compared.
    if (!c.shown) continue;
    EXPECT_EQ(FormM->ZanborTitel->Top, c.top);
    EXPECT_EQ(FormM->ZanborTitel->Left, c.left);
  }
}

// Text of `perChar` pixels a character at each point of font size, twice the size high.
class SizedMeasurer : public ITextMeasurer {
 public:
  int perChar = 1;
  // The division by 10 makes perChar count tenths of a pixel: with perChar 8, size 20 gives 16
  // pixels a character, so ten characters take 160. The division comes last, so precision is lost
  // once, not per character.
  int TextWidth(const TFont& f, const std::string& t) override {
    return perChar * f.Size * static_cast<int>(t.size()) / 10;
  }
  int TextHeight(const TFont& f, const std::string&) override { return 2 * f.Size; }
};

TEST_F(SetUpTest, GameOverLabelsTakeTheLargestSizeThatFitsBetweenTheArmies) {
  SizedMeasurer measurer;
  // Installed before StartGame, because the font sizes are chosen while the battle is set up.
  SetTextMeasurer(&measurer);
  struct Case {
    int screenW, screenH, rows, n, perChar;
    int size, promptSize, height, top;
  };
  // Second row: three lines at size 9 take 3 x 18 = 54 of the 56 pixels, while size 10 would need
  // 60. In the first row the width is not the limit, since 160 is well below 223.
  const Case cases[] = {
      {1024, 768, 12, 4, 8, 20, 9, 40, 154},  // 160 pixels of text fit in the 223 between the armies
      {800, 600, 2, 8, 8, 9, 6, 18, 1},       // three lines must fit in the 56-pixel field
      {1024, 768, 12, 4, 40, 8, 6, 16, 182},  // nothing fits: the search stops at 8
  };
  for (const Case& c : cases) {
    PinScreen(c.screenW, c.screenH);
    Rows = c.rows;
    ColumnsPerArmy = c.n;
    measurer.perChar = c.perChar;
    StartGame();
    TFormM* f = FormM;
    EXPECT_EQ(f->GameOverLabel1->Font->Size(), c.size) << c.screenW;
    EXPECT_EQ(f->GameOverLabel2->Font->Size(), c.size);
    EXPECT_EQ(f->GameOverlabel3->Font->Size(), c.promptSize);
    for (TLabel* l : {f->GameOverLabel1, f->GameOverLabel2, f->GameOverlabel3}) {
      // All three labels have the height of the larger font, although the third uses a smaller
      // one.
      EXPECT_EQ(l->Height, c.height);
      EXPECT_EQ(l->Left, 1);
      EXPECT_EQ(l->Width, f->Panel6->Width);
      EXPECT_FALSE(l->Visible);
    }
    EXPECT_EQ(f->GameOverLabel1->Top, c.top);
    EXPECT_EQ(f->GameOverLabel2->Top, c.top);
    // The first two labels share one place; the third follows 12 pixels below them, at 154 + 40 +
    // 12 = 206 in the first row.
    EXPECT_EQ(f->GameOverlabel3->Top, c.top + c.height + 12);
  }
  // The measurer is a local object, so its pointer must be withdrawn before the test returns. The
  // checks above are EXPECTs, which let the test run on to this line after a failure; an ASSERT
  // would skip it.
  SetTextMeasurer(nullptr);
}

TEST_F(SetUpTest, TextsFollowTheLanguage) {
  struct Case {
    int language;
    const char* pause;
    const char* leftHint;
  };
  // The caption is "Pause" both for language 5 and for the stored text, so it is the hint that
  // tells those two rows apart.
  const Case cases[] = {{2, "Pausa", "Las teclas del jugador al lado izquierda"},
                        {3, "Pauze", "De toetsen van de speler aan de linker zijde"},
                        {5, "Pause", "Die Tasten des linken Spielers"},
                        {4, "Pause", "The keys of the left player"}};  // no texts: the stored ones stay
  for (const Case& c : cases) {
    // Set before StartGame, which builds a new screen in each round, so no text of the previous
    // language can carry over.
    Language = c.language;
    StartGame();
    EXPECT_EQ(FormM->ButtonPause->Caption(), c.pause);
    EXPECT_EQ(FormM->ImageL->Hint(), c.leftHint);
  }
}

}  // namespace
}  // namespace screen_test
