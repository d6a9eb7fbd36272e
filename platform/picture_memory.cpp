/*
 * Backs a picture with its own anonymous mapping and ties the unmapping to the picture's lifetime.
 */
#include "platform/picture_memory.h"

#include <sys/mman.h>

#include <cstddef>

namespace {
struct Pages {
  void* at;
  std::size_t bytes;
};

// Qt calls this when the last copy sharing the pixels goes.
void HandBack(void* info) {
  auto* pages = static_cast<Pages*>(info);
  munmap(pages->at, pages->bytes);
  delete pages;
}
}  // namespace

QImage PictureWithOwnPages(QSize size, QImage::Format format) {
  if (size.isEmpty()) return QImage();
  const qsizetype depth = QImage::toPixelFormat(format).bitsPerPixel();
  // Lines are padded to whole 32-bit words: 5 pixels of 8 bits give (40 + 31) / 32 = 2 words, 8
  // bytes.
  const qsizetype perLine = ((size.width() * depth + 31) / 32) * 4;
  const std::size_t bytes = std::size_t(perLine) * std::size_t(size.height());
  // Fresh anonymous pages read as zero and take no memory until they are written.
  void* at = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (at == MAP_FAILED) return QImage();
  return QImage(static_cast<uchar*>(at), size.width(), size.height(), perLine, format, HandBack,
                new Pages{at, bytes});
}
