#pragma once
// Shared by the firing, computer and property tests: a battle fixture with shot state reset, the army
// invariants, and a stand-in for the key handler's gate (a side's key acts only while it is ready and
// not in its own shot, and no key acts while the regroup notice shows).
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "battle/cannon.h"
#include "battle/computer.h"
#include "battle/firing.h"
#include "battle/grid.h"
#include "battle/state.h"
#include "battle/unitm.h"
#include "platform/controls.h"
#include "support/battle_fixture.h"

enum class Key { Up, Down, Larger, Smaller, Fire };

class ShotFixture : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    ColorMode = 2;
    ShotDepth = 0;
    RegroupPending = 0;
    LeftShooting = RightShooting = 0;
    ScoreClockStart = 12 * 3600.0;
    fakes->clock.time = {12, 0, 10, 0};  // ten seconds into the game
  }
  void TearDown() override {
    BattleStopped = 0;
    Paused = 0;
    BattleFixture::TearDown();
  }

  void Start(const std::vector<std::vector<int>>& rows, int level = 1, int mode = 4) {
    Battle(rows, level, mode);
    ResetCannonMoves();
    ShotDepth = 0;
    RegroupPending = 0;
    LeftShooting = RightShooting = 0;
    CountSoldiers();
  }

  // Puts a cannon on the front soldier of a row.
  static void PlaceCannon(int side, int row) {
    const int n = ColumnsPerArmy;
    if (side == 1) {
      LeftCannonRow = row;
      LeftCannonColumn = 0;
      for (int c = n; c >= 1; --c)
        if (ArmyGrid[c][row] != 0) {
          LeftCannonColumn = c;
          break;
        }
    } else {
      RightCannonRow = row;
      RightCannonColumn = 0;
      for (int c = n + 1; c <= 2 * n; ++c)
        if (ArmyGrid[c][row] != 0) {
          RightCannonColumn = c;
          break;
        }
    }
  }

  static std::vector<int> Row(int r) {
    std::vector<int> v;
    for (int c = 1; c <= 2 * ColumnsPerArmy; ++c) v.push_back(ArmyGrid[c][r]);
    return v;
  }

  static std::vector<unsigned> Frequencies(const std::vector<Tone>& tones) {
    std::vector<unsigned> f;
    for (const Tone& t : tones) f.push_back(t.frequency);
    return f;
  }

  // A key of a person as the battle screen's key handler passes it on.
  static void Press(int side, Key key) {
    if (FormM->Panelregroeperen->Visible) return;
    if ((side == 1 ? LeftReady : RightReady) != 1) return;
    if ((side == 1 ? LeftShooting : RightShooting) == 1) return;
    switch (key) {
      case Key::Up: (side == 1 ? LeftCannonUp : RightCannonUp)(); break;
      case Key::Down: (side == 1 ? LeftCannonDown : RightCannonDown)(); break;
      case Key::Larger: (side == 1 ? LeftNumberLarger : RightNumberLarger)(); break;
      case Key::Smaller: (side == 1 ? LeftNumberSmaller : RightNumberSmaller)(); break;
      case Key::Fire:
        (side == 1 ? LeftFire : RightFire)();
        CountSoldiers();
        if (CheckGameOver()) {
          BattleStopped = 1;
          ComputerActive = 0;
        }
        break;
    }
  }

  // In every row each army is one unbroken block of even length from its back; each cannon stands on
  // its own army's front soldier of its row; the counts equal the cells.
  static ::testing::AssertionResult ArmiesIntact(bool checkCounts = true) {
    const int n = ColumnsPerArmy;
    int left = 0, right = 0;
    std::ostringstream why;
    for (int r = 1; r <= Rows; ++r) {
      int l = 0;
      while (l < n && ArmyGrid[l + 1][r] != 0) ++l;
      for (int c = l + 1; c <= n; ++c)
        if (ArmyGrid[c][r] != 0) why << "left row " << r << " has a gap; ";
      if (l % 2 != 0) why << "left row " << r << " holds an odd block; ";
      int k = 0;
      while (k < n && ArmyGrid[2 * n - k][r] != 0) ++k;
      for (int c = n + 1; c <= 2 * n - k; ++c)
        if (ArmyGrid[c][r] != 0) why << "right row " << r << " has a gap; ";
      if (k % 2 != 0) why << "right row " << r << " holds an odd block; ";
      for (int c = 1; c <= n; ++c) left += ArmyGrid[c][r] != 0;
      for (int c = n + 1; c <= 2 * n; ++c) right += ArmyGrid[c][r] != 0;
    }
    auto front = [n](int side, int row) {
      if (side == 1) {
        for (int c = n; c >= 1; --c)
          if (ArmyGrid[c][row] != 0) return c;
      } else {
        for (int c = n + 1; c <= 2 * n; ++c)
          if (ArmyGrid[c][row] != 0) return c;
      }
      return 0;
    };
    if (left > 0 && (LeftCannonRow < 1 || LeftCannonRow > Rows || front(1, LeftCannonRow) != LeftCannonColumn ||
                     LeftCannonColumn == 0))
      why << "left cannon at (" << LeftCannonColumn << ", " << LeftCannonRow << ") is not on a front; ";
    if (right > 0 && (RightCannonRow < 1 || RightCannonRow > Rows ||
                      front(2, RightCannonRow) != RightCannonColumn || RightCannonColumn == 0))
      why << "right cannon at (" << RightCannonColumn << ", " << RightCannonRow << ") is not on a front; ";
    if (checkCounts && (left != LeftSoldierCount || right != RightSoldierCount))
      why << "counts " << LeftSoldierCount << "/" << RightSoldierCount << " but cells " << left << "/" << right
          << "; ";
    const std::string s = why.str();
    if (s.empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << s << Picture();
  }

  static std::string Picture() {
    std::ostringstream out;
    out << "\n";
    for (int r = 1; r <= Rows; ++r) {
      for (int c = 1; c <= 2 * ColumnsPerArmy; ++c) {
        out << ArmyGrid[c][r] << (c == ColumnsPerArmy ? " | " : " ");
      }
      out << "\n";
    }
    return out.str();
  }
};
