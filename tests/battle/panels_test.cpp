// The score displays: the choice between the two panels and the top line, the panels' sizes with
// the layouts' tie directions, the font search and the stacked labels, and the top line's spreading.
// Texts are measured as one font size per character and the size + 1 high.
#include <gtest/gtest.h>

#include <array>
#include <utility>

#include "battle/panels.h"
#include "battle/shieldfigure.h"
#include "battle/state.h"
#include "battle/battle_screen.h"
#include "support/battle_fixture.h"
#include "support/scaled_measurer.h"

namespace {

class ScorePanelsTest : public BattleScreenFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    Language = 1;
    ScreenSize = 1;
    ColorMode = 2;
    GameMode = 1;
    Level = 3;
    ColumnsPerArmy = 4;
    CellWidth = 42;
    ShowLevelImages = 1;
    FormM->SetBounds(0, 0, 1024, 768);
    Panel6()->SetBounds(232, 80, 560, 504);
  }
  void TearDown() override {
    Language = 1;
    ScreenSize = 1;
    ColorMode = 2;
    BattleFixture::TearDown();
  }
  ScaledMeasurer measurer{1, 1, 1};
};

TEST_F(ScorePanelsTest, PanelsOrTopLine) {
  const struct {
    int fieldTop, sideRoom, screenSize;
    bool panels;
  } cases[] = {
      {30, 60, 1, true},    // the field reaches to within 30 pixels of the top
      {31, 69, 2, false},
      {31, 70, 2, true},    // 70 pixels free on each side
      {200, 200, 3, true},
      {10, 200, 4, false},  // a 50 % window never has panels
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "top " << c.fieldTop << " room " << c.sideRoom << " size " << c.screenSize);
    ScreenSize = c.screenSize;
    ShowLevelImages = 1;
    FormM->PanelLR->Visible = !c.panels;
    FormM->LL1->Visible = false;
    FormM->LR4->Visible = false;
    LayoutScorePanels(c.fieldTop, c.sideRoom);
    EXPECT_EQ(FormM->PanelLR->Visible(), c.panels);
    EXPECT_EQ(FormM->PanelRR->Visible(), c.panels);
    EXPECT_EQ(FormM->LL1->Visible(), !c.panels);
    EXPECT_EQ(FormM->LR4->Visible(), !c.panels);
    EXPECT_EQ(ShowLevelImages, c.panels ? 1 : 0);
  }
}

TEST_F(ScorePanelsTest, PanelSizesBySideRoom) {
  const struct {
    int sideRoom, fieldHeight;
    int W, H, left, rightLeft, top;
  } cases[] = {
      {120, 504, 74, 96, 21, 925, 90},  // 78 capped at 74
      {100, 504, 65, 86, 16, 939, 90},  // Round(84.5) raised to 86; Round(15.5) and Round(17.5) to even
      {70, 504, 45, 86, 10, 965, 90},   // Round(45.5) = 45: the stored 0.65 rounds down
      {110, 504, 71, 92, 18, 931, 90},  // Round(71.5) = 71, not the even 72
      {120, 100, 74, 96, 21, 925, 82},  // a short field centres the panels on it
      {100, 90, 65, 86, 16, 939, 82},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "room " << c.sideRoom << " field height " << c.fieldHeight);
    Panel6()->SetBounds(232, 80, 560, c.fieldHeight);
    LayoutScorePanels(80, c.sideRoom);
    TFormM* f = FormM;
    for (TPanel* panel : {f->PanelLR, f->PanelRR}) {
      EXPECT_EQ(panel->Width(), c.W);
      EXPECT_EQ(panel->Height(), c.H);
      EXPECT_EQ(panel->Top(), c.top);
    }
    EXPECT_EQ(f->ImageLR->Width(), c.W);
    EXPECT_EQ(f->ImageRR->Height(), c.H);
    EXPECT_EQ(f->PanelLR->Left(), c.left);
    EXPECT_EQ(f->PanelRR->Left(), c.rightLeft);
  }
}

