#include "shell/startup.h"

#include <gtest/gtest.h>

#include "battle/handover.h"
#include "battle/state.h"
#include "dialogs/high_score_window.h"
#include "dialogs/level_dialog.h"
#include "dialogs/options_dialog.h"
#include "platform/application.h"
#include "shell/welcome_screen.h"
#include "shell/main_menu.h"
#include "support/fakes.h"

TEST(Startup, CreatesTheMenuFirstAndBindsTheHooksToIt) {
  InitPlatform();
  FakeServices fakes;
  TApplication* const saved = Application;
  const int savedSize = ScreenSize, savedColours = ColorMode;
  Screen->SetSizeForTests(1024, 768);
  {
    TApplication app;
    Application = &app;
    CreateAllForms();
    EXPECT_EQ(Application->MainForm, FormP);
    EXPECT_TRUE(FormBegin->Visible);  // shown the moment it exists
    EXPECT_FALSE(FormP->Visible);
    EXPECT_FALSE(FormOptions->Visible);
    EXPECT_FALSE(FormLevel->Visible);
    EXPECT_FALSE(FormHs->Visible);

    ScreenSize = 4;
    ColorMode = 2;
    ASSERT_TRUE(OptionsLayoutHook);
    OptionsLayoutHook();
    EXPECT_EQ(FormP->Width, 512);
    ScreenSize = 2;
    ASSERT_TRUE(WelcomeLayoutHook);
    WelcomeLayoutHook();
    EXPECT_EQ(FormP->Width, 922);
    const WindowBounds b = HandOverMainWindowBounds();
    EXPECT_EQ(b.Left, 51);
    EXPECT_EQ(b.Top, 23);
    EXPECT_EQ(b.Width, 922);
    EXPECT_EQ(b.Height, 691);
    FormP->Enabled = false;
    HandOverEnableMainWindow();
    EXPECT_TRUE(FormP->Enabled);
    // Freed while the application still stands, last created first.
    delete FormHs;
    delete FormLevel;
    delete FormOptions;
    delete FormBegin;
    delete FormP;
  }
  FormP = nullptr;
  FormBegin = nullptr;
  FormOptions = nullptr;
  FormLevel = nullptr;
  FormHs = nullptr;
  OptionsHelpHook = nullptr;
  OptionsLayoutHook = nullptr;
  WelcomeLayoutHook = nullptr;
  Handover = {};
  Application = saved;
  Screen->SetSizeForTests(0, 0);
  ScreenSize = savedSize;
  ColorMode = savedColours;
}
