// Pictures of few colours kept as their distinct rows give back every pixel, and a picture control
// that keeps its picture so draws and shows what was drawn on it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QWidget>

#include "platform/application.h"
#include "platform/form.h"
#include "platform/packed_picture.h"

namespace {
// A sheet of colour 0 with a frame of three colours along its edges and a mark in its middle.
QImage FramedSheet(int w, int h) {
  QImage picture(w, h, QImage::Format_Indexed8);
  picture.setColorTable({qRgb(255, 255, 255), qRgb(128, 0, 0), qRgb(0, 64, 0), qRgb(0, 0, 255)});
  picture.fill(0);
  for (int i = 0; i < 3; ++i)
    for (int x = i; x < w - i; ++x)
      for (int y = i; y < h - i; ++y)
        if (x == i || y == i || x == w - 1 - i || y == h - 1 - i) picture.setPixel(x, y, uint(i + 1));
  picture.setPixel(w / 2, h / 2, 3);
  return picture;
}
}  // namespace

TEST(PackedPicture, GivesBackEveryPixelOfTheWholeAndOfItsParts) {
  const QImage picture = FramedSheet(120, 90);
  const std::optional<PackedPicture> packed = PackedPicture::Pack(picture);
  ASSERT_TRUE(packed);
  EXPECT_EQ(packed->Size(), picture.size());
  EXPECT_EQ(packed->Unpack(), picture);
  for (const QRect& part : {QRect(0, 0, 120, 90), QRect(0, 0, 1, 1), QRect(3, 40, 100, 10), QRect(59, 44, 2, 2),
                            QRect(110, 80, 10, 10)})
    EXPECT_EQ(packed->Part(part), picture.copy(part)) << part.x() << "," << part.y();
}

TEST(PackedPicture, OnlyPicturesOfFewColoursAndFewDistinctRowsArePacked) {
  QImage everyRowItsOwn = FramedSheet(64, 64);
  for (int y = 0; y < 64; ++y) everyRowItsOwn.setPixel(y, y, 3);
  EXPECT_FALSE(PackedPicture::Pack(everyRowItsOwn));
  EXPECT_FALSE(PackedPicture::Pack(FramedSheet(64, 64).convertToFormat(QImage::Format_RGB32)));
}

// A whole-screen sheet is packed once it is painted; drawing on it again, and painting it again,
// keep every drawing, centred or not.
TEST(PackedPicture, APictureControlDrawsOnAndShowsAPackedPicture) {
  InitPlatform();
  for (const bool centred : {false, true}) {
    SCOPED_TRACE(centred ? "centred" : "at the top left");
    TForm form(Application);
    form.ApplyInit({.Left = 0, .Top = 0, .Width = 806, .Height = 625, .BorderStyle = TBorderStyle::bsNone});
    auto* image = Make<TImage>(&form, {.Left = 0, .Top = 0, .Width = 806, .Height = 625, .Center = centred});
    image->FillPicture(800, 600, clWhite);
    TCanvas& c = *image->Canvas();
    c.Pen->Color = clMaroon;
    c.MoveTo(0, 0);
    c.LineTo(0, 599);
    c.LineTo(799, 599);
    form.Show();
    QApplication::processEvents();
    form.Widget()->repaint();
    EXPECT_TRUE(image->IsPacked());
    const QPoint at = centred ? QPoint(3, 12) : QPoint(0, 0);
    auto onScreen = [&] { return QGuiApplication::primaryScreen()->grabWindow(form.Widget()->winId()).toImage(); };
    const QImage whole = onScreen();
    form.Widget()->repaint(QRect(at + QPoint(0, 550), QSize(300, 50)));  // a part of it, from the packed rows
    EXPECT_EQ(onScreen(), whole);
    c.Pen->Color = clBlue;
    c.MoveTo(10, 300);
    c.LineTo(790, 300);
    form.Widget()->repaint();
    EXPECT_FALSE(image->IsPacked());  // drawn on after a paint: it may be drawn on between all paints
    EXPECT_EQ(c.Pixel(0, 100), clMaroon);
    EXPECT_EQ(c.Pixel(400, 300), clBlue);
    EXPECT_EQ(c.Pixel(400, 200), clWhite);
    const QImage bitmap = image->Bitmap()->convertToFormat(QImage::Format_RGB32);
    const QImage shown = onScreen();
    EXPECT_EQ(shown.copy(QRect(at, bitmap.size())).convertToFormat(QImage::Format_RGB32), bitmap);
    form.Hide();
  }
}
