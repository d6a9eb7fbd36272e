// The shield figure: a key shield with its tip and a flat-bottomed score shield, in both colour
// modes and for both players, checked at pixels its outline fixes.
#include <gtest/gtest.h>

#include <utility>

#include "battle/shieldfigure.h"
#include "battle/shields.h"
#include "battle/state.h"
#include "battle/battle_screen.h"
#include "support/battle_fixture.h"

namespace {

class ShieldTest : public BattleScreenFixture {
 protected:
  void TearDown() override {
    ColorMode = 2;
    BattleFixture::TearDown();
  }
  // A fresh picture of the given size on the form.
  TImage* Picture(int w, int h) { return Make<TImage>(FormM, {.Width = w, .Height = h}); }
};

struct Mode {
  int colorMode, player;
};

class ShieldColourTest : public ShieldTest, public ::testing::WithParamInterface<Mode> {};

// A key shield 170 x 90: body 75 high, tip 11 to each side and 9 deep, centre column 85.
TEST_P(ShieldColourTest, KeyShieldRimFieldAndTip) {
  const auto [colorMode, player] = GetParam();
  ColorMode = colorMode;
  const ShieldColours k = ShieldColoursFor(colorMode, player);
  TImage* picture = Picture(170, 90);
  DrawShield(170, 75, 11, 9, player, 90, picture);
  TCanvas* c = picture->Canvas();

  EXPECT_EQ(c->Pixel(85, 40), k.inner);
  EXPECT_EQ(c->Pixel(85, 0), k.light);   // top rim
  EXPECT_EQ(c->Pixel(0, 40), k.light);   // left rim
  EXPECT_EQ(c->Pixel(2, 40), k.main);    // rim face
  EXPECT_EQ(c->Pixel(4, 40), k.main);
  EXPECT_EQ(c->Pixel(5, 40), k.dark);    // shadow inside the left rim
  EXPECT_EQ(c->Pixel(165, 40), k.light); // highlight inside the right rim
  EXPECT_EQ(c->Pixel(169, 40), k.main);
  // Down the centre line into the tip: field, highlight, rim face, shadow, then background.
  EXPECT_EQ(c->Pixel(85, 76), k.inner);
  EXPECT_EQ(c->Pixel(85, 77), k.light);
  EXPECT_EQ(c->Pixel(85, 80), k.main);
  EXPECT_EQ(c->Pixel(85, 83), k.dark);
  EXPECT_EQ(c->Pixel(85, 84), k.dark);
  EXPECT_EQ(c->Pixel(85, 85), k.background);
  EXPECT_EQ(c->Pixel(85, 89), k.background);
  // Beside the tip, below the body, lies background.
  EXPECT_EQ(c->Pixel(60, 80), k.background);
  EXPECT_EQ(c->Pixel(0, 89), k.background);
  EXPECT_EQ(c->Pixel(169, 89), k.background);
}

// A score shield 74 x 96 with a flat bottom edge at the picture's foot, centre column 37: the
// closing lines paint over the notch the folded tip leaves at the centre.
TEST_P(ShieldColourTest, ScoreShieldClosesItsBottomEdge) {
  const auto [colorMode, player] = GetParam();
  ColorMode = colorMode;
  const ShieldColours k = ShieldColoursFor(colorMode, player);
  TImage* picture = Picture(74, 96);
  DrawShield(74, 96, 0, 0, player, 96, picture);
  TCanvas* c = picture->Canvas();

  EXPECT_EQ(c->Pixel(37, 40), k.inner);
  for (const int x : {32, 37, 41}) {
    SCOPED_TRACE(x);
    EXPECT_EQ(c->Pixel(x, 89), k.inner);
    EXPECT_EQ(c->Pixel(x, 90), k.inner);
    EXPECT_EQ(c->Pixel(x, 91), k.light);
    EXPECT_EQ(c->Pixel(x, 92), k.main);
    EXPECT_EQ(c->Pixel(x, 94), k.main);
    EXPECT_EQ(c->Pixel(x, 95), k.main);
  }
  // Away from the centre the bottom rows are the same.
  EXPECT_EQ(c->Pixel(20, 90), k.inner);
  EXPECT_EQ(c->Pixel(20, 91), k.light);
  EXPECT_EQ(c->Pixel(20, 95), k.main);
}

INSTANTIATE_TEST_SUITE_P(ColourModesAndPlayers, ShieldColourTest,
                         ::testing::Values(Mode{1, 1}, Mode{1, 2}, Mode{2, 1}, Mode{2, 2}));

TEST(ShieldColours, ByModeAndPlayer) {
  EXPECT_EQ(ShieldColoursFor(1, 1).main, 0x0000FFu);
  EXPECT_EQ(ShieldColoursFor(1, 1).dark, 0x000070u);
  EXPECT_EQ(ShieldColoursFor(1, 2).main, 0xFF0000u);
  EXPECT_EQ(ShieldColoursFor(2, 1).main, 0x0000C0u);
  EXPECT_EQ(ShieldColoursFor(2, 2).main, 0x802020u);
  EXPECT_EQ(ShieldColoursFor(2, 2).dark, 0x6A0000u);
  for (const int mode : {1, 2})
    for (const int player : {1, 2}) EXPECT_EQ(ShieldColoursFor(mode, player).inner, 0x000080u);
  EXPECT_EQ(ShieldColoursFor(1, 2).background, 0x000000u);
  EXPECT_EQ(ShieldColoursFor(2, 1).background, 0x004000u);
}

// The tip's point lies on the centre line, the even neighbour of half an odd width.
TEST_F(ShieldTest, OddWidthCentresTheTipOnTheEvenNeighbour) {
  for (const auto& [width, centre] : {std::pair{45, 22}, std::pair{47, 24}}) {
    SCOPED_TRACE(width);
    const ShieldColours k = ShieldColoursFor(ColorMode, 1);
    TImage* picture = Picture(width, 80);
    DrawShield(width, 65, 11, 9, 1, 80, picture);
    TCanvas* c = picture->Canvas();
    EXPECT_EQ(c->Pixel(centre, 74), k.dark);
    EXPECT_EQ(c->Pixel(centre - 1, 74), k.background);
    EXPECT_EQ(c->Pixel(centre + 1, 74), k.background);
  }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The key shields below the field.

namespace {

class KeyShieldLayoutTest : public BattleScreenFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    ColorMode = 2;
    ShieldsShown = 1;
  }
  void TearDown() override {
    ColorMode = 2;
    BattleFixture::TearDown();
  }
  void Window(int width, int height, int fieldTop, int fieldHeight) {
    FormM->SetBounds(0, 0, width, height);
    Panel6()->SetBounds(100, fieldTop, 400, fieldHeight);
  }
};

TEST(KeyShieldSize, ByRoomBelowTheField) {
  const struct {
    int formWidth, formHeight, fieldHeight, h, w;
  } cases[] = {
      {1024, 768, 504, 90, 170},  // 132 free: at most 90
      {1024, 768, 598, 76, 144},  // Round(76.5): the stored 0.9 rounds down
      {1024, 768, 578, 85, 161},  // Round(85.5) too, away from the even 86
      {1024, 768, 608, 72, 136},
      {300, 768, 504, 90, 135},   // two shields wider than 0.9 of the window: Round(300 x 0.9 / 2)
      {310, 768, 504, 90, 139},   // Round(139.5) down
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.formWidth << " x " << c.formHeight << ", field " << c.fieldHeight);
    const KeyShieldSize size = KeyShieldSizeFor(c.formWidth, c.formHeight, c.fieldHeight);
    EXPECT_EQ(size.h, c.h);
    EXPECT_EQ(size.w, c.w);
  }
}

