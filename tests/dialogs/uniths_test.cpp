#include "dialogs/uniths.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "platform/font.h"
#include "platform/keys.h"
#include "settings/first_settings.h"
#include "settings/high_score_table.h"
#include "settings/settings_file.h"
#include "support/fakes.h"

namespace fs = std::filesystem;

namespace {

// Notes type, buttons and context of every box before the scripted base class answers it. The
// three lists grow together, so one index describes one box in all of them.
class RecordingDialogs : public ScriptedDialogs {
 public:
  std::vector<TMsgDlgButtons> buttons;
  std::vector<TMsgDlgType> types;
  std::vector<int> contexts;
  int MessageDlg(const std::string& text, TMsgDlgType type, TMsgDlgButtons b, int context) override {
    buttons.push_back(b);
    types.push_back(type);
    contexts.push_back(context);
    return ScriptedDialogs::MessageDlg(text, type, b, context);
  }
};

// Reports every help request as served and keeps only the context number; the help file's name is
// ignored here.
class RecordingHelp : public IHelpViewer {
 public:
  std::vector<int> contexts;
  bool ShowHelp(const std::string&, int context) override {
    contexts.push_back(context);
    return true;
  }
};

// In falling order, with gaps that make a rank easy to foresee: 2500 falls between 3000 (rank 7)
// and 2000 (rank 8) and takes rank 8, while 9999 goes to the top.
constexpr int kEntryScores[12] = {9000, 8000, 7000, 6000, 5000, 4000, 3000, 2000, 1000, 500, 300, 100};

// Each name carries the rank it started with, so a moved row gives itself away: after an insertion
// at rank 8, "Old8" stands at index 8, which is rank 9. A fresh call returns an equal table, which
// is how the tests show that HighScores has not changed.
THighScoreTable EntryTable() {
  THighScoreTable t;
  for (int i = 0; i < 12; ++i) t[i] = MakeHighScoreEntry(kEntryScores[i], "Old" + std::to_string(i + 1), i + 1);
  return t;
}

// The window over a stand-in main window, with scripted message boxes and a fake clock.
class HsWindow : public testing::Test {
 protected:
  // The globals outlive each test, so all those the window works from are set here. The main form
  // and the table are saved before they are replaced, and the main window is in place before
  // FormHs is created.
  void SetUp() override {
    InitPlatform();
    Services::SetDialogs(&dialogs);
    Screen->SetSizeForTests(1024, 768);
    savedMain_ = Application->MainForm;
    savedTable_ = HighScores;
    main = new TForm(Application);
    Application->MainForm = main;
    main->OnCloseQuery = [this](bool& canClose) {
      ++mainCloseQueries;
      canClose = false;
    };
    main->Show();
    GameMode = 1;
    Language = 1;
    ColorMode = 2;
    Level = 3;
    // With 1 here, showing the window lets no fake time pass; the test of the waits sets 0 to get
    // them.
    BattleStopped = 1;
    FinalScore = HsScoreCopy = 0;
    HsKeyGuard = 0;
    HighScores = EntryTable();
    FormHs = new TFormHs(Application);
  }
  // Undoes SetUp: the table window goes before the main window, and the saved main form and table
  // are put back for tests outside this fixture.
  void TearDown() override {
    delete FormHs;
    FormHs = nullptr;
    delete main;
    Application->MainForm = savedMain_;
    HighScores = savedTable_;
    Screen->SetSizeForTests(0, 0);
  }

  // The battle's hand-over: the score, up to three Show calls, then the guard.
  void HandOver(int score, Flag guard) {
    // The score has to be in place before the first Show, because that call takes it into the
    // table; the later calls must not insert it again.
    FinalScore = score;
    FormHs->Show();
    FormHs->Show();
    // Set before the last Show, so the tests also see that a repeated Show leaves the guard
    // standing.
    HsKeyGuard = guard;
    FormHs->Show();
  }

  QWidget* NameEditor() const { return FormHs->Edit1->Widget(); }
  // Asks the window for its own focus child and not the application for the focused widget, so the
  // answer does not depend on the desktop making this window active.
  QWidget* Focus() const { return FormHs->Widget()->focusWidget(); }

