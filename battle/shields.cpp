/*
 * Fits the two key shields into the space below the field, paints them and puts each player's key
 * legend on top. Sizes flow one way: KeyShieldSizeFor gives the panel size, LayoutShields stores
 * it in the panels, and DrawKeyLegend reads it back from PanelWapenl and hands it to
 * KeyLegendGeometryFor. The panels must therefore have their bounds before the legend is drawn.
 * Shield and legend share one canvas per side, so the shield has to be painted first or it would
 * cover the caps.
 */
#include "battle/shields.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "battle/battle_screen.h"
#include "battle/battle_screen_texts.h"
#include "battle/layoutmath.h"
#include "battle/legendfigures.h"
#include "battle/panels.h"
#include "battle/shieldfigure.h"
#include "battle/state.h"
#include "platform/cp1252.h"

namespace {

constexpr std::uint16_t KeyEnter = 13, KeySpace = 32;
constexpr std::uint16_t KeyLeft = 37, KeyUp = 38, KeyRight = 39, KeyDown = 40;
constexpr int LionWidth = 38;
constexpr TColor KeyNameColour = 0x00AAFF;

// The caps in the order of a player's keys: up, down, larger, smaller, fire.
enum CapIndex { CapUp, CapDown, CapLarger, CapSmaller, CapFire, CapCount };

// Top-left corner and width of a cap on the shield picture. The height is the common cap size s,
// so only the fire cap can be wider than it is high.
struct Cap {
  int x, y, width;
};

struct ShieldParts {
  int side;  // 1 left, 2 right
  TImage* picture;
  TLabel* labels[CapCount];
  TImage* cannon256;
  TImage* cannon16;
};

// The labels must be listed in CapIndex order, because NameKeys picks label, key and cap with the
// same index.
ShieldParts PartsOf(TFormM* f, int side) {
  if (side == 1)
    return {1, f->ImageL, {f->LabelUpL, f->LabelDownL, f->LabelLargerL, f->LabelSmallerL, f->LabelFireL},
            f->KleinKanonL, f->KleinKanonL16};
  return {2, f->ImageR, {f->LabelUpR, f->LabelDownR, f->LabelLargerR, f->LabelSmallerR, f->LabelFireR},
          f->KleinKanonR, f->KleinKanonR16};
}

// PlayerKeys holds five codes for the left player, then five for the right, so the right player's
// fire key is at (2 - 1) * 5 + 4 = 9.
std::uint16_t KeyOf(int side, int cap) { return PlayerKeys[(side - 1) * 5 + cap]; }

bool WideFireKey(std::uint16_t key) { return key == KeyEnter || key == KeySpace; }

bool ArrowKey(std::uint16_t key) { return key >= KeyLeft && key <= KeyDown; }

// The picture of an arrow key on the right legend, from the set that suits the cap size.
TImage* ArrowPicture(TFormM* f, std::uint16_t key, int s) {
  const bool large = s > 13;
  switch (key) {
    case KeyUp: return large ? f->Pijlup : f->PijlUpHeelKlein;
    case KeyDown: return large ? f->Pijldown : f->PijlDownHeelKlein;
    case KeyLeft: return large ? f->Pijllinks : f->PijlLinksHeelKlein;
    // Only the right arrow is left here, since NameKeys asks for a picture only after ArrowKey has
    // accepted the code.
    default: return large ? f->Pijlrechts : f->PijlRechtsHeelklein;
  }
}

// The character of a key code's low byte (a letter key's code is its capital letter).
std::string KeyCharacter(std::uint16_t key) { return Cp1252ToUtf8(std::string(1, static_cast<char>(key & 0xFF))); }

// What a cap's label holds: the text its font is fitted to, the text it shows, and whether it is fitted
// alone (a name on an ordinary cap) rather than with the other one-character caps.
struct CapText {
  std::string fitted, shown;
  bool alone = false;
};

// Space and Enter are named on a fire cap, Enter on any cap; a fire cap's name is fitted for the
// language's Space name, which is the longest. A language without names keeps the label's text.
CapText TextOfKey(std::uint16_t key, bool fireCap, const std::string& current) {
  const char* spaceName = SpaceKeyName(Language);
  const char* enterName = EnterKeyName(Language);
  if (fireCap && WideFireKey(key)) {
    const std::string fitted = spaceName ? spaceName : current;
    const char* name = key == KeySpace ? spaceName : enterName;
    return {fitted, name ? name : fitted};
  }
  if (key == KeyEnter) {
    const std::string name = enterName ? enterName : current;
    return {name, name, true};
  }
  // Space on a cap other than fire also ends up here and gives a single blank.
  const std::string ch = KeyCharacter(key);
  return {ch, ch};
}

// Reads the label's present width and height, so its caption and font must be final before the
// call.
void CentreOn(TLabel* label, int left, int top, int width, int height) {
  label->Left = left + RoundL((width - label->Width) / 2.0L);
  label->Top = top + RoundL((height - label->Height) / 2.0L);
}

// Each row reads cap, equals sign, symbol, at offsets that scale with s: for s = 15 and a cap at x
// = 16 the sign is at 16 + 24 = 40 and the symbol at 16 + 42 = 58.
void DrawLegendFigures(TCanvas* canvas, const Cap caps[CapCount], int s) {
  for (int i = CapUp; i <= CapSmaller; ++i) {
    DrawKeyCap(canvas, caps[i].x, caps[i].y, s, s);
    DrawEqualsSign(canvas, RoundL(caps[i].x + 1.6L * s), caps[i].y, s);
  }
  const Cap& fire = caps[CapFire];
  DrawKeyCap(canvas, fire.x, fire.y, fire.width, s);
  // A wide cap would cover the usual offset of 1.6 s, so its sign is placed from the cap's right
  // edge: with s = 15 and x = 48 the cap ends at 93 and the sign stands at 101.
  const int fireEquals = fire.width == s ? RoundL(fire.x + 1.6L * s) : fire.x + fire.width + RoundScaled(s, 0.55L);
  DrawEqualsSign(canvas, fireEquals, fire.y, s);
  const int symbolShift = RoundScaled(s, 2.8L);
  DrawUpArrow(canvas, caps[CapUp].x + symbolShift, caps[CapUp].y, s);
  DrawDownArrow(canvas, caps[CapDown].x + symbolShift, caps[CapDown].y, s);
  DrawPlus(canvas, caps[CapLarger].x + symbolShift, caps[CapLarger].y, s);
  DrawMinus(canvas, caps[CapSmaller].x + symbolShift, caps[CapSmaller].y, s);
}

// Both colour versions get the same bounds and exactly one is shown, so a change of ColorMode only
// needs the legend laid out again.
void PlaceSmallCannon(const ShieldParts& p, const Cap& fire, int s) {
  const int gap = p.side == 1 ? s : RoundL(1.5L * s);
  for (TImage* cannon : {p.cannon256, p.cannon16})
    cannon->SetBounds(fire.x + fire.width + gap, fire.y + 1, RoundL(29.0L * s / 14), RoundScaled(s, 0.9L));
  p.cannon16->Visible = ColorMode == 1;
  p.cannon256->Visible = ColorMode != 1;
}

// Names the caps (the right player's arrow keys show their pictures instead), fits the fonts and
// centres the names on their caps.
void NameKeys(TFormM* f, const ShieldParts& p, const Cap caps[CapCount], int s) {
  if (p.side == 2)
    for (TLabel* label : p.labels) label->Caption = "";
  // Entries skipped for arrow keys keep their empty strings, so the code below gives those labels
  // an empty caption.
  CapText texts[CapCount];
  for (int i = 0; i < CapCount; ++i) {
    const std::uint16_t key = KeyOf(p.side, i);
    if (p.side == 2 && ArrowKey(key)) {
      TImage* arrow = ArrowPicture(f, key, s);
      arrow->SetBounds(caps[i].x + 2, caps[i].y + 2, s - 4, s - 4);
      arrow->Visible = true;
      continue;  // the label stays empty
    }
    texts[i] = TextOfKey(key, i == CapFire, p.labels[i]->Caption);
  }

  std::vector<TLabel*> together;
  for (int i = CapUp; i <= CapSmaller; ++i) {
    p.labels[i]->Caption = texts[i].fitted;
    if (!texts[i].alone) together.push_back(p.labels[i]);
  }
  // One-character names are fitted as a group to share a size; a whole word on a small cap is
  // fitted apart so that it does not shrink them.
  ShrinkLabelFont(together, s, 2, s, s);
  for (int i = CapUp; i <= CapSmaller; ++i) {
    if (texts[i].alone) ShrinkLabelFont({p.labels[i]}, s, 2, s, s);
    CentreOn(p.labels[i], caps[i].x, caps[i].y, s, s);
  }

  const Cap& fire = caps[CapFire];
  TLabel* fireLabel = p.labels[CapFire];
  const bool wide = fire.width != s;
  // The font is fitted to the longer text first and the shown name set afterwards, so Enter and
  // Space come out in the same size. Centring follows, as it depends on the shown text.
  fireLabel->Caption = texts[CapFire].fitted;
  ShrinkLabelFont({fireLabel}, s, 2, wide ? fire.width - 8 : s, s);
  fireLabel->Caption = texts[CapFire].shown;
  CentreOn(fireLabel, fire.x, fire.y, fire.width, s);
  fireLabel->Top = fireLabel->Top + (wide ? -1 : 1);

  for (TLabel* label : p.labels) label->Font->Color = KeyNameColour;
}

}  // namespace

