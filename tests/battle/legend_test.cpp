// The key legend: its figures at cap sizes 11 and 15, where the caps stand on a shield of each size,
// and the key names with their fitted fonts on both shields.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "battle/legendfigures.h"
#include "battle/shields.h"
#include "battle/state.h"
#include "battle/battle_screen.h"
#include "battle/battle_screen_texts.h"
#include "support/battle_fixture.h"
#include "support/scaled_measurer.h"

namespace {

constexpr TColor Sentinel = 0x123456;

// The figures' sizes as the legend's rules give them for a cap size.
struct FigureSizes {
  int s;
  int e, m, q;  // equals sign: half-width, middle, bar offset (bars are one pixel high up to s 15)
  int a, b, d;  // arrows: head, shaft half-width, shaft length of the down arrow
  int t, L, g, k;  // plus and minus: half thickness, bar length, top margin, half length
};
// s 15: Round(13.5) falls to 13 by the stored 0.9, Round(1.5) rises to 2 by the stored 0.1.
constexpr FigureSizes Sizes11{11, 3, 6, 2, 4, 1, 7, 1, 10, 1, 5};
constexpr FigureSizes Sizes15{15, 4, 8, 2, 5, 2, 10, 1, 13, 2, 6};

class FigureTest : public BattleScreenFixture, public ::testing::WithParamInterface<FigureSizes> {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    ColorMode = 2;
    picture = Make<TImage>(FormM, {.Width = 80, .Height = 60});
    canvas = picture->Canvas();
    canvas->Brush->Color = Sentinel;
    canvas->Brush->Style = TBrushStyle::bsSolid;
    canvas->FillRect({0, 0, 80, 60});
  }
  TColor At(int x, int y) { return canvas->Pixel(x, y); }
  const LegendColours col = LegendColoursFor(2);
  TImage* picture = nullptr;
  TCanvas* canvas = nullptr;
};

TEST_P(FigureTest, KeyCap) {
  const int s = GetParam().s, X = 10, Y = 10;
  for (const int K : {s, 3 * s}) {
    SCOPED_TRACE(K);
    DrawKeyCap(canvas, X, Y, K, s);
    EXPECT_EQ(At(X, Y), col.capLight);
    EXPECT_EQ(At(X + K, Y), col.capLight);
    EXPECT_EQ(At(X + 5, Y), col.capLight);
    EXPECT_EQ(At(X, Y + 5), col.capLight);
    EXPECT_EQ(At(X, Y + s - 1), col.capLight);
    EXPECT_EQ(At(X, Y + s), col.capDark);
    EXPECT_EQ(At(X + 5, Y + s), col.capDark);
    EXPECT_EQ(At(X + K, Y + 5), col.capDark);
    EXPECT_EQ(At(X + K, Y + s), col.capDark);
    EXPECT_EQ(At(X + 5, Y + 5), col.capFace);
    EXPECT_EQ(At(X + K - 1, Y + 5), col.capFace);
    EXPECT_EQ(At(X + 5, Y + s - 1), col.capFace);
    EXPECT_EQ(At(X + K + 1, Y + 5), Sentinel);
    EXPECT_EQ(At(X + 5, Y + s + 1), Sentinel);
    EXPECT_EQ(At(X - 1, Y + 5), Sentinel);
    EXPECT_EQ(At(X + 5, Y - 1), Sentinel);
  }
}

TEST_P(FigureTest, EqualsSign) {
  const FigureSizes z = GetParam();
  const int c = 30, Y = 10;
  DrawEqualsSign(canvas, c, Y, z.s);
  const int upper = Y + z.m - z.q, lower = Y + z.m + z.q;
  EXPECT_EQ(At(c - z.e + 2, upper), col.capLight);
  EXPECT_EQ(At(c + z.e - 2, upper), col.capLight);
  EXPECT_EQ(At(c + z.e - 1, upper), col.capDark);
  EXPECT_EQ(At(c + z.e - 1, upper + 1), col.capDark);
  EXPECT_EQ(At(c - z.e + 2, upper + 1), col.capDark);  // the shadow under the whole bar
  EXPECT_EQ(At(c - z.e + 1, upper + 1), Sentinel);
  EXPECT_EQ(At(c - z.e + 1, upper), Sentinel);
  EXPECT_EQ(At(c, upper - 1), Sentinel);
  EXPECT_EQ(At(c - z.e + 2, lower), col.capLight);
  EXPECT_EQ(At(c + z.e - 2, lower), col.equalsFill);  // the lower bar's light edge stops short
  EXPECT_EQ(At(c + z.e - 1, lower), col.capDark);
  EXPECT_EQ(At(c, (upper + lower) / 2), Sentinel);
}

