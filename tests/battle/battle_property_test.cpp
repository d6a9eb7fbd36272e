// Random armies and random keys of both sides, delivered at random moments and so often inside each
// other's waits (shot flights, tunes, regroups, the computer's pauses), never break the armies, the
// scores or the turn rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "battle/computer.h"
#include "battle/state.h"
#include "battle/battle_screen.h"
#include "platform/application.h"
#include "platform/rtl.h"
#include "random_battle.h"

namespace {

constexpr std::uint32_t PlayMs = 4000;  // keys arrive during this time
constexpr std::uint32_t SettleMs = 6000;  // then the waits and glides under way run out

class BattleProperty : public RandomBattleFixture {
 protected:
  void ScheduleKeys(std::mt19937& rng, int mode) {
    const std::uint32_t t0 = fakes->clock.now;
    const int count = std::uniform_int_distribution<int>(20, 60)(rng);
    std::uniform_int_distribution<std::uint32_t> when(0, PlayMs);
    std::discrete_distribution<int> kind({15, 15, 20, 20, 30});
    for (int i = 0; i < count; ++i) {
      int side = std::uniform_int_distribution<int>(1, 2)(rng);
      if (mode == 1) side = 2;  // the person's side only
      if (mode == 2) side = 1;
      const Key key = static_cast<Key>(kind(rng));
      const std::uint32_t t = when(rng);
      Schedule(t0 + t, [this, side, key] { Press(side, key); });
      // Often the other side answers at once, inside the first side's shot or glide.
      if (mode == 4 && rng() % 3 == 0)
        Schedule(t0 + t + std::uniform_int_distribution<std::uint32_t>(1, 120)(rng),
                 [this, side, key] { Press(3 - side, key); });
    }
    StartTicks(t0 + PlayMs + SettleMs);
  }

  // The main loop: messages, then the idle moment with the game-over test and the computer's turn.
  // Returns false when the armies broke.
  bool Play(int mode) {
    while (fakes->clock.now <= tickUntil) {
      Application->ProcessMessages();
      if (!Check()) return false;
      if (BattleStopped == 1 || CheckGameOver()) break;
      if (mode != 4 && Paused == 0) {
        ComputerTurn();
        if (!Check()) return false;
      }
      Application->WaitForEvents(10);
    }
    return Check();
  }

  bool Check() {
    const ::testing::AssertionResult intact = ArmiesIntact();
    EXPECT_TRUE(intact);
    EXPECT_EQ(ShotDepth, 0);
    EXPECT_EQ(LeftShooting + RightShooting, 0);
    const std::string why = RuleBreach();
    EXPECT_EQ(why, "");
    return intact && ShotDepth == 0 && why.empty();
  }

  void Run(int trials, int mode) {
    for (int trial = 0; trial < trials; ++trial) {
      SCOPED_TRACE(::testing::Message() << "trial " << trial << " mode " << mode);
      std::mt19937 rng(static_cast<std::uint32_t>(1000 * mode + trial));
      RandomBattle(rng, mode, {.maxPairsPerRow = 4, .minRows = 2, .maxRows = 8, .minLevel = 1, .maxLevel = 25});
      ScheduleKeys(rng, mode);
      if (!Play(mode)) return;
      Drain();
    }
  }
};

TEST_F(BattleProperty, TwoPersonsKeysInsideEachOthersWaits) { Run(300, 4); }

TEST_F(BattleProperty, PersonAgainstTheComputerOnTheLeft) { Run(100, 1); }

TEST_F(BattleProperty, PersonAgainstTheComputerOnTheRight) { Run(100, 2); }

}  // namespace
