#pragma once
// The high-score window's built-in texts by language code (1 English, 2 Spanish, 3 Dutch, 4 Frisian,
// 5 German). Its captions and headers are the same in every language.

struct THighScoreTexts {
  const char* ForgotName = nullptr;  // the question when OK or the close box finds no name
};

// nullptr for a code without texts of its own: the question keeps its last text.
const THighScoreTexts* HighScoreTextsFor(int language);
