/*
 * Paints a bevelled shield in a player's colours on a picture's canvas. DrawShield takes its
 * colour set from ShieldColoursFor and lays filled polygons over one another, from the background
 * through the body and inner field to the bevels and the rim's face. Later shapes cover earlier
 * ones, so their order is part of the result. The bevel offsets are fixed pixel counts, so a
 * larger shield gets a larger field and not a thicker rim.
 */
#include "battle/shieldfigure.h"

#include <vector>

#include "battle/layoutmath.h"
#include "battle/state.h"
#include "platform/canvas.h"

// The values stand in the order background, main, inner, light, dark. Any player other than 1 gets
// the right player's set and any mode other than 1 the 256-colour set; the inner field is the same
// dark red in all four.
ShieldColours ShieldColoursFor(int colorMode, int player) {
  const bool left = player == 1;
  if (colorMode == 1)
    return left ? ShieldColours{0x000000, 0x0000FF, 0x000080, 0x0000FF, 0x000070}
                : ShieldColours{0x000000, 0xFF0000, 0x000080, 0xFF0000, 0x800000};
  return left ? ShieldColours{0x004000, 0x0000C0, 0x000080, 0x0000FF, 0x00006A}
              : ShieldColours{0x004000, 0x802020, 0x000080, 0xFF0000, 0x6A0000};
}

void DrawShield(int w, int bodyHeight, int tipHalfWidth, int tipDepth, int player, int fullHeight,
                TImage* picture) {
  const int W = w, H = bodyHeight, S = tipHalfWidth, Y = tipDepth, F = fullHeight;
  // C is the middle on which the tip hangs. For width 170, body height 75, half width 11 and depth
  // 9, the tip spreads about 11 pixels to each side of x = 85 and reaches down to y = 84.
  const int C = RoundL(W / 2.0L);
  const ShieldColours k = ShieldColoursFor(ColorMode, player);
  TCanvas* canvas = picture->Canvas();
  canvas->Brush->Style = TBrushStyle::bsSolid;
  auto polygon = [canvas](TColor colour, const std::vector<TPoint>& points) {
    // Pen and brush get the same colour, so the outline belongs to the shape and no edge of
    // another colour shows.
    canvas->Pen->Color = colour;
    canvas->Brush->Color = colour;
    canvas->Polygon(points);
  };

  // Covers the full height, including the strips beside the tip, so nothing of an earlier picture
  // remains there.
  polygon(k.background, {{0, 0}, {W, 0}, {W, F}, {0, F}, {0, 0}});
  // The body.
  polygon(k.main, {{0, 0}, {W, 0}, {W, H - 7}, {W - 1, H - 5}, {W - 2, H - 3}, {W - 3, H - 2},
                   {W - 5, H - 1}, {W - 7, H}, {C + S - 2, H}, {C, H + Y - 1}, {C - S + 2, H - 1},
                   {7, H - 1}, {5, H - 1}, {3, H - 2}, {2, H - 3}, {1, H - 5}, {0, H - 7}, {0, 0}});
  // The inner field.
  polygon(k.inner, {{5, 5}, {W - 5, 5}, {W - 5, H - 7}, {W - 6, H - 6}, {W - 7, H - 5}, {C + S - 5, H - 5},
                    {C, H + Y - 5}, {C - S + 5, H - 5}, {7, H - 5}, {6, H - 6}, {5, H - 7}, {5, 5}});
  // Highlight of the outer rim, top and left.
  polygon(k.light, {{W, 0}, {0, 0}, {0, H - 7}, {1, H - 5}, {2, H - 3}, {3, H - 3}, {2, H - 5}, {1, H - 7},
                    {1, 1}, {W, 1}, {W, 0}});
  // Highlight along the bottom and the right of the inner field.
  polygon(k.light, {{7, H - 4}, {C - S + 4, H - 4}, {C, H + Y - 6}, {C + S - 4, H - 4}, {W - 7, H - 4},
                    {W - 5, H - 5}, {W - 4, H - 7}, {W - 4, 4}, {W - 5, 4}, {W - 5, H - 7}, {W - 6, H - 6},
                    {W - 7, H - 5}, {C + S - 5, H - 5}, {C, H + Y - 7}, {C - S + 5, H - 5}, {7, H - 5},
                    {7, H - 4}});
  // Shadow along the top and the left of the inner field.
  polygon(k.dark, {{W - 4, 4}, {4, 4}, {4, H - 7}, {5, H - 5}, {5, H - 7}, {5, 5}, {W - 5, 5}, {W - 5, 4}});
  // Shadow of the outer rim, bottom and right.
  polygon(k.dark, {{3, H - 2},     {5, H - 1},     {7, H},         {C - S + 1, H}, {C, H + Y},
                   {C + S - 1, H}, {W - 7, H},     {W - 5, H - 1}, {W - 3, H - 2}, {W - 2, H - 3},
                   {W - 1, H - 5}, {W, H - 7},     {W, 1},         {W - 1, 1},     {W - 1, H - 7},
                   {W - 2, H - 5}, {W - 3, H - 3}, {W - 5, H - 2}, {W - 7, H - 1}, {C + S, H - 1},
                   {C, H + Y - 1}, {C - S, H - 1}, {7, H - 1},     {5, H - 2},     {3, H - 3},
                   {2, H - 3},     {2, H - 3},     {3, H - 2}});
  // The rim's face between the two bevels.
  polygon(k.main, {{1, 1},         {1, H - 7},     {2, H - 5},         {3, H - 3},         {5, H - 2},
                   {7, H - 1},     {C - S + 1, H - 1}, {C, H + Y - 2}, {C + S - 1, H - 1}, {W - 7, H - 1},
                   {W - 5, H - 2}, {W - 3, H - 3}, {W - 2, H - 5},     {W - 1, H - 7},     {W - 1, 1},
                   {2, 1},         {4, 4},         {W - 4, 4},         {W - 4, H - 7},     {W - 5, H - 6},
                   {W - 7, H - 4}, {C + S - 4, H - 4}, {C, H + Y - 6}, {C - S + 4, H - 4}, {7, H - 4},
                   {5, H - 5},     {4, H - 7},     {4, 4},             {1, 1}});
  if (Y != 0) return;
  // Without a tip the tip's points fold into a notch at the centre; these lines close the edge.
  const struct {
    int dy;
    TColor colour;
  } closing[] = {{0, k.dark},  {1, k.main},  {2, k.main},  {4, k.main},
                 {5, k.light}, {6, k.inner}, {7, k.inner}};
  // From the bottom edge upwards the lines repeat the order of the bevel: dark edge, rim face,
  // highlight, inner field.
  for (const auto& line : closing) {
    canvas->Pen->Color = line.colour;
    canvas->MoveTo(C - 5, H - line.dy);
    canvas->LineTo(C + 5, H - line.dy);
  }
}
