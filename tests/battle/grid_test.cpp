// The army grid: number classes and colours, new numbers, cell drawing, re-rolls, counts and row queries.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "battle/cell_painting.h"
#include "battle/grid.h"
#include "battle/state.h"
#include "platform/canvas.h"
#include "platform/font.h"
#include "platform/rtl.h"
#include "support/battle_fixture.h"

namespace {

// ColorMode and BattleStopped are globals that outlive a test, so both are set before and after
// each one; a test may change them without putting them back.
class GridTest : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    ColorMode = 2;
    BattleStopped = 0;
  }
  void TearDown() override {
    ColorMode = 2;
    BattleStopped = 0;
    BattleFixture::TearDown();
  }

  // Paints the whole surface in a colour no cell uses, so untouched pixels show.
  void Blank() {
    TCanvas& c = Surface();
    const QImage* img = &SurfaceBitmap();
    c.Brush->Color = Sentinel;
    c.Brush->Style = TBrushStyle::bsSolid;
    c.FillRect({0, 0, img->width(), img->height()});
  }

  // True when every pixel of the cell's CellWidth x CellHeight box differs from the sentinel and
  // the one-pixel ring around it is still the sentinel.
  ::testing::AssertionResult CoversExactly(int col, int row) {
    // Walks the box plus one pixel on each side. A pixel fails when inside equals blank: inside
    // and still sentinel is a hole, outside and no longer sentinel is a spill. The ring must lie
    // on the surface, so callers avoid its edges; cell (2, 2) at 30 x 30 spans 30 to 59 and is
    // read from 29 to 60.
    const CellBox b = CellPixelBox(col, row);
    for (int y = b.y1 - 1; y <= b.y2 + 1; ++y)
      for (int x = b.x1 - 1; x <= b.x2 + 1; ++x) {
        const bool inside = x >= b.x1 && x <= b.x2 && y >= b.y1 && y <= b.y2;
        const bool blank = Surface().Pixel(x, y) == Sentinel;
        if (inside == blank)
          return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") " << (inside ? "not drawn" : "drawn");
      }
    return ::testing::AssertionSuccess();
  }

  // Collects the distinct colours of a cell, both ends of the box included. A set equal to
  // {Sentinel} means that nothing was drawn there.
  std::set<TColor> ColoursIn(int col, int row) {
    const CellBox b = CellPixelBox(col, row);
    std::set<TColor> seen;
    for (int y = b.y1; y <= b.y2; ++y)
      for (int x = b.x1; x <= b.x2; ++x) seen.insert(Surface().Pixel(x, y));
    return seen;
  }

  static constexpr TColor Sentinel = 0x123456;
};

// Hands out fixed text sizes and records the font each measurement was made in.
class FixedMeasurer : public ITextMeasurer {
 public:
  int width = 0, height = 0;
  std::vector<int> sizes;
  std::vector<std::string> names;
  int TextWidth(const TFont& f, const std::string&) override {
    sizes.push_back(f.Size);
    names.push_back(f.Name);
    return width;
  }
  int TextHeight(const TFont& f, const std::string&) override {
    sizes.push_back(f.Size);
    return height;
  }
};

// Installs a measurer for one scope and clears it on the way out, also when an ASSERT returns
// early. Declare it after the measurer it points to: locals are destroyed in reverse order, so the
// pointer is withdrawn before its object goes.
struct MeasurerOverride {
  explicit MeasurerOverride(ITextMeasurer* m) { SetTextMeasurer(m); }
  ~MeasurerOverride() { SetTextMeasurer(nullptr); }
};

// Each inner list is a row from the top, the left army's two columns first. ArmyGrid is indexed
// the other way round and from 1, so the 7 of the second row is ArmyGrid[1][2].
const std::vector<std::vector<int>> FullArmies = {
    {3, 4, 5, 6},
    {7, 8, 9, 10},
    {11, 12, 13, 14},
};

// The order of the tries decides numbers with several divisors: 20 goes to 5 before 4, 12 to 4
// before 3, and 6 to 3 before 2. If none of the four divides, the class is 7, as for 1 and 49; 0
// has class 0 although all four divide it.
TEST(NumberClassTest, FirstOfFiveFourThreeTwoThatDivides) {
  const std::pair<int, int> cases[] = {{0, 0},  {1, 7},  {2, 2},   {6, 3},  {8, 4}, {9, 3},
                                       {10, 5}, {12, 4}, {20, 5}, {35, 5}, {49, 7}};
  for (auto [n, cls] : cases) EXPECT_EQ(NumberClass(n), cls) << n;
}

