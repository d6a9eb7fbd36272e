#pragma once
// The heraldic shield behind the score panels and the key legends: a bevelled rim in the player's
// colour around a dark red field, over the background colour of the battle's surroundings.
#include "platform/controls.h"
#include "platform/types.h"

struct ShieldColours {
  TColor background, main, inner, light, dark;
};

// The five colours of a player's shield (1 left, red; 2 right, blue) in a colour mode (1 or 2).
ShieldColours ShieldColoursFor(int colorMode, int player);

// Draws a shield of width w whose bottom edge lies at y = bodyHeight, with a tip tipHalfWidth wide to
// each side reaching tipDepth below that edge (0 and 0: a flat bottom), over a background fullHeight
// high, on the picture's canvas. Reads ColorMode.
void DrawShield(int w, int bodyHeight, int tipHalfWidth, int tipDepth, int player, int fullHeight,
                TImage* picture);
