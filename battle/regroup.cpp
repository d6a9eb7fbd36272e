#include "battle/regroup.h"

#include "battle/battle_view.h"
#include "battle/cannon.h"
#include "battle/grid.h"
#include "battle/sound.h"
#include "battle/state.h"
#include "platform/rtl.h"

namespace {

// The columns of one army: left 1..n, right n+1..2n.
struct Army {
  int first, last;
};
Army LeftArmy() { return {1, ColumnsPerArmy}; }
Army RightArmy() { return {ColumnsPerArmy + 1, 2 * ColumnsPerArmy}; }

bool RowHolds(Army a, int row) {
  for (int c = a.first; c <= a.last; ++c)
    if (ArmyGrid[c][row] != 0) return true;
  return false;
}

// Grid and screen change together here, so the picture stays right even if the animation is cut
// short between two cells.
void SetCell(int col, int row, int value) {
  ArmyGrid[col][row] = value;
  if (value != 0)
    DrawSoldier(value, col, row);
  else
    DrawEmptyCell(col, row);
}

// A gap is an empty row with soldiers of this army both above and below. With 6 rows, soldiers on
// rows 2 and 5 give false, on rows 3 and 4 true; an army without soldiers counts as compact. A
// stopped battle gives false whatever the rows hold.
bool Compact(Army a) {
  if (BattleStopped) return false;
  if (Rows <= 2) return true;
  for (int r = 2; r <= Rows - 1; ++r) {
    if (RowHolds(a, r)) continue;
    bool above = false, below = false;
    for (int k = 1; k < r; ++k) above = above || RowHolds(a, k);
    for (int k = r + 1; k <= Rows; ++k) below = below || RowHolds(a, k);
    if (above && below) return false;
  }
  return true;
}

// One pass: every row without soldiers of the army in the upper half pulls the rows above it down,
// every such row in the lower half pulls the rows below it up.
void CompactionPass(Army a) {
  // With 8 rows and mid = 4, rows 4 to 2 are filled from above and rows 5 to 7 from below, so both
  // halves close up towards the middle.
  const int mid = Round(Rows / 2.0);
  for (int r = mid; r >= 2; --r) {
    if (RowHolds(a, r)) continue;
    // Copying starts at the empty row and moves away from the middle, so a row is read before it
    // is overwritten. Row 1 has no row above it and is cleared afterwards.
    for (int k = r; k >= 2; --k) {
      for (int c = a.first; c <= a.last; ++c) {
        SetCell(c, k, ArmyGrid[c][k - 1]);
        AnimationPause();
      }
    }
    for (int c = a.first; c <= a.last; ++c) SetCell(c, 1, 0);
  }
  // The mirror image for the lower half: rows move up, and the last row is cleared. A row is not
  // looked at again after its shift, so wide gaps can need several passes: a lone soldier on row 1
  // of 8 reaches row 3 in the first pass and row 4 in the second.
  for (int r = mid + 1; r <= Rows - 1; ++r) {
    if (RowHolds(a, r)) continue;
    for (int k = r; k <= Rows - 1; ++k) {
      for (int c = a.first; c <= a.last; ++c) {
        SetCell(c, k, ArmyGrid[c][k + 1]);
        AnimationPause();
      }
    }
    for (int c = a.first; c <= a.last; ++c) SetCell(c, Rows, 0);
  }
}

// Passes until the army has no gap; false when the battle stopped meanwhile.
bool CompactArmy(Army a, bool (*isCompact)()) {
  // At least one pass runs, so an army without gaps can still move towards the middle. The stop
  // checks are needed to end the loop: the compactness test answers false for a stopped battle and
  // would keep it going forever.
  do {
    if (BattleStopped) return false;
    CompactionPass(a);
    if (BattleStopped) return false;
  } while (!isCompact());
  return true;
}

// Both results are 0 when the army has no soldiers; AlignArmies relies on that.
void TopAndBottom(Army a, int& top, int& bottom) {
  top = 0;
  bottom = 0;
  for (int r = 1; r <= Rows; ++r) {
    if (!RowHolds(a, r)) continue;
    if (top == 0) top = r;
    bottom = r;
  }
}

// Slides an army down by d rows, writing rows `bottom` up to `top`.
void SlideDown(Army a, int d, int bottom, int top) {
  // Working from the bottom up reads row r - d before it is overwritten. With d = 2, bottom 5 and
  // top 1, rows 5, 4 and 3 take rows 3, 2 and 1, and rows 2 and 1 become empty because their
  // source lies outside the grid.
  for (int r = bottom; r >= top; --r) {
    for (int c = a.first; c <= a.last; ++c) {
      SetCell(c, r, r - d >= 1 ? ArmyGrid[c][r - d] : 0);
      AnimationPause();
    }
  }
}

// After the rows have moved, soldiers may stand in front of a cannon: it steps forward a pair at a time.
void PlaceCannonsAfterRegroup() {
  RelocateLeftCannon();
  RelocateRightCannon();
  DrawCannon(ArmyGrid[LeftCannonColumn][LeftCannonRow], LeftCannonColumn, LeftCannonRow);
  DrawCannon(ArmyGrid[RightCannonColumn][RightCannonRow], RightCannonColumn, RightCannonRow);
  const int n = ColumnsPerArmy;
  // The column bound keeps the look ahead inside the left army. With n = 6 and the cannon in
  // column 2, a soldier in column 3 moves it to 4, and an empty column 5 stops it there. The old
  // cell is redrawn as a soldier to remove the cannon's picture.
  while (LeftCannonColumn < n && ArmyGrid[LeftCannonColumn + 1][LeftCannonRow] != 0) {
    DrawSoldier(ArmyGrid[LeftCannonColumn][LeftCannonRow], LeftCannonColumn, LeftCannonRow);
    LeftCannonColumn += 2;
    DrawCannon(ArmyGrid[LeftCannonColumn][LeftCannonRow], LeftCannonColumn, LeftCannonRow);
  }
  // The right cannon does the same towards lower columns, looking no further than column n + 1.
  while (RightCannonColumn > n + 1 && ArmyGrid[RightCannonColumn - 1][RightCannonRow] != 0) {
    DrawSoldier(ArmyGrid[RightCannonColumn][RightCannonRow], RightCannonColumn, RightCannonRow);
    RightCannonColumn -= 2;
    DrawCannon(ArmyGrid[RightCannonColumn][RightCannonRow], RightCannonColumn, RightCannonRow);
  }
}

// Plays the same rising pair of tones twice, the second time with a longer last tone. The delays
// add up to 542 ms, which pass before ShowRegroupNotice returns.
void RegroupTune() {
  Sound(300);
  Delay(45);
  Sound(450);
  Delay(28);
  NoSound();
  Delay(224);
  Sound(300);
  Delay(45);
  Sound(450);
  Delay(200);
  NoSound();
}

// `side` may change its number and is ready; the other side is locked, waits, and is the one blocked
// in a face-off.
void GiveTurn(int side) {
  // Any value other than 1 means the right side. Both sides' flags are written together, so
  // GiveTurn(1) also withdraws a turn the right side had.
  const bool left = side == 1;
  (left ? LeftLocked : RightLocked) = 0;
  (left ? LeftReady : RightReady) = 1;
  (left ? RightLocked : LeftLocked) = 1;
  (left ? RightReady : LeftReady) = 0;
  FaceOffSide = left ? 2 : 1;
}

}  // namespace

