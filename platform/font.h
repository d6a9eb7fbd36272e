#pragma once
// Fonts as the forms describe them: a face name, a size in points at 96 dpi, a colour and a style.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/prop.h"
#include "platform/types.h"

class QFont;
class QFontMetrics;
class QPainter;
struct FontFace;

enum TFontStyle : std::uint8_t { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using TFontStyles = std::uint8_t;

class TFont {
 public:
  TFont();
  ~TFont();
  TFont(const TFont&) = delete;
  TFont& operator=(const TFont&) = delete;
  void Assign(const TFont& other);

  Prop<std::string> Name;
  Prop<int> Size;
  Prop<TColor> Color;
  Prop<TFontStyles> Style;

  // Runs after any property changes (labels re-measure themselves).
  std::function<void()> OnChange;

  // Character height in pixels: MulDiv(Size, 96, 72).
  int PixelSize() const;
  // The Qt font for drawing: the mapped family, pixel size, style, no antialiasing.
  QFont ToQFont() const;
  // The metrics the text is laid out with. Both are shared by every font of the same name, size
  // and style, and kept until one of those changes.
  const QFontMetrics& Metrics() const;
  // The width of a single line of text, remembered per font.
  int MeasureWidth(const std::string& text) const;
  // The height of a line of text (Metrics().height(), without making the face that draws).
  int LineHeight() const;
  // Draws one line of text with the top of its cell at `top`, in the pen of `p`.
  void DrawText(QPainter& p, int x, int top, const std::string& text) const;

 private:
  struct Cache;
  const FontFace& Face() const;
  mutable std::unique_ptr<Cache> cache_;
};

// Registers the bundled Windows-style fonts the forms use with Qt. Safe to call more than once.
void RegisterPlatformFonts();

// The text as drawn on one line: control characters (C0, DEL and C1) take no room and show nothing.
std::string VisibleText(const std::string& text);

// The installed family that stands in for a face name, matched case-insensitively
// ("tahoma" -> Tahoma, "Times New Roman" -> Tinos, "Verdana" -> DejaVu Sans ...).
std::string MapFontFamily(const std::string& faceName);

// Text measuring: the real one asks Qt; tests may inject their own.
class ITextMeasurer {
 public:
  virtual ~ITextMeasurer() = default;
  virtual int TextWidth(const TFont& font, const std::string& text) = 0;
  virtual int TextHeight(const TFont& font, const std::string& text) = 0;
};
ITextMeasurer& TextMeasurer();
void SetTextMeasurer(ITextMeasurer* m);  // nullptr restores the real one
