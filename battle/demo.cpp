#include "battle/demo.h"

#include "battle/gameloop.h"
#include "battle/handover.h"
#include "battle/state.h"
#include "platform/application.h"
#include "platform/rtl.h"

namespace {

// The main window's bounds for the window size, as the main menu would have them.
WindowBounds MainWindowForScreenSize() {
  const int sw = Screen->Width(), sh = Screen->Height();
  auto share = [](double f, int v) { return Round(f * v); };
  switch (ScreenSize) {
    case 2: return {share(0.05, sw), share(0.03, sh), share(0.9, sw), share(0.9, sh)};
    case 3: return {share(0.15, sw), share(0.12, sh), share(0.7, sw), share(0.7, sh)};
    case 4: return {share(0.25, sw), share(0.22, sh), share(0.5, sw), share(0.5, sh)};
    default: return {0, 0, sw, sh};
  }
}

bool ValidColumns(int n) { return n == 2 || n == 4 || n == 6 || n == 8; }

}  // namespace

void StartDemoBattle() {
  GameMode = 1;
  // The level dialog would refuse anything else; a grid beyond its bounds cannot be played.
  const int level = RememberedLevel >= 1 && RememberedLevel <= 10 ? RememberedLevel : 1;
  if (Rows < 2 || Rows > 20) Rows = 12;
  if (!ValidColumns(ColumnsPerArmy)) ColumnsPerArmy = 4;
  Level = LevelShown = StartLevel = level;

  Handover.ShowHighScores = [] { Application->Terminate(); };
  Handover.EnableMainWindow = [] { Application->Terminate(); };
  if (!Handover.MainWindowBounds) Handover.MainWindowBounds = MainWindowForScreenSize;

  OpenBattleScreen();
}