TEST_F(GridTest, CellColoursByClassAndMode) {
  struct Case {
    int mode, n;
    TColor fill, light, dark;
  };
  // In mode 2 the fill follows the class, so 25 stands for class 5. The shades are written out
  // because no single offset gives them: the light of 2 adds 0x10 to each byte, while class 5 tops
  // out at 0xFF in two. Mode 1 has the same greys for 2 and 7, and 0 is one flat grey in both
  // modes.
  const Case cases[] = {
      {2, 2, 0xEFD023, 0xFFE033, 0xCFB003}, {2, 3, 0x29E733, 0x49F753, 0x09B713},
      {2, 4, 0x1A92D2, 0x2AA2E2, 0x0A72B2}, {2, 25, 0xF18BF3, 0xFF9BFF, 0xD16BD3},
      {2, 7, 0xCAB8B3, 0xDAC8C3, 0xAA9893}, {2, 0, 0x808080, 0x808080, 0x808080},
      {1, 2, 0xC0C0C0, 0xFFFFFF, 0x808080}, {1, 7, 0xC0C0C0, 0xFFFFFF, 0x808080},
      {1, 0, 0x808080, 0x808080, 0x808080},
  };
  for (const Case& c : cases) {
    ColorMode = c.mode;
    EXPECT_EQ(CellColor(c.n), c.fill) << c.mode << "/" << c.n;
    EXPECT_EQ(CellLightColor(c.n), c.light) << c.mode << "/" << c.n;
    EXPECT_EQ(CellDarkColor(c.n), c.dark) << c.mode << "/" << c.n;
  }
}

TEST_F(GridTest, LargestNumberByLevelAndNewNumbersSpanIt) {
  struct Case {
    int level, mode, largest;
  };
  // Mode 4 gives 15 at levels 1, 10 and 25 alike. In modes 1 and 2 the number has reached 39 by
  // level 21, and level 0 gives 39 too, not the 5 of level 1.
  const Case cases[] = {{1, 1, 5},   {2, 2, 8},   {3, 1, 12},  {4, 1, 14},  {5, 2, 14},  {6, 1, 15},
                        {7, 1, 15},  {8, 1, 16},  {9, 1, 16},  {10, 1, 17}, {11, 1, 19}, {12, 1, 21},
                        {15, 2, 27}, {19, 1, 35}, {20, 1, 37}, {21, 1, 39}, {35, 2, 39}, {0, 1, 39},
                        {10, 4, 15}, {1, 4, 15},  {25, 4, 15}};
  for (const Case& c : cases) {
    Level = c.level;
    GameMode = c.mode;
    EXPECT_EQ(LargestSoldierNumber(), c.largest) << "level " << c.level << " mode " << c.mode;
    // The sorted set has the smallest and largest draw at its ends. With 3000 draws from at most
    // 39 numbers the chance of missing the largest is about e to the power -78, so a failure means
    // a wrong range and not bad luck.
    std::set<int> seen;
    for (int i = 0; i < 3000; ++i) seen.insert(NewSoldierNumber());
    EXPECT_EQ(MaxSoldierNumber, c.largest);
    EXPECT_EQ(*seen.begin(), 1);
    EXPECT_EQ(*seen.rbegin(), c.largest) << "level " << c.level << " mode " << c.mode;
  }
}

TEST_F(GridTest, NewNumberIsOnePlusRandomOfLargest) {
  Level = 3;
  GameMode = 1;
  // Seeding twice with the same value replays the generator. The match holds if each new number
  // takes exactly one Random call with 12, the largest for level 3; an extra call would shift the
  // numbers after it.
  RandSeed = 987654321;
  std::vector<int> expected;
  for (int i = 0; i < 5; ++i) expected.push_back(1 + Random(12));
  RandSeed = 987654321;
  for (int e : expected) EXPECT_EQ(NewSoldierNumber(), e);
}

TEST(CannonStartRowTest, HalfTheRowsRoundedHalfToEven) {
  // Odd counts land on a half and go to the even neighbour: 5 rows give 2.5 and so 2, 7 give 3.5
  // and so 4. Rounding halves up would make 3 of the first, cutting them off 3 of the second.
  const std::pair<int, int> cases[] = {{2, 1}, {3, 2}, {5, 2}, {7, 4}, {9, 4}, {20, 10}};
  for (auto [rows, start] : cases) {
    Rows = rows;
    EXPECT_EQ(LeftCannonStartRow(), start) << rows;
  }
}

