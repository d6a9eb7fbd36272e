#pragma once
// The shape every battle keeps between actions: in every row each army is one unbroken block of even
// length from its back, and each cannon stands on its army's front soldier of its row.
#include <string>

#include "battle/state.h"

// Soldiers of one army (1 left, 2 right) in the grid.
inline int ArmyCells(int side) {
  const int n = ColumnsPerArmy;
  const int first = side == 1 ? 1 : n + 1;
  int count = 0;
  for (int c = first; c < first + n; ++c)
    for (int r = 1; r <= Rows; ++r) count += ArmyGrid[c][r] != 0;
  return count;
}

// The front column of an army in a row (0 when the row holds none of its soldiers).
inline int ArmyFront(int side, int row) {
  const int n = ColumnsPerArmy;
  if (side == 1) {
    for (int c = n; c >= 1; --c)
      if (ArmyGrid[c][row] != 0) return c;
  } else {
    for (int c = n + 1; c <= 2 * n; ++c)
      if (ArmyGrid[c][row] != 0) return c;
  }
  return 0;
}

// Every broken rule, each followed by "; ", or empty when the battle is in shape. With checkCounts the
// soldier counts must also equal the cells.
inline std::string BattleInvariantBreach(bool checkCounts = false) {
  const int n = ColumnsPerArmy;
  std::string why;
  for (int r = 1; r <= Rows; ++r) {
    for (int side = 1; side <= 2; ++side) {
      const std::string army = side == 1 ? "left" : "right";
      // Walk from the army's back towards its front: soldiers first, then only empty cells.
      int length = 0;
      bool ended = false, gap = false;
      for (int i = 0; i < n; ++i) {
        const int c = side == 1 ? 1 + i : 2 * n - i;
        if (ArmyGrid[c][r] == 0)
          ended = true;
        else if (ended)
          gap = true;
        else
          ++length;
      }
      if (gap) why += "row " + std::to_string(r) + ": gap in the " + army + " army; ";
      if (length % 2 != 0) why += "row " + std::to_string(r) + ": odd block of the " + army + " army; ";
    }
  }
  for (int side = 1; side <= 2; ++side) {
    const int col = side == 1 ? LeftCannonColumn : RightCannonColumn;
    const int row = side == 1 ? LeftCannonRow : RightCannonRow;
    if (ArmyCells(side) > 0 && (row < 1 || row > Rows || col == 0 || ArmyFront(side, row) != col))
      why += std::string(side == 1 ? "left" : "right") + " cannon at (" + std::to_string(col) + ", " +
             std::to_string(row) + ") is not on its row's front; ";
  }
  if (checkCounts && (ArmyCells(1) != LeftSoldierCount || ArmyCells(2) != RightSoldierCount))
    why += "counts " + std::to_string(LeftSoldierCount) + "/" + std::to_string(RightSoldierCount) + " but cells " +
           std::to_string(ArmyCells(1)) + "/" + std::to_string(ArmyCells(2)) + "; ";
  return why;
}
