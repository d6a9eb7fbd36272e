/*
 * Checks the level dialog from its opening to the battle it starts: which entries it accepts, how
 * keys and buttons act, how it looks, and what a start leaves behind. The tests set globals such
 * as GameMode, ColorMode and Language first and then call Show(), because the showing reads them
 * to lay out the dialog, fill the entries and reset the marks. Entries and marks are therefore set
 * after Show() where a test needs its own. Results are read from the same globals, from FormM,
 * which a start replaces with a new battle screen, and from recorded message boxes and help calls.
 */
#include "dialogs/level_dialog.h"

#include <gtest/gtest.h>

#include "battle/state.h"
#include "battle/battle_screen.h"
#include "dialogs/level_dialog_fixture.h"
#include "platform/keys.h"

using namespace level_test;

namespace {
// The entries are kept as texts, not numbers, so that a case can hold a leading zero, a blank or
// nothing.
struct EntryCase {
  int mode;
  const char *level, *rows, *columns;
  bool refused;
};
}  // namespace

// An entry passes only if its text equals a listed one. "05" and "+5" both have the value 5, yet
// they are refused. The cases accept level 1 and 10, rows 2 and 20, and even columns, and refuse
// the values just outside. In mode 4 the level is not looked at, so "xyz" passes there, while rows
// and columns are still checked.
TEST_F(LevelDialogTest, EntriesAreComparedAsWholeTexts) {
  const EntryCase cases[] = {
      {1, "5", "12", "4", false},  {1, "10", "20", "8", false}, {1, "1", "2", "2", false},
      {1, "05", "12", "4", true},  {1, " 5", "12", "4", true},  {1, "+5", "12", "4", true},
      {1, "5 ", "12", "4", true},  {1, "11", "12", "4", true},  {1, "0", "12", "4", true},
      {1, "", "12", "4", true},    {2, "5", "1", "4", true},    {2, "5", "21", "4", true},
      {2, "5", "02", "4", true},   {2, "5", "", "4", true},     {1, "5", "12", "3", true},
      {1, "5", "12", "10", true},  {1, "5", "12", "0", true},   {1, "5", "12", "", true},
      {4, "", "12", "4", false},   {4, "xyz", "20", "6", false}, {4, "", "21", "4", true},
      {4, "", "12", "5", true},
  };
  for (const EntryCase& c : cases) {
    GameMode = c.mode;
    Entries(c.level, c.rows, c.columns);
    EXPECT_EQ(dialog->LevelInputInvalid(), c.refused)
        << "mode " << c.mode << " '" << c.level << "' '" << c.rows << "' '" << c.columns << "'";
  }
}