TEST_F(GridTest, PixelBoxesOfBothArmies) {
  Battle(FullArmies);  // n = 2, cells 30 x 30, RightArmyEdge 280
  struct Case {
    int col, row;
    CellBox box;
  };
  // Both corners are inclusive, so 30 pixels end at 29. The left army counts from 0, the right
  // army back from its edge: column 3 starts at 280 - 2 x 30 = 220 and column 4 ends at 279.
  // Pixels 60 to 219 belong to neither army's columns.
  const Case cases[] = {{1, 1, {0, 0, 29, 29}},
                        {2, 3, {30, 60, 59, 89}},
                        {3, 1, {220, 0, 249, 29}},
                        {4, 2, {250, 30, 279, 59}}};
  for (const Case& c : cases) {
    const CellBox b = CellPixelBox(c.col, c.row);
    EXPECT_EQ(b.x1, c.box.x1) << c.col << "," << c.row;
    EXPECT_EQ(b.y1, c.box.y1) << c.col << "," << c.row;
    EXPECT_EQ(b.x2, c.box.x2) << c.col << "," << c.row;
    EXPECT_EQ(b.y2, c.box.y2) << c.col << "," << c.row;
  }
}

TEST_F(GridTest, FontByCellSize) {
  Battle(FullArmies);
  FixedMeasurer measurer;
  MeasurerOverride installed(&measurer);
  struct Case {
    int width, height, value;
    std::string name;
    int size;
    bool bold;
  };
  // The smaller side decides: 50 x 21 gives the same as 21 x 21, and 14 x 40 the same as 14 x 14.
  // The size does not rise steadily, as 38 gives 12 and 39 gives 11, so the rows come in pairs
  // around such steps.
  const Case cases[] = {
      {14, 14, 42, "small fonts", 5, false}, {15, 15, 42, "tahoma", 5, false}, {20, 20, 42, "tahoma", 6, false},
      {21, 21, 42, "tahoma", 7, true},       {38, 38, 42, "tahoma", 12, true}, {39, 39, 42, "tahoma", 11, true},
      {45, 45, 42, "tahoma", 12, true},      {46, 46, 42, "tahoma", 13, false}, {50, 50, 42, "tahoma", 14, false},
      {50, 21, 42, "tahoma", 7, true},       {14, 40, 42, "small fonts", 5, false},
      // three digits are written a size smaller; boldness goes by the cell's size
      {21, 21, 500, "tahoma", 6, true},      {46, 46, 500, "tahoma", 12, false}, {45, 45, 5000, "tahoma", 12, true},
  };
  for (const Case& c : cases) {
    CellWidth = c.width;
    CellHeight = c.height;
    // Sizes outside 7 to 12 leave the bold flag as they find it. Without this reset the 46 x 46
    // case would inherit bold from the 45 x 45 case before it.
    Surface().Font->Style = 0;  // as on a new battle screen
    PrepareCellText(Surface(), c.value, 1, 1);
    const std::string what = std::to_string(c.width) + "x" + std::to_string(c.height) + " " + std::to_string(c.value);
    EXPECT_EQ(Surface().Font->Name(), c.name) << what;
    EXPECT_EQ(Surface().Font->Size(), c.size) << what;
    EXPECT_EQ((Surface().Font->Style() & fsBold) != 0, c.bold) << what;
  }
}

TEST_F(GridTest, SizesOutsideSevenToTwelveKeepTheStyleTheyFind) {
  Battle(FullArmies);
  CellWidth = CellHeight = 30;
  PrepareCellText(Surface(), 42, 1, 1);
  ASSERT_TRUE(Surface().Font->Style() & fsBold);
  CellWidth = CellHeight = 50;
  PrepareCellText(Surface(), 42, 1, 1);
  EXPECT_EQ(Surface().Font->Size(), 14);
  EXPECT_TRUE(Surface().Font->Style() & fsBold);
}

