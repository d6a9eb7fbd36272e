/*
 * Keeps a font description in observable properties and turns it into a Qt font with matching
 * metrics on demand. A property change only runs OnChange; the next request for the font or
 * metrics finds the cached name, size or style out of date and rebuilds both. Building maps the
 * face name to an installed family, then swaps in Tahoma where a one-size face lacks the wanted
 * size. Text measuring goes through a replaceable pointer whose default uses these same metrics,
 * so measured and drawn widths agree.
 */
#include "platform/font.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <algorithm>
#include <cstdint>
#include <utility>

namespace {
// The Windows MulDiv: a * b / c rounded to the nearest, halves away from zero (c > 0).
int MulDiv(int a, int b, int c) {
  // The product is formed in 64 bits so that it cannot overflow. Integer division truncates, hence
  // the added half: 8 * 96 = 768, plus 36 is 804, and 804 / 72 gives 11.
  const std::int64_t n = std::int64_t(a) * b;
  return int(n >= 0 ? (n + c / 2) / c : -((-n + c / 2) / c));
}

std::string Lower(std::string s) {
  for (char& ch : s)
    if (ch >= 'A' && ch <= 'Z') ch = char(ch - 'A' + 'a');
  return s;
}

class QtTextMeasurer : public ITextMeasurer {
 public:
  int TextWidth(const TFont& font, const std::string& text) override {
    return font.Metrics().horizontalAdvance(QString::fromStdString(text));
  }
  int TextHeight(const TFont& font, const std::string&) override { return font.Metrics().height(); }
};

QtTextMeasurer realMeasurer;
ITextMeasurer* measurer = &realMeasurer;
}  // namespace

TFont::TFont() : Name(std::string("MS Sans Serif")), Size(8), Color(clBlack), Style(0) {
  // The handlers keep this pointer, which is sound because a TFont cannot be copied or moved.
  auto changed = [this] {
    if (OnChange) OnChange();
  };
  Name.Bind([changed](const std::string&) { changed(); });
  Size.Bind([changed](const int&) { changed(); });
  Color.Bind([changed](const TColor&) { changed(); });
  Style.Bind([changed](const TFontStyles&) { changed(); });
}

void TFont::Assign(const TFont& other) {
  Name.SetQuiet(other.Name);
  Size.SetQuiet(other.Size);
  Color.SetQuiet(other.Color);
  Style.SetQuiet(other.Style);
  if (OnChange) OnChange();
}

int TFont::PixelSize() const { return MulDiv(Size, 96, 72); }

namespace {
// The look-alikes of the old bitmap faces come in one size only; any other size is drawn in the
// scalable Tahoma, as the old system scaled them.
QString DrawableFamily(const QString& family, int pixelSize) {
  static const std::pair<const char*, int> kOneSizeFaces[] = {
      {"MS Sans Serif", 11},  // 8 points
      {"Small Fonts", 9},     // 7 points
      {"System", 13},         // 10 points
  };
  // The comparison is case-sensitive and relies on MapFontFamily having normalised the spelling
  // first.
  for (const auto& [face, pixels] : kOneSizeFaces)
    if (family == QLatin1String(face)) return pixelSize == pixels ? family : QStringLiteral("Tahoma");
  return family;
}
}  // namespace

struct TFont::Cache {
  std::string name;
  int size;
  TFontStyles style;
  QFont font;
  QFontMetrics metrics;
};

// Defined here because unique_ptr needs the complete Cache type to delete it.
TFont::~TFont() = default;

const TFont::Cache& TFont::Current() const {
  // Colour is left out, as it does not affect the QFont. A rebuild frees the old entry, so a
  // reference from Metrics() must not be held across a change of name, size or style.
  if (!cache_ || cache_->name != Name() || cache_->size != Size() || cache_->style != Style()) {
    const QFont f = BuildQFont();
    cache_ = std::make_unique<Cache>(Cache{Name(), Size(), Style(), f, QFontMetrics(f)});
  }
  return *cache_;
}

QFont TFont::ToQFont() const { return Current().font; }

const QFontMetrics& TFont::Metrics() const { return Current().metrics; }

QFont TFont::BuildQFont() const {
  const TFontStyles s = Style;
  // Qt needs a pixel size above zero, so a Size of 0 gives 1 pixel.
  const int pixels = std::max(1, PixelSize());
  QFont f(DrawableFamily(QString::fromStdString(MapFontFamily(Name)), pixels));
  f.setPixelSize(pixels);
  f.setBold(s & fsBold);
  f.setItalic(s & fsItalic);
  f.setUnderline(s & fsUnderline);
  f.setStrikeOut(s & fsStrikeOut);
  f.setStyleStrategy(QFont::NoAntialias);
  return f;
}

void RegisterPlatformFonts() {
  static bool done = false;
  if (done) return;
  done = true;
  const QDir dir(QStringLiteral("/usr/share/wine/fonts"));
  for (const QString& file : dir.entryList({QStringLiteral("*.ttf")}, QDir::Files, QDir::Name))
    QFontDatabase::addApplicationFont(dir.filePath(file));
}

std::string MapFontFamily(const std::string& faceName) {
  static const std::pair<const char*, const char*> kFamilies[] = {
      {"tahoma", "Tahoma"},
      {"small fonts", "Small Fonts"},
      {"ms sans serif", "MS Sans Serif"},
      {"system", "System"},
      {"times new roman", "Liberation Serif"},
      {"arial", "Liberation Sans"},
      {"courier new", "Liberation Mono"},
      {"verdana", "DejaVu Sans"},
  };
  const std::string key = Lower(faceName);
  for (const auto& [face, family] : kFamilies)
    if (key == face) return family;
  return faceName;
}

ITextMeasurer& TextMeasurer() { return *measurer; }

// The pointer is borrowed: the measurer must outlive its use here.
void SetTextMeasurer(ITextMeasurer* m) { measurer = m ? m : &realMeasurer; }