TEST_P(FigureTest, UpArrow) {
  const FigureSizes z = GetParam();
  const int c = 30, y = 10, s = z.s, shaft = y + z.a + 3;
  DrawUpArrow(canvas, c, y, s);
  EXPECT_EQ(At(c, y), col.symbolLight);
  EXPECT_EQ(At(c, y - 1), Sentinel);
  EXPECT_EQ(At(c, shaft), col.symbolFill);
  EXPECT_EQ(At(c + z.b + 1, shaft), col.symbolDark);
  EXPECT_EQ(At(c + z.b + 2, shaft), Sentinel);
  EXPECT_EQ(At(c - z.b, shaft), col.symbolLight);
  EXPECT_EQ(At(c - z.b - 1, shaft), Sentinel);
  EXPECT_EQ(At(c, y + s), col.symbolFill);
  EXPECT_EQ(At(c, y + s + 1), col.symbolDark);
  EXPECT_EQ(At(c, y + s + 2), Sentinel);
  EXPECT_EQ(At(c + z.a, y + z.a), col.symbolFill);
  EXPECT_EQ(At(c + z.a, y + z.a + 1), col.symbolDark);
  EXPECT_EQ(At(c + z.a + 1, y + z.a), Sentinel);
  EXPECT_EQ(At(c - z.a, y + z.a), col.symbolLight);
  EXPECT_EQ(At(c - z.a, y + z.a + 1), Sentinel);
}

TEST_P(FigureTest, DownArrow) {
  const FigureSizes z = GetParam();
  const int c = 30, y = 10, s = z.s;
  DrawDownArrow(canvas, c, y, s);
  EXPECT_EQ(At(c - z.b, y), col.symbolLight);
  EXPECT_EQ(At(c + z.b, y), col.symbolFill);
  EXPECT_EQ(At(c, y - 1), Sentinel);
  EXPECT_EQ(At(c, y + 2), col.symbolFill);
  EXPECT_EQ(At(c + z.b + 1, y + 2), col.symbolDark);
  EXPECT_EQ(At(c - z.b, y + 2), col.symbolLight);
  EXPECT_EQ(At(c - z.b - 1, y + 2), Sentinel);
  EXPECT_EQ(At(c + z.a, y + z.d), col.symbolFill);
  EXPECT_EQ(At(c + z.a + 1, y + z.d + 1), col.symbolDark);
  EXPECT_EQ(At(c - z.a, y + z.d), col.symbolLight);
  EXPECT_EQ(At(c - z.a - 1, y + z.d + 1), Sentinel);
  EXPECT_EQ(At(c, y + s), col.symbolFill);
  EXPECT_EQ(At(c, y + s + 1), col.symbolDark);
  EXPECT_EQ(At(c, y + s + 2), Sentinel);
}