TEST_F(GridTest, TextAndPlacementByValue) {
  Battle(FullArmies);  // n = 2, RightArmyEdge 280
  FixedMeasurer measurer;
  MeasurerOverride installed(&measurer);
  struct Case {
    int value, m, col, row, tw, th;
    std::string text;
    int measuredSize, x, y;
  };
  // Halves go to the even neighbour. For 42: (30 - 11) / 3 = 6.33 gives 6 and (30 - 13) / 2 = 8.5
  // gives 8. For 999: 14 / 2.5 = 5.6 gives 6, and 8 plus 1 gives 9. For 5000: 17 / 2.5 = 6.8 gives
  // 7, less 1 for size 7, so a star is corrected too. Text 20 wide in a 14-pixel cell gives -2,
  // which is held at 0.
  const Case cases[] = {
      // below 100: (m - TW) / 3, (m - TH) / 2 with the correction; size 10 has none; 8.5 rounds to 8
      {42, 30, 2, 3, 11, 13, " 42", 10, 30 + 6, 60 + 8},
      // 100 to 999: one size smaller, / 2.5, one lower, never corrected
      {999, 30, 2, 3, 16, 13, "999", 9, 30 + 6, 60 + 9},
      {100, 25, 1, 1, 10, 11, "100", 7, 6, 8},
      // 1000 or more: a star, / 2.5 and / 1.8
      {1000, 30, 2, 3, 5, 13, "*", 10, 30 + 10, 60 + 9},
      {5000, 21, 1, 1, 4, 10, "*", 7, 6, 6},
      // size 7: one to the left; 5.5 rounds to 6
      {5, 21, 1, 1, 9, 10, "  5", 7, 3, 6},
      // size 8: two to the left
      {12, 25, 1, 1, 10, 11, " 12", 8, 3, 7},
      // the correction stops at the cell's edge
      {3, 14, 1, 1, 12, 8, "  3", 5, 0, 3},
      {3, 14, 1, 2, 20, 8, "  3", 5, 0, 14 + 3},
      // the right army is placed from RightArmyEdge
      {42, 30, 3, 1, 11, 13, " 42", 10, 220 + 6, 8},
  };
  for (const Case& c : cases) {
    CellWidth = CellHeight = c.m;
    measurer.width = c.tw;
    measurer.height = c.th;
    measurer.sizes.clear();
    const CellText t = PrepareCellText(Surface(), c.value, c.col, c.row);
    EXPECT_EQ(t.text, c.text) << c.value;
    EXPECT_EQ(t.x, c.x) << c.value << " m " << c.m;
    EXPECT_EQ(t.y, c.y) << c.value << " m " << c.m;
    ASSERT_FALSE(measurer.sizes.empty());
    // A measurement in another size would mean that the text was measured before its final font
    // was set, and the offsets would then fit the wrong font.
    for (int s : measurer.sizes) EXPECT_EQ(s, c.measuredSize) << c.value << " m " << c.m;
  }
}

TEST_F(GridTest, SoldierAndEmptyCellCoverExactlyTheirCell) {
  Battle(FullArmies);
  for (int mode : {1, 2}) {
    ColorMode = mode;
    Blank();
    DrawSoldier(88, 2, 2);
    EXPECT_TRUE(CoversExactly(2, 2)) << "soldier, mode " << mode;
    Blank();
    DrawSoldier(7, 3, 2);
    EXPECT_TRUE(CoversExactly(3, 2)) << "right soldier, mode " << mode;
    Blank();
    DrawEmptyCell(2, 2);
    EXPECT_TRUE(CoversExactly(2, 2)) << "empty, mode " << mode;
    EXPECT_EQ(ColoursIn(2, 2), std::set<TColor>{mode == 1 ? TColor(0x000000) : TColor(0x004000)});
    Blank();
    DrawCannon(5, 3, 2);
    EXPECT_TRUE(CoversExactly(3, 2)) << "cannon, mode " << mode;
  }
}

