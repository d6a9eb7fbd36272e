// The quick-choice grid: its cells and the level dialog's handlers for them.
#include "dialogs/level_dialog_quick_grid.h"

#include "dialogs/level_dialog.h"
#include "dialogs/level_dialog_texts.h"
#include "platform/rtl.h"
#include "settings/shared_settings.h"

namespace {
// Font sizes are points; at 96 dpi 5, 6 and 8 points are 7, 8 and 11 pixels.
const TFontInit SmallFonts7{.Name = "Small Fonts", .Size = 5, .Color = clGray};
const TFontInit SmallFonts8{.Name = "Small Fonts", .Size = 6, .Color = clGray};
const TFontInit SansSerif11{.Name = "MS Sans Serif", .Size = 8, .Color = clGray};

// Ten cells are stacked upwards in steps of 16 pixels, from Top 192 for level 1 to Top 48 for
// level 10. An eleventh, Label5, stands for level 1 as well.
std::vector<QuickChoiceCell> MakeLevelCells() {
  std::vector<QuickChoiceCell> cells;
  for (int n = 1; n <= 10; ++n) {
    QuickChoiceCell c{.Name = "Level" + IntToStr(n), .Level = n, .Left = 26, .Top = 192 - 16 * (n - 1),
                      .Height = 15, .Font = SansSerif11};
    if (n == 1) {
      // The digit of level 1 is carried by Label5, which starts 8 pixels lower, so this cell stays
      // blank.
      c.Caption = "  ";
      c.Font = SmallFonts8;
    } else if (n == 10) {
      c.Caption = " 10";
      c.Font = SmallFonts8;
    }
    cells.push_back(c);
  }
  cells.push_back({.Name = "Label5", .Level = 1, .Left = 26, .Top = 200, .Caption = "      1", .Font = SmallFonts7});
  return cells;
}

// The three top rows do not follow the 8-pixel pitch of the others.
struct TopRowPlace {
  int columns, rows, top, height;
};
// The regular pitch would put rows 18, 19 and 20 at 72, 64 and 56. In the 2-column strip row 20
// starts at 49 and is 11 high, so it ends at 60, just above row 19 at 61.
constexpr TopRowPlace TopRows[] = {
    {2, 18, 70, 9}, {4, 18, 70, 9}, {6, 18, 72, 7}, {8, 18, 72, 7},
    {2, 19, 61, 8}, {4, 19, 62, 9}, {6, 19, 64, 7}, {8, 19, 64, 7},
    {2, 20, 49, 11}, {4, 20, 51, 9}, {6, 20, 51, 9}, {8, 20, 51, 9},
};

struct ScaleMark {
  int columns, rows;
  const char* caption;
};
constexpr ScaleMark ScaleMarks[] = {{2, 2, "      2"}, {2, 20, "    20"}, {8, 2, "   8"}, {8, 20, "   "}};

std::string ArmyCellName(int columns, int rows) {
  // The 4-column cells from 5 rows on, and all 6-column cells, carry a small letter.
  const bool small = columns == 6 || (columns == 4 && rows >= 5);
  // 4 columns by 4 rows gives L44, 4 by 5 gives l45 and 8 by 20 gives L820. The column count is a
  // single digit, so no two cells share a name.
  std::string name(1, small ? 'l' : 'L');
  name += IntToStr(columns);
  name += IntToStr(rows);
  return name;
}

std::vector<QuickChoiceCell> MakeArmyCells() {
  std::vector<QuickChoiceCell> cells;
  for (int columns = 2; columns <= 8; columns += 2) {
    for (int rows = 2; rows <= 20; ++rows) {
      // The strips start at 82, 106, 130 and 154 for 2, 4, 6 and 8 columns. Rows grow upwards: row
      // 2 has Top 200, row 17 has Top 80.
      QuickChoiceCell c{.Name = ArmyCellName(columns, rows), .Columns = columns, .Rows = rows,
                        .Left = 82 + 12 * (columns - 2), .Top = 200 - 8 * (rows - 2), .Font = SmallFonts7};
      if (columns == 8 && rows == 2) {
        c.Height = 8;
        c.Font = SmallFonts8;
      }
      for (const TopRowPlace& p : TopRows)
        if (p.columns == columns && p.rows == rows) {
          c.Top = p.top;
          c.Height = p.height;
        }
      for (const ScaleMark& m : ScaleMarks)
        if (m.columns == columns && m.rows == rows) c.Caption = m.caption;
      cells.push_back(c);
    }
  }
  return cells;
}

// A shorter text, even an empty one, comes back whole.
std::string CutTo20(const std::string& s) { return s.substr(0, 20); }
}  // namespace

const std::vector<QuickChoiceCell>& LevelCellTable() {
  // Built at the first call and kept, so the returned reference stays valid and later calls give
  // the same cells.
  static const std::vector<QuickChoiceCell> cells = MakeLevelCells();
  return cells;
}

