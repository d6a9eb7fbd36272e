/*
 * Checks forms, labels, buttons, edits, memos, timers and images by building them on a real dialog
 * form and driving them through Qt test events. The fixture makes a new form before a test and
 * deletes it afterwards, with a text measurer of fixed results installed in between, so expected
 * label sizes are plain arithmetic. Tests set handlers that count or log, then act through code or
 * through simulated keys, clicks and window activations, and compare the record. Those that depend
 * on painting or activation must let the event loop run before they look at the result.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include "platform/application.h"
#include "platform/form.h"
#include "platform/keys.h"
#include "platform/stdctrls.h"

namespace {
// Text of width 7 per character and height 13, whatever the font.
class FixedMeasurer : public ITextMeasurer {
 public:
  // Counts bytes, not characters, so the sums below hold for ASCII captions: "abc" is 3 * 7 = 21.
  int TextWidth(const TFont&, const std::string& t) override { return 7 * static_cast<int>(t.size()); }
  int TextHeight(const TFont&, const std::string&) override { return 13; }
};

class ControlsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitPlatform();
    // Must come before the controls are made, since a label measures its caption as soon as it is
    // created.
    SetTextMeasurer(&measurer);
    form = new TForm(Application);
    form->ApplyInit({.Left = 10, .Top = 20, .Width = 300, .Height = 200, .BorderStyle = TBorderStyle::bsDialog});
  }
  void TearDown() override {
    // The form goes first, while the measurer its labels use is still installed. The pointer is
    // then reset because the measurer is a member of the fixture and dies with it.
    delete form;
    SetTextMeasurer(nullptr);
  }
  FixedMeasurer measurer;
  TForm* form = nullptr;
};
}  // namespace

TEST_F(ControlsTest, LabelsSizeThemselvesAtOnceEvenWhileHidden) {
  // No Show() is needed before the size is read: three characters at 7 give 21.
  auto* l = Make<TLabel>(form, {.Left = 5, .Top = 5, .Visible = false, .Caption = "abc"});
  EXPECT_EQ(l->Width, 21);
  EXPECT_EQ(l->Height, 13);
  // Four of the five characters are measured, 4 * 7 = 28.
  l->Caption = "&Exit";  // the accelerator mark takes no room
  EXPECT_EQ(l->Width, 28);
  l->Caption = "";
  EXPECT_EQ(l->Width, 7);  // measured as one blank
  // The right edge is 100 + 50 = 150. "ab" needs 14, so Left moves to 136; with "abcd" the width
  // is 28 and Left becomes 122.
  auto* r = Make<TLabel>(form, {.Left = 100, .Width = 50, .Caption = "ab", .Alignment = TAlignment::taRightJustify});
  EXPECT_EQ(r->Left + r->Width, 150);  // the stored right edge stays
  EXPECT_EQ(r->Width, 14);
  r->Caption = "abcd";
  EXPECT_EQ(r->Left + r->Width, 150);
  // Measured, the caption would give 6 * 7 = 42; with AutoSize off the given 50 stays.
  auto* fixed = Make<TLabel>(form, {.Width = 50, .Height = 20, .Caption = "abcdef", .AutoSize = false});
  EXPECT_EQ(fixed->Width, 50);
}

TEST_F(ControlsTest, GraphicControlsLieBelowWindowedOnes) {
  auto* panel = Make<TPanel>(form, {.Width = 50, .Height = 50});
  auto* image = Make<TImage>(form, {.Width = 50, .Height = 50});
  auto* label = Make<TLabel>(form, {.Caption = "x"});
  // A copy of the list as it stands now, so the order has to be read again after BringToFront.
  const auto children = form->ClientWidget()->children();
  auto index = [&](TControl* c) { return children.indexOf(c->Widget()); };
  // Qt keeps siblings bottom first.
  EXPECT_LT(index(image), index(label));
  EXPECT_LT(index(label), index(panel));
  // To the front means the front of the graphic controls: the image passes the label but stays
  // below the panel, although the panel was created first.
  image->BringToFront();
  const auto after = form->ClientWidget()->children();
  EXPECT_LT(after.indexOf(label->Widget()), after.indexOf(image->Widget()));
  EXPECT_LT(after.indexOf(image->Widget()), after.indexOf(panel->Widget()));
}

TEST_F(ControlsTest, FormBoundsAreOuterBounds) {
  // Width and Height include the frame. The client area loses the border on both sides, and in
  // height the caption as well.
  EXPECT_EQ(form->ClientWidth(), 300 - 2 * FrameMetrics::FixedBorder);
  EXPECT_EQ(form->ClientHeight(), 200 - 2 * FrameMetrics::FixedBorder - FrameMetrics::CaptionHeight);
  // Afterwards the client area is as large as the screen itself, so neither border nor caption
  // takes room from it.
  form->MakeWholeScreen();
  EXPECT_EQ(form->Left, 0);
  EXPECT_EQ(form->Width, Screen->Width());
  EXPECT_EQ(form->ClientWidth(), Screen->Width());
  EXPECT_EQ(form->ClientHeight(), Screen->Height());
}

TEST_F(ControlsTest, ShowAndHideRunTheirHandlersOncePerRealChange) {
  int shown = 0, hidden = 0;
  form->OnShow = [&] { ++shown; };
  form->OnHide = [&] { ++hidden; };
  form->Show();
  form->Show();
  EXPECT_EQ(shown, 1);
  form->Hide();
  form->Hide();
  EXPECT_EQ(hidden, 1);
}

TEST_F(ControlsTest, CloseHidesASecondaryFormAndADisabledFormRefusesTheCloseBox) {
  auto* second = new TForm(Application);
  // The rule tested is the one for forms other than the main one, so the test stops here if this
  // form has become the main form.
  ASSERT_NE(Application->MainForm, second);
  int closes = 0;
  second->OnClose = [&](TCloseAction&) { ++closes; };
  second->Show();
  second->Enabled = false;
  // While the form is disabled the request ends before OnClose runs, and the form stays visible.
  // The same call after enabling it runs OnClose once and hides the form.
  second->HandleCloseRequest();
  EXPECT_EQ(closes, 0);
  EXPECT_TRUE(second->Visible);
  second->Enabled = true;
  second->HandleCloseRequest();
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(second->Visible);
  bool allow = false;
  // The close above hid the form, so it is shown again; otherwise the last check could not tell a
  // refused close from a completed one.
  second->Show();
  // The handler's answer decides: with can set to false, Close() leaves the form on screen.
  second->OnCloseQuery = [&](bool& can) { can = allow; };
  second->Close();
  EXPECT_TRUE(second->Visible);
  delete second;
}

TEST_F(ControlsTest, TimerAssignedItsOwnEnabledValueDoesNotRestart) {
  auto* t = Make<TTimer>(form, {.Interval = 40, .Enabled = true});
  int ticks = 0;
  t->OnTimer = [&] { ++ticks; };
  QElapsedTimer clock;
  clock.start();
  // Keep re-asserting Enabled more often than the interval: a restart would starve the timer.
  while (clock.elapsed() < 2000 && ticks == 0) {
    // Assigned about every 10 ms against an interval of 40 ms, so some four assignments fall
    // before the first tick is due. The limit of 2000 ms only ends the loop if no tick comes.
    t->Enabled = true;
    QTest::qWait(10);
  }
  EXPECT_GT(ticks, 0);
}

TEST_F(ControlsTest, KeysReachTheFocusedControlAsVirtualKeys) {
  auto* memo = Make<TMemo>(form, {.Width = 7, .Height = 7, .BorderNone = true});
  std::vector<int> downs, ups;
  memo->OnKeyDown = [&](std::uint16_t& k, TShiftState) { downs.push_back(k); };
  memo->OnKeyUp = [&](std::uint16_t& k, TShiftState) { ups.push_back(k); };
  form->Show();
  QTest::keyPress(memo->Widget(), Qt::Key_Up);
  QTest::keyRelease(memo->Widget(), Qt::Key_Up);
  QTest::keyPress(memo->Widget(), Qt::Key_P);
  // Built by hand because the last argument marks the event as auto-repeat, as happens while a key
  // is held down. P therefore appears among the presses but not among the releases.
  QKeyEvent repeatUp(QEvent::KeyRelease, Qt::Key_P, Qt::NoModifier, "p", true);
  QApplication::sendEvent(memo->Widget(), &repeatUp);
  EXPECT_EQ(downs, (std::vector<int>{VK_UP, 'P'}));
  EXPECT_EQ(ups, (std::vector<int>{VK_UP}));  // auto-repeat releases are not delivered
}

TEST_F(ControlsTest, EnterAndEscapePressTheDefaultAndCancelButtonsBeforeTheEditHearsThem) {
  auto* edit = Make<TEdit>(form, {.Width = 50, .Height = 20});
  auto* memo = Make<TMemo>(form, {.Top = 30, .Width = 50, .Height = 20});
  // Also a default button and created before the visible one, so Enter must pass over hidden
  // buttons when it looks for its target.
  auto* hiddenOk = Make<TButton>(form, {.Visible = false, .Caption = "A", .Default = true});
  auto* ok = Make<TButton>(form, {.Caption = "OK", .Default = true});
  auto* cancel = Make<TButton>(form, {.Caption = "Cancel", .Cancel = true});
  int hiddenClicks = 0, okClicks = 0, cancelClicks = 0, editDowns = 0, memoDowns = 0;
  hiddenOk->OnClick = [&] { ++hiddenClicks; };
  ok->OnClick = [&] { ++okClicks; };
  cancel->OnClick = [&] { ++cancelClicks; };
  edit->OnKeyDown = [&](std::uint16_t&, TShiftState) { ++editDowns; };
  memo->OnKeyDown = [&](std::uint16_t&, TShiftState) { ++memoDowns; };
  form->Show();
  QApplication::setActiveWindow(form->Widget());
  edit->SetFocus();
  QTest::keyClick(edit->Widget(), Qt::Key_Return);
  QTest::keyClick(edit->Widget(), Qt::Key_Escape);
  EXPECT_EQ(hiddenClicks, 0);
  EXPECT_EQ(okClicks, 1);
  EXPECT_EQ(cancelClicks, 1);
  // Both keys were used up by the buttons, so the edit's own handler never ran. This is checked
  // before the Shift+Enter below, which is not a button key.
  EXPECT_EQ(editDowns, 0);
  QTest::keyClick(edit->Widget(), Qt::Key_Return, Qt::ShiftModifier);  // not a plain Enter
  EXPECT_EQ(okClicks, 1);
  memo->SetFocus();
  QTest::keyClick(memo->Widget(), Qt::Key_Escape);  // a memo takes every key itself
  EXPECT_EQ(cancelClicks, 1);
  EXPECT_EQ(memoDowns, 1);
}

TEST_F(ControlsTest, RadioClicksRunOnlyWhenTheSelectionChanges) {
  auto* a = Make<TRadioButton>(form, {.Top = 0, .Width = 80, .Height = 20, .Caption = "A", .Checked = true});
  auto* b = Make<TRadioButton>(form, {.Top = 30, .Width = 80, .Height = 20, .Caption = "B"});
  int aClicks = 0, bClicks = 0;
  a->OnClick = [&] { ++aClicks; };
  b->OnClick = [&] { ++bClicks; };
  form->Show();
  // The handler of the sibling that loses its mark does not run: aClicks is still 0 here and
  // reaches 1 only with the mouse click below.
  b->Checked = true;  // from code: runs the handler once and clears the sibling
  EXPECT_EQ(bClicks, 1);
  EXPECT_FALSE(a->Checked);
  b->Checked = true;  // already selected: nothing
  EXPECT_EQ(bClicks, 1);
  QTest::mouseClick(a->Widget(), Qt::LeftButton, {}, QPoint(5, 10));
  EXPECT_EQ(aClicks, 1);
  EXPECT_TRUE(a->Checked);
  EXPECT_FALSE(b->Checked);
  QTest::mouseClick(a->Widget(), Qt::LeftButton, {}, QPoint(5, 10));  // the selected one again
  EXPECT_EQ(aClicks, 1);
}

TEST_F(ControlsTest, EditTextFromCodeAndTypingLimits) {
  auto* e = Make<TEdit>(form, {.Width = 80, .Height = 20, .MaxLength = 3});
  int changes = 0;
  e->OnChange = [&] { ++changes; };
  e->Text = "abcdef";  // code may set more than the person may type
  EXPECT_EQ(changes, 1);
  e->Text = "abcdef";
  EXPECT_EQ(changes, 1);
  // Clearing the text counts as a change too, the second one, and makes room for typing under the
  // limit of 3.
  e->Text = "";
  form->Show();
  e->SetFocus();
  QTest::keyClicks(e->Widget(), "12345");
  EXPECT_EQ(e->Text(), "123");
  // One for "abcdef", one for clearing, and one for each of the three accepted digits; the refused
  // 4 and 5 report nothing.
  EXPECT_EQ(changes, 5);
}

TEST_F(ControlsTest, FocusMovesRunEnterAndExit) {
  auto* first = Make<TEdit>(form, {.Width = 80, .Height = 20});
  auto* second = Make<TEdit>(form, {.Top = 30, .Width = 80, .Height = 20});
  std::vector<std::string> events;
  first->OnEnter = [&] { events.push_back("enter 1"); };
  first->OnExit = [&] { events.push_back("exit 1"); };
  second->OnEnter = [&] { events.push_back("enter 2"); };
  form->Show();
  QApplication::setActiveWindow(form->Widget());
  // Puts the focus in a known place first. The events from getting there are thrown away, so the
  // log holds just the two moves that follow.
  second->SetFocus();
  events.clear();
  first->SetFocus();
  second->SetFocus();
  // The control that loses the focus hears of it before the one that gains it.
  EXPECT_EQ(events, (std::vector<std::string>{"enter 1", "exit 1", "enter 2"}));
}

TEST_F(ControlsTest, ACarriageReturnInAHintBreaksTheLine) {
  auto* l = Make<TLabel>(form, {.Hint = "first\rsecond", .ShowHint = true, .Caption = "x"});
  // Qt breaks a plain tooltip at a line feed, so the carriage return has to be converted on the
  // way.
  EXPECT_EQ(l->Widget()->toolTip(), "first\nsecond");
}

TEST_F(ControlsTest, AWindowLosingTheActivationRunsItsDeactivateHandler) {
  auto* other = new TForm(Application);
  std::vector<std::string> events;
  form->OnActivate = [&] { events.push_back("form on"); };
  form->OnDeactivate = [&] { events.push_back("form off"); };
  form->Show();
  other->Show();
  QApplication::setActiveWindow(form->Widget());
  QApplication::processEvents();
  QApplication::setActiveWindow(other->Widget());
  QApplication::processEvents();
  EXPECT_EQ(events, (std::vector<std::string>{"form on", "form off"}));
  delete other;
}

TEST_F(ControlsTest, EnterOnAFocusedButtonPressesIt) {
  auto* first = Make<TButton>(form, {.Caption = "First"});
  auto* ok = Make<TButton>(form, {.Top = 30, .Caption = "OK", .Default = true});
  int firstClicks = 0, okClicks = 0;
  first->OnClick = [&] { ++firstClicks; };
  ok->OnClick = [&] { ++okClicks; };
  form->Show();
  QApplication::setActiveWindow(form->Widget());
  first->SetFocus();
  // The focused button wins over the default one, which gets Enter when an edit has the focus.
  QTest::keyClick(first->Widget(), Qt::Key_Return);
  EXPECT_EQ(firstClicks, 1);
  EXPECT_EQ(okClicks, 0);
}

TEST_F(ControlsTest, ALateReportOfAnEarlierWindowsActivationLeavesTheLaterOneActive) {
  auto* earlier = new TForm(Application);
  earlier->Show();  // asks to be active first
  int deactivations = 0;
  form->OnDeactivate = [&] { ++deactivations; };
  form->Show();  // asks last
  QApplication::setActiveWindow(form->Widget());
  QApplication::processEvents();
  QApplication::setActiveWindow(earlier->Widget());  // the earlier request arrives late
  QApplication::processEvents();
  // The stale report must not count as a loss of activation, so the form's handler has not run.
  EXPECT_EQ(deactivations, 0);
  QApplication::setActiveWindow(form->Widget());  // the window system answers the form's new request
  QApplication::processEvents();
  auto* later = new TForm(Application);
  later->Show();  // asks after the form did: the form really loses the activation
  QApplication::setActiveWindow(later->Widget());
  QApplication::processEvents();
  EXPECT_EQ(deactivations, 1);
  delete later;
  delete earlier;
}

// Drawing on a picture repaints only the changed box, mapped through the stretch: after many small
// drawings, each repainted on its own, the window shows what a whole repaint shows.
TEST_F(ControlsTest, DrawingRepaintsItsBoxThroughTheStretch) {
  struct Case {
    bool stretch, center;
    int width, height;  // the control's size; the picture is 37 x 23
  };
  // The cases cover enlarging, shrinking, centring with a margin (60 - 37 = 23 pixels to share
  // across the width) and drawing unscaled at the corner.
  for (const Case& c : {Case{true, false, 80, 51}, Case{true, false, 30, 17}, Case{false, true, 60, 40},
                        Case{false, false, 50, 30}}) {
    SCOPED_TRACE(testing::Message() << "stretch " << c.stretch << ", size " << c.width << "x" << c.height);
    auto* image = Make<TImage>(form, {.Left = 7, .Top = 5, .Width = 37, .Height = 23, .Stretch = c.stretch,
                                      .Center = c.center});
    // The canvas is first used while the control is still 37 x 23; SetBounds changes the control's
    // size only afterwards, so picture and control differ.
    TCanvas& canvas = *image->Canvas();
    canvas.Brush->Color = clNavy;
    canvas.FillRect({0, 0, 37, 23});
    image->SetBounds(7, 5, c.width, c.height);
    form->Show();
    Application->ProcessMessages();
    QWidget* window = form->Widget();
    std::uint32_t seed = 99;
    // A small generator with a fixed seed, so a failure repeats with the same drawings. The
    // unsigned product wraps, and the shift keeps the upper 16 bits, so the remainder is never
    // negative: the first value is 28592, and next(256) gives 176.
    auto next = [&](int n) { return int((seed = seed * 1103515245u + 12345u) >> 16) % n; };
    for (int i = 0; i < 40; ++i) {
      canvas.Pen->Color = RGB(next(256), next(256), next(256));
      canvas.Brush->Color = canvas.Pen->Color;
      const int x = next(37), y = next(23);
      // Rounds take turns between a pixel, a small rectangle and a line, which change boxes of
      // very different shapes.
      if (i % 3 == 0)
        canvas.SetPixel(x, y, canvas.Pen->Color);
      else if (i % 3 == 1)
        canvas.Rectangle(x, y, x + 1 + next(4), y + 1 + next(4));
      else
        canvas.MoveTo(x, y), canvas.LineTo(next(37), next(23));
      // Without this, Qt would merge the waiting updates into one larger repaint, and errors at
      // the edges of single boxes would stay hidden.
      QApplication::processEvents();
    }
    // This reads what the partial repaints left on the screen, while grab() below renders the
    // widget anew. Both are brought to one pixel format so that only the colours are compared.
    const QImage shown = window->screen()->grabWindow(window->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage whole = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), whole.size());
    EXPECT_TRUE(shown == whole);
    form->Hide();
    // The next case puts its image in the same place, so this one must be gone by then.
    delete image;
  }
}

// A picture filled again at its size is wiped where it lies (no second whole-screen picture beside
// it) and shown wiped; another size gets a picture of that size.
TEST_F(ControlsTest, FillingAPictureAgainWipesItInPlace) {
  auto* image = Make<TImage>(form, {.Width = 40, .Height = 30});
  image->FillPicture(40, 30, clWhite);
  const QImage* first = image->Bitmap();
  image->Canvas()->Brush->Color = clMaroon;
  image->Canvas()->FillRect({0, 0, 20, 20});
  form->Show();
  Application->ProcessMessages();
  // Makes sure the maroon square is really there; on a picture that was still white, the wipe
  // would prove nothing.
  ASSERT_NE(image->Bitmap()->pixel(5, 5), QColor(Qt::white).rgb());
  image->FillPicture(40, 30, clWhite);
  Application->ProcessMessages();
  // The same address shows that the picture was reused and not replaced.
  EXPECT_EQ(image->Bitmap(), first);
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x) ASSERT_EQ(image->Bitmap()->pixel(x, y), QColor(Qt::white).rgb()) << x << "," << y;
  const QImage shown = form->Widget()->grab().toImage();
  EXPECT_EQ(shown.pixel(5, 5), QColor(Qt::white).rgb());
  image->FillPicture(20, 10, clWhite);
  EXPECT_EQ(image->Bitmap()->size(), QSize(20, 10));
}

// Work for after the first frame runs once the window has been painted, once only, and not at all
// for a window that never shows.
TEST_F(ControlsTest, AfterFirstPaintRunsOnceWhenTheFirstFrameIsDone) {
  int runs = 0;
  form->AfterFirstPaint([&] { ++runs; });
  Application->ProcessMessages();
  EXPECT_EQ(runs, 0);
  form->Show();
  // The first frame may take more than one round of messages, so up to three are allowed, and the
  // loop ends as soon as the work has run.
  for (int i = 0; i < 3 && runs == 0; ++i) Application->ProcessMessages();
  EXPECT_EQ(runs, 1);
  // Forces a second paint, which must not run the work again.
  form->Widget()->repaint();
  Application->ProcessMessages();
  EXPECT_EQ(runs, 1);
  form->Hide();
}
