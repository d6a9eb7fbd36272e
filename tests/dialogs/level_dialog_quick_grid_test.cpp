/*
 * Drives the level dialog's grid of quick-choice cells with real mouse moves and clicks and checks
 * the entry fields, the picked flags and the game that starts. A hovered cell previews its values
 * in the entries, the grid's background puts saved texts back, and a click fixes one kind, level
 * or army. Once both kinds are picked, the click that completes the pair tries to start a battle.
 * The fixture sets the shared settings before showing the dialog, so tests that need other values
 * change them before Show. Results depend on where the pointer was before, so the order of the
 * moves matters.
 */
#include "dialogs/level_dialog_quick_grid.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "dialogs/level_dialog_fixture.h"
#include "dialogs/level_dialog.h"

using namespace level_test;

namespace {
class QuickGridTest : public LevelDialogTest {
 protected:
  // Finds a cell by its exact name, where case counts: "L44" is upper case but "l45" is not. An
  // unknown name records a failure and returns Label9, so callers can use the result without a
  // null check.
  TLabel* Cell(const std::string& name) const {
    for (auto* list : {&dialog->LevelCells, &dialog->ArmyCells})
      for (TLabel* c : *list)
        if (c->Name == name) return c;
    ADD_FAILURE() << "no cell " << name;
    return dialog->Label9;
  }
  // Points on the dialog's background, on the grid's background and on a strip's outline.
  QPoint Background() const { return At(dialog->Image1, 30, 300); }
  // A move to the point where the pointer already rests is no move, so dx gives a second point on
  // the same background.
  QPoint GridBackground(int dx = 0) const { return At(dialog->Panel3, 70 + dx, 34); }
  QPoint StripOutline() const { return At(dialog->Shape3, 0, 100); }
  // In the order level, rows, columns, matching EntryTexts.
  std::vector<TColor> EntryColors() const {
    return {dialog->Edit1->Font->Color, dialog->Edit2->Font->Color, dialog->Edit3->Font->Color};
  }
};

const TColor Y = EntryColor, W = PreviewColor;
}  // namespace

TEST_F(QuickGridTest, CellsStandWhereTheLayoutPutsThem) {
  struct Place {
    const char* name;
    int left, top, height;
    const char* caption;
  };
  // Level cells stand 16 pixels apart: Level10 is at 192 - 9 x 16 = 48. Label5 (200 to 206) lies
  // over the lower part of Level1 (192 to 206). Army cells step by 8, so L217 is at 200 - 15 x 8 =
  // 80, but near the top some leave that step: L218 is at 70, not 72.
  const Place places[] = {
      {"Level1", 26, 192, 15, "  "}, {"Level2", 26, 176, 15, ""},  {"Level10", 26, 48, 15, " 10"},
      {"Label5", 26, 200, 7, "      1"}, {"L22", 82, 200, 7, "      2"}, {"L23", 82, 192, 7, ""},
      {"L217", 82, 80, 7, ""},       {"L218", 82, 70, 9, ""},     {"L219", 82, 61, 8, ""},
      {"L220", 82, 49, 11, "    20"}, {"l418", 106, 70, 9, ""},   {"l419", 106, 62, 9, ""},
      {"l420", 106, 51, 9, ""},      {"l618", 130, 72, 7, ""},    {"l619", 130, 64, 7, ""},
      {"l620", 130, 51, 9, ""},      {"L82", 154, 200, 8, "   8"}, {"L819", 154, 64, 7, ""},
      {"L820", 154, 51, 9, "   "},
  };
  Show();
  for (const Place& p : places) {
    TLabel* c = Cell(p.name);
    EXPECT_EQ(c->Left(), p.left) << p.name;
    EXPECT_EQ(c->Top(), p.top) << p.name;
    EXPECT_EQ(c->Width(), 22) << p.name;
    EXPECT_EQ(c->Height(), p.height) << p.name;
    EXPECT_EQ(c->Caption(), p.caption) << p.name;
  }
  EXPECT_EQ(Cell("L82")->Font->PixelSize(), 8);
  EXPECT_EQ(Cell("L83")->Font->PixelSize(), 7);
  EXPECT_EQ(Cell("Level5")->Font->PixelSize(), 11);
}