  // Types text as key presses and releases carrying the characters, as a keyboard would.
  static void Type(QWidget* w, const QString& text) {
    // Each character goes out as a press and a release, and sendEvent returns only when the event
    // is handled. Letters A to Z get their key code: 'n' becomes Key_A + 13. Others, such as 'é',
    // go as Key_unknown and reach the editor only through the event's text.
    for (QChar ch : text) {
      const QChar up = ch.toUpper();
      int key = Qt::Key_unknown;
      if (up >= 'A' && up <= 'Z') key = Qt::Key_A + (up.unicode() - 'A');
      if (ch == ' ') key = Qt::Key_Space;
      const auto mods = ch.isUpper() ? Qt::ShiftModifier : Qt::NoModifier;
      QKeyEvent press(QEvent::KeyPress, key, mods, QString(ch));
      QKeyEvent release(QEvent::KeyRelease, key, mods, QString(ch));
      QApplication::sendEvent(w, &press);
      QApplication::sendEvent(w, &release);
    }
  }

  FakeServices fakes;
  RecordingDialogs dialogs;
  RecordingHelp help;
  // Must stay below help, whose address it takes: members are built in the order of declaration
  // and destroyed in reverse, so help outlives it.
  ServiceOverride<&Services::SetHelp, IHelpViewer> helpInstalled{&help};
  TForm* main = nullptr;
  int mainCloseQueries = 0;

