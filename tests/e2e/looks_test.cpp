// Every window size in both colour modes, chosen in the options dialog: the main window's bounds and
// look, a game started from the play command that this look shows, and the battle screen it opens.
#include <gtest/gtest.h>

#include "battle/state.h"
#include "battle/battle_screen.h"
#include "dialogs/high_score_window.h"
#include "dialogs/level_dialog.h"
#include "dialogs/options_dialog.h"
#include "program.h"
#include "settings/first_settings.h"
#include "shell/welcome_screen.h"
#include "shell/main_menu.h"

namespace e2e {
namespace {

TEST(EndToEnd, EveryWindowSizeInBothColourModes) {
  struct Case {
    int size, colours;
    int left, top, width, height;  // the main window on a 1024 x 768 screen
    bool pictures;                 // the battle's picture buttons, else its standard buttons (if any)
    bool battleButtons;
  };
  const Case cases[] = {
      {1, 2, 0, 0, 1024, 768, true, true},   {2, 2, 51, 23, 922, 691, true, true},
      {3, 2, 154, 92, 717, 538, true, true}, {4, 2, 256, 169, 512, 384, false, false},
      {4, 1, 256, 169, 512, 384, false, false}, {3, 1, 154, 92, 717, 538, false, true},
      {2, 1, 51, 23, 922, 691, false, true}, {1, 1, 0, 0, 1024, 768, false, true},
  };
  Program p(FirstSettingsRecord());
  p.Start();
  p.Click(FormBegin->Button3);
  TFormP& m = *FormP;
  TFormOptions& o = *FormOptions;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "size " << c.size << ", colour mode " << c.colours);
    if (!p.ClickFirstShown({m.botonou, m.SpeedButtonOptions})) p.Menu(m.Key->Caption());
    ASSERT_TRUE(o.Visible);
    const TRadioButton* sizes[] = {o.RadioButton10, o.RadioButton11, o.RadioButton12, o.RadioButton13};
    p.Click(sizes[c.size - 1]);
    p.Click(c.colours == 1 ? o.RadioButton8 : o.RadioButton9);
    p.Click(o.OKBtn);
    ASSERT_FALSE(o.Visible);
    EXPECT_EQ(m.Left, c.left);
    EXPECT_EQ(m.Top, c.top);
    EXPECT_EQ(m.Width, c.width);
    EXPECT_EQ(m.Height, c.height);
    EXPECT_EQ(m.BorderStyle(), c.size == 1 ? TBorderStyle::bsNone : TBorderStyle::bsSizeable);
    EXPECT_EQ(m.Panel2->Color(), c.colours == 2 ? clMaroon : clBlack);

    // The computer on the left, from whatever shows of that command.
    if (!p.ClickFirstShown({m.CmIzqa, m.SpeedButtonPlay1})) p.Key(Qt::Key_1, Qt::AltModifier);
    ASSERT_TRUE(FormLevel->Visible);
    EXPECT_EQ(FormLevel->BitBtn2->Visible(), c.colours == 1);
    EXPECT_EQ(FormLevel->Panel2->Visible(), c.colours == 2);
    for (int i = 0; i < 3 && !(FormM && FormM->Visible); ++i) p.Key(Qt::Key_Return);
    ASSERT_TRUE(FormM && FormM->Visible);
    EXPECT_EQ(FormM->Left, c.left);
    EXPECT_EQ(FormM->Top, c.top);
    EXPECT_EQ(FormM->Width, c.width);
    EXPECT_EQ(FormM->Height, c.height);
    EXPECT_EQ(ImageButtonsShown, c.pictures ? 1 : 0);
    EXPECT_EQ(FormM->btupExit->Visible(), c.pictures);
    EXPECT_EQ(FormM->ButtonExit->Visible(), c.battleButtons && !c.pictures);

    // Out through the exit control that shows, or Escape where none does.
    p.Dialogs().answers = {mrYes};
    if (!p.ClickFirstShown({FormM->ButtonExit, FormM->ExitLabel})) p.Key(Qt::Key_Escape);
    EXPECT_FALSE(FormM->Visible);
    if (FormHs->Visible) p.Key(Qt::Key_Return);
    EXPECT_FALSE(FormHs->Visible);
    EXPECT_TRUE(m.Enabled);
  }

  TSettingsRecord expected = FirstSettingsRecord();
  expected.ScreenSize = 1;
  expected.ColorMode = 1;
  p.ExitExpectingFile(expected);
}

}  // namespace
}  // namespace e2e
