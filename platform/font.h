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
  // Its metrics. Both are kept until the name, size or style changes.
  const QFontMetrics& Metrics() const;

 private:
  struct Cache;
  const Cache& Current() const;
  QFont BuildQFont() const;
  mutable std::unique_ptr<Cache> cache_;
};

// Registers the bundled Windows-style fonts with Qt. Safe to call more than once.
void RegisterPlatformFonts();

// The installed family that stands in for a face name, matched case-insensitively
// ("tahoma" -> Tahoma, "Times New Roman" -> Liberation Serif, "Verdana" -> DejaVu Sans ...).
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
