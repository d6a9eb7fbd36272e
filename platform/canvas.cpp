#include "platform/canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <limits>

#include "platform/raster.h"

TRect UnionBox(const TRect& a, const TRect& b) {
  if (a.Left >= a.Right || a.Top >= a.Bottom) return b;
  if (b.Left >= b.Right || b.Top >= b.Bottom) return a;
  return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right), std::max(a.Bottom, b.Bottom)};
}

unsigned ToQRgb(TColor c) {
  return 0xFF000000u | (unsigned(GetRValue(c)) << 16) | (unsigned(GetGValue(c)) << 8) | unsigned(GetBValue(c));
}

TColor FromQRgb(unsigned rgb) { return RGB(int((rgb >> 16) & 0xFF), int((rgb >> 8) & 0xFF), int(rgb & 0xFF)); }

// A picture of one to 256 colours is kept at a byte a pixel: a whole-screen frame of lines takes a
// quarter of the memory. It becomes a 32-bit one when a 257th colour is drawn or when the toolkit
// must paint a picture on it, with the same pixels.
void MakeDrawable(QImage& image) {
  if (image.format() == QImage::Format_Indexed8) image.convertTo(QImage::Format_RGB32);
}

int BytesPerPixelInPlace(const QImage& image) {
  const QImage::Format f = image.format();
  if (f == QImage::Format_RGB32 || f == QImage::Format_ARGB32 || f == QImage::Format_ARGB32_Premultiplied) return 4;
  return f == QImage::Format_Indexed8 ? 1 : 0;
}

namespace {
// Writes opaque pixels; the 32-bit and the 8-bit formats are written in place, anything else through
// QImage.
class Surface {
 public:
  explicit Surface(QImage* image) : image_(image) {
    if (!image_ || image_->isNull()) return;
    w_ = image_->width();
    h_ = image_->height();
    const int size = BytesPerPixelInPlace(*image_);
    indexed_ = size == 1;
    if (size) Bits();
  }
  bool Empty() const { return w_ <= 0 || h_ <= 0; }
  int Width() const { return w_; }
  int Height() const { return h_; }

  void Put(int x, int y, unsigned rgb) {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
    if (const int i = Index(rgb); i >= 0)
      bits_[qsizetype(y) * stride_ + x] = uchar(i);
    else if (bits_)
      Row(y)[x] = rgb;
    else
      image_->setPixel(x, y, rgb);
  }
  // Pixels x0..x1-1 of row y, already clipped by the caller.
  void Span(int y, int x0, int x1, unsigned rgb) {
    if (const int i = Index(rgb); i >= 0) {
      std::memset(bits_ + qsizetype(y) * stride_ + x0, i, std::size_t(x1 - x0));
    } else if (bits_) {
      std::fill(Row(y) + x0, Row(y) + x1, rgb);
    } else {
      for (int x = x0; x < x1; ++x) image_->setPixel(x, y, rgb);
    }
  }
  // Pixels y0..y1-1 of column x, already clipped by the caller.
  void Column(int x, int y0, int y1, unsigned rgb) {
    if (const int i = Index(rgb); i >= 0) {
      for (int y = y0; y < y1; ++y) bits_[qsizetype(y) * stride_ + x] = uchar(i);
    } else if (bits_) {
      for (int y = y0; y < y1; ++y) Row(y)[x] = rgb;
    } else {
      for (int y = y0; y < y1; ++y) image_->setPixel(x, y, rgb);
    }
  }
  // Lets the toolkit paint `area` (clipped here) of an 8-bit picture: on a 32-bit copy of it, whose
  // pixels are then written back.
  template <class Draw>
  void Paint(QRect area, Draw&& draw) {
    area &= QRect(0, 0, w_, h_);
    if (area.isEmpty()) return;
    QImage copy = image_->copy(area).convertToFormat(QImage::Format_RGB32);
    {
      QPainter p(&copy);
      p.translate(-area.topLeft());
      draw(p);
    }
    for (int y = 0; y < copy.height(); ++y) {
      const auto* row = reinterpret_cast<const std::uint32_t*>(copy.constScanLine(y));
      for (int x = 0; x < copy.width(); ++x) Put(area.left() + x, area.top() + y, row[x]);
    }
  }
  // The box x0..x1-1 by y0..y1-1, clipped here.
  void Box(int x0, int y0, int x1, int y1, unsigned rgb) {
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, w_);
    y1 = std::min(y1, h_);
    for (int y = y0; y < y1; ++y)
      if (x0 < x1) Span(y, x0, x1, rgb);
  }

