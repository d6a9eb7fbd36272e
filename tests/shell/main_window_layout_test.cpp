/*
 * Checks the main window's layout by exact pixels: its bounds, border and state, the place and
 * visibility of its controls, the panel colours and the frame drawn on the background picture.
 * LayOut sets a screen size and two settings and runs LayoutMainForm at once; the tests then read
 * the window or single pixels. A measurer with fixed letter sizes keeps the expected positions
 * independent of the installed fonts. One window serves a whole test, so a layout also has to
 * clear away what the one before it left.
 */
#include "shell/main_window_layout.h"

#include <gtest/gtest.h>

#include <QImage>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "battle/state.h"
#include "platform/application.h"
#include "shell/main_menu.h"

namespace {

// "ZANBOR" comes out Size pixels wide per letter and 2 x Size high.
class FixedMeasurer : public ITextMeasurer {
 public:
  // Counts bytes, which equal letters for plain ASCII text: "ZANBOR" at Size 10 is 60 wide, and 20
  // high by the method below.
  int TextWidth(const TFont& font, const std::string& text) override { return font.Size * int(text.size()); }
  int TextHeight(const TFont& font, const std::string&) override { return 2 * font.Size; }
};

class MainLayoutTest : public testing::Test {
 protected:
  void SetUp() override {
    InitPlatform();
    // Set before the window is built and removed only after it is deleted, so the window meets the
    // same measurer for its whole life.
    SetTextMeasurer(&measurer_);
    savedSize_ = ScreenSize;
    savedColours_ = ColorMode;
    FormP = new TFormP(nullptr);
  }
  void TearDown() override {
    delete FormP;
    FormP = nullptr;
    ScreenSize = savedSize_;
    ColorMode = savedColours_;
    Screen->SetSizeForTests(0, 0);
    // measurer_ dies with the fixture, so the platform must not keep its address.
    SetTextMeasurer(nullptr);
  }

  // LayoutMainForm takes no arguments and works from the globals, so they are set first.
  // screenSize 1 is the whole screen, and 2, 3 and 4 stand for 90, 70 and 50 %; colorMode 2 is the
  // 256-colour look and 1 the 16-colour look.
  static void LayOut(int sw, int sh, int screenSize, int colorMode) {
    Screen->SetSizeForTests(sw, sh);
    ScreenSize = screenSize;
    ColorMode = colorMode;
    LayoutMainForm();
  }
  // Reads the background picture, not the window, so controls lying on top do not matter and
  // points beyond the window's edge can be read too.
  static TColor Pixel(int x, int y) { return FormP->ImageLevel->Canvas()->Pixel(x, y); }

  // The names let a failure say which control is wrong. The map holds pointers, so one taken
  // before a layout still gives the current places after it.
  static std::map<std::string, TControl*> Placed() {
    TFormP& f = *FormP;
    return {{"Panel1", f.Panel1}, {"Panel2", f.Panel2}, {"Panel3", f.Panel3}, {"CmIzqa", f.CmIzqa},
            {"CmDera", f.CmDera}, {"Frienda", f.Frienda}, {"Image3", f.Image3}, {"LabelZanbor", f.LabelZanbor},
            {"Image1", f.Image1}, {"Label5", f.Label5}};
  }

 private:
  FixedMeasurer measurer_;
  int savedSize_ = 0, savedColours_ = 0;
};

// Entry i is the colour of line i of the frame, counted from its outer edge. TColor keeps red in
// the lowest byte, so 0x000030 is a dark red and 0x000080 is clMaroon, which fills the last six of
// the 21 entries.
constexpr TColor kShades[] = {0x000030, 0x000035, 0x000040, 0x000045, 0x000047, 0x000050, 0x000054,
                              0x000058, 0x000062, 0x000066, 0x000070, 0x000073, 0x000076, 0x000078,
                              0x000079, 0x000080, 0x000080, 0x000080, 0x000080, 0x000080, 0x000080};
// Red FF, green AA and blue 00, written in TColor's order with blue first.
constexpr TColor kOrange = 0x00AAFF;

}  // namespace

