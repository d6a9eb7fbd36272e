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
#include "battle/battle_view.h"
#include "support/battle_fixture.h"
#include "support/battle_invariants.h"

enum class Key { Up, Down, Larger, Smaller, Fire };

class ShotFixture : public BattleFixture {
 protected:
  std::uint32_t watchDeadline = 0;
  bool watchFired = false;

  void SetUp() override {
    BattleFixture::SetUp();
    ColorMode = 2;
    ShotDepth = 0;
    RegroupPending = 0;
    LeftShooting = RightShooting = 0;
    ScoreClockStart = 12 * 3600.0;
    fakes->clock.time = {12, 0, 10, 0};  // ten seconds into the game
    WatchUntil(fakes->clock.now + 10 * 60 * 1000);
    fakes->pump.everyRound = [this] { Watch(); };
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

  // Whatever still waits when the fake clock passes the deadline (a computer refused for ever) fails
  // its test, and the battle is stopped and made old so that every loop and wait ends.
  void WatchUntil(std::uint32_t deadline) {
    watchDeadline = deadline;
    watchFired = false;
  }
  void Watch() {
    if (watchFired || fakes->clock.now <= watchDeadline) return;
    watchFired = true;
    ADD_FAILURE() << "still playing at " << fakes->clock.now << " ms, past the deadline of " << watchDeadline
                  << " ms: a computer refused for ever?";
    Paused = 1;
    BattleStopped = 1;
    ++BattleGeneration;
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
    if (View().RegroupNoticeShown()) return;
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
    const std::string why = BattleInvariantBreach(checkCounts);
    if (why.empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << why << Picture();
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
