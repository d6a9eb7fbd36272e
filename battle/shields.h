#pragma once
// The key shields below the field with the legend of each player's keys.

// Sizes and draws both shields and their lions, then the legend; does nothing while ShieldsShown is 0.
void LayoutShields();
// The key caps, their symbols and key names on both shields.
void DrawKeyLegend();

// Height h and width w of both key panels for a form of that outer size above a field that high.
struct KeyShieldSize {
  int h, w;
};
KeyShieldSize KeyShieldSizeFor(int formWidth, int formHeight, int fieldHeight);

// Where the legend's caps stand on a shield h high and w wide: cap size s; the columns of the
// up/down caps (x1), the larger/smaller caps (x2) and the fire cap (xf); the rows of the upper caps
// (y1), the lower caps (y2) and the fire cap (yf).
struct KeyLegendGeometry {
  int s, x1, x2, xf, y1, y2, yf;
};
KeyLegendGeometry KeyLegendGeometryFor(int h, int w);