TEST_P(FigureTest, Plus) {
  const FigureSizes z = GetParam();
  const int c = 30, y = 10;
  DrawPlus(canvas, c, y, z.s);
  const int top = y + z.g, middle = y + z.g + z.k, lower = middle + z.t, bottom = y + z.g + z.L;
  EXPECT_EQ(At(c, middle), col.symbolFill);
  EXPECT_EQ(At(c, top), col.symbolLight);
  EXPECT_EQ(At(c, top - 1), Sentinel);
  EXPECT_EQ(At(c + z.t + 1, top + 1), col.symbolDark);
  EXPECT_EQ(At(c - z.t, top + 1), col.symbolLight);
  EXPECT_EQ(At(c - z.k, middle), col.symbolLight);
  EXPECT_EQ(At(c - z.k - 1, middle), Sentinel);
  EXPECT_EQ(At(c + z.k + 1, middle), col.symbolDark);
  EXPECT_EQ(At(c + z.k + 2, middle), Sentinel);
  EXPECT_EQ(At(c - z.k - 1, lower + 1), Sentinel);
  EXPECT_EQ(At(c - z.k, lower + 1), col.symbolDark);
  EXPECT_EQ(At(c + z.t + 1, lower + 2), col.symbolDark);
  EXPECT_EQ(At(c - z.t, lower + 2), col.symbolLight);
  EXPECT_EQ(At(c, bottom), col.symbolFill);
  EXPECT_EQ(At(c, bottom + 1), col.symbolDark);
  EXPECT_EQ(At(c, bottom + 2), Sentinel);
}

TEST_P(FigureTest, Minus) {
  const FigureSizes z = GetParam();
  const int c = 30, y = 10;
  DrawMinus(canvas, c, y, z.s);
  const int upper = y + z.k - z.t + 2, lower = y + z.k + z.t + 2;
  EXPECT_EQ(At(c, upper - 1), Sentinel);
  EXPECT_EQ(At(c, upper), col.symbolLight);
  EXPECT_EQ(At(c, upper + 1), col.symbolFill);
  EXPECT_EQ(At(c + z.k, upper + 1), col.symbolFill);
  EXPECT_EQ(At(c + z.k + 1, upper + 1), col.symbolDark);
  EXPECT_EQ(At(c + z.k + 2, upper + 1), Sentinel);
  EXPECT_EQ(At(c - z.k, lower), col.symbolLight);
  EXPECT_EQ(At(c, lower + 1), col.symbolDark);
  EXPECT_EQ(At(c - z.k, lower + 1), Sentinel);
}

INSTANTIATE_TEST_SUITE_P(CapSizes, FigureTest, ::testing::Values(Sizes11, Sizes15),
                         [](const auto& info) { return "s" + std::to_string(info.param.s); });

TEST(LegendColours, SixteenAndDerivedColours) {
  const LegendColours low = LegendColoursFor(1);
  EXPECT_EQ(low.capLight, 0x0000FFu);
  EXPECT_EQ(low.capDark, 0x000000u);
  EXPECT_EQ(low.capFace, 0x000080u);
  EXPECT_EQ(low.equalsFill, 0x000080u);
  EXPECT_EQ(low.symbolFill, 0x000080u);
  EXPECT_EQ(low.symbolLight, 0x0000FFu);
  const LegendColours rich = LegendColoursFor(2);
  EXPECT_EQ(rich.capLight, 0x0000B3u);
  EXPECT_EQ(rich.capDark, 0x00004Fu);
  EXPECT_EQ(rich.capFace, 0x00008Au);
  EXPECT_EQ(rich.equalsFill, 0x0000B9u);
  EXPECT_EQ(rich.symbolFill, 0x0000B2u);
  EXPECT_EQ(rich.symbolLight, 0x0000C7u);
  EXPECT_EQ(rich.symbolDark, 0x00004Fu);
}

// ---------------------------------------------------------------------------------------------
// Where the caps stand.

TEST(KeyLegendGeometry, CapSizeByShieldHeight) {
  const struct {
    int fromH, toH, s;
  } bands[] = {{72, 73, 11}, {74, 77, 12}, {78, 82, 13}, {83, 86, 14}, {87, 90, 15}};
  for (const auto& band : bands)
    for (int h = band.fromH; h <= band.toH; ++h) EXPECT_EQ(KeyLegendGeometryFor(h, 170).s, band.s) << "h " << h;
}

