// Counting the soldiers and asking which rows hold them.
#include "battle/battle_view.h"
#include "battle/grid.h"
#include "battle/state.h"

namespace {

bool HasSoldier(int firstCol, int lastCol, int row) {
  for (int col = firstCol; col <= lastCol; ++col)
    if (ArmyGrid[col][row] != 0) return true;
  return false;
}

// Both column bounds are inclusive and rows run from 1, so a caller passes the exact first and
// last column of one army.
int CountIn(int firstCol, int lastCol) {
  int count = 0;
  for (int col = firstCol; col <= lastCol; ++col)
    for (int row = 1; row <= Rows; ++row)
      if (ArmyGrid[col][row] != 0) ++count;
  return count;
}

int RowsOccupied(bool (*has)(int)) {
  int count = 0;
  for (int row = 1; row <= Rows; ++row)
    if (has(row)) ++count;
  return count;
}

// Scans away from the cannon without stopping, so the last hit, the smallest row, is kept: from
// row 5 with soldiers in rows 4 and 2, row becomes 4 and then 2. With no hit or a stopped battle
// row keeps the caller's value, so set it beforehand.
void Topmost(bool (*has)(int), int cannonRow, int& row) {
  if (BattleStopped == 1) return;
  for (int r = cannonRow; r >= 1; --r)
    if (has(r)) row = r;
}

void Bottommost(bool (*has)(int), int cannonRow, int& row) {
  if (BattleStopped == 1) return;
  for (int r = cannonRow; r <= Rows; ++r)
    if (has(r)) row = r;
}

}  // namespace

// While the battle is stopped both counts and the panels keep their last values.
void CountSoldiers() {
  if (BattleStopped == 1) return;
  LeftSoldierCount = CountIn(1, ColumnsPerArmy);
  RightSoldierCount = CountIn(ColumnsPerArmy + 1, 2 * ColumnsPerArmy);
  View().ShowArmySizes(LeftSoldierCount, RightSoldierCount);
}

bool LeftRowHasSoldier(int row) { return HasSoldier(1, ColumnsPerArmy, row); }
bool RightRowHasSoldier(int row) { return HasSoldier(ColumnsPerArmy + 1, 2 * ColumnsPerArmy, row); }
bool LeftRowEmpty(int row) { return !LeftRowHasSoldier(row); }
bool RightRowEmpty(int row) { return !RightRowHasSoldier(row); }

int LeftRowsOccupied() { return RowsOccupied(LeftRowHasSoldier); }
int RightRowsOccupied() { return RowsOccupied(RightRowHasSoldier); }

void TopmostLeftRow(int& row) { Topmost(LeftRowHasSoldier, LeftCannonRow, row); }
void TopmostRightRow(int& row) { Topmost(RightRowHasSoldier, RightCannonRow, row); }
void BottommostLeftRow(int& row) { Bottommost(LeftRowHasSoldier, LeftCannonRow, row); }
void BottommostRightRow(int& row) { Bottommost(RightRowHasSoldier, RightCannonRow, row); }

// The cell at from is tested too, and the sign of step picks the edge where the scan ends, so step
// must not be 0. col is written only on success.
bool FindSoldierFrom(int from, int step, int row, int& col) {
  for (int c = from; step < 0 ? c >= 1 : c <= LastColumn(); c += step) {
    if (ArmyGrid[c][row] != 0) {
      col = c;
      return true;
    }
  }
  return false;
}

// Returns 0 for a row without soldiers of that side, which cannot be mistaken for a column because
// columns start at 1.
int FrontColumn(int side, int row) {
  int col = 0;
  if (side == 1)
    FindSoldierFrom(LeftArmyFront(), -1, row, col);
  else
    FindSoldierFrom(RightArmyFront(), +1, row, col);
  return col;
}
