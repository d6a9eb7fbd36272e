// The three games as a person meets them: from the welcome screen to the menu, each game from its
// own command through the level dialog to the battle's end, and out of the program with its question.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "battle/state.h"
#include "battle/battle_screen.h"
#include "dialogs/high_score_window.h"
#include "dialogs/level_dialog.h"
#include "person.h"
#include "platform/rtl.h"
#include "program.h"
#include "settings/first_settings.h"
#include "settings/settings_file.h"
#include "shell/welcome_screen.h"
#include "shell/main_menu.h"

namespace e2e {
namespace {

// The first settings file with one new row in the high-score table, where the table's own rule puts it.
void InsertRow(TSettingsRecord& r, int score, const std::string& name, int level) {
  int rank = 0;
  while (rank < HighScoreCount && HighScoreScore(r.HighScores[rank]) >= score) ++rank;
  ASSERT_LT(rank, HighScoreCount);
  std::copy_backward(r.HighScores.begin() + rank, r.HighScores.end() - 1, r.HighScores.end());
  r.HighScores[rank] = MakeHighScoreEntry(score, name, level);
}

std::vector<int> Grid() {
  const int* cells = &ArmyGrid[0][0];
  return std::vector<int>(cells, cells + sizeof(ArmyGrid) / sizeof(*cells));
}

bool Contains(const std::vector<Tone>& tones, std::initializer_list<Tone> tune) {
  return std::search(tones.begin(), tones.end(), tune.begin(), tune.end()) != tones.end();
}

TEST(EndToEnd, EachGameStartsFromTheMenuAndIsPlayedToItsEnd) {
  Program p(FirstSettingsRecord());
  p.Start();
  EXPECT_TRUE(FormP->Visible);
  EXPECT_TRUE(FormBegin->Visible);
  EXPECT_EQ(Program::ActiveForm(), FormBegin);
  p.Click(FormBegin->Button3);  // on to the menu
  EXPECT_FALSE(FormBegin->Visible);
  ASSERT_EQ(Program::ActiveForm(), FormP);

  // The computer on the left, from its picture. Enter walks through the typed entries and starts;
  // the person does nothing and loses.
  p.Click(FormP->CmIzqa);
  ASSERT_TRUE(FormLevel->Visible);
  EXPECT_EQ(FormLevel->Caption(), " The computer plays on the left side, you play on the right side");
  EXPECT_FALSE(FormP->Enabled);
  p.Retype("10");
  p.Key(Qt::Key_Return);
  p.Retype("2");
  p.Key(Qt::Key_Return);
  p.Retype("2");
  p.Key(Qt::Key_Return);
  ASSERT_TRUE(FormM && FormM->Visible);
  EXPECT_FALSE(FormLevel->Visible);
  EXPECT_FALSE(FormP->Enabled);
  EXPECT_EQ(GameMode, 1);
  EXPECT_EQ(Level, 10);
  EXPECT_EQ(Rows, 2);
  EXPECT_EQ(ColumnsPerArmy, 2);
  EXPECT_EQ(FormM->Caption(), "Zanbor");
  ASSERT_TRUE(p.RunUntil([] { return GameOverShown == 1; }, 300'000));
  EXPECT_EQ(RightSoldierCount, 0);
  EXPECT_GT(LeftScore, 0);
  EXPECT_TRUE(Contains(p.Tones(), {{450, 30}, {300, 30}, {450, 30}, {300, 30}, {450, 30}, {300, 30}}));
  ASSERT_TRUE(p.RunUntil([] { return !FormM->TimerGameOver->Enabled; }, 20'000));
  EXPECT_TRUE(FormM->GameOverLabel1->Visible);
  EXPECT_TRUE(FormM->GameOverlabel3->Visible);
  EXPECT_EQ(FormM->GameOverlabel3->Caption(), "Press any key...");
  p.Key(Qt::Key_Space);
  EXPECT_FALSE(FormM->Visible);
  ASSERT_TRUE(FormHs->Visible);  // nothing scored: the table is only shown
  EXPECT_EQ(HsEntryPending, 0);
  p.Key(Qt::Key_Return);
  EXPECT_FALSE(FormHs->Visible);
  EXPECT_TRUE(FormP->Enabled);

  // The computer on the right, by Alt+2. The person aims and wins level 5; level 6 follows on the
  // same screen. A pause costs points and stops the computer; help pauses too; Escape leaves.
  p.Key(Qt::Key_2, Qt::AltModifier);
  ASSERT_TRUE(FormLevel->Visible);
  EXPECT_EQ(FormLevel->Caption(), " You play on the left side, the computer on the right side");
  EXPECT_EQ(FormLevel->Edit1->Text(), "10");  // the last game's entries come back
  EXPECT_EQ(FormLevel->Edit2->Text(), "2");
  p.Retype("5");
  p.Key(Qt::Key_Return);
  p.Retype("8");
  p.Key(Qt::Key_Return);
  p.Key(Qt::Key_Return);  // the columns as they stand
  ASSERT_TRUE(FormM && FormM->Visible);
  EXPECT_EQ(GameMode, 2);
  EXPECT_EQ(Level, 5);
  EXPECT_EQ(Rows, 8);
  EXPECT_EQ(ColumnsPerArmy, 2);
  AimingPerson person(1);
  p.Pump().person = [&] {
    if (FormM->Visible && BattleFinished == 0 && Level == 5)
      if (std::uint16_t key = person.NextKey()) Program::Press(QtKeyOf(key));
  };
  ASSERT_TRUE(p.RunUntil([] { return Level == 6 && BattleFinished == 0; }, 600'000));
  p.Pump().person = nullptr;
  EXPECT_TRUE(FormM->Visible);
  EXPECT_GT(LeftScore, 0);
  EXPECT_EQ(ComputerActive, 1);
  EXPECT_TRUE(Contains(p.Tones(), {{300, 30}, {450, 30}, {300, 30}, {450, 30}, {300, 30}, {450, 30}}));

  const double running = LeftScoreValue;
  p.Key(Qt::Key_P);
  EXPECT_EQ(Paused, 1);
  EXPECT_EQ(LeftScoreValue, std::max(0.0, running - 15));  // the charge of level 6
  EXPECT_EQ(FormM->LabelLR4->Caption(), IntToStr(LeftScore));
  EXPECT_EQ(FormM->PauseLabel->Caption(), "&Proceed");
  p.RunFor(3'000);  // a shot already flying lands
  const std::vector<int> grid = Grid();
  const int computerScore = RightScore;
  p.RunFor(20'000);
  EXPECT_EQ(Grid(), grid) << "the computer moved while paused";
  EXPECT_EQ(RightScore, computerScore);
  p.Key(Qt::Key_P);
  EXPECT_EQ(Paused, 0);
  EXPECT_EQ(FormM->PauseLabel->Caption(), "&Pause");
  EXPECT_EQ(LeftScoreValue, std::max(0.0, running - 15));  // resuming is free

  p.Key(Qt::Key_I);
  ASSERT_FALSE(p.Help().shown.empty());
  EXPECT_EQ(p.Help().shown.back(), (std::pair<std::string, int>{"ZANBOR_E.HLP", 3}));
  EXPECT_EQ(Paused, 1);
  EXPECT_EQ(LeftScoreValue, std::max(0.0, running - 30));
  p.Key(QtKeyOf(PlayerKeys[1]));  // any other key ends the pause, free of charge
  EXPECT_EQ(Paused, 0);
  EXPECT_EQ(LeftScoreValue, std::max(0.0, running - 30));

  p.Dialogs().answers = {mrYes};
  p.Key(Qt::Key_Escape);
  ASSERT_FALSE(p.Dialogs().asked.empty());
  EXPECT_EQ(p.Dialogs().asked.back(), "Stop playing?");
  EXPECT_FALSE(FormM->Visible);
  ASSERT_TRUE(FormHs->Visible);
  ASSERT_EQ(HsEntryPending, 1);
  const int score = LeftScore;
  p.Type("Ada Lovelace");
  p.Key(Qt::Key_Return);
  EXPECT_FALSE(FormHs->Visible);
  EXPECT_TRUE(FormP->Enabled);
  EXPECT_EQ(HighScoreName(HighScores[HsNewRank - 1]), "Ada Lovelace");

  // Two persons, from the menu bar; no level is asked and nobody's score is kept.
  p.Menu("Play", "3 With another player");
  ASSERT_TRUE(FormLevel->Visible);
  EXPECT_EQ(FormLevel->Caption(), " Play with a friend");
  EXPECT_FALSE(FormLevel->Edit1->Visible);
  p.Retype("2");
  p.Key(Qt::Key_Return);
  p.Key(Qt::Key_Return);
  ASSERT_TRUE(FormM && FormM->Visible);
  EXPECT_EQ(GameMode, 4);
  EXPECT_EQ(FormM->Caption(), "Zanbor: play with friend");
  AimingPerson left(1), right(2);
  bool leftsTurn = true;
  p.Pump().person = [&] {
    if (!FormM->Visible || BattleFinished == 1) return;
    AimingPerson& who = leftsTurn ? left : right;
    leftsTurn = !leftsTurn;
    if (std::uint16_t key = who.NextKey()) Program::Press(QtKeyOf(key));
  };
  ASSERT_TRUE(p.RunUntil([] { return GameOverShown == 1; }, 600'000));
  p.Pump().person = nullptr;
  p.Key(Qt::Key_Return);
  EXPECT_FALSE(FormM->Visible);
  EXPECT_FALSE(FormHs->Visible);
  EXPECT_TRUE(FormP->Enabled);

  // Out: the question answered Cancel keeps the program, Yes ends it; both writes agree.
  p.Dialogs().answers = {mrCancel};
  p.Click(FormP->botoneu);
  EXPECT_EQ(p.Dialogs().asked.back(), "Stop the program?");
  EXPECT_FALSE(p.Ended());
  p.Dialogs().answers = {mrYes};
  p.Menu("Exit");
  ASSERT_TRUE(p.Ended());
  const auto [atClose, atEnd] = p.FinishAndWrite();
  EXPECT_EQ(atClose, atEnd);

  TSettingsRecord expected = FirstSettingsRecord();
  expected.RememberedLevel = 5;  // the two-person game takes the hidden level entry as it stood
  expected.Rows = 2;
  expected.ColumnsPerArmy = 2;
  InsertRow(expected, score, "Ada Lovelace", 6);
  const TSettingsBytes bytes = SettingsRecordToBytes(expected);
  EXPECT_EQ(atEnd, std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

}  // namespace
}  // namespace e2e
