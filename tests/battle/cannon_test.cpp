// Cannon moves, waits and glides, number changes, relocation after a lost soldier.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/cannon.h"
#include "battle/grid.h"
#include "battle/state.h"
#include "battle/battle_view.h"
#include "support/battle_invariants.h"
#include "support/battle_script.h"
#include "support/drawn_battle_fixture.h"

namespace {

// TColor holds blue, green and red from the high byte down, so the left cannon is red, the right
// one blue and an empty cell dark green.
constexpr TColor LeftCannonFill = 0x1E1ED4;
constexpr TColor RightCannonFill = 0xDD2727;
constexpr TColor EmptyFill = 0x004000;

// Left rows 1, 2, 5, 6 (fronts 4, 2, 4, 4); right rows 1, 3, 4 (fronts 5, 7, 5).
const std::vector<std::string> kField = {
    "1234|5678",  // 1
    "23..|....",  // 2
    "....|..12",  // 3
    "....|3456",  // 4
    "4567|....",  // 5
    "3214|....",  // 6
};

// Base of all tests here. Each test sets up a small field, calls the cannon routines directly and
// then compares the game's globals, the drawn pixels, the beeps and the timers with what it
// expects.
class CannonTest : public DrawnBattleFixture {
 protected:
  // A drawn field with the cannons on the fronts of the given rows.
  void Start(const std::vector<std::string>& rows, int leftRow, int rightRow) {
    // The field comes first, because the cannons are placed on fronts found in the grid. Both
    // cannons are then drawn with the number of the soldier they stand on, so pixel checks start
    // from a complete picture.
    DrawnField(rows);
    PlaceCannon(1, leftRow);
    PlaceCannon(2, rightRow);
    DrawCannon(ArmyGrid[LeftCannonColumn][LeftCannonRow], LeftCannonColumn, LeftCannonRow);
    DrawCannon(ArmyGrid[RightCannonColumn][RightCannonRow], RightCannonColumn, RightCannonRow);
  }

  // The fill colour of a cell (a pixel inside its frame, away from the number).
  TColor At(int col, int row) {
    const CellBox b = CellPixelBox(col, row);
    return Surface().Pixel(b.x1 + 2, b.y1 + 2);
  }

  // Counts the 0xFFFF beeps recorded so far, not those since the last call. A test that checks
  // twice therefore expects a running total, such as 4 and later 5.
  int ErrorBeeps() const {
    const auto& m = fakes->tones.messageBeeps;
    return static_cast<int>(std::count(m.begin(), m.end(), 0xFFFFu));
  }

