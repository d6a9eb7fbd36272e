/*
 * Draws on small in-memory images through TCanvas and compares the result pixel by pixel, so a
 * shape that is one column too wide fails. The fixture owns an image and a canvas bound to it.
 * Make starts a fresh image and sets the pen and brush colours, a test draws, and Art or PixelsOf
 * reads the pixels back through the canvas. Shapes and lines are tables of cases, each run as a
 * test of its own. Other tests cover clipping, change reports, text cells and the byte-a-pixel
 * format, and one calls the polygon filler directly without a canvas.
 */
#include "platform/canvas.h"

#include <gtest/gtest.h>

#include <QImage>

#include <climits>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/raster.h"

namespace {

// Red is 0x56 and blue is 0x12 here, so a mix-up of the two channels would show in the background
// as well.
constexpr TColor kBack = 0x123456;
constexpr TColor kPen = clRed;
constexpr TColor kBrush = clBlue;
constexpr TColor kFont = clYellow;

// A small canvas over an image filled with kBack; Art() shows it one character per pixel.
class CanvasTest : public testing::Test {
 protected:
  // Gives the canvas a new background and the two test colours. The brush style and the font are
  // not reset, so a test that changes them and calls Make again keeps its change.
  void Make(int w, int h) {
    image_ = QImage(w, h, QImage::Format_RGB32);
    image_.fill(ToQRgb(kBack));
    canvas_.SetImage(&image_);
    canvas_.Pen->Color = kPen;
    canvas_.Brush->Color = kBrush;
  }
  void SetUp() override { Make(20, 20); }

  // '.' background, 'P' pen, 'B' brush, 'F' font colour, plus any extra colours given; '?' anything else.
  std::vector<std::string> Art(std::map<TColor, char> extra = {}) const {
    // insert leaves keys that are already there alone, so a letter the caller gives for one of the
    // four standard colours wins over the default.
    extra.insert({{kBack, '.'}, {kPen, 'P'}, {kBrush, 'B'}, {kFont, 'F'}});
    std::vector<std::string> rows;
    for (int y = 0; y < image_.height(); ++y) {
      std::string row;
      for (int x = 0; x < image_.width(); ++x) {
        auto it = extra.find(canvas_.Pixel(x, y));
        row += it == extra.end() ? '?' : it->second;
      }
      rows.push_back(row);
    }
    return rows;
  }
  // Pixels of the given colour.
  std::set<std::pair<int, int>> PixelsOf(TColor c) const {
    // A set, so tests can compare covered pixels without caring in which order or how often they
    // were painted.
    std::set<std::pair<int, int>> out;
    for (int y = 0; y < image_.height(); ++y)
      for (int x = 0; x < image_.width(); ++x)
        if (canvas_.Pixel(x, y) == c) out.insert({x, y});
    return out;
  }

