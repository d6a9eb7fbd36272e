#pragma once
// Frees the windows the start creates, last created first, and unbinds what the start bound to them,
// so that the next test starts from nothing.
#include "battle/battle_screen.h"
#include "battle/handover.h"
#include "dialogs/high_score_window.h"
#include "dialogs/level_dialog.h"
#include "dialogs/options_dialog.h"
#include "shell/main_menu.h"
#include "shell/welcome_screen.h"

inline void FreeProgramWindows() {
  TForm* forms[] = {FormM, FormHs, FormLevel, FormOptions, FormBegin, FormP};
  for (TForm* f : forms) delete f;
  FormM = nullptr;
  FormHs = nullptr;
  FormLevel = nullptr;
  FormOptions = nullptr;
  FormBegin = nullptr;
  FormP = nullptr;
  OptionsHelpHook = nullptr;
  OptionsLayoutHook = nullptr;
  WelcomeLayoutHook = nullptr;
  Handover = {};
}
