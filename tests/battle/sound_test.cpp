// Tones, waits and the clock: what each does in a running and in a stopped battle.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "battle/sound.h"
#include "battle/state.h"
#include "platform/application.h"
#include "support/fakes.h"

namespace {

// Runs the tone, wait and clock functions against fake services and judges them by the recorded
// beeps, the pump's call counts and the fake clock. Callbacks queued with pump.After stand in for
// window messages that come due at a given time. BattleStopped and SoundOn are globals, so the
// fixture resets them on both sides of each test.
class SoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitPlatform();
    BattleStopped = 0;
    SoundOn = 1;
  }
  void TearDown() override {
    BattleStopped = 0;
    SoundOn = 1;
    // DelayNeverRunsTheIdleHandler installs a handler that captures a local by reference, so it
    // must not outlive the test.
    Application->OnIdle = nullptr;
  }
  FakeServices fakes;
  // Both references bind into fakes, which therefore has to be declared before them.
  FakeClock& clock = fakes.clock;
  ScriptedPump& pump = fakes.pump;
};

TEST_F(SoundTest, SoundPlaysOneThirtyMsToneUnlessStopped) {
  struct Case {
    Flag soundOn, stopped;
    bool sounds;
  };
  // Only the stop flag decides here: the tone still sounds with SoundOn at 0.
  for (const Case c : {Case{1, 0, true}, Case{0, 0, true}, Case{1, 1, false}, Case{0, 1, false}}) {
    fakes.tones.beeps.clear();
    SoundOn = c.soundOn;
    BattleStopped = c.stopped;
    bool handled = false;
    // Already due, so any message handling inside Sound or NoSound would run it and set the flag.
    pump.After(0, [&] { handled = true; });
    const int processCalls = pump.processCalls;
    Sound(440);
    NoSound();
    const std::vector<Tone> expected = c.sounds ? std::vector<Tone>{{440, 30}} : std::vector<Tone>{};
    EXPECT_EQ(fakes.tones.beeps, expected) << "SoundOn " << int(c.soundOn) << " stopped " << int(c.stopped);
    EXPECT_EQ(pump.processCalls, processCalls) << "a tone handles no messages";
    EXPECT_FALSE(handled);
    // Runs the callback while the local it refers to still exists, and leaves the queue empty for
    // the next case.
    pump.ProcessPending();
  }
  EXPECT_TRUE(fakes.tones.messageBeeps.empty());
}

TEST_F(SoundTest, ErrorBeepOnlyWithSoundOnWhateverTheStopFlag) {
  struct Case {
    Flag soundOn, stopped;
    bool beeps;
  };
  // The reverse of Sound: SoundOn decides and the stop flag has no effect.
  for (const Case c : {Case{1, 0, true}, Case{1, 1, true}, Case{0, 0, false}, Case{0, 1, false}}) {
    fakes.tones.messageBeeps.clear();
    SoundOn = c.soundOn;
    BattleStopped = c.stopped;
    ErrorBeep();
    const std::vector<unsigned> expected = c.beeps ? std::vector<unsigned>{0xFFFF} : std::vector<unsigned>{};
    EXPECT_EQ(fakes.tones.messageBeeps, expected) << "SoundOn " << int(c.soundOn) << " stopped " << int(c.stopped);
  }
  EXPECT_TRUE(fakes.tones.beeps.empty());
}

TEST_F(SoundTest, DelayHandlesKeysQueuedBeforeAndDuringTheWait) {
  std::vector<std::uint32_t> handledAt;
  pump.After(0, [&] { handledAt.push_back(clock.now); });  // a key already waiting
  pump.After(10, [&] { handledAt.push_back(clock.now); });
  // Due one millisecond before the wait ends, so it must still be handled.
  pump.After(24, [&] { handledAt.push_back(clock.now); });
  const std::uint32_t start = clock.now;
  Delay(25);
  EXPECT_EQ(handledAt, (std::vector<std::uint32_t>{start, start + 10, start + 24}));
  EXPECT_EQ(clock.now, start + 25);
}

