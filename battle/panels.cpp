/*
 * Fills the score labels with sample texts, arranges them in one of two ways, then puts the real
 * values in. The panel way draws a shield with four stacked labels on each side of the field; the
 * line way hides the panels and strings the labels out above the field. Both measure the labels
 * while these hold the samples, so the order of filling, arranging and refilling matters. Field
 * position, cell size and level come from the form and the shared battle state, which must be set
 * beforehand.
 */
#include "battle/panels.h"

#include <algorithm>
#include <climits>
#include <string>

#include "battle/battle_screen.h"
#include "battle/battle_screen_texts.h"
#include "battle/layoutmath.h"
#include "battle/shieldfigure.h"
#include "battle/state.h"
#include "platform/rtl.h"

namespace {

constexpr TColor CaptionColour = 0x00AAFF;
constexpr TColor NumberColour = 0x00C0FF;
constexpr int MaxPanelWidth = 74;
constexpr int MinPanelHeight = 86;

// One score panel: its shield and its four stacked labels (army-size caption, army size, score
// caption, score).
struct ScorePanel {
  // Passed on to DrawShield: 1 for the left panel, 2 for the right.
  int player;
  TPanel* panel;
  TImage* shield;
  TLabel* labels[4];
};

ScorePanel LeftPanel(TFormM* f) {
  return {1, f->PanelLR, f->ImageLR, {f->LabelLR1, f->LabelLR2, f->LabelLR3, f->LabelLR4}};
}
ScorePanel RightPanel(TFormM* f) {
  return {2, f->PanelRR, f->ImageRR, {f->LabelRR1, f->LabelRR2, f->LabelRR3, f->LabelRR4}};
}

void SetTexts(std::initializer_list<TLabel*> labels, const std::string& text) {
  for (TLabel* label : labels) label->Caption = text;
}

void SetColours(std::initializer_list<TLabel*> labels, TColor colour) {
  for (TLabel* label : labels) label->Font->Color = colour;
}

void SetArmyCaptions(TFormM* f) {
  // With no texts for the language, the captions keep what they held.
  if (const TBattleTexts* t = BattleTextsFor(Language)) {
    f->LabelLR1->Caption = t->LabelLR1;
    f->LabelRR1->Caption = t->LabelRR1;
  }
}

// The stack of labels on a panel W wide: both captions centred, the numbers as wide as the panel.
void StackLabels(const ScorePanel& p, int W, int fontSize) {
  // Each Top builds on the height of the label above, so the font size must be set before this
  // runs. With labels 16 high the tops are 8, 27, 48 and 67.
  TLabel* const* l = p.labels;
  l[0]->Top = 8;
  l[1]->Top = l[0]->Top + RoundScaled(l[0]->Height, 1.2L);
  l[2]->Top = l[1]->Top + RoundScaled(l[1]->Height, 1.3L);
  l[3]->Top = l[2]->Top + RoundScaled(l[2]->Height, 1.2L);
  for (TLabel* caption : {l[0], l[2]}) caption->Left = RoundL((p.panel->Width - caption->Width) / 2.0L);
  for (TLabel* number : {l[1], l[3]}) number->SetBounds(1, number->Top, W, RoundL(fontSize * 1.5L));
}

void PanelLayout(TFormM* f, int sideRoom) {
  const ScorePanel panels[] = {LeftPanel(f), RightPanel(f)};
  // A sideRoom of 120 gives 78, cut to W = 74, then H = 96 and margin = 23. The left panel starts
  // at 21 and the right one ends 25 short of the form's width, both shifted 2 to the left.
  const int W = std::min(MaxPanelWidth, RoundScaled(sideRoom, 0.65L));
  const int H = std::max(MinPanelHeight, RoundScaled(W, 1.3L));
  const int margin = RoundL((sideRoom - W) / 2.0L);
  int top = f->Panel6->Top + 10;
  // A field too low for the panel plus 10 pixels gets the panel centred on its height instead.
  if (f->Panel6->Height < H + 10) top = RoundL(f->Panel6->Top + f->Panel6->Height / 2.0L - H / 2.0L);
  f->PanelLR->SetBounds(RoundL((sideRoom - W) / 2.0L - 2), top, W, H);
  f->PanelRR->SetBounds(f->Width - W - margin - 2, top, W, H);
  for (const ScorePanel& p : panels) {
    p.panel->Visible = true;
    p.shield->SetBounds(p.shield->Left, p.shield->Top, W, H);
  }

  const int start = std::min({RoundL(W / 6.0L), RoundL(H / 5.0L), 11});
  // Only the score caption is measured, and its size then goes to all eight labels. For W = 74 and
  // H = 96 start is 11, so the first size tried is 10.
  const int size = ShrinkLabelFont({f->LabelLR3}, start, 4, W - 6, INT_MAX);
  for (const ScorePanel& p : panels)
    for (TLabel* label : p.labels) label->Font->Size = size;

  for (const ScorePanel& p : panels) {
    DrawShield(W, H, 0, 0, p.player, H, p.shield);
    StackLabels(p, W, size);
  }
}

void TopLineLayout(TFormM* f, int fieldTop) {
  TLabel* const left[] = {f->LL1, f->LL2, f->LL3, f->LL4};
  TLabel* const right[] = {f->LR1, f->LR2, f->LR3, f->LR4};
  TLabel* const all[] = {f->LL1, f->LL2, f->LL3, f->LL4, f->LR1, f->LR2, f->LR3, f->LR4,
                         f->Level1Label, f->Level2Label};
  f->PanelLR->Visible = false;
  f->PanelRR->Visible = false;
  f->PanelLevel->Visible = false;
  // ResetBattleState may have set this to 1, so this layout has to run after it.
  ShowLevelImages = 0;
  const int fontSize = fieldTop > 20 ? 10 : 6;
  for (TLabel* label : all) {
    label->Visible = true;
    label->Font->Size = fontSize;
  }
  if (const TBattleTexts* t = BattleTextsFor(Language)) f->Level1Label->Caption = t->Level1Label;
  const int T = RoundL((fieldTop - 10) / 2.0L);
  for (TLabel* label : all) label->Top = T;

  // The right group repeats the left group's spacing, mirrored about the field's middle.
  const int gaps[] = {0, 2, 4, 4};
  int x = f->Panel6->Left + CellWidth;
  for (int i = 0; i < 4; ++i) {
    if (i > 0) x += left[i - 1]->Width + gaps[i];
    left[i]->Left = x;
  }
  const int leftEnd = f->LL4->Left + f->LL4->Width;
  // Since the left group starts one cell inside the field, this makes the right group end at the
  // field's right edge. With a field from 100 to 700, cells of 30 and leftEnd 250, it starts at
  // 580 and, being 120 long, ends at 700.
  x = 2 * (f->Panel6->Left + RoundL(f->Panel6->Width / 2.0L)) - leftEnd + CellWidth;
  for (int i = 0; i < 4; ++i) {
    // The left widths serve here too, because both groups hold the same sample texts.
    if (i > 0) x += left[i - 1]->Width + gaps[i];
    right[i]->Left = x;
  }
  f->Level1Label->Left = f->Panel6->Left + (ColumnsPerArmy + 1) * CellWidth;
  f->Level2Label->Left = f->Level1Label->Left + f->Level1Label->Width + 1;

  // Push the groups apart while they would meet, a pixel each way per step.
  if (leftEnd + 8 >= f->LR1->Left) {
    int leftStart[4], rightStart[4];
    for (int i = 0; i < 4; ++i) {
      leftStart[i] = left[i]->Left;
      rightStart[i] = right[i]->Left;
    }
    // Each step counts from the saved positions, so the shifts don't add up. A gap of 2 grows to
    // 10 in four steps; the loop also ends when the left group reaches the window's edge or after
    // 101 steps.
    for (int step = 1;; ++step) {
      for (int i = 0; i < 4; ++i) {
        left[i]->Left = leftStart[i] - step;
        right[i]->Left = rightStart[i] + step;
      }
      if (f->LL4->Left + f->LL4->Width + 8 < f->LR1->Left || f->LL1->Left <= 1 || step == 101) break;
    }
  }

  // If the left group now reaches the level caption, the caption moves to the left edge and above
  // the line. For fieldTop 60, T is 25 and top becomes 10; for 40 it comes to 0 and is raised to
  // 1.
  if (f->LL4->Left + f->LL4->Width + 5 > f->Level1Label->Left) {
    f->Level1Label->Left = 15;
    f->Level2Label->Left = f->Level1Label->Left + f->Level1Label->Width + 1;
    int top = T - fontSize - 5;
    if (top < 1)
      top = 1;
    else if (fieldTop > 30)
      top = 10;
    f->Level1Label->Top = top;
    f->Level2Label->Top = top;
  }
}

}  // namespace

