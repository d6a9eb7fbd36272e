#pragma once
// The army grid's colours, soldier numbers, cell drawing, counting and row queries.
#include "platform/types.h"

int NumberClass(int n);
TColor CellColor(int n);
TColor CellLightColor(int n);
TColor CellDarkColor(int n);
int LargestSoldierNumber();  // by Level and GameMode
int NewSoldierNumber();
// The row the left cannon starts on at every battle start; the right one starts a row lower.
int LeftCannonStartRow();

// Pixel box of a cell on the playing surface.
struct CellBox {
  int x1, y1, x2, y2;
};
CellBox CellPixelBox(int col, int row);

// The cells as the view shows them; nothing while the battle is stopped. DrawCannon then re-rolls the
// grown numbers of the cannon's army.
void DrawSoldier(int value, int col, int row);
void DrawCannon(int value, int col, int row);
void DrawEmptyCell(int col, int row);
void RerollLeftArmy();
void RerollRightArmy();
void RedrawLeftEmptyCells();
void RedrawRightEmptyCells();
void CountSoldiers();

bool LeftRowEmpty(int row);
bool RightRowEmpty(int row);
bool LeftRowHasSoldier(int row);
bool RightRowHasSoldier(int row);
int LeftRowsOccupied();
int RightRowsOccupied();
void TopmostLeftRow(int& row);
void TopmostRightRow(int& row);
void BottommostLeftRow(int& row);
void BottommostRightRow(int& row);
// The first soldier in `row` from column `from` on to the grid's edge (step -1 towards column 1, +1
// towards the last column): true with its column in `col`; false, `col` untouched, when there is none.
bool FindSoldierFrom(int from, int step, int row, int& col);
// The column of an army's front soldier in a row (side 1 left, 2 right), 0 when the row holds none.
int FrontColumn(int side, int row);
