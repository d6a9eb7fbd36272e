// Mouse routing and the dialog keys, through a real (offscreen) window.
#include "platform/capture.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWindow>
#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/form.h"
#include "platform/stdctrls.h"
#include "platform/widgets.h"

namespace {
class CaptureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitPlatform();
    form = new TForm(Application);
    form->ApplyInit({.Width = 300, .Height = 200, .BorderStyle = TBorderStyle::bsDialog});
  }
  void TearDown() override { delete form; }
  void Show() {
    form->Show();
    QApplication::processEvents();
  }
  QWindow* Window() const { return form->Widget()->windowHandle(); }
  QPoint At(const TControl* c, int x, int y) const { return c->Widget()->mapTo(c->Widget()->window(), QPoint(x, y)); }
  // Records the mouse events of a control under a name.
  void Watch(TControl* c, const std::string& name) {
    c->OnMouseDown = [this, name](TMouseButton, TShiftState, int x, int y) { Note(name + " down", x, y); };
    c->OnMouseUp = [this, name](TMouseButton, TShiftState, int x, int y) { Note(name + " up", x, y); };
    c->OnMouseMove = [this, name](TShiftState, int x, int y) { Note(name + " move", x, y); };
    c->OnClick = [this, name] { log.push_back(name + " click"); };
  }
  void Note(const std::string& what, int x, int y) {
    log.push_back(what + " " + std::to_string(x) + "," + std::to_string(y));
  }
  TForm* form = nullptr;
  std::vector<std::string> log;
};
}  // namespace

TEST_F(CaptureTest, APictureThatHidesItselfOnThePressKeepsThePress) {
  auto* down = Make<TImage>(form, {.Left = 20, .Top = 20, .Width = 40, .Height = 20, .Visible = false});
  auto* up = Make<TImage>(form, {.Left = 20, .Top = 20, .Width = 40, .Height = 20});
  Watch(down, "twin");
  Watch(up, "up");
  up->OnMouseDown = [&](TMouseButton, TShiftState, int x, int y) {
    Note("up down", x, y);
    up->Hide();
    down->Show();
  };
  Show();
  QTest::mousePress(Window(), Qt::LeftButton, {}, At(up, 5, 5));
  QTest::mouseMove(Window(), At(up, 7, 6));
  QTest::mouseRelease(Window(), Qt::LeftButton, {}, At(up, 8, 6));
  // (The test tool moves the pointer to each point before it presses or releases there.)
  // The click comes before the release handler.
  EXPECT_EQ(log, (std::vector<std::string>{"up move 5,5", "up down 5,5", "up move 7,6", "up move 8,6", "up click",
                                           "up up 8,6"}));
  EXPECT_EQ(MouseCapture::Holder(), nullptr);

  // Released outside the picture: the release still reaches it, without a click.
  log.clear();
  up->Show();
  down->Hide();
  QTest::mousePress(Window(), Qt::LeftButton, {}, At(up, 5, 5));
  QTest::mouseRelease(Window(), Qt::LeftButton, {}, At(up, 50, 5));
  EXPECT_EQ(log, (std::vector<std::string>{"up move 5,5", "up down 5,5", "up move 50,5", "up up 50,5"}));

  // Once the press is over, moves go to what lies under the pointer again.
  log.clear();
  QTest::mouseMove(Window(), At(down, 3, 3));
  EXPECT_EQ(log, (std::vector<std::string>{"twin move 3,3"}));
}

TEST_F(CaptureTest, MovesGoToTheTopmostControlAndStopThere) {
  auto* back = Make<TImage>(form, {.Width = 200, .Height = 150});
  auto* panel = Make<TPanel>(form, {.Left = 100, .Top = 0, .Width = 80, .Height = 80});
  auto* inPanel = Make<TLabel>(panel, {.Left = 10, .Top = 10, .Width = 20, .Height = 20, .AutoSize = false});
  // Stored later, the second label lies over the lower half of the first.
  auto* first = Make<TLabel>(form, {.Left = 10, .Top = 10, .Width = 30, .Height = 20, .AutoSize = false});
  auto* second = Make<TLabel>(form, {.Left = 10, .Top = 20, .Width = 30, .Height = 10, .AutoSize = false});
  // A label stored after the panel still lies below it.
  auto* under = Make<TLabel>(form, {.Left = 150, .Top = 60, .Width = 40, .Height = 40, .AutoSize = false});
  Watch(back, "back");
  Watch(panel, "panel");
  Watch(inPanel, "inPanel");
  Watch(first, "first");
  Watch(second, "second");
  Watch(under, "under");
  Show();
  QTest::mouseMove(Window(), At(first, 5, 5));
  QTest::mouseMove(Window(), At(first, 5, 15));
  QTest::mouseMove(Window(), At(inPanel, 4, 4));
  QTest::mouseMove(Window(), At(under, 10, 10));
  QTest::mouseMove(Window(), At(under, 10, 30));
  QTest::mouseMove(Window(), At(back, 60, 100));
  EXPECT_EQ(log, (std::vector<std::string>{"first move 5,5", "second move 5,5", "inPanel move 4,4",
                                           "panel move 60,70", "under move 10,30", "back move 60,100"}));
}

TEST_F(CaptureTest, EnterAndEscapeWithoutModifiersPressTheButtonsAtKeyDown) {
  auto* edit = Make<TEdit>(form, {.Width = 50, .Height = 20});
  auto* hiddenOk = Make<TBitBtn>(form, {.Left = 60, .Visible = false, .Caption = "A", .Kind = TBitBtnKind::bkOK});
  auto* cancel = Make<TBitBtn>(form, {.Left = 120, .Caption = "Cancel", .Kind = TBitBtnKind::bkCancel});
  auto* ok = Make<TBitBtn>(form, {.Left = 180, .Caption = "Ok", .Kind = TBitBtnKind::bkOK});
  // A panel over a button hides it from the eye, not from the keys.
  Make<TPanel>(form, {.Left = 170, .Top = 0, .Width = 80, .Height = 40});
  hiddenOk->OnClick = [&] { log.push_back("hidden"); };
  cancel->OnClick = [&] { log.push_back("cancel"); };
  ok->OnClick = [&] { log.push_back("ok"); };
  edit->OnKeyUp = [&](std::uint16_t& k, TShiftState s) {
    if (k == 16 || k == 17 || k == 18) return;  // the modifier keys themselves
    log.push_back("up " + std::to_string(k) + (s & ssShift ? " shift" : ""));
  };
  Show();
  edit->SetFocus();
  QTest::keyPress(edit->Widget(), Qt::Key_Return);
  log.push_back("|");
  QTest::keyRelease(edit->Widget(), Qt::Key_Return);
  QTest::keyClick(edit->Widget(), Qt::Key_Escape);
  QTest::keyClick(edit->Widget(), Qt::Key_Return, Qt::ShiftModifier);
  QTest::keyClick(edit->Widget(), Qt::Key_Escape, Qt::ControlModifier);
  QTest::keyClick(edit->Widget(), Qt::Key_Return, Qt::AltModifier);
  EXPECT_EQ(log, (std::vector<std::string>{"ok", "|", "up 13", "cancel", "up 27", "up 13 shift", "up 27", "up 13"}));
}