 private:
  TForm* savedMain_ = nullptr;
  THighScoreTable savedTable_{};
};

// ---------------------------------------------------------------------------------------------

TEST_F(HsWindow, ShownSeveralTimesTakesTheScoreOnceAndOpensTheNameEditor) {
  // The guard is 1, as after a battle; nothing is pressed here, so only the effect of the three
  // Show calls is checked.
  HandOver(2500, 1);
  EXPECT_TRUE(FormHs->Showing());
  EXPECT_EQ(HsEntryPending, 1);
  EXPECT_EQ(HsNewRank, 8);
  EXPECT_EQ(HsScoreCopy, 2500);
  EXPECT_EQ(HighScoreScore(HsTable[7]), 2500);
  EXPECT_EQ(HighScoreName(HsTable[8]), "Old8");  // moved down once, not three times
  EXPECT_EQ(HighScores, EntryTable());           // nothing stored before the name
  EXPECT_TRUE(FormHs->Edit1->Visible);
  EXPECT_FALSE(FormHs->Panel8->Visible);
  // The editor lies over the name panel of rank 8, a few pixels in from its corner, and that panel
  // is hidden meanwhile.
  EXPECT_EQ(FormHs->Edit1->Left, FormHs->Panel8->Left + 5);
  EXPECT_EQ(FormHs->Edit1->Top, FormHs->Panel8->Top + 6);
  // Edit2 takes the keys when the table is only viewed; it is disabled here so that the focus
  // stays in the name editor.
  EXPECT_FALSE(FormHs->Edit2->Enabled);
  EXPECT_EQ(Focus(), NameEditor());
  EXPECT_EQ(FormHs->s8->Caption(), "2500");
  EXPECT_EQ(FormHs->n8->Caption(), "3");
}

// Enter and Escape are a press with its release; the two Release steps send the release alone, as
// when the key went down in another window. The release is what counts: without the guard,
// ReleaseEnter by itself already asks about the missing name.
enum class Step { TypeName, Enter, Escape, ReleaseEnter, ReleaseEscape, OkPicture, TitleClose };

// Every case runs the same window through a hand-over, its steps and a common check. Take "one
// Enter only": the first Enter just clears the guard, the second finds no name and asks, and Yes
// stores the default name and closes.
TEST_F(HsWindow, GuardKeysOkAndCloseFollowTheirRules) {
  // The buttons tell which way out was taken: Enter, Escape and the OK picture ask with Yes and
  // Cancel, a close request with OK and Cancel.
  constexpr TMsgDlgButtons YesCancel = mbYes | mbCancel, OkCancel = mbOK | mbCancel;
  const struct {
    const char* what;
    Flag guard;
    std::vector<Step> steps;
    std::vector<int> answers;
    bool open;
    const char* stored;  // nullptr: nothing stored
    std::vector<TMsgDlgButtons> asked;
  } cases[] = {
      {"the guard swallows the release that left the battle", 1, {Step::ReleaseEscape}, {}, true, nullptr, {}},
      {"the guard swallows a whole Enter press", 1, {Step::Enter}, {}, true, nullptr, {}},
      {"the guard swallows one Enter only", 1, {Step::Enter, Step::Enter}, {mrYes}, false, DefaultHighScoreName,
       {YesCancel}},
      {"Escape with no name asks, Cancel keeps the row", 0, {Step::Escape}, {mrCancel}, true, nullptr, {YesCancel}},
      {"a typed letter clears the guard", 1, {Step::TypeName, Step::Enter}, {}, false, "Ann", {}},
      {"Escape stores a typed name", 0, {Step::TypeName, Step::Escape}, {}, false, "Ann", {}},
      {"Cancel, then a name", 0, {Step::ReleaseEnter, Step::TypeName, Step::ReleaseEnter}, {mrCancel}, false, "Ann",
       {YesCancel}},
      {"OK clears the guard and asks", 1, {Step::OkPicture}, {mrYes}, false, DefaultHighScoreName, {YesCancel}},
      {"OK answered Cancel", 0, {Step::OkPicture}, {mrCancel}, true, nullptr, {YesCancel}},
      {"OK with a name", 1, {Step::TypeName, Step::OkPicture}, {}, false, "Ann", {}},
      {"closing with a name stores it", 1, {Step::TypeName, Step::TitleClose}, {}, false, "Ann", {}},
      {"closing with no name, OK", 1, {Step::TitleClose}, {mrOk}, false, DefaultHighScoreName, {OkCancel}},
      {"closing with no name, Cancel", 1, {Step::TitleClose}, {mrCancel}, true, nullptr, {OkCancel}},
      {"closing refused, then Enter", 0, {Step::TitleClose, Step::TypeName, Step::Enter}, {mrCancel}, false, "Ann",
       {OkCancel}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    HighScores = EntryTable();
    dialogs.answers = c.answers;
    dialogs.buttons.clear();
    dialogs.types.clear();
    dialogs.contexts.clear();
    HandOver(2500, c.guard);
    // The steps type into the name editor, so a case without a pending row stops the test here.
    ASSERT_EQ(HsEntryPending, 1);
    for (Step s : c.steps) {
      switch (s) {
        case Step::TypeName: Type(NameEditor(), "Ann"); break;
        case Step::Enter: QTest::keyClick(NameEditor(), Qt::Key_Return); break;
        case Step::Escape: QTest::keyClick(NameEditor(), Qt::Key_Escape); break;
        case Step::ReleaseEnter: QTest::keyRelease(NameEditor(), Qt::Key_Return); break;
        case Step::ReleaseEscape: QTest::keyRelease(NameEditor(), Qt::Key_Escape); break;
        case Step::OkPicture: QTest::mouseClick(FormHs->ImageOkUp->Widget(), Qt::LeftButton, {}, QPoint(10, 10)); break;
        case Step::TitleClose: FormHs->HandleCloseRequest(); break;
      }
    }
    EXPECT_EQ(FormHs->Showing(), c.open);
    EXPECT_EQ(dialogs.buttons, c.asked);
    for (std::size_t k = 0; k < dialogs.types.size(); ++k) {
      EXPECT_EQ(dialogs.types[k], TMsgDlgType::mtWarning);
      EXPECT_EQ(dialogs.contexts[k], 0);
    }
    // Holds for all cases, also those begun with the guard at 1: a swallowed release, a typed
    // letter, OK and closing each clear it.
    EXPECT_EQ(HsKeyGuard, 0);
    EXPECT_TRUE(FormHs->ImageOkUp->Visible);
    EXPECT_FALSE(FormHs->ImageOkDown->Visible);
    if (c.open) {
      EXPECT_EQ(HsEntryPending, 1);
      EXPECT_TRUE(FormHs->Edit1->Visible);
      EXPECT_EQ(Focus(), NameEditor());
      EXPECT_FALSE(main->Enabled);
      // Cancel leaves the new row pending and the stored table as it was.
      EXPECT_EQ(HighScores, EntryTable());
    } else {
      EXPECT_EQ(HsEntryPending, 0);
      EXPECT_FALSE(FormHs->Edit1->Visible);
      EXPECT_EQ(FormHs->Edit1->Text(), "");
      EXPECT_TRUE(FormHs->Panel8->Visible);
      EXPECT_TRUE(main->Enabled);
      EXPECT_EQ(FinalScore, 0);
      EXPECT_EQ(HsScoreCopy, 0);
      // Has to come before the comparison below, since a std::string must not be compared with a
      // null pointer.
      ASSERT_NE(c.stored, nullptr);
      EXPECT_EQ(HighScoreName(HighScores[7]), c.stored);
      EXPECT_EQ(HighScoreScore(HighScores[7]), 2500);
      EXPECT_EQ(HighScoreName(HighScores[8]), "Old8");
    }
    // The next case uses the same window, so one that ended open is hidden and the editor emptied
    // first.
    FormHs->Hide();
    FormHs->Edit1->Text = "";
  }
}

// Compares raw bytes, because the stored form has one byte for each character: "José Müller" takes
// 11 bytes in the row but 13 in UTF-8.
TEST_F(HsWindow, TypedNamesAreStoredInTheSettingsCodePage) {
  const struct {
    QString typed;
    std::string bytes;  // the stored name's bytes
  } cases[] = {
      {"", DefaultHighScoreName},
      {QString::fromUtf8("José Müller"), "Jos\xE9 M\xFCller"},
      {QString::fromUtf8("Łukasz €"), "?ukasz \x80"},  // Ł has no place in the code page, € has
      {QString::fromUtf8("  a b "), "  a b "},              // blanks as typed
      {"abcdefghijklmnopqrst", "abcdefghijklmnopq"},         // the editor takes 17 characters
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed.toStdString());
    HighScores = EntryTable();
    // Only the empty name uses this answer; the other cases close without a question.
    dialogs.answers = {mrYes};
    // 9999 beats the top score of 9000, so the row to look at is always index 0.
    HandOver(9999, 0);
    Type(NameEditor(), c.typed);
    QTest::keyClick(NameEditor(), Qt::Key_Return);
    ASSERT_FALSE(FormHs->Showing());
    const THighScoreEntry& row = HighScores[0];
    // The length is checked first, as the comparison below reads exactly that many bytes.
    ASSERT_EQ(row.Bytes[HighScoreOffset::NameLength], c.bytes.size());
    EXPECT_EQ(std::string(row.Bytes.begin() + HighScoreOffset::Name,
                          row.Bytes.begin() + HighScoreOffset::Name + c.bytes.size()),
              c.bytes);
  }
}

// The order of the steps matters: language 9 has no text of its own and must repeat the one before
// it, so it follows the Spanish step.
TEST_F(HsWindow, ForgotNameQuestionFollowsTheLanguageAndKeepsItsTextForOthers) {
  const struct {
    int language;
    const char* text;
  } steps[] = {{2, "¡Has olvidado escribir tu nombre! ¿Estás seguro de que quieres salir?"},
               {9, "¡Has olvidado escribir tu nombre! ¿Estás seguro de que quieres salir?"},
               {5, "Du hast vergessen, deinen Namen auszufüllen! Bist du sicher, daß du gehen möchtest?"},
               {1, "You have forgotten to fill in your name!  Are you sure to leave?"}};
  // One hand-over serves all steps, since Cancel keeps the window open and the next Enter asks
  // again. With the guard at 0, the first Enter asks at once.
  HandOver(2500, 0);
  for (const auto& s : steps) {
    Language = s.language;
    dialogs.answers = {mrCancel};
    QTest::keyClick(NameEditor(), Qt::Key_Return);
    ASSERT_FALSE(dialogs.asked.empty());
    EXPECT_EQ(dialogs.asked.back(), s.text) << "language " << s.language;
  }
  EXPECT_TRUE(FormHs->Showing());
}

// A table as a file may hold it, not in falling order, with an over-long length byte.
THighScoreTable ViewTable() {
  // The scores have one to five digits, so each possible place of a score label occurs; 65535 is
  // the largest value 16 bits hold.
  const int scores[12] = {4000, 315, 42, 7, 7, 7, 4000, 315, 42, 7, 65535, 9};
  THighScoreTable t;
  for (int i = 0; i < 12; ++i) t[i] = MakeHighScoreEntry(scores[i], "N" + std::to_string(i + 1), 10 - i);
  t[1] = MakeHighScoreEntry(315, "abcdefghijklmnopqrst", 1);
  // Written straight into the bytes after the entry is made, to get a length larger than the 20
  // letters given.
  t[1].Bytes[HighScoreOffset::NameLength] = 25;
  t[2] = MakeHighScoreEntry(42, "12345678901234567890", 1);
  return t;
}

// Three ways to get no row: no score, a two-person game, and a score below every entry. In the
// second, 5000 would beat the first row's 4000, so it is the game mode that keeps it out.
TEST_F(HsWindow, ViewModeShowsTheTableAndTakesNoRow) {
  const struct {
    const char* what;
    int gameMode, finalScore;
  } cases[] = {{"from the main menu", 1, 0}, {"after a two-person game", 4, 5000}, {"a score too low", 2, 5}};
  // Follows the digits in ViewTable: 4000 at 220, 315 at 224, 42 at 228, 7 at 232. The right
  // column lies 272 further on, and 65535 stays where a four-digit score begins.
  const int lefts[12] = {220, 224, 228, 232, 232, 232, 492, 496, 500, 504, 492, 504};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    HighScores = ViewTable();
    GameMode = c.gameMode;
    HandOver(c.finalScore, 1);
    EXPECT_TRUE(FormHs->Showing());
    EXPECT_EQ(HsEntryPending, 0);
    EXPECT_EQ(HighScores, ViewTable());
    EXPECT_FALSE(FormHs->Edit1->Visible);
    EXPECT_TRUE(FormHs->Edit2->Enabled);
    EXPECT_EQ(Focus(), FormHs->Edit2->Widget());
    EXPECT_FALSE(main->Enabled);
    for (int rank = 1; rank <= 12; ++rank) {
      EXPECT_EQ(FormHs->ScoreLabel(rank)->Caption(), std::to_string(HighScoreScore(ViewTable()[rank - 1])));
      EXPECT_EQ(FormHs->ScoreLabel(rank)->Left, lefts[rank - 1]) << rank;
      EXPECT_EQ(FormHs->LevelLabel(rank)->Caption(), std::to_string(HighScoreLevel(ViewTable()[rank - 1])));
      EXPECT_TRUE(FormHs->NamePanel(rank)->Visible);
    }
    EXPECT_EQ(FormHs->Panel1->Caption(), " N1");
    EXPECT_EQ(FormHs->Panel2->Caption(), " abcdefghijklmnopqrst");  // length byte 25 reads as 20
    EXPECT_EQ(FormHs->Panel3->Caption(), " 12345678901234567890");
    FormHs->Hide();
  }
}