  // Declared before canvas_, which is given its address: members are destroyed in reverse order,
  // so the canvas goes first.
  QImage image_;
  TCanvas canvas_;
};

// ---------------------------------------------------------------------------------------------
struct ArtCase {
  // Becomes part of the gtest test name, so it must be unique in its table and hold only letters,
  // digits and underscores.
  const char* name;
  std::function<void(TCanvas&)> draw;
  std::vector<std::string> art;  // 8 x 6
};

// Drawn with a red pen and a blue brush on 8 x 6 pixels. Rectangle(1, 1, 6, 5) covers columns 1 to
// 5 and rows 1 to 4: the right and bottom coordinates are the first ones outside.
const ArtCase kShapes[] = {
    {"RectangleLeavesOutRightAndBottom", [](TCanvas& c) { c.Rectangle(1, 1, 6, 5); },
     {"........",
      ".PPPPP..",
      ".PBBBP..",
      ".PBBBP..",
      ".PPPPP..",
      "........"}},
    {"RectangleSwappedCorners", [](TCanvas& c) { c.Rectangle(6, 5, 1, 1); },
     {"........",
      ".PPPPP..",
      ".PBBBP..",
      ".PBBBP..",
      ".PPPPP..",
      "........"}},
    {"RectangleClearBrushKeepsInside",
     [](TCanvas& c) {
       // The style stays on the canvas until it is changed; it cannot leak into the next case
       // because gtest builds a new fixture for each one.
       c.Brush->Style = TBrushStyle::bsClear;
       c.Rectangle(1, 1, 6, 5);
     },
     {"........",
      ".PPPPP..",
      ".P...P..",
      ".P...P..",
      ".PPPPP..",
      "........"}},
    {"RectangleOnePixelWideIsAllOutline", [](TCanvas& c) { c.Rectangle(2, 1, 3, 4); },
     {"........",
      "..P.....",
      "..P.....",
      "..P.....",
      "........",
      "........"}},
    {"RectangleEmptyWhenNoWidthOrHeight",
     [](TCanvas& c) {
       // Left equals right, so there is no column to paint; the next call has equal top and
       // bottom. Not even an outline may appear.
       c.Rectangle(3, 1, 3, 5);
       c.Rectangle(1, 2, 6, 2);
     },
     {"........",
      "........",
      "........",
      "........",
      "........",
      "........"}},
    {"FillRectBrushOnly", [](TCanvas& c) { c.FillRect({1, 1, 6, 4}); },
     {"........",
      ".BBBBB..",
      ".BBBBB..",
      ".BBBBB..",
      "........",
      "........"}},
    {"FillRectClearBrushPaintsNothing",
     [](TCanvas& c) {
       // FillRect has no outline, so without a brush nothing is left to paint.
       c.Brush->Style = TBrushStyle::bsClear;
       c.FillRect({1, 1, 6, 4});
     },
     {"........",
      "........",
      "........",
      "........",
      "........",
      "........"}},
    // A polygon's outline runs through its vertices, so it covers one more column and row than
    // Rectangle with the same corners.
    {"PolygonRectangleIncludesVertices", [](TCanvas& c) { c.Polygon({{1, 1}, {6, 1}, {6, 4}, {1, 4}}); },
     {"........",
      ".PPPPPP.",
      ".PBBBBP.",
      ".PBBBBP.",
      ".PPPPPP.",
      "........"}},
    {"PolygonTriangleOutlineThroughEveryVertex", [](TCanvas& c) { c.Polygon({{1, 0}, {7, 5}, {1, 5}}); },
     {".P......",
      ".PP.....",
      ".PBPP...",
      ".PBBBP..",
      ".PBBBBP.",
      ".PPPPPPP"}},
    {"PolygonInALineStillDrawsItsOutline", [](TCanvas& c) { c.Polygon({{1, 2}, {4, 2}, {6, 2}}); },
     {"........",
      "........",
      ".PPPPPP.",
      "........",
      "........",
      "........"}},
    // The way back covers the same pixels as the way there, and adds the far end.
    {"PolygonOfTwoPointsIsALineWithBothEnds", [](TCanvas& c) { c.Polygon({{1, 1}, {5, 3}}); },
     {"........",
      ".PP.....",
      "...PP...",
      ".....P..",
      "........",
      "........"}},
    {"PolygonClearBrushOutlineOnly",
     [](TCanvas& c) {
       c.Brush->Style = TBrushStyle::bsClear;
       c.Polygon({{1, 1}, {6, 1}, {6, 4}, {1, 4}});
     },
     {"........",
      ".PPPPPP.",
      ".P....P.",
      ".P....P.",
      ".PPPPPP.",
      "........"}},
};

class CanvasShapes : public CanvasTest, public testing::WithParamInterface<ArtCase> {};

TEST_P(CanvasShapes, PaintsExactlyThesePixels) {
  // Replaces the 20 x 20 image from SetUp, since the expected pictures are 8 x 6 and are compared
  // whole: a stray pixel anywhere fails the case.
  Make(8, 6);
  GetParam().draw(canvas_);
  EXPECT_EQ(Art(), GetParam().art);
}

INSTANTIATE_TEST_SUITE_P(Cases, CanvasShapes, testing::ValuesIn(kShapes),
                         [](const auto& info) { return std::string(info.param.name); });

// The soldier cell: light box, fill box inside, dark shadow polygon along the bottom and right.
// Together they cover exactly x1..x2 by y1..y2 and the shadow is a 2-pixel L with mitred ends.
TEST_F(CanvasTest, ShadowPolygonCoversTheBottomAndRightTwoPixelL) {
  // Leaves one background pixel around columns 1 to 7 and rows 1 to 6, so painting too far shows.
  Make(9, 8);
  const TColor light = 0xAAAAAA, fill = 0x555555, dark = 0x222222;
  const int x1 = 1, y1 = 1, x2 = 7, y2 = 6;
  // Pen and brush get the same colour, so outline and fill make one solid area.
  auto paint = [&](TColor c) {
    canvas_.Pen->Color = c;
    canvas_.Brush->Color = c;
  };
  paint(light);
  // Covers columns 1 to 6 and rows 1 to 5 only. Column 7 and row 6 are left for the shadow
  // polygon, which does paint its vertices.
  canvas_.Rectangle(x1, y1, x2, y2);
  paint(fill);
  canvas_.Rectangle(x1 + 1, y1 + 1, x2 - 1, y2 - 1);
  paint(dark);
  // Must come last: its inner edge runs along column 6 and row 5, over the last column and row of
  // the light box. The first point is repeated at the end, which adds only an edge of no length.
  canvas_.Polygon({{x1, y2}, {x2, y2}, {x2, y1}, {x2 - 1, y1 + 1}, {x2 - 1, y2 - 1}, {x1 + 1, y2 - 1}, {x1, y2}});
  const std::vector<std::string> expected = {
      ".........",
      ".LLLLLLD.",
      ".LFFFFDD.",
      ".LFFFFDD.",
      ".LFFFFDD.",
      ".LDDDDDD.",
      ".DDDDDDD.",
      ".........",
  };
  EXPECT_EQ(Art({{light, 'L'}, {fill, 'F'}, {dark, 'D'}}), expected);
}

TEST_F(CanvasTest, ShadowPolygonAloneIsOnlyTheL) {
  Make(9, 8);
  canvas_.Pen->Color = kPen;
  canvas_.Brush->Color = kPen;
  const int x1 = 1, y1 = 1, x2 = 7, y2 = 6;
  canvas_.Polygon({{x1, y2}, {x2, y2}, {x2, y1}, {x2 - 1, y1 + 1}, {x2 - 1, y2 - 1}, {x1 + 1, y2 - 1}, {x1, y2}});
  const std::vector<std::string> expected = {
      ".........",
      ".......P.",
      "......PP.",
      "......PP.",
      "......PP.",
      "..PPPPPP.",
      ".PPPPPPP.",
      ".........",
  };
  EXPECT_EQ(Art(), expected);
}

// A pentagram crosses itself: even-odd leaves its inner pentagon unfilled but fills the points.
TEST_F(CanvasTest, SelfCrossingPolygonFillsEvenOdd) {
  // Each edge skips the neighbouring point, so the edges cross. On row 11 a ray going right from
  // (10, 11) meets two edges, both near x 13.5, an even count and so outside; from (10, 4) it
  // meets one, near x 11, and is inside.
  const std::vector<TPoint> star = {{10, 1}, {16, 18}, {1, 7}, {19, 7}, {4, 18}};
  canvas_.Polygon(star);
  for (const TPoint& p : star) EXPECT_EQ(canvas_.Pixel(p.x, p.y), kPen) << p.x << "," << p.y;
  EXPECT_EQ(canvas_.Pixel(10, 11), kBack);  // inner pentagon: inside twice
  EXPECT_EQ(canvas_.Pixel(10, 4), kBrush);  // top point
  EXPECT_EQ(canvas_.Pixel(4, 8), kBrush);   // left point
  EXPECT_EQ(canvas_.Pixel(16, 8), kBrush);  // right point
  EXPECT_EQ(canvas_.Pixel(7, 14), kBrush);  // lower left point
  EXPECT_EQ(canvas_.Pixel(13, 14), kBrush); // lower right point
  EXPECT_EQ(canvas_.Pixel(1, 1), kBack);    // outside
}

// The frame band of the window: an outer and an inner rectangle traced as one figure; the inner
// one stays unfilled.
TEST_F(CanvasTest, FramePolygonLeavesItsInnerRectangleOpen) {
  const int W = 19, H = 19;
  // Same colour as the pen, so the band checks hold whether a pixel belongs to the outline or to
  // the fill.
  canvas_.Brush->Color = kPen;
  // The path enters down column 7 and comes back up column 6. The outline paints both columns, so
  // the cut between them leaves no gap in the top band. The open part is columns and rows 7 to 12,
  // whose opposite corners are checked below.
  canvas_.Polygon({{0, 0}, {0, H}, {W, H}, {W, 0}, {7, 0}, {7, 6}, {W - 6, 6}, {W - 6, H - 6}, {6, H - 6}, {6, 0}, {0, 0}});
  EXPECT_EQ(canvas_.Pixel(10, 10), kBack);
  EXPECT_EQ(canvas_.Pixel(7, 7), kBack);
  EXPECT_EQ(canvas_.Pixel(12, 12), kBack);
  // Runs to 19 inclusive: the outline passes through W and H, the last column and row of the 20 x
  // 20 image.
  for (int i = 0; i <= 19; ++i) {
    EXPECT_EQ(canvas_.Pixel(3, i), kPen) << i;   // left band
    EXPECT_EQ(canvas_.Pixel(i, 16), kPen) << i;  // bottom band
    EXPECT_EQ(canvas_.Pixel(16, i), kPen) << i;  // right band
  }
  EXPECT_EQ(canvas_.Pixel(10, 3), kPen);  // top band
}

// The fill alone: points on a left or top edge are inside, on a right or bottom edge outside.
TEST(RasterPolygonFill, LeftAndTopEdgesInRightAndBottomOut) {
  std::vector<std::string> art(9, std::string(6, '.'));
  auto fill = [&](const std::vector<TPoint>& pts) {
    // The callback gets a row and a half-open span, x0 painted and x1 not. The two numbers before
    // it bound the area by width and height, matching the 9 strings of 6 characters.
    RasterPolygonFill(pts, 6, 9, [&](int y, int x0, int x1) {
      for (int x = x0; x < x1; ++x) art[y][x] = '#';
    });
  };
  // On row 3 the slanted edge is at x 3, so columns 0 to 2 are filled. The tip at (4, 4) lies on a
  // right edge and stays empty, and rows 0 and 8 have no width.
  fill({{0, 0}, {4, 4}, {0, 8}});
  const std::vector<std::string> expected = {
      "......",
      "#.....",
      "##....",
      "###...",
      "####..",
      "###...",
      "##....",
      "#.....",
      "......",
  };
  EXPECT_EQ(art, expected);

  art.assign(9, std::string(6, '.'));
  // Columns 1 to 3 and rows 1 to 2 are filled; column 4 and row 3 are the right and bottom edges.
  fill({{1, 1}, {4, 1}, {4, 3}, {1, 3}});
  EXPECT_EQ(art[0], "......");
  EXPECT_EQ(art[1], ".###..");
  EXPECT_EQ(art[2], ".###..");
  EXPECT_EQ(art[3], "......");
}

// ---------------------------------------------------------------------------------------------
struct LineCase {
  const char* name;
  TPoint from, to;
  // Only pixels inside the 20 x 20 image are listed, so a clipped line has fewer than its length.
  std::set<std::pair<int, int>> pixels;
};

// Sloping lines take the nearest pixel. In Shallow, y is x / 3: 0.33 at x 1 gives 0 and 0.67 at x
// 2 gives 1. In Steep, row 3 falls exactly at 1.5 and stays in column 1.
const LineCase kLines[] = {
    {"Horizontal", {1, 2}, {5, 2}, {{1, 2}, {2, 2}, {3, 2}, {4, 2}}},
    {"HorizontalLeftwards", {5, 2}, {1, 2}, {{5, 2}, {4, 2}, {3, 2}, {2, 2}}},
    {"Vertical", {3, 1}, {3, 4}, {{3, 1}, {3, 2}, {3, 3}}},
    {"VerticalUpwards", {3, 4}, {3, 1}, {{3, 4}, {3, 3}, {3, 2}}},
    {"Diagonal", {1, 1}, {4, 4}, {{1, 1}, {2, 2}, {3, 3}}},
    {"DiagonalUpLeft", {4, 4}, {1, 1}, {{4, 4}, {3, 3}, {2, 2}}},
    {"Shallow", {0, 0}, {6, 2}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}, {5, 2}}},
    {"Steep", {1, 1}, {2, 5}, {{1, 1}, {1, 2}, {1, 3}, {2, 4}}},
    {"OnePixel", {2, 2}, {3, 2}, {{2, 2}}},
    {"HorizontalFromOutside", {-3, 2}, {3, 2}, {{0, 2}, {1, 2}, {2, 2}}},
    {"HorizontalLeftwardsOutOfTheRight", {22, 2}, {17, 2}, {{19, 2}, {18, 2}}},
    {"HorizontalBelow", {1, 20}, {5, 20}, {}},
    {"VerticalUpwardsFromBelow", {4, 23}, {4, 17}, {{4, 19}, {4, 18}}},
    {"VerticalFromAbove", {6, -2}, {6, 2}, {{6, 0}, {6, 1}}},
    {"VerticalRightOfTheImage", {20, 1}, {20, 5}, {}},
    {"ToItself", {2, 2}, {2, 2}, {}},
};

