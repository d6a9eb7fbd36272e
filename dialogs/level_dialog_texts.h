#pragma once
// The level dialog's built-in texts by language code (1 English, 2 Spanish, 3 Dutch, 4 Frisian,
// 5 German). nullptr where a language has no text: the dialog keeps what it shows.

struct TLevelTexts {
  // The field captions and the Help button.
  const char* Label3 = nullptr;  // level
  const char* Label4 = nullptr;  // rows
  const char* Label6 = nullptr;  // columns
  const char* HelpBtn = nullptr;
  // The title as a label, with the level asked and in a two-person game.
  const char* Title = nullptr;
  const char* TitleTwoPersons = nullptr;
  // The hint of the quick-choice grid's close box.
  const char* GridHint = nullptr;
};

// nullptr for a code without texts of its own.
const TLevelTexts* LevelTextsFor(int language);
