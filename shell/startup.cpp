#include "shell/startup.h"

#include "battle/handover.h"
#include "battle/state.h"
#include "dialogs/uniths.h"
#include "dialogs/unitl.h"
#include "dialogs/unitopt.h"
#include "platform/application.h"
#include "shell/helpstep.h"
#include "shell/mainlayout.h"
#include "shell/settings.h"
#include "shell/unitbg.h"
#include "shell/unitp.h"

namespace {

void BindWindowHooks() {
  OptionsHelpHook = [](int context) { ShowHelpContext(context); };
  OptionsLayoutHook = [] { LayoutMainForm(); };
  WelcomeLayoutHook = [] { LayoutMainForm(); };
  Handover.ShowHighScores = [] { FormHs->Show(); };
  Handover.EnableMainWindow = [] { FormP->Enabled = true; };
  Handover.ShowHelp = [](int context) { ShowHelpContext(context); };
  Application->ButtonLanguage = [] {
    switch (Language) {
      case 2: return std::string("es");
      case 3: return std::string("nl");
      case 5: return std::string("de");
      default: return std::string("en");
    }
  };
  Handover.MainWindowBounds = [] { return WindowBounds{FormP->Left, FormP->Top, FormP->Width, FormP->Height}; };
}

}  // namespace

void CreateAllForms() {
  // Bound first: the welcome screen is shown, and may be used, as soon as it exists.
  BindWindowHooks();
  FormP = new TFormP(Application);
  FormBegin = new TFormBegin(Application);
  FormOptions = new TFormOptions(Application);
  FormLevel = new TFormLevel(Application);
  FormHs = new TFormHs(Application);
}

void StartProgram() {
  LoadSettings();
  GameMode = 1;
  ScreenWidthAtStart = Screen->Width();
  CreateAllForms();
  FormBegin->ChoosePicture();
  LayoutMainForm();
  FormP->Show();
  Application->ProcessMessages();  // the welcome screen loses the activation and hides before it comes back
  if (Language == 5) FormBegin->WidenForGerman();
  FormBegin->Show();
}
