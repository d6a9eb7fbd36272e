// What the text looks like once drawn: stroke widths, letter spacing, disabled looks, alignment.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

#include "platform/application.h"
#include "platform/canvas.h"
#include "platform/controls.h"
#include "platform/font.h"
#include "platform/form.h"
#include "platform/stdctrls.h"
#include "platform/widgets.h"

namespace {

constexpr TColor kBack = clWhite;
constexpr TColor kInk = clBlack;

// Draws one line of text on a white canvas and reads its black pixels back.
struct Drawn {
  QImage image;
  int width = 0, height = 0;  // the measured cell
  bool Ink(int x, int y) const { return image.valid(x, y) && FromQRgb(image.pixel(x, y)) == kInk; }
  bool ColumnHasInk(int x) const {
    for (int y = 0; y < image.height(); ++y)
      if (Ink(x, y)) return true;
    return false;
  }
  // The stroke width: the most common length of a horizontal run of ink.
  int Stroke() const {
    std::map<int, int> runs;
    for (int y = 0; y < image.height(); ++y) {
      int run = 0;
      for (int x = 0; x <= image.width(); ++x) {
        if (x < image.width() && Ink(x, y)) {
          ++run;
        } else if (run) {
          ++runs[run];
          run = 0;
        }
      }
    }
    int best = 0, count = 0;
    for (auto [len, n] : runs)
      if (n > count) best = len, count = n;
    return best;
  }
  // The widest run of blank columns between the first and the last inked column.
  int WidestGap() const {
    int first = -1, last = -1;
    for (int x = 0; x < image.width(); ++x)
      if (ColumnHasInk(x)) {
        if (first < 0) first = x;
        last = x;
      }
    int widest = 0, run = 0;
    for (int x = first; x >= 0 && x <= last; ++x) {
      run = ColumnHasInk(x) ? 0 : run + 1;
      widest = std::max(widest, run);
    }
    return widest;
  }
  int LastInkColumn() const {
    for (int x = image.width() - 1; x >= 0; --x)
      if (ColumnHasInk(x)) return x;
    return -1;
  }
};

Drawn Draw(const std::string& face, int size, TFontStyles style, const std::string& text) {
  Drawn d;
  d.image = QImage(200, 60, QImage::Format_RGB32);
  d.image.fill(ToQRgb(kBack));
  TCanvas c(&d.image);
  c.Font->Name = face;
  c.Font->Size = size;
  c.Font->Style = style;
  c.Font->Color = kInk;
  c.Brush->Style = TBrushStyle::bsClear;
  c.TextOut(0, 0, text);
  d.width = c.TextWidth(text);
  d.height = c.TextHeight(text);
  return d;
}

// The cells draw their numbers in "small fonts" below 15 pixels and in Tahoma above, bold at 7 to
// 12 points: every bold size has strokes at least two pixels wide, thicker than the regular
// face's, and is spaced wider; the glyphs stay inside the measured cell.
TEST(TextDrawing, CellNumbersAreBoldWhereAskedAtEverySize) {
  for (const char* face : {"small fonts", "tahoma"}) {
    for (int size = 5; size <= 14; ++size) {
      const bool bold = size >= 7 && size <= 12;
      const Drawn drawn = Draw(face, size, bold ? fsBold : 0, "14");
      const Drawn regular = Draw(face, size, 0, "14");
      ASSERT_GE(drawn.Stroke(), 1) << face << " " << size;
      EXPECT_LT(drawn.LastInkColumn(), drawn.width) << face << " " << size;
      if (!bold) continue;
      EXPECT_GE(drawn.Stroke(), 2) << face << " " << size;
      EXPECT_GT(drawn.Stroke(), regular.Stroke()) << face << " " << size;
      EXPECT_GT(drawn.width, regular.width) << face << " " << size;
    }
  }
}

// The stand-ins of the old faces keep their letters evenly spaced (no blank wider than two pixels
// inside a word) and fit the boxes the layouts give their texts.
TEST(TextDrawing, StandInFacesSpaceTheirLabelsEvenlyAndFitTheirBoxes) {
  struct Case {
    const char* face;
    int size;
    TFontStyles style;
    const char* text;
    int box;
  };
  const Case cases[] = {
      {"Small Fonts", 7, 0, "Colums", 40},
      {"Small Fonts", 7, 0, "Columnas", 40},
      {"MS Sans Serif", 8, 0, "Level", 26},
      {"MS Sans Serif", 8, fsBold, "Hide", 40},
      {"MS Sans Serif", 8, fsBold, "Rebecca", 105},
      {"System", 8, fsBold, "Keys", 150},
      {"System", 10, fsBold, "Remember", 160},
      {"System", 10, fsBold, "Sound", 110},
      {"System", 11, fsBold, "Rechter", 150},
      {"Times New Roman", 10, 0, "Exit", 70},
      {"Times New Roman", 10, 0, "Info", 70},
      {"Times New Roman", 10, 0, "Nivel", 70},
      {"Times New Roman", 10, 0, "Ganzes", 112},
      {"Times New Roman", 10, 0, "Ganzes Bildschirm", 112},
      {"Times New Roman", 8, 0, "Pfeil-nach-rechts=3", 88},
      {"Times New Roman", 12, 0, "Ok", 60},
  };
  for (const Case& c : cases) {
    const Drawn d = Draw(c.face, c.size, c.style, c.text);
    const bool oneWord = std::string(c.text).find(' ') == std::string::npos;
    if (oneWord) {
      EXPECT_LE(d.WidestGap(), 2) << c.face << " " << c.size << " \"" << c.text << "\"";
    }
    EXPECT_LE(d.width, c.box) << c.face << " " << c.size << " \"" << c.text << "\"";
    EXPECT_GT(d.Stroke(), 0) << c.face << " " << c.size;
  }
}

// Control bytes (the filler of a stored name, the code page's unassigned bytes) show nothing and take
// no room.
TEST(TextDrawing, ControlBytesAreNeitherDrawnNorMeasured) {
  const Drawn plain = Draw("ms sans serif", 8, fsBold, "Anna");
  const Drawn filled = Draw("ms sans serif", 8, fsBold, std::string("An\x01n\xC2\x81\xC2\x9D" "a\x1F\x7F\x00", 12));
  EXPECT_EQ(filled.width, plain.width);
  EXPECT_EQ(filled.image, plain.image);
}

// Colours of the pixels of an image, counted.
std::map<TColor, int> Colours(const QImage& image, QRect area = {}) {
  if (area.isNull()) area = image.rect();
  std::map<TColor, int> out;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) ++out[FromQRgb(image.pixel(x, y))];
  return out;
}

