// The grid's cells on the screen: their pixel boxes, the drawing the view is asked for, and the
// re-roll of grown numbers.
#include "battle/battle_view.h"
#include "battle/grid.h"
#include "battle/state.h"

namespace {

// Visits firstCol to lastCol inclusive in either direction, so the end mark is lastCol + step: 5
// down to 1 stops at 0. Empty cells and the cannon's row keep their value; with MaxSoldierNumber 9
// an 18 stays and a 19 is replaced.
void Reroll(int firstCol, int lastCol, int step, int cannonRow) {
  for (int col = firstCol; col != lastCol + step; col += step)
    for (int row = 1; row <= Rows; ++row) {
      const int v = ArmyGrid[col][row];
      if (v == 0 || row == cannonRow || v <= 2 * MaxSoldierNumber) continue;
      ArmyGrid[col][row] = NewSoldierNumber();
      DrawSoldier(ArmyGrid[col][row], col, row);
    }
}

void RedrawEmptyCells(int firstCol, int lastCol) {
  for (int col = firstCol; col <= lastCol; ++col)
    for (int row = 1; row <= Rows; ++row)
      if (ArmyGrid[col][row] == 0) DrawEmptyCell(col, row);
}

}  // namespace

CellBox CellPixelBox(int col, int row) {
  const int n = ColumnsPerArmy;
  // The right army is measured back from RightArmyEdge. With 5 columns of width 20 and the edge at
  // 300, column 10 covers 280 to 299 and column 6 starts at 200.
  const int x1 = col <= n ? (col - 1) * CellWidth : RightArmyEdge - (2 * n + 1 - col) * CellWidth;
  const int y1 = (row - 1) * CellHeight;
  return {x1, y1, x1 + CellWidth - 1, y1 + CellHeight - 1};
}

void DrawSoldier(int value, int col, int row) {
  if (BattleStopped == 1) return;
  View().ShowSoldier(value, col, row);
}

// The cannon's row variable must be up to date before the call, because the re-roll spares the row
// it names.
void DrawCannon(int value, int col, int row) {
  if (BattleStopped == 1) return;
  View().ShowCannon(value, col, row);
  if (col <= ColumnsPerArmy)
    RerollLeftArmy();
  else
    RerollRightArmy();
}

void DrawEmptyCell(int col, int row) {
  if (BattleStopped == 1) return;
  View().ShowEmptyCell(col, row);
}

void RerollLeftArmy() {
  // Reroll changes the grid itself, so without this test numbers would change while DrawSoldier
  // ignores them, and the screen would no longer match.
  if (BattleStopped == 1) return;
  Reroll(ColumnsPerArmy, 1, -1, LeftCannonRow);
}

void RerollRightArmy() {
  if (BattleStopped == 1) return;
  Reroll(ColumnsPerArmy + 1, 2 * ColumnsPerArmy, 1, RightCannonRow);
}

void RedrawLeftEmptyCells() { RedrawEmptyCells(1, ColumnsPerArmy); }
void RedrawRightEmptyCells() { RedrawEmptyCells(ColumnsPerArmy + 1, 2 * ColumnsPerArmy); }