class CanvasLines : public CanvasTest, public testing::WithParamInterface<LineCase> {};

TEST_P(CanvasLines, PaintsTheStartAndLeavesOutTheEnd) {
  canvas_.MoveTo(GetParam().from.x, GetParam().from.y);
  canvas_.LineTo(GetParam().to.x, GetParam().to.y);
  EXPECT_EQ(PixelsOf(kPen), GetParam().pixels);
  // The pen ends on the target although that pixel is not painted, and also when it lies outside
  // the image.
  EXPECT_EQ(canvas_.PenPos(), GetParam().to);
}

INSTANTIATE_TEST_SUITE_P(Cases, CanvasLines, testing::ValuesIn(kLines),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CanvasTest, LinesChainFromThePenPosition) {
  canvas_.MoveTo(1, 1);
  canvas_.LineTo(4, 1);
  // Paints (4, 1), which the first line left out as its end, so a chain has no gaps and paints no
  // joint twice. Only the very last point, (4, 3), stays unpainted.
  canvas_.LineTo(4, 3);
  const std::set<std::pair<int, int>> expected = {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {4, 2}};
  EXPECT_EQ(PixelsOf(kPen), expected);
}

// ---------------------------------------------------------------------------------------------
TEST_F(CanvasTest, EverythingIsClippedToTheImage) {
  canvas_.Rectangle(-5, -5, 30, 30);  // outline entirely outside
  EXPECT_EQ(PixelsOf(kBrush).size(), 400u);

  Make(20, 20);
  // INT_MAX - INT_MIN does not fit in an int, so differences between coordinates need wider
  // arithmetic. All three edges pass far from the image, which is why no outline pixel shows and
  // all 400 are brush.
  canvas_.Polygon({{INT_MIN, INT_MIN}, {INT_MAX, 0}, {0, INT_MAX}});  // covers the whole image
  EXPECT_EQ(PixelsOf(kBrush).size(), 400u);
  canvas_.MoveTo(INT_MIN, 10);
  canvas_.LineTo(INT_MAX, 10);
  canvas_.MoveTo(INT_MIN, INT_MIN);
  canvas_.LineTo(INT_MAX, INT_MAX);
  std::set<std::pair<int, int>> lines;
  // The two lines share (10, 10), which the set holds once.
  for (int i = 0; i < 20; ++i) lines.insert({{i, 10}, {i, i}});
  EXPECT_EQ(PixelsOf(kPen), lines);

  Make(20, 20);
  canvas_.TextOut(-30, -30, "Clip me");
  canvas_.TextOut(15, 15, "Clip me");
  QImage pic(10, 10, QImage::Format_RGB32);
  pic.fill(ToQRgb(clLime));
  // Ten pixels wide from -15, so it ends at column -6, wholly left of the image; the next one
  // starts below the last row. No lime may appear.
  canvas_.Draw(-15, 5, pic);
  canvas_.Draw(-5, 25, pic);
  // Only its lower right corner is visible: outline in column 2 and row 2, brush inside at (1, 1),
  // background from (3, 3) on.
  canvas_.Rectangle(-5, -5, 3, 3);
  // The slanted edge falls from y 25 at x -10 to y 18 at x 25. At x 19 it is at 19.2, which rounds
  // to the bottom row, so it enters the image only in the corner.
  canvas_.Polygon({{-10, 25}, {25, 25}, {25, 18}});
  canvas_.MoveTo(-10, 5);
  canvas_.LineTo(30, 5);
  canvas_.FillRect({-100, 30, 100, 100});
  canvas_.SetPixel(-1, 0, clWhite);
  canvas_.SetPixel(20, 0, clWhite);
  canvas_.SetPixel(0, 20, clWhite);
  EXPECT_EQ(image_.size(), QSize(20, 20));
  EXPECT_EQ(canvas_.Pixel(2, 2), kPen);
  EXPECT_EQ(canvas_.Pixel(1, 1), kBrush);
  EXPECT_EQ(canvas_.Pixel(3, 3), kBack);
  for (int x = 0; x < 20; ++x) EXPECT_EQ(canvas_.Pixel(x, 5), kPen) << x;
  EXPECT_EQ(canvas_.Pixel(19, 19), kPen);  // where the triangle's slanted edge enters
  EXPECT_TRUE(PixelsOf(clWhite).empty());
  EXPECT_TRUE(PixelsOf(clLime).empty());
}