 private:
  void Bits() {
    bits_ = image_->bits();
    stride_ = image_->bytesPerLine();
  }
  // In an 8-bit picture, the colour's index in its table, which takes it if it is new; -1 in any
  // other picture, and in one that had all 256 colours and has just become a 32-bit picture.
  int Index(unsigned rgb) {
    if (!indexed_) return -1;
    if (rgb == lastRgb_ && last_ >= 0) return last_;
    return Look(rgb);
  }
  int Look(unsigned rgb) {
    const int count = image_->colorCount();
    int at = 0;
    while (at < count && image_->color(at) != rgb) ++at;
    if (at == count && count >= 256) {
      indexed_ = false;
      MakeDrawable(*image_);
      Bits();
      return -1;
    }
    if (at == count) {
      image_->setColorCount(count + 1);
      image_->setColor(at, rgb);
      Bits();
    }
    lastRgb_ = rgb;
    return last_ = at;
  }
  std::uint32_t* Row(int y) { return reinterpret_cast<std::uint32_t*>(bits_ + qsizetype(y) * stride_); }
  QImage* image_;
  uchar* bits_ = nullptr;
  qsizetype stride_ = 0;
  int w_ = 0, h_ = 0;
  bool indexed_ = false;  // an 8-bit picture, its pixels indices into its colour table
  int last_ = -1;         // the index of the colour last looked up
  unsigned lastRgb_ = 0;
};

QColor QtColor(TColor c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }
}  // namespace


void TCanvas::Changed(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) {
  if (drawn_ && x1 < x2 && y1 < y2) {
    // Unclipped: a kept drawing may be copied where its spill would not be clipped away.
    auto clamp = [](std::int64_t v) {
      return int(std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    };
    *drawn_ = UnionBox(*drawn_, {clamp(x1), clamp(y1), clamp(x2), clamp(y2)});
  }
  if (!OnChange) return;
  TRect box{0, 0, 0, 0};
  if (image_) {
    box = {int(std::max<std::int64_t>(x1, 0)), int(std::max<std::int64_t>(y1, 0)),
           int(std::min<std::int64_t>(x2, image_->width())), int(std::min<std::int64_t>(y2, image_->height()))};
    if (box.Left >= box.Right || box.Top >= box.Bottom) box = {0, 0, 0, 0};
  }
  OnChange(box);
}

namespace {
// The box of a figure through these points, its last row and column included.
TRect PointsBox(std::initializer_list<TPoint> points) {
  TRect r{points.begin()->x, points.begin()->y, points.begin()->x, points.begin()->y};
  for (const TPoint& p : points) {
    r.Left = std::min(r.Left, p.x);
    r.Top = std::min(r.Top, p.y);
    r.Right = std::max(r.Right, p.x);
    r.Bottom = std::max(r.Bottom, p.y);
  }
  auto after = [](int v) { return v == std::numeric_limits<int>::max() ? v : v + 1; };
  return {r.Left, r.Top, after(r.Right), after(r.Bottom)};
}

}  // namespace

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  Surface s(Target());
  if (s.Empty()) return;
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  if (x2 > x1 && y2 > y1) {
    if (brush_.Style() != TBrushStyle::bsClear) s.Box(x1 + 1, y1 + 1, x2 - 1, y2 - 1, ToQRgb(brush_.Color));
    const unsigned pen = ToQRgb(pen_.Color);
    s.Box(x1, y1, x2, y1 + 1, pen);
    s.Box(x1, y2 - 1, x2, y2, pen);
    s.Box(x1, y1, x1 + 1, y2, pen);
    s.Box(x2 - 1, y1, x2, y2, pen);
  }
  Changed(x1, y1, x2, y2);
}

void TCanvas::FillRect(const TRect& r) {
  Surface s(Target());
  if (s.Empty()) return;
  if (brush_.Style() == TBrushStyle::bsClear) return Changed(0, 0, 0, 0);
  s.Box(r.Left, r.Top, r.Right, r.Bottom, ToQRgb(brush_.Color));
  Changed(r.Left, r.Top, r.Right, r.Bottom);
}

void TCanvas::Polygon(const std::vector<TPoint>& points) {
  Surface s(Target());
  if (s.Empty()) return;
  if (brush_.Style() != TBrushStyle::bsClear) {
    const unsigned brush = ToQRgb(brush_.Color);
    RasterPolygonFill(points, s.Width(), s.Height(), [&](int y, int x0, int x1) { s.Span(y, x0, x1, brush); });
  }
  const unsigned pen = ToQRgb(pen_.Color);
  auto plot = [&](int x, int y) { s.Put(x, y, pen); };
  // Each edge leaves out its end point, which the next edge starts with; the last edge closes the
  // figure on the first point, so every vertex is painted.
  if (points.size() >= 2) {
    for (size_t k = 0; k < points.size(); ++k)
      RasterLine(points[k], points[(k + 1) % points.size()], s.Width(), s.Height(), plot);
  }
  if (points.empty()) return Changed(0, 0, 0, 0);
  TRect box = PointsBox({points[0]});
  for (const TPoint& p : points) box = UnionBox(box, PointsBox({p}));
  Changed(box.Left, box.Top, box.Right, box.Bottom);
}