TEST_F(LevelDialogTest, RefusedEntriesGiveTheErrorBoxAndTheThirdRefusalFillsThem) {
  Show();
  // Level and rows are both wrong here. Typing a good level further on therefore leaves the rows
  // "1" to cause the second and third refusals.
  Entries("", "1", "4");
  dialog->ImageOkDown->Show();  // pressed look while the click runs
  dialog->ImageOkUp->Hide();
  dialog->StartGameFromLevelDialog();
  // An assertion that stops the test, because the next lines read element 0 of the recorded boxes.
  ASSERT_EQ(dialogs.asked, (std::vector<std::string>{"Error!"}));
  EXPECT_EQ(dialogs.captions[0], "Warning");
  EXPECT_FALSE(dialogs.moments[0].okDownShown);  // the Ok picture is back before the box
  EXPECT_TRUE(dialogs.moments[0].focusOnBitBtn1);
  EXPECT_EQ(Focused(), dialog->Edit1);
  EXPECT_EQ(dialog->LevelErrorPending, 1);
  EXPECT_TRUE(dialog->Visible);

  // The next key release in the focused edit only clears the marks.
  SetMarks(1, 1, 1);
  // The marks were all set to 1 just before, so zeros afterwards prove that this key release
  // cleared them. The typed character still reaches the entry.
  Type("3");
  EXPECT_EQ(Marks(), (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(dialog->LevelErrorPending, 0);
  EXPECT_EQ(EntryTexts(), (std::vector<std::string>{"3", "1", "4"}));

  dialog->StartGameFromLevelDialog();
  EXPECT_EQ(EntryTexts(), (std::vector<std::string>{"3", "1", "4"}));
  // The third refusal since the showing: the texts are replaced with 1, 12 and 4, a set that
  // passes the check, so the player can go on.
  dialog->StartGameFromLevelDialog();
  EXPECT_EQ(dialog->LevelErrorCount, 3);
  EXPECT_EQ(EntryTexts(), (std::vector<std::string>{"1", "12", "4"}));
  EXPECT_FALSE(dialog->LevelInputInvalid());

  // 7 is an odd number of columns, so this is refused as well and the count goes from 3 to 4.
  Entries("1", "12", "7");
  dialog->StartGameFromLevelDialog();
  EXPECT_EQ(dialog->LevelErrorCount, 4);
  EXPECT_EQ(EntryTexts(), (std::vector<std::string>{"1", "12", "7"}));  // filled only once

  // A box answered otherwise neither counts nor waits for a key.
  dialog->LevelErrorPending = 0;
  // The columns entry still holds 7, so the box appears again; this time it is answered with
  // Cancel.
  dialogs.answers = {mrCancel};
  dialog->StartGameFromLevelDialog();
  EXPECT_EQ(dialog->LevelErrorCount, 4);
  EXPECT_EQ(dialog->LevelErrorPending, 0);

  // A new showing counts from 0.
  dialog->Hide();
  // With this flag at 0 the showing leaves the entries empty, so the three starts below are
  // refused without typing.
  RememberLevelArmy = 0;
  Show();
  EXPECT_EQ(dialog->LevelErrorCount, 0);
  for (int i = 0; i < 3; ++i) dialog->StartGameFromLevelDialog();
  EXPECT_EQ(EntryTexts(), (std::vector<std::string>{"1", "12", "4"}));
  // Four counted refusals, one box answered with Cancel and three more after the new showing make
  // 8.
  EXPECT_EQ(dialogs.asked.size(), 8u);
}

TEST_F(LevelDialogTest, TwoPersonErrorPutsTheFocusOnTheRowsEntry) {
  GameMode = 4;
  Show();
  // The empty level is accepted in mode 4; the odd 3 is what causes the refusal.
  Entries("", "12", "3");
  dialog->StartGameFromLevelDialog();
  EXPECT_EQ(Focused(), dialog->Edit2);
  SetMarks(1, 1, 1);
  Type("x");  // Edit2 watches the error in a two-person game
  // The first mark stays 1 because the level entry is hidden in this mode. Enter then passes over
  // it as already touched.
  EXPECT_EQ(Marks(), (std::vector<int>{1, 0, 0}));
  EXPECT_EQ(dialog->LevelErrorPending, 0);
}

namespace {
enum class After { Start, ErrorBox, Nothing };
// One Enter press: the state before it and what must follow. focused and focusAfter count the
// entries from 1, while marks is indexed from 0 in the same order: level, rows, columns.
struct EnterCase {
  int colorMode, mode;
  int focused;  // 1 to 3
  int marks[3];
  bool valid;
  After after;
  int focusAfter;  // 0: not checked
};
}  // namespace

// In 256 colours Enter first marks the focused entry and then looks for one still at 0. From Edit1
// with marks 0,1,0 the marks become 1,1,0 and the focus goes to Edit3. From Edit2 with 0,0,1 the
// search comes round to Edit1. If none is left, the dialog tries to start, and wrong entries give
// the error box instead.
TEST_F(LevelDialogTest, EnterFollowsTheColourModeAndTheTouchedMarks) {
  const EnterCase cases[] = {
      // 16 colours: the visible Ok button takes Enter at key-down.
      {1, 1, 1, {0, 0, 0}, true, After::Start, 0},
      {1, 1, 2, {0, 0, 0}, false, After::ErrorBox, 1},
      {1, 4, 3, {1, 0, 0}, false, After::ErrorBox, 2},
      // 256 colours: Enter moves on to the next untouched entry.
      {2, 1, 1, {0, 0, 0}, true, After::Nothing, 2},
      {2, 1, 1, {0, 1, 0}, true, After::Nothing, 3},
      {2, 1, 2, {1, 0, 0}, true, After::Nothing, 3},
      {2, 1, 2, {0, 0, 1}, true, After::Nothing, 1},
      {2, 1, 3, {0, 1, 0}, true, After::Nothing, 1},
      {2, 1, 3, {1, 0, 0}, true, After::Nothing, 2},
      {2, 4, 3, {1, 0, 0}, true, After::Nothing, 2},
      {2, 4, 2, {1, 0, 1}, true, After::Start, 0},
      // All touched: the key release starts, or the hidden button at key-down when all were touched before.
      {2, 1, 3, {1, 1, 0}, true, After::Start, 0},
      {2, 1, 1, {1, 1, 1}, true, After::Start, 0},
      {2, 1, 1, {1, 1, 1}, false, After::ErrorBox, 1},
      {2, 1, 3, {1, 1, 0}, false, After::ErrorBox, 1},
  };
  for (const EnterCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "colours " << c.colorMode << " mode " << c.mode << " focus Edit" << c.focused
                                    << " marks " << c.marks[0] << c.marks[1] << c.marks[2]);
    ColorMode = c.colorMode;
    GameMode = c.mode;
    Show();
    // Level and rows are good in all cases, so the columns alone decide: 4 passes and the odd 3 is
    // refused.
    Entries("5", "12", c.valid ? "4" : "3");
    TEdit* const edits[] = {dialog->Edit1, dialog->Edit2, dialog->Edit3};
    edits[c.focused - 1]->SetFocus();
    // Must follow Show(), which resets the marks.
    SetMarks(c.marks[0], c.marks[1], c.marks[2]);
    // Screens and boxes carry over from earlier cases, so each case is judged by the change since
    // this point.
    const TFormM* before = FormM;
    const size_t boxes = dialogs.asked.size();
    Key(Qt::Key_Return);
    EXPECT_EQ(Started(before), c.after == After::Start);
    EXPECT_EQ(dialogs.asked.size() - boxes, c.after == After::ErrorBox ? 1u : 0u);
    if (c.after == After::Start) {
      // The key release found the dialog hidden and touched nothing.
      EXPECT_EQ(Marks(), (std::vector<int>{0, 0, 0}));
    } else {
      EXPECT_TRUE(dialog->Visible);
      // Each case that reaches this line names an entry from 1 to 3. The 0 of the starting cases
      // would index before the array, so a new case without a start needs a real focusAfter.
      EXPECT_EQ(Focused(), edits[c.focusAfter - 1]);
    }
    dialog->Hide();
  }
}

TEST_F(LevelDialogTest, EscapeClosesTheDialogInBothColourModes) {
  for (int colors : {1, 2}) {
    ColorMode = colors;
    Show();
    // Without this the later check that the main window is enabled would prove nothing.
    ASSERT_FALSE(mainForm->Enabled);
    SetMarks(1, 1, 0);
    Key(Qt::Key_Escape);
    EXPECT_FALSE(dialog->Visible);
    EXPECT_EQ(Marks(), (std::vector<int>{0, 0, 0}));
    EXPECT_TRUE(mainForm->Enabled);
  }
  // With Shift the buttons stay out; the key release closes the dialog.
  Show();
  // ColorMode is still 2 from the last pass of the loop.
  Key(Qt::Key_Escape, Qt::ShiftModifier);
  EXPECT_FALSE(dialog->Visible);
}

TEST_F(LevelDialogTest, HelpFromTheLevelEntryAndTheButtons) {
  Show();
  Entries("", "", "");
  Type("h");
  EXPECT_EQ(help.opened.size(), 1u);
  EXPECT_EQ(help.opened[0].second, 2);
  EXPECT_NE(help.opened[0].first.find("ZANBOR_E.HLP"), std::string::npos);
  EXPECT_EQ(dialog->Edit1->Text(), "");
  EXPECT_EQ(dialog->Edit1->Tag, 0);  // nothing else happens

  dialog->Edit2->SetFocus();
  Type("h");  // H is help only in the level entry
  EXPECT_EQ(help.opened.size(), 1u);
  EXPECT_EQ(dialog->Edit2->Text(), "h");

  // The language changes while the dialog is open, and the help file changes with it: the name is
  // chosen at the click, not at the showing. Both help buttons open the same context.
  Language = 5;
  dialog->HelpBtnClick();
  dialog->ImageHelpUpClick();
  ASSERT_EQ(help.opened.size(), 3u);
  EXPECT_EQ(help.opened[2].second, 2);
  EXPECT_NE(help.opened[2].first.find("ZANBOR_D.HLP"), std::string::npos);
}

namespace {
// A combination of settings and the look expected for it. The tops show how the game mode moves
// the entries: rows and columns stand at 190 and 247, but at 150 and 227 in mode 4, where the
// level entry is hidden.
struct LookCase {
  int colorMode, language, mode;
  bool panel2, bitBtn2, whoPlays, label1, image4, image8, label3, edit1;
  int edit2Top, edit3Top;
  const char* title;  // "" where the title is a picture
  const char* levelCaption;
  const char* help;
};
}  // namespace

// The title is a picture only in 256 colours with English: Image4, or Image8 in mode 4. Other
// languages use Label1 even in 256 colours, and 16 colours uses it in English too.
TEST_F(LevelDialogTest, LooksFollowColourModeLanguageAndGameMode) {
  QuickChoiceWithMouse = 0;  // the picture of who plays stands in the grid's place
  const LookCase cases[] = {
      {2, 1, 1, true, false, true, false, true, false, false, true, 190, 247, "", "Level: (1...10)", "&Help"},
      {2, 1, 4, true, false, true, false, false, true, false, false, 150, 227, "", "Level: (1...10)", "&Help"},
      {1, 1, 2, false, true, false, true, false, false, true, true, 190, 247,
       "Choose the level and the size of the number armies", "Level: (1...10)", "&Help"},
      {2, 2, 1, true, false, true, true, false, false, true, true, 190, 247,
       "Elige el nivel y el tamaño de los ejércitos", "Nivel: (1...10)", "&Ayuda"},
      {1, 3, 4, false, true, false, true, false, false, false, false, 150, 227,
       "Kies de omvang van de getallenlegers", "Niveau: (1...10)", "&Help"},
      {2, 5, 2, true, false, true, true, false, false, true, true, 190, 247,
       "Wähle das Niveau und die Größe der Zahlen-Armeen", "Niveau: (1...10)", "&Hilfe"},
      // Frisian texts: the English title, the field captions of the last language.
      {2, 4, 1, true, false, true, true, false, false, true, true, 190, 247,
       "Choose the level and the size of the number armies", "Niveau: (1...10)", "&Help"},
  };
  for (const LookCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "colours " << c.colorMode << " language " << c.language << " mode " << c.mode);
    ColorMode = c.colorMode;
    Language = c.language;
    GameMode = c.mode;
    Show();
    EXPECT_EQ(dialog->Color(), c.colorMode == 2 ? 0x003030u : 0u);
    EXPECT_EQ(dialog->Panel2->Visible(), c.panel2);
    EXPECT_EQ(dialog->BitBtn2->Visible(), c.bitBtn2);
    EXPECT_EQ(dialog->Image10->Visible(), c.whoPlays);
    // Indexed by mode minus 1. No case uses mode 3, so its place is null.
    TImage* const who[] = {dialog->Imagecomputerspeler1, dialog->Imagecomputerspeler2, nullptr,
                           dialog->Imagecomputerspeler4};
    EXPECT_EQ(dialog->Image10, who[c.mode - 1]);
    EXPECT_EQ(dialog->Label1->Visible(), c.label1);
    EXPECT_EQ(dialog->Image4->Visible(), c.image4);
    EXPECT_EQ(dialog->Image8->Visible(), c.image8);
    EXPECT_EQ(dialog->Label3->Visible(), c.label3);
    EXPECT_EQ(dialog->Edit1->Visible(), c.edit1);
    EXPECT_EQ(dialog->Edit2->Top(), c.edit2Top);
    EXPECT_EQ(dialog->Edit3->Top(), c.edit3Top);
    if (*c.title) {
      EXPECT_EQ(dialog->Label1->Caption(), c.title);
    }
    // Checked in all cases, also where Label3 is hidden: the caption is set either way.
    EXPECT_EQ(dialog->Label3->Caption(), c.levelCaption);
    EXPECT_EQ(dialog->HelpBtn->Caption(), c.help);
    const TColor edits = c.colorMode == 2 ? 0x002E00u : 0u;
    EXPECT_EQ(dialog->Edit2->Color(), edits);
    if (c.colorMode == 1) {
      EXPECT_EQ(dialog->CancelBtn->Left(), 122);
      EXPECT_EQ(dialog->BitBtn2->Left(), 240);
      EXPECT_EQ(dialog->HelpBtn->Left(), 356);
      EXPECT_EQ(dialog->HelpBtn->Top(), 336);
    } else {
      EXPECT_EQ(dialog->CancelBtn->Left(), dialog->Panel2->Left + 1);
      EXPECT_EQ(dialog->CancelBtn->Top(), dialog->Panel2->Top + 1);
    }
    // Only the mode 4 cases prove the next check, since in the other modes Edit1 was visible
    // already.
    dialog->Hide();
    EXPECT_TRUE(dialog->Edit1->Visible());  // hiding gives the level entry back
  }
}