TEST_F(CanvasTest, PixelOutsideIsBlackAndSetPixelOutsideIsIgnored) {
  canvas_.SetPixel(0, 0, clWhite);
  canvas_.SetPixel(19, 19, clLime);
  EXPECT_EQ(canvas_.Pixel(0, 0), clWhite);
  EXPECT_EQ(canvas_.Pixel(19, 19), clLime);
  // One step past each of the four sides, then the extremes of int. Black is also an ordinary
  // colour, so it does not prove that a point lies outside.
  for (auto [x, y] : std::vector<std::pair<int, int>>{{-1, 0}, {0, -1}, {20, 0}, {0, 20}, {INT_MIN, INT_MAX}}) {
    canvas_.SetPixel(x, y, clWhite);
    EXPECT_EQ(canvas_.Pixel(x, y), clBlack);
  }
  // The one white pixel is the (0, 0) set above; an outside write that wrapped round to another
  // row would add more.
  EXPECT_EQ(PixelsOf(clWhite).size(), 1u);
}

TEST_F(CanvasTest, ColoursKeepRedInTheLowByte) {
  EXPECT_EQ(ToQRgb(0x563412), qRgb(0x12, 0x34, 0x56));
  EXPECT_EQ(FromQRgb(qRgb(0x12, 0x34, 0x56)), TColor(0x563412));
  EXPECT_EQ(FromQRgb(qRgba(0xFF, 0, 0, 0x80)), clRed);  // alpha is dropped
  canvas_.SetPixel(3, 3, clRed);
  // Read from the image itself: if writing and reading both swapped the channels, canvas_.Pixel
  // would still give red back.
  EXPECT_EQ(QColor(image_.pixel(3, 3)), QColor(Qt::red));
}