TEST_F(MainLayoutTest, WindowSizeGivesBoundsBorderAndState) {
  struct Case {
    int sw, sh, size;
    int left, top, width, height;
    TBorderStyle border;
    TWindowState state;
  };
  // The expected numbers are rounded shares of the screen. At 70 % of 1024 x 768 the size 716.8 x
  // 537.6 becomes 717 x 538; left is 15 % of the width, 153.6 or 154, and top is 12 % of the
  // height, 92.16 or 92. The smaller windows thus sit a little above the middle.
  const Case cases[] = {
      {1024, 768, 2, 51, 23, 922, 691, TBorderStyle::bsSizeable, TWindowState::wsNormal},
      {1024, 768, 3, 154, 92, 717, 538, TBorderStyle::bsSizeable, TWindowState::wsNormal},
      {1024, 768, 4, 256, 169, 512, 384, TBorderStyle::bsSizeable, TWindowState::wsNormal},
      {800, 600, 2, 40, 18, 720, 540, TBorderStyle::bsSizeable, TWindowState::wsNormal},
      {640, 480, 4, 160, 106, 320, 240, TBorderStyle::bsSizeable, TWindowState::wsNormal},
      {1280, 1024, 1, 0, 0, 1280, 1024, TBorderStyle::bsNone, TWindowState::wsMaximized},
      // From the whole screen back to a part of it: a normal sizeable window again.
      {1024, 768, 2, 51, 23, 922, 691, TBorderStyle::bsSizeable, TWindowState::wsNormal},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.sw << " x " << c.sh << ", size " << c.size);
    LayOut(c.sw, c.sh, c.size, 2);
    EXPECT_EQ(FormP->Left, c.left);
    EXPECT_EQ(FormP->Top, c.top);
    EXPECT_EQ(FormP->Width, c.width);
    EXPECT_EQ(FormP->Height, c.height);
    EXPECT_EQ(FormP->BorderStyle(), c.border);
    EXPECT_EQ(FormP->WindowState(), c.state);
    // The picture has the size of the screen whatever part of it the window takes.
    EXPECT_EQ(FormP->ImageLevel->Width, c.sw);
    EXPECT_EQ(FormP->ImageLevel->Height, c.sh);
  }
}

