// Kept drawings: copying a kept drawing leaves the same pixels and the same canvas state as drawing it.
// Each drawing's key names what it reads, as the battle's cells do.
#include <gtest/gtest.h>

#include <QImage>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/rtl.h"

namespace {

// A cell like the battle's: a frame, a shadow, a number whose font follows the size and, for some
// sizes only, switches to bold (so the result also depends on the style the canvas had).
void PaintCell(TCanvas& c, const TRect& b, int value, TColor fill) {
  c.Pen->Color = clWhite;
  c.Brush->Color = fill;
  c.Brush->Style = TBrushStyle::bsSolid;
  c.Rectangle(b.Left, b.Top, b.Right, b.Bottom);
  c.Pen->Color = clGray;
  c.Polygon({{b.Left, b.Bottom - 1}, {b.Right - 1, b.Bottom - 1}, {b.Right - 1, b.Top}});
  c.Font->Name = "tahoma";
  c.Font->Size = 8 + value % 3;
  if (value % 2) c.Font->Style = fsBold;
  c.Font->Color = value % 5 ? clBlack : clYellow;
  c.TextOut(b.Left + 3, b.Top + 2, IntToStr(value));
}

struct Twin {
  QImage image;
  TCanvas canvas{&image};
  // A 32-bit picture, or one at a byte a pixel (its pixels indices into its table of colours).
  explicit Twin(QImage::Format format = QImage::Format_RGB32) : image(120, 90, format) {
    if (format == QImage::Format_Indexed8) {
      image.setColorTable({0xFF336699});
      image.fill(0);
    } else {
      image.fill(0xFF336699);
    }
  }
};

std::string StateOf(TCanvas& c) {
  return IntToStr(c.Pen->Color) + "," + IntToStr(c.Pen->Width) + "," + IntToStr(c.Brush->Color) + "," +
         IntToStr(int(c.Brush->Style())) + "," + c.Font->Name() + "," + IntToStr(c.Font->Size) + "," +
         IntToStr(c.Font->Color) + "," + IntToStr(c.Font->Style) + "," + IntToStr(c.PenPos().x) + "," +
         IntToStr(c.PenPos().y);
}

TEST(KeptDrawings, CopiesLeaveThePixelsAndTheStateOfDrawing) {
  for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_Indexed8}) {
    SCOPED_TRACE(format == QImage::Format_Indexed8 ? "a byte a pixel" : "32 bits a pixel");
    Twin kept(format), drawn(format);
    int draws = 0;
    std::uint32_t seed = 7;
    auto next = [&](int n) { return int((seed = seed * 1103515245u + 12345u) >> 16) % n; };
    for (int i = 0; i < 300; ++i) {
      const int value = next(12), col = next(6), row = next(4);
      const TColor fill = next(2) ? clRed : clNavy;
      const TRect box{col * 20, row * 22, col * 20 + 20, row * 22 + 22};
      if (i % 37 == 0) {  // something else changes the canvas state between cells
        kept.canvas.Font->Style = 0;
        drawn.canvas.Font->Style = 0;
      }
      kept.canvas.DrawKept({value, fill, kept.canvas.Font->Style}, box, [&] {
        ++draws;
        PaintCell(kept.canvas, box, value, fill);
      });
      PaintCell(drawn.canvas, box, value, fill);
      ASSERT_EQ(StateOf(kept.canvas), StateOf(drawn.canvas)) << "call " << i;
      ASSERT_TRUE(kept.image == drawn.image) << "call " << i;
    }
    EXPECT_LT(draws, 100);  // most were copies
    EXPECT_EQ(kept.image.format(), format);
  }
}

// An 8-bit drawing's pixels are indices into its picture's colours: on another picture it is drawn anew.
TEST(KeptDrawings, ADrawingAtAByteAPixelIsCopiedOnlyOntoItsOwnPicture) {
  Twin first(QImage::Format_Indexed8), second(QImage::Format_Indexed8), fresh(QImage::Format_Indexed8);
  for (Twin* t : {&second, &fresh}) t->image.setColorTable({0xFF00FF00});
  const TRect box{0, 0, 20, 22};
  TCanvas& c = first.canvas;
  int draws = 0;
  for (Twin* t : {&first, &second}) {
    c.SetImage(&t->image);
    c.DrawKept({5, clRed}, box, [&] {
      ++draws;
      PaintCell(c, box, 5, clRed);
    });
  }
  EXPECT_EQ(draws, 2);
  PaintCell(fresh.canvas, box, 5, clRed);
  EXPECT_TRUE(second.image == fresh.image);
}

TEST(KeptDrawings, ADrawingThatPaintsOutsideItsBoxIsNeverKept) {
  Twin t;
  int draws = 0;
  for (int i = 0; i < 3; ++i)
    t.canvas.DrawKept({1}, {10, 10, 20, 20}, [&] {
      ++draws;
      t.canvas.Rectangle(9, 10, 20, 20);
    });
  EXPECT_EQ(draws, 3);
  // Clipped away at the image's edge still counts: elsewhere the spill would show.
  for (int i = 0; i < 2; ++i)
    t.canvas.DrawKept({2}, {0, 0, 10, 10}, [&] {
      ++draws;
      t.canvas.Rectangle(-1, 0, 10, 10);
    });
  EXPECT_EQ(draws, 5);
}

TEST(KeptDrawings, AnotherBoxSizeOrTooManyDrawingsDropWhatWasKept) {
  Twin t;
  int draws = 0;
  auto draw = [&](int key, const TRect& box) {
    t.canvas.DrawKept({key}, box, [&] {
      ++draws;
      t.canvas.Brush->Color = clLime;
      t.canvas.FillRect(box);
    });
  };
  draw(-1, {0, 0, 10, 10});
  draw(-1, {30, 30, 40, 40});
  EXPECT_EQ(draws, 1);
  draw(-1, {0, 0, 11, 10});
  draw(-1, {0, 0, 10, 10});
  EXPECT_EQ(draws, 3);
  // Far more distinct drawings of a large box than the memory bound holds: the first is drawn again.
  for (int i = 0; i < 200; ++i) draw(i, {0, 0, 120, 90});
  const int before = draws;
  draw(0, {0, 0, 120, 90});
  EXPECT_EQ(draws, before + 1);
}

}  // namespace
