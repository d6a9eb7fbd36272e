#pragma once
// The figures of the key legend on the key shields: a raised key cap, an equals sign and the four
// action symbols (arrow up, arrow down, plus, minus). All are placed by an anchor and the cap size s;
// they draw over whatever the canvas holds. Colours follow ColorMode.
#include "platform/canvas.h"
#include "platform/types.h"

struct LegendColours {
  TColor capLight, capDark, capFace, equalsFill, symbolFill, symbolLight, symbolDark;
};
LegendColours LegendColoursFor(int colorMode);

// A cap k wide and s high with its top-left corner at (x, y).
void DrawKeyCap(TCanvas* canvas, int x, int y, int k, int s);
// An equals sign centred on column c beside a cap whose top is y.
void DrawEqualsSign(TCanvas* canvas, int c, int y, int s);
// The symbols, centred on column c, starting at row y (the top of their cap).
void DrawUpArrow(TCanvas* canvas, int c, int y, int s);
void DrawDownArrow(TCanvas* canvas, int c, int y, int s);
void DrawPlus(TCanvas* canvas, int c, int y, int s);
void DrawMinus(TCanvas* canvas, int c, int y, int s);