TEST_F(HsWindow, ViewModeOffersHelpAndLeavesOnTheFirstEnterEscapeOkOrClose) {
  // Each way out gets a newly shown window. The lambdas capture nothing and read the global FormHs
  // when they are called.
  const std::function<void()> leaves[] = {
      [] { QTest::keyClick(FormHs->Edit2->Widget(), Qt::Key_Return); },  // the guard is not consulted here
      [] { QTest::keyClick(FormHs->Edit2->Widget(), Qt::Key_Escape); },
      [] { QTest::mouseClick(FormHs->ImageOkUp->Widget(), Qt::LeftButton, {}, QPoint(5, 5)); },
      [] { FormHs->HandleCloseRequest(); },
  };
  for (const auto& leave : leaves) {
    HighScores = ViewTable();
    help.contexts.clear();
    HandOver(0, 1);
    QTest::keyClick(FormHs->Edit2->Widget(), Qt::Key_H);
    QTest::keyClick(FormHs->ImageHelpUp->Widget(), Qt::Key_H, Qt::AltModifier);  // Alt+H anywhere
    QTest::mouseClick(FormHs->ImageHelpUp->Widget(), Qt::LeftButton, {}, QPoint(5, 5));
    // One request for each of the three ways to ask: the H key, Alt+H and the picture. None of
    // them closes the window.
    EXPECT_EQ(help.contexts, (std::vector<int>{4, 4, 4}));
    EXPECT_TRUE(FormHs->Showing());
    EXPECT_TRUE(FormHs->ImageHelpUp->Visible);
    leave();
    EXPECT_FALSE(FormHs->Showing());
    EXPECT_TRUE(main->Enabled);
    // Handed over as 1, yet it neither delays the first key nor survives the leaving.
    EXPECT_EQ(HsKeyGuard, 0);
    EXPECT_TRUE(dialogs.asked.empty());
    EXPECT_EQ(HighScores, ViewTable());
  }
}