TEST_F(LevelDialogTest, EntriesStandBesideTheirCaptionsOutsideEnglish) {
  Language = 2;
  Show();
  // Captions measure 7 pixels a character here.
  EXPECT_EQ(dialog->Label4->Left(), dialog->Label3->Left());
  EXPECT_EQ(dialog->Label6->Left(), dialog->Label3->Left());
  // "Nivel: (1...10)" has 15 characters, so 105 pixels; from 96 and with a gap of 14 the entry
  // stands at 215.
  EXPECT_EQ(dialog->Edit1->Left(), 96 + 7 * 15 + 14);
  EXPECT_EQ(dialog->Edit3->Left(), dialog->Label6->Left + dialog->Label6->Width + 14);
  EXPECT_EQ(dialog->Label1->Left(), 69);
  dialog->Hide();

  GameMode = 4;
  Language = 3;
  Show();
  EXPECT_EQ(dialog->Label4->Top(), 152);
  EXPECT_EQ(dialog->Label6->Top(), 229);
  EXPECT_EQ(dialog->Edit2->Left(), dialog->Label4->Left + 7 * 15 + 14);
  dialog->Hide();

  // English keeps the Left of the level and rows entries; 16 colours places the columns entry.
  GameMode = 1;
  Language = 1;
  ColorMode = 1;
  Show();
  // Still the 215 of the Spanish showing. The Dutch level caption has 16 characters and would have
  // given 222, so the two-person showing did not move the hidden entry.
  EXPECT_EQ(dialog->Edit1->Left(), 96 + 7 * 15 + 14);
  EXPECT_EQ(dialog->Edit3->Left(), 72 + 176 + 11);
}

