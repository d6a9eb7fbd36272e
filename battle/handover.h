#pragma once
// Where the battle screen hands control to the rest of the program: the high-score window, the main
// window and the help step. The shell binds these hooks when it creates those windows, so the battle
// library depends on neither the dialogs nor the shell. An unbound hook does nothing.
#include <functional>

// The main window's outer bounds, which the battle screen copies.
struct WindowBounds {
  int Left = 0, Top = 0, Width = 0, Height = 0;
};

struct BattleHandover {
  std::function<void()> ShowHighScores;      // FormHs->Show(): takes FinalScore when it becomes visible
  std::function<void()> EnableMainWindow;    // FormP->Enabled = true
  std::function<void(int context)> ShowHelp; // the help step of the current language
  std::function<WindowBounds()> MainWindowBounds;
};

extern BattleHandover Handover;

void HandOverShowHighScores();
void HandOverEnableMainWindow();
void HandOverShowHelp(int context);
// Without a bound hook: the whole screen at (0, 0).
WindowBounds HandOverMainWindowBounds();
