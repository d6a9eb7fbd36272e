#pragma once
// The settings that the settings file holds: read from it once at start, changed in memory by the
// windows, written back at exit. They live from start-up to exit; flags are bytes holding 0 or 1.
#include <cstdint>

#include "settings/settings_record.h"  // THighScoreTable

using Flag = std::uint8_t;

extern int Language;    // 1 English, 2 Spanish, 3 Dutch, 4 Frisian texts, 5 German, 6 Frisian help
extern int ScreenSize;  // 1 whole screen, 2 90 %, 3 70 %, 4 50 %
extern int ColorMode;   // 1 16 colours, 2 256 colours
extern Flag SoundOn;
extern std::uint16_t PlayerKeys[10];
extern int RememberedLevel;  // the level last accepted by the level dialog
extern int Rows;             // 2 to 20
extern int ColumnsPerArmy;   // 2, 4, 6 or 8
extern int SoundSwitchable;        // 0 = the options dialog's sound choices are locked
extern Flag RememberLevelArmy;     // 1 = the level dialog offers the last level and army size
extern Flag QuickChoiceWithMouse;  // 1 = the level dialog shows its quick-choice grid
extern THighScoreTable HighScores;  // rank 1 first