class TextControls : public testing::Test {
 protected:
  void SetUp() override {
    InitPlatform();
    form = new TForm(Application);
    form->ApplyInit({.Width = 300, .Height = 200, .Color = clBtnFace, .BorderStyle = TBorderStyle::bsDialog});
  }
  void TearDown() override { delete form; }
  // What the form shows where the control lies: the form's background with the control on it.
  QImage Shown(TControl* c) const {
    return form->ClientWidget()->grab(QRect(c->Left, c->Top, c->Width, c->Height)).toImage();
  }
  static QImage Painted(TControl* c) {
    QImage image(c->Width, c->Height, QImage::Format_RGB32);
    image.fill(ToQRgb(clFuchsia));
    QPainter p(&image);
    c->PaintControl(p);
    return image;
  }
  TForm* form = nullptr;
};

// A disabled caption is grey with a white emboss, on a dialog-grey background as on any other;
// enabled, it is in its font's colour.
TEST_F(TextControls, DisabledCaptionsAreGreyWithALightEmboss) {
  const TFontInit font{.Name = "Times New Roman", .Size = 10, .Color = clBlack};
  auto* radio = Make<TRadioButton>(form, {.Left = 10, .Top = 10, .Width = 60, .Height = 17, .Caption = " On", .Font = font});
  auto* label = Make<TLabel>(form, {.Left = 10, .Top = 40, .Caption = "Keys", .Font = font});
  for (TControl* c : {static_cast<TControl*>(radio), static_cast<TControl*>(label)}) {
    const bool isRadio = c == radio;
    const auto area = [&](const QImage& image) { return isRadio ? QRect(22, 0, image.width() - 22, image.height()) : QRect(); };
    QImage image = isRadio ? Shown(c) : Painted(c);
    auto enabled = Colours(image, area(image));
    EXPECT_GT(enabled[clBlack], 8) << (isRadio ? "radio" : "label");
    c->Enabled = false;
    image = isRadio ? Shown(c) : Painted(c);
    auto disabled = Colours(image, area(image));
    EXPECT_EQ(disabled[clBlack], 0);
    EXPECT_GT(disabled[clGray], 8) << (isRadio ? "radio" : "label");
    EXPECT_GT(disabled[clWhite], 4) << (isRadio ? "radio" : "label");
  }
}