TEST_F(LevelDialogTest, TheDialogCentresItselfAndDrawsItsGreenFrame) {
  Show();
  EXPECT_EQ(dialog->Width(), 600);
  EXPECT_EQ(dialog->Height(), 450);
  // (1024 - 600) / 2. The height is divided by 2.6 instead, which puts the dialog a little above
  // the middle.
  EXPECT_EQ(dialog->Left(), 212);
  EXPECT_EQ(dialog->Top(), 122);  // 318 / 2.6
  dialog->Hide();
  Screen->SetSizeForTests(1025, 480);
  Show();
  EXPECT_EQ(dialog->Left(), 212);  // 212.5 to the even neighbour
  EXPECT_EQ(dialog->Top(), 1);
  dialog->Hide();

  TCanvas* c = dialog->Image1->Canvas();
  const TColor pens[] = {0x001000, 0x001200, 0x001600, 0x001800, 0x001B00, 0x001D00, 0x001E00, 0x002000,
                         0x002200, 0x002400, 0x002600, 0x002810, 0x002B20, 0x002D30, 0x002E30, 0x003030};
  // Walks inwards from all four sides at once. At i = 3 the points are x = 3, x = 587, y = 419 and
  // y = 3, and all have the fourth pen. The walk goes past the 16 pens to show that the background
  // follows without a seam.
  for (int i = 0; i <= 20; ++i) {
    const TColor want = i <= 15 ? pens[i] : 0x003030;
    EXPECT_EQ(c->Pixel(i, 200), want) << i;         // left side
    EXPECT_EQ(c->Pixel(590 - i, 200), want) << i;   // right side, W - 10
    EXPECT_EQ(c->Pixel(300, 422 - i), want) << i;   // bottom, H - 28
    EXPECT_EQ(c->Pixel(300, i), want) << i;         // top
  }
  EXPECT_EQ(c->Pixel(591, 200), 0x003030u);
  // The same canvas is read again: a showing in 16 colours must paint over the frame left by the
  // earlier one.
  ColorMode = 1;
  Show();
  EXPECT_EQ(c->Pixel(0, 200), 0u);
  EXPECT_EQ(c->Pixel(300, 200), 0u);
}

