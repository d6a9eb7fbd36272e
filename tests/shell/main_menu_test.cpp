/*
 * Drives the main menu window through its pictures, speed buttons, menu items and keys, and checks
 * what each leaves behind in the program's globals, in the windows it opens and on disk. The
 * fixture builds the menu and three further windows on a private application object with fake
 * services, and restores the globals afterwards. Static helpers gather captions, hints and check
 * marks into vectors, so one expectation covers a whole language. Tests that close the window
 * enter a temporary folder first, because a successful close writes the settings file into the
 * current directory.
 */
#include "shell/main_menu.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QTest>
#include <QWidget>
#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "battle/state.h"
#include "dialogs/high_score_window.h"
#include "dialogs/level_dialog.h"
#include "dialogs/options_dialog.h"
#include "platform/application.h"
#include "settings/settings_file.h"
#include "support/fakes.h"

namespace fs = std::filesystem;

namespace {

// Keeps each help request as a file and context pair, in call order. It reports success every
// time, so the menu acts as if the help had opened; a failing viewer is not covered by this class.
class RecordingHelp : public IHelpViewer {
 public:
  std::vector<std::pair<std::string, int>> shown;
  bool ShowHelp(const std::string& file, int context) override {
    shown.emplace_back(file, context);
    return true;
  }
};

// The main window with the dialogs it opens, on an application object of its own, so that
// closing the main window ends only this test's "program".
class MainMenuTest : public testing::Test {
 protected:
  // The windows are built last, so that they find the private application, the 1024 x 768 screen
  // and the three chosen settings already in place. The globals are saved before any of them is
  // overwritten.
  void SetUp() override {
    InitPlatform();
    savedApplication_ = Application;
    Application = &app_;
    Screen->SetSizeForTests(1024, 768);
    // The order must match both the std::tie in TearDown and the element types of saved_. Swapping
    // two of the five ints would still compile, but would restore them into the wrong globals.
    saved_ = {Language, ScreenSize, ColorMode, GameMode, FinalScore, HsScoreCopy, HsKeyGuard};
    savedScores_ = HighScores;
    Language = 1;
    ScreenSize = 2;
    ColorMode = 2;
    FormP = new TFormP(nullptr);
    FormLevel = new TFormLevel(nullptr);
    FormOptions = new TFormOptions(nullptr);
    FormHs = new TFormHs(nullptr);
  }
  void TearDown() override {
    // The windows go in the reverse order of their creation, while Application still points to
    // app_. The pointers are cleared as well, so that later code cannot reach a freed window
    // through a global.
    delete FormHs;
    delete FormOptions;
    delete FormLevel;
    delete FormP;
    FormHs = nullptr;
    FormOptions = nullptr;
    FormLevel = nullptr;
    FormP = nullptr;
    // std::tie makes a tuple of references, so this one assignment writes the seven saved values
    // back into their globals.
    std::tie(Language, ScreenSize, ColorMode, GameMode, FinalScore, HsScoreCopy, HsKeyGuard) = saved_;
    HighScores = savedScores_;
    Screen->SetSizeForTests(0, 0);
    // app_ is a member and dies with the fixture after this method returns, so the global has to
    // stop pointing at it here, once the windows are gone.
    Application = savedApplication_;
  }

