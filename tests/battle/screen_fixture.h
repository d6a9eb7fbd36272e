#pragma once
// The battle screen as a game starts it, on a pinned screen with fake services: a stand-in main window
// (so that closing the battle screen hides it instead of ending the program), hand-over hooks that
// record, and a high-score window that takes the score once, when it becomes visible.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/gameloop.h"
#include "battle/handover.h"
#include "battle/setup.h"
#include "battle/sound.h"
#include "battle/state.h"
#include "battle/battle_screen.h"
#include "platform/application.h"
#include "platform/form.h"
#include "support/fakes.h"

namespace screen_test {

struct FakeHighScores {
  bool visible = false;
  int shows = 0;
  std::vector<int> taken;  // FinalScore as the window took it
  void Show() {
    ++shows;
    if (visible) return;
    visible = true;
    taken.push_back(FinalScore);
  }
};

// The standard keys: left A Z C X Space, right arrows up, down, right, left and Enter.
inline const std::uint16_t StandardKeys[10] = {65, 90, 67, 88, 32, 38, 40, 39, 37, 13};

class ScreenFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    InitPlatform();
    fakes = std::make_unique<FakeServices>();
    savedHandover = Handover;
    mainStandIn = new TForm(Application);
    Handover.ShowHighScores = [this] { highScores.Show(); };
    Handover.EnableMainWindow = [this] { ++mainWindowEnabled; };
    Handover.ShowHelp = [this](int context) { helpContexts.push_back(context); };
    Handover.MainWindowBounds = [this] { return mainWindow; };
    PinScreen(1024, 768);
    Language = 1;
    ColorMode = 2;
    ScreenSize = 1;
    GameMode = 1;
    Rows = 12;
    ColumnsPerArmy = 4;
    Level = LevelShown = StartLevel = 1;
    SoundOn = 1;
    FinalScore = 0;
    HsKeyGuard = 0;
    ShotDepth = 0;
    RegroupPending = 0;
    LeftShooting = RightShooting = 0;
    for (int i = 0; i < 10; ++i) PlayerKeys[i] = StandardKeys[i];
    RandSeed = 4711;
  }

  void TearDown() override {
    delete FormM;
    FormM = nullptr;
    Application->OnIdle = nullptr;
    delete mainStandIn;
    Handover = savedHandover;
    Screen->SetSizeForTests(0, 0);
    fakes.reset();
  }

  void PinScreen(int w, int h) {
    Screen->SetSizeForTests(w, h);
    ScreenWidthAtStart = w;
    mainWindow = {0, 0, w, h};
  }

  // A partial window of the given outer size, as the main window has it.
  void Window(int screenSize, int w, int h) {
    ScreenSize = screenSize;
    mainWindow = {10, 20, w, h};
  }

  // What the level dialog does when it starts a game (the previous screen is freed later).
  void StartGame() { OpenBattleScreen(); }

  // Empties one army (1 left, 2 right) in the grid.
  static void EmptyArmy(int side) {
    const int first = side == 1 ? 1 : ColumnsPerArmy + 1;
    for (int c = first; c < first + ColumnsPerArmy; ++c)
      for (int r = 1; r <= Rows; ++r) ArmyGrid[c][r] = 0;
  }

  void Key(std::uint16_t key) { FormM->Memo1KeyDown(FormM->Memo1, key, 0); }

  // One call of the idle handler, as the main loop makes it.
  void Idle() {
    bool done = true;
    FormM->BattleIdle(Application, done);
  }

  std::unique_ptr<FakeServices> fakes;
  BattleHandover savedHandover;
  TForm* mainStandIn = nullptr;
  WindowBounds mainWindow;
  FakeHighScores highScores;
  int mainWindowEnabled = 0;
  std::vector<int> helpContexts;
};

}  // namespace screen_test
