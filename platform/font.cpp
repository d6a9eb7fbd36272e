#include "platform/font.h"

#include "platform/font_configuration.h"
#include "platform/text_layout.h"

#include <QByteArray>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>
#include <QString>
#include <QtEndian>
#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>
#include <utility>

// One drawable face at one pixel size and style: the font the glyphs are drawn with and the
// metrics the text is laid out with, which differ where a bold is drawn by emboldening the regular
// face but spaced as the bold face measures.
struct FontFace {
  QFont draw;
  QFont measure;
  QFontMetrics metrics;
  QFontMetrics drawMetrics;
  QFontMetrics widthMetrics;  // the measure font's widths and height, without running the glyphs' hinting
  bool spaced;  // glyphs placed one by one at the measured advances
  mutable std::unordered_map<std::string, int> widths;
};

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
  int TextWidth(const TFont& font, const std::string& text) override { return font.MeasureWidth(text); }
  int TextHeight(const TFont& font, const std::string&) override { return font.LineHeight(); }
};

QtTextMeasurer realMeasurer;
ITextMeasurer* measurer = &realMeasurer;

const QString kWineFonts = QStringLiteral("/usr/share/wine/fonts/");
// The bold Tahoma file carries the regular outlines (only its advances are wider) and is really
// bold only in its embedded bitmaps of 9 to 12 pixels. It is registered under a family of its own,
// so that "Tahoma" asked bold is the regular face emboldened by Qt; the bold file serves those four
// sizes and the bold advances at every size.
const QString kTahomaBold = QStringLiteral("Tahoma Bold Strikes");
bool tahomaBoldRegistered = false;
int generation = 0;  // counts registrations: faces built before one are built again

// A copy of a TrueType file whose naming table gives it another family (the table is appended and
// the directory points to it; FreeType does not check the checksums).
QByteArray WithFamilyName(QByteArray data, const QString& family, const QString& style) {
  if (data.size() < 12) return {};
  const auto u16 = [&](qsizetype at) { return qFromBigEndian<quint16>(data.constData() + at); };
  const int tables = u16(4);
  qsizetype entry = -1;
  for (int i = 0; i < tables; ++i) {
    const qsizetype at = 12 + 16 * qsizetype(i);
    if (at + 16 > data.size()) return {};
    if (data.mid(at, 4) == "name") entry = at;
  }
  if (entry < 0) return {};
  const std::pair<int, QString> names[] = {
      {1, family}, {2, style}, {4, family + QLatin1Char(' ') + style}, {6, QString(family).remove(QLatin1Char(' '))}};
  QByteArray records, strings;
  auto put16 = [](QByteArray& to, int v) {
    to.append(char((v >> 8) & 0xFF));
    to.append(char(v & 0xFF));
  };
  for (const auto& [id, text] : names) {
    QByteArray utf16;
    for (QChar c : text) put16(utf16, c.unicode());
    for (int v : {3, 1, 0x409, id, int(utf16.size()), int(strings.size())}) put16(records, v);
    strings += utf16;
  }
  QByteArray table;
  put16(table, 0);
  put16(table, int(std::size(names)));
  put16(table, 6 + int(records.size()));
  table += records + strings;
  while (data.size() % 4) data.append('\0');
  const quint32 offset = quint32(data.size());
  data += table;
  qToBigEndian<quint32>(offset, data.data() + entry + 8);
  qToBigEndian<quint32>(quint32(table.size()), data.data() + entry + 12);
  return data;
}

std::shared_ptr<FontFace> MakeFace(const std::string& name, int pixels, TFontStyles style) {
  const QString family = QString::fromStdString(MapFontFamily(name));
  auto font = [&](const QString& f) {
    QFont q(f);
    q.setPixelSize(pixels);
    q.setBold(style & fsBold);
    q.setItalic(style & fsItalic);
    q.setUnderline(style & fsUnderline);
    q.setStrikeOut(style & fsStrikeOut);
    q.setStyleStrategy(QFont::NoAntialias);
    return q;
  };
  QFont draw = font(family), measure = draw;
  bool spaced = false;
  if (family == QLatin1String("Tahoma") && (style & fsBold) && tahomaBoldRegistered) {
    measure = font(kTahomaBold);
    if (pixels >= 9 && pixels <= 12)
      draw = measure;
    else
      spaced = true;
  }
  // Widths and line heights come from the unhinted twin: the same numbers at a fraction of the cost.
  return std::make_shared<FontFace>(FontFace{draw, measure, QFontMetrics(measure), QFontMetrics(draw),
                                             QFontMetrics(UnhintedTwin(measure)), spaced, {}});
}

