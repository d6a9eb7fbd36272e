#include "shell/startup.h"

#include "battle/handover.h"
#include "battle/state.h"
#include "dialogs/high_score_window.h"
#include "dialogs/level_dialog.h"
#include "dialogs/options_dialog.h"
#include "platform/application.h"
#include "settings/help_files.h"
#include "settings/languages.h"
#include "settings/settings_file.h"
#include "shell/main_menu.h"
#include "shell/main_window_layout.h"
#include "shell/welcome_screen.h"

namespace {

void BindWindowHooks() {
  OptionsHelpHook = [](int context) { ShowHelpContext(context); };
  OptionsLayoutHook = [] { LayoutMainForm(); };
  WelcomeLayoutHook = [] { LayoutMainForm(); };
  Handover.ShowHighScores = [] {
    CreateLaterForms();
    FormHs->Show();
  };
  Handover.EnableMainWindow = [] { FormP->Enabled = true; };
  Handover.ShowHelp = [](int context) { ShowHelpContext(context); };
  Application->ButtonLanguage = [] {
    const char* const* tag = TextsFor(SpokenLanguageTags, SpokenLanguages, Language);
    return std::string(tag ? *tag : "en");
  };
  Handover.MainWindowBounds = [] { return WindowBounds{FormP->Left, FormP->Top, FormP->Width, FormP->Height}; };
}

}  // namespace

void CreateFirstForms() {
  // Bound first: the welcome screen is shown, and may be used, as soon as it exists.
  BindWindowHooks();
  FormP = new TFormP(Application);
  FormBegin = new TFormBegin(Application);
}

void CreateLaterForms() {
  if (FormOptions) return;
  FormOptions = new TFormOptions(Application);
  FormLevel = new TFormLevel(Application);
  FormHs = new TFormHs(Application);
}

void CreateAllForms() {
  CreateFirstForms();
  CreateLaterForms();
}

void StartProgram() {
  LoadSettings();
  GameMode = 1;
  ScreenWidthAtStart = Screen->Width();
  // The dialogs and the high-score window do nothing at creation that the start relies on: they are
  // built after the main window's first frame, or earlier by whatever needs one first.
  CreateFirstForms();
  FormP->AfterFirstPaint(CreateLaterForms);
  FormBegin->ChoosePicture();
  LayoutMainForm();
  FormP->Show();
  Application->ProcessMessagesExceptInput();  // the welcome screen loses the activation and hides before it comes back
  if (Language == 5) FormBegin->WidenForGerman();
  FormBegin->Show();
}
