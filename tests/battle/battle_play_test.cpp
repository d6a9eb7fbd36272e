// Whole battles, offscreen, on the fake clock: the main loop's idle moments drive the game loop and the
// computer, the screen's timers tick on the fake clock, and scripted persons press keys inside the
// battle's waits, the way keys arrive at a person's pace.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "battle/state.h"
#include "battle/battle_screen.h"
#include "screen_fixture.h"
#include "support/battle_invariants.h"
#include "support/timed_pump.h"

namespace screen_test {
namespace {

// A person who aims at the two front soldiers of the enemy in the cannon's row: steps the number to
// their sum and fires; in a row without enemies, or when the number will not change, moves on.
class ScriptedPerson {
 public:
  explicit ScriptedPerson(int side) : side_(side) {}

  // The key this person presses now, or 0 for none.
  std::uint16_t NextKey() {
    const bool left = side_ == 1;
    if ((left ? LeftReady : RightReady) != 1 || (left ? LeftShooting : RightShooting) == 1) return 0;
    if ((left ? LeftCannonMoving : RightCannonMoving) == 1) return 0;
    const int n = ColumnsPerArmy;
    const int col = left ? LeftCannonColumn : RightCannonColumn;
    const int row = left ? LeftCannonRow : RightCannonRow;
    const std::uint16_t* keys = PlayerKeys + (left ? 0 : 5);  // up, down, larger, smaller, fire
    int front = 0;
    if (left) {
      for (int c = n + 1; c <= 2 * n && !front; ++c)
        if (ArmyGrid[c][row]) front = c;
    } else {
      for (int c = n; c >= 1 && !front; --c)
        if (ArmyGrid[c][row]) front = c;
    }
    const int value = ArmyGrid[col][row];
    if (value == lastValue_ && row == lastRow_ && lastWasChange_) ++refused_;
    else refused_ = 0;
    lastValue_ = value;
    lastRow_ = row;
    lastWasChange_ = false;
    if (front == 0 || refused_ > 3) {
      refused_ = 0;
      goingUp_ = row <= 1 ? false : row >= Rows ? true : goingUp_;
      return goingUp_ ? keys[0] : keys[1];
    }
    const int behind = left ? front + 1 : front - 1;
    const int target = ArmyGrid[front][row] + ArmyGrid[behind][row];
    if (value == target) return keys[4];
    lastWasChange_ = true;
    return value < target ? keys[2] : keys[3];
  }

 private:
  int side_;
  int lastValue_ = -1, lastRow_ = -1, refused_ = 0;
  bool lastWasChange_ = false, goingUp_ = true;
};

class BattlePlayTest : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    pump = std::make_unique<TimedPump>(fakes->clock);
    Services::SetPump(pump.get());
  }
  void TearDown() override {
    ScreenFixture::TearDown();  // puts the real pump back
    pump.reset();
  }

  // Runs the main loop until `done` holds or `limitMs` of fake time have passed; checks the battle's
  // shape after every round.
  bool RunUntil(const std::function<bool()>& done, std::uint32_t limitMs) {
    const std::uint32_t end = fakes->clock.now + limitMs;
    while (!done() && fakes->clock.now < end) {
      if (!Application->RunOnce()) return false;
      if (BattleFinished == 0) {
        const std::string breach = BattleInvariantBreach();
        if (!breach.empty()) {
          ADD_FAILURE() << breach;
          return false;
        }
      }
    }
    return done();
  }

  std::unique_ptr<TimedPump> pump;
};

TEST_F(BattlePlayTest, TheComputerBeatsAnIdlePersonAndAKeyLeaves) {
  Level = LevelShown = StartLevel = 10;
  Rows = 2;
  ColumnsPerArmy = 2;
  StartGame();
  ASSERT_TRUE(RunUntil([] { return GameOverShown == 1; }, 600'000));
  EXPECT_EQ(RightSoldierCount, 0);
  EXPECT_EQ(Level, 10);
  EXPECT_GT(LeftScore, 0);
  // The text blinks out on the fake clock and ends yellow with the prompt.
  ASSERT_TRUE(RunUntil([] { return !FormM->TimerGameOver->Enabled; }, 20'000));
  EXPECT_TRUE(FormM->GameOverLabel1->Visible);
  EXPECT_TRUE(FormM->GameOverlabel3->Visible);
  Key(65);
  EXPECT_FALSE(FormM->Visible);
  EXPECT_EQ(highScores.taken, std::vector<int>{0});
  EXPECT_FALSE(Application->OnIdle);
}

TEST_F(BattlePlayTest, APersonWinsALevelAndTheNextOneBegins) {
  Rows = 4;
  ColumnsPerArmy = 2;
  StartGame();
  fakes->clock.time = {12, 5, 0, 0};  // five minutes into the game when the level is won
  ScriptedPerson person(2);
  pump->person = [&] {
    if (FormM->Visible && BattleFinished == 0 && Level == 1)
      if (std::uint16_t key = person.NextKey()) Key(key);
  };
  ASSERT_TRUE(RunUntil([] { return Level == 2 && BattleFinished == 0; }, 1'200'000));
  EXPECT_GT(RightScore, 0);
  EXPECT_EQ(ComputerActive, 1);
  EXPECT_EQ(GameOverShown, 0);
  EXPECT_EQ(ScoreClockStart, 43200.0 + 150.0);  // start level 1 halves the five minutes
  EXPECT_EQ(ComputerDelay, 1200);
  EXPECT_TRUE(FormM->Visible);
  EXPECT_TRUE(highScores.taken.empty());
}

TEST_F(BattlePlayTest, TwoPersonsPlayByKeysToGameOver) {
  GameMode = 4;
  Rows = 4;
  ColumnsPerArmy = 2;
  StartGame();
  ScriptedPerson left(1), right(2);
  bool leftsTurn = true;
  pump->person = [&] {
    if (!FormM->Visible || BattleFinished == 1) return;
    ScriptedPerson& p = leftsTurn ? left : right;
    leftsTurn = !leftsTurn;
    if (std::uint16_t key = p.NextKey()) Key(key);
  };
  ASSERT_TRUE(RunUntil([] { return GameOverShown == 1; }, 1'200'000));
  EXPECT_TRUE(LeftSoldierCount == 0 || RightSoldierCount == 0);
  pump->person = nullptr;
  Key(80);  // P too leaves a finished battle
  EXPECT_FALSE(FormM->Visible);
  EXPECT_GE(mainWindowEnabled, 1);
  EXPECT_EQ(highScores.shows, 0);
}

}  // namespace
}  // namespace screen_test