TEST_F(KeyShieldLayoutTest, PanelsAndLionsBelowTheField) {
  Window(1024, 768, 80, 504);
  LayoutShields();
  TFormM* f = FormM;
  // Centred in the band below the field (584 to 768), each in its half of the window.
  EXPECT_EQ(f->PanelWapenl->Left(), 171);
  EXPECT_EQ(f->Panelwapenr->Left(), 683);
  for (TPanel* panel : {f->PanelWapenl, f->Panelwapenr}) {
    EXPECT_EQ(panel->Top(), 631);
    EXPECT_EQ(panel->Width(), 170);
    EXPECT_EQ(panel->Height(), 90);
  }
  EXPECT_EQ(f->ImageL->Width(), 170);
  EXPECT_EQ(f->ImageR->Height(), 90);
  const struct {
    TImage* lion16;
    TImage* lion256;
    int left;
  } lions[] = {{f->LeeuwRL16, f->LeeuwRL256, 133},
               {f->LeeuwRR16, f->LeeuwRR256, 341},
               {f->LeeuwBL16, f->LeeuwBL256, 645},
               {f->LeeuwBR16, f->LeeuwBR256, 853}};
  for (const auto& l : lions) {
    EXPECT_EQ(l.lion256->Left(), l.left);
    EXPECT_EQ(l.lion16->Left(), l.left);
    EXPECT_EQ(l.lion256->Top(), 645);
    EXPECT_TRUE(l.lion256->Visible());
    EXPECT_FALSE(l.lion16->Visible());
  }
  // The shields are drawn: the left one red, the right one blue.
  EXPECT_EQ(f->ImageL->Canvas()->Pixel(85, 0), ShieldColoursFor(2, 1).light);
  EXPECT_EQ(f->ImageR->Canvas()->Pixel(85, 0), ShieldColoursFor(2, 2).light);
  EXPECT_EQ(f->ImageR->Canvas()->Pixel(85, 89), ShieldColoursFor(2, 2).background);
}

TEST_F(KeyShieldLayoutTest, SixteenColourLions) {
  ColorMode = 1;
  Window(1024, 768, 80, 504);
  LayoutShields();
  EXPECT_TRUE(FormM->LeeuwBR16->Visible());
  EXPECT_FALSE(FormM->LeeuwBR256->Visible());
  EXPECT_EQ(FormM->ImageL->Canvas()->Pixel(85, 89), ShieldColoursFor(1, 1).background);
}

TEST_F(KeyShieldLayoutTest, NarrowWindowHasNoLions) {
  Window(300, 768, 80, 504);
  LayoutShields();
  EXPECT_EQ(FormM->PanelWapenl->Width(), 135);
  EXPECT_EQ(FormM->PanelWapenl->Left(), 8);   // Round(7.5)
  EXPECT_EQ(FormM->Panelwapenr->Left(), 158);  // Round(157.5)
  for (TImage* lion : {FormM->LeeuwRL16, FormM->LeeuwRR16, FormM->LeeuwBL16, FormM->LeeuwBR16, FormM->LeeuwRL256,
                       FormM->LeeuwRR256, FormM->LeeuwBL256, FormM->LeeuwBR256})
    EXPECT_FALSE(lion->Visible());
}

TEST_F(KeyShieldLayoutTest, NothingWhileTheShieldsAreHidden) {
  ShieldsShown = 0;
  Window(1024, 768, 80, 504);
  const int left = FormM->PanelWapenl->Left(), top = FormM->PanelWapenl->Top();
  LayoutShields();
  EXPECT_EQ(FormM->PanelWapenl->Left(), left);
  EXPECT_EQ(FormM->PanelWapenl->Top(), top);
  EXPECT_FALSE(FormM->ImageL->HasPicture());
}

}  // namespace