TEST_F(HsWindow, WaitsAroundTheFillingHandleMessagesOnlyBeforeAnyBattle) {
  BattleStopped = 0;
  const std::uint32_t start = fakes.clock.now;
  std::vector<int> pending;
  // Callbacks set on the fake clock look into the waits: 10 ms falls in the first, before the row
  // is entered, and 60 ms in the second, which runs from 30 to 80 ms.
  fakes.pump.At(start + 10, [&] { pending.push_back(HsEntryPending); });
  fakes.pump.At(start + 60, [&] { pending.push_back(HsEntryPending); });
  HandOver(2500, 0);
  EXPECT_EQ(pending, (std::vector<int>{0, 1}));  // 30 ms before the row, 50 ms after it
  // 30 + 50 ms once, although the hand-over calls Show three times.
  EXPECT_EQ(fakes.clock.now - start, 80u);
  FormHs->Hide();

  // With the flag at 1 the clock must stand still, but the row is entered all the same.
  BattleStopped = 1;
  const std::uint32_t again = fakes.clock.now;
  HandOver(2500, 0);
  EXPECT_EQ(fakes.clock.now, again);
  EXPECT_EQ(HsEntryPending, 1);
}

TEST_F(HsWindow, MainWindowIsDisabledAndRefusesToCloseWhileTheTableIsOpen) {
  HandOver(2500, 0);
  main->HandleCloseRequest();
  // A disabled main window does not even put the close question, so the counter stays at 0. Once
  // the name is stored the same request gets through and counts 1.
  EXPECT_EQ(mainCloseQueries, 0);
  Type(NameEditor(), "Ann");
  QTest::keyClick(NameEditor(), Qt::Key_Return);
  EXPECT_TRUE(main->Enabled);
  main->HandleCloseRequest();
  EXPECT_EQ(mainCloseQueries, 1);
}

