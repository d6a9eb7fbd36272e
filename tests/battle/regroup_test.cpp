// Regrouping of the armies, the turn rules, the regroup notice and the level indicator.
#include <gtest/gtest.h>

#include <QImage>
#include <string>
#include <vector>

#include "battle/cannon.h"
#include "battle/firing.h"
#include "battle/grid.h"
#include "battle/regroup.h"
#include "battle/sound.h"
#include "battle/state.h"
#include "battle/battle_screen.h"
#include "battle/battle_view.h"
#include "support/battle_invariants.h"
#include "support/battle_script.h"
#include "support/drawn_battle_fixture.h"

namespace {

// Fixture for tests that call the battle functions directly on a field given as text rows. It runs
// without the battle screen unless a derived class asks for it, so its helpers must allow for a
// missing form.
class RegroupTest : public DrawnBattleFixture {
 protected:
  void SetUp() override {
    DrawnBattleFixture::SetUp();
    Language = 1;
    RegroupPending = 0;
    ShowLevelImages = 1;
  }
  void TearDown() override {
    // Tests set these globals by hand. A shot depth left above zero would make a regroup in the
    // next test look nested and be put off instead of carried out.
    ShotDepth = 0;
    RegroupPending = 0;
    Language = 1;
    ColorMode = 2;
    DrawnBattleFixture::TearDown();
  }

  // A drawn field with the cannons on the fronts of the given rows (the cannons themselves not drawn).
  void Start(const std::vector<std::string>& rows, int leftRow, int rightRow, int mode = 4) {
    // The field has to be drawn first, because a cannon is placed on the front soldier of its row.
    DrawnField(rows, mode);
    PlaceCannon(1, leftRow);
    PlaceCannon(2, rightRow);
    // The notice and the level indicator take their height from this panel, so the expected tops
    // below start from 80. A test that needs another height must set it after Start.
    if (FormM) FormM->Panel6->Top = 80;
  }

  // The grid as Field() pictures it.
  static std::vector<std::string> Picture() {
    // Works for numbers 0 to 9, one character a cell: with two columns an army, the cells 1, 2, 0,
    // 0 become "12|..". A larger number would come out as some other character.
    std::vector<std::string> rows;
    for (int r = 1; r <= Rows; ++r) {
      std::string row;
      for (int c = 1; c <= 2 * ColumnsPerArmy; ++c) {
        if (c == ColumnsPerArmy + 1) row += '|';
        row += ArmyGrid[c][r] == 0 ? '.' : static_cast<char>('0' + ArmyGrid[c][r]);
      }
      rows.push_back(row);
    }
    return rows;
  }