// A stopped battle also gives false, so false alone does not prove that the armies stand on
// different rows.
bool ArmiesShareARow() {
  if (BattleStopped) return false;
  for (int r = 1; r <= Rows; ++r)
    if (RowHolds(LeftArmy(), r) && RowHolds(RightArmy(), r)) return true;
  return false;
}

// These take no argument so that CompactArmy can receive them as plain function pointers.
bool LeftArmyCompact() { return Compact(LeftArmy()); }
bool RightArmyCompact() { return Compact(RightArmy()); }

// Once the battle has stopped, the rest of a running pass or slide finishes without waiting.
void AnimationPause() {
  if (!BattleStopped) Delay(5);
}

// The army that is higher at both ends slides until the bottoms match: left on rows 1 to 3 and
// right on 4 to 6 moves the left by 3. Both must be free of gaps first; then, if neither condition
// holds, one army's rows lie within the other's and they already share a row. An army without
// soldiers leaves everything in place.
void AlignArmies() {
  if (BattleStopped) return;
  int lt, lb, rt, rb;
  TopAndBottom(LeftArmy(), lt, lb);
  TopAndBottom(RightArmy(), rt, rb);
  if (lt == 0 || rt == 0) return;
  if (BattleStopped) return;
  if (lb < rb && lt < rt) SlideDown(LeftArmy(), rb - lb, rb, lt);
  if (rb < lb && rt < lt) SlideDown(RightArmy(), lb - rb, lb, rt);
}

