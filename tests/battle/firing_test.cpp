// Firing and scoring: the shot table for both sides, the score step, the flights of the shot pictures
// and shots that run inside each other's waits.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "battle/firing.h"
#include "battle/regroup.h"
#include "battle/sound.h"
#include "battle/state.h"
#include "battle/battle_view.h"
#include "platform/rtl.h"
#include "platform/services.h"
#include "shot_support.h"

namespace {

const std::vector<unsigned> HitTones = {230, 260, 290, 320, 350, 380, 410, 440};
const std::vector<unsigned> MissTones = {570, 540, 510, 480, 450, 420, 390, 360};
const std::vector<unsigned> BonusTones = {540, 560, 580, 600, 620};

std::vector<unsigned> Join(std::vector<unsigned> a, const std::vector<unsigned>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// ---------------------------------------------------------------------------------------------
// The shot table. Three rows of four columns per army; the shot runs along row 2, rows 1 and 3 stay
// full so no regroup follows. The enemy's soldiers of row 2 are given from its front backwards.

struct ShotCase {
  std::string name;
  std::vector<int> enemy;  // from the front backwards
  int number;              // the shooter's cannon number
  std::vector<int> enemyAfter;
  bool hit;
  bool bonus;
};

const ShotCase ShotCases[] = {
    {"SumOfTwo", {7, 5, 3, 9}, 12, {3, 9}, true, false},
    {"SumOfFour", {7, 5, 3, 9}, 24, {}, true, true},
    {"SumBeforePairRule", {5, 4}, 9, {}, true, false},
    // 6 * 2 would take the front pair; the run of four adding up to 12 comes first and pays its bonus.
    {"RunOfFourBeforeThePairRule", {6, 2, 3, 1}, 12, {}, true, true},
    // 5 + 3 + 2 is an odd run: no rule matches.
    {"OddRunMisses", {5, 3, 2, 6}, 10, {5, 3, 2, 6}, false, false},
    {"Difference", {9, 4}, 5, {}, true, false},
    {"Product", {9, 4}, 36, {}, true, false},
    {"ExactQuotient", {12, 4}, 3, {}, true, false},
    {"QuotientWithRemainderMisses", {13, 4}, 3, {13, 4}, false, false},
    {"NegativeDifferenceMisses", {4, 9}, 5, {4, 9}, false, false},
    {"NoEnemyInTheRowMisses", {}, 5, {}, false, false},
};

class ShotTable : public ShotFixture, public ::testing::WithParamInterface<std::tuple<ShotCase, int>> {
 protected:
  // Row 2 of the enemy as a full row of four cells, its soldiers at its back.
  static std::vector<int> EnemyCells(const std::vector<int>& fromFront, int enemySide) {
    std::vector<int> cells(4, 0);
    const int k = static_cast<int>(fromFront.size());
    for (int i = 0; i < k; ++i) {
      if (enemySide == 2)
        cells[4 - k + i] = fromFront[i];  // right army: back is column 8
      else
        cells[k - 1 - i] = fromFront[i];  // left army: back is column 1
    }
    return cells;
  }
};

TEST_P(ShotTable, ResolvesClearsAndScores) {
  const auto& [c, side] = GetParam();
  const int enemySide = 3 - side;
  std::vector<int> own = side == 1 ? std::vector<int>{1, 1, 1, c.number} : std::vector<int>{c.number, 1, 1, 1};
  std::vector<int> enemy = EnemyCells(c.enemy, enemySide);
  std::vector<int> row2 = side == 1 ? own : enemy;
  row2.insert(row2.end(), (side == 1 ? enemy : own).begin(), (side == 1 ? enemy : own).end());
  Start({{1, 1, 1, 1, 1, 1, 1, 1}, row2, {1, 1, 1, 1, 1, 1, 1, 1}});
  PlaceCannon(side, 2);
  PlaceCannon(enemySide, 1);

  (side == 1 ? LeftFire : RightFire)();

  const std::vector<int> enemyAfter = EnemyCells(c.enemyAfter, enemySide);
  const std::vector<int> ownAfter = c.hit ? own : (side == 1 ? std::vector<int>{1, 1, 0, 0} : std::vector<int>{0, 0, 1, 1});
  std::vector<int> expected = side == 1 ? ownAfter : enemyAfter;
  expected.insert(expected.end(), (side == 1 ? enemyAfter : ownAfter).begin(),
                  (side == 1 ? enemyAfter : ownAfter).end());
  EXPECT_EQ(Row(2), expected);
  EXPECT_EQ(Frequencies(fakes->tones.beeps),
            c.hit ? (c.bonus ? Join(BonusTones, HitTones) : HitTones) : MissTones);
  const int score = side == 1 ? LeftScore : RightScore;
  if (c.hit)
    EXPECT_GT(score, 0);
  else
    EXPECT_EQ(score, 0);
  EXPECT_EQ(side == 1 ? RightScore : LeftScore, 0);
  EXPECT_EQ(side == 1 ? LeftReady : RightReady, 1);
  EXPECT_EQ(ShotDepth, 0);
  EXPECT_EQ(side == 1 ? LeftShooting : RightShooting, 0);
  EXPECT_FALSE(view.ShotShown(BattleView::ShotPicture::Hit));
  EXPECT_FALSE(view.ShotShown(BattleView::ShotPicture::Miss));
  CountSoldiers();
  EXPECT_TRUE(ArmiesIntact());
}

INSTANTIATE_TEST_SUITE_P(BothSides, ShotTable, ::testing::Combine(::testing::ValuesIn(ShotCases), ::testing::Values(1, 2)),
                         [](const auto& info) {
                           return std::get<0>(info.param).name + (std::get<1>(info.param) == 1 ? "_Left" : "_Right");
                         });

class FiringTest : public ShotFixture {};

TEST_F(FiringTest, RunOfFourBonusIsTwiceTheLevel) {
  // Full armies at level 3 after ten seconds: the hit itself brings 3 + 495 * 1 / 1000.
  Start({{1, 1, 1, 1, 1, 1, 1, 1}, {1, 1, 1, 16, 7, 5, 3, 1}, {1, 1, 1, 1, 1, 1, 1, 1}}, 3, 1);
  PlaceCannon(1, 2);
  PlaceCannon(2, 1);
  LeftFire();
  EXPECT_DOUBLE_EQ(LeftScoreValue, 3 + 0.495 + 2 * 3);
  EXPECT_EQ(LeftScore, 9);
  EXPECT_EQ(view.score[1], "9");
  EXPECT_EQ(view.score[1], "9");
}

TEST_F(FiringTest, EnemyCannonOnTheDestroyedPairMovesToAnotherSoldier) {
  Start({{1, 1, 1, 1, 1, 1, 1, 1}, {1, 1, 1, 5, 0, 0, 2, 3}, {1, 1, 1, 1, 1, 1, 1, 1}});
  PlaceCannon(1, 2);
  PlaceCannon(2, 2);
  LeftFire();
  EXPECT_EQ(Row(2), (std::vector<int>{1, 1, 1, 5, 0, 0, 0, 0}));
  EXPECT_NE(RightCannonRow, 2);
  EXPECT_EQ(RightCannonColumn, 5);
  CountSoldiers();
  EXPECT_TRUE(ArmiesIntact());
}

TEST_F(FiringTest, EnemyCannonInTheFrontsColumnInAnotherRowIsDrawnAgainInPlace) {
  Start({{1, 1, 1, 1, 4, 4, 1, 1}, {1, 1, 1, 5, 2, 3, 1, 1}, {1, 1, 1, 1, 1, 1, 1, 1}});
  PlaceCannon(1, 2);
  PlaceCannon(2, 1);  // column 5, the column of row 2's front
  view.cells.clear();
  LeftFire();
  EXPECT_EQ(Row(2), (std::vector<int>{1, 1, 1, 5, 0, 0, 1, 1}));
  EXPECT_EQ(RightCannonColumn, 5);
  EXPECT_EQ(RightCannonRow, 1);
  const RecordingView::Cell cannon{RecordingView::Kind::Cannon, 4, 5, 1};
  const RecordingView::Cell cleared{RecordingView::Kind::Empty, 0, 6, 2};
  const auto drawn = std::find(view.cells.begin(), view.cells.end(), cannon);
  ASSERT_NE(drawn, view.cells.end()) << "the right cannon was not drawn again";
  EXPECT_LT(std::find(view.cells.begin(), view.cells.end(), cleared), drawn);  // after the pair fell
}

TEST_F(FiringTest, MissCostsTheShootersFrontPairAndMovesItsCannon) {
  Start({{1, 1, 1, 1, 1, 1, 1, 1}, {1, 1, 1, 2, 9, 9, 9, 9}, {1, 1, 1, 1, 1, 1, 1, 1}}, 1, 1);
  PlaceCannon(1, 2);
  PlaceCannon(2, 1);
  LeftScoreValue = 4.0;
  LeftFire();
  EXPECT_EQ(Row(2), (std::vector<int>{1, 1, 0, 0, 9, 9, 9, 9}));
  EXPECT_EQ(LeftCannonColumn, 2);
  EXPECT_EQ(LeftCannonRow, 2);
  EXPECT_DOUBLE_EQ(LeftScoreValue, 4.0);
}

TEST_F(FiringTest, ShotWhileTheBattleIsStoppedDoesNothing) {
  Start({{1, 1, 1, 1, 1, 1, 1, 1}, {1, 1, 1, 2, 1, 1, 1, 1}});
  PlaceCannon(1, 2);
  BattleStopped = 1;
  int col = 7;
  EXPECT_FALSE(FindFrontSoldier(1, col));
  LeftFire();
  EXPECT_EQ(Row(2), (std::vector<int>{1, 1, 1, 2, 1, 1, 1, 1}));
  EXPECT_TRUE(fakes->tones.beeps.empty());
  EXPECT_EQ(LeftReady, 1);
}

// ---------------------------------------------------------------------------------------------
// The score step.

struct ScoreCase {
  std::string name;
  int side, level, mode;
  double clockStart;
  TTimeOfDay now;
  std::vector<std::vector<int>> rows;  // the shooter fires along row 1 at a pair that adds up
  double startValue, otherValue;
  double expectedValue;
};

// Rows of four columns per army: the shooter's row 1 front holds 2, the enemy's front pair 1 + 1.
const std::vector<std::vector<int>> Full = {{1, 1, 1, 2, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1, 1, 1}};
const std::vector<std::vector<int>> FullRight = {{1, 1, 1, 1, 2, 1, 1, 1}, {1, 1, 1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1, 1, 1}};
const std::vector<std::vector<int>> EnemyDown2 = {{1, 1, 1, 2, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 0, 0, 1, 1}};
constexpr double Noon = 12 * 3600.0;

const ScoreCase ScoreCases[] = {
    {"FirstHitOfTheGame", 1, 1, 1, Noon, {12, 0, 10, 0}, Full, 0, 0, 1.055},
    {"FirstHitRightSide", 2, 1, 2, Noon, {12, 0, 10, 0}, FullRight, 0, 0, 1.055},
    {"TwoPersonBaseIsThirty", 1, 3, 4, Noon, {12, 0, 10, 0}, Full, 0, 0, 3.03},
    {"BaseGrowsWithTheLevel", 1, 3, 1, Noon, {12, 0, 10, 0}, Full, 0, 0, 3.495},
    {"SoldiersAlreadyDestroyedCount", 1, 1, 1, Noon, {12, 0, 10, 0}, EnemyDown2, 0, 0, 1.11},
    {"AddsToTheRunningValue", 1, 1, 1, Noon, {12, 0, 10, 0}, Full, 7.25, 0, 8.305},
    {"HundredthsCount", 1, 1, 1, Noon, {12, 0, 5, 500}, Full, 0, 0, 1.1},
    {"ClockAcrossMidnight", 1, 1, 1, 86395.0, {0, 0, 5, 0}, Full, 0, 0, 1.055},
    {"NoTimeElapsedCountsOneHundredth", 1, 1, 1, Noon, {12, 0, 0, 0}, Full, 0, 0, 56.0},
};

class ScoreStep : public ShotFixture, public ::testing::WithParamInterface<ScoreCase> {};

TEST_P(ScoreStep, AddsLevelAndTimedPoints) {
  const ScoreCase& c = GetParam();
  Start(c.rows, c.level, c.mode);
  PlaceCannon(c.side, 1);
  PlaceCannon(3 - c.side, 2);
  ScoreClockStart = c.clockStart;
  fakes->clock.time = c.now;
  (c.side == 1 ? LeftScoreValue : RightScoreValue) = c.startValue;
  (c.side == 1 ? RightScoreValue : LeftScoreValue) = c.otherValue;
  (c.side == 1 ? LeftFire : RightFire)();
  EXPECT_NEAR(c.side == 1 ? LeftScoreValue : RightScoreValue, c.expectedValue, 1e-9);
  EXPECT_EQ(c.side == 1 ? LeftScore : RightScore, Round(c.expectedValue));
}

INSTANTIATE_TEST_SUITE_P(Cases, ScoreStep, ::testing::ValuesIn(ScoreCases),
                         [](const auto& info) { return info.param.name; });

// The clamp: a side that has lost more than two soldiers more than the other cannot lead on points.
// The left (10 soldiers) fires a run of four (bonus 2) at the right; the right holds 16, 14 or 12.
struct ClampCase {
  std::string name;
  std::vector<int> rightBlocks;  // right soldiers in rows 2 to 5
  double leftValue, rightValue;
  double expected;
};

const ClampCase ClampCases[] = {
    {"SixteenAgainstTenCutsThenAddsTheBonus", {4, 4, 2, 2}, 50, 20, 20 + 2},
    {"FourteenAgainstTenCuts", {4, 2, 2, 2}, 50, 20, 20 + 2},
    {"NoCutWhenNotLeading", {4, 4, 2, 2}, 10, 20, 10 + 1 + 55 * 4 / 1000.0 + 2},
    {"NoCutAtTwoMore", {2, 2, 2, 2}, 50, 20, 50 + 1 + 55 * 8 / 1000.0 + 2},
};

class ScoreClamp : public ShotFixture, public ::testing::WithParamInterface<ClampCase> {};

TEST_P(ScoreClamp, HoldsTheLoserBackBeforeTheBonus) {
  const ClampCase& c = GetParam();
  std::vector<std::vector<int>> rows = {{1, 14, 0, 0, 2, 3, 4, 5}};  // the left fires a run of four
  for (int k : c.rightBlocks) {
    std::vector<int> row = {1, 1, 0, 0, 0, 0, 0, 0};  // ten left soldiers in all
    for (int i = 0; i < k; ++i) row[7 - i] = 1;
    rows.push_back(row);
  }
  Start(rows, 1, 1);
  PlaceCannon(1, 1);
  PlaceCannon(2, 2);
  LeftScoreValue = c.leftValue;
  RightScoreValue = c.rightValue;
  LeftFire();
  EXPECT_NEAR(LeftScoreValue, c.expected, 1e-9);
  EXPECT_EQ(LeftScore, Round(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, ScoreClamp, ::testing::ValuesIn(ClampCases),
                         [](const auto& info) { return info.param.name; });

TEST_F(FiringTest, ScoreBeyondThirtyTwoBitsSaturatesTheShownScore) {
  // 55 * level * level no longer fits in 32 bits; the running value keeps it, the shown score saturates.
  Start(Full, 10000, 1);
  PlaceCannon(1, 1);
  PlaceCannon(2, 2);
  fakes->clock.time = {12, 0, 0, 0};  // elapsed counts as one hundredth
  LeftFire();
  EXPECT_DOUBLE_EQ(LeftScoreValue, 10000 + 55.0 * 10000 * 10000);
  EXPECT_EQ(LeftScore, std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(view.score[1], "2147483647");
}

TEST_F(FiringTest, CountsShownDuringTheHitStillIncludeTheFallingSoldiers) {
  Start(Full, 1, 1);
  PlaceCannon(1, 1);
  PlaceCannon(2, 2);
  view.armySize[2] = "?";
  LeftFire();
  EXPECT_EQ(view.armySize[2], "12");  // counted by the hit, before its pair fell
  EXPECT_EQ(RightSoldierCount, 11);  // the full army's first hit counts as one soldier until recounted
  CountSoldiers();
  EXPECT_EQ(RightSoldierCount, 10);
}

// ---------------------------------------------------------------------------------------------
// Flights of the shot pictures: the place of the picture at every step's wait.

class FlightRecorder : public ScriptedPump {
 public:
  FlightRecorder(FakeClock& c, const RecordingView& v) : ScriptedPump(c), view(v) {}
  std::vector<std::pair<int, int>> hits, misses;
  void WaitForEvents(int ms) override {
    Record(BattleView::ShotPicture::Hit, hits);
    Record(BattleView::ShotPicture::Miss, misses);
    ScriptedPump::WaitForEvents(ms);
  }

 private:
  void Record(BattleView::ShotPicture picture, std::vector<std::pair<int, int>>& places) {
    if (!view.ShotShown(picture) || view.ShotPlaces(picture).empty()) return;
    const RecordingView::Place& p = view.ShotPlaces(picture).back();
    places.emplace_back(p.left, p.top);
  }
  const RecordingView& view;
};

class ShotFlight : public ShotFixture {
 protected:
  void SetUp() override {
    ShotFixture::SetUp();
    recorder = std::make_unique<FlightRecorder>(fakes->clock, view);
    Services::SetPump(recorder.get());
  }
  void TearDown() override {
    Services::SetPump(&fakes->pump);
    ShotFixture::TearDown();
  }
  static std::vector<std::pair<int, int>> At(int top, const std::vector<int>& lefts) {
    std::vector<std::pair<int, int>> v;
    for (int l : lefts) v.emplace_back(l, top);
    return v;
  }
  std::unique_ptr<FlightRecorder> recorder;
};

// Cells of 30 pixels, four columns per army, the right army ending at x = 400; the shot runs in row 2.
TEST_F(ShotFlight, LeftHitFliesFromTheCellInFrontToTheTarget) {
  Start({{1, 1, 1, 1, 1, 1, 1, 1}, {1, 1, 1, 2, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1, 1, 1}});
  PlaceCannon(1, 2);
  PlaceCannon(2, 1);
  LeftFire();
  EXPECT_EQ(recorder->hits, At(38, {123, 153, 183, 213, 243, 273}));
  EXPECT_TRUE(recorder->misses.empty());
}

TEST_F(ShotFlight, LeftHitOnAFrontFurtherBack) {
  Start({{1, 1, 1, 1, 1, 1, 1, 1}, {1, 1, 1, 2, 0, 0, 1, 1}, {1, 1, 1, 1, 1, 1, 1, 1}});
  PlaceCannon(1, 2);
  PlaceCannon(2, 1);
  LeftFire();
  EXPECT_EQ(recorder->hits, At(38, {123, 153, 183, 213, 243, 273, 303, 333}));
}

TEST_F(ShotFlight, LeftMissFliesOutToTheFrontAndBack) {
  Start({{1, 1, 1, 1, 1, 1, 1, 1}, {1, 1, 1, 9, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1, 1, 1}});
  PlaceCannon(1, 2);
  PlaceCannon(2, 1);
  LeftFire();
  EXPECT_EQ(recorder->misses, At(38, {120, 150, 180, 210, 240, 265, 240, 210, 180, 150, 120}));
}

TEST_F(ShotFlight, LeftMissIntoAnEmptyRowFliesToTheFarEdge) {
  Start({{1, 1, 1, 1, 1, 1, 1, 1}, {1, 1, 1, 9, 0, 0, 0, 0}, {1, 1, 1, 1, 1, 1, 1, 1}});
  PlaceCannon(1, 2);
  PlaceCannon(2, 1);
  LeftFire();
  EXPECT_EQ(recorder->misses, At(38, {120, 150, 180, 210, 240, 270, 300, 330, 360, 385,  // out
                                      360, 330, 300, 270, 240, 210, 180, 150, 120}));
}

TEST_F(ShotFlight, RightHit) {
  Start({{1, 1, 1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 2, 1, 1, 1}, {1, 1, 1, 1, 1, 1, 1, 1}});
  PlaceCannon(2, 2);
  PlaceCannon(1, 1);
  RightFire();
  EXPECT_EQ(recorder->hits, At(39, {256, 236, 206, 176, 146, 116}));
}

TEST_F(ShotFlight, RightMissOutAndBack) {
  Start({{1, 1, 1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 9, 1, 1, 1}, {1, 1, 1, 1, 1, 1, 1, 1}});
  PlaceCannon(2, 2);
  PlaceCannon(1, 1);
  RightFire();
  EXPECT_EQ(recorder->misses, At(39, {256, 211, 181, 151, 121, 121, 151, 181, 211, 241}));
}

TEST_F(ShotFlight, RightMissIntoAnEmptyRowFliesToTheFarEdge) {
  Start({{1, 1, 1, 1, 1, 1, 1, 1}, {0, 0, 0, 0, 9, 1, 1, 1}, {1, 1, 1, 1, 1, 1, 1, 1}});
  PlaceCannon(2, 2);
  PlaceCannon(1, 1);
  RightFire();
  EXPECT_EQ(recorder->misses, At(39, {256, 211, 181, 151, 121, 91, 61, 31, 1,  // out
                                      1, 31, 61, 91, 121, 151, 181, 211, 241}));
}

// ---------------------------------------------------------------------------------------------
// Shots inside shots: actions of the pump run inside the waits of a shot's flight.

class NestedShots : public ShotFixture {};

TEST_F(NestedShots, OtherSidesMissVoidsAHitOnTheCellsItLost) {
  // The left aims its run of four (2 + 3 + 1 + 1 = 7) at the right; while the picture flies the
  // right fires from that row, misses and loses its front pair. The left's shot no longer finds what
  // it aimed at: no score, nothing cleared, and the right cannon keeps its new soldier.
  Start({{1, 1, 1, 1, 1, 1, 1, 1}, {1, 1, 1, 7, 2, 3, 1, 1}, {1, 1, 1, 1, 1, 1, 1, 1}});
  PlaceCannon(1, 2);
  PlaceCannon(2, 2);
  fakes->pump.After(30, [] { Press(2, Key::Fire); });
  Press(1, Key::Fire);
  EXPECT_EQ(Row(2), (std::vector<int>{1, 1, 1, 7, 0, 0, 1, 1}));
  EXPECT_EQ(RightCannonColumn, 7);
  EXPECT_EQ(RightCannonRow, 2);
  EXPECT_EQ(LeftScoreValue, 0.0);
  EXPECT_EQ(LeftReady, 1);
  EXPECT_EQ(RightReady, 1);
  EXPECT_EQ(ShotDepth, 0);
  EXPECT_TRUE(ArmiesIntact());
}

TEST_F(NestedShots, RegroupAskedForByANestedShotWaitsForTheOuterShot) {
  // Row 1 holds only left soldiers, row 3 only right ones. The left fires at the right's front pair of
  // row 2; meanwhile the right destroys the left's last pair of row 2, so no row holds both armies.
  Start({{1, 1, 0, 0, 0, 0, 0, 0}, {3, 4, 0, 0, 1, 3, 5, 5}, {0, 0, 0, 0, 1, 1, 1, 1}});
  PlaceCannon(1, 2);
  PlaceCannon(2, 2);
  bool pendingInside = false, noticeInside = true;
  std::vector<int> row1Inside;
  fakes->pump.After(30, [&] {
    Press(2, Key::Fire);
    pendingInside = RegroupPending == 1;
    noticeInside = view.noticeShown;
    row1Inside = Row(1);
  });
  Press(1, Key::Fire);
  EXPECT_TRUE(pendingInside);
  EXPECT_FALSE(noticeInside);
  EXPECT_EQ(row1Inside, (std::vector<int>{1, 1, 0, 0, 0, 0, 0, 0}));  // the rows did not move under the shot
  EXPECT_GT(LeftScoreValue, 0.0);   // the outer hit still stood
  EXPECT_GT(RightScoreValue, 0.0);
  EXPECT_EQ(RegroupPending, 0);
  EXPECT_TRUE(ArmiesShareARow());  // the outer shot's end regrouped
  EXPECT_FALSE(view.noticeShown);
  EXPECT_EQ(LeftReady + RightReady, 2);
  EXPECT_TRUE(ArmiesIntact());
}

TEST_F(NestedShots, MissIsVoidWhenItsOwnPairWasHitMeanwhile) {
  // The left misses (9 against 11, 1, 1, 1); while its picture flies the right destroys the left's
  // front pair (2 + 9 = 11). The left loses no second pair.
  Start({{1, 1, 1, 1, 1, 1, 1, 1}, {1, 1, 2, 9, 11, 1, 1, 1}, {1, 1, 1, 1, 1, 1, 1, 1}});
  PlaceCannon(1, 2);
  PlaceCannon(2, 2);
  fakes->pump.After(30, [] { Press(2, Key::Fire); });
  Press(1, Key::Fire);
  EXPECT_EQ(Row(2), (std::vector<int>{1, 1, 0, 0, 11, 1, 1, 1}));
  EXPECT_EQ(LeftCannonColumn, 2);
  EXPECT_EQ(LeftCannonRow, 2);
  EXPECT_TRUE(ArmiesIntact());
}

TEST_F(NestedShots, EnemyCannonOnAClearedCellIsAlwaysMoved) {
  // The left's run of four stands; during its bonus tune the right misses from row 2 and moves onto
  // column 7, which the left's hit then clears. The right cannon must not stay on the empty cell.
  Start({{1, 1, 1, 1, 1, 1, 1, 1}, {1, 1, 1, 7, 2, 3, 1, 1}, {1, 1, 1, 1, 1, 1, 1, 1}});
  PlaceCannon(1, 2);
  PlaceCannon(2, 2);
  fakes->pump.After(160, [] { Press(2, Key::Fire); });  // after the flight, inside the bonus tune
  Press(1, Key::Fire);
  EXPECT_EQ(Row(2), (std::vector<int>{1, 1, 1, 7, 0, 0, 0, 0}));
  EXPECT_GT(LeftScoreValue, 0.0);
  EXPECT_NE(RightCannonRow, 2);
  EXPECT_TRUE(ArmiesIntact());
}

TEST_F(NestedShots, OwnFireDuringOwnShotIsRefused) {
  // While the left's picture flies, the right's locked number attempt makes the left ready again; the
  // left's fire still does nothing until its shot has ended.
  Start({{1, 1, 1, 1, 1, 1, 1, 1}, {1, 1, 1, 12, 7, 5, 3, 9}, {1, 1, 1, 1, 1, 1, 1, 1}});
  PlaceCannon(1, 2);
  PlaceCannon(2, 1);
  RightLocked = 1;
  bool shootingInside = false;
  std::uint32_t before = 0, after = 0;
  std::vector<int> rowAfterSecond;
  fakes->pump.After(30, [&] {
    RightNumberLarger();
    shootingInside = LeftShooting == 1 && LeftReady == 1;
    before = fakes->clock.now;
    LeftFire();
    after = fakes->clock.now;
    rowAfterSecond = Row(2);
  });
  LeftFire();
  EXPECT_TRUE(shootingInside);
  EXPECT_EQ(after, before);  // the second fire returned at once
  EXPECT_EQ(rowAfterSecond, (std::vector<int>{1, 1, 1, 12, 7, 5, 3, 9}));
  EXPECT_EQ(Row(2), (std::vector<int>{1, 1, 1, 12, 0, 0, 3, 9}));
  EXPECT_EQ(Frequencies(fakes->tones.beeps), HitTones);
  EXPECT_EQ(LeftShooting, 0);
  EXPECT_EQ(LeftReady, 1);
}

TEST_F(NestedShots, BattleStoppingDuringAHitSkipsTheScoreAndHidesThePicture) {
  Start({{1, 1, 1, 1, 1, 1, 1, 1}, {1, 1, 1, 12, 7, 5, 3, 9}, {1, 1, 1, 1, 1, 1, 1, 1}}, 1, 1);
  PlaceCannon(1, 2);
  PlaceCannon(2, 1);
  view.score[1] = "0";
  const std::uint32_t start = fakes->clock.now;
  fakes->pump.After(30, [] { BattleStopped = 1; });
  LeftFire();
  EXPECT_EQ(fakes->clock.now, start + 50);  // the wait under way ran out, the later steps did not wait
  EXPECT_FALSE(view.ShotShown(BattleView::ShotPicture::Hit));
  EXPECT_EQ(LeftScoreValue, 0.0);
  EXPECT_EQ(view.score[1], "0");
  EXPECT_EQ(Row(2), (std::vector<int>{1, 1, 1, 12, 7, 5, 3, 9}));
  EXPECT_TRUE(fakes->tones.beeps.empty());
  EXPECT_EQ(LeftReady, 0);  // the next set-up makes both sides ready
  EXPECT_EQ(LeftShooting, 0);
  EXPECT_EQ(ShotDepth, 0);
}

TEST_F(NestedShots, ShotOfABattleThatIsNoLongerCurrentStops) {
  // While the picture flies the screen is left and a new battle begins on the same grid.
  Start({{1, 1, 1, 1, 1, 1, 1, 1}, {1, 1, 1, 12, 7, 5, 3, 9}, {1, 1, 1, 1, 1, 1, 1, 1}}, 1, 1);
  PlaceCannon(1, 2);
  PlaceCannon(2, 1);
  fakes->pump.After(30, [] {
    ++BattleGeneration;
    BattleStopped = 0;
  });
  LeftFire();
  EXPECT_EQ(LeftScoreValue, 0.0);
  EXPECT_EQ(Row(2), (std::vector<int>{1, 1, 1, 12, 7, 5, 3, 9}));
  EXPECT_FALSE(view.ShotShown(BattleView::ShotPicture::Hit));
  EXPECT_TRUE(fakes->tones.beeps.empty());
  EXPECT_EQ(ShotDepth, 0);
}

}  // namespace
