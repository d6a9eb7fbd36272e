#pragma once
// Opens the help file of the current language at a context number and returns at once.
// Contexts: 0 main menu, 2 level dialog, 3 battle screen, 4 high scores, 5 options.
void ShowHelpContext(int context);
// The file the current language chooses; "" for a language without a file of its own.
const char* HelpFileForLanguage(int language);
