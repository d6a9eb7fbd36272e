#pragma once
// The main menu's built-in texts by language code (1 English, 2 Spanish, 3 Dutch, 5 German).

struct TMenuTexts {
  // Captions.
  const char* SpeedButtonPlay1;
  const char* SpeedButtonPlay2;
  const char* SpeedButtonPlay3;
  const char* SpeedButtonOptions;
  const char* SpeedButtonExit;
  const char* Game1;
  const char* Computerleft1;
  const char* Computerright1;
  const char* Againstafriend1;
  const char* Key;
  const char* Language;
  const char* HighScores1;
  const char* Exit1;
  // Hints; nullptr for botonsu and botonou means their hint display is off.
  const char* CmIzqaHint;
  const char* CmDeraHint;
  const char* FriendaHint;
  const char* botoneuHint;
  const char* botonsuHint;
  const char* botonouHint;
  // The level dialog's caption for the play commands of modes 1, 2 and 4.
  const char* LevelCaption[3];
  const char* ExitQuestion;
};

// nullptr for a code without texts of its own.
const TMenuTexts* MenuTextsFor(int language);

// The level dialog's caption for a game mode (1, 2 or 4); nullptr when the caption stays.
const char* LevelDialogCaption(int language, int mode);

// The exit question; English for a code without a text of its own.
const char* ExitQuestion(int language);