TEST_F(ScorePanelsTest, StackedLabelsAndShields) {
  LeftScore = 123;
  RightScore = 45;
  LayoutScorePanels(80, 120);  // W 74, H 96
  TFormM* f = FormM;
  for (const auto& [panel, labels] :
       {std::pair{f->PanelLR, std::array{f->LabelLR1, f->LabelLR2, f->LabelLR3, f->LabelLR4}},
        std::pair{f->PanelRR, std::array{f->LabelRR1, f->LabelRR2, f->LabelRR3, f->LabelRR4}}}) {
    // "Score:" is 60 wide at 10, within 74 - 6: the search starts at 11 and stops at its first try.
    for (TLabel* label : labels) EXPECT_EQ(label->Font->Size(), 10);
    EXPECT_EQ(labels[0]->Top(), 8);
    EXPECT_EQ(labels[1]->Top(), 21);  // 8 + Round(11 x 1.2)
    EXPECT_EQ(labels[2]->Top(), 40);  // + Round(15 x 1.3) = 19 by the stored 1.3
    EXPECT_EQ(labels[3]->Top(), 53);
    EXPECT_EQ(labels[0]->Left(), 12);  // "Size:" 50 wide, centred
    EXPECT_EQ(labels[2]->Left(), 7);
    for (TLabel* number : {labels[1], labels[3]}) {
      EXPECT_EQ(number->Left(), 1);
      EXPECT_EQ(number->Width(), 74);
      EXPECT_EQ(number->Height(), 15);
      EXPECT_EQ(number->Font->Color(), 0x00C0FFu);
    }
    EXPECT_EQ(labels[0]->Font->Color(), 0x00AAFFu);
    EXPECT_EQ(labels[1]->Caption(), "0");
  }
  EXPECT_EQ(f->LabelLR4->Caption(), "123");
  EXPECT_EQ(f->LabelRR4->Caption(), "45");
  EXPECT_EQ(f->ImageLR->Canvas()->Pixel(37, 40), ShieldColoursFor(2, 1).inner);
  EXPECT_EQ(f->ImageRR->Canvas()->Pixel(37, 0), ShieldColoursFor(2, 2).light);
  EXPECT_EQ(f->ImageRR->Canvas()->Pixel(37, 91), ShieldColoursFor(2, 2).light);
}

// The number labels' heights are the ones the previous set-up left: Round(s x 1.5).
TEST_F(ScorePanelsTest, SecondLayoutStacksByTheHeightsLeftBefore) {
  ScaledMeasurer wide{2, 1, 1};  // "Score:" 12 per size: fits at 5
  LayoutScorePanels(80, 120);
  EXPECT_EQ(FormM->LabelLR3->Font->Size(), 5);
  EXPECT_EQ(FormM->LabelLR2->Top(), 15);  // 8 + Round(6 x 1.2)
  EXPECT_EQ(FormM->LabelLR3->Top(), 34);  // + 19 from the stored 15
  EXPECT_EQ(FormM->LabelLR2->Height(), 8);
  LayoutScorePanels(80, 120);
  EXPECT_EQ(FormM->LabelLR3->Top(), 25);  // + Round(8 x 1.3)
}

TEST_F(ScorePanelsTest, FontSearchEndsBelowFour) {
  ScaledMeasurer wide{20, 1, 1};
  LayoutScorePanels(80, 70);  // W 45: the search starts at Round(7.5) = 8
  for (TLabel* label : {FormM->LabelLR1, FormM->LabelLR3, FormM->LabelRR2, FormM->LabelRR4})
    EXPECT_EQ(label->Font->Size(), 3);
}

TEST_F(ScorePanelsTest, ArmyCaptionsByLanguage) {
  const struct {
    int language;
    const char* left;
    const char* right;
  } cases[] = {{1, "Size:", "Size:"}, {2, "Tamaño:", "Tamaño:"}, {3, "Leger: ", "Leger:"}, {5, "Armee: ", "Armee: "}};
  for (const auto& c : cases) {
    Language = c.language;
    LayoutScorePanels(80, 120);
    EXPECT_EQ(FormM->LabelLR1->Caption(), c.left);
    EXPECT_EQ(FormM->LabelRR1->Caption(), c.right);
  }
  // In Dutch the trailing blank widens the left caption, which is centred by its width.
  Language = 3;
  LayoutScorePanels(80, 120);
  EXPECT_EQ(FormM->LabelLR1->Left(), 2);
  EXPECT_EQ(FormM->LabelRR1->Left(), 7);
  Language = 4;  // no texts: the captions stay
  LayoutScorePanels(80, 120);
  EXPECT_EQ(FormM->LabelRR1->Caption(), "Leger:");
  EXPECT_EQ(FormM->LL1->Caption(), "Size:");
}

TEST_F(ScorePanelsTest, LevelTexts) {
  LayoutScorePanels(80, 120);
  EXPECT_EQ(FormM->Level2Label->Caption(), "3");
  EXPECT_EQ(FormM->LabelLevel2->Caption(), "3");
  EXPECT_EQ(FormM->Level1Label->Font->Color(), 0x00AAFFu);
  EXPECT_EQ(FormM->Level2Label->Font->Color(), 0x00C0FFu);
}

// ---------------------------------------------------------------------------------------------
// The top line.

class TopLineTest : public ScorePanelsTest {
 protected:
  void Field(int left, int top, int width, int cell) {
    Panel6()->SetBounds(left, top, width, 504);
    CellWidth = cell;
  }
  int LeftEnd() { return FormM->LL4->Left + FormM->LL4->Width; }
};