TEST_F(QuickGridTest, EveryCellPreviewsAndCommitsTheValuesOfItsName) {
  const char* armyNames =
      "L22 L23 L24 L25 L26 L27 L28 L29 L210 L211 L212 L213 L214 L215 L216 L217 L218 L219 L220 "
      "L42 L43 L44 l45 l46 l47 l48 l49 l410 l411 l412 l413 l414 l415 l416 l417 l418 l419 l420 "
      "l62 l63 l64 l65 l66 l67 l68 l69 l610 l611 l612 l613 l614 l615 l616 l617 l618 l619 l620 "
      "L82 L83 L84 L85 L86 L87 L88 L89 L810 L811 L812 L813 L814 L815 L816 L817 L818 L819 L820";
  std::set<std::string> expected, built;
  std::istringstream in(armyNames);
  for (std::string n; in >> n;) expected.insert(n);
  for (TLabel* c : dialog->ArmyCells) built.insert(c->Name);
  EXPECT_EQ(built, expected);
  // The set comparison above cannot see a name built twice; the count can: 4 column choices x 19
  // row choices (2 to 20) = 76.
  ASSERT_EQ(dialog->ArmyCells.size(), 76u);

  Show();
  for (TLabel* cell : dialog->ArmyCells) {
    SCOPED_TRACE(cell->Name);
    // The digit after the letter is the columns and the rest is the rows: "L210" means 2 columns
    // and 10 rows, "l615" 6 columns and 15 rows.
    const std::string columns = cell->Name.substr(1, 1), rows = cell->Name.substr(2);
    // A kind already picked shows no previews, so the pick of the previous round has to be cleared
    // before the next hover.
    dialog->LevelPicked = 0;
    dialog->ArmyPicked = 0;
    Entries("", "", "");
    MoveOver(cell);  // through the real window: the cell must be the topmost control there
    EXPECT_EQ(dialog->Edit2->Text(), rows);
    EXPECT_EQ(dialog->Edit3->Text(), columns);
    EXPECT_EQ(dialog->Edit2->Font->Color(), W);
    EXPECT_EQ(dialog->Edit3->Font->Color(), W);
    // Emptied again with the pointer still on the cell, so the texts checked next come from the
    // click and not from the preview.
    Entries("", "", "");
    Click(cell);
    EXPECT_EQ(dialog->Edit2->Text(), rows);
    EXPECT_EQ(dialog->Edit3->Text(), columns);
    EXPECT_EQ(dialog->ArmyPicked, 1);
    EXPECT_TRUE(dialog->Visible);
  }

  ASSERT_EQ(dialog->LevelCells.size(), 11u);
  for (TLabel* cell : dialog->LevelCells) {
    SCOPED_TRACE(cell->Name);
    // Label5 has no level in its name and stands for level 1; for the others the text after
    // "Level" is the level.
    const std::string level = cell->Name == "Label5" ? "1" : cell->Name.substr(5);
    dialog->LevelPicked = 0;
    // The army loop ends with an army picked. Left set, it would make the first level click start
    // a game.
    dialog->ArmyPicked = 0;
    Entries("", "", "");
    MoveOver(cell);
    EXPECT_EQ(dialog->Edit1->Text(), level);
    EXPECT_EQ(dialog->Edit1->Font->Color(), W);
    Entries("", "", "");
    Click(cell);
    EXPECT_EQ(dialog->Edit1->Text(), level);
    EXPECT_EQ(dialog->LevelPicked, 1);
  }
}

TEST_F(QuickGridTest, PreviewsGiveWayToTheEntriesOnTheGridsBackground) {
  Show();  // remembered entries 3, 12, 4
  // This crossing saves 3, 12, 4, the texts that the grid's background puts back further down.
  MoveTo(Background());
  MoveOver(Cell("l615"));
  EXPECT_EQ(EntryTexts(), (std::vector<std::string>{"3", "15", "6"}));
  MoveTo(StripOutline());  // strips and axis pictures change nothing
  MoveOver(dialog->Image9);
  EXPECT_EQ(EntryTexts(), (std::vector<std::string>{"3", "15", "6"}));
  EXPECT_EQ(EntryColors(), (std::vector<TColor>{Y, W, W}));
  MoveTo(GridBackground());
  EXPECT_EQ(EntryTexts(), (std::vector<std::string>{"3", "12", "4"}));
  EXPECT_EQ(EntryColors(), (std::vector<TColor>{Y, Y, Y}));
  // A level preview leaves the army entries alone, just as the army preview above left the level.
  MoveOver(Cell("Level7"));
  EXPECT_EQ(EntryTexts(), (std::vector<std::string>{"7", "12", "4"}));
  MoveTo(GridBackground());
  EXPECT_EQ(dialog->Edit1->Text(), "3");

  // Straight from a cell onto the dialog's background: the preview becomes the entry.
  MoveOver(Cell("L88"));
  // Crossing here saves the previewed 8 and 8 as well, so the grid's background then restores 3,
  // 8, 8 instead of 3, 12, 4.
  MoveTo(Background());
  EXPECT_EQ(EntryColors(), (std::vector<TColor>{Y, Y, Y}));
  MoveTo(GridBackground());
  EXPECT_EQ(EntryTexts(), (std::vector<std::string>{"3", "8", "8"}));

  // A clicked kind keeps its values and shows no more previews.
  Click(Cell("L25"));
  // The army is now picked, so l620 changes nothing and the background keeps 5 and 2 instead of
  // putting back 8 and 8. The level is still unpicked and goes on previewing.
  MoveOver(Cell("l620"));
  MoveTo(GridBackground());
  EXPECT_EQ(EntryTexts(), (std::vector<std::string>{"3", "5", "2"}));
  MoveOver(Cell("Level9"));
  EXPECT_EQ(dialog->Edit1->Text(), "9");
}

