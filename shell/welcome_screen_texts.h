#pragma once
// The welcome screen's built-in texts by language code (1 English, 2 Spanish, 3 Dutch, 4 Frisian,
// 5 German). nullptr where a language has no text: the screen keeps what it shows.

struct TWelcomeTexts {
  // Set when the screen is shown.
  const char* Caption = nullptr;
  const char* WebsiteHint = nullptr;
  const char* MailHint = nullptr;
  const char* Body[7] = {};  // Label1, Label2, Label7, Label9, Label12, Label5, Label6
  const char* ProceedHint = nullptr;
  const char* Proceed = nullptr;
  const char* SoundLockNote = nullptr;
  const char* ColorNote[4] = {};  // Label3, Label15, Label16, Label17
  const char* SizeWhole = nullptr;  // Button2 in whole-screen mode
  const char* SizePart = nullptr;   // and otherwise
  // Button1 by SoundOn, at showing and after the sound switch alike.
  const char* SoundOffersOn = nullptr;
  const char* SoundOffersOff = nullptr;
  // The status line after the sound switch.
  const char* SoundSwitchedOn = nullptr;
  const char* SoundSwitchedOff = nullptr;
  // The window-size switch: the status line and Button2.
  const char* NowPart = nullptr;
  const char* NowPartButton = nullptr;
  const char* NowWhole = nullptr;
  const char* NowWholeButton = nullptr;
  // After a successful link launch.
  const char* LaunchedStatus = nullptr;
  const char* LaunchedButton = nullptr;
  // The questions before a link opens.
  const char* WebsiteQuestion = nullptr;
  const char* MailQuestion = nullptr;
};

// nullptr for a code without texts of its own.
const TWelcomeTexts* WelcomeTextsFor(int language);
