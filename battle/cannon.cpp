/*
 * Moves the cannons between rows, changes the numbers they stand on and finds a cannon a new place
 * when its soldier has fallen. The grid holds the numbers, and a cannon is just a column and row
 * in it. MoveCannon sets the final position at once; the timer ticks that follow only bring the
 * picture and the side's readiness up to date. A move to the next row starts the wait timer, a
 * longer one the glide timer. Relocation can change the position during a glide, so the drawing
 * code reads it afresh.
 */
#include "battle/cannon.h"

#include <cstdlib>

#include "battle/battle_view.h"
#include "battle/grid.h"
#include "battle/sound.h"
#include "battle/state.h"
#include "platform/rtl.h"

int LeftWaitTicks = 0, RightWaitTicks = 0;
int LeftWaitLimit = 3, RightWaitLimit = 3;
int LeftGlideTicks = 0, RightGlideTicks = 0;
int LeftGlideDirection = 1, RightGlideDirection = 1;
int LeftGlideStartRow = 0, RightGlideStartRow = 0;
int LeftGlideStartColumn = 0, RightGlideStartColumn = 0;
int LeftTargetRow = 0, RightTargetRow = 0;

namespace {

constexpr int GlideTicksPerRow = 15;

// One side's cannon and move state, so that the mirrored cases share one body.
struct CannonSide {
  int side;
  int& column;
  int& row;
  Flag& ready;
  Flag& moving;
  int& waitTicks;
  int& waitLimit;
  int& glideTicks;
  int& glideDirection;
  int& glideStartRow;
  int& glideStartColumn;
  int& targetRow;
};

// The members are references, so writing to the returned struct changes the shared state. The
// values are matched by position: keep their order equal to the member order, as two swapped ints
// would still compile.
CannonSide SideOf(int side) {
  if (side == 1)
    return {1,
            LeftCannonColumn,
            LeftCannonRow,
            LeftReady,
            LeftCannonMoving,
            LeftWaitTicks,
            LeftWaitLimit,
            LeftGlideTicks,
            LeftGlideDirection,
            LeftGlideStartRow,
            LeftGlideStartColumn,
            LeftTargetRow};
  return {2,
          RightCannonColumn,
          RightCannonRow,
          RightReady,
          RightCannonMoving,
          RightWaitTicks,
          RightWaitLimit,
          RightGlideTicks,
          RightGlideDirection,
          RightGlideStartRow,
          RightGlideStartColumn,
          RightTargetRow};
}

// Draws a cell as the grid holds it now: the rows under a glide box may have changed meanwhile.
void RedrawCellFromGrid(int col, int row) {
  // During a glide the cannon's position is already the target, so that cell is drawn as a plain
  // soldier until the glide ends.
  const int value = ArmyGrid[col][row];
  if (value == 0)
    DrawEmptyCell(col, row);
  else if ((col == LeftCannonColumn && row == LeftCannonRow && !LeftCannonMoving) ||
           (col == RightCannonColumn && row == RightCannonRow && !RightCannonMoving))
    DrawCannon(value, col, row);
  else
    DrawSoldier(value, col, row);
}

void ChangeNumber(int side, int delta) {
  const bool left = side == 1;
  const int other = left ? 2 : 1;
  if (left ? LeftLocked : RightLocked) {
    // A locked side's attempt hands readiness to the other side.
    (left ? RightReady : LeftReady) = 1;
    FaceOffSide = side;
    return;
  }
  if (BattleStopped) return;
  int& attempts = left ? LeftChangeAttempts : RightChangeAttempts;
  ++attempts;
  if (left ? RightOnOneRow : LeftOnOneRow) FaceOffSide = other;
  // With both cannons in one row, the side named by FaceOffSide may not change its number.
  // Attempts 1 to 4 beep and later ones are silent, until a move sets the count back to 0.
  if (LeftCannonRow == RightCannonRow && FaceOffSide == side) {
    if (attempts < 5) ErrorBeep();
    return;
  }
  const int col = left ? LeftCannonColumn : RightCannonColumn;
  const int row = left ? LeftCannonRow : RightCannonRow;
  const int value = ArmyGrid[col][row];
  // An empty cell (the cannon's soldier fell and the relocation has not run yet) takes no number.
  if (value == 0 || (delta < 0 && value < 2)) {
    ErrorBeep();
    return;
  }
  ArmyGrid[col][row] = value + delta;
  DrawCannon(value + delta, col, row);
}

void MoveEntry(int direction, int side) {
  if (side == 1 ? LeftCannonMoving : RightCannonMoving) return;  // a gliding cannon takes no move
  (side == 1 ? LeftChangeAttempts : RightChangeAttempts) = 0;
  if (BattleStopped) return;
  MoveCannon(direction, side);
  // Must follow MoveCannon, which may have just set FaceOffSide.
  if (ComputerForcing) FaceOffSide = 0;
}

}  // namespace

