/*
 * Packs an 8-bit picture by storing a row only when it differs from the row above. Pack fills the
 * offsets that Row follows; Part and Unpack copy rows back through Fill, differing in the area and
 * in where the new picture's memory comes from.
 */
#include "platform/packed_picture.h"

#include <cstring>

#include "platform/picture_memory.h"

std::optional<PackedPicture> PackedPicture::Pack(const QImage& picture) {
  if (picture.format() != QImage::Format_Indexed8 || picture.isNull()) return std::nullopt;
  const int w = picture.width(), h = picture.height();
  const std::size_t width = std::size_t(w), limit = std::size_t(h) / 4;
  PackedPicture packed;
  packed.rowAt_.reserve(std::size_t(h));
  std::size_t distinct = 0;
  const std::uint8_t* last = nullptr;
  for (int y = 0; y < h; ++y) {
    const std::uint8_t* row = picture.constScanLine(y);
    // Only neighbouring rows are compared, so two alternating rows are stored anew at each change.
    if (!last || std::memcmp(row, last, width) != 0) {
      // With 1000 rows the 251st stored row gives up; under four rows nothing packs.
      if (++distinct > limit) return std::nullopt;
      packed.pixels_.insert(packed.pixels_.end(), row, row + width);
      last = row;
    }
    packed.rowAt_.push_back(packed.pixels_.size() - width);
  }
  packed.pixels_.shrink_to_fit();
  packed.size_ = picture.size();
  packed.colours_ = picture.colorTable();
  packed.alpha_ = picture.hasAlphaChannel();
  return packed;
}

// The rows of `area` copied into `part`, a picture of its size.
QImage PackedPicture::Fill(const QRect& area, QImage part) const {
  if (part.isNull()) return part;
  part.setColorTable(colours_);
  for (int y = area.top(); y <= area.bottom(); ++y)
    std::memcpy(part.scanLine(y - area.top()), Row(y) + area.left(), std::size_t(area.width()));
  return part;
}

QImage PackedPicture::Part(const QRect& rows) const {
  // Rows outside the picture are cut off; if none remain, the result is a null picture.
  const QRect area = rows & QRect(QPoint(0, 0), size_);
  return Fill(area, QImage(area.size(), QImage::Format_Indexed8));
}

QImage PackedPicture::Unpack() const {
  return Fill(QRect(QPoint(0, 0), size_), PictureWithOwnPages(size_, QImage::Format_Indexed8));
}
