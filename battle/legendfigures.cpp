/*
 * Draws the raised key caps and the equals, arrow, plus and minus signs of a key legend straight
 * onto a canvas. Colours are looked up by the current ColorMode on every call, and the signs
 * derive their proportions from one size s by rounded shares. A flat body is painted first and
 * light and dark edges follow, so later steps cover earlier ones and their order matters. No state
 * is kept here between calls, but the canvas keeps the pen and brush settings of the last step.
 */
#include "battle/legendfigures.h"

#include <vector>

#include "battle/layoutmath.h"
#include "battle/state.h"

namespace {

// The pen has the fill's colour, so the outline belongs to the body and the corner points
// themselves are painted.
void Fill(TCanvas* canvas, TColor colour, const std::vector<TPoint>& points) {
  canvas->Pen->Color = colour;
  canvas->Brush->Color = colour;
  canvas->Brush->Style = TBrushStyle::bsSolid;
  canvas->Polygon(points);
}

void Line(TCanvas* canvas, TColor colour, int x1, int y1, int x2, int y2) {
  canvas->Pen->Color = colour;
  canvas->MoveTo(x1, y1);
  canvas->LineTo(x2, y2);
}

// Halves go to the even neighbour: 15 / 2 gives 8 and 13 / 2 gives 6.
int Share(int s, long double divisor) { return RoundL(s / divisor); }

}  // namespace

LegendColours LegendColoursFor(int colorMode) {
  if (colorMode == 1) return {0x0000FF, 0x000000, 0x000080, 0x000080, 0x000080, 0x0000FF, 0x000000};
  // In 256 colours the fills and the symbol's light edge are the cap colours with a number added.
  const TColor light = 0x0000B3, dark = 0x00004F, face = 0x00008A;
  // Red is the low byte of a TColor, so the additions brighten red alone. The largest sum is 179 +
  // 20 = 199, which does not carry into green.
  return {light, dark, face, face + 47, face + 40, light + 20, dark};
}

void DrawKeyCap(TCanvas* canvas, int x, int y, int k, int s) {
  const LegendColours col = LegendColoursFor(ColorMode);
  Fill(canvas, col.capLight, {{x, y}, {x + k, y}, {x + k, y + s}, {x, y + s}});
  // This dark strip is two pixels thick along the bottom and the right. The face painted next
  // covers its inner pixel and leaves an edge of one.
  Fill(canvas, col.capDark,
       {{x, y + s}, {x + k, y + s}, {x + k, y + 1}, {x + k - 1, y + 1}, {x + k - 1, y + s - 1}, {x, y + s - 1}});
  Fill(canvas, col.capFace, {{x + 1, y + 1}, {x + 1, y + s - 1}, {x + k - 1, y + s - 1}, {x + k - 1, y + 1}});
  // The dark strip also took this pixel of the left edge, which the face does not reach, so it is
  // set back to light.
  canvas->SetPixel(x, y + s - 1, col.capLight);
}

void DrawEqualsSign(TCanvas* canvas, int c, int y, int s) {
  const LegendColours col = LegendColoursFor(ColorMode);
  // With s = 28 this gives e = 8, r = 1, m = 14 and q = 5: bars centred on rows y + 9 and y + 19,
  // each three rows thick.
  const int e = Share(s, 3.5L), r = Share(s, 30), m = Share(s, 2), q = Share(s, 6);
  for (const bool upper : {true, false}) {
    const int yb = upper ? y + m - q : y + m + q;
    Fill(canvas, col.equalsFill, {{c - e + 2, yb - r}, {c + e - 2, yb - r}, {c + e - 2, yb + r}, {c - e + 2, yb + r}});
    Line(canvas, col.capLight, c - e + 2, yb - r, upper ? c + e - 1 : c + e - 2, yb - r);
    Line(canvas, col.capDark, c + e - 1, yb - r, c + e - 1, yb + r + 1);
    Line(canvas, col.capDark, c + e - 1, yb + r + 1, c - e + 1, yb + r + 1);
    Line(canvas, col.capLight, c - e + 2, yb + r, c - e + 2, yb - r);
  }
}

void DrawUpArrow(TCanvas* canvas, int c, int y, int s) {
  const LegendColours col = LegendColoursFor(ColorMode);
  // The head is as high as its half-width a, so its sides slope at 45 degrees. With s = 24 the
  // head spans 8 rows and the shaft reaches 3 columns to either side of c.
  const int a = Share(s, 3), b = Share(s, 8);
  Fill(canvas, col.symbolFill,
       {{c, y}, {c + a, y + a}, {c + b, y + a}, {c + b, y + s}, {c - b, y + s}, {c - b, y + a}, {c - a, y + a}});
  Line(canvas, col.symbolLight, c, y, c + a, y + a);
  // The dark edges run one pixel outside the body, so the arrow takes up a row below y + s.
  Line(canvas, col.symbolDark, c + a, y + a + 1, c + b + 1, y + a + 1);
  Line(canvas, col.symbolDark, c + b + 1, y + a + 1, c + b + 1, y + s + 1);
  Line(canvas, col.symbolDark, c + b + 1, y + s + 1, c - b, y + s + 1);
  Line(canvas, col.symbolLight, c - b, y + s, c - b, y + a);
  Line(canvas, col.symbolDark, c - b - 1, y + a + 1, c - a, y + a + 1);
  Line(canvas, col.symbolLight, c - a, y + a, c, y);
}