// The side stays unready for as many ticks as the limit: with 3, the fourth tick makes it ready
// and stops the timer.
void CannonWaitTick(int side) {
  if (BattleStopped) return;
  CannonSide s = SideOf(side);
  s.ready = 0;
  ++s.waitTicks;
  if (s.waitTicks > s.waitLimit) {
    s.ready = 1;
    View().SetCannonTimer(side, BattleView::CannonTimer::Wait, false);
    s.waitTicks = 0;
  }
}

// Acts on every 15th tick. MoveCannon has already drawn the box one row on, so k starts at 2:
// going up from row 8 to 5, the box is in row 7 at first, tick 15 moves it to 6, and tick 30
// reaches 5 and ends the glide.
void CannonGlideTick(int side) {
  if (BattleStopped) return;
  CannonSide s = SideOf(side);
  ++s.glideTicks;
  if (s.glideTicks % GlideTicksPerRow != 0) return;
  const bool up = s.glideDirection == 1;
  const int k = s.glideTicks / GlideTicksPerRow + 1;
  const int p = up ? s.glideStartRow - k : s.glideStartRow + k;
  if (side == 1 && up && k == 2) {
    Sound(200);
    Delay(1);
    NoSound();
    // The wait may have let a new battle's set-up end this glide.
    if (BattleStopped || !s.moving) return;
  }
  const bool arrived = up ? p <= s.targetRow : p >= s.targetRow;
  if (arrived) {
    s.moving = 0;
    // Uses the cannon's present cell, not the target row, because Relocate may have moved it
    // during the glide.
    DrawCannon(ArmyGrid[s.column][s.row], s.column, s.row);
    RedrawCellFromGrid(s.glideStartColumn, up ? s.targetRow + 1 : s.targetRow - 1);
    s.ready = 1;
    if (side == 1)
      RedrawLeftEmptyCells();
    else
      RedrawRightEmptyCells();
    View().SetCannonTimer(side, BattleView::CannonTimer::Glide, false);
  } else {
    DrawCannon(0, s.glideStartColumn, p);
    RedrawCellFromGrid(s.glideStartColumn, up ? p + 1 : p - 1);
  }
}

namespace {

// The nearest row from `row` on to the field's edge (step -1 up, +1 down) holding soldiers of `side`.
bool FindSoldierRow(int side, int step, int& col, int& row) {
  // Starts one row beyond the given one. col and row are written only on a hit, so a failed search
  // leaves the cannon where it was.
  for (int r = row + step; step < 0 ? r >= 1 : r <= Rows; r += step) {
    const int front = FrontColumn(side, r);
    if (front != 0) {
      col = front;
      row = r;
      return true;
    }
  }
  return false;
}

}  // namespace

bool FindSoldierAbove(int side, int& col, int& row) { return FindSoldierRow(side, -1, col, row); }
bool FindSoldierBelow(int side, int& col, int& row) { return FindSoldierRow(side, +1, col, row); }

void MoveCannon(int direction, int side) {
  if (BattleStopped) return;
  CannonSide s = SideOf(side);
  if (s.moving) return;
  FaceOffSide = 0;
  const bool up = direction == 1;
  s.glideDirection = direction;
  // The start must be saved before the search, which overwrites s.column and s.row through the
  // references.
  s.glideStartColumn = s.column;
  s.glideStartRow = s.row;
  const bool atEdge = up ? s.row == 1 : s.row == Rows;
  if (atEdge) {
    ErrorBeep();
  } else if (!(up ? FindSoldierAbove(side, s.column, s.row) : FindSoldierBelow(side, s.column, s.row))) {
    ErrorBeep();
  } else {
    s.targetRow = s.row;
    RedrawCellFromGrid(s.glideStartColumn, s.glideStartRow);
    const int nextRow = up ? s.glideStartRow - 1 : s.glideStartRow + 1;
    // From row 5 going up, a soldier in row 4 means a plain step and a wait; if the nearest is in
    // row 2, a glide starts with its box in row 4.
    if (s.row == nextRow) {
      DrawCannon(ArmyGrid[s.column][s.row], s.column, s.row);
      s.ready = 0;
      s.waitTicks = 0;
      s.waitLimit = 3;
      View().SetCannonTimer(side, BattleView::CannonTimer::Wait, true);
    } else {
      // The box travels in the column where the cannon will arrive. The old column was needed
      // until its cell had been redrawn.
      s.glideStartColumn = s.column;
      DrawCannon(0, s.column, nextRow);
      s.glideTicks = 0;
      s.ready = 0;
      View().SetCannonTimer(side, BattleView::CannonTimer::Glide, true);
      s.moving = 1;
    }
  }
  // Also runs after a refused move, and compares the final row even while the glide is still under
  // way.
  if (LeftCannonRow == RightCannonRow) FaceOffSide = side;
}

