#pragma once
// The battle screen's spine: showing it, the idle-time game loop with the game-over and next-level
// displays, the two tunes, and the ways out that hand the score over.
#include <functional>

class TFormM;

void PlayGameOverTune();
void PlayLevelUpTune();
// Hands the person's score over (modes 1 and 2) or gives the main window back (mode 4).
void LeaveBattle();
// Leaves the battle and closes the screen.
void ExitBattle();

// A new battle screen for a game, as the level dialog opens one: the previous screen is freed once
// control is back in the main loop, the new one laid out, both scores reset, the screen shown (which
// sets the battle up), `afterShow` run, and the score clock started.
void OpenBattleScreen(const std::function<void()>& afterShow = {});

// The score clock after a won level: moved towards now by a share that shrinks with the start level,
// or restarted at now from start level 10. Times are seconds of the day; past midnight now counts on.
double AdvanceScoreClock(double clockStart, double now, int startLevel);

// Unbinds the application's idle handler when it belongs to this screen.
void ReleaseBattleIdle(const TFormM* form);
