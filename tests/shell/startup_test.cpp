#include "shell/startup.h"

#include <gtest/gtest.h>

#include <memory>

#include "battle/handover.h"
#include "battle/state.h"
#include "dialogs/high_score_window.h"
#include "dialogs/level_dialog.h"
#include "dialogs/options_dialog.h"
#include "platform/application.h"
#include "shell/welcome_screen.h"
#include "shell/main_menu.h"
#include "support/fakes.h"
#include "support/program_windows.h"

namespace {
// A fresh application object for the program's windows, freed while it still stands, last created first.
class Startup : public ::testing::Test {
 protected:
  void SetUp() override {
    InitPlatform();
    saved = Application;
    savedSize = ScreenSize;
    savedColours = ColorMode;
    Screen->SetSizeForTests(1024, 768);
    app = std::make_unique<TApplication>();
    Application = app.get();
  }
  void TearDown() override {
    FreeProgramWindows();
    app.reset();
    Application = saved;
    Screen->SetSizeForTests(0, 0);
    ScreenSize = savedSize;
    ColorMode = savedColours;
  }
  FakeServices fakes;
  TApplication* saved = nullptr;
  std::unique_ptr<TApplication> app;
  int savedSize = 0, savedColours = 0;
};
}  // namespace

TEST_F(Startup, CreatesTheMenuFirstAndBindsTheHooksToIt) {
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
}

// The start builds the dialogs and the high-score window after the main window's first frame;
// whatever needs one of them before that builds them then, once.
TEST_F(Startup, TheLaterWindowsAreBuiltWhenFirstNeeded) {
  CreateFirstForms();
  EXPECT_EQ(Application->MainForm, FormP);
  EXPECT_EQ(FormOptions, nullptr);
  FormP->SpeedButtonOptionsClick();
  ASSERT_NE(FormOptions, nullptr);
  EXPECT_TRUE(FormOptions->Visible);
  TFormOptions* const options = FormOptions;
  CreateLaterForms();
  EXPECT_EQ(FormOptions, options);
  EXPECT_NE(FormLevel, nullptr);
  EXPECT_NE(FormHs, nullptr);
}