void TCanvas::MoveTo(int x, int y) {
  penPos_ = {x, y};
  ++penMoves_;
}

void TCanvas::LineTo(int x, int y) {
  const TPoint from = penPos_;
  penPos_ = {x, y};
  ++penMoves_;
  Surface s(Target());
  if (s.Empty()) return;
  const unsigned pen = ToQRgb(pen_.Color);
  // A row or a column is painted in one go: the start painted, the end left out, as the line walk does it.
  auto run = [](int a, int b, int size, int& lo, int& hi) {
    const std::int64_t first = a < b ? a : std::int64_t(b) + 1, after = a < b ? b : std::int64_t(a) + 1;
    lo = int(std::max<std::int64_t>(first, 0));
    hi = int(std::min<std::int64_t>(after, size));
    return lo < hi;
  };
  int lo = 0, hi = 0;
  if (from.y == y && from.x != x) {
    if (y >= 0 && y < s.Height() && run(from.x, x, s.Width(), lo, hi)) s.Span(y, lo, hi, pen);
  } else if (from.x == x && from.y != y) {
    if (x >= 0 && x < s.Width() && run(from.y, y, s.Height(), lo, hi)) s.Column(x, lo, hi, pen);
  } else {
    RasterLine(from, penPos_, s.Width(), s.Height(), [&](int px, int py) { s.Put(px, py, pen); });
  }
  const TRect box = PointsBox({from, penPos_});
  Changed(box.Left, box.Top, box.Right, box.Bottom);
}

TColor TCanvas::Pixel(int x, int y) const {
  if (!Target() || !image_->valid(x, y)) return clBlack;
  return FromQRgb(image_->pixel(x, y));
}

void TCanvas::SetPixel(int x, int y, TColor c) {
  Surface s(Target());
  if (s.Empty()) return;
  s.Put(x, y, ToQRgb(c));
  Changed(x, y, std::int64_t(x) + 1, std::int64_t(y) + 1);
}

void TCanvas::TextOut(int x, int y, const std::string& text) {
  const int width = TextWidth(text);
  // The pen ends up after the text, as the class library leaves it.
  penPos_ = {x + width, y};
  ++penMoves_;
  Surface s(Target());
  if (s.Empty()) return;
  TRect box{x, y, x, y};
  if (brush_.Style() != TBrushStyle::bsClear) {
    box = {x, y, x + width, y + TextHeight(text)};
    s.Box(box.Left, box.Top, box.Right, box.Bottom, ToQRgb(brush_.Color));
  }
  if (!text.empty()) {
    // The glyphs' ink may reach past the text cell (an emboldened glyph by a pixel more).
    const QFontMetrics& m = font_.Metrics();
    const QRect ink = m.boundingRect(QString::fromStdString(VisibleText(text))).translated(x, y + m.ascent());
    box = UnionBox(box, {ink.left() - 1, ink.top() - 1, ink.right() + 3, ink.bottom() + 2});
    box = UnionBox(box, {x - 1, y, x + width + 2, y + TextHeight(text)});
    auto draw = [&](QPainter& p) {
      p.setRenderHint(QPainter::Antialiasing, false);
      p.setRenderHint(QPainter::TextAntialiasing, false);
      p.setPen(QtColor(font_.Color));
      font_.DrawText(p, x, y, text);
    };
    if (image_->format() == QImage::Format_Indexed8) {
      // Unsmoothed text adds one colour: it is drawn on a 32-bit copy of the pixels around it and
      // written back, and the picture stays at a byte a pixel. The copy reaches a line height past
      // the ink on every side.
      const int margin = m.height();
      s.Paint(QRect(QPoint(box.Left, box.Top), QPoint(box.Right - 1, box.Bottom - 1)).adjusted(-margin, -margin, margin, margin),
              draw);
    } else {
      MakeDrawable(*image_);
      QPainter p(image_);
      draw(p);
    }
  }
  Changed(box.Left, box.Top, box.Right, box.Bottom);
}

int TCanvas::TextWidth(const std::string& text) const { return TextMeasurer().TextWidth(font_, text); }

int TCanvas::TextHeight(const std::string& text) const { return TextMeasurer().TextHeight(font_, text); }

void TCanvas::Draw(int x, int y, const QImage& picture) {
  Surface s(Target());
  if (s.Empty()) return;
  if (!picture.isNull()) {
    MakeDrawable(*image_);
    QPainter p(image_);
    p.drawImage(x, y, picture);
  }
  Changed(x, y, std::int64_t(x) + picture.width(), std::int64_t(y) + picture.height());
}
