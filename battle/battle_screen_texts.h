#pragma once
// The battle screen's built-in texts by language code (1 English, 2 Spanish, 3 Dutch, 5 German).
#include <string>

// What the pause button and the pause picture's label show while the battle runs.
struct TRunningCaptions {
  const char* ButtonPause;
  const char* PauseLabel;
};

struct TBattleTexts {
  // Set-up.
  const char* ImageRHint;
  const char* ImageLHint;
  const char* ButtonPause;
  // Showing the screen; nullptr for ExitLabelHint switches the hint off.
  const char* ExitLabelHint;
  const char* PauseLabel;
  const char* GameOverlabel3;
  const char* FriendCaption;  // the form's caption in the two-person game
  // The next-level display: the prefix before the new level and "!".
  const char* LevelUpPrefix;
  // Score panels, the top line and the level caption of the 16-colour look.
  const char* LabelLR1;
  const char* LabelRR1;
  const char* Level1Label;
  const char* Levellabel16kleuren;
  const char* Labelregroeperen;
  // The key legend's names of Space and Enter.
  const char* SpaceKeyName;
  const char* EnterKeyName;

  // Pause and leave texts: a code without texts of its own takes the English ones
  // (BattleTextsOrEnglish). While paused:
  const char* ButtonPausePaused;
  const char* PauseLabelPaused;
  const char* PauseLabelPausedHint;  // nullptr: the hint text stays
  // Running again; each way of ending a pause writes its own.
  TRunningCaptions AfterToggle;  // the pause controls and P
  TRunningCaptions AfterKey;  // any other key, and No from the standard exit controls
  TRunningCaptions AfterLeaveKey;  // No to the question of E
  TRunningCaptions AfterPictureExit;  // No from the exit picture button
  // The leave question, by who asks (stored at most 20 characters long, some cut).
  const char* LeaveFromKeys;
  const char* LeaveFromStandardExit;  // ButtonExit and XLabel
  const char* LeaveFromPictureExit;
};

// nullptr for a code without texts of its own.
const TBattleTexts* BattleTextsFor(int language);
// The texts of a language, the English ones for a code without texts of its own.
const TBattleTexts& BattleTextsOrEnglish(int language);

// True when a pause control's caption shows the paused state in any language.
bool ShowsPausedCaption(const std::string& caption);

// The names the legend gives Space and Enter in a language; nullptr where the language has none.
const char* SpaceKeyName(int language);
const char* EnterKeyName(int language);
// "To level 3!" and its translations; empty for a language without one.
std::string LevelUpText(int language, int level);