  // Thirteen captions in a fixed order: five speed buttons, then eight menu items. kDesignCaptions
  // and the language cases list their texts in the same order, so a control added here needs an
  // entry at the same place in all of them. f.Language is a menu item of the window, while the
  // bare name Language is the global language code.
  static std::vector<std::string> Captions() {
    const TFormP& f = *FormP;
    return {f.SpeedButtonPlay1->Caption, f.SpeedButtonPlay2->Caption, f.SpeedButtonPlay3->Caption,
            f.SpeedButtonOptions->Caption, f.SpeedButtonExit->Caption, f.Game1->Caption,
            f.Computerleft1->Caption, f.Computerright1->Caption, f.Againstafriend1->Caption,
            f.Key->Caption, f.Language->Caption, f.HighScores1->Caption, f.Exit1->Caption};
  }
  // The hints of the three play pictures and then of the exit picture, in the order used by
  // kDesignHints and the language cases.
  static std::vector<std::string> Hints() {
    const TFormP& f = *FormP;
    return {f.CmIzqa->Hint, f.CmDera->Hint, f.Frienda->Hint, f.botoneu->Hint};
  }
  // The slots belong to the language codes 1, 2, 3 and 5, in that order. {false, false, true,
  // false} therefore means code 3, and code 4 has no slot at all.
  static std::vector<bool> Marks() {
    const TFormP& f = *FormP;
    return {f.English->Checked, f.Espanol->Checked, f.Nederlands->Checked, f.Deutsch->Checked};
  }
  static void Press(TControl* c) { c->DoMouseDown(TMouseButton::mbLeft, ssLeft, 5, 5); }
  // The default point is the one Press uses, which makes a normal click. A point such as (-20,
  // -20) lies outside the control and plays a button let go after the pointer was dragged away.
  static void Release(TControl* c, int x = 5, int y = 5) { c->DoMouseUp(TMouseButton::mbLeft, 0, x, y); }
  static void Click(TControl* c) {
    Press(c);
    Release(c);
  }

  TApplication app_;
  FakeServices fakes_;
  RecordingHelp help_;
  // Declared after help_, so it is destroyed first and never outlives the viewer whose address it
  // holds.
  ServiceOverride<Services::SetHelp, IHelpViewer> helpOverride_{&help_};

 private:
  TApplication* savedApplication_ = nullptr;
  std::tuple<int, int, int, int, int, std::int32_t, Flag> saved_;
  THighScoreTable savedScores_{};
};

// Each close test runs in a folder of its own, where the settings file is written.
class TempFolder {
 public:
  // The initialiser notes the current folder before anything changes it, because the destructor
  // has to return there.
  TempFolder() : home_(fs::current_path()) {
    std::string pattern = (fs::temp_directory_path() / "zanbor-menu-XXXXXX").string();
    // mkdtemp replaces the six X characters in the buffer and creates a folder with a unique name,
    // so runs side by side do not share a settings file. If it fails, dir_ stays empty and the
    // change of folder below throws, which stops the test before it can write elsewhere.
    if (::mkdtemp(pattern.data())) dir_ = pattern;
    fs::current_path(dir_);
  }
  ~TempFolder() {
    // Leaving comes before removing; otherwise the process would be left standing in a deleted
    // folder.
    fs::current_path(home_);
    fs::remove_all(dir_);
  }
  // The name is relative and so is looked up in the temporary folder. A file that cannot be opened
  // gives an empty vector, not an error, which is why callers check the size before they index.
  static std::vector<std::uint8_t> Read(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
  }

 private:
  fs::path home_, dir_;
};

// The texts before any language has been applied, in the order of Captions(). They differ from the
// English set in their leading blanks: "&Options" here becomes "  &Options" after EnglishClick.
// That lets a test tell untouched texts from English ones.
const std::vector<std::string> kDesignCaptions = {
    "Play with the computer on the left", "Play with the computer on the right", "Play with a friend",
    "Options", "Exit", " &Play", "&1 Computer left", "&2 Computer right", "&3 With another player", "&Options",
    "&Language", "&High Scores", "E&xit"};
// In the order of Hints(). The last one ends in two blanks, where the English set has one.
const std::vector<std::string> kDesignHints = {" Play with the computer at the left ",
                                               " Play with the computer at the right ", " Play with a friend ",
                                               " Stop the program  "};

}  // namespace

