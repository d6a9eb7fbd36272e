/*
 * Plain colour, geometry, input and style types that need nothing from Qt. RGB packs three parts
 * into one number and the three Get functions take them out again, so both sides and every colour
 * constant must agree on the byte order.
 */
#pragma once
// Basic value types shared by every layer above the platform.
#include <cstdint>
#include <string>

using TColor = std::uint32_t;  // 0x00BBGGRR: red in the low byte

constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clOlive = 0x008080;
constexpr TColor clNavy = 0x800000;
constexpr TColor clPurple = 0x800080;
constexpr TColor clTeal = 0x808000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clBtnFace = 0xC0C0C0;  // the classic 3-D face colour

constexpr int GetRValue(TColor c) { return c & 0xFF; }
constexpr int GetGValue(TColor c) { return (c >> 8) & 0xFF; }
constexpr int GetBValue(TColor c) { return (c >> 16) & 0xFF; }
// Parts must lie in 0 to 255, as nothing masks them: RGB(255, 170, 0) gives 0x00AAFF, but a green
// of 256 would set the lowest bit of blue.
constexpr TColor RGB(int r, int g, int b) { return TColor(r) | (TColor(g) << 8) | (TColor(b) << 16); }

struct TPoint {
  int x = 0;
  int y = 0;
  bool operator==(const TPoint&) const = default;
};

struct TRect {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
  bool operator==(const TRect&) const = default;
};

enum class TBrushStyle { bsSolid, bsClear };

// Shift state of a key or mouse event.
enum TShiftFlag : std::uint8_t { ssShift = 1, ssAlt = 2, ssCtrl = 4, ssLeft = 8, ssRight = 16, ssMiddle = 32 };
using TShiftState = std::uint8_t;

enum class TMouseButton { mbLeft, mbRight, mbMiddle };

// The virtual destructor lets a derived object be deleted through a TObject pointer.
class TObject {
 public:
  virtual ~TObject() = default;
};
