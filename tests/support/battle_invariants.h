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

// A description of the first broken rule; empty when the battle is in shape.
inline std::string BattleInvariantBreach() {
  const int n = ColumnsPerArmy;
  for (int r = 1; r <= Rows; ++r) {
    for (int side = 1; side <= 2; ++side) {
      // Walk from the army's back towards its front: soldiers first, then only empty cells.
      int length = 0;
      bool ended = false;
      for (int i = 0; i < n; ++i) {
        const int c = side == 1 ? 1 + i : 2 * n - i;
        if (ArmyGrid[c][r] == 0) {
          ended = true;
        } else if (ended) {
          return "row " + std::to_string(r) + ": gap in the " + (side == 1 ? "left" : "right") + " army";
        } else {
          ++length;
        }
      }
      if (length % 2 != 0) return "row " + std::to_string(r) + ": odd block of the " + (side == 1 ? "left" : "right");
    }
  }
  if (ArmyCells(1) > 0 && (LeftCannonColumn != ArmyFront(1, LeftCannonRow) || LeftCannonColumn == 0))
    return "left cannon at (" + std::to_string(LeftCannonColumn) + ", " + std::to_string(LeftCannonRow) +
           ") is not on its row's front";
  if (ArmyCells(2) > 0 && (RightCannonColumn != ArmyFront(2, RightCannonRow) || RightCannonColumn == 0))
    return "right cannon at (" + std::to_string(RightCannonColumn) + ", " + std::to_string(RightCannonRow) +
           ") is not on its row's front";
  return "";
}