TEST_F(MainMenuTest, EachLanguageSetsItsTextsAndCarriesTheOnlyCheckMark) {
  struct Case {
    int code;
    void (TFormP::*command)();
    std::vector<std::string> captions, hints;
    const char* scoresHint;  // nullptr: hint display off
    const char* optionsHint;
  };
  const Case cases[] = {
      {3, &TFormP::NederlandsClick,
       {"Tegen de computer; jij speelt rechts", "Tegen de computer; jij speelt links", "Speel met een andere speler",
        "Instellingen", "Stop", "  S&peel", "&1 Computer links", "&2 Computer rechts", "&3 Met een andere speler",
        "  I&nstellingen", "  &Taal", "  &Beste Spelers", "&Stop"},
       {" Speel tegen de computer: jij speelt aan de rechter zijde ",
        " Speel tegen de computer: jij speelt aan de linker zijde ", " Speel met een andere speler ", "Stop"},
       "Beste Spelers", "Instellingen"},
      {2, &TFormP::EspanolClick,
       {"Juega a la derecha y contra el ordenador", "Juega a la izquierda y contra el ordenador",
        "Juega con otro jugador", "Opciones", "Salir", "  &Juega", "&1 Ordenador a la izquierda",
        "&2 Ordenador a la derecha", "&3 Con otro jugador", "  &Opciones", "  I&dioma", "  &Mejores jugadores",
        "  &Salir"},
       {" Juega contra el ordenador: tu juegas a la derecha ", " Juega contra el ordenador: tu juegas a la izquierda ",
        " Juega con otro jugador ", "Salir"},
       "Los mejores jugadores", "Opciones"},
      // After Spanish: English switches the two hints off and leaves their Spanish texts.
      {1, &TFormP::EnglishClick,
       {"Play with the computer on the left", "Play with the computer on the right", "Play with a friend", "Options",
        "Exit", "  &Play", "&1 Computer left", "&2 Computer right", "&3 With another player", "  &Options",
        "  &Language", "  &High Scores", "  E&xit"},
       {" Play against the computer: you play on the right side ",
        " Play against the computer: you play on the left side ", " Play with a friend ", " Stop the program "},
       nullptr, nullptr},
      {5, &TFormP::DeutschClick,
       {"Gegen den Computer; du spielst rechts", "Gegen den Computer; du spielst links",
        "Mit einem Freund oder einer Freundin", "Einstellungen", "Ausgang", "  &Spielen", "&1 Computer links",
        "&2 Computer rechts", "&3 Mit noch einem Spieler", "  &Einstellungen", "  S&prache", "  &High Scores",
        "  &Ausgang"},
       {" Gegen den Computer spielen: du spielst auf der rechten Seite ",
        " Gegen den Computer spielen: du spielst auf der linken Seite",
        " Mit einem Freund oder einer Freundin spielen", " Ausgang "},
       "Hohe Spielergebnisse", "Einstellungen"},
  };
  TFormP& f = *FormP;
  // All rows run on the same window, so each language has to overwrite everything the one before
  // it wrote.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    (f.*c.command)();
    (f.*c.command)();  // twice: still one mark
    EXPECT_EQ(Language, c.code);
    std::vector<bool> marks = {c.code == 1, c.code == 2, c.code == 3, c.code == 5};
    EXPECT_EQ(Marks(), marks);
    EXPECT_EQ(Captions(), c.captions);
    EXPECT_EQ(Hints(), c.hints);
    EXPECT_EQ(f.botonsu->ShowHint(), c.scoresHint != nullptr);
    EXPECT_EQ(f.botonou->ShowHint(), c.optionsHint != nullptr);
    // The Spanish fallback holds because the only row with nullptr is the English one and it runs
    // directly after code 2. Moving a row means changing this text and the one below.
    EXPECT_EQ(f.botonsu->Hint(), c.scoresHint ? c.scoresHint : "Los mejores jugadores");
    EXPECT_EQ(f.botonou->Hint(), c.optionsHint ? c.optionsHint : "Opciones");
    // Texts that no language changes.
    EXPECT_EQ(f.SpeedButtonInfo->Caption(), "Info");
    EXPECT_EQ(f.SpeedButtonHscores->Caption(), "High Scores");
    EXPECT_EQ(f.Info1->Caption(), "  &Info");
    EXPECT_EQ(f.Espanol->Caption(), "E&spañol");
    EXPECT_EQ(f.Caption(), "Zanbor Menu");
  }
}

