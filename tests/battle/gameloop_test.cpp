// The battle screen's game loop: game over, the next level, blinking, tunes, and the ways out.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "battle/gameloop.h"
#include "battle/state.h"
#include "battle/battle_screen.h"
#include "battle/battle_screen_texts.h"
#include "screen_fixture.h"

namespace screen_test {
namespace {

using Grid = std::array<std::array<int, MaxRows + 1>, MaxColumns + 1>;
// Copies the whole ArmyGrid, index 0 included, into a value that gtest can compare with ==, so a
// test can show that no cell changed between two moments.
Grid Snapshot() {
  Grid g{};
  for (int c = 0; c <= MaxColumns; ++c)
    for (int r = 0; r <= MaxRows; ++r) g[c][r] = ArmyGrid[c][r];
  return g;
}

const std::vector<Tone> GameOverTune = {{450, 30}, {300, 30}, {450, 30}, {300, 30}, {450, 30}, {300, 30}};
const std::vector<Tone> LevelUpTune = {{300, 30}, {450, 30}, {300, 30}, {450, 30}, {300, 30}, {450, 30}};
constexpr std::uint32_t TuneMs = 1079;  // the level-up tune; the game-over tune lasts 11 ms longer

// Drives the idle handler by hand on a fake clock. Waits inside the handler run the callbacks
// queued with pump.At, so a test can look at or disturb the screen in the middle of a single
// Idle() call.
class GameLoopTest : public ScreenFixture {
 protected:
  // StartGame leaves BattleNotBegun at 1, which holds the game-over check back; clearing it puts
  // the battle under way without a key or a computer turn. Tones are dropped so that the tests
  // count just those of the tunes.
  void Begin() {
    StartGame();
    BattleNotBegun = 0;
    fakes->tones.beeps.clear();
  }
  std::uint32_t Now() const { return fakes->clock.now; }
};

// The emptied side is a person's: right in mode 1, left in mode 2, either one in mode 4. An empty
// computer army leads to the next level instead.
TEST_F(GameLoopTest, AnEmptyPersonsArmyShowsGameOverOnceWithItsTune) {
  struct Case {
    int gameMode, emptySide;
  };
  for (const Case c : {Case{1, 2}, Case{2, 1}, Case{4, 1}, Case{4, 2}}) {
    GameMode = c.gameMode;
    Begin();
    EmptyArmy(c.emptySide);
    const std::uint32_t start = Now();
    Idle();
    const std::string what = "mode " + std::to_string(c.gameMode) + ", side " + std::to_string(c.emptySide);
    EXPECT_EQ(fakes->tones.beeps, GameOverTune) << what;
    // 1079 + 11 + 200 = 1290 ms pass inside the one Idle() call.
    EXPECT_EQ(Now() - start, TuneMs + 11 + 200) << what;  // the prompt comes 200 ms after the tune
    EXPECT_TRUE(FormM->GameOverLabel1->Visible) << what;
    EXPECT_TRUE(FormM->GameOverlabel3->Visible) << what;
    EXPECT_TRUE(FormM->TimerGameOver->Enabled) << what;
    EXPECT_EQ(AnyKeyLeaves, 1) << what;
    EXPECT_EQ(GameOverShown, 1) << what;
    EXPECT_EQ(BattleFinished, 1) << what;
    EXPECT_EQ(GameOverArmed, 0) << what;
    EXPECT_EQ(ComputerActive, 0) << what;
    EXPECT_EQ(BattleStopped, 1) << what;
    EXPECT_EQ(Level, 1) << what;

    // Later idle moments only repeat the flags: no second tune, no second display.
    Idle();
    EXPECT_EQ(fakes->tones.beeps.size(), 6u) << what;
    // BattleStopped drops back to 0 on the second idle moment, while GameOverShown stays 1 and
    // keeps the tune from starting again.
    EXPECT_EQ(BattleStopped, 0) << what;
    EXPECT_EQ(GameOverShown, 1) << what;
  }
}

// Unlike the other tests this one skips Begin(), so BattleNotBegun is still 1 and the empty army
// must not count as a defeat yet.
TEST_F(GameLoopTest, NothingHappensBeforeTheFirstKeyOrComputerTurn) {
  StartGame();
  EmptyArmy(2);
  Idle();
  EXPECT_TRUE(fakes->tones.beeps.empty());
  EXPECT_EQ(BattleFinished, 0);
  EXPECT_EQ(BattleNotBegun, 1);
}

TEST_F(GameLoopTest, TheComputerPlaysFromTheIdleMomentsOfAOnePersonGameOnly) {
  for (int mode : {1, 2, 4}) {
    GameMode = mode;
    StartGame();
    Idle();
    EXPECT_EQ(ComputerActive, mode == 4 ? 0 : 1);
    EXPECT_EQ(BattleNotBegun, mode == 4 ? 1 : 0) << mode;  // the computer's turn clears it
  }
}

TEST_F(GameLoopTest, AWonLevelLeadsIntoAFreshBattleOfTheNextLevel) {
  Level = LevelShown = StartLevel = 3;
  Begin();
  EmptyArmy(1);  // the computer's army in mode 1
  // Puts the start of the score clock at 43100, 100 seconds before the fake time of day. Half of
  // that is taken off for start level 3: 43100 + 100 / 2 = 43150, the value expected below.
  ScoreClockStart = 43200.0 - 100.0;  // the fake clock says 12:00:00
  const std::uint32_t start = Now();
  struct Moment {
    bool yellow, red;
    std::string text;
  };
  std::vector<Moment> moments;
  auto note = [&] {
    moments.push_back({FormM->GameOverLabel1->Visible, FormM->GameOverLabel2->Visible, FormM->GameOverLabel2->Caption});
  };
  // The moments are counted from the end of the tune: blinking up to 4800 ms, a steady second up
  // to 5800 ms, then the new set-up and a further wait. They must be queued before Idle(), which
  // does not return until the whole display is over.
  fakes->pump.At(start + TuneMs + 100, note);        // first blink: red
  fakes->pump.At(start + TuneMs + 300, note);        // then yellow
  fakes->pump.At(start + TuneMs + 4800 + 500, note);  // the last second, yellow standing
  Grid fresh{};
  int leftRow = 0, rightRow = 0;
  bool armed = false, labelsHidden = false;
  // The fresh battle has to be caught here, inside the wait, because the computer may already have
  // played by the time Idle() returns.
  fakes->pump.At(start + TuneMs + 5800 + 500, [&] {  // inside the wait after the new set-up
    fresh = Snapshot();
    leftRow = LeftCannonRow;
    rightRow = RightCannonRow;
    armed = GameOverArmed == 1;
    labelsHidden = !FormM->GameOverLabel1->Visible && !FormM->GameOverLabel2->Visible;
  });
  Idle();

  EXPECT_EQ(Level, 4);
  EXPECT_EQ(LevelShown, 4);
  EXPECT_EQ(ScoreClockStart, 43150.0);  // start level 3 halves the time counted so far
  // Compares the first six tones and ignores later ones, since the new battle may add its own.
  EXPECT_EQ(std::vector<Tone>(fakes->tones.beeps.begin(), fakes->tones.beeps.begin() + 6), LevelUpTune);
  // Has to be an ASSERT: the lines below index moments, which would be out of range if a callback
  // had not run.
  ASSERT_EQ(moments.size(), 3u);
  EXPECT_TRUE(!moments[0].yellow && moments[0].red);
  EXPECT_TRUE(moments[1].yellow && !moments[1].red);
  EXPECT_TRUE(moments[2].yellow && !moments[2].red);
  EXPECT_EQ(moments[0].text, "To level 4!");
  for (int c = 1; c <= 8; ++c)
    for (int r = 1; r <= 12; ++r) EXPECT_NE(fresh[c][r], 0);
  EXPECT_EQ(leftRow, 6);
  EXPECT_EQ(rightRow, 7);
  EXPECT_TRUE(armed);
  EXPECT_TRUE(labelsHidden);
  // The level text must not stay behind in the label that a later game over shows.
  EXPECT_EQ(FormM->GameOverLabel1->Caption(), "Game Over!");
  EXPECT_EQ(ComputerActive, 1);
  EXPECT_EQ(BattleFinished, 0);
  EXPECT_EQ(ComputerDelay, 700);  // level 4's pace
}

// LevelUpText returns an empty string for language 4, and the display then falls back to the
// game-over text.
TEST_F(GameLoopTest, ALanguageWithoutALevelTextShowsGameOverInTheLevelDisplay) {
  Language = 4;
  Begin();
  EmptyArmy(1);
  std::string shown;
  fakes->pump.At(Now() + TuneMs + 100, [&] { shown = FormM->GameOverLabel2->Caption; });
  Idle();
  EXPECT_EQ(shown, "Game Over!");
}

TEST(ScoreClockTest, MovesTowardsNowByTheStartLevelsShare) {
  struct Case {
    double start, now;
    int startLevel;
    double expected;
  };
  // The start moves forward by a share of the elapsed time: a half for start levels 1 to 4, a
  // third for 5 and 6, a quarter for 7, a fifth for 8 and 9, and the whole from 10 on. With 600
  // seconds elapsed, level 7 gives 1000 + 150 = 1150. Across midnight 86400 is added first: from
  // 86300 to 300 is 400 seconds, half of it leads to 86500, which wraps to 100.
  const Case cases[] = {
      {1000, 1600, 1, 1300},  {1000, 1600, 4, 1300}, {1000, 1600, 5, 1200},  {1000, 1600, 6, 1200},
      {1000, 1600, 7, 1150},  {1000, 1600, 8, 1120}, {1000, 1600, 9, 1120},  {1000, 1600, 10, 1600},
      {1000, 1600, 12, 1600},
      // Past midnight the time runs on from the day before.
      {86000, 100, 1, 86250}, {86300, 300, 1, 100},
  };
  for (const Case& c : cases) EXPECT_EQ(AdvanceScoreClock(c.start, c.now, c.startLevel), c.expected) << c.startLevel;
}

TEST(LevelUpTextTest, PrefixLevelAndBang) {
  EXPECT_EQ(LevelUpText(1, 4), "To level 4!");
  EXPECT_EQ(LevelUpText(2, 11), "A nivel 11!");
  EXPECT_EQ(LevelUpText(3, 2), "Naar niveau 2!");
  EXPECT_EQ(LevelUpText(5, 7), "Zum Niveau 7!");
  EXPECT_EQ(LevelUpText(4, 7), "");
  EXPECT_EQ(LevelUpText(6, 7), "");
}

TEST_F(GameLoopTest, BlinkingEndsYellowWithThePromptAfter26Ticks) {
  GameMode = 4;
  Begin();
  EmptyArmy(1);
  Idle();
  TFormM* f = FormM;
  // Idle() has already shown the prompt, so it is hidden here to prove that the last tick shows it
  // by itself.
  f->GameOverlabel3->Visible = false;
  // Odd ticks show red and even ones yellow, so the even count of 26 is what makes the blinking
  // end on yellow.
  for (int tick = 1; tick <= 26; ++tick) {
    f->TimerGameOverTimer();
    EXPECT_EQ(f->GameOverLabel2->Visible(), tick % 2 == 1) << tick;
    EXPECT_EQ(f->GameOverLabel1->Visible(), tick % 2 == 0) << tick;
    EXPECT_EQ(f->TimerGameOver->Enabled(), tick < 26) << tick;
  }
  EXPECT_TRUE(f->GameOverlabel3->Visible);
  EXPECT_EQ(f->TimerGameOver->Tag, 0);

  // Armed again (a key, a new battle): the next tick only stops the timer.
  f->TimerGameOver->Enabled = true;
  GameOverArmed = 1;
  f->TimerGameOverTimer();
  EXPECT_FALSE(f->TimerGameOver->Enabled);
  // A normal first tick would have turned to red; yellow still showing means this tick did not
  // blink.
  EXPECT_TRUE(f->GameOverLabel1->Visible);
}

TEST_F(GameLoopTest, LeavingInTheMiddleHandsThePersonsScoreOverOnce) {
  struct Case {
    int gameMode;
    int expected;  // the score taken; -1 none
  };
  // Mode 1 hands over the right score and mode 2 the left. With two persons in mode 4 there is no
  // score to hand over, and the main window is enabled again instead.
  for (const Case c : {Case{1, 57}, Case{2, 31}, Case{4, -1}}) {
    GameMode = c.gameMode;
    // The cases share one fixture, so the records of the previous case are cleared before each.
    highScores = {};
    mainWindowEnabled = 0;
    Begin();
    RightScore = 57;
    LeftScore = 31;
    fakes->dialogs.answers = {mrYes};
    Key(27);
    EXPECT_FALSE(FormM->Visible) << c.gameMode;
    EXPECT_EQ(BattleStopped, 1);
    EXPECT_EQ(ComputerActive, 0);
    EXPECT_EQ(Paused, 1);
    EXPECT_EQ(HsKeyGuard, 1);
    EXPECT_FALSE(Application->OnIdle) << "the idle handler goes with the screen";
    if (c.expected < 0) {
      EXPECT_EQ(highScores.shows, 0);
      EXPECT_GE(mainWindowEnabled, 1);
    } else {
      EXPECT_EQ(highScores.taken, std::vector<int>{c.expected});
      EXPECT_EQ(FinalScore, c.expected);
      EXPECT_EQ(mainWindowEnabled, 0);
    }
  }
}

// No dialog answer is prepared, in contrast to the Escape key test above; the score must still be
// handed over.
TEST_F(GameLoopTest, TheSystemCloseCommandHandsOverLikeTheExitControls) {
  Begin();
  RightScore = 12;
  FormM->HandleCloseRequest();
  EXPECT_FALSE(FormM->Visible);
  EXPECT_EQ(highScores.taken, std::vector<int>{12});
  EXPECT_EQ(BattleStopped, 1);
  EXPECT_EQ(ComputerActive, 0);
  EXPECT_EQ(HsKeyGuard, 1);
}

TEST_F(GameLoopTest, AClosedScreenIgnoresIdleMoments) {
  Begin();
  FormM->Close();
  const Grid before = Snapshot();
  // Serves as a probe: a computer turn would clear it to 0. The idle moment is then tried both
  // directly and through the application's loop.
  BattleNotBegun = 1;
  Idle();
  Application->RunOnce();
  EXPECT_EQ(Snapshot(), before);
  EXPECT_EQ(BattleNotBegun, 1);  // no computer turn
  EXPECT_EQ(ComputerActive, 0);
}

TEST_F(GameLoopTest, LeavingDuringTheLevelDisplaySetsNothingUpAfterwards) {
  Begin();
  EmptyArmy(1);
  fakes->dialogs.answers = {mrYes};
  // 2000 ms after the tune falls within the blinking, so the handler is still waiting when the
  // screen closes and must notice that on waking.
  fakes->pump.At(Now() + TuneMs + 2000, [&] { Key(27); });
  Idle();
  EXPECT_FALSE(FormM->Visible);
  EXPECT_EQ(highScores.taken.size(), 1u);
  // Column 1 belongs to the army emptied above, so a soldier there could only come from a new
  // set-up.
  for (int r = 1; r <= Rows; ++r) EXPECT_EQ(ArmyGrid[1][r], 0) << "no new battle was filled";
  EXPECT_EQ(ComputerActive, 0);
  EXPECT_EQ(BattleStopped, 1);
  EXPECT_EQ(GameOverArmed, 1);  // as the leaving left it
}

TEST_F(GameLoopTest, TheIdleHandlerIsNotReenteredFromAWait) {
  GameMode = 4;
  Begin();
  EmptyArmy(2);
  int nested = 0;
  // 100 ms is still inside the tune. A handler entered a second time could play the tune again and
  // push the count past six.
  fakes->pump.At(Now() + 100, [&] {
    ++nested;
    Idle();  // as a modal question's loop might ask
  });
  Idle();
  EXPECT_EQ(nested, 1);
  EXPECT_EQ(fakes->tones.beeps.size(), 6u);
}

TEST_F(GameLoopTest, AnOldBattleStopsWhenANewGameStartedDuringItsWait) {
  Begin();
  EmptyArmy(1);
  TFormM* old = FormM;
  Grid newGrid{};
  unsigned newBattle = 0;
  fakes->dialogs.answers = {mrYes};
  fakes->pump.At(Now() + TuneMs + 1000, [&] {
    Key(27);  // leave
    // ... and a new game starts on a new screen while the old display still waits.
    Level = LevelShown = StartLevel = 1;
    StartGame();
    newGrid = Snapshot();
    newBattle = BattleGeneration;
  });
  bool done = true;
  // Called on the old screen directly, because FormM points to the new one before this call
  // returns. The old object has to stay alive until then, as its own handler is still running.
  old->BattleIdle(Application, done);
  EXPECT_NE(FormM, old);
  EXPECT_EQ(Snapshot(), newGrid) << "the old display set nothing up on the new screen";
  // An unchanged BattleGeneration shows that no further battle was set up after the callback's.
  EXPECT_EQ(BattleGeneration, newBattle);
  EXPECT_EQ(Level, 1);
  EXPECT_EQ(ComputerActive, 1);
  EXPECT_TRUE(FormM->Visible);
}

// Language 1 keeps its hint text but does not show it. Language 4 has no texts of its own: it
// takes the English ones, and its caption stays plain in both modes.
TEST_F(GameLoopTest, ShowingSetsTheTextsOfTheLanguage) {
  struct Case {
    int language;
    bool exitHintShown;
    const char* exitHint;
    const char* pause;
    const char* prompt;
    const char* friendCaption;
  };
  const Case cases[] = {
      {1, false, "Stop?", "&Pause", "Press any key...", "Zanbor: play with friend"},
      {2, true, "Salir", "&Pausa", "Pulsa una tecla...", "Zanbor: jugar con un amgigo o una amiga"},
      {3, true, "Stoppen", "&Pauze", "Druk op een toets...", "Zanbor: speel met een andere speler"},
      {5, true, "Aufhören mit dem Spiel", "&Pause", "Drücke eine Taste...", "Zanbor: spiel mit einem Freund"},
      {4, true, "Stop?", "&Pause", "Press any key...", "Zanbor"},
  };
  for (const Case& c : cases) {
    Language = c.language;
    for (int mode : {1, 4}) {
      GameMode = mode;
      StartGame();
      EXPECT_EQ(FormM->ExitLabel->ShowHint(), c.exitHintShown) << c.language;
      EXPECT_EQ(FormM->ExitLabel->Hint(), c.exitHint);
      EXPECT_EQ(FormM->PauseLabel->Caption(), c.pause);
      EXPECT_EQ(FormM->GameOverlabel3->Caption(), c.prompt);
      EXPECT_EQ(FormM->Caption(), mode == 4 ? c.friendCaption : "Zanbor");
    }
  }
}

}  // namespace
}  // namespace screen_test