TEST_F(GridTest, LightFillAndDarkFallWhereTheStepsPutThem) {
  Battle(FullArmies);
  struct Case {
    int mode, col;
    bool cannon;
    int value;
    TColor fill, light, dark, text;
  };
  const Case cases[] = {
      {2, 2, false, 7, 0xCAB8B3, 0xDAC8C3, 0xAA9893, 0x303030},
      {1, 3, false, 10, 0xC0C0C0, 0xFFFFFF, 0x808080, 0x303030},
      {2, 2, true, 12, 0x1E1ED4, 0x3E1ED4, 0x0E0EC4, 0x00FFFF},
      {2, 3, true, 12, 0xDD2727, 0xFF4400, 0xC00000, 0x00FFFF},
      {1, 2, true, 12, 0x0000FF, 0xC0C0C0, 0x808080, 0x00FFFF},
      {1, 3, true, 12, 0xFF0000, 0xC0C0C0, 0x808080, 0x00FFFF},
  };
  for (const Case& c : cases) {
    ColorMode = c.mode;
    Blank();
    if (c.cannon)
      DrawCannon(c.value, c.col, 2);
    else
      DrawSoldier(c.value, c.col, 2);
    const CellBox b = CellPixelBox(c.col, 2);
    auto at = [&](int x, int y) { return Surface().Pixel(x, y); };
    const std::string what = std::to_string(c.mode) + "/" + std::to_string(c.col) + (c.cannon ? " cannon" : "");
    // light: the top and left edges, up to the shadow
    EXPECT_EQ(at(b.x1, b.y1), c.light) << what;
    // The light edge stops one pixel short of the corner. In column 2 the box runs from 30 to 59:
    // (58, 30) is light, (59, 30) already dark, and one row down (58, 31) is dark as well, which
    // slants the shadow's ends.
    EXPECT_EQ(at(b.x2 - 1, b.y1), c.light) << what;
    EXPECT_EQ(at(b.x1, b.y2 - 1), c.light) << what;
    EXPECT_EQ(at(b.x1 + 10, b.y1), c.light) << what;
    EXPECT_EQ(at(b.x1, b.y1 + 10), c.light) << what;
    // fill: the inside
    EXPECT_EQ(at(b.x1 + 1, b.y1 + 1), c.fill) << what;
    EXPECT_EQ(at(b.x2 - 2, b.y2 - 2), c.fill) << what;
    EXPECT_EQ(at(b.x2 - 2, b.y1 + 1), c.fill) << what;
    // dark: two pixels of shadow along the bottom and the right
    for (TPoint p : {TPoint{b.x1, b.y2}, TPoint{b.x2, b.y2}, TPoint{b.x2, b.y1}, TPoint{b.x2 - 1, b.y1 + 1},
                     TPoint{b.x2 - 1, b.y2 - 1}, TPoint{b.x1 + 1, b.y2 - 1}, TPoint{b.x1 + 10, b.y2},
                     TPoint{b.x1 + 10, b.y2 - 1}, TPoint{b.x2, b.y1 + 10}, TPoint{b.x2 - 1, b.y1 + 10}})
      EXPECT_EQ(at(p.x, p.y), c.dark) << what << " at " << p.x << "," << p.y;
    // the number is written in the text colour, and only those four colours occur
    const std::set<TColor> seen = ColoursIn(c.col, 2);
    EXPECT_TRUE(seen.count(c.text)) << what;
    // Equality also rules out smoothed glyph edges, whose blended shades would add members to the
    // set.
    EXPECT_EQ(seen, (std::set<TColor>{c.fill, c.light, c.dark, c.text})) << what;
  }
}

// A value of 0 makes DrawCannon leave out the text, so just fill, light and dark remain while the
// whole cell is still covered.
TEST_F(GridTest, GlidingCannonHasNoNumber) {
  Battle(FullArmies);
  for (int col : {2, 3}) {
    Blank();
    DrawCannon(0, col, 2);
    EXPECT_TRUE(CoversExactly(col, 2));
    const std::set<TColor> seen = ColoursIn(col, 2);
    EXPECT_FALSE(seen.count(0x00FFFF)) << col;
    EXPECT_EQ(seen.size(), 3u) << col;
  }
}