TEST_F(MainLayoutTest, EachArrangementShowsAndPlacesItsControls) {
  struct Place {
    const char* name;
    int left, top;
  };
  struct Case {
    const char* arrangement;
    int sw, sh, size, colours;
    std::set<std::string> shown;
    std::vector<Place> places;
  };
  const std::set<std::string> pictures = {"CmDera", "CmIzqa", "Frienda", "Image1", "Image3", "Panel1"};
  // Size, colours and screen height together select the arrangement, and some rows sit on both
  // sides of a limit. At 90 % with pictures, a screen 600 high keeps CmDera 210 pixels to the
  // right of CmIzqa (363 - 153), while 599 brings them to 180 (322 - 142).
  const Case cases[] = {
      {"small, 256 colours", 1024, 768, 4, 2, {"LabelZanbor", "Panel2"},
       {{"Panel2", 116, 128}, {"LabelZanbor", 174, 41}}},
      {"small, 16 colours", 1024, 768, 4, 1, {"LabelZanbor", "Panel2"},
       {{"Panel2", 116, 128}, {"LabelZanbor", 174, 41}}},
      {"plain 70 %", 1024, 768, 3, 1, {"Label5", "LabelZanbor", "Panel2"},
       {{"Panel2", 218, 204}, {"LabelZanbor", 242, 69}, {"Label5", 358, 353}}},
      {"plain 90 %", 1024, 768, 2, 1, {"Label5", "LabelZanbor", "Panel2", "Panel3"},
       {{"Panel2", 214, 281}, {"LabelZanbor", 321, 115}, {"Panel3", 535, 266}, {"Label5", 394, 430}}},
      {"plain whole screen", 1024, 768, 1, 1, {"Label5", "LabelZanbor", "Panel2", "Panel3"},
       {{"Panel2", 248, 320}, {"LabelZanbor", 322, 128}, {"Panel3", 569, 305}, {"Label5", 448, 499}}},
      {"plain whole screen, 800 x 600", 800, 600, 1, 1, {"Label5", "LabelZanbor", "Panel2", "Panel3"},
       {{"Panel2", 173, 236}, {"LabelZanbor", 210, 88}, {"Panel3", 494, 221}, {"Label5", 373, 415}}},
      {"70 % colours, screen 480 high: title text", 640, 480, 3, 2, {"Label5", "LabelZanbor", "Panel2"},
       {{"Panel2", 84, 104}, {"LabelZanbor", 108, 29}, {"Label5", 224, 253}}},
      {"70 % colours, screen 600 high: title picture", 800, 600, 3, 2, {"Image1", "Image3", "Panel2"},
       {{"Panel2", 140, 146}, {"Image3", 65, 38}, {"Image1", 280, 295}}},
      {"70 % colours, screen 768 high: pictures", 1024, 768, 3, 2, pictures,
       {{"CmIzqa", 132, 164},
        {"CmDera", 342, 164},
        {"Frienda", 237, 277},
        {"Panel1", 542, 176},
        {"Image3", 128, 49},
        {"Image1", 462, 381}}},
      {"90 % pictures", 1024, 768, 2, 2, pictures,
       {{"CmIzqa", 241, 194},
        {"CmDera", 451, 194},
        {"Frienda", 346, 324},
        {"Panel1", 651, 181},
        {"Image3", 210, 63},
        {"Image1", 531, 406}}},
      {"90 % pictures, screen 600 high: lower panel, full places", 800, 600, 2, 2, pictures,
       {{"CmIzqa", 153, 166},
        {"CmDera", 363, 166},
        {"Frienda", 258, 296},
        {"Panel1", 563, 188},
        {"Image3", 129, 49},
        {"Image1", 443, 413}}},
      {"90 % pictures, screen 599 high: compact", 800, 599, 2, 2, pictures,
       {{"CmIzqa", 142, 133},
        {"CmDera", 322, 133},
        {"Frienda", 222, 238},
        {"Panel1", 499, 187},
        {"Image3", 129, 37},
        {"Image1", 411, 412}}},
      {"90 % pictures, screen 480 high: low and compact", 640, 480, 2, 2, pictures,
       {{"CmIzqa", 87, 128},
        {"CmDera", 267, 128},
        {"Frienda", 167, 233},
        {"Panel1", 444, 134},
        {"Image3", 71, 37},
        {"Image1", 356, 336}}},
      {"whole-screen pictures", 1280, 1024, 1, 2, pictures,
       {{"CmIzqa", 391, 284},
        {"CmDera", 601, 284},
        {"Frienda", 496, 412},
        {"Panel1", 811, 348},
        {"Image3", 353, 114},
        {"Image1", 681, 588}}},
      {"whole-screen pictures, 800 x 600", 800, 600, 1, 2, pictures,
       {{"CmIzqa", 182, 194},
        {"CmDera", 392, 194},
        {"Frienda", 287, 322},
        {"Panel1", 602, 218},
        {"Image3", 161, 67},
        {"Image1", 472, 458}}},
      {"whole-screen pictures, 640 x 480", 640, 480, 1, 2, pictures,
       {{"CmIzqa", 112, 146},
        {"CmDera", 322, 146},
        {"Frienda", 217, 274},
        {"Panel1", 502, 158},
        {"Image3", 91, 42},
        {"Image1", 402, 372}}},
  };
  // One window for all cases: every arrangement must undo what the one before it showed.
  const auto placed = Placed();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arrangement);
    LayOut(c.sw, c.sh, c.size, c.colours);
    // Walks through all ten controls, so one that is not named in shown must be hidden.
    for (const auto& [name, control] : placed) EXPECT_EQ(control->Visible(), c.shown.count(name) == 1) << name;
    for (const Place& p : c.places) {
      EXPECT_EQ(placed.at(p.name)->Left, p.left) << p.name;
      EXPECT_EQ(placed.at(p.name)->Top, p.top) << p.name;
    }
  }
}

TEST_F(MainLayoutTest, PanelColoursFollowTheColourMode) {
  for (const auto& [colours, expected] : {std::pair{2, clMaroon}, std::pair{1, clBlack}}) {
    LayOut(1024, 768, 2, colours);
    // The colour is set on hidden panels too: in the 256-colour run Panel2 and Panel3 do not show
    // in this arrangement and must still be maroon.
    for (TPanel* p : {FormP->Panel1, FormP->Panel2, FormP->Panel3, FormP->Panel4}) EXPECT_EQ(p->Color(), expected);
    EXPECT_EQ(FormP->Label5->Color(), expected);
  }
}