TEST_F(HsWindow, WindowIsPlacedByTheScreenSize) {
  const struct {
    int width, height, left, top;
  } cases[] = {{1024, 768, 194, 122},  // 389 / 2 = 194.5 goes to the even neighbour
               {800, 600, 82, 58},     {640, 480, 2, 1}, {1920, 1080, 642, 242}};
  for (const auto& c : cases) {
    // The size is set before the hand-over, because the window takes its place when shown. The
    // left edge is half the spare width: (800 - 635) / 2 = 82.5 gives 82.
    Screen->SetSizeForTests(c.width, c.height);
    HandOver(0, 0);
    EXPECT_EQ(FormHs->Left, c.left) << c.width;
    EXPECT_EQ(FormHs->Top, c.top) << c.width;
    EXPECT_EQ(FormHs->Width, 635);
    EXPECT_EQ(FormHs->Height, 450);
    EXPECT_EQ(FormHs->Image1->Top, 18);
    FormHs->Hide();
  }
}

// Widths grow with the point size: "Level" is 5 * size pixels wide.
class SizeTimesLength : public ITextMeasurer {
 public:
  // Counts bytes times point size and leaves the installed fonts out, so the widths are the same
  // on every machine.
  int TextWidth(const TFont& f, const std::string& s) override { return f.Size * static_cast<int>(s.size()); }
  int TextHeight(const TFont& f, const std::string&) override { return f.PixelSize(); }
};

