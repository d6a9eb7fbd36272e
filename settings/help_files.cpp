/*
 * Turns the shared language code into a help file name, puts the program's folder in front when
 * one is known, and has Application open that file at the asked context.
 */
#include "settings/help_files.h"

#include "platform/application.h"
#include "settings/shared_settings.h"

const char* HelpFileForLanguage(int language) {
  switch (language) {
    case 1: return "ZANBOR_E.HLP";
    case 2: return "ZANBOR_S.HLP";
    case 3: return "ZANBOR_N.HLP";
    case 5: return "ZANBOR_D.HLP";
    case 6: return "ZANBOR_F.HLP";
    // Code 4 comes here, so ShowHelpContext then leaves a file already set alone.
    default: return "";
  }
}

void ShowHelpContext(int context) {
  const std::string file = HelpFileForLanguage(Language);
  // Any other language keeps the file chosen last; before any choice the English one serves.
  if (!file.empty())
    Application->HelpFile = Application->ExeDir.empty() ? file : Application->ExeDir + "/" + file;
  else if (Application->HelpFile.empty())
    Application->HelpFile = Application->ExeDir.empty() ? "ZANBOR_E.HLP" : Application->ExeDir + "/ZANBOR_E.HLP";
  Application->HelpContext(context);
}