TEST_F(SoundTest, DelayReturnsAtOnceWhenStoppedOrNotPositive) {
  struct Case {
    Flag stopped;
    int ms;
  };
  // The first case isolates the stop flag with a positive time; the last two isolate zero and
  // negative times in a running battle.
  for (const Case c : {Case{1, 25}, Case{1, 0}, Case{0, 0}, Case{0, -5}}) {
    BattleStopped = c.stopped;
    bool handled = false;
    pump.After(0, [&] { handled = true; });
    const std::uint32_t start = clock.now;
    const int processCalls = pump.processCalls, waitCalls = pump.waitCalls;
    Delay(c.ms);
    EXPECT_EQ(clock.now, start) << "stopped " << int(c.stopped) << " ms " << c.ms;
    EXPECT_EQ(pump.processCalls, processCalls);
    EXPECT_EQ(pump.waitCalls, waitCalls);
    EXPECT_FALSE(handled);
    BattleStopped = 0;
    pump.ProcessPending();
  }
}

TEST_F(SoundTest, DelayNeverRunsTheIdleHandler) {
  int idleCalls = 0;
  Application->OnIdle = [&](TObject*, bool&) { ++idleCalls; };
  int keys = 0;
  for (std::uint32_t t : {0u, 5u, 30u, 90u}) pump.After(t, [&] { ++keys; });
  Delay(100);
  EXPECT_EQ(keys, 4);
  EXPECT_EQ(idleCalls, 0);
}

TEST_F(SoundTest, BegunWaitRunsItsFullTimeWhenTheBattleStops) {
  const std::uint32_t start = clock.now;
  bool laterKey = false;
  // Sets the flag in the middle of the wait, which shows that Delay heeds it on entry and not
  // while waiting.
  pump.After(10, [] { BattleStopped = 1; });
  pump.After(60, [&] { laterKey = true; });
  Delay(100);
  EXPECT_EQ(clock.now, start + 100);
  EXPECT_TRUE(laterKey) << "messages are still handled after the flag is set";
  Delay(100);
  EXPECT_EQ(clock.now, start + 100) << "the next wait returns at once";
}

TEST_F(SoundTest, DelaySurvivesTheTickCounterWrap) {
  // 16 ticks before the 32-bit counter wraps, so a 50 ms wait ends at 34. Comparing the clock with
  // that end value directly would finish the wait at once.
  clock.now = 0xFFFFFFF0u;
  Delay(50);
  EXPECT_EQ(clock.now, 0xFFFFFFF0u + 50u);
}

TEST_F(SoundTest, DelayBlocksInsteadOfSpinning) {
  Delay(2000);
  // With nothing queued, one blocking wait has to cover all 2000 ms.
  EXPECT_EQ(pump.waitCalls, 1);
  EXPECT_EQ(pump.processCalls, 1);
}

TEST_F(SoundTest, GetTimeRoundsMillisecondsHalfToEven) {
  struct Case {
    std::uint16_t ms, sec100;
  };
  // Ties go to the even hundredth: 985 ms is 98.5 and gives 98, while 995 ms is 99.5 and gives
  // 100. That 100 is not carried, so the seconds stay at 7.
  for (const Case c : {Case{997, 100}, Case{994, 99}, Case{995, 100}, Case{985, 98}, Case{5, 0}, Case{15, 2},
                       Case{0, 0}, Case{999, 100}}) {
    clock.time = {13, 45, 7, c.ms};
    std::uint16_t h = 0, m = 0, s = 0, hs = 0;
    GetTime(h, m, s, hs);
    EXPECT_EQ(h, 13);
    EXPECT_EQ(m, 45);
    EXPECT_EQ(s, 7);
    EXPECT_EQ(hs, c.sec100) << c.ms << " ms";
  }
}

TEST_F(SoundTest, GetTimeWritesNothingWhileStopped) {
  BattleStopped = 1;
  clock.time = {13, 45, 7, 997};
  std::uint16_t h = 1, m = 2, s = 3, hs = 4;
  GetTime(h, m, s, hs);
  EXPECT_EQ(h, 1);
  EXPECT_EQ(m, 2);
  EXPECT_EQ(s, 3);
  EXPECT_EQ(hs, 4);
}

TEST(TimeOfDaySecondsTest, CombinesTheFourParts) {
  EXPECT_DOUBLE_EQ(TimeOfDaySeconds(13, 45, 7, 99), 49507.99);
  // A hundredths value of 100, which GetTime can return, counts as one full second.
  EXPECT_DOUBLE_EQ(TimeOfDaySeconds(13, 45, 7, 100), TimeOfDaySeconds(13, 45, 8, 0));
  EXPECT_DOUBLE_EQ(TimeOfDaySeconds(0, 0, 0, 0), 0.0);
  EXPECT_DOUBLE_EQ(TimeOfDaySeconds(23, 59, 59, 100), 86400.0);
}

}  // namespace
