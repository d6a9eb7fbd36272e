#pragma once
// Painting the army grid's cells on a canvas at their pixel boxes (CellPixelBox): what the battle
// screen does when the rules show a soldier, a cannon or an empty cell.
#include <string>

class TCanvas;

// A cell's number as painted: sets the canvas font for it and says what goes where.
struct CellText {
  std::string text;
  int x, y;  // top-left of the text on the canvas
};
CellText PrepareCellText(TCanvas& canvas, int value, int col, int row);

void PaintSoldier(TCanvas& canvas, int value, int col, int row);
void PaintCannon(TCanvas& canvas, int value, int col, int row);  // value 0: without a number
void PaintEmptyCell(TCanvas& canvas, int col, int row);