// Pictures and shapes use images with an alpha channel; drawing on them stays opaque.
TEST_F(CanvasTest, DrawsOnImagesWithAlpha) {
  QImage img(6, 6, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  // Pen and brush belong to the canvas, not the image, so the colours set by Make stay in use.
  canvas_.SetImage(&img);
  canvas_.Rectangle(0, 0, 4, 4);
  // ToQRgb gives full alpha, so equality also proves that the painted pixel is opaque. The pixel
  // at (5, 5) was not drawn on and keeps alpha 0.
  EXPECT_EQ(img.pixel(0, 0), ToQRgb(kPen));
  EXPECT_EQ(img.pixel(1, 1), ToQRgb(kBrush));
  EXPECT_EQ(qAlpha(img.pixel(5, 5)), 0);
}

TEST_F(CanvasTest, DrawCopiesAPictureClipped) {
  QImage pic(4, 3, QImage::Format_RGB32);
  pic.fill(ToQRgb(clLime));
  canvas_.Draw(2, 5, pic);
  // Starts one row above the image and two columns from its right side, so 2 x 2 pixels of the 4 x
  // 3 picture remain.
  canvas_.Draw(18, -1, pic);
  std::set<std::pair<int, int>> expected;
  for (int y = 5; y < 8; ++y)
    for (int x = 2; x < 6; ++x) expected.insert({x, y});
  for (int y = 0; y < 2; ++y)
    for (int x = 18; x < 20; ++x) expected.insert({x, y});
  EXPECT_EQ(PixelsOf(clLime), expected);
}

// Each drawing call reports the box it may have changed, so its owner repaints only that; every
// pixel the call changed lies inside it.
TEST_F(CanvasTest, EveryDrawingCallReportsTheBoxItChanged) {
  std::vector<TRect> boxes;
  canvas_.OnChange = [&](const TRect& box) { boxes.push_back(box); };
  QImage pic(2, 2, QImage::Format_RGB32);
  pic.fill(ToQRgb(clLime));
  struct Case {
    const char* what;
    std::function<void()> call;
    TRect box;
  };
  // Boxes are half-open, ordered and clipped. A polygon with vertices up to (5, 7) reports right 6
  // and bottom 8 because it paints them. A line's box includes its end point although that is not
  // painted. A shape wholly outside still reports once, with an empty box.
  const std::vector<Case> cases = {
      {"rectangle", [&] { canvas_.Rectangle(5, 4, 1, 2); }, {1, 2, 5, 4}},
      {"fill", [&] { canvas_.FillRect({1, 1, 5, 6}); }, {1, 1, 5, 6}},
      {"polygon with its vertices", [&] { canvas_.Polygon({{1, 1}, {5, 1}, {5, 7}}); }, {1, 1, 6, 8}},
      {"line to its end point", [&] { canvas_.MoveTo(9, 3), canvas_.LineTo(4, 8); }, {4, 3, 10, 9}},
      {"pixel", [&] { canvas_.SetPixel(2, 3, clWhite); }, {2, 3, 3, 4}},
      {"clipped to the image", [&] { canvas_.Rectangle(-5, 15, 30, 40); }, {0, 15, 20, 20}},
      {"outside the image", [&] { canvas_.Rectangle(30, 30, 40, 40); }, {0, 0, 0, 0}},
      {"picture", [&] { canvas_.Draw(17, 3, pic); }, {17, 3, 19, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    boxes.clear();
    // Fills the image directly, not through the canvas, so it adds no report of its own.
    image_.fill(ToQRgb(kBack));
    c.call();
    // Exactly one report for each call; in the line case MoveTo must add none. ASSERT stops the
    // test here, before boxes[0] could be read from an empty list.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], c.box);
  }
  // Text: the box holds the glyphs and the background, whatever the font does.
  for (const char* text : {"W", "j", "*", "888"}) {
    SCOPED_TRACE(text);
    // With the clear style only glyph pixels differ from the background, so the check is then
    // about the glyphs alone.
    for (TBrushStyle style : {TBrushStyle::bsSolid, TBrushStyle::bsClear}) {
      boxes.clear();
      image_.fill(ToQRgb(kBack));
      canvas_.Font->Color = kFont;
      canvas_.Font->Size = 10;
      canvas_.Brush->Style = style;
      canvas_.TextOut(3, 2, text);
      ASSERT_EQ(boxes.size(), 1u);
      const TRect b = boxes[0];
      // Without `any`, text that painted nothing would pass, since no pixel would lie outside the
      // box.
      bool inside = true, any = false;
      for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
          if (canvas_.Pixel(x, y) != kBack) {
            any = true;
            inside = inside && x >= b.Left && x < b.Right && y >= b.Top && y < b.Bottom;
          }
      EXPECT_TRUE(any);
      EXPECT_TRUE(inside) << b.Left << " " << b.Top << " " << b.Right << " " << b.Bottom;
    }
  }
  boxes.clear();
  canvas_.MoveTo(3, 3);
  EXPECT_TRUE(boxes.empty());
}

TEST(Canvas, WithoutAnImageDrawsNothingAndKeepsThePen) {
  TCanvas canvas;
  int changes = 0;
  canvas.OnChange = [&](const TRect&) { ++changes; };
  canvas.Rectangle(0, 0, 5, 5);
  canvas.FillRect({0, 0, 5, 5});
  canvas.Polygon({{0, 0}, {5, 0}, {5, 5}});
  canvas.SetPixel(1, 1, clRed);
  canvas.TextOut(0, 0, "x");
  canvas.Draw(0, 0, QImage(2, 2, QImage::Format_RGB32));
  canvas.MoveTo(1, 2);
  canvas.LineTo(4, 6);
  EXPECT_EQ(canvas.Pixel(1, 1), clBlack);
  // MoveTo and LineTo still move the pen when there is nothing to paint on.
  EXPECT_EQ(canvas.PenPos(), (TPoint{4, 6}));
  // No report at all, unlike a shape outside an existing image, which reports an empty box.
  EXPECT_EQ(changes, 0);
}

// ---------------------------------------------------------------------------------------------
class FixedMeasurer : public ITextMeasurer {
 public:
  int TextWidth(const TFont&, const std::string& text) override { return 3 * int(text.size()); }
  int TextHeight(const TFont&, const std::string&) override { return 4; }
};

class CanvasText : public CanvasTest {
 protected:
  void SetUp() override {
    CanvasTest::SetUp();
    // Make does not set the font colour, so it is set here once and outlasts later calls of Make.
    canvas_.Font->Color = kFont;
  }
  // The measurer is set for the whole process, and a test's own one lives on its stack. gtest runs
  // this after a failed assertion too, so the next test never measures with an object that is
  // gone.
  void TearDown() override { SetTextMeasurer(nullptr); }
};

// Background, glyphs and nothing else: without antialiasing no pixel is a blend.
TEST_F(CanvasText, PaintsTheMeasuredCellInTheBrushThenTheGlyphs) {
  const std::pair<const char*, int> faces[] = {{"MS Sans Serif", 8}, {"tahoma", 12}, {"Times New Roman", 10}};
  for (auto [face, size] : faces) {
    SCOPED_TRACE(face);
    Make(30, 24);
    canvas_.Font->Name = face;
    canvas_.Font->Size = size;
    canvas_.Font->Style = fsBold;
    const std::string text = "Ag";
    // Measured after face, size and style are set, because the cell that TextOut paints depends on
    // all three.
    const int x = 2, y = 3, w = canvas_.TextWidth(text), h = canvas_.TextHeight(text);
    ASSERT_GT(w, 0);
    ASSERT_GT(h, 0);
    canvas_.TextOut(x, y, text);
    int glyphPixels = 0;
    for (int py = 0; py < image_.height(); ++py) {
      for (int px = 0; px < image_.width(); ++px) {
        const TColor c = canvas_.Pixel(px, py);
        const bool inCell = px >= x && px < x + w && py >= y && py < y + h;
        if (c == kFont) {
          ++glyphPixels;
          EXPECT_TRUE(inCell) << px << "," << py;
        } else {
          // Only the three pure colours are accepted, so a smoothed glyph edge, being a blend,
          // fails here.
          EXPECT_EQ(c, inCell ? kBrush : kBack) << px << "," << py;
        }
      }
    }
    EXPECT_GT(glyphPixels, 10);
    // TextOut leaves the pen at the right end of the cell, on the same top line, ready for more
    // text.
    EXPECT_EQ(canvas_.PenPos(), (TPoint{x + w, y}));
  }
}

TEST_F(CanvasText, ClearBrushLeavesTheBackground) {
  canvas_.Brush->Style = TBrushStyle::bsClear;
  canvas_.TextOut(2, 3, "Ag");
  EXPECT_TRUE(PixelsOf(kBrush).empty());
  EXPECT_GT(PixelsOf(kFont).size(), 5u);
  for (int py = 0; py < 20; ++py)
    for (int px = 0; px < 20; ++px) {
      const TColor c = canvas_.Pixel(px, py);
      EXPECT_TRUE(c == kBack || c == kFont) << px << "," << py;
    }
}

TEST_F(CanvasText, CellComesFromTheTextMeasurer) {
  FixedMeasurer fixed;
  SetTextMeasurer(&fixed);
  EXPECT_EQ(canvas_.TextWidth("abcd"), 12);
  EXPECT_EQ(canvas_.TextHeight("abcd"), 4);
  // The empty string has width 0 and paints nothing. The three spaces measure 9 x 4 and have no
  // glyph pixels, so the brush covers exactly columns 5 to 13 and rows 6 to 9.
  canvas_.TextOut(5, 6, "");
  canvas_.TextOut(5, 6, "   ");
  std::set<std::pair<int, int>> expected;
  for (int y = 6; y < 10; ++y)
    for (int x = 5; x < 14; ++x) expected.insert({x, y});
  EXPECT_EQ(PixelsOf(kBrush), expected);
}

}  // namespace

namespace {
// A picture of few colours is kept at a byte a pixel and draws exactly the pixels of a 32-bit one,
// also once a 257th colour or text or a picture has made it a 32-bit one.
TEST(Canvas, FewColourPicturesDrawAsThirtyTwoBitOnes) {
  struct Case {
    const char* what;
    std::function<void(TCanvas&)> draw;
    bool staysSmall;
  };
  // Uses four colours besides the background, far fewer than the 256 that a byte can index.
  auto shapes = [](TCanvas& c) {
    c.Pen->Color = clMaroon;
    c.Brush->Color = 0x000058;
    c.Rectangle(2, 3, 30, 20);
    c.Polygon({{5, 25}, {40, 28}, {20, 39}});
    c.MoveTo(0, 0);
    c.LineTo(47, 39);
    c.Brush->Color = clWhite;
    c.FillRect({10, 10, 14, 30});
    c.SetPixel(45, 2, clLime);
  };
  const Case cases[] = {
      {"shapes", shapes, true},
      {"257 colours",
       [&](TCanvas& c) {
         shapes(c);
         // Makes 300 different colours: red counts 0 to 255, then green becomes 1 for the other
         // 44. With the colours already there, the table runs out partway through the loop, and
         // pixels painted before that must keep their colours.
         for (int i = 0; i < 300; ++i) c.SetPixel(i % 48, i / 48, RGB(i % 256, i / 256, 7));
         c.Pen->Color = clMaroon;  // a colour of the table before it grew too big
         c.LineTo(0, 39);
       },
       false},
      {"text, unsmoothed: one more colour",
       [&](TCanvas& c) {
         shapes(c);
         c.Font->Color = clNavy;
         c.TextOut(3, 12, "Ab9");
         c.Font->Style = TFontStyles(fsBold | fsUnderline);
         c.Font->Color = clYellow;
         c.TextOut(-4, 30, "Wg");  // partly outside the picture
         c.LineTo(10, 0);
       },
       true},
      {"a picture",
       [&](TCanvas& c) {
         shapes(c);
         QImage picture(6, 5, QImage::Format_ARGB32);
         picture.fill(qRgba(200, 10, 10, 128));
         // Drawing a picture changes the format whatever its number of colours: this one has a
         // single colour, yet the case expects a 32-bit result.
         c.Draw(20, 20, picture);
       },
       false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    QImage small(48, 40, QImage::Format_Indexed8), plain(48, 40, QImage::Format_RGB32);
    // The table starts with the background alone, so the canvas has to add each further colour
    // itself. fill(0) on an indexed image writes index 0, while the plain image is filled with the
    // colour value.
    small.setColorTable({ToQRgb(0x123456)});
    small.fill(0);
    plain.fill(ToQRgb(0x123456));
    // Both canvases are new and get the same calls, so any difference in pixels comes from the
    // image format.
    TCanvas a(&small), b(&plain);
    k.draw(a);
    k.draw(b);
    // Checks both directions: a picture that should stay small must not grow, and one that must
    // grow may not stay indexed. The canvas changes the caller's own image, so the new format is
    // seen in `small`.
    EXPECT_EQ(small.format() == QImage::Format_Indexed8, k.staysSmall);
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 48; ++x) ASSERT_EQ(small.pixel(x, y), plain.pixel(x, y)) << x << "," << y;
    if (k.staysSmall) {
      EXPECT_EQ(a.Pixel(45, 2), clLime);  // read back through the colour table
    }
  }
}

// A picture whose table already holds more than 256 colours takes a new one as a 32-bit picture.
TEST(Canvas, AnOverfullColourTableMakesThePictureThirtyTwoBit) {
  QImage picture(20, 10, QImage::Format_Indexed8);
  QList<QRgb> colours;
  // 300 different entries, more than a byte a pixel can address. Blue is 68 in all of them, so
  // lime is not among them and has to be added.
  for (int i = 0; i < 300; ++i) colours.push_back(qRgb(i % 256, i / 256, 68));
  picture.setColorTable(colours);
  picture.fill(0);
  TCanvas c(&picture);
  c.Pen->Color = clLime;
  c.MoveTo(0, 5);
  c.LineTo(20, 5);
  EXPECT_NE(picture.format(), QImage::Format_Indexed8);
  EXPECT_EQ(c.Pixel(7, 5), clLime);
  // The row above the line was never drawn on; it must still show the colour of index 0 after the
  // change of format.
  EXPECT_EQ(picture.pixel(7, 4), qRgb(0, 0, 68));
}
}  // namespace