TEST(KeyLegendGeometry, ColumnsAndRows) {
  const struct {
    int h, w;
    KeyLegendGeometry want;
  } cases[] = {
      {90, 170, {15, 16, 96, 48, 10, 31, 50}},  // y2 = 10 + Round(6.5) + 15: the stored 0.65 rounds down
      {72, 170, {11, 16, 96, 48, 9, 23, 39}},   // the rows are set afresh below 90
      {86, 161, {14, 15, 91, 45, 9, 26, 45}},
      {90, 95, {15, 9, 51, 26, 10, 31, 50}},    // Round(8.5) = 9: the stored 0.2 rounds up
      {90, 105, {15, 10, 57, 29, 10, 31, 50}},  // Round(28.5) = 29: the stored 0.3 rounds up
      {90, 40, {15, 8, 18, 9, 10, 31, 50}},     // the first column at least 8
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "h " << c.h << " w " << c.w);
    const KeyLegendGeometry g = KeyLegendGeometryFor(c.h, c.w);
    EXPECT_EQ(g.s, c.want.s);
    EXPECT_EQ(g.x1, c.want.x1);
    EXPECT_EQ(g.x2, c.want.x2);
    EXPECT_EQ(g.xf, c.want.xf);
    EXPECT_EQ(g.y1, c.want.y1);
    EXPECT_EQ(g.y2, c.want.y2);
    EXPECT_EQ(g.yf, c.want.yf);
  }
}

TEST(KeyLegendNames, SpaceAndEnterByLanguage) {
  const struct {
    int language;
    const char* space;
    const char* enter;
  } names[] = {{1, "space", "enter"}, {2, "espac.", "intro"}, {3, "spatie", "enter"}, {5, "Leert.", "Enter"}};
  for (const auto& n : names) {
    EXPECT_STREQ(SpaceKeyName(n.language), n.space);
    EXPECT_STREQ(EnterKeyName(n.language), n.enter);
  }
  for (const int other : {0, 4, 6}) {
    EXPECT_EQ(SpaceKeyName(other), nullptr);
    EXPECT_EQ(EnterKeyName(other), nullptr);
  }
}

// ---------------------------------------------------------------------------------------------
// The legend on the battle screen: a 1024 x 768 window with a 560 x 504 field gives shields 170 x 90
// with caps of 15: up (16, 10), down (16, 31), larger (96, 10), smaller (96, 31), fire (48, 50).
// Names are measured as one font size per character and the size + 1 high.

constexpr std::uint16_t StandardKeys[10] = {65, 90, 67, 88, 32, 38, 40, 39, 37, 13};

class KeyLegendTest : public BattleScreenFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    ColorMode = 2;
    Language = 1;
    ShieldsShown = 1;
    SetKeys(StandardKeys);
    Window(768, 504);
  }
  void TearDown() override {
    SetKeys(StandardKeys);
    ColorMode = 2;
    Language = 1;
    BattleFixture::TearDown();
  }
  void SetKeys(const std::uint16_t (&keys)[10]) {
    for (int i = 0; i < 10; ++i) PlayerKeys[i] = keys[i];
  }
  void Window(int formHeight, int fieldHeight) {
    FormM->SetBounds(0, 0, 1024, formHeight);
    Panel6()->SetBounds(232, 80, 560, fieldHeight);
  }
  static void ExpectBounds(TControl* c, int left, int top, int width, int height) {
    EXPECT_EQ(c->Left(), left);
    EXPECT_EQ(c->Top(), top);
    EXPECT_EQ(c->Width(), width);
    EXPECT_EQ(c->Height(), height);
  }

  ScaledMeasurer measurer{1, 1, 1};
};