// A group box's caption is drawn in its font's colour.
TEST_F(TextControls, GroupBoxCaptionTakesItsFontColour) {
  auto* box = Make<TGroupBox>(form, {.Left = 10, .Top = 10, .Width = 150, .Height = 50, .Caption = " Sound effects ",
                                     .Font = {.Name = "System", .Size = 10, .Color = clNavy, .Style = fsBold}});
  const QImage image = Shown(box);
  EXPECT_GT(Colours(image, QRect(0, 0, image.width(), 14))[clNavy], 20);
}

// A panel's caption is placed inside its bevels as its Alignment says, vertically centred.
TEST_F(TextControls, PanelCaptionFollowsItsAlignment) {
  const TFontInit font{.Name = "MS Sans Serif", .Size = 8, .Color = clBlack, .Style = fsBold};
  TFont measured;
  ApplyFontInit(measured, font);
  const std::string name = "Mia";
  const int textWidth = measured.MeasureWidth(name);
  // Where the text's ink begins when drawn at x = 0.
  const Drawn alone = Draw(font.Name, font.Size, font.Style, name);
  int bearing = 0;
  while (!alone.ColumnHasInk(bearing)) ++bearing;

  struct Case {
    TAlignment alignment;
    TBevelCut bevel;
    int expectedLeft;  // of the text cell
  };
  const int w = 117, h = 25;
  const Case cases[] = {
      {TAlignment::taLeftJustify, TBevelCut::bvNone, 0},
      {TAlignment::taLeftJustify, TBevelCut::bvRaised, 1},
      {TAlignment::taCenter, TBevelCut::bvNone, (w - textWidth) / 2},
      {TAlignment::taRightJustify, TBevelCut::bvNone, w - textWidth},
  };
  for (const Case& c : cases) {
    auto* panel = Make<TPanel>(form, {.Width = w, .Height = h, .Color = clMaroon, .Caption = name, .Font = font,
                                      .BevelOuter = c.bevel, .Alignment = c.alignment});
    const QImage image = Painted(panel);
    int first = -1;
    for (int x = 0; x < w && first < 0; ++x)
      for (int y = 2; y < h - 2; ++y)
        if (FromQRgb(image.pixel(x, y)) == clBlack) first = x;
    EXPECT_EQ(first, c.expectedLeft + bearing) << int(c.alignment) << " bevel " << int(c.bevel);
    delete panel;
  }
}

// Only a checked menu item carries a mark; checking another moves it.
TEST_F(TextControls, OnlyTheCheckedMenuItemShowsAMark) {
  auto* menu = new TMainMenu(form);
  auto* languages = new TMenuItem(menu, {.Caption = "&Language"});
  auto* english = new TMenuItem(languages, {.Caption = "English", .Checked = true});
  auto* dutch = new TMenuItem(languages, {.Caption = "Nederlands"});
  english->OnClick = [&] { english->Checked = true, dutch->Checked = false; };
  dutch->OnClick = [&] { dutch->Checked = true, english->Checked = false; };
  QMenu* sub = qobject_cast<QMenuBar*>(menu->Bar())->actions().at(0)->menu();
  ASSERT_NE(sub, nullptr);
  auto marks = [&] {
    std::string out;
    for (QAction* a : sub->actions()) out += a->isCheckable() ? (a->isChecked() ? 'X' : 'o') : '-';
    return out;
  };
  EXPECT_EQ(marks(), "X-");
  sub->actions().at(1)->trigger();
  EXPECT_EQ(marks(), "-X");
  sub->actions().at(1)->trigger();  // clicking the checked one keeps its mark
  EXPECT_EQ(marks(), "-X");
  english->Checked = true;
  dutch->Checked = false;
  EXPECT_EQ(marks(), "X-");
}

}  // namespace

