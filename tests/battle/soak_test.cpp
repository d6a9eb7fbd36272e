// Thousands of short random battles on small fields, fought to their end where the keys allow: both
// sides' keys land inside each other's shots, tunes, glides and regroups (and the computer's pauses),
// and the battle's shape, its scores and its turn rules are checked after every single event, at
// whatever depth of waits it runs.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <random>
#include <string>

#include "battle/computer.h"
#include "battle/state.h"
#include "battle/battle_screen.h"
#include "platform/application.h"
#include "random_battle.h"

namespace {

constexpr std::uint32_t PlayMs = 1500;   // keys arrive during this time
constexpr std::uint32_t SettleMs = 3000;  // then the waits and glides under way run out

constexpr RandomBattleSizes Small{.maxPairsPerRow = 2, .minRows = 2, .maxRows = 5, .minLevel = 5, .maxLevel = 25};

class Soak : public RandomBattleFixture {
 protected:
  // Every action of the pump is followed by a check of the battle.
  void Schedule(std::uint32_t at, std::function<void()> action) override {
    RandomBattleFixture::Schedule(at, [this, action = std::move(action)] {
      if (broken) return;
      action();
      CheckEvent();
    });
  }

  void ScheduleKeys(std::mt19937& rng, int mode) {
    const std::uint32_t t0 = fakes->clock.now;
    const int count = std::uniform_int_distribution<int>(10, 40)(rng);
    std::uniform_int_distribution<std::uint32_t> when(0, PlayMs);
    std::discrete_distribution<int> kind({15, 15, 15, 15, 40});
    for (int i = 0; i < count; ++i) {
      int side = std::uniform_int_distribution<int>(1, 2)(rng);
      if (mode == 1) side = 2;  // the person's side only
      if (mode == 2) side = 1;
      const Key key = static_cast<Key>(kind(rng));
      const std::uint32_t t = t0 + when(rng);
      Schedule(t, [this, side, key] { Press(side, key); });
      // Often the other side answers at once, inside the first side's shot, tune or glide.
      if (mode == 4 && rng() % 2 == 0) {
        const Key answer = static_cast<Key>(kind(rng));
        const std::uint32_t delay = std::uniform_int_distribution<std::uint32_t>(1, 150)(rng);
        Schedule(t + delay, [this, side, answer] { Press(3 - side, answer); });
      }
    }
    StartTicks(t0 + PlayMs + SettleMs);
  }

  // What holds after any event, even one run inside another side's wait: the armies' shape with each
  // cannon on its front (not while a regroup moves the rows cell by cell), nothing outside the field,
  // one shot at most a side and a glide only with its timer running. Between the main loop's events
  // no shot is in flight and the counts are the cells.
  void CheckEvent() {
    const bool outermost = ShotDepth == 0;
    std::string why = RuleBreach();
    if (!FormM->RegroupNoticeShown()) {
      const ::testing::AssertionResult intact = ArmiesIntact(outermost);
      if (!intact) why += intact.message() + std::string("; ");
    }
    for (int c = 0; c <= MaxColumns; ++c)
      for (int r = 0; r <= MaxRows; ++r) {
        const bool inField = c >= 1 && c <= 2 * ColumnsPerArmy && r >= 1 && r <= Rows;
        if (ArmyGrid[c][r] < 0 || (!inField && ArmyGrid[c][r] != 0))
          why += "cell (" + std::to_string(c) + ", " + std::to_string(r) + ") holds " +
                 std::to_string(ArmyGrid[c][r]) + "; ";
      }
    if (ShotDepth != LeftShooting + RightShooting)
      why += "shot depth " + std::to_string(ShotDepth) + " with " + std::to_string(LeftShooting + RightShooting) +
             " sides shooting; ";
    if (outermost && BattleStopped == 0 && RegroupPending) why += "a regroup left pending; ";
    if (LeftCannonMoving && !FormM->Timer2Speler1->Enabled) why += "left glide without its timer; ";
    if (RightCannonMoving && !FormM->Timer2Speler2->Enabled) why += "right glide without its timer; ";
    if (ShotDepth == 2) ++nestedEvents;
    if (why.empty()) return;
    ADD_FAILURE() << why;
    broken = true;
  }

  // The main loop: messages, then the idle moment with the game-over test and the computer's turn.
  void Play(int mode) {
    while (!broken && fakes->clock.now <= tickUntil) {
      Application->ProcessMessages();
      if (broken) return;
      if (BattleStopped == 1 || CheckGameOver()) {
        ++finished;
        return;
      }
      if (mode != 4 && Paused == 0) {
        ComputerTurn();
        CheckEvent();
      }
      Application->WaitForEvents(10);
    }
  }

  void Run(int battles, int mode) {
    for (int trial = 0; trial < battles && !broken; ++trial) {
      SCOPED_TRACE(::testing::Message() << "battle " << trial << " mode " << mode);
      std::mt19937 rng(static_cast<std::uint32_t>(70000 + 1000 * mode + trial));
      RandomBattle(rng, mode, Small);
      ScheduleKeys(rng, mode);
      Play(mode);
      if (!broken) CheckEvent();
      Drain();
    }
    // The soak is only worth its time when battles end, shots really run inside shots and grown
    // numbers are re-rolled there.
    EXPECT_GT(finished, battles / 10);
    if (mode == 4) {
      EXPECT_GT(nestedEvents, 0);
      EXPECT_GT(spy.nestedRerolls, 0);
    }
  }

  bool broken = false;
  int finished = 0;
  long nestedEvents = 0;
};

TEST_F(Soak, TwoPersons) { Run(1200, 4); }

TEST_F(Soak, PersonAgainstTheComputerOnTheLeft) { Run(400, 1); }

TEST_F(Soak, PersonAgainstTheComputerOnTheRight) { Run(400, 2); }

}  // namespace