TEST_F(MainMenuTest, ShowingSetsTextsMarksTheLanguageAndLaysOut) {
  TFormP& f = *FormP;
  Language = 3;
  f.English->Checked = true;  // a mark from before stays
  f.Show();
  EXPECT_EQ(f.SpeedButtonExit->Caption(), "Stop");
  EXPECT_EQ(Marks(), (std::vector<bool>{true, false, true, false}));
  // ScreenSize 2 takes 90 % of the 1024 x 768 screen: 921.6 becomes 922 and 691.2 becomes 691. The
  // figures show that Show also runs the layout.
  EXPECT_EQ(f.Width, 922);
  EXPECT_EQ(f.Height, 691);
}

TEST_F(MainMenuTest, ALanguageWithoutTextsKeepsTheDesignTextsAndMarksNothing) {
  TFormP& f = *FormP;
  Language = 4;
  f.Show();
  EXPECT_EQ(Captions(), kDesignCaptions);
  EXPECT_EQ(Hints(), kDesignHints);
  EXPECT_FALSE(f.botonsu->ShowHint());
  EXPECT_EQ(Marks(), (std::vector<bool>{false, false, false, false}));
  // A recognisable old caption proves that the play route does not write the caption for code 4,
  // not even with an empty text, while it still sets the mode and opens the dialog.
  FormLevel->Caption = "earlier caption";
  f.CmDeraClick();
  EXPECT_EQ(GameMode, 2);
  EXPECT_EQ(FormLevel->Caption(), "earlier caption");
  EXPECT_TRUE(FormLevel->Visible);
}

// GameMode is a code and not an index: 1 puts the computer on the left, 2 puts it on the right and
// 4 is a game with a friend. Twelve rows of language and mode, each run by four routes, give 48
// starts.
TEST_F(MainMenuTest, EveryPlayRouteSetsTheModeAndTheDialogCaption) {
  TFormP& f = *FormP;
  struct Case {
    int language, mode;
    const char* caption;
  };
  const Case cases[] = {
      {1, 1, " The computer plays on the left side, you play on the right side"},
      {1, 2, " You play on the left side, the computer on the right side"},
      {1, 4, " Play with a friend"},
      {2, 1, " El ordenador juega a la izquierda, tu juegas a la derecha"},
      {2, 2, " Tu juegas a la izquierda, el ordenador a la derecha"},
      {2, 4, " Juega con un amigo o una amiga"},
      {3, 1, " De computer speelt aan de linker zijde, jij speelt aan de rechter zijde"},
      {3, 2, " Jij speelt aan de linker zijde, de computer speelt aan de rechter zijde "},
      {3, 4, " Speel met een andere speler"},
      {5, 1, " Der Computer spielt auf der linken Seite, du spielst auf der rechten Seite"},
      {5, 2, " Du spielst auf der linken Seite, der Computer spielt auf der rechten Seite"},
      {5, 4, " Mit einem Freund oder einer Freundin spielen"},
  };
  for (const Case& c : cases) {
    Language = c.language;
    // Turns the mode into a slot of the arrays below: 1 gives 0, 2 gives 1 and 4 gives 2.
    const int i = c.mode == 4 ? 2 : c.mode - 1;
    TControl* picture = std::array<TControl*, 3>{f.CmIzqa, f.CmDera, f.Frienda}[i];
    TSpeedButton* button = std::array{f.SpeedButtonPlay1, f.SpeedButtonPlay2, f.SpeedButtonPlay3}[i];
    TButton* carrier = std::array{f.Button1, f.Button2, f.Button3}[i];
    TMenuItem* item = std::array{f.Computerleft1, f.Computerright1, f.Againstafriend1}[i];
    // The lambdas refer to locals of this pass of the loop, so they have to run before it ends, as
    // the inner loop does.
    const std::pair<const char*, std::function<void()>> routes[] = {
        {"picture", [&] { Click(picture); }},
        {"speed button", [&] { button->Click(); }},
        {"accelerator button", [&] { carrier->Click(); }},
        {"menu", [&] { item->Click(); }},
    };
    for (const auto& [route, run] : routes) {
      SCOPED_TRACE(testing::Message() << "language " << c.language << ", mode " << c.mode << ", " << route);
      // Cleared before each route, so that a result left by the route before cannot pass for this
      // one. Hiding the dialog at the end does the same for Visible.
      GameMode = 0;
      FormLevel->Caption = "";
      run();
      EXPECT_EQ(GameMode, c.mode);
      EXPECT_EQ(FormLevel->Caption(), c.caption);
      EXPECT_TRUE(FormLevel->Visible);
      FormLevel->Hide();
    }
  }
}

