// Number classes, cell colours and the range of new soldier numbers.
#include "battle/grid.h"
#include "battle/state.h"
#include "platform/rtl.h"

namespace {

struct CellColours {
  TColor fill, light, dark;
};

constexpr TColor EmptyClassColour = 0x808080;

CellColours ColoursOf(int n) {
  const int cls = NumberClass(n);
  if (cls == 0) return {EmptyClassColour, EmptyClassColour, EmptyClassColour};
  if (ColorMode == 1) return {0xC0C0C0, 0xFFFFFF, 0x808080};
  switch (cls) {
    case 2: return {0xEFD023, 0xFFE033, 0xCFB003};
    case 3: return {0x29E733, 0x49F753, 0x09B713};
    case 4: return {0x1A92D2, 0x2AA2E2, 0x0A72B2};
    case 5: return {0xF18BF3, 0xFF9BFF, 0xD16BD3};
    default: return {0xCAB8B3, 0xDAC8C3, 0xAA9893};
  }
}

}  // namespace

int NumberClass(int n) {
  if (n == 0) return 0;
  for (int d : {5, 4, 3, 2})
    if (n % d == 0) return d;
  return 7;
}

// While the battle is stopped nobody draws, so the colour asked for does not matter.
TColor CellColor(int n) { return BattleStopped == 1 ? clBlack : ColoursOf(n).fill; }
TColor CellLightColor(int n) { return BattleStopped == 1 ? clBlack : ColoursOf(n).light; }
TColor CellDarkColor(int n) { return BattleStopped == 1 ? clBlack : ColoursOf(n).dark; }

int LargestSoldierNumber() {
  if (GameMode == 4) return 15;
  switch (Level) {
    case 1: return 5;
    case 2: return 8;
    case 3: return 12;
    case 4: case 5: return 14;
    case 6: case 7: return 15;
    case 8: case 9: return 16;
    case 10: return 17;
    default: break;
  }
  if (Level >= 11 && Level <= 20) return 19 + 2 * (Level - 11);
  return 39;
}

int NewSoldierNumber() {
  // Nobody asks while the battle is stopped; answer with a valid soldier and leave the generator alone.
  if (BattleStopped == 1) return 1;
  const int largest = LargestSoldierNumber();
  MaxSoldierNumber = largest;
  return 1 + Random(largest);
}

int LeftCannonStartRow() { return Round(Rows / 2.0); }