TEST_F(KeyLegendTest, StandardKeys) {
  LayoutShields();
  TFormM* f = FormM;
  EXPECT_EQ(f->LabelUpL->Caption(), "A");
  EXPECT_EQ(f->LabelDownL->Caption(), "Z");
  EXPECT_EQ(f->LabelLargerL->Caption(), "C");
  EXPECT_EQ(f->LabelSmallerL->Caption(), "X");
  EXPECT_EQ(f->LabelFireL->Caption(), "space");
  for (TLabel* label : {f->LabelUpR, f->LabelDownR, f->LabelLargerR, f->LabelSmallerR})
    EXPECT_EQ(label->Caption(), "");
  EXPECT_EQ(f->LabelFireR->Caption(), "enter");

  // The arrows on the right caps, from the large set; the right arrow is the larger key.
  ExpectBounds(f->Pijlup, 18, 12, 11, 11);
  ExpectBounds(f->Pijldown, 18, 33, 11, 11);
  ExpectBounds(f->Pijlrechts, 98, 12, 11, 11);
  ExpectBounds(f->Pijllinks, 98, 33, 11, 11);
  for (TImage* arrow : {f->Pijlup, f->Pijldown, f->Pijlrechts, f->Pijllinks}) EXPECT_TRUE(arrow->Visible());
  for (TImage* arrow : {f->PijlUpHeelKlein, f->PijlDownHeelKlein, f->PijlLinksHeelKlein, f->PijlRechtsHeelklein})
    EXPECT_FALSE(arrow->Visible());

  // Letters fit at 14 (14 wide, 15 high) and stand on their caps.
  for (TLabel* label : {f->LabelUpL, f->LabelDownL, f->LabelLargerL, f->LabelSmallerL})
    EXPECT_EQ(label->Font->Size(), 14);
  ExpectBounds(f->LabelUpL, 16, 10, 14, 15);
  ExpectBounds(f->LabelSmallerL, 96, 31, 14, 15);
  // The wide fire caps (45 wide, names at most 37): "space" fits at 7, 35 x 8, one pixel up.
  for (TLabel* fire : {f->LabelFireL, f->LabelFireR}) {
    EXPECT_EQ(fire->Font->Size(), 7);
    ExpectBounds(fire, 53, 53, 35, 8);
  }
  for (TLabel* label : {f->LabelUpL, f->LabelFireL, f->LabelFireR}) EXPECT_EQ(label->Font->Color(), 0x00AAFFu);

  // The small cannons after the fire caps; 13 high, as the stored 0.9 rounds 13.5 down.
  ExpectBounds(f->KleinKanonL, 108, 51, 31, 13);
  ExpectBounds(f->KleinKanonL16, 108, 51, 31, 13);
  ExpectBounds(f->KleinKanonR, 115, 51, 31, 13);
  EXPECT_TRUE(f->KleinKanonL->Visible());
  EXPECT_FALSE(f->KleinKanonL16->Visible());

  // The caps are drawn on both shields.
  const LegendColours col = LegendColoursFor(2);
  for (TImage* shield : {f->ImageL, f->ImageR}) {
    EXPECT_EQ(shield->Canvas()->Pixel(16, 10), col.capLight);
    EXPECT_EQ(shield->Canvas()->Pixel(93, 55), col.capDark);  // the wide fire cap's right edge
  }
}

// The right fire name is fitted for the Space name and then shows the Enter name.
TEST_F(KeyLegendTest, DutchFireNamesFitTheSpaceName) {
  Language = 3;
  LayoutShields();
  EXPECT_EQ(FormM->LabelFireL->Caption(), "spatie");
  EXPECT_EQ(FormM->LabelFireR->Caption(), "enter");
  EXPECT_EQ(FormM->LabelFireL->Font->Size(), 6);
  EXPECT_EQ(FormM->LabelFireR->Font->Size(), 6);
  EXPECT_EQ(FormM->LabelFireL->Left(), 52);  // 48 + Round(4.5)
  EXPECT_EQ(FormM->LabelFireR->Left(), 56);  // 48 + Round(7.5), measured with "enter"
}

TEST_F(KeyLegendTest, GermanNames) {
  Language = 5;
  LayoutShields();
  EXPECT_EQ(FormM->LabelFireL->Caption(), "Leert.");
  EXPECT_EQ(FormM->LabelFireR->Caption(), "Enter");
}