TEST_F(TopLineTest, GroupsAndLevelCaption) {
  ScreenSize = 2;
  Field(100, 31, 824, 50);
  LeftScore = 77;
  LayoutScorePanels(31, 60);
  TFormM* f = FormM;
  // "Size:" 50, "000" 30, "Score:" 60 wide at 10.
  EXPECT_EQ(f->LL1->Left(), 150);
  EXPECT_EQ(f->LL2->Left(), 202);
  EXPECT_EQ(f->LL3->Left(), 236);
  EXPECT_EQ(f->LL4->Left(), 300);
  EXPECT_EQ(f->LR1->Left(), 734);  // 2 x (100 + 412) - 340 + 50
  EXPECT_EQ(f->LR2->Left(), 786);
  EXPECT_EQ(f->LR3->Left(), 820);
  EXPECT_EQ(f->LR4->Left(), 884);
  EXPECT_EQ(f->Level1Label->Left(), 350);  // after the left army's columns and one more
  EXPECT_EQ(f->Level1Label->Caption(), "Level: ");
  EXPECT_EQ(f->Level2Label->Left(), 421);
  for (TLabel* label : {f->LL1, f->LR4, f->Level1Label, f->Level2Label}) {
    EXPECT_EQ(label->Top(), 10);  // Round(10.5)
    EXPECT_EQ(label->Font->Size(), 10);
    EXPECT_TRUE(label->Visible());
  }
  EXPECT_FALSE(f->PanelLevel->Visible());
  EXPECT_EQ(f->LL2->Caption(), "0");
  EXPECT_EQ(f->LL4->Caption(), "77");
}

TEST_F(TopLineTest, SmallFontNearTheTop) {
  ScreenSize = 4;
  Field(100, 20, 824, 50);
  LayoutScorePanels(20, 200);
  EXPECT_EQ(FormM->LL1->Font->Size(), 6);
  EXPECT_EQ(FormM->LL1->Top(), 5);
}

TEST_F(TopLineTest, LevelCaptionTranslated) {
  ScreenSize = 4;
  for (const auto& [language, caption] : {std::pair{2, "Nivel: "}, std::pair{3, "Niveau: "},
                                          std::pair{5, "Niveau: "}, std::pair{1, "Level: "}}) {
    Language = language;
    LayoutScorePanels(80, 100);
    EXPECT_EQ(FormM->Level1Label->Caption(), caption);
  }
}

// The groups are pushed apart a pixel each per step: until more than 8 pixels part them, until the
// left group reaches Left 1, or 101 steps at the most; the level caption then moves up to the left.
TEST_F(TopLineTest, GroupsPushedApart) {
  ScreenSize = 2;
  const struct {
    int fieldLeft, fieldWidth, cell, ll1, lr1;
  } cases[] = {
      {400, 200, 10, 310, 510},  // apart after 100 steps
      {40, 200, 10, 1, 99},      // stopped at the window's edge after 49
      {400, 100, 5, 304, 411},   // stopped after 101
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fieldLeft);
    Field(c.fieldLeft, 31, c.fieldWidth, c.cell);
    LayoutScorePanels(31, 60);
    EXPECT_EQ(FormM->LL1->Left(), c.ll1);
    EXPECT_EQ(FormM->LR1->Left(), c.lr1);
    EXPECT_EQ(FormM->LR2->Left(), c.lr1 + 52);
    EXPECT_EQ(FormM->Level1Label->Left(), 15);
    EXPECT_EQ(FormM->Level2Label->Left(), 86);
    EXPECT_EQ(FormM->Level1Label->Top(), 1);  // 10 - 10 - 5 is above the window
  }
}

TEST_F(TopLineTest, LevelCaptionAtTenBelowALowField) {
  ScreenSize = 2;
  Field(400, 60, 200, 10);
  LayoutScorePanels(60, 60);
  EXPECT_EQ(FormM->LL1->Top(), 25);
  EXPECT_EQ(FormM->Level1Label->Left(), 15);
  EXPECT_EQ(FormM->Level1Label->Top(), 10);
  EXPECT_EQ(FormM->Level2Label->Top(), 10);
}

TEST_F(TopLineTest, TwoPersonGameShowsNoLevel) {
  GameMode = 4;
  for (const int screenSize : {4, 1}) {
    ScreenSize = screenSize;
    LayoutScorePanels(80, 120);
    EXPECT_FALSE(FormM->Level1Label->Visible());
    EXPECT_FALSE(FormM->Level2Label->Visible());
    EXPECT_FALSE(FormM->PanelLevel->Visible());
  }
}

}  // namespace