namespace {
// Text laid out apart from its drawing face must come out as Qt's own drawText draws it with that
// face: the same glyphs at the same pixels, at whole and odd positions and under a painter's offset.
TEST(TextDrawing, DrawnAsTheToolkitDrawsTheFace) {
  const char* texts[] = {"Count and conquer", "Welkom bij het spel", "Wählen Sie die Zahl", "¿Sí o no?",
                         "AVAWAYToTeLT 0123456789", "fi ffi Ús heit", "https://www.example.org/", "naam@example.org",
                         "abc? f"};
  for (const char* face : {"Tahoma", "Small Fonts", "Times New Roman", "System", "Arial", "Verdana"})
    for (int size : {5, 6, 8, 10, 12, 14, 20, 27, 36})
      for (TFontStyles style : {TFontStyles(0), TFontStyles(fsBold), TFontStyles(fsItalic), TFontStyles(fsUnderline),
                                TFontStyles(fsUnderline | fsItalic), TFontStyles(fsUnderline | fsBold)}) {
        // A bold Tahoma is spaced glyph by glyph as the bold face measures (the test above).
        if ((style & fsBold) && MapFontFamily(face) == "Tahoma") continue;
        TFont f;
        f.Name = face;
        f.Size = size;
        f.Style = style;
        for (const char* text : texts) {
          QImage ours(420, 70, QImage::Format_RGB32), theirs(420, 70, QImage::Format_RGB32);
          ours.fill(Qt::white);
          theirs.fill(Qt::white);
          for (const QPoint at : {QPoint(3, 2), QPoint(17, 9)}) {
            QPainter a(&ours), b(&theirs);
            for (QPainter* p : {&a, &b}) {
              p->translate(at.x() / 3, 1);
              p->setPen(QColor(0x12, 0x34, 0x56));
            }
            f.DrawText(a, at.x(), at.y(), text);
            b.setFont(f.ToQFont());
            b.drawText(QPoint(at.x(), at.y() + f.Metrics().ascent()), QString::fromUtf8(text));
          }
          ASSERT_TRUE(ours == theirs) << face << " " << size << " " << int(style) << " " << text;
        }
      }
}
}  // namespace

namespace {
// Captions drawn in a box by the style come out as the toolkit's own style draws them: every
// alignment, "&" marks shown, doubled, hidden or last, boxes wider and narrower than the text,
// enabled and disabled.
TEST(TextDrawing, CaptionsInBoxesAreDrawnAsTheToolkitsStyleDrawsThem) {
  const std::unique_ptr<QStyle> plain(QStyleFactory::create(QStringLiteral("Fusion")));
  QStyle* ours = ControlStyle();
  const char* captions[] = {"&Proceed", "Switch off &sound", "E&nlarge screen", "Fish && Chips", "Ends with &",
                            "&Ja", "Abbrechen", "¿S&í?", "x"};
  const int alignments[] = {Qt::AlignCenter, Qt::AlignLeft | Qt::AlignVCenter, Qt::AlignRight | Qt::AlignBottom,
                            Qt::AlignHCenter | Qt::AlignTop};
  const QSize boxes[] = {{101, 25}, {60, 17}, {12, 9}, {140, 40}};
  for (const char* face : {"Tahoma", "Times New Roman", "System", "Arial", "Verdana"})
    for (int size : {7, 8, 10, 12, 16})
      for (const char* caption : captions)
        for (int align : alignments)
          for (int marks : {int(Qt::TextShowMnemonic), int(Qt::TextHideMnemonic)})
            for (const QSize box : boxes)
              for (bool enabled : {true, false}) {
                TFont f;
                f.Name = face;
                f.Size = size;
                QPalette pal;
                pal.setColor(QPalette::ButtonText, QColor(0x20, 0x40, 0x60));
                pal.setColor(QPalette::Disabled, QPalette::ButtonText, Qt::gray);
                pal.setColor(QPalette::Disabled, QPalette::Light, Qt::white);
                QImage a(160, 50, QImage::Format_RGB32), b(160, 50, QImage::Format_RGB32);
                a.fill(Qt::lightGray);
                b.fill(Qt::lightGray);
                const QRect r(QPoint(5, 4), box);
                {
                  QPainter pa(&a), pb(&b);
                  pa.setFont(f.ToQFont());
                  pb.setFont(f.ToQFont());
                  ours->drawItemText(&pa, r, align | marks, pal, enabled, QString::fromUtf8(caption),
                                     QPalette::ButtonText);
                  if (enabled) {
                    plain->drawItemText(&pb, r, align | marks, pal, true, QString::fromUtf8(caption),
                                        QPalette::ButtonText);
                  } else {  // the disabled look is the light copy below right, then the grey text
                    QPalette light = pal, grey = pal;
                    light.setColor(QPalette::Active, QPalette::ButtonText, Qt::white);
                    grey.setColor(QPalette::Active, QPalette::ButtonText, Qt::gray);
                    light.setCurrentColorGroup(QPalette::Active);
                    grey.setCurrentColorGroup(QPalette::Active);
                    plain->drawItemText(&pb, r.translated(1, 1), align | marks, light, true,
                                        QString::fromUtf8(caption), QPalette::ButtonText);
                    plain->drawItemText(&pb, r, align | marks, grey, true, QString::fromUtf8(caption),
                                        QPalette::ButtonText);
                  }
                }
                ASSERT_TRUE(a == b) << face << " " << size << " '" << caption << "' align " << align << " marks "
                                    << marks << " box " << box.width() << "x" << box.height() << " enabled "
                                    << enabled;
              }
}
}  // namespace
