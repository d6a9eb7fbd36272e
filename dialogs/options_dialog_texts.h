#pragma once
// The options dialog's built-in texts by language code (1 English, 2 Spanish, 3 Dutch, 5 German).

struct TOptionsTexts {
  const char* Caption = nullptr;
  const char* LeftKeysBox = nullptr;
  const char* RightKeysBox = nullptr;
  const char* Standard = nullptr;
  const char* KeyLabels[5] = {};  // up, down, larger, smaller, fire
  const char* SoundBox = nullptr;
  const char* SoundOn = nullptr;
  const char* SoundOff = nullptr;
  const char* ChooseBox = nullptr;
  const char* ChooseNormal = nullptr;
  const char* ChooseQuickly = nullptr;
  const char* ColorBox = nullptr;
  const char* ScreenBox = nullptr;
  const char* WholeScreen = nullptr;
  const char* RememberBox = nullptr;
  const char* RememberYes = nullptr;
  const char* RememberNo = nullptr;
  const char* LegendKeys = nullptr;
  const char* Legend[6] = {};  // arrow up, down, right, left, Enter, space bar
  const char* StandardButton = nullptr;
  const char* Cancel = nullptr;
  const char* Help = nullptr;
  const char* ChooseHint = nullptr;
  const char* ColorHint = nullptr;
  const char* RememberHint = nullptr;
};

// nullptr for a code without texts of its own: the texts of the last language shown stay.
const TOptionsTexts* OptionsTextsFor(int language);
