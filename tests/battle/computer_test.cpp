// The computer player: its number setting, its choice of a row with scripted random numbers, the
// forcing counter, its pacing and the turn settings it makes; and the game-over test.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "battle/computer.h"
#include "battle/state.h"
#include "platform/rtl.h"
#include "shot_support.h"

namespace {

// The first seed from which the random generator gives exactly these draws: {range, value} pairs.
std::uint32_t SeedFor(const std::vector<std::pair<int, int>>& draws) {
  for (std::uint32_t seed = 1;; ++seed) {
    RandSeed = seed;
    bool all = true;
    for (const auto& [range, value] : draws)
      if (Random(range) != value) {
        all = false;
        break;
      }
    if (all) return seed;
  }
}

class ComputerFixture : public ShotFixture {
 protected:
  void SetUp() override {
    ShotFixture::SetUp();
    ComputerDelay = 100;
  }
  // n = 2 and one row per entry: which armies hold a pair in it.
  void Field(const std::vector<std::pair<bool, bool>>& rows, int mode = 1) {
    std::vector<std::vector<int>> cells;
    for (auto [left, right] : rows) cells.push_back({left ? 1 : 0, left ? 1 : 0, right ? 1 : 0, right ? 1 : 0});
    Start(cells, 1, mode);
  }
  static int LeftNumber() { return ArmyGrid[LeftCannonColumn][LeftCannonRow]; }
  static int RightNumber() { return ArmyGrid[RightCannonColumn][RightCannonRow]; }
};

// ---------------------------------------------------------------------------------------------
// Number setting of the left computer, cannon in row 1; the right army's cells of that row given.

struct NumberCase {
  std::string name;
  std::vector<int> right;  // columns n + 1 to 2n of the cannon's row
  int reach, strategy;
  int start, end;
  int rounds;
};

const NumberCase NumberCases[] = {
    // First pair 12 and 4: S 16, D 8, P 48, Q 3; the first target met on the way stops the steps.
    {"StopsAtTheDifference", {12, 4, 1, 1}, 0, 0, 5, 8, 3},
    {"StopsAtTheProductComingDown", {12, 4, 1, 1}, 0, 1, 50, 48, 2},
    {"StepsOnceOffATargetItStartsOn", {12, 4, 1, 1}, 1, 3, 8, 16, 8},
    {"QuotientOnTheWayUp", {12, 4, 1, 1}, 0, 0, 2, 3, 1},
    // 13 / 4 leaves a remainder: no quotient target; the difference 9 is the first met.
    {"QuotientOnlyWhenItDividesExactly", {13, 4, 1, 1}, 0, 0, 2, 9, 7},
    // Strategy 2 trims the row's sum to the first reach + 1 pairs of the right army.
    {"TrimmedToTheFrontPair", {3, 4, 5, 6, 7, 8, 9, 10}, 0, 2, 5, 7, 2},
    {"TrimmedToTwoPairs", {3, 4, 5, 6, 7, 8, 9, 10}, 1, 2, 20, 18, 2},
    {"WholeRowAtTheLastReach", {3, 4, 5, 6, 7, 8, 9, 10}, 3, 2, 50, 52, 2},
    {"TrimmingStopsAtAFrontFurtherBack", {0, 0, 0, 0, 5, 6, 7, 8}, 0, 2, 9, 11, 2},
    {"FirstPairGoneFallsBackToTrimming", {0, 0, 0, 0, 5, 6, 7, 8}, 0, 0, 9, 11, 2},
};

class ComputerNumber : public ComputerFixture, public ::testing::WithParamInterface<NumberCase> {};

TEST_P(ComputerNumber, StepsToTheFirstTargetMet) {
  const NumberCase& c = GetParam();
  const int n = static_cast<int>(c.right.size());
  std::vector<int> row1(n, 1), row2(2 * n, 1);
  row1.back() = c.start;
  row1.insert(row1.end(), c.right.begin(), c.right.end());
  Start({row1, row2}, 1, 1);
  PlaceCannon(1, 1);
  PlaceCannon(2, 2);
  RandSeed = SeedFor({{n / 2, c.reach}, {4, c.strategy}});
  const std::uint32_t t0 = fakes->clock.now;
  ComputerLeftSetNumber();
  EXPECT_EQ(LeftNumber(), c.end);
  EXPECT_EQ(fakes->clock.now - t0, static_cast<std::uint32_t>(c.rounds * ComputerDelay));
}

INSTANTIATE_TEST_SUITE_P(Cases, ComputerNumber, ::testing::ValuesIn(NumberCases),
                         [](const auto& info) { return info.param.name; });

TEST_F(ComputerFixture, RightComputerStepsTowardsTheLeftArmysFrontPair) {
  // Left row 1 from its back: 1, 1, 4, 12; the left's first pair (columns 4 and 3) is 12 and 4.
  Start({{1, 1, 4, 12, 5, 1, 1, 1}, {1, 1, 1, 1, 1, 1, 1, 1}}, 1, 2);
  PlaceCannon(2, 1);
  PlaceCannon(1, 2);
  RandSeed = SeedFor({{2, 0}, {4, 0}});
  ComputerRightSetNumber();
  EXPECT_EQ(RightNumber(), 8);  // 6, 7, 8: the difference
}

TEST_F(ComputerFixture, RefusedStepsKeepTryingUntilPaused) {
  Start({{1, 1, 1, 5, 12, 4, 1, 1}, {1, 1, 1, 1, 1, 1, 1, 1}}, 1, 1);
  PlaceCannon(1, 1);
  PlaceCannon(2, 2);
  LeftLocked = 1;
  RightReady = 0;
  const std::uint32_t t0 = fakes->clock.now;
  fakes->pump.After(1050, [] { Paused = 1; });
  ComputerLeftSetNumber();
  EXPECT_EQ(LeftNumber(), 5);
  EXPECT_EQ(RightReady, 1);  // every refused attempt hands readiness to the other side
  EXPECT_EQ(FaceOffSide, 1);
  EXPECT_EQ(fakes->clock.now - t0, 1100u);  // the wait under way when the pause began ran out
}

// ---------------------------------------------------------------------------------------------
// The choice of a row by the left computer. n = 2, five rows, the left army in every row.

struct RowCase {
  std::string name;
  std::set<int> rightRows;
  int leftCannonRow, rightCannonRow;
  Flag forcing;
  std::vector<std::pair<int, int>> draws;  // the coin, then one draw of 10 per candidate
  int col, row;
};

const RowCase RowCases[] = {
    // Candidates, coin 0: (4, 2), (4, 4), (3, 2), (3, 4); coin 1: (4, 4), (4, 2), (3, 4), (3, 2).
    {"EqualDistancesLastCandidateWins", {2, 4, 5}, 3, 5, 0, {{2, 0}, {10, 0}, {10, 0}, {10, 0}, {10, 0}}, 3, 4},
    {"CoinReversesTheRows", {2, 4, 5}, 3, 5, 0, {{2, 1}, {10, 0}, {10, 0}, {10, 0}, {10, 0}}, 3, 2},
    // 9: distance from the scan's start row 1 (2); 0: true distance; 5: the previous candidate's.
    {"NoiseOfTheDraws", {2, 4, 5}, 3, 5, 0, {{2, 0}, {10, 9}, {10, 0}, {10, 5}, {10, 9}}, 3, 2},
    // Coin 1 scans from row 5: the first candidate (4, 1) copies |5 - 4| = 1 and beats (3, 1) at 3.
    {"FirstCandidateCopiesTheStartDistance", {1, 5}, 4, 5, 0, {{2, 1}, {10, 7}, {10, 0}}, 4, 1},
    {"PersonsCannonRowAvoided", {1, 4}, 3, 4, 0, {{2, 0}, {10, 0}, {10, 0}}, 3, 1},
    {"ForcingAimsAtThePersonsRow", {1, 4}, 3, 4, 1, {{2, 0}, {10, 0}, {10, 0}, {10, 0}, {10, 0}}, 3, 4},
    {"NoCandidate", {4}, 3, 4, 0, {{2, 0}}, 0, 0},
};

class ComputerRowChoice : public ComputerFixture, public ::testing::WithParamInterface<RowCase> {};

TEST_P(ComputerRowChoice, ChoosesByDistanceAndDraws) {
  const RowCase& c = GetParam();
  std::vector<std::pair<bool, bool>> rows;
  for (int r = 1; r <= 5; ++r) rows.push_back({true, c.rightRows.count(r) == 1});
  Field(rows);
  PlaceCannon(1, c.leftCannonRow);
  PlaceCannon(2, c.rightCannonRow);
  ComputerForcing = c.forcing;
  RandSeed = SeedFor(c.draws);
  int col = -1, row = -1;
  ComputerLeftChooseRow(col, row);
  EXPECT_EQ(col, c.col);
  EXPECT_EQ(row, c.row);
  // Exactly the scripted draws were used: one coin and one draw per candidate.
  const std::uint32_t after = RandSeed;
  SeedFor(c.draws);
  EXPECT_EQ(after, RandSeed);
}

INSTANTIATE_TEST_SUITE_P(Cases, ComputerRowChoice, ::testing::ValuesIn(RowCases),
                         [](const auto& info) { return info.param.name; });

TEST_F(ComputerFixture, RightComputerChoosesAmongTheLeftArmy) {
  // The right computer in row 3 of five; left soldiers in rows 1 and 4, the person's cannon in row 4.
  Field({{true, true}, {false, true}, {false, true}, {true, true}, {false, true}}, 2);
  PlaceCannon(2, 3);
  PlaceCannon(1, 4);
  RandSeed = SeedFor({{2, 0}, {10, 0}, {10, 0}});
  int col = -1, row = -1;
  ComputerRightChooseRow(col, row);
  EXPECT_EQ(row, 1);
  EXPECT_EQ(col, 2);  // the left army scanned from its back: the last candidate is its front column
}

TEST_F(ComputerFixture, RowChoiceWhileGlidingOrPausedLeavesTheArguments) {
  Field({{true, true}, {true, true}, {true, true}});
  PlaceCannon(1, 1);
  PlaceCannon(2, 3);
  int col = 7, row = 7;
  LeftCannonMoving = 1;
  ComputerLeftChooseRow(col, row);
  EXPECT_EQ(row, 7);
  LeftCannonMoving = 0;
  Paused = 1;
  ComputerLeftChooseRow(col, row);
  EXPECT_EQ(col, 7);
}

// ---------------------------------------------------------------------------------------------
// The forcing counter, on fields where no row holds both armies, so each turn ends after one round.

struct ForcingCase {
  std::string name;
  std::vector<std::pair<bool, bool>> rows;
  double counterBefore, counterAfter;
  Flag forcing;
};

const std::vector<std::pair<bool, bool>> TwoAndTwo = {{true, false}, {true, false}, {false, true}, {false, true}};

const ForcingCase ForcingCases[] = {
    {"CountsARound", TwoAndTwo, 0, 1, 0},
    {"ForcingFromSixThousandRounds", TwoAndTwo, 5999, 6000, 1},
    {"CounterFallsBackAboveTwentyThousand", TwoAndTwo, 20000, 7000, 1},
    {"ForcingWhenThePersonHoldsOneRow", {{true, false}, {true, false}, {false, true}}, 0, 1, 1},
    {"NoForcingWhenTheComputerHoldsOneRow", {{true, false}, {false, true}, {false, true}}, 6000, 6001, 0},
};

class ComputerForcingCounter : public ComputerFixture, public ::testing::WithParamInterface<ForcingCase> {};

TEST_P(ComputerForcingCounter, FollowsRoundsAndRows) {
  const ForcingCase& c = GetParam();
  Field(c.rows);
  PlaceCannon(1, 1);
  PlaceCannon(2, static_cast<int>(c.rows.size()));
  ComputerLoopCounter = c.counterBefore;
  const std::uint32_t t0 = fakes->clock.now;
  ComputerTurn();
  EXPECT_EQ(ComputerLoopCounter, c.counterAfter);
  EXPECT_EQ(ComputerForcing, c.forcing);
  EXPECT_EQ(fakes->clock.now, t0);  // no target: the turn returns before any wait
}

INSTANTIATE_TEST_SUITE_P(Cases, ComputerForcingCounter, ::testing::ValuesIn(ForcingCases),
                         [](const auto& info) { return info.param.name; });

TEST_F(ComputerFixture, PersonsCannonInTheOnlySharedRowHoldsTheComputerUntilForcing) {
  // Left rows 1 and 2, right rows 2 and 3: only row 2 is shared and the person's cannon stands there.
  Start({{1, 1, 0, 0}, {5, 7, 1, 9}, {0, 0, 1, 1}}, 1, 1);
  PlaceCannon(1, 1);
  PlaceCannon(2, 2);
  ComputerLoopCounter = 5998;
  ComputerTurn();
  EXPECT_EQ(LeftCannonRow, 1);
  EXPECT_EQ(ComputerLoopCounter, 5999);
  ComputerTurn();  // round 6000: the avoid rule is lifted, the computer moves in and fires
  EXPECT_EQ(ComputerLoopCounter, 0);
  EXPECT_EQ(ComputerForcing, 0);
  EXPECT_FALSE(fakes->tones.beeps.empty());
  CountSoldiers();
  EXPECT_TRUE(ArmiesIntact());
}

TEST_F(ComputerFixture, PersonEmptyingTheTargetRowStopsTheShot) {
  Start({{1, 1, 1, 1}, {5, 7, 1, 9}, {0, 0, 1, 1}}, 1, 1);
  PlaceCannon(1, 2);
  PlaceCannon(2, 2);
  ComputerLoopCounter = 6000;
  // Aim at row 2 (true distances), then reach 0 and strategy 0: targets 10 (sum) and 9 (product).
  RandSeed = SeedFor({{2, 0}, {10, 0}, {10, 0}, {10, 0}, {10, 0}, {1, 0}, {4, 0}});
  // During the first number step's wait the person fires and misses, losing its only pair of row 2.
  fakes->pump.After(150, [] { Press(2, Key::Fire); });
  ComputerTurn();
  EXPECT_EQ(Row(2), (std::vector<int>{5, 8, 0, 0}));  // one number step, no shot
  EXPECT_EQ(LeftScoreValue, 0.0);
  EXPECT_EQ(ComputerLoopCounter, 6001);
}

// ---------------------------------------------------------------------------------------------
// Pacing and the end of a call.

struct PaceCase {
  int level, computerDelay, stepWait;
};

class ComputerPace : public ComputerFixture, public ::testing::WithParamInterface<PaceCase> {};

TEST_P(ComputerPace, CannonStepsWaitByLevel) {
  const PaceCase& c = GetParam();
  // Left in every row, right in rows 3 and 4; the person's cannon in row 4, so row 3 is the target.
  Field({{true, false}, {true, false}, {true, true}, {true, true}});
  Level = LevelShown = c.level;
  ComputerDelay = c.computerDelay;
  PlaceCannon(1, 1);
  PlaceCannon(2, 4);
  std::vector<int> rows;
  const std::uint32_t t0 = fakes->clock.now;
  for (int t : {c.stepWait - 1, c.stepWait + 1, 2 * c.stepWait - 1, 2 * c.stepWait + 1})
    fakes->pump.At(t0 + static_cast<std::uint32_t>(t), [&rows] { rows.push_back(LeftCannonRow); });
  Paused = 0;
  fakes->pump.At(t0 + static_cast<std::uint32_t>(2 * c.stepWait + 2), [] { Paused = 1; });  // ends the number setting
  ComputerTurn();
  EXPECT_EQ(rows, (std::vector<int>{1, 2, 2, 3}));
}

INSTANTIATE_TEST_SUITE_P(Levels, ComputerPace,
                         ::testing::Values(PaceCase{1, 1600, 1600}, PaceCase{5, 550, 550}, PaceCase{6, 400, 200},
                                           PaceCase{12, 85, 200}));

TEST_F(ComputerFixture, GlideEndsTheCallAndLaterCallsWaitForIt) {
  // Left rows 1 and 4 only: the step down glides over rows 2 and 3.
  Field({{true, false}, {false, true}, {false, true}, {true, true}});
  PlaceCannon(1, 1);
  PlaceCannon(2, 2);
  ComputerTurn();
  EXPECT_EQ(LeftCannonMoving, 1);
  EXPECT_EQ(LeftCannonRow, 4);
  const std::uint32_t t0 = fakes->clock.now;
  const int number = LeftNumber();
  ComputerTurn();
  EXPECT_EQ(fakes->clock.now, t0);
  EXPECT_EQ(LeftNumber(), number);
}

TEST_F(ComputerFixture, PausedTurnOnlyMarksTheBattleBegun) {
  Field({{true, true}, {true, true}});
  BattleNotBegun = 1;
  GameOverArmed = 0;
  Paused = 1;
  const double counter = ComputerLoopCounter;
  ComputerTurn();
  EXPECT_EQ(BattleNotBegun, 0);
  EXPECT_EQ(GameOverArmed, 1);
  EXPECT_EQ(ComputerLoopCounter, counter);
}

TEST_F(ComputerFixture, TurnOfABattleThatIsNoLongerCurrentStops) {
  // During the first cannon step's pause the screen is left and a new battle begins.
  Field({{true, false}, {true, false}, {true, true}, {true, true}});
  PlaceCannon(1, 1);
  PlaceCannon(2, 4);
  const std::uint32_t t0 = fakes->clock.now;
  fakes->pump.After(50, [] {
    ++BattleGeneration;
    BattleStopped = 0;
  });
  ComputerTurn();
  EXPECT_EQ(LeftCannonRow, 1);
  EXPECT_EQ(fakes->clock.now - t0, 100u);  // returned after the one pause
}

// ---------------------------------------------------------------------------------------------
// Turn settings made by the computer.

TEST_F(ComputerFixture, BothOnOneRowPersonLeadingOrTiedGetsTheTurn) {
  Field({{false, false}, {true, true}, {false, false}});
  PlaceCannon(1, 2);
  PlaceCannon(2, 2);
  LeftScore = RightScore = 3;
  ComputerTurn();  // the shared row is the person's cannon row and not forcing: no target
  EXPECT_EQ(LeftLocked, 1);
  EXPECT_EQ(LeftReady, 0);
  EXPECT_EQ(RightLocked, 0);
  EXPECT_EQ(RightReady, 1);
  EXPECT_EQ(FaceOffSide, 1);
  EXPECT_EQ(ComputerForcing, 0);
}

TEST_F(ComputerFixture, BothOnOneRowComputerLeadingTakesTheTurnAndFires) {
  Start({{0, 0, 0, 0}, {1, 3, 2, 2}, {0, 0, 0, 0}}, 1, 1);
  PlaceCannon(1, 2);
  PlaceCannon(2, 2);
  LeftScore = 5;
  RightScore = 4;
  std::vector<int> during;
  fakes->pump.After(50, [&] { during = {LeftLocked, LeftReady, RightLocked, RightReady, FaceOffSide, ComputerForcing}; });
  ComputerTurn();
  EXPECT_EQ(during, (std::vector<int>{0, 1, 1, 0, 2, 1}));
  EXPECT_EQ(Row(2), (std::vector<int>{1, 4, 0, 0}));  // stepped from 3 to 4 = 2 + 2 and fired
  EXPECT_EQ(ComputerLoopCounter, 0);
}

TEST_F(ComputerFixture, ComputerOnOneRowInThePersonsRowHandsOverTheTurn) {
  // Right rows 1 to 3, left only row 2 and the person's cannon in row 2: the computer on one row
  // hands the person its turn and locks itself.
  Field({{false, true}, {true, true}, {false, true}});
  PlaceCannon(1, 2);
  PlaceCannon(2, 2);
  RightLocked = 1;
  RightReady = 0;
  FaceOffSide = 2;
  ComputerLoopCounter = 10;
  ComputerTurn();
  EXPECT_EQ(RightLocked, 0);
  EXPECT_EQ(RightReady, 1);
  EXPECT_EQ(FaceOffSide, 0);
  EXPECT_EQ(LeftLocked, 1);
  EXPECT_EQ(LeftReady, 0);
}

// With forcing, a pause during the number setting: the right part still releases both sides first,
// the left part does not.
TEST_F(ComputerFixture, PauseDuringTheNumberReleasesOnlyOnTheRight) {
  for (int mode : {1, 2}) {
    SCOPED_TRACE(mode);
    Start({{1, 1, 0, 0}, {5, 7, 12, 4}, {1, 1, 0, 0}, {0, 0, 1, 1}}, 1, mode);
    PlaceCannon(1, 2);
    PlaceCannon(2, 2);
    ComputerLoopCounter = 6000;
    Paused = 0;
    (mode == 1 ? RightLocked : LeftLocked) = 1;
    (mode == 1 ? LeftLocked : RightLocked) = 1;  // the computer's own steps are refused
    fakes->pump.After(150, [] { Paused = 1; });
    ComputerTurn();
    EXPECT_EQ(LeftLocked + RightLocked, mode == 1 ? 2 : 0);
  }
}

// ---------------------------------------------------------------------------------------------
// The game-over test.

struct GameOverCase {
  std::string name;
  std::vector<std::pair<bool, bool>> rows;
  int mode;
  bool over;
  Flag humanWon, leftLocked, rightLocked;
};

const GameOverCase GameOverCases[] = {
    {"LeftOnOneRowIsLocked", {{true, true}, {false, true}, {false, true}}, 4, false, 0, 1, 0},
    {"BothOnOneRowNoLock", {{true, true}, {false, false}, {false, false}}, 1, false, 0, 0, 0},
    {"RightEmptyComputerRightHumanWins", {{true, false}, {true, false}, {false, false}}, 2, true, 1, 0, 0},
    {"RightEmptyTwoPersons", {{true, false}, {true, false}, {false, false}}, 4, true, 0, 0, 0},
    {"RightEmptyComputerLeftLoses", {{true, false}, {true, false}, {false, false}}, 1, true, 0, 0, 0},
    {"LeftEmptyComputerLeftHumanWins", {{false, true}, {false, true}, {false, false}}, 1, true, 1, 0, 0},
    {"LeftEmptyComputerRight", {{false, true}, {false, false}, {false, false}}, 2, true, 0, 0, 1},
    {"ArmyOnOneRowAgainstNoneIsLocked", {{true, false}, {false, false}, {false, false}}, 2, true, 1, 1, 0},
};

class GameOver : public ComputerFixture, public ::testing::WithParamInterface<GameOverCase> {};

TEST_P(GameOver, AnswersAndLocks) {
  const GameOverCase& c = GetParam();
  Field(c.rows, c.mode);
  HumanWon = 1 - c.humanWon;
  EXPECT_EQ(CheckGameOver(), c.over);
  EXPECT_EQ(HumanWon, c.humanWon);
  EXPECT_EQ(LeftLocked, c.leftLocked);
  EXPECT_EQ(RightLocked, c.rightLocked);
}

INSTANTIATE_TEST_SUITE_P(Cases, GameOver, ::testing::ValuesIn(GameOverCases),
                         [](const auto& info) { return info.param.name; });

TEST(ComputerDelayTable, ByLevel) {
  const std::vector<std::pair<int, int>> table = {{1, 1600}, {2, 1200}, {5, 550},  {6, 400}, {9, 150},
                                                  {10, 100}, {11, 90},  {16, 68},  {20, 50}, {21, 45},
                                                  {500, 45}};
  for (auto [level, ms] : table) EXPECT_EQ(ComputerDelayForLevel(level), ms) << level;
}

}  // namespace