  // The five flags of the turn settings, in the order of the turn table.
  static std::vector<int> TurnFlags() { return {LeftLocked, LeftReady, RightLocked, RightReady, FaceOffSide}; }
  // Takes the flags in the order TurnFlags returns them, so a state written here compares equal
  // until something changes it.
  static void SetTurnFlags(const std::vector<int>& f) {
    LeftLocked = Flag(f[0]);
    LeftReady = Flag(f[1]);
    RightLocked = Flag(f[2]);
    RightReady = Flag(f[3]);
    FaceOffSide = f[4];
  }
};

// The regroup notice and the level indicator as the battle screen shows them.
class RegroupDisplayTest : public RegroupTest {
 protected:
  // Set in the constructor because the test framework runs SetUp after it, and the base SetUp is
  // where the battle is prepared.
  RegroupDisplayTest() { onScreen = true; }
};

// The side with the turn is unlocked and ready, the other is locked and not ready, and the
// face-off side is the one without the turn: here left 0 and 1, right 1 and 0, face-off 2.
const std::vector<int> kLeftTurn = {0, 1, 1, 0, 2};
const std::vector<int> kRightTurn = {1, 0, 0, 1, 1};
// Serves as a marker: it is set before a call, and if it is still there afterwards no turn setting
// was applied.
const std::vector<int> kNeither = {1, 1, 1, 1, 0};  // a state no turn setting produces

// ---------------------------------------------------------------------------------------------
// The regroup.

struct RegroupCase {
  const char* name;
  std::vector<std::string> before;
  int leftRow, rightRow;  // cannons on these rows' fronts
  // Same notation as the field before. Numbers must keep their order within each army, so an
  // expected picture also catches rows that were swapped.
  std::vector<std::string> after;
  // Columns count from 1 across both armies. With two columns an army the left front is column 2
  // and the right front column 3.
  int leftCol, leftRowAfter, rightCol, rightRowAfter;
};

class RegroupTable : public RegroupTest, public ::testing::WithParamInterface<RegroupCase> {};

TEST_P(RegroupTable, PullsTheArmiesTogetherAndPutsTheCannonsOnFronts) {
  const RegroupCase& k = GetParam();
  Start(k.before, k.leftRow, k.rightRow);
  // Counted before the regroup so that a soldier lost or doubled while rows are copied shows up,
  // apart from the comparison of pictures.
  const int left = ArmyCells(1), right = ArmyCells(2);
  // Both sides start locked, otherwise the check for the release at the end would pass without the
  // regroup doing anything.
  LeftLocked = RightLocked = 1;
  RegroupArmies();
  EXPECT_EQ(Picture(), k.after);
  EXPECT_EQ(ArmyCells(1), left);
  EXPECT_EQ(ArmyCells(2), right);
  EXPECT_TRUE(ArmiesShareARow());
  EXPECT_EQ(LeftCannonColumn, k.leftCol);
  EXPECT_EQ(LeftCannonRow, k.leftRowAfter);
  EXPECT_EQ(RightCannonColumn, k.rightCol);
  EXPECT_EQ(RightCannonRow, k.rightRowAfter);
  EXPECT_EQ(BattleInvariantBreach(), "");
  EXPECT_FALSE(View().RegroupNoticeShown());
  // An army on a single row brings in the turn rules, which lock one side again. The case with one
  // row each is therefore left out of this check.
  if (LeftRowsOccupied() >= 2 && RightRowsOccupied() >= 2) {
    // The turn rules leave the regroup's release of both sides alone.
    EXPECT_EQ(LeftReady + RightReady, 2);
    EXPECT_EQ(LeftLocked + RightLocked, 0);
  }
}

// The cannons do not travel with the soldiers they stood on. In the first case the left cannon
// starts beside 34 in row 2 and ends in row 4 beside 12, while the right one stays in row 5 and 78
// moves up to it. In the last case the left cannon goes from column 2 to column 4, since its row
// now holds the longer 1234.
INSTANTIATE_TEST_SUITE_P(
    Cases, RegroupTable,
    ::testing::Values(
        RegroupCase{"SixRowsFromTheTopAndTheBottom",
                    {"12|..", "34|..", "..|..", "..|..", "..|56", "..|78"}, 2, 5,
                    {"..|..", "..|..", "..|..", "12|56", "34|78", "..|.."}, 2, 4, 3, 5},
        RegroupCase{"TenRowsWithAGapInTheLeftArmy",
                    {"12|..", "..|..", "..|..", "..|..", "34|..", "..|..", "..|..", "..|56", "..|78", "..|91"}, 5, 8,
                    {"..|..", "..|..", "..|..", "..|..", "..|..", "..|..", "..|56", "12|78", "34|91", "..|.."}, 2, 8,
                    3, 8},
        // Seven rows: the middle is row 4 (3.5 rounds to even), so the left army first moves to rows 2 to 4.
        RegroupCase{"SevenRowsMeetAtTheBottomRows",
                    {"12|..", "34|..", "56|..", "..|..", "..|78", "..|91", "..|23"}, 2, 6,
                    {"..|..", "..|..", "..|..", "..|..", "12|78", "34|91", "56|23"}, 2, 5, 3, 6},
        RegroupCase{"TwoRowsOnlyTheAlignmentMoves", {"12|..", "..|34"}, 1, 2, {"..|..", "12|34"}, 2, 2, 3, 2},
        RegroupCase{"RightArmyHigherSlidesDown",
                    {"..|56", "..|78", "..|..", "..|..", "12|..", "34|.."}, 5, 2,
                    {"..|..", "..|..", "..|..", "12|56", "34|78", "..|.."}, 2, 5, 3, 4},
        RegroupCase{"CannonStepsForwardOntoALongerRow",
                    {"1234|....", "56..|....", "78..|....", "....|1234", "....|5678"}, 2, 4,
                    {"....|....", "1234|....", "56..|1234", "78..|5678", "....|...."}, 4, 2, 5, 4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RegroupDisplayTest, NoticeAndTuneAccompanyTheRegroup) {
  Start({"12|..", "34|..", "..|..", "..|..", "..|56", "..|78"}, 2, 5);
  RandSeed = SeedForFirstDraw(2, 1);  // blue frame
  // Both start with the opposite of the expected value, so the test fails if the probe below does
  // not run.
  bool noticeUp = false, levelPanelUp = true;
  TColor frame = 0;
  // RegroupArmies does not return until the notice is gone, so its middle can be seen only from an
  // event that fires while it waits.
  fakes->pump.After(1, [&] {
    noticeUp = View().RegroupNoticeShown();
    levelPanelUp = FormM->PanelLevel->Visible();
    // The frame is five pixels wide, so pixel 2,2 lies inside it.
    frame = FormM->Imageregroeperen->Canvas()->Pixel(2, 2);
  });
  const std::uint32_t start = fakes->clock.now;
  RegroupArmies();
  EXPECT_TRUE(noticeUp);
  EXPECT_FALSE(levelPanelUp);
  EXPECT_EQ(frame, 0xD4201Eu);
  EXPECT_EQ(Tones(), (std::vector<Tone>{{300, 30}, {450, 30}, {300, 30}, {450, 30}}));
  EXPECT_FALSE(View().RegroupNoticeShown());
  EXPECT_GE(fakes->clock.now - start, 2500u);  // the notice stays up 2.5 s after the cannons are placed
}

// Row 2 holds both armies. An unchanged clock shows that the call did not wait at all, and the
// untouched marker shows that neither side was made unready on the way.
TEST_F(RegroupTest, SharedRowMeansNoRegroupOnlyTurnRules) {
  Start({"12|..", "34|56", "..|78", "..|12"}, 2, 2);
  const std::vector<std::string> before = Picture();
  const std::uint32_t start = fakes->clock.now;
  SetTurnFlags(kNeither);
  RegroupArmies();
  EXPECT_EQ(Picture(), before);
  EXPECT_TRUE(Tones().empty());
  EXPECT_EQ(fakes->clock.now, start);
  EXPECT_FALSE(View().RegroupNoticeShown());
  EXPECT_EQ(TurnFlags(), kNeither);  // both armies hold two rows or more
}

// The ready flags stay at 1 as well, so the empty army is noticed before the regroup makes the
// sides unready.
TEST_F(RegroupTest, EmptyArmyMeansNeitherRegroupNorTurnRules) {
  Start({"....|....", "....|5678", "....|1234"}, 2, 2);
  const std::vector<std::string> before = Picture();
  SetTurnFlags(kNeither);
  RegroupArmies();
  EXPECT_EQ(Picture(), before);
  EXPECT_EQ(TurnFlags(), kNeither);
  EXPECT_TRUE(Tones().empty());
}

TEST_F(RegroupTest, StopDuringTheTuneEndsTheRegroupAtOnce) {
  Start({"12|..", "34|..", "..|..", "..|..", "..|56", "..|78"}, 2, 5);
  const std::vector<std::string> before = Picture();
  SetTurnFlags(kNeither);
  // Fires while the regroup waits on its tune, before any row has moved.
  fakes->pump.After(1, [] { BattleStopped = 1; });
  RegroupArmies();
  EXPECT_EQ(Picture(), before);
  EXPECT_EQ(LeftCannonRow, 2);
  EXPECT_EQ(RightCannonRow, 5);
  EXPECT_EQ(TurnFlags(), (std::vector<int>{1, 0, 1, 0, 0}));  // unready from the start, no turn rules
}

// The left army stands on rows 1 and 3 with a gap between them, so it is not compact. The right
// army has row 3 alone, and the empty rows around it do not count against it.
TEST_F(RegroupTest, CompactnessIgnoresRowsAboveTheTopAndBelowTheBottom) {
  Start({"12|..", "..|..", "34|56", "..|..", "..|..", "..|.."}, 1, 3);
  EXPECT_FALSE(LeftArmyCompact());
  EXPECT_TRUE(RightArmyCompact());
  EXPECT_TRUE(ArmiesShareARow());
  // Once the battle is stopped these questions are answered with false whatever the grid holds,
  // although the same grid gave true just before.
  BattleStopped = 1;
  EXPECT_FALSE(RightArmyCompact());
  EXPECT_FALSE(ArmiesShareARow());
  BattleStopped = 0;
  Start({"12|..", "..|34"}, 1, 2);
  EXPECT_TRUE(LeftArmyCompact());
}

// ---------------------------------------------------------------------------------------------
// The turn rules.

const std::vector<std::string> kOneAndOne = {"..|..", "12|34", "..|..", "..|.."};
// In all four of these fields row 2 holds both armies, so RegroupArmies moves nothing and goes
// straight to the turn rules. Keep that row shared when changing them.
const std::vector<std::string> kOneAndThree = {"..|12", "12|34", "..|56", "..|.."};
const std::vector<std::string> kThreeAndOne = {"12|..", "34|56", "12|..", "..|.."};
const std::vector<std::string> kTwoAndTwo = {"12|12", "34|34", "..|..", "..|.."};

struct TurnCase {
  const char* name;
  const std::vector<std::string>* field;
  // A coin of 0 or 1 is forced through the random seed; -1 leaves the seed alone in cases where no
  // draw decides.
  int mode, leftScore, rightScore, coin;
  const std::vector<int>* turn;
  Flag leftOnOneRow, rightOnOneRow;
};

class TurnRuleTable : public RegroupTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(TurnRuleTable, DecideWhoMayChangeItsNumber) {
  const TurnCase& k = GetParam();
  Start(*k.field, 2, 2, k.mode);
  LeftScore = k.leftScore;
  RightScore = k.rightScore;
  if (k.coin >= 0) RandSeed = SeedForFirstDraw(2, k.coin);
  // Set last, so that a flag still holding its marker value must have been left alone by the turn
  // rules.
  SetTurnFlags(kNeither);
  RegroupArmies();
  EXPECT_EQ(TurnFlags(), *k.turn);
  EXPECT_EQ(LeftOnOneRow, k.leftOnOneRow);
  EXPECT_EQ(RightOnOneRow, k.rightOnOneRow);
}

// With one row each, the leader on points gets the turn; a tie goes to the person in modes 1 and 2
// and to the coin in mode 4. With one army on a single row the score does not count: the left side
// leads 9 to 0 in LeftDownToOneRow and the turn still goes right. The one-row marks are set only
// in those uneven cases.
INSTANTIATE_TEST_SUITE_P(
    Cases, TurnRuleTable,
    ::testing::Values(TurnCase{"ComputerLeftAheadTakesTheTurn", &kOneAndOne, 1, 5, 3, -1, &kLeftTurn, 0, 0},
                      TurnCase{"ComputerLeftTieGoesToThePerson", &kOneAndOne, 1, 3, 3, -1, &kRightTurn, 0, 0},
                      TurnCase{"ComputerLeftBehind", &kOneAndOne, 1, 3, 5, -1, &kRightTurn, 0, 0},
                      TurnCase{"ComputerRightAheadTakesTheTurn", &kOneAndOne, 2, 3, 5, -1, &kRightTurn, 0, 0},
                      TurnCase{"ComputerRightTieGoesToThePerson", &kOneAndOne, 2, 3, 3, -1, &kLeftTurn, 0, 0},
                      TurnCase{"ComputerRightBehind", &kOneAndOne, 2, 5, 3, -1, &kLeftTurn, 0, 0},
                      TurnCase{"TwoPeopleLeftAhead", &kOneAndOne, 4, 5, 3, -1, &kLeftTurn, 0, 0},
                      TurnCase{"TwoPeopleRightAhead", &kOneAndOne, 4, 3, 5, -1, &kRightTurn, 0, 0},
                      TurnCase{"TwoPeopleTieCoinZero", &kOneAndOne, 4, 3, 3, 0, &kLeftTurn, 0, 0},
                      TurnCase{"TwoPeopleTieCoinOne", &kOneAndOne, 4, 3, 3, 1, &kRightTurn, 0, 0},
                      TurnCase{"LeftDownToOneRow", &kOneAndThree, 4, 9, 0, -1, &kRightTurn, 1, 0},
                      TurnCase{"RightDownToOneRow", &kThreeAndOne, 4, 0, 9, -1, &kLeftTurn, 0, 1},
                      TurnCase{"BothWithTwoRowsChangeNothing", &kTwoAndTwo, 1, 5, 3, -1, &kNeither, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------
// Shots inside shots.

TEST_F(RegroupTest, RegroupAskedForByANestedShotWaitsForTheOutermostShot) {
  Start({"12|..", "34|56", "..|78", "..|12"}, 2, 2);  // row 2 is the only shared row
  ShotDepth = 1;                                      // a shot is flying
  // Opposite to the expected values, so a probe that does not run is noticed.
  bool pendingInside = false, noticeInside = true;
  std::vector<std::string> gridInside;
  fakes->pump.After(5, [&] {
    // At depth 2 the call to RegroupArmies may only note that a regroup is wanted. Moving rows
    // here would shift the cells under the outer shot.
    ++ShotDepth;  // the other side fires and takes the left's pair of row 2
    ArmyGrid[1][2] = ArmyGrid[2][2] = 0;
    // The left cannon stood on the pair just removed and needs another soldier before anything
    // else looks at it.
    RelocateLeftCannon();
    RegroupArmies();
    pendingInside = RegroupPending == 1;
    noticeInside = View().RegroupNoticeShown();
    gridInside = Picture();
    // Back to depth 1, so that the later call counts as the end of the outermost shot and carries
    // out the waiting regroup.
    --ShotDepth;
  });
  Delay(25);  // a step of the outer shot's flight
  EXPECT_TRUE(pendingInside);
  EXPECT_FALSE(noticeInside);
  EXPECT_EQ(gridInside, (std::vector<std::string>{"12|..", "..|56", "..|78", "..|12"}));
  EXPECT_TRUE(Tones().empty());

  RegroupArmies();  // the outer shot's end
  EXPECT_EQ(RegroupPending, 0);
  // The left army's remaining row came down from row 1 to row 2, the nearest row of the right
  // army.
  EXPECT_EQ(Picture(), (std::vector<std::string>{"..|..", "12|56", "..|78", "..|12"}));
  EXPECT_EQ(BattleInvariantBreach(), "");
  EXPECT_EQ(TurnFlags(), kRightTurn);  // the left army holds one row, the right three
  EXPECT_EQ(LeftOnOneRow, 1);
}

// Depth alone does not put things off: with row 2 still shared there is nothing to regroup, so no
// request is left behind.
TEST_F(RegroupTest, NestedShotWithARowStillSharedAppliesTheTurnRulesAtOnce) {
  Start(kOneAndThree, 2, 2);
  ShotDepth = 2;
  SetTurnFlags(kNeither);
  RegroupArmies();
  EXPECT_EQ(RegroupPending, 0);
  EXPECT_EQ(TurnFlags(), kRightTurn);
}

TEST_F(RegroupTest, OtherSidesShotDuringAShotRegroupsOnlyAfterTheOuterShot) {
  // Row 2: the left cannon 5 hits 7 - 2, the right cannon 7 hits 2 + 5.
  Start({"12|..", "25|72", "..|78", "..|12"}, 2, 2);
  bool pendingInside = false;
  int rightFrontInside = 0;
  // The right side fires while the left shot is in flight and takes the left pair 2 and 5, after
  // which no row is shared.
  fakes->pump.After(1, [&] {
    RightFire();
    pendingInside = RegroupPending == 1;
    rightFrontInside = ArmyGrid[3][2];
  });
  LeftFire();
  EXPECT_TRUE(pendingInside);
  EXPECT_EQ(rightFrontInside, 7);  // the rows did not move under the flying shot
  EXPECT_EQ(ShotDepth, 0);
  EXPECT_EQ(RegroupPending, 0);
  // The outer shot still lands and takes 7 and 2, so row 2 is gone on both sides. The left army's
  // 12 then drops from row 1 to row 4, beside the right army's lowest row.
  EXPECT_EQ(Picture(), (std::vector<std::string>{"..|..", "..|..", "..|78", "12|12"}));
  EXPECT_EQ(LeftCannonColumn, 2);
  EXPECT_EQ(LeftCannonRow, 4);
  EXPECT_EQ(RightCannonColumn, 3);
  EXPECT_EQ(RightCannonRow, 3);
  EXPECT_EQ(BattleInvariantBreach(), "");
  EXPECT_EQ(LeftOnOneRow, 1);
  EXPECT_EQ(RightReady, 1);  // the right turn
  EXPECT_EQ(LeftLocked, 1);
}

// ---------------------------------------------------------------------------------------------
// The regroup notice.

struct FrameCase {
  // Mode 1 is sixteen colours and mode 2 is 256. Coin 0 gives the red frame and coin 1 the blue
  // one, in slightly different shades for each mode.
  int colorMode, coin;
  TColor frame;
};

class RegroupNoticeFrame : public RegroupDisplayTest, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(RegroupNoticeFrame, IsAMaroonBoxInARedOrBlueFrame) {
  const FrameCase& k = GetParam();
  Start(kTwoAndTwo, 2, 2);
  ColorMode = k.colorMode;
  RandSeed = SeedForFirstDraw(2, k.coin);
  ShowRegroupNotice();
  TCanvas* c = FormM->Imageregroeperen->Canvas();
  // These pixels pin the border from both sides. The picture is 290 by 39 with a frame of 5, so
  // the maroon box runs from 5,5 to 284,33, and 285,34 is frame again.
  EXPECT_EQ(c->Pixel(0, 0), k.frame);
  EXPECT_EQ(c->Pixel(4, 20), k.frame);
  EXPECT_EQ(c->Pixel(289, 38), k.frame);
  EXPECT_EQ(c->Pixel(5, 5), clMaroon);
  EXPECT_EQ(c->Pixel(284, 33), clMaroon);
  EXPECT_EQ(c->Pixel(285, 34), k.frame);
}

INSTANTIATE_TEST_SUITE_P(Cases, RegroupNoticeFrame,
                         ::testing::Values(FrameCase{1, 0, 0x0000FF}, FrameCase{1, 1, 0xFF0000},
                                           FrameCase{2, 0, 0x1E1ED4}, FrameCase{2, 1, 0xD4201E}));

TEST_F(RegroupDisplayTest, NoticeIsCentredAboveTheFieldInTheLanguage) {
  Start(kTwoAndTwo, 2, 2);
  // The order matters: language 4 has no text of its own and must still show what language 3 left
  // in the label.
  const std::pair<int, std::string> captions[] = {{1, "Regrouping of the number armies..."},
                                                  {2, "Reagrupación de los ejércitos..."},
                                                  {3, "Hergroeperen van de getallenlegers.."},
                                                  {4, "Hergroeperen van de getallenlegers.."},  // no text: kept
                                                  {5, "Die Armeen werden umgruppiert..."}};
  for (const auto& [language, caption] : captions) {
    Language = language;
    ShowRegroupNotice();
    TLabel* label = FormM->Labelregroeperen;
    EXPECT_EQ(label->Caption(), caption) << language;
    EXPECT_EQ(label->Top(), 9);
    // Dividing by 2.5 puts the label left of the true centre: a label 200 wide would start at 36,
    // where halving would give 45.
    EXPECT_EQ(label->Left(), Round((290 - label->Width) / 2.5)) << language;
  }
  TPanel* notice = FormM->Panelregroeperen;
  EXPECT_TRUE(notice->Visible());
  EXPECT_FALSE(FormM->PanelLevel->Visible());
  EXPECT_EQ(notice->Width(), 290);
  EXPECT_EQ(notice->Height(), 39);
  EXPECT_EQ(notice->Left(), Round((FormM->Width - 290) / 2.0));
  // The notice sits 23 pixels above the field panel, whose top Start set to 80.
  EXPECT_EQ(notice->Top(), 80 - 23);
}

// ---------------------------------------------------------------------------------------------
// The level indicator.

struct LevelCase {
  int level;
  int picture;  // 1..10, or 0 when the label shows the number
  // Font size, colour and raise are compared only when the label shows the number, so their zeros
  // in the picture cases mean nothing.
  int fontSize;
  TColor colour;
  int raise;  // the label's Top above Levelimage's
};

class LevelIndicatorPictures : public RegroupDisplayTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(LevelIndicatorPictures, ShowTheLevelBesideTheCaption) {
  const LevelCase& k = GetParam();
  Start(kTwoAndTwo, 2, 2, 1);
  LevelShown = k.level;
  // The notice is put up first, because the indicator is expected to take it down.
  FormM->Panelregroeperen->Visible = true;
  ShowLevelIndicator();
  TImage* caption = FormM->Levelimage;
  EXPECT_TRUE(caption->Visible());
  // Half the field panel's top, less 12: 80 / 2 - 12 = 28.
  EXPECT_EQ(caption->Top(), 40 - 12);
  EXPECT_EQ(caption->Left(), Round(FormM->Width / 2.0) - 49);
  for (int i = 1; i <= 10; ++i) {
    EXPECT_EQ(FormM->LevelPicture(i)->Visible(), i == k.picture) << i;
    // Hidden pictures are checked too: all ten are moved to the new height, whichever one is
    // shown.
    EXPECT_EQ(FormM->LevelPicture(i)->Top(), caption->Top + 1) << i;
  }
  TLabel* number = FormM->Level11enhoger;
  EXPECT_EQ(number->Visible(), k.picture == 0);
  EXPECT_EQ(number->Left(), caption->Left + caption->Width + 3);
  if (k.picture == 0) {
    EXPECT_EQ(number->Caption(), std::to_string(k.level));
    EXPECT_EQ(number->Font->Size(), k.fontSize);
    EXPECT_EQ(number->Font->Color(), k.colour);
    EXPECT_EQ(number->Top(), caption->Top - k.raise);
  }
  EXPECT_FALSE(FormM->Panelregroeperen->Visible());
}

// Level 10 is the last with a picture of its own. From 11 the number is written out, larger and
// higher as the level rises, and 25 looks the same as 14, so the growth has stopped by then.
INSTANTIATE_TEST_SUITE_P(Cases, LevelIndicatorPictures,
                         ::testing::Values(LevelCase{1, 1, 0, 0, 0}, LevelCase{10, 10, 0, 0, 0},
                                           LevelCase{11, 0, 14, 0x0077FF, 6}, LevelCase{12, 0, 15, 0x00AAFF, 8},
                                           LevelCase{14, 0, 17, 0x00FFFF, 10}, LevelCase{25, 0, 17, 0x00FFFF, 10}));

// With the field panel at 20 the caption goes to 20 / 2 - 12 = -2. The number would sit 8 higher,
// at -10, and is held at 7 instead.
TEST_F(RegroupDisplayTest, LevelNumberLabelStaysSevenPixelsFromTheTop) {
  Start(kTwoAndTwo, 2, 2, 2);
  FormM->Panel6->Top = 20;
  LevelShown = 12;
  ShowLevelIndicator();
  EXPECT_EQ(FormM->Levelimage->Top(), -2);
  EXPECT_EQ(FormM->Level11enhoger->Top(), 7);
}

TEST_F(RegroupDisplayTest, SixteenColoursShowTheLevelAsText) {
  const std::pair<int, std::string> captions[] = {{1, "Level:"}, {2, "Nivel:"}, {3, "Niveau:"}, {5, "Niveau:"}};
  for (const auto& [language, text] : captions) {
    for (int fieldTop : {80, 20}) {
      SCOPED_TRACE(text + " at " + std::to_string(fieldTop));
      Start(kTwoAndTwo, 2, 2, 1);
      ColorMode = 1;
      Language = language;
      LevelShown = 7;
      // Comes after Start, which puts the panel back to 80.
      FormM->Panel6->Top = fieldTop;
      ShowLevelIndicator();
      TLabel* caption = FormM->Levellabel16kleuren;
      TLabel* number = FormM->Level11enhoger;
      EXPECT_TRUE(caption->Visible());
      EXPECT_TRUE(number->Visible());
      EXPECT_FALSE(FormM->Levelimage->Visible());
      EXPECT_EQ(caption->Caption(), text);
      EXPECT_EQ(number->Caption(), "7");
      EXPECT_EQ(caption->Font->Size(), fieldTop > 20 ? 11 : 9);
      EXPECT_EQ(number->Font->Size(), fieldTop > 20 ? 11 : 9);
      EXPECT_EQ(caption->Font->Color(), 0x0077FFu);
      EXPECT_EQ(number->Font->Color(), 0x0099FFu);
      // The high field gives 80 / 2 - 12 = 28. The low one would give -2, which is held at 7.
      EXPECT_EQ(caption->Top(), fieldTop > 20 ? 28 : 7);
      EXPECT_EQ(number->Top(), caption->Top());
      EXPECT_EQ(caption->Left(), Round((FormM->Width - caption->Width) / 2.0 - 12));
      EXPECT_EQ(number->Left(), caption->Left + caption->Width + 3);
    }
  }
  // Relies on the loop having ended with language 5 in sixteen colours, whose caption is the one
  // that must remain.
  Language = 4;  // no text: the caption stays
  ShowLevelIndicator();
  EXPECT_EQ(FormM->Levellabel16kleuren->Caption(), "Niveau:");
}

TEST_F(RegroupDisplayTest, NoLevelIndicatorInATwoPersonGame) {
  for (int colorMode : {1, 2}) {
    Start(kTwoAndTwo, 2, 2, 4);
    ColorMode = colorMode;
    LevelShown = 3;
    // Even with no level to show, the call must still take the notice down.
    FormM->Panelregroeperen->Visible = true;
    ShowLevelIndicator();
    EXPECT_FALSE(FormM->Levelimage->Visible());
    EXPECT_FALSE(FormM->Level3->Visible());
    EXPECT_FALSE(FormM->Level11enhoger->Visible());
    EXPECT_FALSE(FormM->Levellabel16kleuren->Visible());
    EXPECT_FALSE(FormM->Level1Label->Visible());
    EXPECT_FALSE(FormM->Panelregroeperen->Visible());
  }
}

TEST_F(RegroupDisplayTest, SmallScoreLayoutShowsTheTopLineLevelIn256ColoursOnly) {
  Start(kTwoAndTwo, 2, 2, 1);
  ShowLevelImages = 0;
  // Sixteen colours come first, while the label is still hidden, so that its appearance in the
  // second half is due to the change of colour mode.
  ColorMode = 1;
  ShowLevelIndicator();
  EXPECT_FALSE(FormM->Level1Label->Visible());
  ColorMode = 2;
  ShowLevelIndicator();
  EXPECT_TRUE(FormM->Level1Label->Visible());
  EXPECT_TRUE(FormM->Level2Label->Visible());
  EXPECT_FALSE(FormM->Levelimage->Visible());
}

TEST_F(RegroupDisplayTest, StoppedBattleShowsNoDisplays) {
  Start(kTwoAndTwo, 2, 2, 1);
  BattleStopped = 1;
  ShowRegroupNotice();
  EXPECT_FALSE(FormM->Panelregroeperen->Visible());
  // Shown by hand to prove that the second call returns before its usual hiding of the notice.
  FormM->Panelregroeperen->Visible = true;
  ShowLevelIndicator();
  EXPECT_TRUE(FormM->Panelregroeperen->Visible());
  EXPECT_FALSE(FormM->Levelimage->Visible());
}

TEST_F(RegroupDisplayTest, LevelPicturesAreStoredOpaque) {
  std::vector<TImage*> pictures = {FormM->Levelimage};
  for (int i = 1; i <= 10; ++i) pictures.push_back(FormM->LevelPicture(i));
  for (TImage* p : pictures) {
    // Stops the test here, since the next line reads the bitmap through a pointer.
    ASSERT_TRUE(p->HasPicture());
    EXPECT_EQ(qAlpha(p->Bitmap()->pixel(0, 0)), 255);
  }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Random battles: moves, number changes, timer ticks and lost pairs in any order keep the shape.

class RegroupProperty : public RegroupTest {
 protected:
  // What a shot does to the grid: the enemy's front pair of the shooter's row falls, or on a miss the
  // shooter's own front pair; a cannon that lost its cell is relocated; then the regroup.
  static void LosePair(int shooter) {
    // A shot from the left at a row with enemy soldiers costs the right army two cells; with none
    // there, the left army loses two of its own.
    const int enemy = shooter == 1 ? 2 : 1;
    const int row = shooter == 1 ? LeftCannonRow : RightCannonRow;
    const int side = ArmyFront(enemy, row) != 0 ? enemy : shooter;
    const int front = ArmyFront(side, row);
    // Nothing falls if the row is empty on both sides. In the test below a cannon stands on a
    // soldier, so a loss takes exactly two cells.
    if (front == 0) return;
    // The back of the left army is towards column 1 and that of the right army towards the last
    // column: behind a left front in column 4 is 3, behind a right front in column 5 is 6. Rows
    // keep an even number of soldiers, so the second cell is filled.
    const int behind = side == 1 ? front - 1 : front + 1;
    // The grid is emptied before the cannon is relocated and the armies regroup, as both must work
    // from what is left.
    ArmyGrid[front][row] = ArmyGrid[behind][row] = 0;
    DrawEmptyCell(front, row);
    DrawEmptyCell(behind, row);
    // The army that loses a pair may have its cannon in another row, and then the cannon stays
    // where it is.
    if (side == 1 && (LeftCannonColumn == front || LeftCannonColumn == behind) && LeftCannonRow == row)
      RelocateLeftCannon();
    if (side == 2 && (RightCannonColumn == front || RightCannonColumn == behind) && RightCannonRow == row)
      RelocateRightCannon();
    RegroupArmies();
  }
};

TEST_F(RegroupProperty, RandomActionsKeepEveryArmyInShape) {
  // The test has its own generator with a fixed start, so a failure comes back on each run with
  // the same battle and step numbers.
  std::uint32_t state = 2024;
  auto next = [&state](int range) {
    state = state * 1664525u + 1013904223u;
    // The lowest bits of such a generator repeat after a few steps, so they are shifted away
    // before the remainder is taken.
    return static_cast<int>((state >> 8) % static_cast<std::uint32_t>(range));
  };
  for (int battle = 0; battle < 24; ++battle) {
    // Gives 2, 4, 6 or 8 columns an army and 2 to 8 rows, each cell holding 1 to 9. The even width
    // is what lets soldiers fall in pairs.
    const int n = 2 * (1 + next(4));
    const int rows = 2 + next(7);
    std::vector<std::string> field;
    for (int r = 0; r < rows; ++r) {
      std::string row;
      for (int c = 0; c < 2 * n; ++c) row += static_cast<char>('1' + next(9));
      field.push_back(row);
    }
    // Both rows stay inside the field: 2 rows give 1 and 2, and 7 rows give 4 and 5, as 3.5 rounds
    // to the even 4. The mode comes out as 1 or 4.
    Start(field, Round(rows / 2.0), Round(rows / 2.0) + 1, 1 + 3 * next(2));
    RandSeed = static_cast<std::uint32_t>(battle);
    for (int step = 0; step < 150 && ArmyCells(1) > 0 && ArmyCells(2) > 0; ++step) {
      const int action = next(14);
      const int leftBefore = ArmyCells(1), rightBefore = ArmyCells(2);
      switch (action) {
        case 0: LeftCannonUp(); break;
        case 1: LeftCannonDown(); break;
        case 2: RightCannonUp(); break;
        case 3: RightCannonDown(); break;
        case 4: LeftNumberLarger(); break;
        case 5: LeftNumberSmaller(); break;
        case 6: RightNumberLarger(); break;
        case 7: RightNumberSmaller(); break;
        case 8: CannonWaitTick(1); break;
        case 9: CannonWaitTick(2); break;
        case 10:
          // The draw is made once, at the start of the loop, and gives 1 to 20 ticks, so a glide
          // may be left half done when the next action arrives.
          for (int t = next(20); t >= 0; --t) CannonGlideTick(1);
          break;
        case 11:
          for (int t = next(20); t >= 0; --t) CannonGlideTick(2);
          break;
        // Actions 12 and 13 are the lost pairs, fired by the left and the right side.
        default: LosePair(action == 12 ? 1 : 2); break;
      }
      // Checked after each step, so the message names the very action that broke the shape.
      const std::string breach = BattleInvariantBreach();
      ASSERT_EQ(breach, "") << "battle " << battle << " step " << step << " action " << action;
      // Moves, number changes and ticks may alter numbers and cannons but not the count of
      // soldiers.
      if (action < 12) {
        ASSERT_EQ(ArmyCells(1), leftBefore);
        ASSERT_EQ(ArmyCells(2), rightBefore);
      } else {
        ASSERT_EQ(ArmyCells(1) + ArmyCells(2), leftBefore + rightBefore - 2);
      }
      // Left out when the pair was an army's last, as no row can be shared then.
      if (action >= 12 && ArmyCells(1) > 0 && ArmyCells(2) > 0) {
        ASSERT_TRUE(ArmiesShareARow());
      }
    }
    // A battle can end in the middle of a glide, which must not run on into the next field.
    ResetCannonMoves();
  }
}
