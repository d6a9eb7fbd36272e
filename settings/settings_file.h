#pragma once
// The settings file "zanbor.dat" in the current folder: read once at start into the shared
// settings and the high-score table, written back from them at exit.
#include "battle/state.h"  // Language, ScreenSize, ColorMode, SoundOn, PlayerKeys, RememberedLevel, Rows, ColumnsPerArmy
#include "shell/settingsfile.h"
#include "shell/settingsrecord.h"

// The shared settings that only the settings file and the dialogs use.
extern int SoundSwitchable;        // 0 = the options dialog's sound choices are locked
extern Flag RememberLevelArmy;     // 1 = the level dialog offers the last level and army size
extern Flag QuickChoiceWithMouse;  // 1 = the level dialog shows its quick-choice grid
extern THighScoreTable HighScores;  // rank 1 first

constexpr const char* SettingsFileName = "zanbor.dat";

// Reads the file (found without regard to case) into the shared settings; on failure nothing
// is changed and the status names the input/output error.
TIoStatus TryLoadSettings();
// Writes the shared settings back under the name the file has; a failed write keeps the old file.
TIoStatus TrySaveSettings();

// The same, ending the program with the error box when the file cannot be read or written.
void LoadSettings();
void SaveSettings();

// The run-time library's end: the "Application Error" box naming the error, then exit code 1.
[[noreturn]] void StopWithIoError(const TIoStatus& status);