TEST_F(LevelDialogTest, ShowingFillsOrEmptiesTheEntriesAndSetsTheFocus) {
  RememberedLevel = 0;
  // Zeroed so that the 1s below can only come from the showing, which writes the corrected level
  // back to the globals.
  Level = LevelShown = StartLevel = 0;
  Show();
  EXPECT_EQ(EntryTexts(), (std::vector<std::string>{"1", "12", "4"}));  // a remembered 0 shows as 1
  EXPECT_EQ(Level, 1);
  EXPECT_EQ(LevelShown, 1);
  EXPECT_EQ(StartLevel, 1);
  EXPECT_EQ(Focused(), dialog->Edit1);
  EXPECT_EQ(Marks(), (std::vector<int>{0, 0, 0}));
  dialog->Hide();

  GameMode = 4;
  Entries("7", "", "");
  // Read at the next showing, which replaces the empty rows text with 9.
  Rows = 9;
  Show();
  EXPECT_EQ(EntryTexts(), (std::vector<std::string>{"7", "9", "4"}));  // the hidden level keeps its text
  EXPECT_EQ(Focused(), dialog->Edit2);
  EXPECT_EQ(Marks(), (std::vector<int>{1, 0, 0}));
  dialog->Hide();

  // Now the hidden level is emptied too, although the showing before kept its text.
  RememberLevelArmy = 0;
  Show();
  EXPECT_EQ(EntryTexts(), (std::vector<std::string>{"", "", ""}));
}