TEST_F(HsWindow, FormFontShrinksUntilTheLevelHeaderFitsAndTheTableFollows) {
  SizeTimesLength measurer;
  SetTextMeasurer(&measurer);
  HandOver(0, 0);
  // The measurer is a local object, so the pointer to it is withdrawn before the test ends.
  SetTextMeasurer(nullptr);
  // The search stops at the first size that fits: 30 pixels are still too wide, 25 are not.
  EXPECT_EQ(FormHs->Font->Size, 5);  // 8: 40, 7: 35, 6: 30, 5: 25 pixels
  EXPECT_EQ(FormHs->Label2->Width, 25);
  for (TLabel* l : {FormHs->Label1, FormHs->statictext3, FormHs->statictext12, FormHs->s1, FormHs->n12})
    EXPECT_EQ(l->Font->Size, 5);
  // This label has a font of its own and does not follow the form.
  EXPECT_EQ(FormHs->Statictext1->Font->Size, 8);
}

TEST_F(HsWindow, DecorationAndEditorColourFollowTheColourMode) {
  const struct {
    int colorMode;
    TColor dark, editor;
  } cases[] = {{2, 0x000050, 0x000090}, {1, 0x000000, 0x000080}};
  for (const auto& c : cases) {
    // Set before the hand-over, since the pictures and the editor take their colours from it when
    // the window is shown.
    ColorMode = c.colorMode;
    HandOver(0, 0);
    TCanvas* frame = FormHs->Image3->Canvas();
    EXPECT_EQ(frame->Pixel(300, 5), TColor(0x0000FF));   // light top edge
    EXPECT_EQ(frame->Pixel(5, 300), TColor(0x0000FF));   // light left edge
    EXPECT_EQ(frame->Pixel(300, 419), TColor(0x000000)); // dark bottom edge
    EXPECT_EQ(frame->Pixel(624, 300), TColor(0x000000)); // dark right edge
    EXPECT_EQ(frame->Pixel(300, 200), TColor(0x000080));
    TCanvas* table = FormHs->Image10->Canvas();
    // The two halves of the table have the same frame, 280 pixels apart, so the same points are
    // checked in both.
    for (int left : {13, 293}) {
      EXPECT_EQ(table->Pixel(left + 50, 15), c.dark);
      EXPECT_EQ(table->Pixel(left, 100), c.dark);
      EXPECT_EQ(table->Pixel(left + 50, 280), TColor(0x0000FF));
      EXPECT_EQ(table->Pixel(left + 50, 100), TColor(0x000080));
    }
    EXPECT_EQ(table->Pixel(244, 100), TColor(0x0000FF));
    EXPECT_EQ(table->Pixel(515, 100), TColor(0x0000FF));
    EXPECT_EQ(table->Pixel(270, 100), TColor(0x000080));
    EXPECT_EQ(FormHs->Edit1->Color(), c.editor);
    FormHs->Hide();
  }
}

// ---------------------------------------------------------------------------------------------
// After a battle the score reaches the table with the typed name, and the settings file at exit.