TEST_F(MainMenuTest, AltDigitsStartTheGamesThoughTheirButtonsAreCovered) {
  TFormP& f = *FormP;
  f.Show();
  struct Case {
    QWidget* target;  // the focused control, or the window itself
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    int mode;  // 0: nothing starts
  };
  // Two rows aim the key at the button of another digit: Alt+2 sent to Button1 must start mode 2,
  // so the key decides and not the focus. Alt+3 gives mode 4, since digits count buttons and not
  // modes. The rows with mode 0 cover a bare digit, Ctrl held as well, and a digit that has no
  // button.
  const Case cases[] = {
      {f.Button1->Widget(), Qt::Key_2, Qt::AltModifier, 2},
      {f.ClientWidget(), Qt::Key_3, Qt::AltModifier, 4},
      {f.Button3->Widget(), Qt::Key_1, Qt::AltModifier, 1},
      {f.ClientWidget(), Qt::Key_1, Qt::NoModifier, 0},
      {f.ClientWidget(), Qt::Key_2, Qt::AltModifier | Qt::ControlModifier, 0},
      {f.ClientWidget(), Qt::Key_4, Qt::AltModifier, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "key " << c.key << ", mode " << c.mode);
    GameMode = 0;
    QTest::keyClick(c.target, c.key, c.mods);
    EXPECT_EQ(GameMode, c.mode);
    EXPECT_EQ(FormLevel->Visible(), c.mode != 0);
    FormLevel->Hide();
  }
}

TEST_F(MainMenuTest, HelpOpensContextZeroOfTheLanguagesFile) {
  TFormP& f = *FormP;
  const std::pair<int, const char*> languages[] = {{1, "ZANBOR_E.HLP"}, {2, "ZANBOR_S.HLP"}};
  for (const auto& [language, file] : languages) {
    Language = language;
    help_.shown.clear();
    Click(f.botonhu);
    f.SpeedButtonInfo->Click();
    f.Info1->Click();
    ASSERT_EQ(help_.shown.size(), 3u);
    for (const auto& [shownFile, context] : help_.shown) {
      // Only the end of the name is compared, which leaves open whether a folder stands in front
      // of it.
      EXPECT_TRUE(shownFile.ends_with(file)) << shownFile;
      EXPECT_EQ(context, 0);
    }
    EXPECT_TRUE(f.botonhu->Visible);
    EXPECT_FALSE(f.botonhd->Visible);
  }
}

// f.Key is the menu item with the caption "&Options", whatever its name suggests. After every
// route botonou shows and botonod is hidden, so the picture has its normal look again.
TEST_F(MainMenuTest, OptionsRoutesShowTheOptionsDialog) {
  TFormP& f = *FormP;
  const std::function<void()> routes[] = {[&] { Click(f.botonou); }, [&] { f.SpeedButtonOptions->Click(); },
                                          [&] { f.Key->Click(); }};
  for (const auto& run : routes) {
    run();
    EXPECT_TRUE(FormOptions->Visible);
    EXPECT_TRUE(f.botonou->Visible);
    EXPECT_FALSE(f.botonod->Visible);
    FormOptions->Hide();
  }
}