TEST_F(LevelDialogTest, CancelAndThePressedLooksOfThePictureButtons) {
  Show();
  ASSERT_FALSE(mainForm->Enabled);
  // A press swaps in the pressed picture; the release reaches the hidden up picture all the same.
  const QPoint ok = Centre(dialog->ImageHelpUp);
  // Press and release are sent separately so that the look between them can be checked.
  QTest::mousePress(Window(), Qt::LeftButton, {}, ok);
  EXPECT_FALSE(dialog->ImageHelpUp->Visible());
  EXPECT_TRUE(dialog->ImageHelpDown->Visible());
  QTest::mouseRelease(Window(), Qt::LeftButton, {}, ok);
  EXPECT_TRUE(dialog->ImageHelpUp->Visible());
  EXPECT_FALSE(dialog->ImageHelpDown->Visible());
  EXPECT_EQ(help.opened.size(), 1u);

  // Sets up the pressed look by hand to check that a release on the pressed picture itself also
  // restores the up picture.
  dialog->ImageHelpDown->Show();
  dialog->ImageHelpUp->Hide();
  dialog->ImageHelpDownMouseUp(TMouseButton::mbLeft, 0, 0, 0);
  EXPECT_TRUE(dialog->ImageHelpUp->Visible());

  SetMarks(1, 1, 1);
  Click(dialog->ImageCancelUp);
  EXPECT_FALSE(dialog->Visible);
  EXPECT_TRUE(dialog->ImageCancelUp->Visible());
  EXPECT_FALSE(dialog->ImageCancelDown->Visible());
  EXPECT_EQ(Marks(), (std::vector<int>{0, 0, 0}));
  EXPECT_TRUE(mainForm->Enabled);

  ColorMode = 1;
  Show();
  dialog->CancelBtn->Click();
  EXPECT_FALSE(dialog->Visible);
  EXPECT_TRUE(mainForm->Enabled);
}

namespace {
// Owned by a battle screen; notes when that screen is freed.
struct FreedMark : TComponent {
  FreedMark(TComponent* owner, bool* flag) : TComponent(owner), flag(flag) {}
  ~FreedMark() override { *flag = true; }
  // Must outlive the owning screen, because the destructor writes through it.
  bool* flag;
};
}  // namespace