// The shield takes at most 90 % of half the height the field leaves free, and at most 90 pixels. A
// form 700 high with a field of 500 gives free = 100, h = 90 and w = 170. On a form 300 wide two
// of those exceed 270, so w drops to 135 while h stays.
KeyShieldSize KeyShieldSizeFor(int formWidth, int formHeight, int fieldHeight) {
  const int free = RoundL((formHeight - fieldHeight) / 2.0L);
  const int h = std::min(90, RoundScaled(free, 0.9L));
  int w = RoundL(h * 170.0L / 90);
  if (2 * w > RoundScaled(formWidth, 0.9L)) w = RoundScaled(formWidth / 2.0L, 0.9L);
  return {h, w};
}

// For h = 90 and w = 170 this gives s = 15, x1 = 16, x2 = 96, xf = 48 and yf = 50.
KeyLegendGeometry KeyLegendGeometryFor(int h, int w) {
  KeyLegendGeometry g{};
  g.s = RoundScaled((h - 19) / 3.0L, 0.69L);
  // Takes off at least one pixel, then goes on until 3 * s + 10 < h - 25. That bound lets even the
  // tight rows below end at 3 * s + 17, above the shield's body edge at h - 15.
  do --g.s;
  while (3 * g.s + 10 >= h - 25);
  const int s = g.s;
  const long double half = (w - 10) / 2.0L;
  g.x1 = std::max(8, RoundScaled(half, 0.2L));
  g.x2 = RoundL(half + half * 0.2L);
  g.xf = RoundScaled(w - 10, 0.3L);
  g.y1 = h < 90 ? 16 : 10;
  g.y2 = g.y1 + RoundScaled(g.y1, 0.65L) + s;
  // The second limit keeps the fire cap's foot at least 25 pixels above the panel's bottom.
  g.yf = std::min(g.y2 + RoundScaled(g.y1, 0.6L) + s + 3, h - 25 - s);
  // When that limit pushes the fire cap into the row above, all three rows are packed closely
  // instead. For h = 60, s = 8 the rows would be 16, 34 and 27; they become 9, 20 and 33.
  if (g.y2 + s + 2 > g.yf) {
    g.y1 = 9;
    g.y2 = s + 12;
    g.yf = 2 * s + 17;
  }
  return g;
}

