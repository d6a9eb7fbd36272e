/*
 * Defines the shared settings with the values that hold until TryLoadSettings replaces them from
 * the file.
 */
#include "settings/shared_settings.h"

int Language = 1;
int ScreenSize = 2;
int ColorMode = 2;
Flag SoundOn = 1;
std::uint16_t PlayerKeys[10] = {};
int RememberedLevel = 1;
int Rows = 12;
int ColumnsPerArmy = 4;
int SoundSwitchable = 0;
Flag RememberLevelArmy = 0;
Flag QuickChoiceWithMouse = 0;
THighScoreTable HighScores{};