int ShrinkLabelFont(const std::vector<TLabel*>& labels, int start, int floor, int maxWidth, int maxHeight) {
  // An empty list counts as fitting, so the loop then ends after one step.
  auto fit = [&] {
    return std::all_of(labels.begin(), labels.end(),
                       [&](TLabel* l) { return l->Width <= maxWidth && l->Height <= maxHeight; });
  };
  int size = start;
  // The body runs before the first test, so even a fitting start is lowered by one. With floor 4
  // the result can be 3, and that size is given whether it fits or not.
  do {
    --size;
    for (TLabel* label : labels) label->Font->Size = size;
  } while (size >= floor && !fit());
  return size;
}

void LayoutScorePanels(int fieldTop, int sideRoom) {
  TFormM* f = FormM;
  for (TImage* shield : {f->ImageLR, f->ImageRR}) {
    shield->Left = 0;
    shield->Top = 0;
  }
  SetColours({f->LabelLR1, f->LabelLR3, f->LabelRR1, f->LabelRR3, f->LL1, f->LL3, f->LR1, f->LR3, f->Level1Label},
             CaptionColour);
  SetColours({f->LabelLR2, f->LabelLR4, f->LabelRR2, f->LabelRR4, f->LL2, f->LL4, f->LR2, f->LR4, f->Level2Label},
             NumberColour);
  SetTexts({f->LL1, f->LR1}, "Size:");
  // Samples as wide as the numbers may get, so that a growing number keeps its place.
  SetTexts({f->LL2, f->LR2, f->LabelLR2, f->LabelRR2}, "000");
  SetTexts({f->LL3, f->LR3, f->LabelLR3, f->LabelRR3}, "Score:");
  SetTexts({f->LL4, f->LR4, f->LabelLR4, f->LabelRR4}, "0000");
  SetArmyCaptions(f);
  SetTexts({f->Level2Label, f->LabelLevel2}, IntToStr(Level));

  // The line is used for ScreenSize 4, or when the field leaves more than 30 pixels above it but
  // fewer than 70 beside it.
  if ((fieldTop <= 30 || sideRoom >= 70) && ScreenSize != 4)
    PanelLayout(f, sideRoom);
  else
    TopLineLayout(f, fieldTop);

  // The positions are settled by now, so shorter texts don't pull the neighbouring labels along.
  SetTexts({f->LL2, f->LR2, f->LabelLR2, f->LabelRR2}, "0");
  SetTexts({f->LL4, f->LabelLR4}, IntToStr(LeftScore));
  SetTexts({f->LR4, f->LabelRR4}, IntToStr(RightScore));
  // This must follow the layout, since TopLineLayout makes both level labels visible.
  if (GameMode == 4) {
    f->Level1Label->Visible = false;
    f->Level2Label->Visible = false;
    f->PanelLevel->Visible = false;
  }
}