TEST_F(QuickGridTest, OnlyTheDialogsBackgroundSavesTheTextsTheGridPutsBack) {
  // Before the pointer has ever crossed the background, the grid puts back empty texts.
  Show();  // remembered entries 3, 12, 4
  MoveTo(GridBackground());
  EXPECT_EQ(EntryTexts(), (std::vector<std::string>{"", "", ""}));

  // Typing saves nothing, nor does the grid's own writing; the background does.
  dialog->Edit2->SetFocus();
  Type("9");
  // The typed 9 was never saved, so the empty text replaces it.
  MoveTo(GridBackground(5));
  EXPECT_EQ(dialog->Edit2->Text(), "");
  Type("9");
  // Now the 9 is saved, together with the empty level and columns.
  MoveTo(Background());
  MoveOver(Cell("l615"));
  MoveTo(GridBackground());
  EXPECT_EQ(EntryTexts(), (std::vector<std::string>{"", "9", ""}));

  // The saved texts outlive the showing: the next one's entries give way to them.
  dialog->Hide();
  RememberedLevel = 5;
  Show();
  EXPECT_EQ(EntryTexts(), (std::vector<std::string>{"5", "12", "4"}));
  MoveTo(GridBackground(5));
  EXPECT_EQ(EntryTexts(), (std::vector<std::string>{"", "9", ""}));
}

TEST_F(QuickGridTest, ALevelClickAndAnArmyClickStartTheGame) {
  struct Sequence {
    std::vector<const char*> clicks;
    bool starts;
    int level, rows, columns;
  };
  // The pair works in either order. Two clicks of one kind start nothing, and the later one wins:
  // L25 then l63 leaves 3 rows and 6 columns. Rows of 0 skip the text check.
  const Sequence sequences[] = {
      {{"Level6", "l410"}, true, 6, 10, 4},
      {{"L25", "Label5"}, true, 1, 5, 2},
      {{"L25", "l63"}, false, 0, 3, 6},
      {{"Level2", "Level8"}, false, 0, 0, 0},
  };
  for (const Sequence& s : sequences) {
    SCOPED_TRACE(s.clicks[0] + std::string(" then ") + s.clicks[1]);
    // The third sequence ends with an army picked, so the fourth, which clicks levels, also shows
    // that a new showing forgets old picks.
    Show();
    // An earlier sequence may have left a battle screen, so a start is recognised by a different
    // one.
    const TFormM* before = FormM;
    for (const char* name : s.clicks) Click(Cell(name));
    ASSERT_EQ(Started(before), s.starts);
    if (s.starts) {
      EXPECT_EQ(Level, s.level);
      EXPECT_EQ(Rows, s.rows);
      EXPECT_EQ(ColumnsPerArmy, s.columns);
      FormM->Hide();
      Application->OnIdle = nullptr;
    } else if (s.rows) {
      EXPECT_EQ(dialog->Edit2->Text(), IntToStr(s.rows));
      EXPECT_EQ(dialog->Edit3->Text(), IntToStr(s.columns));
    }
    dialog->Hide();
  }
}

TEST_F(QuickGridTest, ARefusedStartLetTheNextCellClickTryAgain) {
  Show();
  Click(Cell("Level3"));
  dialog->Edit1->SetFocus();
  Key(Qt::Key_Backspace);
  Type("0");  // a level typed by hand after the level click
  Click(Cell("L25"));
  EXPECT_EQ(dialogs.asked.size(), 1u);
  // Both kinds stay picked after the refusal, so a single army click tries again and brings a
  // second message box.
  Click(Cell("l46"));
  EXPECT_EQ(dialogs.asked.size(), 2u);
  dialog->Edit1->Text = "4";
  const TFormM* before = FormM;
  Click(Cell("L87"));
  ASSERT_TRUE(Started(before));
  EXPECT_EQ(Level, 4);
  EXPECT_EQ(Rows, 7);
  EXPECT_EQ(ColumnsPerArmy, 8);
}