TEST_F(GridTest, CannonRerollsGrownNumbersOfItsOwnArmyOutsideItsRow) {
  // n = 2, 4 rows, left cannon row 2, right cannon row 3
  Battle({{25, 25, 3, 25},
          {25, 4, 5, 26},
          {24, 6, 30, 7},
          {8, 0, 9, 10}},
         3, 1);
  MaxSoldierNumber = 12;
  // The two draws are predicted and the seed put back, so DrawCannon repeats them. In the left
  // army just the two 25s of row 1 qualify; a draw spent on a cell that keeps its number would
  // shift the sequence and break the match.
  const std::uint32_t seed = RandSeed;
  const int first = 1 + Random(12);  // column 2 is walked before column 1
  const int second = 1 + Random(12);
  RandSeed = seed;

  DrawCannon(ArmyGrid[2][2], 2, 2);
  EXPECT_EQ(ArmyGrid[2][1], first);
  EXPECT_EQ(ArmyGrid[1][1], second);
  EXPECT_EQ(ArmyGrid[1][2], 25) << "the cannon's row keeps its numbers";
  EXPECT_EQ(ArmyGrid[1][3], 24) << "not above 2 x 12";
  EXPECT_EQ(ArmyGrid[2][4], 0) << "empty cells stay empty";
  EXPECT_EQ(ArmyGrid[4][1], 25) << "the right army is not touched";
  EXPECT_EQ(ArmyGrid[4][2], 26);
  EXPECT_EQ(MaxSoldierNumber, 12);
  // the new number is drawn
  const CellBox b = CellPixelBox(1, 1);
  EXPECT_EQ(Surface().Pixel(b.x1 + 1, b.y1 + 1), CellColor(second));

  // The seed has moved on by now, so the right army's new numbers are checked against the limit
  // instead of exact values.
  DrawCannon(ArmyGrid[3][3], 3, 3);
  EXPECT_LE(ArmyGrid[4][1], 12);
  EXPECT_LE(ArmyGrid[4][2], 12);
  EXPECT_EQ(ArmyGrid[3][3], 30) << "the right cannon's row keeps its numbers";
  EXPECT_EQ(ArmyGrid[1][2], 25);
}

TEST_F(GridTest, RedrawEmptyCellsTouchesOnlyEmptyCellsOfItsArmy) {
  Battle({{0, 0, 0, 0},
          {1, 2, 3, 4},
          {0, 0, 5, 6}});
  Blank();
  RedrawLeftEmptyCells();
  for (auto [c, r] : {std::pair{1, 1}, {2, 1}, {1, 3}, {2, 3}})
    EXPECT_EQ(ColoursIn(c, r), std::set<TColor>{0x004000}) << c << "," << r;
  for (auto [c, r] : {std::pair{1, 2}, {2, 2}, {3, 1}, {4, 1}})
    EXPECT_EQ(ColoursIn(c, r), std::set<TColor>{Sentinel}) << c << "," << r;
  RedrawRightEmptyCells();
  EXPECT_EQ(ColoursIn(3, 1), std::set<TColor>{0x004000});
  EXPECT_EQ(ColoursIn(3, 3), std::set<TColor>{Sentinel});
}

TEST_F(GridTest, CountSoldiersSetsCountsAndTheFourLabels) {
  Battle(FullArmies);
  CountSoldiers();
  EXPECT_EQ(LeftSoldierCount, 6);
  EXPECT_EQ(RightSoldierCount, 6);
  Battle({{0, 0, 3, 4},
          {1, 2, 3, 4},
          {0, 0, 0, 0},
          {5, 6, 0, 0}});
  CountSoldiers();
  EXPECT_EQ(LeftSoldierCount, 4);
  EXPECT_EQ(RightSoldierCount, 4);
  // Writing to the grid changes no count by itself; CountSoldiers has to run again, and then 4
  // becomes 2.
  ArmyGrid[3][1] = ArmyGrid[4][1] = 0;
  CountSoldiers();
  EXPECT_EQ(RightSoldierCount, 2);
  EXPECT_EQ(view.armySize[1], "4");
  EXPECT_EQ(view.armySize[1], "4");
  EXPECT_EQ(view.armySize[2], "2");
  EXPECT_EQ(view.armySize[2], "2");
}

TEST_F(GridTest, RowQueries) {
  Battle({{0, 0, 3, 4},
          {1, 2, 0, 0},
          {0, 0, 0, 0},
          {5, 6, 7, 8},
          {1, 2, 0, 0}});
  // Indexed from 0 while rows count from 1, hence r - 1 below. Row 3 is empty for both armies, so
  // neither count of occupied rows may include it.
  const bool leftHas[] = {false, true, false, true, true};
  const bool rightHas[] = {true, false, false, true, false};
  for (int r = 1; r <= 5; ++r) {
    EXPECT_EQ(LeftRowHasSoldier(r), leftHas[r - 1]) << r;
    EXPECT_EQ(LeftRowEmpty(r), !leftHas[r - 1]) << r;
    EXPECT_EQ(RightRowHasSoldier(r), rightHas[r - 1]) << r;
    EXPECT_EQ(RightRowEmpty(r), !rightHas[r - 1]) << r;
  }
  EXPECT_EQ(LeftRowsOccupied(), 3);
  EXPECT_EQ(RightRowsOccupied(), 2);
}

