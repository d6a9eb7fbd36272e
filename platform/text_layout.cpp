#include "platform/text_layout.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QLineF>
#include <QPainter>
#include <QPen>
#include <QRawFont>
#include <QRect>
#include <QString>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <vector>

QFont UnhintedTwin(const QFont& font) {
  QFont u = font;
  u.setHintingPreference(QFont::PreferNoHinting);
  return u;
}

namespace {
// Lays `text` out on one line in the unhinted twin of `font`, the characters at `apart` shaped apart
// from their neighbours as underlined ones are, and takes its glyph runs into `font` itself; false
// when some glyphs come from another face.
bool LayOutLine(QTextLayout& layout, const QFont& font, const std::vector<int>& apart, QTextLine& line,
                QList<QGlyphRun>& runs) {
  QList<QTextLayout::FormatRange> formats;
  for (int at : apart) {
    QTextLayout::FormatRange range;
    range.start = at;
    range.length = 1;
    range.format.setFontUnderline(true);
    formats.append(range);
  }
  layout.setFont(UnhintedTwin(font));
  layout.setFormats(formats);
  layout.beginLayout();
  line = layout.createLine();
  line.setLineWidth(0x01000000);
  line.setPosition(QPointF(0, 0));
  layout.endLayout();
  runs = layout.glyphRuns();
  if (layout.lineCount() != 1 || runs.isEmpty()) return false;
  const QString family = QRawFont::fromFont(layout.font()).familyName();
  const QRawFont raw = QRawFont::fromFont(font);
  for (QGlyphRun& run : runs) {
    if (run.rawFont().familyName() != family) return false;
    run.setRawFont(raw);
    run.setUnderline(false);
  }
  return true;
}

// The line under text drawn from `x` to `x + width` on `baseline`, where the toolkit draws it.
void DrawUnderline(QPainter& p, const QFontMetricsF& m, double x, double baseline, double width) {
  // Half a pixel below the face's underline position rounded up, kept within its descent, as thick
  // as the face says.
  const QPen old = p.pen();
  const QBrush oldBrush = p.brush();
  p.setBrush(Qt::NoBrush);
  QPen pen = old;
  pen.setStyle(Qt::SolidLine);
  pen.setWidthF(m.lineWidth());
  pen.setCapStyle(Qt::FlatCap);
  const qreal offset = m.underlinePos();
  qreal below = std::ceil(offset) + 0.5;
  if (offset <= m.descent()) below = std::min(below, m.descent() - 0.5);
  p.setPen(pen);
  p.drawLine(QLineF(std::floor(x), baseline + below, std::floor(x + width), baseline + below));
  p.setPen(old);
  p.setBrush(oldBrush);
}
}  // namespace

bool DrawTextLine(QPainter& p, const QFont& font, double x, double baseline, const QString& text) {
  if (font.strikeOut()) return false;
  QTextLayout layout(text);
  QTextLine line;
  QList<QGlyphRun> runs;
  if (!LayOutLine(layout, font, {}, line, runs)) return false;
  for (const QGlyphRun& run : runs) p.drawGlyphRun(QPointF(x, baseline - line.ascent()), run);
  // The line runs the text's advance, not over the last glyph's overhang as the natural width does.
  if (font.underline()) DrawUnderline(p, QFontMetricsF(font), x, baseline, line.cursorToX(int(text.size())));
  return true;
}

bool DrawTextInRect(QPainter& p, const QRect& rect, int flags, const QString& str) {
  constexpr int kHandled = Qt::AlignLeft | Qt::AlignRight | Qt::AlignHCenter | Qt::AlignTop | Qt::AlignBottom |
                           Qt::AlignVCenter | Qt::TextShowMnemonic | Qt::TextHideMnemonic | Qt::TextSingleLine;
  if ((flags & ~kHandled) || p.layoutDirection() == Qt::RightToLeft || str.isEmpty() || str.isRightToLeft())
    return false;
  const QFont font = p.font();
  if (font.strikeOut() || font.underline()) return false;
  // The "&" marks: each takes the next character as it is, which is underlined unless it is a
  // second "&" or the marks are hidden; a last "&" goes.
  QString text;
  std::vector<int> underlined;
  const bool marks = flags & (Qt::TextShowMnemonic | Qt::TextHideMnemonic);
  for (qsizetype i = 0; i < str.size(); ++i) {
    const QChar c = str[i];
    if (c == u'\n' || c == u'\r' || c == u'\t' || c == QChar::LineSeparator || c == QChar(0x9c)) return false;
    if (marks && c == u'&') {
      if (++i == str.size()) break;
      if (str[i] != u'&' && !(flags & Qt::TextHideMnemonic)) underlined.push_back(int(text.size()));
    }
    text += str[i];
  }
  if (text.isEmpty()) return true;
  // The underlined characters are shaped apart from their neighbours, as the toolkit does it.
  QTextLayout layout(text);
  QTextLine line;
  QList<QGlyphRun> runs;
  if (!LayOutLine(layout, font, underlined, line, runs)) return false;
  const QRectF r(rect);
  // Across, the advances are the font's own; down, the line is as high as the drawing font's ascent
  // and descent, which the unhinted twin does not round alike.
  const QFontMetricsF m(font);
  const qreal height = m.ascent() + m.descent(), width = line.naturalTextWidth(), advance = line.horizontalAdvance();
  const qreal yoff = (flags & Qt::AlignBottom) ? r.height() - height : (flags & Qt::AlignVCenter) ? (r.height() - height) / 2 : 0;
  const qreal boxX = (flags & Qt::AlignRight) ? r.width() - width : (flags & Qt::AlignHCenter) ? (r.width() - width) / 2 : 0;
  const qreal x = (flags & Qt::AlignRight) ? r.width() - advance : (flags & Qt::AlignHCenter) ? (r.width() - advance) / 2 : 0;
  const bool clip = !r.contains(QRectF(r.x() + boxX, r.y() + yoff, width, height));
  if (clip) {
    p.save();
    p.setClipRect(r, Qt::IntersectClip);
  }
  // The toolkit cuts the line's place to a 64th of a pixel (towards zero) first, and places the
  // glyphs exactly from there.
  const auto to64th = [](qreal v) { return std::trunc(v * 64) / 64; };
  const qreal left = to64th(r.x() + x), baseline = to64th(r.y() + yoff) + m.ascent();
  for (const QGlyphRun& run : runs) p.drawGlyphRun(QPointF(left, baseline - line.ascent()), run);
  for (int at : underlined)
    DrawUnderline(p, m, left + line.cursorToX(at), baseline, line.cursorToX(at + 1) - line.cursorToX(at));
  if (clip) p.restore();
  return true;
}
