// Painting the army grid's cells: a soldier in its number's colours, a cannon in its army's, the ground.
#include "battle/cell_painting.h"

#include <vector>

#include "battle/grid.h"
#include "battle/state.h"
#include "platform/canvas.h"
#include "platform/rtl.h"

namespace {

constexpr TColor SoldierTextColour = 0x303030;
constexpr TColor CannonTextColour = 0x00FFFF;

struct Colours {
  TColor fill, light, dark;
};

// The side follows from the column alone: with four columns per army, column 4 is still left and
// column 5 is right.
Colours CannonColours(int col) {
  const bool left = col <= ColumnsPerArmy;
  if (ColorMode == 1) return {left ? TColor(0x0000FF) : TColor(0xFF0000), 0xC0C0C0, 0x808080};
  if (left) return {0x1E1ED4, 0x3E1ED4, 0x0E0EC4};
  return {0xDD2727, 0xFF4400, 0xC00000};
}

TColor EmptyColour() { return ColorMode == 1 ? TColor(0x000000) : TColor(0x004000); }

// Shapes are outlined with the pen and filled with the brush, so giving both one colour leaves no
// visible border.
void UsePenAndBrush(TCanvas& c, TColor colour) {
  c.Pen->Color = colour;
  c.Brush->Color = colour;
  c.Brush->Style = TBrushStyle::bsSolid;
}

// Numbers below 100 are padded on the left to three characters, so 7 and 42 measure as
// three-character texts; from 1000 on a single star stands in.
std::string NumberText(int value) {
  if (value >= 1000) return "*";
  std::string s = IntToStr(value);
  while (s.size() < 3) s.insert(s.begin(), ' ');
  return s;
}

// The x offset of small fonts is pulled left a little, but never past the cell's edge.
int Corrected(int xOffset, int fontSize) {
  if (fontSize <= 7)
    xOffset -= 1;
  else if (fontSize == 8)
    xOffset -= 2;
  // At font size 8 an offset of 1 becomes -1 and is returned as 0.
  return xOffset <= 0 ? 0 : xOffset;
}

void PaintCell(TCanvas& c, const CellBox& b, int value, int col, int row, const Colours& k, TColor textColour,
               bool withText) {
  UsePenAndBrush(c, k.light);
  c.Rectangle(b.x1, b.y1, b.x2, b.y2);
  // Inset by one pixel, the fill leaves a light rim, whose bottom and right edges the dark polygon
  // then covers.
  UsePenAndBrush(c, k.fill);
  c.Rectangle(b.x1 + 1, b.y1 + 1, b.x2 - 1, b.y2 - 1);
  UsePenAndBrush(c, k.dark);
  c.Polygon({{b.x1, b.y2},
             {b.x2, b.y2},
             {b.x2, b.y1},
             {b.x2 - 1, b.y1 + 1},
             {b.x2 - 1, b.y2 - 1},
             {b.x1 + 1, b.y2 - 1},
             {b.x1, b.y2}});
  // The polygon left the brush dark; text takes its background from the brush, so the fill colour
  // has to be back before TextOut.
  UsePenAndBrush(c, k.fill);
  if (!withText) return;
  const CellText t = PrepareCellText(c, value, col, row);
  c.Font->Color = textColour;
  c.TextOut(t.x, t.y, t.text);
}

// A cell's pixels follow from these, the cell's size and the font style the canvas had (some text
// sizes keep it): painted once, then copied.
void DrawCell(TCanvas& c, int value, int col, int row, const Colours& k, TColor textColour, bool withText) {
  const CellBox b = CellPixelBox(col, row);
  // The colours belong to the key because a soldier and a cannon may show the same number, and
  // ColorMode may change between calls. Column and row are left out, as they only move the cell.
  c.DrawKept({value, k.fill, k.light, k.dark, textColour, c.Font->Style, withText}, {b.x1, b.y1, b.x2 + 1, b.y2 + 1},
             [&] { PaintCell(c, b, value, col, row, k, textColour, withText); });
}

}  // namespace

CellText PrepareCellText(TCanvas& canvas, int value, int col, int row) {
  const int m = CellWidth < CellHeight ? CellWidth : CellHeight;
  canvas.Font->Name = m < 15 ? "small fonts" : "tahoma";
  const int s1 = Round(m / 3.1);
  const int s2 = Round(m / 3.6);
  // A smaller side of 38 gives 12 and 11, so size 12 is used; 40 gives 13 and 11, so the size
  // falls back to 11.
  const int size = (s2 >= 12 || s1 >= 13) ? s2 : s1;
  // Only these sizes switch to bold; the others keep whatever style the canvas has.
  if (size >= 7 && size <= 12) canvas.Font->Style = fsBold;

  const std::string text = NumberText(value);
  int x, y;
  // Name, style and size must be set before measuring, since the offsets share out the space the
  // text leaves.
  if (value < 100) {
    canvas.Font->Size = size;
    x = Corrected(Round((CellWidth - canvas.TextWidth(text)) / 3.0), size);
    y = Round((CellHeight - canvas.TextHeight(text)) / 2.0);
  } else if (value < 1000) {
    canvas.Font->Size = size - 1;
    x = Round((CellWidth - canvas.TextWidth(text)) / 2.5);
    y = Round((CellHeight - canvas.TextHeight(text)) / 2.0) + 1;
  } else {
    canvas.Font->Size = size;
    x = Corrected(Round((CellWidth - canvas.TextWidth(text)) / 2.5), size);
    y = Round((CellHeight - canvas.TextHeight(text)) / 1.8);
  }
  const CellBox b = CellPixelBox(col, row);
  return {text, b.x1 + x, b.y1 + y};
}

void PaintSoldier(TCanvas& canvas, int value, int col, int row) {
  DrawCell(canvas, value, col, row, {CellColor(value), CellLightColor(value), CellDarkColor(value)},
           SoldierTextColour, true);
}

void PaintCannon(TCanvas& canvas, int value, int col, int row) {
  DrawCell(canvas, value, col, row, CannonColours(col), CannonTextColour, value != 0);
}

// Bare ground has no number or rim, so it is painted directly and leaves the canvas font alone.
void PaintEmptyCell(TCanvas& c, int col, int row) {
  const CellBox b = CellPixelBox(col, row);
  UsePenAndBrush(c, EmptyColour());
  c.Rectangle(b.x1, b.y1, b.x1 + CellWidth, b.y1 + CellHeight);
}