class HsSettingsFolder : public HsWindow {
 protected:
  // mkdtemp replaces the six X's within the string itself, so pattern holds the real folder name
  // afterwards. The working folder changes before the window is set up, because "zanbor.dat" is
  // opened by a relative name.
  void SetUp() override {
    home_ = fs::current_path();
    std::string pattern = (fs::temp_directory_path() / "zanbor-hs-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    fs::current_path(dir_);
    HsWindow::SetUp();
  }
  // Goes back in reverse order; the old working folder is restored before the temporary one is
  // removed.
  void TearDown() override {
    HsWindow::TearDown();
    fs::current_path(home_);
    fs::remove_all(dir_);
  }
  fs::path home_, dir_;
};

TEST_F(HsSettingsFolder, BattleScoreAndTypedNameReachTheSettingsFile) {
  const TSettingsBytes first = SettingsRecordToBytes(FirstSettingsRecord());
  std::ofstream("zanbor.dat", std::ios::binary).write(reinterpret_cast<const char*>(first.data()), first.size());
  ASSERT_TRUE(TryLoadSettings().Ok());
  const THighScoreTable before = HighScores;
  // Derived from the loaded table, so the test does not depend on its numbers: one point above
  // rank 3, and the next check makes sure that it stays below rank 2.
  const int score = HighScoreScore(before[2]) + 1;  // enters at rank 3
  ASSERT_LT(score, HighScoreScore(before[1]));

  GameMode = 1;
  Level = 4;
  RightScore = score;
  HandOver(RightScore, 1);
  ASSERT_EQ(HsNewRank, 3);
  QTest::keyRelease(NameEditor(), Qt::Key_Escape);  // the key that left the battle comes up here
  EXPECT_TRUE(FormHs->Showing());
  Type(NameEditor(), QString::fromUtf8("Zoë"));
  QTest::keyClick(NameEditor(), Qt::Key_Return);
  EXPECT_FALSE(FormHs->Showing());

  // Opening the table from the menu afterwards adds nothing.
  HsKeyGuard = 1;
  // With no score the window opens for viewing only, so the row stored above is not entered a
  // second time.
  FinalScore = HsScoreCopy = 0;
  FormHs->Show();
  EXPECT_EQ(HsEntryPending, 0);
  FormHs->Hide();

  // A normal exit writes the file twice.
  ASSERT_TRUE(TrySaveSettings().Ok());
  // The second write must leave the same content; the file is read only after both.
  ASSERT_TRUE(TrySaveSettings().Ok());
  std::ifstream in("zanbor.dat", std::ios::binary);
  const std::vector<std::uint8_t> file((std::istreambuf_iterator<char>(in)), {});
  ASSERT_EQ(file.size(), SettingsRecordSize);
  // Cuts one entry out of the file by its rank, which counts from 1: rank 3 starts two entry sizes
  // after the table's offset.
  auto row = [&](int rank) {
    THighScoreEntry e;
    std::copy_n(file.begin() + SettingsOffset::HighScores + (rank - 1) * HighScoreEntrySize, HighScoreEntrySize,
                e.Bytes.begin());
    return e;
  };
  EXPECT_EQ(row(1), before[0]);
  EXPECT_EQ(row(2), before[1]);
  EXPECT_EQ(HighScoreScore(row(3)), score);
  EXPECT_EQ(HighScoreLevel(row(3)), 4);
  EXPECT_EQ(row(3).Bytes[HighScoreOffset::NameLength], 3);
  EXPECT_EQ(row(3).Bytes[HighScoreOffset::Name + 2], 0xEB);  // ë in the settings code page
  // The rows below moved down by one: rank 4 holds the former rank 3, before[2], and the former
  // rank 12 has dropped out.
  for (int rank = 4; rank <= 12; ++rank) EXPECT_EQ(row(rank), before[rank - 2]) << rank;

  // Emptied first, so the name checked below can only come from the file.
  HighScores = {};
  ASSERT_TRUE(TryLoadSettings().Ok());
  EXPECT_EQ(HighScoreName(HighScores[2]), "Zoë");
}

// The score's left edge moves four pixels left at each new digit, so the numbers end together.
TEST(HighScoreColumns, ScoreMovesLeftAtEachNewDigitInBothColumns) {
  // The cases sit on both sides of each step: 9 and 10, 99 and 100, 999 and 1000. Zero counts as
  // one digit, and a fifth digit moves nothing: 65535 starts where 1000 does.
  const struct {
    std::uint16_t score;
    int left, right;  // ranks 1 to 6, ranks 7 to 12
  } cases[] = {{0, 232, 504},   {9, 232, 504},    {10, 228, 500},   {99, 228, 500},
               {100, 224, 496}, {999, 224, 496},  {1000, 220, 492}, {65535, 220, 492}};
  for (const auto& c : cases)
    for (int rank = 1; rank <= 12; ++rank)
      EXPECT_EQ(HighScoreScoreLeft(rank, c.score), rank <= 6 ? c.left : c.right) << "score " << c.score << " rank " << rank;
}

}  // namespace