void DrawDownArrow(TCanvas* canvas, int c, int y, int s) {
  const LegendColours col = LegendColoursFor(ColorMode);
  // Thirds never land on a half, so a and d always add up to s and the head keeps its 45 degrees:
  // s = 26 gives a = 9 and d = 17.
  const int a = Share(s, 3), b = Share(s, 8), d = RoundL(2 * s / 3.0L);
  Fill(canvas, col.symbolFill,
       {{c - b, y}, {c + b, y}, {c + b, y + d}, {c + a, y + d}, {c, y + s}, {c - a, y + d}, {c - b, y + d}});
  Line(canvas, col.symbolLight, c - b, y, c + b, y);
  Line(canvas, col.symbolDark, c + b + 1, y, c + b + 1, y + d);
  Line(canvas, col.symbolLight, c + b, y + d, c + a, y + d);
  Line(canvas, col.symbolDark, c + a + 1, y + d + 1, c + 1, y + s + 1);
  // The two dark slopes end at c + 1 and start at c - 1, so the tip between them needs its own
  // pixel.
  canvas->SetPixel(c, y + s + 1, col.symbolDark);
  Line(canvas, col.symbolDark, c - 1, y + s + 1, c - a - 1, y + d + 1);
  Line(canvas, col.symbolLight, c - a, y + d, c - b, y + d);
  Line(canvas, col.symbolLight, c - b, y + d, c - b, y);
}

void DrawPlus(TCanvas* canvas, int c, int y, int s) {
  const LegendColours col = LegendColoursFor(ColorMode);
  // With s = 30 this gives t = 3, L = 27, g = 3 and k = 14, so the crossbar spans rows y + 14 to y
  // + 20. RoundScaled matters for sizes such as 15, where 0.9 * s is 13.5 in decimals.
  const int t = Share(s, 11), L = RoundScaled(s, 0.9L), g = RoundScaled(s, 0.1L), k = RoundL(L / 2.0L);
  const int top = y + g, upper = y + g + k - t, lower = y + g + k + t, bottom = y + g + L;
  Fill(canvas, col.symbolFill,
       {{c - t, top}, {c + t, top}, {c + t, upper}, {c + k, upper}, {c + k, lower}, {c + t, lower}, {c + t, bottom},
        {c - t, bottom}, {c - t, lower}, {c - k, lower}, {c - k, upper}, {c - t, upper}, {c - t, top}});
  Line(canvas, col.symbolLight, c - t, top, c + t, top);
  Line(canvas, col.symbolDark, c + t + 1, top, c + t + 1, upper - 1);
  Line(canvas, col.symbolLight, c + t, upper, c + k, upper);
  Line(canvas, col.symbolDark, c + k + 1, upper, c + k + 1, lower + 1);
  Line(canvas, col.symbolDark, c + k + 1, lower + 1, c + t + 1, lower + 1);
  Line(canvas, col.symbolDark, c + t + 1, lower + 1, c + t + 1, bottom);
  Line(canvas, col.symbolDark, c + t, bottom + 1, c - t, bottom + 1);
  Line(canvas, col.symbolLight, c - t, bottom, c - t, lower);
  Line(canvas, col.symbolDark, c - t - 1, lower + 1, c - k - 1, lower + 1);
  Line(canvas, col.symbolLight, c - k, lower, c - k, upper);
  Line(canvas, col.symbolLight, c - k, upper, c - t, upper);
  Line(canvas, col.symbolLight, c - t, upper, c - t, top);
}

void DrawMinus(TCanvas* canvas, int c, int y, int s) {
  const LegendColours col = LegendColoursFor(ColorMode);
  const int t = Share(s, 11), k = RoundL(RoundScaled(s, 0.9L) / 2.0L);
  // The fixed 2 takes the place of the plus sign's margin g. At s = 20, where g is 2, both bars
  // start at y + 9; at s = 30 this one lies a pixel higher.
  const int upper = y + k - t + 2, lower = y + k + t + 2;
  Fill(canvas, col.symbolFill, {{c - k, upper}, {c + k, upper}, {c + k, lower}, {c - k, lower}});
  Line(canvas, col.symbolLight, c - k, upper, c + k, upper);
  Line(canvas, col.symbolDark, c + k + 1, upper, c + k + 1, lower + 1);
  Line(canvas, col.symbolDark, c + k + 1, lower + 1, c - k, lower + 1);
  Line(canvas, col.symbolLight, c - k, lower, c - k, upper);
}