TEST_F(LevelDialogTest, OkStartsTheBattleOnANewScreen) {
  // Set before the start, which turns this time into seconds since midnight: 46800 + 2700 + 30 +
  // 0.25 = 49530.25.
  fakes->clock.time = {13, 45, 30, 250};
  Show();
  Entries("4", "10", "6");
  // Leftovers of an earlier game, each different from what a start must set, so that the resets
  // can be seen.
  LeftScore = 70;
  RightScore = 3;
  LeftScoreValue = 70.5;
  RightScoreValue = 3.5;
  GameOverShown = 1;
  BattleNotBegun = 0;
  Click(dialog->ImageOkUp);

  ASSERT_TRUE(Started(nullptr));
  EXPECT_EQ(Level, 4);
  EXPECT_EQ(LevelShown, 4);
  EXPECT_EQ(StartLevel, 4);
  EXPECT_EQ(RememberedLevel, 4);
  EXPECT_EQ(Rows, 10);
  EXPECT_EQ(ColumnsPerArmy, 6);
  EXPECT_EQ(LeftScore, 0);
  EXPECT_EQ(RightScore, 0);
  EXPECT_EQ(LeftScoreValue, 0.0);
  EXPECT_EQ(RightScoreValue, 0.0);
  EXPECT_EQ(FormM->LabelLR4->Caption(), "0");
  EXPECT_EQ(FormM->LabelRR4->Caption(), "0");
  EXPECT_DOUBLE_EQ(ScoreClockStart, 13 * 3600 + 45 * 60 + 30 + 0.25);
  EXPECT_EQ(GameOverShown, 0);
  EXPECT_EQ(BattleNotBegun, 1);
  EXPECT_FALSE(mainForm->Enabled);  // the battle screen keeps the main window disabled
  EXPECT_TRUE(dialog->ImageOkUp->Visible());
  for (TLabel* l : {FormM->GameOverLabel1, FormM->GameOverLabel2, FormM->GameOverlabel3, FormM->GameOverLabeltest})
    EXPECT_FALSE(l->Visible());
  // The battle was set up for the chosen level and army size.
  EXPECT_EQ(LeftSoldierCount, 60);
  EXPECT_EQ(RightSoldierCount, 60);
  // The two armies stand side by side in one grid counted from 1: 6 + 6 columns and 10 rows, with
  // no empty place.
  for (int c = 1; c <= 12; ++c)
    for (int r = 1; r <= 10; ++r) EXPECT_NE(ArmyGrid[c][r], 0) << c << "," << r;

  // The next game frees this screen, but only once control is back in the main loop.
  TFormM* first = FormM;
  bool freed = false;
  // Never deleted here: the screen owns it and frees it along with itself.
  new FreedMark(first, &freed);
  // Brings back by hand the state between two games: screen hidden, no idle handler, and the main
  // window, which the battle had disabled, enabled again.
  first->Hide();
  Application->OnIdle = nullptr;
  mainForm->Enabled = true;
  Show();
  Entries("2", "5", "2");
  dialog->BitBtn2Click();
  ASSERT_TRUE(Started(first));
  EXPECT_EQ(LeftSoldierCount, 10);
  EXPECT_FALSE(freed);
  // Keeps the new battle's idle work out of the single loop pass that frees the old screen.
  Application->OnIdle = nullptr;
  Application->RunOnce();
  EXPECT_TRUE(freed);
}

TEST_F(LevelDialogTest, TwoPersonGameTakesTheHiddenLevelOnlyWhenListed) {
  GameMode = 4;
  // A text outside the list counts as 0 and is not cut down to a number: "5x" gives 0, not 5. None
  // of these texts stops the start.
  const std::pair<const char*, int> cases[] = {{"7", 7}, {"10", 10}, {"", 0}, {"12", 0}, {"5x", 0}, {"0", 0}};
  for (const auto& [text, level] : cases) {
    Show();
    Entries(text, "6", "2");
    dialog->StartGameFromLevelDialog();
    ASSERT_TRUE(Started(nullptr)) << text;
    EXPECT_EQ(RememberedLevel, level) << text;
    FormM->Hide();
    Application->OnIdle = nullptr;
    mainForm->Enabled = true;
  }
  // The next one-person showing turns a remembered 0 into 1.
  GameMode = 1;
  // The last case left RememberedLevel at 0, which is what this showing has to correct.
  Show();
  EXPECT_EQ(dialog->Edit1->Text(), "1");
}
