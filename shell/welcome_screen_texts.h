#pragma once
// The welcome screen's texts in every language it speaks.

// One text per language code; nullptr where a language has none, so the screen keeps what it shows.
struct TLangText {
  const char* en = nullptr;  // 1
  const char* es = nullptr;  // 2
  const char* nl = nullptr;  // 3
  const char* fy = nullptr;  // 4
  const char* de = nullptr;  // 5
  const char* For(int language) const;
};

struct TWelcomeTexts {
  // Set when the screen is shown.
  TLangText Caption, WebsiteHint, MailHint;
  TLangText Body[7];  // Label1, Label2, Label7, Label9, Label12, Label5, Label6
  TLangText ProceedHint, Proceed;
  TLangText SoundLockNote;
  TLangText ColorNote[4];  // Label3, Label15, Label16, Label17
  TLangText SizeWhole, SizePart;  // Button2 in whole-screen mode and otherwise
  // Button1 by SoundOn, at showing and after the sound switch alike.
  TLangText SoundOffersOn, SoundOffersOff;
  // The status line after the sound switch.
  TLangText SoundSwitchedOn, SoundSwitchedOff;
  // The window-size switch: the status line and Button2.
  TLangText NowPart, NowPartButton, NowWhole, NowWholeButton;
  // After a successful link launch.
  TLangText LaunchedStatus, LaunchedButton;
  // The questions before a link opens.
  TLangText WebsiteQuestion, MailQuestion;
};

extern const TWelcomeTexts WelcomeTexts;
