// The start path straight into a battle against the computer, until the menu and the level dialog
// start games.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

#include "battle/demo.h"
#include "battle/state.h"
#include "battle/unitm.h"
#include "screen_fixture.h"

namespace screen_test {
namespace {

class DemoTest : public ScreenFixture {
 protected:
  void TearDown() override {
    RememberedLevel = savedLevel;
    ScreenFixture::TearDown();
  }
  int savedLevel = RememberedLevel;
};

TEST_F(DemoTest, PlaysTheRememberedLevelAndArmyAgainstTheComputer) {
  GameMode = 4;
  RememberedLevel = 6;
  Rows = 9;
  ColumnsPerArmy = 6;
  ScreenSize = 3;
  Handover.MainWindowBounds = nullptr;  // no main window: the battle takes its size from the screen
  StartDemoBattle();
  ASSERT_TRUE(FormM);
  EXPECT_TRUE(FormM->Visible);
  EXPECT_EQ(GameMode, 1);
  EXPECT_EQ(Level, 6);
  EXPECT_EQ(StartLevel, 6);
  EXPECT_EQ(ComputerActive, 1);
  EXPECT_EQ(BattleNotBegun, 1);
  EXPECT_EQ(LeftSoldierCount, 54);
  EXPECT_EQ((TRect{FormM->Left, FormM->Top, FormM->Width, FormM->Height}), (TRect{154, 92, 717, 538}));
  EXPECT_TRUE(Application->OnIdle);
}

TEST_F(DemoTest, SettingsOutsideTheDialogsRangesGiveAPlayableBattle) {
  RememberedLevel = 0;
  Rows = 40;
  ColumnsPerArmy = 5;
  StartDemoBattle();
  EXPECT_EQ(Level, 1);
  EXPECT_EQ(RememberedLevel, 0);  // the setting itself stays as it was
  EXPECT_EQ(Rows, 12);
  EXPECT_EQ(ColumnsPerArmy, 4);
}

// Leaving ends the program; run in a process of its own, since an ended program stays ended.
TEST_F(DemoTest, LeavingTheBattleEndsTheProgram) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        StartDemoBattle();
        fakes->dialogs.answers = {mrYes};
        std::uint16_t escape = 27;
        FormM->Memo1KeyDown(FormM->Memo1, escape, 0);
        std::_Exit(Application->Terminated() && !Application->RunOnce() ? 0 : 1);  // no exit handlers
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace screen_test
