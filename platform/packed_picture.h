#pragma once
// A picture of few colours (a byte a pixel) kept as its distinct rows: a whole-screen background of
// one colour with a frame or a band along its edges holds a few dozen rows instead of a thousand.
#include <QImage>
#include <QList>
#include <cstdint>
#include <optional>
#include <vector>

class PackedPicture {
 public:
  // Nothing when the picture is not one of few colours or packing would keep more than a quarter
  // of its pixels.
  static std::optional<PackedPicture> Pack(const QImage& picture);
  QImage Unpack() const;
  QSize Size() const { return size_; }
  bool HasAlphaChannel() const { return alpha_; }
  // The pixels of `rows` (a part of the picture) in a picture of their own.
  QImage Part(const QRect& rows) const;
  const std::uint8_t* Row(int y) const { return pixels_.data() + rowAt_[std::size_t(y)]; }
  const QList<QRgb>& Colours() const { return colours_; }

 private:
  QImage Fill(const QRect& area, QImage part) const;
  QSize size_;
  QList<QRgb> colours_;
  bool alpha_ = false;
  std::vector<std::uint8_t> pixels_;   // the distinct rows, one after the other
  std::vector<std::size_t> rowAt_;     // where each row of the picture starts in pixels_
};
