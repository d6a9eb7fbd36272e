/*
 * Checks the font object, the mapping of face names to installed families, and the replaceable
 * text measurer. A font's properties lead to a pixel size and a QFont, and the tests compare these
 * with worked values and with what Qt reports for the font it really picked. The tests that need
 * installed families either skip or report which one is absent. The measurer is shared by the
 * whole program, so the test that replaces it also puts the standard one back.
 */
#include "platform/font.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <string>
#include <utility>

namespace {

TEST(Font, StartsAsTheFormsDefault) {
  TFont f;
  EXPECT_EQ(f.Name(), "MS Sans Serif");
  EXPECT_EQ(f.Size(), 8);
  EXPECT_EQ(f.Color(), clBlack);
  EXPECT_EQ(f.Style(), 0);
  // 8 points are 8 * 96 / 72 = 10.67 pixels, rounded to 11.
  EXPECT_EQ(f.PixelSize(), 11);
}

TEST(Font, EveryPropertyReportsItsChange) {
  TFont f;
  int changes = 0;
  f.OnChange = [&] { ++changes; };
  f.Name = "Tahoma";
  EXPECT_EQ(changes, 1);
  f.Size = 10;
  EXPECT_EQ(changes, 2);
  f.Color = clRed;
  EXPECT_EQ(changes, 3);
  f.Style = fsBold | fsItalic;
  EXPECT_EQ(changes, 4);
  // Reads 10 and writes 9 through the property, which counts as a single change.
  f.Size -= 1;
  EXPECT_EQ(changes, 5);
  EXPECT_EQ(f.Size(), 9);
}

TEST(Font, AssignCopiesAllFourAndReportsTheChange) {
  TFont from, to;
  from.Name = "Small Fonts";
  from.Size = 6;
  from.Color = clYellow;
  from.Style = fsUnderline;
  int changes = 0;
  to.OnChange = [&] {
    ++changes;
    EXPECT_EQ(to.Size(), 6);  // the change is reported with every value in place
  };
  to.Assign(from);
  EXPECT_EQ(to.Name(), "Small Fonts");
  EXPECT_EQ(to.Size(), 6);
  EXPECT_EQ(to.Color(), clYellow);
  EXPECT_EQ(to.Style(), fsUnderline);
  // The number of reports is left open; what matters is that there is one and that it comes after
  // the values are set.
  EXPECT_GE(changes, 1);
}

// Points at 96 dpi, rounded as MulDiv rounds.
TEST(Font, PixelSizeIsPointsAt96Dpi) {
  // Fractions go to the nearest pixel: 7 points are 9.33 and give 9, 11 points are 14.67 and give
  // 15, and 9 points are exactly 12.
  const std::pair<int, int> cases[] = {{8, 11}, {9, 12}, {10, 13}, {12, 16}, {1, 1}, {5, 7},
                                       {7, 9},  {11, 15}, {13, 17}, {14, 19}, {0, 0}};
  TFont f;
  for (auto [points, pixels] : cases) {
    f.Size = points;
    EXPECT_EQ(f.PixelSize(), pixels) << points << " pt";
  }
}

TEST(Font, QtFontCarriesFamilySizeAndStyleWithoutAntialiasing) {
  TFont f;
  f.Name = "times new roman";
  f.Size = 10;
  f.Style = fsBold | fsStrikeOut;
  QFont q = f.ToQFont();
  EXPECT_EQ(q.family(), "Tinos");
  EXPECT_EQ(q.pixelSize(), 13);
  EXPECT_TRUE(q.bold());
  EXPECT_FALSE(q.italic());
  EXPECT_FALSE(q.underline());
  EXPECT_TRUE(q.strikeOut());
  // The strategy is a set of flags, so the one bit is tested and not the whole value.
  EXPECT_TRUE(q.styleStrategy() & QFont::NoAntialias);

  f.Style = fsItalic | fsUnderline;
  // PixelSize() is 0 for this size, but Qt does not accept a pixel size of 0, so ToQFont raises it
  // to 1.
  f.Size = 0;
  q = f.ToQFont();
  EXPECT_FALSE(q.bold());
  EXPECT_TRUE(q.italic());
  EXPECT_TRUE(q.underline());
  EXPECT_FALSE(q.strikeOut());
  EXPECT_EQ(q.pixelSize(), 1);  // never an invalid size
}

TEST(Font, FaceNamesMapCaseInsensitively) {
  const std::pair<const char*, const char*> cases[] = {
      {"tahoma", "Tahoma"},
      {"TAHOMA", "Tahoma"},
      {"small fonts", "Tahoma"},
      {"ms sans serif", "Tahoma"},
      {"MS Sans Serif", "Tahoma"},
      {"system", "Arimo"},
      {"Times New Roman", "Tinos"},
      {"arial", "Liberation Sans"},
      {"Courier New", "Liberation Mono"},
      {"Verdana", "DejaVu Sans"},
      {"Some Other Face", "Some Other Face"},
      {"", ""},
  };
  // A face without an entry comes back as it was given.
  for (auto [face, family] : cases) EXPECT_EQ(MapFontFamily(face), family) << face;
}

// Qt draws with the family itself, not a fallback.
bool Resolves(const std::string& face) {
  TFont f;
  f.Name = face;
  // QFontInfo describes the font Qt actually found, while QFont::family() would only repeat the
  // request.
  return QFontInfo(f.ToQFont()).family() == QString::fromStdString(MapFontFamily(face));
}

// Tahoma comes from the bundled Windows fonts; it draws the old one-size bitmap faces too, at every
// size and in both weights.
TEST(Font, BundledWindowsFacesResolveOnceRegistered) {
  // Without that directory Tahoma may be absent, so the test is skipped instead of failing.
  if (!QDir(QStringLiteral("/usr/share/wine/fonts")).exists()) GTEST_SKIP() << "fonts-wine is not installed";
  RegisterPlatformFonts();
  RegisterPlatformFonts();  // a second call changes nothing
  for (const char* face : {"tahoma", "small fonts", "ms sans serif"}) {
    for (int size : {5, 7, 8, 10, 14}) {
      TFont f;
      f.Name = face;
      f.Size = size;
      EXPECT_TRUE(QFontInfo(f.ToQFont()).exactMatch()) << face << " " << size;
      EXPECT_EQ(QFontInfo(f.ToQFont()).family(), "Tahoma") << face << " " << size;
    }
  }
}

TEST(Font, StandInFacesResolve) {
  for (const char* face : {"Times New Roman", "System", "Arial", "Courier New", "Verdana"}) {
    // Reports a missing family by name and goes on, so one absent font does not keep the other
    // faces from being checked.
    if (!QFontDatabase::hasFamily(QString::fromStdString(MapFontFamily(face)))) {
      ADD_FAILURE() << MapFontFamily(face) << " is not installed";
      continue;
    }
    EXPECT_TRUE(Resolves(face)) << face;
    TFont f;
    f.Name = face;
    EXPECT_TRUE(QFontInfo(f.ToQFont()).exactMatch()) << face;
  }
}

class FixedMeasurer : public ITextMeasurer {
 public:
  int TextWidth(const TFont&, const std::string& text) override { return 100 + int(text.size()); }
  // Returns the size in points, 8 for a default font, which cannot be mistaken for a real measured
  // height.
  int TextHeight(const TFont& font, const std::string&) override { return font.Size; }
};

TEST(Font, MeasurerCanBeReplacedAndRestored) {
  TFont f;
  const QFontMetrics real(f.ToQFont());
  EXPECT_EQ(TextMeasurer().TextWidth(f, "Level"), real.horizontalAdvance("Level"));
  EXPECT_EQ(TextMeasurer().TextHeight(f, "Level"), real.ascent() + real.descent());
  EXPECT_EQ(TextMeasurer().TextWidth(f, ""), 0);

  FixedMeasurer fixed;
  // Only the address is handed over, so the measurer has to be reset before this local object goes
  // out of scope. The checks in between use EXPECT, which lets the test continue to the reset even
  // when one fails.
  SetTextMeasurer(&fixed);
  EXPECT_EQ(TextMeasurer().TextWidth(f, "abc"), 103);
  EXPECT_EQ(TextMeasurer().TextHeight(f, "abc"), 8);
  SetTextMeasurer(nullptr);
  EXPECT_EQ(TextMeasurer().TextWidth(f, "Level"), real.horizontalAdvance("Level"));
}

}  // namespace