const std::vector<QuickChoiceCell>& ArmyCellTable() {
  static const std::vector<QuickChoiceCell> cells = MakeArmyCells();
  return cells;
}

// ---------------------------------------------------------------------------------------------
// Set-up at every show.

void TFormLevel::SetUpGridColors() {
  const TColor back = LevelDialogColor();
  // Shape5 gets the pen colour too, so its outline merges with the dialog; the shapes below get
  // only the fill and keep their pen.
  Shape5->Brush->Color = back;
  Shape5->Pen->Color = back;
  for (TShape* s : {Shape1, Shape2, Shape3, Shape6, Shape8, Shape9}) s->Brush->Color = back;
  // The cells and the grid's panels take the dialog's colour, so that only the strips show.
  for (TLabel* cell : LevelCells) cell->Color = back;
  for (TLabel* cell : ArmyCells) cell->Color = back;
  Label2->Color = back;
  for (TPanel* p : {Panel3, Panel8, Panel9}) p->Color = back;

  const bool colors256 = ColorMode == 2;
  for (TImage* i : {Image2, Image3, Image11}) i->Visible = !colors256;
  for (TImage* i : {Image9, Image13, Image14}) i->Visible = colors256;
}

// With the level column covered, LevelPicked stays 0, so a click on an army cell fills in rows and
// columns without starting the game.
void TFormLevel::SetUpGridForGameMode() { Panel8->Visible = GameMode == 4; }

void TFormLevel::SetGridHints() {
  const TLevelTexts* t = LevelTextsFor(Language);
  const char* hint = t ? t->GridHint : nullptr;
  // Without a hint for the language both controls keep the last one.
  if (!hint) return;
  Shape2->Hint = hint;
  Label2->Hint = hint;
}

void TFormLevel::SetEntryFromGrid(TEdit* edit, const std::string& text, TColor color) {
  edit->Font->Color = color;
  edit->Text = text;
}

void TFormLevel::PictureButtonsUp() {
  // Called as the pointer moves over the background or the grid, so a picture left in its pressed
  // look goes back up.
  for (const TPictureButton& b : {OkPicture(), CancelPicture(), HelpPicture()}) b.ShowReleased();
}

// ---------------------------------------------------------------------------------------------
// Cells.

void TFormLevel::LevelCellMouseMove(int level) {
  // Once a level has been clicked, pointing at other cells no longer replaces it; a further click
  // still does.
  if (LevelPicked != 1) SetEntryFromGrid(Edit1, IntToStr(level), PreviewColor);
}

void TFormLevel::ArmyCellMouseMove(int columns, int rows) {
  if (ArmyPicked != 0) return;
  SetEntryFromGrid(Edit2, IntToStr(rows), PreviewColor);
  SetEntryFromGrid(Edit3, IntToStr(columns), PreviewColor);
}

void TFormLevel::LevelCellClick(int level) {
  Edit1->Text = IntToStr(level);
  // The text must be written first, since the start reads it from Edit1. Clicking level 7 and then
  // 4 columns by 12 rows starts on the second click with 7, 12 and 4; the opposite order works the
  // same way.
  if (ArmyPicked == 1) StartGameFromLevelDialog();
  LevelPicked = 1;
}

void TFormLevel::ArmyCellClick(int columns, int rows) {
  Edit2->Text = IntToStr(rows);
  Edit3->Text = IntToStr(columns);
  if (LevelPicked == 1) StartGameFromLevelDialog();
  ArmyPicked = 1;
}

// ---------------------------------------------------------------------------------------------
// Backgrounds and the close box.

void TFormLevel::Image1MouseMove(TShiftState, int, int) {
  // These copies are what Shape5MouseMove puts back. With "7" saved here, pointing at level 3
  // previews "3", and moving on to the grid's background restores "7".
  SavedLevelText = CutTo20(Edit1->Text);
  SavedRowsText = CutTo20(Edit2->Text);
  SavedColumnsText = CutTo20(Edit3->Text);
  for (TEdit* e : {Edit1, Edit2, Edit3}) e->Font->Color = EntryColor;
  PictureButtonsUp();
}

void TFormLevel::Shape5MouseMove(TShiftState, int, int) {
  PictureButtonsUp();
  // Only a part not yet clicked is restored, so a picked level or army survives the move.
  if (LevelPicked == 0) SetEntryFromGrid(Edit1, SavedLevelText, EntryColor);
  if (ArmyPicked == 0) {
    SetEntryFromGrid(Edit2, SavedRowsText, EntryColor);
    SetEntryFromGrid(Edit3, SavedColumnsText, EntryColor);
  }
}

void TFormLevel::Shape2MouseUp(TMouseButton, TShiftState, int, int) { Label2Click(); }

void TFormLevel::Label2Click() {
  Panel3->Hide();
  // Besides closing the grid now, this keeps FormShow from opening it while the setting stays 0.
  QuickChoiceWithMouse = 0;
  if (ColorMode == 2 && Image10) Image10->Show();
}