TEST_F(GridTest, TopmostAndBottommostSearchFromTheCannonsRow) {
  Battle({{1, 2, 0, 0},
          {0, 0, 3, 4},
          {1, 2, 3, 4},
          {0, 0, 0, 0},
          {1, 2, 0, 0},
          {0, 0, 3, 4}});
  struct Case {
    void (*search)(int&);
    int cannonRow;
    int expected;
    const char* what;
  };
  // A search starts at the army's own cannon row, that row included, and reports the farthest
  // occupied row in its direction: from 3 the left army's answer upwards is 1, and from 2 the
  // right army's downwards is 6, not 3. Without a match the argument is left alone, which the 99
  // makes visible.
  const Case cases[] = {
      {TopmostLeftRow, 3, 1, "left up from 3"},       {TopmostLeftRow, 2, 1, "left up from an empty row"},
      {BottommostLeftRow, 3, 5, "left down from 3"},  {BottommostLeftRow, 6, 99, "left down from 6: none"},
      {TopmostRightRow, 3, 2, "right up from 3"},     {TopmostRightRow, 1, 99, "right up from 1: none"},
      {BottommostRightRow, 2, 6, "right down from 2"}, {BottommostRightRow, 6, 6, "right only its own row"},
  };
  for (const Case& c : cases) {
    LeftCannonRow = RightCannonRow = c.cannonRow;
    int row = 99;
    c.search(row);
    EXPECT_EQ(row, c.expected) << c.what;
  }

  Battle({{0, 0, 0, 0},
          {0, 0, 0, 0},
          {1, 2, 3, 4},
          {0, 0, 0, 0}});
  LeftCannonRow = 3;
  int row = 99;
  TopmostLeftRow(row);
  EXPECT_EQ(row, 3) << "soldiers only in the cannon's row";
  for (int c = 1; c <= 4; ++c) ArmyGrid[c][3] = 0;
  row = 99;
  TopmostLeftRow(row);
  EXPECT_EQ(row, 99) << "no soldier keeps the argument";
  BottommostRightRow(row);
  EXPECT_EQ(row, 99);
}

TEST_F(GridTest, StoppedBattleDrawsCountsAndSearchesNothing) {
  Battle({{30, 2, 0, 0},
          {0, 0, 3, 4},
          {5, 6, 7, 8}},
         3, 1);
  // With the limit at 12, the 30 in row 1 is above 24 and due for a re-roll, so finding it
  // unchanged later shows that the stop flag held RerollLeftArmy back.
  MaxSoldierNumber = 12;
  CountSoldiers();
  Blank();
  BattleStopped = 1;
  const std::uint32_t seed = RandSeed;
  DrawSoldier(5, 1, 1);
  DrawCannon(5, 2, 2);
  DrawEmptyCell(3, 1);
  RedrawLeftEmptyCells();
  RedrawRightEmptyCells();
  RerollLeftArmy();
  const QImage* img = &SurfaceBitmap();
  for (int y = 0; y < img->height(); ++y)
    for (int x = 0; x < img->width(); ++x) ASSERT_EQ(Surface().Pixel(x, y), Sentinel) << x << "," << y;
  EXPECT_EQ(ArmyGrid[1][1], 30);
  NewSoldierNumber();
  EXPECT_EQ(RandSeed, seed);
  EXPECT_EQ(MaxSoldierNumber, 12);

  // Leaves the left army two soldiers, yet the count taken before the stop, and its label, have to
  // stay at 4.
  ArmyGrid[1][3] = ArmyGrid[2][3] = 0;
  CountSoldiers();
  EXPECT_EQ(LeftSoldierCount, 4);
  EXPECT_EQ(view.armySize[1], "4");

  int row = 77;
  // In a running battle the upward searches from row 3 would answer 1 for the left army and 2 for
  // the right, so an untouched 77 shows that they did not search.
  LeftCannonRow = RightCannonRow = 3;
  TopmostLeftRow(row);
  TopmostRightRow(row);
  BottommostLeftRow(row);
  BottommostRightRow(row);
  EXPECT_EQ(row, 77);
  // the row tests answer from the grid whatever the flag
  EXPECT_TRUE(RightRowHasSoldier(2));
  EXPECT_TRUE(LeftRowEmpty(2));
  EXPECT_EQ(RightRowsOccupied(), 2);
}

}  // namespace