void LeftCannonUp() { MoveEntry(1, 1); }
void LeftCannonDown() { MoveEntry(2, 1); }
void RightCannonUp() { MoveEntry(1, 2); }
void RightCannonDown() { MoveEntry(2, 2); }

void LeftNumberLarger() { ChangeNumber(1, +1); }
void LeftNumberSmaller() { ChangeNumber(1, -1); }
void RightNumberLarger() { ChangeNumber(2, +1); }
void RightNumberSmaller() { ChangeNumber(2, -1); }

// Both searches begin at the cannon's own column and go towards the army's back.
bool FindLeftSoldierInRow(int& col) { return FindSoldierFrom(LeftCannonColumn, -1, LeftCannonRow, col); }
bool FindRightSoldierInRow(int& col) { return FindSoldierFrom(RightCannonColumn, +1, RightCannonRow, col); }

namespace {

// Scans the army from its back to its front, each column's rows in the coin's order; the last
// candidate of the smallest distance wins, so the result is the front soldier of a nearest row.
void FindNearestRow(int firstColumn, int lastColumn, int cannonRow, int& col, int& row) {
  col = 0;
  row = 0;
  // Only has to be larger than any distance between two rows.
  int best = 100;
  const int coin = Random(2);
  const int step = firstColumn <= lastColumn ? 1 : -1;
  for (int c = firstColumn;; c += step) {
    for (int i = 0; i < Rows; ++i) {
      const int r = coin == 1 ? Rows - i : 1 + i;
      if (ArmyGrid[c][r] == 0 || r == cannonRow) continue;
      const int d = std::abs(r - cannonRow);
      // Equality counts as better, so later columns, nearer the front, win a tie. The coin decides
      // only within one column: with the cannon in row 5 and soldiers in 4 and 6, coin 1 scans
      // downwards in number and ends on 4, coin 0 ends on 6.
      if (d <= best) {
        best = d;
        col = c;
        row = r;
      }
    }
    if (c == lastColumn) break;
  }
}

}  // namespace

void FindNearestLeftRow(int& col, int& row) { FindNearestRow(1, ColumnsPerArmy, LeftCannonRow, col, row); }

void FindNearestRightRow(int& col, int& row) {
  FindNearestRow(2 * ColumnsPerArmy, ColumnsPerArmy + 1, RightCannonRow, col, row);
}

namespace {

// Tries the cannon's own row first, further back, and only then the nearest other row.
void Relocate(int side) {
  if (BattleStopped) return;
  CannonSide s = SideOf(side);
  int col = 0, row = 0;
  bool placed = true;
  if (side == 1 ? FindLeftSoldierInRow(col) : FindRightSoldierInRow(col)) {
    s.column = col;
  } else {
    if (side == 1)
      FindNearestLeftRow(col, row);
    else
      FindNearestRightRow(col, row);
    if (col != 0 && row != 0) {
      s.column = col;
      s.row = row;
    } else {
      placed = false;  // the army is empty: the battle is over
    }
  }
  if (placed) {
    const int value = ArmyGrid[s.column][s.row];
    if (s.moving)
      DrawSoldier(value, s.column, s.row);  // the glide draws the cannon when it ends
    else
      DrawCannon(value, s.column, s.row);
  }
  if (LeftCannonRow == RightCannonRow) FaceOffSide = side;
}

}  // namespace

void RelocateLeftCannon() { Relocate(1); }

void RelocateRightCannon() {
  // Tested here as well as in Relocate, so that a stopped battle skips the redraw too.
  if (BattleStopped) return;
  Relocate(2);
  RedrawRightEmptyCells();
}

// Clearing the moving flags also ends a glide tick that is waiting in Delay. Start, target and
// direction need no reset, since MoveCannon writes them before it starts a glide. The ready flags
// are left as they are.
void ResetCannonMoves() {
  for (int side : {1, 2})
    for (BattleView::CannonTimer timer : {BattleView::CannonTimer::Wait, BattleView::CannonTimer::Glide})
      View().SetCannonTimer(side, timer, false);
  LeftCannonMoving = RightCannonMoving = 0;
  LeftGlideTicks = RightGlideTicks = 0;
  LeftWaitTicks = RightWaitTicks = 0;
}