TEST_F(MainMenuTest, HighScoreRoutesOnlyShowTheTableWhateverTheLastScore) {
  TFormP& f = *FormP;
  // Copied once before the loop. The comparison comes after Hide, so it covers closing the table
  // as well as opening it.
  const THighScoreTable before = HighScores;
  const std::function<void()> routes[] = {[&] { Click(f.botonsu); }, [&] { f.SpeedButtonHscores->Click(); },
                                          [&] { f.HighScores1->Click(); }};
  for (const auto& run : routes) {
    FinalScore = 60000;  // a score the last game left behind
    HsScoreCopy = 60000;
    HsKeyGuard = 0;
    GameMode = 1;
    run();
    EXPECT_TRUE(FormHs->Visible);
    EXPECT_EQ(HsEntryPending, 0);
    // Set to 0 just before the route, so the 1 can only come from opening the table.
    EXPECT_EQ(HsKeyGuard, 1);
    EXPECT_TRUE(f.botonsu->Visible);
    EXPECT_FALSE(f.botonsd->Visible);
    FormHs->Hide();
    EXPECT_EQ(HighScores, before);
  }
}

TEST_F(MainMenuTest, ExitAsksInTheLanguageAndCancelChangesNothing) {
  TFormP& f = *FormP;
  f.Show();
  // The German question breaks off inside a word because the recorded text is compared in its
  // short form; no entry here is longer than 20 characters. Code 4 gets the English question.
  const std::pair<int, const char*> questions[] = {{1, "Stop the program?"},
                                                   {2, "¿Salir del programa?"},
                                                   {3, "Programma stoppen?"},
                                                   {5, "Wirklich schon aufhö"},
                                                   {4, "Stop the program?"}};
  for (const auto& [language, question] : questions) {
    Language = language;
    const std::function<void()> routes[] = {[&] { Click(f.botoneu); }, [&] { f.SpeedButtonExit->Click(); },
                                            [&] { f.Exit1->Click(); }};
    for (const auto& run : routes) {
      fakes_.dialogs.asked.clear();
      fakes_.dialogs.answers = {mrCancel};
      run();
      ASSERT_EQ(fakes_.dialogs.asked.size(), 1u);
      EXPECT_EQ(fakes_.dialogs.asked[0], question);
    }
  }
  // Checked once, after fifteen cancelled exits: five languages by three routes.
  EXPECT_FALSE(app_.Terminated());
  EXPECT_TRUE(f.Visible);
  EXPECT_TRUE(f.botoneu->Visible);
  EXPECT_FALSE(f.botoned->Visible);
}

TEST_F(MainMenuTest, ExitAnsweredYesWritesTheSettingsAndEndsTheProgram) {
  TempFolder folder;
  FormP->Show();
  Language = 5;
  fakes_.dialogs.answers = {mrYes};
  FormP->SpeedButtonExit->Click();
  EXPECT_TRUE(app_.Terminated());
  const auto bytes = TempFolder::Read(SettingsFileName);
  // Stops the test before bytes[0] is read from a file that is missing or short. Byte 0 holds the
  // language code, here 5.
  ASSERT_EQ(bytes.size(), SettingsRecordSize);
  EXPECT_EQ(bytes[0], 5);
}