TEST_F(MainLayoutTest, AColourFrameShadesFromDarkRedToMaroon) {
  LayOut(1024, 768, 2, 2);  // window 922 x 691: frame 913 x 646 inside an outline of 922 x 672
  // Line i is read on all four sides: at i from the left and top, at 913 - i from the right and at
  // 646 - i from the bottom. The other coordinate is 300, well away from the corners where the
  // bands meet.
  for (int i = 0; i <= 20; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Pixel(i, 300), kShades[i]);
    EXPECT_EQ(Pixel(913 - i, 300), kShades[i]);
    EXPECT_EQ(Pixel(300, i), kShades[i]);
    EXPECT_EQ(Pixel(300, 646 - i), kShades[i]);
  }
  EXPECT_EQ(Pixel(21, 300), clWhite);
  EXPECT_EQ(Pixel(300, 21), clWhite);
  EXPECT_EQ(Pixel(922, 300), clMaroon);  // the outline of the whole window
  EXPECT_EQ(Pixel(500, 672), clMaroon);
  EXPECT_EQ(Pixel(923, 300), clWhite);
  EXPECT_EQ(Pixel(500, 673), clWhite);
}

TEST_F(MainLayoutTest, ASixteenColourFrameIsBlackWithAnOrangeLineAndAThinTop) {
  LayOut(1024, 768, 2, 1);
  for (int i = 0; i <= 20; ++i) {
    SCOPED_TRACE(i);
    const TColor side = i == 15 ? kOrange : clBlack;
    EXPECT_EQ(Pixel(i, 300), side);
    EXPECT_EQ(Pixel(913 - i, 300), side);
    EXPECT_EQ(Pixel(300, 646 - i), side);
    EXPECT_EQ(Pixel(300, i), i <= 1 ? clBlack : i == 15 ? kOrange : clWhite);
  }
  EXPECT_EQ(Pixel(922, 300), clBlack);
}

TEST_F(MainLayoutTest, AWholeScreenFrameRunsAlongTheScreensEdges) {
  LayOut(1024, 768, 1, 2);  // outline and frame both 1024 x 749
  // Starts at 1 because the picture is 1024 wide and its last column is 1023; 1024 - 0 would lie
  // outside it.
  for (int i = 1; i <= 20; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Pixel(i, 300), kShades[i]);
    EXPECT_EQ(Pixel(1024 - i, 300), kShades[i]);
    EXPECT_EQ(Pixel(300, 749 - i), kShades[i]);
  }
  EXPECT_EQ(Pixel(300, 750), clWhite);
}

TEST_F(MainLayoutTest, EveryLayoutDrawsOnAFreshPicture) {
  // From 70 % to 90 %: the old frame's right and bottom bands are gone.
  LayOut(1024, 768, 3, 2);  // frame 708 x 493
  // Proves that column 708 was really drawn, or the white found there later would mean nothing. In
  // the 90 % layout it lies well inside the right band, which begins at 913 - 20 = 893.
  ASSERT_EQ(Pixel(708, 300), kShades[0]);
  LayOut(1024, 768, 2, 2);
  EXPECT_EQ(Pixel(708, 300), clWhite);
  EXPECT_EQ(Pixel(300, 493), clWhite);
  // From 256 to 16 colours: no red band stays at the top.
  LayOut(1024, 768, 2, 1);
  EXPECT_EQ(Pixel(300, 10), clWhite);
  // A new screen size gives a picture of the new size.
  LayOut(1280, 1024, 2, 1);
  ASSERT_NE(FormP->ImageLevel->Bitmap(), nullptr);
  EXPECT_EQ(FormP->ImageLevel->Bitmap()->size(), QSize(1280, 1024));
}

TEST_F(MainLayoutTest, ASecondCallGivesTheSameWindow) {
  LayOut(800, 600, 2, 2);
  // copy() gives the image pixels of its own, so the second layout cannot change the reference.
  const QImage first = FormP->ImageLevel->Bitmap()->copy();
  std::map<std::string, std::pair<int, int>> places;
  for (const auto& [name, c] : Placed()) places[name] = {c->Left, c->Top};
  // Called without LayOut, so only the layout itself runs between the two pictures.
  LayoutMainForm();
  EXPECT_EQ(*FormP->ImageLevel->Bitmap(), first);
  for (const auto& [name, c] : Placed()) EXPECT_EQ(places[name], std::make_pair(int(c->Left), int(c->Top))) << name;
  EXPECT_EQ(FormP->Width, 720);
}
