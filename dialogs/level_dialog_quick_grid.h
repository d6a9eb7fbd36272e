#pragma once
// The quick-choice grid of the level dialog: a column of ten level cells and a block of army
// cells, one for every army size the battle takes (2, 4, 6 or 8 columns, 2 to 20 rows). The cells
// are labels that paint nothing visible; the person sees the strips behind them and a few scale
// marks. Pointing at a cell previews its values in the entries, clicking commits them.
#include <string>
#include <vector>

#include "platform/controls.h"

// One cell of the grid, as the stored layout creates it.
struct QuickChoiceCell {
  std::string Name;
  int Level = 0;                // 1 to 10 for a level cell, else 0
  int Columns = 0, Rows = 0;    // the army size of an army cell, else 0
  int Left = 0, Top = 0, Width = 22, Height = 7;
  std::string Caption{};        // the few cells that carry a scale mark
  TFontInit Font{};
};

// Level1 .. Level10, then Label5 (the lower half of Level1, which also stands for level 1).
const std::vector<QuickChoiceCell>& LevelCellTable();
// The 76 army cells, by columns (2, 4, 6, 8) and within them by rows (2 to 20).
const std::vector<QuickChoiceCell>& ArmyCellTable();

// Colours of the entries' text: a real entry and a preview.
constexpr TColor EntryColor = 0x00FFFF;
constexpr TColor PreviewColor = 0xFFFFFF;