TEST_F(MainMenuTest, AFailedWriteKeepsTheWindowOpenAndTheNextCloseTriesAgain) {
  TempFolder folder;
  FormP->Show();
  fs::create_directory(SettingsFileName);  // a folder in the file's place: the write fails
  FormP->HandleCloseRequest();
  // The test asks for exactly one message with some text in it and leaves the wording open.
  ASSERT_EQ(fakes_.dialogs.asked.size(), 1u);
  EXPECT_FALSE(fakes_.dialogs.asked[0].empty());
  EXPECT_FALSE(app_.Terminated());
  EXPECT_TRUE(FormP->Visible);

  // With the obstacle gone, the same request must succeed, so the failed attempt may not leave
  // anything behind that blocks a later close.
  fs::remove(SettingsFileName);
  FormP->HandleCloseRequest();
  EXPECT_TRUE(app_.Terminated());
  EXPECT_EQ(TempFolder::Read(SettingsFileName).size(), SettingsRecordSize);
}

TEST_F(MainMenuTest, ADisabledMainWindowRefusesToClose) {
  TempFolder folder;
  FormP->Show();
  FormOptions->Show();  // disables the main window
  // A precondition: if the dialog left the main window enabled, the refusal below would prove
  // nothing.
  ASSERT_FALSE(FormP->Enabled);
  FormP->HandleCloseRequest();
  EXPECT_FALSE(app_.Terminated());
  EXPECT_TRUE(FormP->Visible);
  // The refusal has to come before the settings are written, so no file may exist.
  EXPECT_FALSE(fs::exists(SettingsFileName));
}

TEST_F(MainMenuTest, LeavingWhileTheOptionsAreOpenWritesTheirBackup) {
  TempFolder folder;
  ColorMode = 2;
  FormP->Show();
  FormOptions->Show();
  ColorMode = 1;  // tried in the dialog, not confirmed
  // Close is called directly, because HandleCloseRequest is refused while the dialog keeps the
  // main window disabled, as the test above shows.
  FormP->Close();
  EXPECT_TRUE(app_.Terminated());
  const auto bytes = TempFolder::Read(SettingsFileName);
  ASSERT_EQ(bytes.size(), SettingsRecordSize);
  // The file must hold the 2 that stood when the dialog was shown, not the 1 set afterwards.
  // Setting ColorMode before FormOptions->Show is therefore essential.
  EXPECT_EQ(bytes[8], 2);  // ColorMode
}

// Each picture button is a pair of controls: the name ending in u is the normal look, the one
// ending in d the pressed look, and one of the two is visible at a time.
TEST_F(MainMenuTest, PictureButtonsShowTheirPressedLook) {
  TFormP& f = *FormP;
  // Options: pressed while the button is down, normal again on release wherever it happens.
  Press(f.botonou);
  EXPECT_FALSE(f.botonou->Visible);
  EXPECT_TRUE(f.botonod->Visible);
  Release(f.botonou, -20, -20);
  EXPECT_TRUE(f.botonou->Visible);
  EXPECT_FALSE(f.botonod->Visible);
  // Letting go outside the picture restores its look but does not count as a click.
  EXPECT_FALSE(FormOptions->Visible);

  // Help has no release handler: the pressed look stays until the pointer moves over the
  // background or the free part of its panel.
  for (TControl* under : {static_cast<TControl*>(f.ImageLevel), static_cast<TControl*>(f.Panel1)}) {
    Press(f.botonhu);
    Release(f.botonhu, -20, -20);
    EXPECT_TRUE(f.botonhd->Visible);
    EXPECT_FALSE(f.botonhu->Visible);
    under->DoMouseMove(0, 3, 3);
    EXPECT_TRUE(f.botonhu->Visible);
    EXPECT_FALSE(f.botonhd->Visible);
  }
  // No release so far was a click, so the single request counted below belongs to the click on
  // botonhd alone.
  EXPECT_TRUE(help_.shown.empty());

  // Clicking the pressed help picture opens help and brings the normal look back.
  Press(f.botonhu);
  // The press has hidden botonhu, so the complete click goes to the picture that is visible by
  // then.
  Click(f.botonhd);
  EXPECT_EQ(help_.shown.size(), 1u);
  EXPECT_TRUE(f.botonhu->Visible);
  EXPECT_FALSE(f.botonhd->Visible);
}
