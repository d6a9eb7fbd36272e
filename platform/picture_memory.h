#pragma once
// Whole pictures get pages of their own from the system, handed back when the picture goes: a
// freed whole-screen picture from the allocator's heap would stay in the program's memory (and
// teach the allocator to keep the next one there too).
#include <QImage>

// A picture of `size` in `format` with every byte zero (in an 8-bit picture: colour 0 everywhere);
// a null picture when there is no memory for it.
QImage PictureWithOwnPages(QSize size, QImage::Format format);
