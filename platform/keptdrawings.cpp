// Drawings made once and copied after (TCanvas::DrawKept): a picture made of a few dozen
// different cells drawn hundreds of times, and copying one is far cheaper than drawing its
// shapes and shaping its text again.
#include <QImage>
#include <cstdint>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/canvas.h"

namespace {
constexpr std::size_t MaxKeptBytes = 4u << 20;

template <class T>
void Append(std::string& key, const T& v) {
  key.append(reinterpret_cast<const char*>(&v), sizeof v);
}

// Copies a w x h block of pixels of `size` bytes between rows `stride` bytes apart and packed rows.
void CopyOut(const uchar* bits, qsizetype stride, int size, const TRect& box, std::uint8_t* to) {
  const std::size_t row = std::size_t(box.Right - box.Left) * std::size_t(size);
  for (int y = box.Top; y < box.Bottom; ++y, to += row) std::memcpy(to, bits + y * stride + box.Left * size, row);
}
void CopyIn(const std::uint8_t* from, uchar* bits, qsizetype stride, int size, const TRect& box) {
  const std::size_t row = std::size_t(box.Right - box.Left) * std::size_t(size);
  for (int y = box.Top; y < box.Bottom; ++y, from += row) std::memcpy(bits + y * stride + box.Left * size, from, row);
}
}  // namespace

struct TCanvas::Kept {
  // What a drawing leaves behind besides its pixels.
  struct Drawing {
    std::vector<std::uint8_t> pixels;
    TColor penColor, brushColor, fontColor;
    int penWidth, fontSize;
    TBrushStyle brushStyle;
    TFontStyles fontStyle;
    std::string fontName;
    bool penMoved;
    TPoint penOffset;  // the pen position left, from the box's top-left
  };
  int width = 0, height = 0;
  std::size_t bytes = 0;
  std::string key;  // of the drawing being looked up
  std::unordered_map<std::string, Drawing> drawings;

  void Clear() {
    drawings.clear();
    bytes = 0;
  }
};

TCanvas::TCanvas(QImage* image) : image_(image) {}
TCanvas::~TCanvas() = default;

bool TCanvas::CopyKept(std::initializer_list<std::int64_t> key, const TRect& box, KeepingDrawing& k) {
  const int w = box.Right - box.Left, h = box.Bottom - box.Top;
  if (!Target() || !BytesPerPixelInPlace(*image_) || w <= 0 || h <= 0 || box.Left < 0 || box.Top < 0 ||
      box.Right > image_->width() || box.Bottom > image_->height())
    return false;
  if (!kept_) kept_ = std::make_unique<Kept>();
  Kept& kept = *kept_;
  if (kept.width != w || kept.height != h) {
    kept.Clear();
    kept.width = w;
    kept.height = h;
  }
  // The caller's key names what decides the pixels; the text measurer and the pixel format are added.
  kept.key.clear();
  for (std::int64_t v : key) Append(kept.key, v);
  Append(kept.key, &TextMeasurer());
  Append(kept.key, image_->format());
  // An 8-bit drawing's indices mean its colours in this picture's table only.
  if (image_->format() == QImage::Format_Indexed8) Append(kept.key, pictureGeneration_);

  if (auto it = kept.drawings.find(kept.key); it != kept.drawings.end()) {
    const Kept::Drawing& d = it->second;
    CopyIn(d.pixels.data(), image_->bits(), image_->bytesPerLine(), BytesPerPixelInPlace(*image_), box);
    pen_.Color = d.penColor;
    pen_.Width = d.penWidth;
    brush_.Color = d.brushColor;
    brush_.Style = d.brushStyle;
    font_.Name = d.fontName;
    font_.Size = d.fontSize;
    font_.Color = d.fontColor;
    font_.Style = d.fontStyle;
    if (d.penMoved) {
      penPos_ = {box.Left + d.penOffset.x, box.Top + d.penOffset.y};
      ++penMoves_;
    }
    Changed(box.Left, box.Top, box.Right, box.Bottom);
    return true;
  }
  k.box = box;
  k.key = kept.key;
  k.outer = drawn_;
  k.penMoves = penMoves_;
  k.keep = true;
  drawn_ = &k.drawn;
  return false;
}

void TCanvas::EndKeeping(KeepingDrawing& k) {
  if (!k.keep) return;
  drawn_ = k.outer;
  if (k.outer) *k.outer = UnionBox(*k.outer, k.drawn);
  const TRect& box = k.box;
  const bool inside = k.drawn.Left >= box.Left && k.drawn.Top >= box.Top && k.drawn.Right <= box.Right &&
                      k.drawn.Bottom <= box.Bottom;
  // A drawing that made its picture a 32-bit one is kept under the 8-bit key it was looked up with,
  // which no later lookup on that picture uses.
  const int size = image_ ? BytesPerPixelInPlace(*image_) : 0;
  if (!inside || !size || !kept_) return;
  Kept& kept = *kept_;
  Kept::Drawing d{std::vector<std::uint8_t>(std::size_t(box.Right - box.Left) * (box.Bottom - box.Top) * size),
                  pen_.Color, brush_.Color, font_.Color, pen_.Width, font_.Size, brush_.Style, font_.Style,
                  font_.Name, penMoves_ != k.penMoves, {penPos_.x - box.Left, penPos_.y - box.Top}};
  CopyOut(image_->constBits(), image_->bytesPerLine(), size, box, d.pixels.data());
  const std::size_t bytes = d.pixels.size() + k.key.size();
  if (kept.bytes + bytes > MaxKeptBytes) kept.Clear();
  kept.bytes += bytes;
  kept.drawings.emplace(std::move(k.key), std::move(d));
}