void LayoutShields() {
  if (ShieldsShown == 0) return;
  TFormM* f = FormM;
  for (TImage* picture : {f->ImageL, f->ImageR}) {
    picture->Left = 0;
    picture->Top = 0;
  }
  const int W = f->Width, H = f->Height;
  const KeyShieldSize size = KeyShieldSizeFor(W, H, f->Panel6->Height);
  const int h = size.h, w = size.w;
  const int fieldBottom = f->Panel6->Top + f->Panel6->Height;
  const int top = RoundL(fieldBottom + (H - fieldBottom - h) / 2.0L);
  // Each shield is centred in its own half of the form: W = 1000 and w = 170 give left edges of
  // 165 and 665.
  f->PanelWapenl->SetBounds(RoundL((W / 2.0L - w) / 2), top, w, h);
  f->Panelwapenr->SetBounds(RoundL((W / 2.0L - w) / 2 + W / 2.0L), top, w, h);
  f->ImageL->SetBounds(0, 0, w, h);
  f->ImageR->SetBounds(0, 0, w, h);

  // A lion on each side of each shield, their feet a little above the shield's foot.
  const bool lionsFit = 2 * w + 4 * LionWidth <= RoundScaled(W, 0.9L);
  const struct {
    TImage* lion16;
    TImage* lion256;
    TPanel* panel;
    bool leftOfPanel;
  } lions[] = {{f->LeeuwRL16, f->LeeuwRL256, f->PanelWapenl, true},
               {f->LeeuwRR16, f->LeeuwRR256, f->PanelWapenl, false},
               {f->LeeuwBL16, f->LeeuwBL256, f->Panelwapenr, true},
               {f->LeeuwBR16, f->LeeuwBR256, f->Panelwapenr, false}};
  // Lions are placed even when they stay hidden; when they fit, ColorMode decides which of the two
  // versions shows.
  for (const auto& l : lions) {
    const int left = l.leftOfPanel ? l.panel->Left - LionWidth : l.panel->Left + w;
    for (TImage* lion : {l.lion16, l.lion256}) {
      lion->Left = left;
      lion->Top = top + h - 76;
    }
    l.lion16->Visible = lionsFit && ColorMode == 1;
    l.lion256->Visible = lionsFit && ColorMode != 1;
  }

  // The body ends at h - 15 and the tip reaches 9 further, to h - 6, so the whole shield stays
  // inside its panel.
  DrawShield(w, h - 15, 11, 9, 1, h, f->ImageL);
  DrawShield(w, h - 15, 11, 9, 2, h, f->ImageR);
  DrawKeyLegend();
}

// The left panel's size serves both sides, because LayoutShields gives both panels the same width
// and height.
void DrawKeyLegend() {
  TFormM* f = FormM;
  const int h = f->PanelWapenl->Height, w = f->PanelWapenl->Width;
  const KeyLegendGeometry g = KeyLegendGeometryFor(h, w);
  const int s = g.s;
  for (const int side : {1, 2}) {
    const ShieldParts p = PartsOf(f, side);
    const int fireWidth = WideFireKey(KeyOf(side, CapFire)) ? 3 * s : s;
    const Cap caps[CapCount] = {{g.x1, g.y1, s}, {g.x1, g.y2, s}, {g.x2, g.y1, s}, {g.x2, g.y2, s},
                                {g.xf, g.yf, fireWidth}};
    DrawLegendFigures(p.picture->Canvas(), caps, s);
    PlaceSmallCannon(p, caps[CapFire], s);
    NameKeys(f, p, caps, s);
  }
}