TEST_F(QuickGridTest, TwoPersonGameCoversTheLevelColumn) {
  GameMode = 4;
  Show();
  EXPECT_TRUE(dialog->Panel8->Visible());
  Entries("", "12", "4");
  // The panel lies over the level cells, so neither the move nor the click reaches them.
  MoveOver(Cell("Level5"));
  Click(Cell("Level5"));
  EXPECT_EQ(dialog->Edit1->Text(), "");
  EXPECT_EQ(dialog->LevelPicked, 0);
  Click(Cell("L25"));
  EXPECT_EQ(EntryTexts(), (std::vector<std::string>{"", "5", "2"}));
  EXPECT_TRUE(dialog->Visible);
  Click(dialog->ImageOkUp);
  // No battle screen exists before this start, so any screen counts as new.
  ASSERT_TRUE(Started(nullptr));
  EXPECT_EQ(Rows, 5);
  // The empty level entry is remembered as 0, replacing the fixture's 3.
  EXPECT_EQ(RememberedLevel, 0);
}

TEST_F(QuickGridTest, TheCloseBoxTurnsTheGridOff) {
  Show();
  ASSERT_TRUE(dialog->Panel3->Visible());
  EXPECT_FALSE(dialog->Image10->Visible());
  ClickAt(At(dialog->Shape2, 14, 14), Qt::RightButton);  // any button, beside the cross
  EXPECT_FALSE(dialog->Panel3->Visible());
  EXPECT_EQ(QuickChoiceWithMouse, 0);
  EXPECT_TRUE(dialog->Image10->Visible());
  dialog->Hide();
  Show();
  EXPECT_FALSE(dialog->Panel3->Visible());
  EXPECT_TRUE(dialog->Image10->Visible());
  dialog->Hide();

  // Closing the grid cleared this setting, so it must be set again before the next showing can
  // bring the grid back.
  QuickChoiceWithMouse = 1;
  ColorMode = 1;
  Show();
  Click(dialog->Label2);
  EXPECT_FALSE(dialog->Panel3->Visible());
  EXPECT_EQ(QuickChoiceWithMouse, 0);
  EXPECT_FALSE(dialog->Image10->Visible());  // no picture of who plays in 16 colours
}

TEST_F(QuickGridTest, LooksAndHintsFollowColourModeAndLanguage) {
  const std::pair<int, const char*> hints[] = {
      {1, "Hide the rectangles"}, {3, "Verberg de rechthoeken"}, {2, "Verberg de rechthoeken"}};
  for (const auto& [language, hint] : hints) {
    Language = language;
    Show();
    EXPECT_EQ(dialog->Shape2->Hint(), hint);
    EXPECT_EQ(dialog->Label2->Hint(), hint);
    dialog->Hide();
  }
  for (int colors : {1, 2}) {
    ColorMode = colors;
    Show();
    const TColor back = colors == 2 ? 0x003030 : 0;
    // Shape5 has a pen in its fill colour and so shows no outline, unlike the grey-edged shapes
    // below.
    EXPECT_EQ(dialog->Shape5->Brush->Color(), back);
    EXPECT_EQ(dialog->Shape5->Pen->Color(), back);
    for (TShape* s : {dialog->Shape1, dialog->Shape2, dialog->Shape3, dialog->Shape6, dialog->Shape8, dialog->Shape9}) {
      EXPECT_EQ(s->Brush->Color(), back);
      EXPECT_EQ(s->Pen->Color(), clGray);
    }
    // The two sets of pictures swap with the colour mode, so one set shows at a time.
    for (TImage* i : {dialog->Image2, dialog->Image3, dialog->Image11}) EXPECT_EQ(i->Visible(), colors == 1);
    for (TImage* i : {dialog->Image9, dialog->Image13, dialog->Image14}) EXPECT_EQ(i->Visible(), colors == 2);
    dialog->Hide();
  }
}

TEST_F(QuickGridTest, MovesOverTheBackgroundsLiftThePictureButtons) {
  Show();
  for (QPoint p : {Background(), GridBackground(), At(dialog->Panel4, 5, 10)}) {
    // Calling the handlers directly puts both buttons down with no mouse button held, so no
    // release can lift them and the move has to.
    dialog->ImageOkUpMouseDown(TMouseButton::mbLeft, 0, 0, 0);
    dialog->ImageCancelUpMouseDown(TMouseButton::mbLeft, 0, 0, 0);
    MoveTo(p);
    EXPECT_TRUE(dialog->ImageOkUp->Visible());
    EXPECT_FALSE(dialog->ImageOkDown->Visible());
    EXPECT_TRUE(dialog->ImageCancelUp->Visible());
    EXPECT_FALSE(dialog->ImageCancelDown->Visible());
    MoveOver(Cell("L23"));  // leave, so the next point is a move again
  }
}