// Arrow keys show their pictures on any of the right caps, Enter is named on an ordinary cap and
// fitted alone, and an arrow fire key keeps an ordinary cap.
TEST_F(KeyLegendTest, RightArrowsAndEnterOnAnyCap) {
  SetKeys({65, 90, 67, 88, 32, 75, 77, 38, 13, 40});
  LayoutShields();
  TFormM* f = FormM;
  EXPECT_EQ(f->LabelUpR->Caption(), "K");
  EXPECT_EQ(f->LabelDownR->Caption(), "M");
  EXPECT_EQ(f->LabelLargerR->Caption(), "");
  EXPECT_TRUE(f->Pijlup->Visible());
  ExpectBounds(f->Pijlup, 98, 12, 11, 11);
  EXPECT_EQ(f->LabelSmallerR->Caption(), "enter");
  EXPECT_EQ(f->LabelSmallerR->Font->Size(), 3);  // 15 wide
  ExpectBounds(f->LabelSmallerR, 96, 37, 15, 4);
  EXPECT_EQ(f->LabelUpR->Font->Size(), 14);
  EXPECT_EQ(f->LabelFireR->Caption(), "");
  EXPECT_TRUE(f->Pijldown->Visible());
  ExpectBounds(f->Pijldown, 50, 52, 11, 11);
  EXPECT_FALSE(f->Pijlrechts->Visible());
  EXPECT_FALSE(f->Pijllinks->Visible());
  // An ordinary fire cap: its equals sign two caps on, the cannon after it.
  EXPECT_EQ(f->KleinKanonR->Left(), 85);
  EXPECT_EQ(f->ImageR->Canvas()->Pixel(63, 55), LegendColoursFor(2).capDark);
}

// Space on an ordinary cap is a blank name; Space or Enter as the fire key is named on a wide cap.
TEST_F(KeyLegendTest, SpaceOnAnOrdinaryCapAndEnterAsTheLeftFireKey) {
  SetKeys({32, 90, 67, 88, 13, 38, 40, 39, 37, 32});
  LayoutShields();
  EXPECT_EQ(FormM->LabelUpL->Caption(), " ");
  EXPECT_EQ(FormM->LabelFireL->Caption(), "enter");
  EXPECT_EQ(FormM->LabelFireL->Font->Size(), 7);
  EXPECT_EQ(FormM->LabelFireR->Caption(), "space");
  EXPECT_EQ(FormM->KleinKanonL->Left(), 108);  // after a wide cap
}

TEST_F(KeyLegendTest, LanguageWithoutNamesKeepsTheLeftFireText) {
  Language = 4;
  FormM->LabelFireL->Caption = "fire";
  LayoutShields();
  EXPECT_EQ(FormM->LabelFireL->Caption(), "fire");
  EXPECT_EQ(FormM->LabelFireR->Caption(), "");
}

TEST_F(KeyLegendTest, SmallCapsUseTheSmallArrows) {
  Window(768, 608);  // shields 136 x 72: caps of 11 in column 13 and rows 9, 23 and 39
  LayoutShields();
  TFormM* f = FormM;
  ExpectBounds(f->PijlUpHeelKlein, 13 + 2, 9 + 2, 7, 7);
  ExpectBounds(f->PijlDownHeelKlein, 13 + 2, 23 + 2, 7, 7);
  for (TImage* arrow : {f->PijlUpHeelKlein, f->PijlDownHeelKlein, f->PijlLinksHeelKlein, f->PijlRechtsHeelklein})
    EXPECT_TRUE(arrow->Visible());
  EXPECT_FALSE(f->Pijlup->Visible());
}

TEST_F(KeyLegendTest, SixteenColoursShowTheirCannons) {
  ColorMode = 1;
  LayoutShields();
  EXPECT_TRUE(FormM->KleinKanonR16->Visible());
  EXPECT_FALSE(FormM->KleinKanonR->Visible());
  EXPECT_EQ(FormM->ImageL->Canvas()->Pixel(16, 10), LegendColoursFor(1).capLight);
}

// With very long names the fonts stop at 1, fitting or not.
TEST_F(KeyLegendTest, FittingStopsBelowTwo) {
  ScaledMeasurer wide{20, 1, 1};
  LayoutShields();
  EXPECT_EQ(FormM->LabelUpL->Font->Size(), 1);
  EXPECT_EQ(FormM->LabelFireL->Font->Size(), 1);
}

}  // namespace
