// A window that cannot be seen, hidden or wholly behind another of ours, lets go of its backing
// store, and is painted whole again as soon as it may be seen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QBackingStore>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <QExposeEvent>
#include <functional>

#include "platform/application.h"
#include "platform/form.h"
#include "platform/stdctrls.h"
#include "platform/unseen_windows.h"
#include "support/settle.h"

namespace {
// The fixture starts each test with only the yellow window in sight. The front one is made but not
// yet shown, and its 400 by 300 at the origin takes in all of the other's 300 by 200 at (20, 20).
class UnseenWindowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitPlatform();
    back = new TForm(Application);
    Application->MainForm = back;
    back->ApplyInit({.Left = 20, .Top = 20, .Width = 300, .Height = 200, .Color = clYellow});
    Make<TLabel>(back, {.Left = 10, .Top = 10, .Caption = "behind"});
    front = new TForm(Application);
    front->ApplyInit({.Left = 0, .Top = 0, .Width = 400, .Height = 300, .BorderStyle = TBorderStyle::bsNone});
    back->Show();
    Settle();
    // Taken after settling, so that it holds the finished paint; the tests compare later grabs
    // with it.
    shown = OnScreen();
  }
  void TearDown() override {
    // Null if a case has just deleted the front, which delete accepts.
    delete front;
    delete back;
    Application->MainForm = nullptr;
  }
  // What the window system shows of the window: offscreen, its backing store's pixels.
  QImage OnScreen() const { return QGuiApplication::primaryScreen()->grabWindow(back->Widget()->winId()).toImage(); }
  QSize StoreSize() const { return back->Widget()->backingStore()->size(); }
  TForm* back = nullptr;
  TForm* front = nullptr;
  QImage shown;
};

// The front is passed by reference to its pointer, so that a case can delete the form and leave
// null for the loop and TearDown to test.
struct Uncovering {
  const char* name;
  std::function<void(TForm*& front, TForm* back)> act;
};

TEST_F(UnseenWindowsTest, AWindowBehindAnotherGivesUpItsPixelsUntilItMayBeSeen) {
  const QSize whole = StoreSize();
  ASSERT_GT(whole.width(), 100);
  // Each act brings at least part of the window behind into sight. It spans 20 to 320 across, so a
  // front moved to 200 leaves the columns from 20 to 199 visible.
  const Uncovering cases[] = {
      {"the front hides", [](TForm*& f, TForm*) { f->Hide(); }},
      {"the front moves away", [](TForm*& f, TForm*) { f->SetBounds(200, 0, 400, 300); }},
      {"the front shrinks", [](TForm*& f, TForm*) { f->SetBounds(0, 0, 100, 100); }},
      {"the window system moves the front", [](TForm*& f, TForm*) { f->Widget()->move(f->Widget()->pos() + QPoint(150, 0)); }},
      {"the window behind comes to the front", [](TForm*&, TForm* b) { b->BringToFront(); }},
      {"the front goes", [](TForm*& f, TForm*) {
         delete f;
         f = nullptr;
       }},
      {"the front is minimized", [](TForm*& f, TForm*) { f->Widget()->showMinimized(); }},
  };
  for (const Uncovering& c : cases) {
    SCOPED_TRACE(c.name);
    // One case deletes the front, so the next one needs a new form with the same setup.
    if (!front) {
      front = new TForm(Application);
      front->ApplyInit({.Left = 0, .Top = 0, .Width = 400, .Height = 300, .BorderStyle = TBorderStyle::bsNone});
    }
    // Undoes the move or shrink of an earlier case before the front is shown again.
    front->SetBounds(0, 0, 400, 300);
    front->Show();
    Settle();
    EXPECT_TRUE(UnseenWindows::IsCovered(*back));
    // A tiny store is accepted, not just an empty one; the full window would need about 60,000
    // pixels.
    EXPECT_LT(StoreSize().width() * StoreSize().height(), 100);
    // There is no settling before the next check: a change of bounds that still covers everything
    // must not uncover the window even for a moment.
    front->SetBounds(0, 0, 401, 300);  // still over it all
    EXPECT_TRUE(UnseenWindows::IsCovered(*back));
    c.act(front, back);
    Settle();
    EXPECT_FALSE(UnseenWindows::IsCovered(*back));
    EXPECT_EQ(StoreSize(), whole);
    EXPECT_EQ(OnScreen(), shown);
    if (front) front->Hide();
    Settle();
  }
}

TEST_F(UnseenWindowsTest, AWindowPartlyInSightKeepsItsPixels) {
  // The front now starts at 100, which leaves the columns from 20 to 99 of the other window in
  // sight.
  front->SetBounds(100, 0, 400, 300);
  front->Show();
  Settle();
  EXPECT_FALSE(UnseenWindows::IsCovered(*back));
  EXPECT_EQ(StoreSize(), back->Widget()->size());
  front->Hide();
}
}  // namespace

TEST_F(UnseenWindowsTest, AHiddenWindowGivesUpItsPixelsAndIsPaintedWholeWhenShown) {
  const QSize whole = StoreSize();
  back->Hide();
  Settle();
  EXPECT_LT(StoreSize().width() * StoreSize().height(), 100);
  back->Show();
  Settle();
  EXPECT_EQ(StoreSize(), whole);
  EXPECT_EQ(OnScreen(), shown);
}

// What the window system asks a covered window to show before it has shown the front dates from
// before the front covered it; what it asks after, it shows.
TEST_F(UnseenWindowsTest, ACoveredWindowIsPaintedWhenTheWindowSystemShowsItAfterTheFront) {
  const QSize whole = StoreSize();
  QWindow* window = back->Widget()->windowHandle();
  front->Show();
  // Sent directly, before anything has settled, so it arrives while the front is still waiting to
  // be shown.
  QExposeEvent early(QRegion(0, 0, 50, 50));
  QCoreApplication::sendEvent(window, &early);
  EXPECT_TRUE(UnseenWindows::IsCovered(*back));
  Settle();
  EXPECT_TRUE(UnseenWindows::IsCovered(*back));
  QExposeEvent late(QRegion(0, 0, 50, 50));
  QCoreApplication::sendEvent(window, &late);
  Settle();
  // The front still lies over the window here; the late expose alone ends the covered state.
  EXPECT_FALSE(UnseenWindows::IsCovered(*back));
  // The event named only a 50 by 50 corner, yet the whole store must come back.
  EXPECT_EQ(StoreSize(), whole);
  EXPECT_EQ(OnScreen(), shown);
  front->Hide();
}
