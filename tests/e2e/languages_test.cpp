// Each language chosen from the menu bar as a person chooses it, and the texts it brings to the menu,
// the level dialog, the battle, help and the two questions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/state.h"
#include "battle/battle_screen.h"
#include "dialogs/high_score_window.h"
#include "dialogs/level_dialog.h"
#include "program.h"
#include "settings/first_settings.h"
#include "shell/welcome_screen.h"
#include "shell/main_menu.h"

namespace e2e {
namespace {

TEST(EndToEnd, EachLanguageFromTheMenuReachesEveryWindow) {
  struct Case {
    const char* languageMenu;  // the menu's caption in the language chosen before
    const char* item;
    int code;
    const char* exitButton;
    const char* levelCaption;  // the computer on the right
    const char* pause;
    const char* prompt;
    const char* helpFile;
    const char* leaveQuestion;
    const char* exitQuestion;
  };
  const Case cases[] = {
      {"Language", "Nederlands", 3, "Stop",
       " Jij speelt aan de linker zijde, de computer speelt aan de rechter zijde ", "&Pauze", "Druk op een toets...",
       "ZANBOR_N.HLP", "Stoppen met spelen?", "Programma stoppen?"},
      {"Taal", "Español", 2, "Salir", " Tu juegas a la izquierda, el ordenador a la derecha", "&Pausa",
       "Pulsa una tecla...", "ZANBOR_S.HLP", "¿Quieres parar el ju", "¿Salir del programa?"},
      {"Idioma", "English", 1, "Exit", " You play on the left side, the computer on the right side", "&Pause",
       "Press any key...", "ZANBOR_E.HLP", "Stop playing?", "Stop the program?"},
      {"Language", "Deutsch", 5, "Ausgang", " Du spielst auf der linken Seite, der Computer spielt auf der rechten Seite",
       "&Pause", "Drücke eine Taste...", "ZANBOR_D.HLP", "Spiel Beenden?", "Wirklich schon aufhö"},
  };

  Program p(FirstSettingsRecord());
  p.Start();
  p.Click(FormBegin->Button3);
  TFormP& m = *FormP;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    p.Menu(c.languageMenu, c.item);
    EXPECT_EQ(Language, c.code);
    EXPECT_EQ((std::vector<bool>{m.English->Checked, m.Espanol->Checked, m.Nederlands->Checked, m.Deutsch->Checked}),
              (std::vector<bool>{c.code == 1, c.code == 2, c.code == 3, c.code == 5}));
    EXPECT_EQ(m.SpeedButtonExit->Caption(), c.exitButton);

    p.Click(m.CmDera);
    ASSERT_TRUE(FormLevel->Visible);
    EXPECT_EQ(FormLevel->Caption(), c.levelCaption);
    for (int i = 0; i < 3 && !(FormM && FormM->Visible); ++i) p.Key(Qt::Key_Return);  // the last game's entries
    ASSERT_TRUE(FormM && FormM->Visible);
    EXPECT_EQ(FormM->PauseLabel->Caption(), c.pause);
    EXPECT_EQ(FormM->GameOverlabel3->Caption(), c.prompt);
    p.Key(Qt::Key_I);
    ASSERT_FALSE(p.Help().shown.empty());
    EXPECT_EQ(p.Help().shown.back(), (std::pair<std::string, int>{c.helpFile, 3}));
    p.Dialogs().answers = {mrYes};
    p.Key(Qt::Key_Escape);
    EXPECT_EQ(p.Dialogs().asked.back(), c.leaveQuestion);
    EXPECT_FALSE(FormM->Visible);
    ASSERT_TRUE(FormHs->Visible);  // the Escape's release stays with the battle screen that saw its press
    p.Key(Qt::Key_Return);         // the table, only shown, goes
    EXPECT_FALSE(FormHs->Visible);
    EXPECT_TRUE(FormP->Enabled);

    p.Dialogs().answers = {mrCancel};
    p.Click(m.botoneu);
    EXPECT_EQ(p.Dialogs().asked.back(), c.exitQuestion);
    EXPECT_FALSE(p.Ended());
  }

  TSettingsRecord expected = FirstSettingsRecord();
  expected.Language = 5;
  p.ExitExpectingFile(expected);
}

}  // namespace
}  // namespace e2e
