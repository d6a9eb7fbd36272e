#pragma once
// A person at the keyboard who looks at the field and aims: in the cannon's row the number is stepped
// to the sum of the enemy's two front soldiers and fired; a row without enemies, or a number change the
// game refuses (both cannons in one row), sends the cannon on to another row, and a refused move (no
// soldier of its own that way) turns it round.
#include <cstdint>

#include "battle/state.h"
#include "support/battle_invariants.h"

namespace e2e {

class AimingPerson {
 public:
  explicit AimingPerson(int side) : side_(side) {}

  // The player key (a virtual-key code) to press now, 0 for none.
  std::uint16_t NextKey() {
    const bool left = side_ == 1;
    const bool ready = (left ? LeftReady : RightReady) == 1 && (left ? LeftShooting : RightShooting) == 0 &&
                       (left ? LeftCannonMoving : RightCannonMoving) == 0;
    if (!ready) return 0;
    const std::uint16_t* keys = PlayerKeys + (left ? 0 : 5);  // up, down, larger, smaller, fire
    const int row = left ? LeftCannonRow : RightCannonRow;
    const int value = ArmyGrid[left ? LeftCannonColumn : RightCannonColumn][row];
    const bool refused = row == lastRow_ && (last_ == Move || (last_ == Change && value == lastValue_));
    if (refused && last_ == Move) up_ = !up_;  // no soldier of its own that way
    lastValue_ = value;
    lastRow_ = row;

    const int front = ArmyFront(left ? 2 : 1, row);
    if (front == 0 || (refused && last_ == Change)) {
      if (row <= 1) up_ = false;
      if (row >= Rows) up_ = true;
      last_ = Move;
      return up_ ? keys[0] : keys[1];
    }
    const int target = ArmyGrid[front][row] + ArmyGrid[left ? front + 1 : front - 1][row];
    last_ = value == target ? Fire : Change;
    if (value == target) return keys[4];
    return value < target ? keys[2] : keys[3];
  }

 private:
  int side_;
  enum { None, Move, Change, Fire } last_ = None;
  int lastValue_ = -1, lastRow_ = -1;
  bool up_ = true;
};

}  // namespace e2e