std::shared_ptr<FontFace> SharedFace(const std::string& name, int pixels, TFontStyles style) {
  using Key = std::tuple<std::string, int, TFontStyles>;
  static auto* faces = new std::map<Key, std::shared_ptr<FontFace>>();  // lives as long as Qt's fonts
  static int builtFor = 0;
  if (builtFor != generation) {
    faces->clear();
    builtFor = generation;
  }
  auto& face = (*faces)[Key{Lower(name), pixels, style}];
  if (!face) face = MakeFace(name, pixels, style);
  return face;
}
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

struct TFont::Cache {
  std::string name;
  int size;
  TFontStyles style;
  int generation;
  std::shared_ptr<FontFace> face;
};

// Defined here because unique_ptr needs the complete Cache type to delete it.
TFont::~TFont() = default;

const FontFace& TFont::Face() const {
  if (!cache_ || cache_->name != Name() || cache_->size != Size() || cache_->style != Style() ||
      cache_->generation != generation) {
    cache_ = std::make_unique<Cache>(
        Cache{Name(), Size(), Style(), generation, SharedFace(Name(), std::max(1, PixelSize()), Style())});
  }
  return *cache_->face;
}

QFont TFont::ToQFont() const { return Face().draw; }

const QFontMetrics& TFont::Metrics() const { return Face().metrics; }

int TFont::MeasureWidth(const std::string& text) const {
  auto& widths = Face().widths;
  const auto known = widths.find(text);
  if (known != widths.end()) return known->second;
  const int w = Face().widthMetrics.horizontalAdvance(QString::fromStdString(VisibleText(text)));
  widths.emplace(text, w);
  return w;
}

int TFont::LineHeight() const { return Face().widthMetrics.height(); }

void TFont::DrawText(QPainter& p, int x, int top, const std::string& text) const {
  const FontFace& face = Face();
  const QString s = QString::fromStdString(VisibleText(text));
  if (s.isEmpty()) return;
  const int baseline = top + face.metrics.ascent();
  if (!face.spaced) {
    p.setFont(face.draw);
    if (!DrawTextLine(p, face.draw, x, baseline, s)) p.drawText(QPoint(x, baseline), s);
    return;
  }
  // An emboldened glyph is a pixel wider than its advance; each takes that pixel, and what is
  // left of the width the bold face measures is spread evenly between them. The lines are drawn whole.
  QFont glyphs = face.draw;
  glyphs.setUnderline(false);
  glyphs.setStrikeOut(false);
  p.setFont(glyphs);
  const qsizetype count = s.size();
  const int extra = face.metrics.horizontalAdvance(s) - face.drawMetrics.horizontalAdvance(s) - int(count);
  for (qsizetype i = 0; i < count; ++i) {
    const qsizetype n = s[i].isHighSurrogate() && i + 1 < count ? 2 : 1;
    const int at = face.drawMetrics.horizontalAdvance(s.left(i)) + int(i) + int(extra * i / count);
    p.drawText(QPoint(x + at, baseline), s.mid(i, n));
    i += n - 1;
  }
  const int width = face.metrics.horizontalAdvance(s);
  const int thick = std::max(1, face.metrics.lineWidth());
  const QColor ink = p.pen().color();
  if (face.draw.underline()) p.fillRect(x, baseline + face.metrics.underlinePos(), width, thick, ink);
  if (face.draw.strikeOut()) p.fillRect(x, baseline - face.metrics.strikeOutPos(), width, thick, ink);
}

std::string VisibleText(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x20 || c == 0x7F) continue;
    // U+0080 to U+009F, where the code page's unassigned bytes land.
    if (c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) <= 0x9F) {
      ++i;
      continue;
    }
    out += text[i];
  }
  return out;
}

void RegisterPlatformFonts() {
  static bool done = false;
  if (done) return;
  done = true;
  ++generation;
  UseOwnFontConfiguration();
  QFontDatabase::addApplicationFont(kWineFonts + QStringLiteral("tahoma.ttf"));
  QFile bold(kWineFonts + QStringLiteral("tahomabd.ttf"));
  if (bold.open(QIODevice::ReadOnly)) {
    const QByteArray renamed = WithFamilyName(bold.readAll(), kTahomaBold, QStringLiteral("Bold"));
    tahomaBoldRegistered = !renamed.isEmpty() && QFontDatabase::addApplicationFontFromData(renamed) >= 0;
  }
}

std::string MapFontFamily(const std::string& faceName) {
  // The stand-ins were chosen by measuring the layouts' texts against their boxes and the evenness
  // of their letter spacing at the sizes the forms use. The old one-size bitmap faces are drawn in
  // Tahoma, which scales to every size they are asked for.
  static const std::pair<const char*, const char*> kFamilies[] = {
      {"tahoma", "Tahoma"},
      {"small fonts", "Tahoma"},
      {"ms sans serif", "Tahoma"},
      {"system", "Arimo"},
      {"times new roman", "Tinos"},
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
