#pragma once
// A game against the computer opened as the level dialog opens one, on whatever main window there is
// (none bound: the battle screen takes the whole screen).
#include "battle/gameloop.h"
#include "battle/state.h"
#include "battle/battle_screen.h"
#include "platform/application.h"

// The look of a program without a settings file: English, 256 colours, the whole screen.
inline void UseStandardLook() {
  Language = 1;
  ColorMode = 2;
  ScreenSize = 1;
}

inline void StartComputerBattle(int rows, int columnsPerArmy, int level = 1) {
  GameMode = 1;
  Rows = rows;
  ColumnsPerArmy = columnsPerArmy;
  Level = LevelShown = StartLevel = level;
  ScreenWidthAtStart = Screen->Width();
  OpenBattleScreen();
}

// Hides and frees the battle screen (hiding ends its battle).
inline void CloseComputerBattle() {
  FormM->Hide();
  delete FormM;
  FormM = nullptr;
}
