// The options dialog as a person uses it: changes tried and given back, changes kept, and what the
// kept ones do to the main window, the level dialog and the battle's keys.
#include <gtest/gtest.h>

#include <QWidget>

#include "battle/state.h"
#include "battle/battle_screen.h"
#include "dialogs/high_score_window.h"
#include "dialogs/level_dialog.h"
#include "dialogs/options_dialog.h"
#include "program.h"
#include "settings/first_settings.h"
#include "settings/settings_file.h"
#include "shell/welcome_screen.h"
#include "shell/main_menu.h"

namespace e2e {
namespace {

struct Bounds {
  int left, top, width, height;
  bool operator==(const Bounds&) const = default;
};
Bounds BoundsOf(const TForm* f) { return {f->Left, f->Top, f->Width, f->Height}; }

TEST(EndToEnd, OptionsTriedAndGivenBackThenKept) {
  Program p(FirstSettingsRecord());
  p.Start();
  p.Click(FormBegin->Button3);
  const Bounds ninety{51, 23, 922, 691};
  ASSERT_EQ(BoundsOf(FormP), ninety);
  TFormOptions& o = *FormOptions;

  // Tried, then Cancel: every radio wrote its setting at once, and all of them go back.
  p.Click(FormP->botonou);
  ASSERT_TRUE(o.Visible);
  EXPECT_FALSE(FormP->Enabled);
  for (const TControl* radio : {o.RadioButton8, o.RadioButton13, o.RadioButton5, o.RadioButton6, o.RadioButton14})
    p.Click(radio);
  p.Click(o.Edit1);
  p.Retype("Q");
  EXPECT_EQ(ColorMode, 1);
  EXPECT_EQ(ScreenSize, 4);
  EXPECT_EQ(SoundOn, 0);
  EXPECT_EQ(QuickChoiceWithMouse, 1);
  EXPECT_EQ(RememberLevelArmy, 0);
  p.Click(o.CancelBtn);
  EXPECT_FALSE(o.Visible);
  EXPECT_TRUE(FormP->Enabled);
  EXPECT_EQ(ColorMode, 2);
  EXPECT_EQ(ScreenSize, 2);
  EXPECT_EQ(SoundOn, 1);
  EXPECT_EQ(QuickChoiceWithMouse, 0);
  EXPECT_EQ(RememberLevelArmy, 1);
  EXPECT_EQ(PlayerKeys[0], 'A');
  EXPECT_EQ(BoundsOf(FormP), ninety);

  // Tried, then the title bar's close box: the same.
  p.Menu("Options");
  ASSERT_TRUE(o.Visible);
  p.Click(o.RadioButton10);
  EXPECT_EQ(ScreenSize, 1);
  o.Widget()->close();  // the window manager's close box
  p.Settle();
  EXPECT_FALSE(o.Visible);
  EXPECT_EQ(ScreenSize, 2);
  EXPECT_EQ(BoundsOf(FormP), ninety);

  // Kept with OK: 70 % in 16 colours, no remembered entries, Q as the left player's fire key.
  p.Key(Qt::Key_O, Qt::AltModifier);  // the menu bar's accelerator
  ASSERT_TRUE(o.Visible);
  for (const TControl* radio : {o.RadioButton12, o.RadioButton8, o.RadioButton14}) p.Click(radio);
  p.Click(o.Edit5);
  p.Retype("Q");
  p.Click(o.OKBtn);
  EXPECT_FALSE(o.Visible);
  EXPECT_TRUE(FormP->Enabled);
  EXPECT_EQ(BoundsOf(FormP), (Bounds{154, 92, 717, 538}));
  EXPECT_EQ(FormP->Panel2->Color(), clBlack);
  EXPECT_TRUE(FormP->Panel2->Visible);  // the plain look: play buttons, no pictures
  EXPECT_FALSE(FormP->CmDera->Visible);
  EXPECT_EQ(PlayerKeys[4], 'Q');

  // The level dialog now opens empty; the new fire key fires and the old one does nothing.
  p.Click(FormP->SpeedButtonPlay2);
  ASSERT_TRUE(FormLevel->Visible);
  EXPECT_EQ(FormLevel->Edit1->Text(), "");
  EXPECT_EQ(FormLevel->Edit2->Text(), "");
  EXPECT_EQ(FormLevel->Edit3->Text(), "");
  p.Type("1");
  p.Click(FormLevel->Edit2);
  p.Type("12");
  p.Click(FormLevel->Edit3);
  p.Type("4");
  p.Key(Qt::Key_Return);  // 16 colours: Enter presses the Ok button at once
  ASSERT_TRUE(FormM && FormM->Visible);
  EXPECT_TRUE(FormM->ButtonExit->Visible);
  const int soldiers = LeftSoldierCount + RightSoldierCount;
  p.Key(Qt::Key_Space);
  EXPECT_EQ(LeftSoldierCount + RightSoldierCount, soldiers);
  p.Key(Qt::Key_Q);
  EXPECT_LT(LeftSoldierCount + RightSoldierCount, soldiers) << "the shot took nobody";
  p.Dialogs().answers = {mrYes};
  p.Click(FormM->ButtonExit);
  EXPECT_FALSE(FormM->Visible);
  p.Key(Qt::Key_Return);  // the table, only shown
  EXPECT_FALSE(FormHs->Visible);

  TSettingsRecord expected = FirstSettingsRecord();
  expected.ScreenSize = 3;
  expected.ColorMode = 1;
  expected.RememberLevelArmy = 0;
  expected.PlayerKeys[4] = 'Q';
  p.ExitExpectingFile(expected);
}

}  // namespace
}  // namespace e2e