void SetLeftTurn() { GiveTurn(1); }
void SetRightTurn() { GiveTurn(2); }

// FaceOffSide keeps its value; ApplyTurnRules may lock one side again right afterwards.
void FreeBothSides() {
  LeftLocked = 0;
  LeftReady = 1;
  RightLocked = 0;
  RightReady = 1;
}

void ApplyTurnRules() {
  // Turns change just when at least one army is down to a single row. With two or more rows each,
  // or with an empty army, no branch applies and the flags stay as they were. For l = 1 and r = 3
  // the right side gets the turn and LeftOnOneRow is set.
  const int l = LeftRowsOccupied();
  const int r = RightRowsOccupied();
  if (l == 1 && r == 1) {
    // The higher shown score gets the turn; a tie goes to the person, or to a coin between two people.
    if (GameMode == 1) {
      // The tie falls into the else branch: at 40 to 40, mode 1 gives the right side the turn, and
      // mode 2 below gives it to the left.
      if (RightScore < LeftScore)
        SetLeftTurn();
      else
        SetRightTurn();
    } else if (GameMode == 2) {
      if (LeftScore < RightScore)
        SetRightTurn();
      else
        SetLeftTurn();
    } else if (GameMode == 4) {
      if (LeftScore > RightScore)
        SetLeftTurn();
      else if (LeftScore < RightScore)
        SetRightTurn();
      else if (Random(2) == 0)
        SetLeftTurn();
      else
        SetRightTurn();
    }
  } else if (l == 1 && r >= 2) {
    SetRightTurn();
    LeftOnOneRow = 1;
  } else if (l >= 2 && r == 1) {
    SetLeftTurn();
    RightOnOneRow = 1;
  }
}

// The pending mark is cleared before the early returns, but not by a nested shot, whose outer call
// still has to see it. When the armies already share a row, the regroup is skipped and just the
// turn rules run.
void RegroupArmies() {
  if (ShotDepth <= 1) RegroupPending = 0;
  if (LeftRowsOccupied() == 0 || RightRowsOccupied() == 0) return;
  if (!ArmiesShareARow()) {
    // A nested shot must not move the rows under the shot that is still flying: the outermost
    // shot's own call does the regroup.
    if (ShotDepth > 1) {
      RegroupPending = 1;
      return;
    }
    // Neither side is ready while rows move. If the battle stops during compaction, the function
    // returns with both still not ready and without applying the turn rules.
    LeftReady = 0;
    RightReady = 0;
    ShowRegroupNotice();
    if (!CompactArmy(LeftArmy(), LeftArmyCompact)) return;
    if (!CompactArmy(RightArmy(), RightArmyCompact)) return;
    AlignArmies();
    // Cannons are placed after the last row movement, since their positions depend on which cells
    // are filled.
    PlaceCannonsAfterRegroup();
    // Keeps the notice readable for 2.5 seconds; ShowLevelIndicator then hides it.
    Delay(2500);
    ShowLevelIndicator();
    FreeBothSides();
  }
  ApplyTurnRules();
}

void ShowRegroupNotice() {
  if (BattleStopped) return;
  View().ShowRegroupNotice(Random(2) == 0);
  RegroupTune();
}

void ShowLevelIndicator() {
  if (BattleStopped) return;
  View().ShowLevelIndicator();
}