  // A cannon timer: its tick routine and its side, as the screen's timer handlers pass a tick on.
  struct Timer {
    void (*tick)(int);
    int side;
  };
  static constexpr Timer Wait1{CannonWaitTick, 1}, Wait2{CannonWaitTick, 2};
  static constexpr Timer Glide1{CannonGlideTick, 1}, Glide2{CannonGlideTick, 2};
  // Calls the tick routine directly and does not ask whether the timer is running. A test can
  // therefore also tick a timer that the game has stopped; Running tells whether it is on.
  static void Tick(Timer timer, int times = 1) {
    for (int i = 0; i < times; ++i) timer.tick(timer.side);
  }
  bool Running(int side, BattleView::CannonTimer timer) const { return view.TimerRunning(side, timer); }
};

// ---------------------------------------------------------------------------------------------
// Moves and refusals.

struct MoveCase {
  const char* name;
  // Direction 1 is up, any other value down. The two rows are where the cannons stand before the
  // move.
  int side, direction, leftRow, rightRow;
  bool forcing;
  int row, col;  // the moving cannon afterwards
  int beeps;
  char timer;  // 'w' wait, 'g' glide, '-' none started
  // The expected FaceOffSide: the moving side if it ends in the other cannon's row, otherwise 0.
  int faceOff;
};

class CannonMoveTable : public CannonTest, public ::testing::WithParamInterface<MoveCase> {};

// Makes one move per case and checks everything it may touch: position, beeps, face-off, attempt
// counters, timers, flags and the old cell's picture. Refused moves run through the same checks
// with timer '-'.
TEST_P(CannonMoveTable, MovesToTheNearestRowWithSoldiersOrRefuses) {
  const MoveCase& m = GetParam();
  Start(kField, m.leftRow, m.rightRow);
  ComputerForcing = m.forcing ? 1 : 0;
  // Starts as the other side, a value that no case expects, so a move that leaves it alone fails
  // the test.
  FaceOffSide = m.side == 1 ? 2 : 1;  // every move recomputes it
  // Both counters start at 3, which shows that a move clears its own side's count, even when it is
  // refused, and leaves the other side's alone.
  LeftChangeAttempts = RightChangeAttempts = 3;
  const bool left = m.side == 1;
  if (left)
    m.direction == 1 ? LeftCannonUp() : LeftCannonDown();
  else
    m.direction == 1 ? RightCannonUp() : RightCannonDown();

  EXPECT_EQ(left ? LeftCannonRow : RightCannonRow, m.row);
  EXPECT_EQ(left ? LeftCannonColumn : RightCannonColumn, m.col);
  EXPECT_EQ(ErrorBeeps(), m.beeps);
  EXPECT_EQ(FaceOffSide, m.faceOff);
  EXPECT_EQ(left ? LeftChangeAttempts : RightChangeAttempts, 0);
  EXPECT_EQ(left ? RightChangeAttempts : LeftChangeAttempts, 3);
  EXPECT_EQ(Running(m.side, BattleView::CannonTimer::Wait), m.timer == 'w');
  EXPECT_EQ(Running(m.side, BattleView::CannonTimer::Glide), m.timer == 'g');
  EXPECT_EQ(left ? LeftCannonMoving : RightCannonMoving, m.timer == 'g' ? 1 : 0);
  // Only a refused move leaves the side ready; a wait or a glide takes the readiness away until
  // its timer ends.
  EXPECT_EQ(left ? LeftReady : RightReady, m.timer == '-' ? 1 : 0);
  if (m.timer != '-') {
    EXPECT_EQ(left ? LeftTargetRow : RightTargetRow, m.row);
    // The old cell shows a plain soldier again.
    const int oldCol = ArmyFront(m.side, left ? m.leftRow : m.rightRow);
    // The cannon's fill must be gone from the old cell, which is found as the front of the
    // starting row because the soldier there has not moved.
    EXPECT_EQ(At(oldCol, left ? m.leftRow : m.rightRow), CellColor(ArmyGrid[oldCol][left ? m.leftRow : m.rightRow]));
  }
  EXPECT_EQ(BattleInvariantBreach(), "");
}

// Traced on kField: from row 5 the left cannon going up finds rows 4 and 3 empty on its side and
// stops at row 2, whose front is column 2. Rows were skipped, so it glides. From row 5 down, row 6
// is adjacent and a wait is enough. The right cannon in row 4 has no soldiers in rows 5 and 6, so
// going down beeps and nothing moves.
INSTANTIATE_TEST_SUITE_P(
    Cases, CannonMoveTable,
    ::testing::Values(
        MoveCase{"LeftUpAtTheTopRow", 1, 1, 1, 4, false, 1, 4, 1, '-', 0},
        MoveCase{"LeftUpAtTheTopRowSharedWithTheRight", 1, 1, 1, 1, false, 1, 4, 1, '-', 1},
        MoveCase{"LeftDownAtTheLastRow", 1, 2, 6, 4, false, 6, 4, 1, '-', 0},
        MoveCase{"LeftDownToTheAdjacentRow", 1, 2, 5, 4, false, 6, 4, 0, 'w', 0},
        MoveCase{"LeftUpTakesTheNewRowsFront", 1, 1, 2, 1, false, 1, 4, 0, 'w', 1},
        MoveCase{"LeftUpGlidesOverEmptyRows", 1, 1, 5, 4, false, 2, 2, 0, 'g', 0},
        MoveCase{"LeftDownGlidesOverEmptyRows", 1, 2, 2, 4, false, 5, 4, 0, 'g', 0},
        MoveCase{"LeftLeavesTheSharedRow", 1, 2, 1, 1, false, 2, 2, 0, 'w', 0},
        MoveCase{"ForcingLeavesNoFaceOff", 1, 1, 2, 1, true, 1, 4, 0, 'w', 0},
        MoveCase{"RightUpTakesTheNewRowsFront", 2, 1, 5, 4, false, 3, 7, 0, 'w', 0},
        MoveCase{"RightUpGlidesIntoTheSharedRow", 2, 1, 1, 3, false, 1, 5, 0, 'g', 2},
        MoveCase{"RightDownWithNoSoldierBelow", 2, 2, 5, 4, false, 4, 5, 1, '-', 0},
        MoveCase{"RightUpAtTheTopRowShared", 2, 1, 1, 1, false, 1, 5, 1, '-', 2}),
    [](const auto& info) { return std::string(info.param.name); });

// The attempt counter is cleared even though the stopped battle refuses the move. The position,
// the face-off and the timers stay as they were, and there is no beep.
TEST_F(CannonTest, StoppedBattleTakesNoMoveButForgetsTheAttempts) {
  Start(kField, 5, 4);
  BattleStopped = 1;
  LeftChangeAttempts = 4;
  FaceOffSide = 2;
  LeftCannonUp();
  EXPECT_EQ(LeftCannonRow, 5);
  EXPECT_EQ(LeftChangeAttempts, 0);
  EXPECT_EQ(FaceOffSide, 2);
  EXPECT_EQ(ErrorBeeps(), 0);
  EXPECT_FALSE(Running(1, BattleView::CannonTimer::Glide));
}

// ---------------------------------------------------------------------------------------------
// The wait after a one-row move and the glide, tick by tick.

TEST_F(CannonTest, WaitHoldsTheSideUnreadyUntilTheFourthTick) {
  // Row 6 is next to row 5 and holds soldiers, so this move starts the wait and not a glide.
  Start(kField, 5, 4);
  LeftCannonDown();
  ASSERT_TRUE(Running(1, BattleView::CannonTimer::Wait));
  for (int tick = 1; tick <= 3; ++tick) {
    LeftReady = 1;  // whatever set it meanwhile, each early tick takes it back
    Tick(Wait1);
    EXPECT_EQ(LeftReady, 0) << "tick " << tick;
    EXPECT_TRUE(Running(1, BattleView::CannonTimer::Wait));
  }
  BattleStopped = 1;
  Tick(Wait1, 5);  // frozen: nothing counts
  // Three ticks counted before the stop and the five during it did not, so a single further tick
  // is the fourth and ends the wait.
  EXPECT_EQ(LeftWaitTicks, 3);
  BattleStopped = 0;
  Tick(Wait1);
  EXPECT_EQ(LeftReady, 1);
  EXPECT_FALSE(Running(1, BattleView::CannonTimer::Wait));
  // The counter returns to zero, so that the next wait again lasts four ticks.
  EXPECT_EQ(LeftWaitTicks, 0);
}

struct GlideCase {
  const char* name;
  int side, direction, startRow, targetRow, col;
  // Fifteen ticks for each row after the first, as the box stands one row on at once. From row 5
  // to row 2 it shows in row 4, moves to row 3 at tick 15 and arrives at tick 30.
  int arrivalTick;
  bool tone;
};

class CannonGlideTable : public CannonTest, public ::testing::WithParamInterface<GlideCase> {};

// Follows the glide at every tick: where the box is drawn, that the cell it left is cleared, and
// that the side stays unready and moving until the arrival tick changes both.
TEST_P(CannonGlideTable, BoxMovesOneRowEveryFifteenTicksThenTheCannonArrives) {
  const GlideCase& g = GetParam();
  const bool left = g.side == 1;
  // The resting cannon stands in a row where the gliding one neither starts nor ends: the right
  // one in row 4, the left one in row 5.
  Start(kField, left ? g.startRow : 5, left ? 4 : g.startRow);
  if (left)
    g.direction == 1 ? LeftCannonUp() : LeftCannonDown();
  else
    g.direction == 1 ? RightCannonUp() : RightCannonDown();
  const int step = g.direction == 1 ? -1 : 1;
  const TColor fill = left ? LeftCannonFill : RightCannonFill;
  const Timer handler = left ? Glide1 : Glide2;
  // References, so each check in the loop reads the game's present value and not a copy from
  // before the ticks.
  Flag& ready = left ? LeftReady : RightReady;
  Flag& moving = left ? LeftCannonMoving : RightCannonMoving;

  // The box without a number stands one row on from the start at once.
  EXPECT_EQ(At(g.col, g.startRow + step), fill);
  int boxRow = g.startRow + step;
  for (int tick = 1; tick < g.arrivalTick; ++tick) {
    Tick(handler);
    if (tick % 15 == 0) {
      boxRow += step;
      // The cells between start and target are empty in kField in the column of the glide, so the
      // cell left behind has to show the empty fill.
      EXPECT_EQ(At(g.col, boxRow - step), EmptyFill) << "tick " << tick;
    }
    // ASSERT ends the test at the first wrong tick, which keeps one fault from being reported
    // again for all the ticks that follow.
    ASSERT_EQ(At(g.col, boxRow), fill) << "tick " << tick;
    ASSERT_EQ(ready, 0) << "tick " << tick;
    ASSERT_EQ(moving, 1) << "tick " << tick;
  }
  Tick(handler);
  EXPECT_EQ(moving, 0);
  EXPECT_EQ(ready, 1);
  EXPECT_FALSE(Running(left ? 1 : 2, BattleView::CannonTimer::Glide));
  EXPECT_EQ(At(g.col, g.targetRow), fill);
  // The last cell the box stood in is cleared as well when the cannon arrives.
  EXPECT_EQ(At(g.col, g.targetRow - step), EmptyFill);
  // Among these cases only the upward glide with a second row to pass gives a tone, and it gives
  // exactly one.
  const std::vector<Tone> expected = g.tone ? std::vector<Tone>{{200, 30}} : std::vector<Tone>{};
  EXPECT_EQ(Tones(), expected);
  EXPECT_EQ(BattleInvariantBreach(), "");
}

INSTANTIATE_TEST_SUITE_P(Cases, CannonGlideTable,
                         ::testing::Values(GlideCase{"LeftUpOverTwoRows", 1, 1, 5, 2, 2, 30, true},
                                           GlideCase{"LeftDownOverTwoRows", 1, 2, 2, 5, 4, 30, false},
                                           GlideCase{"RightUpOverOneRow", 2, 1, 3, 1, 5, 15, false},
                                           GlideCase{"RightDownOverOneRow", 2, 2, 1, 3, 7, 15, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The cannon's row and column hold the destination from the start of the glide, so a second move
// accepted on the way would start from a cell the cannon has not reached. Requests made during the
// glide must change neither the target, the start row nor the attempt counter, and must not beep.
TEST_F(CannonTest, MoveRequestsDuringAGlideAreIgnored) {
  Start(kField, 5, 4);
  LeftCannonUp();  // glides to row 2
  LeftChangeAttempts = 3;
  FaceOffSide = 0;
  // Keys delivered inside the glide's own beep wait.
  bool delivered = false;
  // The callback runs from inside the fifteenth tick, while the glide waits for its tone, so the
  // requests arrive in the middle of the tick routine.
  fakes->pump.After(10, [&] {
    LeftCannonDown();
    LeftCannonUp();
    MoveCannon(2, 1);
    delivered = true;
  });
  Tick(Glide1, 15);
  // Without this check the expectations below would also hold if the callback had never run.
  ASSERT_TRUE(delivered);
  EXPECT_EQ(LeftCannonRow, 2);
  EXPECT_EQ(LeftCannonColumn, 2);
  EXPECT_EQ(LeftTargetRow, 2);
  EXPECT_EQ(LeftGlideStartRow, 5);
  EXPECT_EQ(LeftChangeAttempts, 3);
  EXPECT_EQ(ErrorBeeps(), 0);
  Tick(Glide1, 15);
  // The remaining fifteen ticks finish the first glide in row 2, as if no request had come.
  EXPECT_EQ(LeftCannonMoving, 0);
  EXPECT_EQ(At(2, 2), LeftCannonFill);
  EXPECT_EQ(At(2, 3), EmptyFill);
  EXPECT_EQ(BattleInvariantBreach(), "");
}

// The cell behind the box is drawn from the grid at the moment the box leaves it. Soldiers that
// moved in during the glide must therefore appear, and not the empty cell that was there when the
// glide began.
TEST_F(CannonTest, GlideRedrawsTheCellsItLeavesFromTheGrid) {
  Start(kField, 5, 4);
  LeftCannonUp();  // box in row 4, then 3, arrival in row 2
  // The rows under the box fill up meanwhile (as a regroup would move them).
  ArmyGrid[1][4] = ArmyGrid[2][4] = 9;
  Tick(Glide1, 15);
  EXPECT_EQ(At(2, 4), CellColor(9));
  ArmyGrid[1][3] = ArmyGrid[2][3] = 9;
  Tick(Glide1, 15);
  EXPECT_EQ(At(2, 3), CellColor(9));
  EXPECT_EQ(At(2, 2), LeftCannonFill);
}

// ---------------------------------------------------------------------------------------------
// Number changes.

struct NumberCase {
  const char* name;
  // The number is set to `start` before the change; `result` equals it when the change is refused.
  int side, delta, start, result, beeps;
};

class CannonNumberTable : public CannonTest, public ::testing::WithParamInterface<NumberCase> {};

// Each case makes one request. It counts as one attempt whether it is accepted or refused, and it
// leaves both sides ready.
TEST_P(CannonNumberTable, ChangesTheCannonsSoldier) {
  const NumberCase& k = GetParam();
  Start(kField, 5, 4);
  const bool left = k.side == 1;
  const int col = left ? LeftCannonColumn : RightCannonColumn;
  const int row = left ? LeftCannonRow : RightCannonRow;
  ArmyGrid[col][row] = k.start;
  // A shot removes the front soldier and the one behind it, which is one column lower on the left
  // and one higher on the right. Both cells are cleared to match that state.
  if (k.start == 0) ArmyGrid[left ? col - 1 : col + 1][row] = 0;  // the pair just fell to a shot
  if (left)
    k.delta > 0 ? LeftNumberLarger() : LeftNumberSmaller();
  else
    k.delta > 0 ? RightNumberLarger() : RightNumberSmaller();
  EXPECT_EQ(ArmyGrid[col][row], k.result);
  EXPECT_EQ(ErrorBeeps(), k.beeps);
  EXPECT_EQ(left ? LeftChangeAttempts : RightChangeAttempts, 1);
  // The grid value was written without drawing, so the picture is compared only when a change has
  // redrawn the cell.
  if (k.result != k.start) {
    EXPECT_EQ(At(col, row), left ? LeftCannonFill : RightCannonFill);
  }
  EXPECT_EQ(LeftReady, 1);  // a change starts no wait
  EXPECT_EQ(RightReady, 1);
}

// The smallest number is 1: going from 2 to 1 works, while a step below 1 beeps. There is no upper
// limit in the cases, as 999 becomes 1000. An empty cell refuses both directions, so no soldier
// can appear from a 0.
INSTANTIATE_TEST_SUITE_P(Cases, CannonNumberTable,
                         ::testing::Values(NumberCase{"LeftLarger", 1, +1, 5, 6, 0},
                                           NumberCase{"LeftSmaller", 1, -1, 5, 4, 0},
                                           NumberCase{"LeftSmallerToOne", 1, -1, 2, 1, 0},
                                           NumberCase{"LeftSmallerAtOneBeeps", 1, -1, 1, 1, 1},
                                           NumberCase{"LeftLargerHasNoLimit", 1, +1, 999, 1000, 0},
                                           NumberCase{"LeftLargerOnAnEmptyCellIsRefused", 1, +1, 0, 0, 1},
                                           NumberCase{"LeftSmallerOnAnEmptyCellIsRefused", 1, -1, 0, 0, 1},
                                           NumberCase{"RightLarger", 2, +1, 5, 6, 0},
                                           NumberCase{"RightSmallerAtOneBeeps", 2, -1, 1, 1, 1},
                                           NumberCase{"RightLargerOnAnEmptyCellIsRefused", 2, +1, 0, 0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// The side that moved into the other cannon's row may not change its number, while the side
// already there may. Leaving the row and coming back clears the attempt counter, so the next
// refusal is heard again.
TEST_F(CannonTest, FaceOffRefusesTheSideThatMovedInAndCountsAgainAfterEachMove) {
  Start(kField, 2, 1);
  LeftCannonUp();  // into the right cannon's row 1
  ASSERT_EQ(FaceOffSide, 1);
  for (int i = 0; i < 6; ++i) LeftNumberLarger();
  EXPECT_EQ(ArmyGrid[4][1], 4);
  // Six refused attempts give four beeps; the number stays at 4 throughout.
  EXPECT_EQ(ErrorBeeps(), 4);  // the fifth and later attempts are silent
  RightNumberLarger();
  EXPECT_EQ(ArmyGrid[5][1], 6);
  LeftCannonDown();
  LeftCannonUp();
  LeftNumberSmaller();
  EXPECT_EQ(ArmyGrid[4][1], 4);
  // The running total: four beeps from before and one for the first refusal after the return.
  EXPECT_EQ(ErrorBeeps(), 5);
}

// With the right army on one row the roles of a face-off swap. The left side moved in and would be
// blocked, yet its change goes through (4 to 5), FaceOffSide turns to 2, and the right side's
// attempt is refused with a beep.
TEST_F(CannonTest, TheArmyOnOneRowIsTheBlockedSideOfAFaceOff) {
  Start(kField, 2, 1);
  LeftCannonUp();
  ASSERT_EQ(FaceOffSide, 1);
  RightOnOneRow = 1;
  LeftNumberLarger();
  EXPECT_EQ(ArmyGrid[4][1], 5);
  EXPECT_EQ(FaceOffSide, 2);
  RightNumberLarger();
  EXPECT_EQ(ArmyGrid[5][1], 5);
  EXPECT_EQ(ErrorBeeps(), 1);
}

// A locked side's request changes no number, counts no attempt and gives no beep. It makes the
// other side ready and marks the locked side in FaceOffSide. This holds in a stopped battle too,
// so the lock is dealt with before the stop.
TEST_F(CannonTest, LockedSideHandsReadinessToTheOtherEvenWhenStopped) {
  for (int side = 1; side <= 2; ++side) {
    for (Flag stopped : {Flag(0), Flag(1)}) {
      SCOPED_TRACE("side " + std::to_string(side) + " stopped " + std::to_string(stopped));
      Start(kField, 5, 4);
      BattleStopped = stopped;
      (side == 1 ? LeftLocked : RightLocked) = 1;
      // Neither side is ready at first, so the readiness found afterwards can only come from the
      // request.
      LeftReady = RightReady = 0;
      FaceOffSide = 0;
      const int before = ArmyGrid[side == 1 ? 4 : 5][side == 1 ? 5 : 4];
      if (side == 1) {
        LeftNumberLarger();
        LeftNumberSmaller();
      } else {
        RightNumberLarger();
        RightNumberSmaller();
      }
      EXPECT_EQ(ArmyGrid[side == 1 ? 4 : 5][side == 1 ? 5 : 4], before);
      EXPECT_EQ(side == 1 ? RightReady : LeftReady, 1);
      EXPECT_EQ(side == 1 ? LeftReady : RightReady, 0);
      EXPECT_EQ(FaceOffSide, side);
      EXPECT_EQ(LeftChangeAttempts + RightChangeAttempts, 0);
      EXPECT_EQ(ErrorBeeps(), 0);
      // The flags are globals and the loop sets up a new field each time, so they are cleared
      // before the next round.
      LeftLocked = RightLocked = 0;
      BattleStopped = 0;
    }
  }
}

// Unlike a move, which clears the attempt counter even when stopped, a number change in a stopped
// battle touches neither the counters nor the grid.
TEST_F(CannonTest, StoppedBattleTakesNoNumberChange) {
  Start(kField, 5, 4);
  BattleStopped = 1;
  LeftNumberLarger();
  RightNumberSmaller();
  EXPECT_EQ(ArmyGrid[4][5], 7);
  EXPECT_EQ(ArmyGrid[5][4], 3);
  EXPECT_EQ(LeftChangeAttempts + RightChangeAttempts, 0);
}

// ---------------------------------------------------------------------------------------------
// Relocation after the cannon's soldier fell.

struct RelocationCase {
  const char* name;
  int side;
  std::vector<std::string> field;
  int col, row;  // where the cannon stood
  int coin;      // -1: either coin gives the same
  // The cell expected after the relocation; the column is always the front of the new row.
  int newCol, newRow;
};

class CannonRelocationTable : public CannonTest, public ::testing::WithParamInterface<RelocationCase> {};

// Runs each field with both results of the random draw. Where the rule alone decides, both must
// give the same cell; where two rows are equally good, a case names the draw it belongs to.
TEST_P(CannonRelocationTable, PutsTheCannonOnTheFrontOfANearestRow) {
  const RelocationCase& k = GetParam();
  for (int coin : {0, 1}) {
    if (k.coin >= 0 && coin != k.coin) continue;
    SCOPED_TRACE("coin " + std::to_string(coin));
    DrawnField(k.field);
    const bool left = k.side == 1;
    (left ? LeftCannonColumn : RightCannonColumn) = k.col;
    (left ? LeftCannonRow : RightCannonRow) = k.row;
    (left ? RightCannonRow : LeftCannonRow) = k.newRow;
    (left ? RightCannonColumn : LeftCannonColumn) = ArmyFront(left ? 2 : 1, k.newRow);
    // Cleared beforehand, while the other cannon already stands in the expected row, so the
    // relocation itself has to find the face-off.
    FaceOffSide = 0;
    // Picks a seed whose first draw out of two gives `coin`, which makes the choice between equal
    // rows repeatable.
    RandSeed = SeedForFirstDraw(2, coin);
    left ? RelocateLeftCannon() : RelocateRightCannon();
    EXPECT_EQ(left ? LeftCannonColumn : RightCannonColumn, k.newCol);
    EXPECT_EQ(left ? LeftCannonRow : RightCannonRow, k.newRow);
    EXPECT_EQ(At(k.newCol, k.newRow), left ? LeftCannonFill : RightCannonFill);
    EXPECT_EQ(FaceOffSide, k.side);  // the other cannon stands in the new row
  }
}

// The nearest row wins first, then the front further forward, then the draw. With row 3 lost, rows
// 2 and 4 are both one away: fronts 2 and 4 give row 4 on the left, while two fronts of 4 leave it
// to the draw, 1 for the upper and 0 for the lower row. A row one away with front 2 beats a row
// two away with front 4. For the right army further forward means a lower column, so 5 beats 7.
INSTANTIATE_TEST_SUITE_P(
    Cases, CannonRelocationTable,
    ::testing::Values(
        RelocationCase{"LeftKeepsItsRow", 1, {"1234|5678", "1234|5678", "12..|5678", "1234|5678"}, 4, 3, -1, 2, 3},
        RelocationCase{"LeftIgnoresSoldiersInFrontOfIt",
                       1, {"1234|5678", "....|5678", "..34|5678", "1234|5678"}, 2, 3, -1, 4, 4},
        RelocationCase{"LeftEqualRowsUpperOnCoinOne", 1, {"....|5678", "1234|5678", "....|5678", "1234|5678"}, 4, 3,
                       1, 4, 2},
        RelocationCase{"LeftEqualRowsLowerOnCoinZero", 1, {"....|5678", "1234|5678", "....|5678", "1234|5678"}, 4, 3,
                       0, 4, 4},
        RelocationCase{"LeftFurtherForwardFrontBelowWins",
                       1, {"....|5678", "12..|5678", "....|5678", "1234|5678"}, 4, 3, -1, 4, 4},
        RelocationCase{"LeftFurtherForwardFrontAboveWins",
                       1, {"....|5678", "1234|5678", "....|5678", "12..|5678"}, 4, 3, -1, 4, 2},
        RelocationCase{"LeftNearerRowBeatsAFurtherForwardFront",
                       1, {"1234|5678", "12..|5678", "....|5678", "....|5678", "1234|5678"}, 4, 3, -1, 2, 2},
        RelocationCase{"RightKeepsItsRow", 2, {"1234|5678", "1234|5678", "1234|..78", "1234|5678"}, 5, 3, -1, 7, 3},
        RelocationCase{"RightEqualRowsUpperOnCoinOne", 2, {"1234|....", "1234|5678", "1234|....", "1234|5678"}, 5,
                       3, 1, 5, 2},
        RelocationCase{"RightEqualRowsLowerOnCoinZero", 2, {"1234|....", "1234|5678", "1234|....", "1234|5678"}, 5,
                       3, 0, 5, 4},
        RelocationCase{"RightFurtherForwardFrontWins",
                       2, {"1234|....", "1234|..78", "1234|....", "1234|5678"}, 5, 3, -1, 5, 4}),
    [](const auto& info) { return std::string(info.param.name); });

// With no left soldier there is no row to go to, so the cannon keeps its old cell and that cell is
// not redrawn.
TEST_F(CannonTest, RelocationOfAnEmptyArmyKeepsThePositionAndDrawsNothing) {
  DrawnField({"....|5678", "....|5678", "....|5678"});
  LeftCannonColumn = 4;
  LeftCannonRow = 2;
  RightCannonColumn = 5;
  RightCannonRow = 1;
  DrawSoldier(9, 4, 2);  // whatever the cell shows stays
  RelocateLeftCannon();
  EXPECT_EQ(LeftCannonColumn, 4);
  EXPECT_EQ(LeftCannonRow, 2);
  EXPECT_EQ(At(4, 2), CellColor(9));
}

// Once the pair in columns 5 and 6 has fallen, row 4 still has soldiers behind it, so the cannon
// moves back to column 7 in the same row.
TEST_F(CannonTest, RightRelocationRedrawsTheRightArmysEmptyCells) {
  Start(kField, 5, 4);
  DrawSoldier(9, 6, 2);  // a stale picture on an empty right cell
  // This mark has to survive, as it proves that only the right army's half is redrawn.
  DrawSoldier(9, 2, 3);  // and one on the left, which is not the right's business
  ArmyGrid[5][4] = ArmyGrid[6][4] = 0;
  RelocateRightCannon();
  EXPECT_EQ(RightCannonColumn, 7);
  EXPECT_EQ(RightCannonRow, 4);
  EXPECT_EQ(At(6, 2), EmptyFill);
  EXPECT_EQ(At(5, 4), EmptyFill);
  EXPECT_EQ(At(2, 3), CellColor(9));
}

// The relocation can come while the box is still under way. The new cell then gets a plain
// soldier, so that two cannons never show at once, and the end of the glide draws the cannon where
// it stands by then.
TEST_F(CannonTest, RelocationDuringAGlideDrawsASoldierAndTheGlideEndDrawsTheCannon) {
  Start(kField, 5, 4);
  LeftCannonUp();  // to (2, 2), gliding
  Tick(Glide1, 15);
  ArmyGrid[1][2] = ArmyGrid[2][2] = 0;  // a right shot takes the new cell's pair
  RelocateLeftCannon();
  // Row 2 has just been emptied and row 3 has no left soldiers, so row 1 with its front in column
  // 4 is the nearest.
  EXPECT_EQ(LeftCannonColumn, 4);
  EXPECT_EQ(LeftCannonRow, 1);
  EXPECT_EQ(At(4, 1), CellColor(4));
  Tick(Glide1, 15);
  EXPECT_EQ(LeftCannonMoving, 0);
  EXPECT_EQ(At(4, 1), LeftCannonFill);
  // The box's last cell is still cleared, although the cannon did not arrive beside it.
  EXPECT_EQ(At(2, 3), EmptyFill);
  EXPECT_EQ(BattleInvariantBreach(), "");
}

// ---------------------------------------------------------------------------------------------
// The set-up's reset of moves in progress.

TEST_F(CannonTest, ResetStopsTheTimersAndForgetsWaitsAndGlides) {
  // Brings up both kinds of move with ticks already counted: the left cannon glides, and the right
  // one first waits after a one-row move and then glides from row 3 over empty row 2.
  Start(kField, 5, 4);
  LeftCannonUp();    // glide
  RightCannonUp();   // one-row wait
  Tick(Glide1, 7);
  Tick(Wait2, 2);
  RightCannonUp();  // the computer ignores the ready flag: now a glide as well
  ASSERT_TRUE(Running(2, BattleView::CannonTimer::Glide));
  ResetCannonMoves();
  EXPECT_FALSE(Running(1, BattleView::CannonTimer::Wait));
  EXPECT_FALSE(Running(2, BattleView::CannonTimer::Wait));
  EXPECT_FALSE(Running(1, BattleView::CannonTimer::Glide));
  EXPECT_FALSE(Running(2, BattleView::CannonTimer::Glide));
  EXPECT_EQ(LeftCannonMoving, 0);
  EXPECT_EQ(RightCannonMoving, 0);
  // One sum is enough for all four counters, as they only count upwards from zero.
  EXPECT_EQ(LeftGlideTicks + RightGlideTicks + LeftWaitTicks + RightWaitTicks, 0);
  // The next battle's moves are not taken for moves during a glide.
  LeftCannonDown();
  // From row 2 the next row with soldiers is 5, so a new glide starts. A moving flag left over
  // from before would have made the game ignore the request.
  EXPECT_EQ(LeftCannonRow, 5);
  EXPECT_EQ(LeftCannonMoving, 1);
}

// The reset arrives while the tick routine is waiting for its tone. When the wait returns, the
// routine has to notice that its glide is over, or it would draw a box into the next battle's
// field.
TEST_F(CannonTest, GlideThatASetUpEndedInsideItsBeepDrawsNoMore) {
  Start(kField, 5, 4);
  LeftCannonUp();
  fakes->pump.After(10, [] { ResetCannonMoves(); });
  // Set by hand so that the check below catches a finished glide making the side ready after the
  // reset.
  LeftReady = 0;
  Tick(Glide1, 15);
  EXPECT_EQ(At(2, 3), EmptyFill);  // no box drawn after the wait
  EXPECT_EQ(LeftReady, 0);
  EXPECT_FALSE(Running(1, BattleView::CannonTimer::Glide));
}

}  // namespace
