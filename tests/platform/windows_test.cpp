// Windows and the keyboard as on the desktop: ownership and activation, disabled windows,
// accelerators, tab order, key releases, the standard buttons' language, the first paints.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <map>

#include "platform/application.h"
#include "platform/form.h"
#include "platform/keys.h"
#include "platform/services.h"
#include "platform/stdctrls.h"
#include "platform/widgets.h"
#include "support/settle.h"

namespace {

class WindowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitPlatform();
    main = new TForm(Application);
    Application->MainForm = main;
    main->ApplyInit({.Left = 10, .Top = 10, .Width = 400, .Height = 300});
    dialog = new TForm(Application);
    dialog->ApplyInit({.Left = 60, .Top = 60, .Width = 300, .Height = 200, .BorderStyle = TBorderStyle::bsDialog});
  }
  void TearDown() override {
    delete dialog;
    delete main;
    Application->MainForm = nullptr;
  }
  static QWidget* ActiveWindow() {
    Settle();
    return QApplication::activeWindow();
  }
  TForm* main = nullptr;
  TForm* dialog = nullptr;
};

}  // namespace

TEST_F(WindowsTest, DialogsAreOwnedByTheMainWindowWhichGetsTheActivationBack) {
  main->Show();
  ASSERT_EQ(ActiveWindow(), main->Widget());
  dialog->Show();
  EXPECT_EQ(ActiveWindow(), dialog->Widget());
  ASSERT_NE(dialog->Widget()->windowHandle(), nullptr);
  EXPECT_EQ(dialog->Widget()->windowHandle()->transientParent(), main->Widget()->windowHandle());
  EXPECT_EQ(dialog->Widget()->windowType(), Qt::Dialog);

  // The main window disabled under a shown dialog passes any activation on to it.
  main->Enabled = false;
  main->Widget()->activateWindow();
  EXPECT_EQ(ActiveWindow(), dialog->Widget());
  // Enabling it again takes nothing from the dialog.
  main->Enabled = true;
  EXPECT_EQ(ActiveWindow(), dialog->Widget());

  dialog->Hide();
  EXPECT_EQ(ActiveWindow(), main->Widget());
}

TEST_F(WindowsTest, ADisabledWindowTakesNoInputAtAll) {
  int clicks = 0, downs = 0, keys = 0, previews = 0;
  auto* speed = Make<TSpeedButton>(main, {.Left = 5, .Top = 5, .Width = 60, .Height = 20, .Caption = "Go"});
  speed->OnClick = [&] { ++clicks; };
  speed->OnMouseDown = [&](TMouseButton, TShiftState, int, int) { ++downs; };
  auto* button = Make<TButton>(main, {.Left = 5, .Top = 40, .Width = 60, .Height = 20, .Caption = "Press"});
  button->OnClick = [&] { ++clicks; };
  auto* edit = Make<TEdit>(main, {.Left = 5, .Top = 80, .Width = 60, .Height = 20});
  edit->OnKeyDown = [&](std::uint16_t&, TShiftState) { ++keys; };
  main->KeyPreview = true;
  main->OnKeyDown = [&](std::uint16_t&, TShiftState) { ++previews; };
  main->Show();
  Settle();

  auto poke = [&] {
    QTest::mouseClick(speed->Widget(), Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseClick(button->Widget(), Qt::LeftButton, {}, QPoint(10, 10));
    QTest::keyClick(edit->Widget(), Qt::Key_A);
    QTest::keyClick(main->Widget(), Qt::Key_B);
  };
  main->Enabled = false;
  poke();
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(downs, 0);
  EXPECT_EQ(keys, 0);
  EXPECT_EQ(previews, 0);
  main->HandleCloseRequest();  // refused while disabled
  EXPECT_TRUE(main->Showing());

  main->Enabled = true;
  poke();
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(downs, 1);
  EXPECT_EQ(keys, 1);
  EXPECT_GE(previews, 1);
}

TEST_F(WindowsTest, AltLetterPressesChecksOrFocusesTheFirstControlThatMarksIt) {
  std::vector<std::string> done;
  auto button = [&](int top, const char* caption, bool visible = true, bool enabled = true) {
    auto* b = Make<TButton>(main, {.Left = 5, .Top = top, .Width = 80, .Height = 20, .Visible = visible,
                                   .Enabled = enabled, .Caption = caption});
    b->OnClick = [&done, caption] { done.push_back(caption); };
    return b;
  };
  button(0, "&Twin");
  button(20, "T&win second");  // W: after the first, which has its mark on T
  button(40, "&Hidden", false);
  button(60, "&Off", true, false);
  button(80, "&Other");  // the disabled "&Off" is passed over
  button(100, "Fish && &Chips");
  button(120, "&&Amp");  // a literal '&': no accelerator
  auto* speed = Make<TSpeedButton>(main, {.Left = 100, .Top = 0, .Width = 60, .Height = 20, .Caption = "&Speed"});
  speed->OnClick = [&] { done.push_back("speed"); };
  auto* radio = Make<TRadioButton>(main, {.Left = 100, .Top = 30, .Width = 80, .Height = 20, .Caption = "&Radio"});
  radio->OnClick = [&] { done.push_back("radio"); };
  auto* name = Make<TEdit>(main, {.Left = 100, .Top = 60, .Width = 60, .Height = 20});
  auto* label = Make<TLabel>(main, {.Left = 100, .Top = 90, .Caption = "&Name"});
  label->FocusControl = name;
  Make<TLabel>(main, {.Left = 100, .Top = 110, .Caption = "&Lonely"});  // nothing to focus
  auto* panel = Make<TPanel>(main, {.Left = 200, .Top = 0, .Width = 50, .Height = 50, .Visible = false});
  Make<TButton>(panel, {.Width = 40, .Height = 20, .Caption = "&Under"});
  auto* typing = Make<TEdit>(main, {.Left = 200, .Top = 100, .Width = 60, .Height = 20});
  int ups = 0, downs = 0;
  // The Alt key's own press and release do not count.
  typing->OnKeyUp = [&](std::uint16_t& key, TShiftState) { ups += key != VK_MENU; };
  typing->OnKeyDown = [&](std::uint16_t& key, TShiftState) { downs += key != VK_MENU; };
  main->Show();
  Settle();

  const struct {
    Qt::Key key;
    std::vector<std::string> done;
    bool taken;
  } cases[] = {
      {Qt::Key_T, {"&Twin"}, true},         {Qt::Key_W, {"T&win second"}, true}, {Qt::Key_H, {}, false},
      {Qt::Key_O, {"&Other"}, true},        {Qt::Key_C, {"Fish && &Chips"}, true}, {Qt::Key_A, {}, false},
      {Qt::Key_S, {"speed"}, true},         {Qt::Key_R, {"radio"}, true},        {Qt::Key_L, {}, false},
      {Qt::Key_U, {}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(QKeySequence(c.key).toString().toStdString());
    typing->SetFocus();
    done.clear();
    ups = downs = 0;
    QTest::keyClick(typing->Widget(), c.key, Qt::AltModifier);
    EXPECT_EQ(done, c.done);
    EXPECT_EQ(downs, 1);                 // the control's own handler sees the key first
    EXPECT_EQ(ups, c.taken ? 0 : 1);     // the release of a key taken so acts nowhere
  }
  EXPECT_TRUE(radio->Checked);
  typing->SetFocus();
  QTest::keyClick(typing->Widget(), Qt::Key_R, Qt::AltModifier);
  EXPECT_TRUE(radio->Focused());
  typing->SetFocus();
  QTest::keyClick(typing->Widget(), Qt::Key_N, Qt::AltModifier);
  EXPECT_TRUE(name->Focused());
  EXPECT_EQ(AcceleratorOf("E&xit"), 'X');
  EXPECT_EQ(AcceleratorOf("&&"), 0);
}

TEST_F(WindowsTest, AKeysReleaseActsOnlyInTheWindowThatSawItsPress) {
  auto* first = Make<TEdit>(main, {.Width = 60, .Height = 20});
  auto* second = Make<TEdit>(dialog, {.Width = 60, .Height = 20});
  int firstUps = 0, secondUps = 0;
  first->OnKeyUp = [&](std::uint16_t&, TShiftState) { ++firstUps; };
  second->OnKeyUp = [&](std::uint16_t&, TShiftState) { ++secondUps; };
  main->Show();
  dialog->Show();
  Settle();
  QTest::keyPress(first->Widget(), Qt::Key_Return);
  QTest::keyRelease(second->Widget(), Qt::Key_Return);  // the other window had the press
  EXPECT_EQ(firstUps + secondUps, 0);
  QTest::keyClick(second->Widget(), Qt::Key_Return);
  EXPECT_EQ(secondUps, 1);
  QTest::keyRelease(second->Widget(), Qt::Key_Return);  // a second release has no press
  EXPECT_EQ(secondUps, 1);
}

TEST_F(WindowsTest, AKeyPressedBeforeAnActivationTookEffectGoesToTheWindowThatAskedForIt) {
  auto* typing = Make<TEdit>(main, {.Width = 60, .Height = 20});
  int mainKeys = 0, goes = 0;
  typing->OnKeyDown = [&](std::uint16_t& key, TShiftState) { mainKeys += key != VK_MENU; };
  Make<TButton>(dialog, {.Width = 60, .Height = 20, .Caption = "&Go"})->OnClick = [&] { ++goes; };
  main->Show();
  Settle();
  typing->SetFocus();
  dialog->Show();  // the window system has not answered yet: X still sends the keys to the main window
  QTest::keyClick(typing->Widget(), Qt::Key_G, Qt::AltModifier);
  EXPECT_EQ(goes, 1);
  EXPECT_EQ(mainKeys, 0);
  // Once the dialog is active, a key the main window gets is its own.
  ASSERT_EQ(ActiveWindow(), dialog->Widget());
  QTest::keyClick(typing->Widget(), Qt::Key_G, Qt::AltModifier);
  EXPECT_EQ(goes, 1);
  EXPECT_EQ(mainKeys, 1);
}

TEST_F(WindowsTest, TabFollowsTheStoredOrderAndEditsWithoutAutoSelectKeepTheirCaret) {
  auto* a = Make<TEdit>(dialog, {.Top = 0, .Width = 60, .Height = 20, .Text = "aa"});
  auto* b = Make<TEdit>(dialog, {.Top = 30, .Width = 60, .Height = 20, .Text = "12", .AutoSelect = false});
  auto* c = Make<TEdit>(dialog, {.Top = 60, .Width = 60, .Height = 20, .Text = "cc"});
  auto* skipped = Make<TButton>(dialog, {.Top = 90, .Width = 60, .Height = 20, .Caption = "x", .TabStop = false});
  auto* last = Make<TButton>(dialog, {.Top = 120, .Width = 60, .Height = 20, .Caption = "y"});
  c->TabOrder = 0;
  a->TabOrder = 1;
  b->TabOrder = 2;
  skipped->TabOrder = 3;
  last->TabOrder = 4;
  main->Show();
  dialog->Show();
  Settle();
  qobject_cast<QLineEdit*>(b->Widget())->setCursorPosition(1);
  c->SetFocus();
  auto tab = [] {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    return QApplication::focusWidget();
  };
  EXPECT_EQ(tab(), a->Widget());
  EXPECT_TRUE(qobject_cast<QLineEdit*>(a->Widget())->hasSelectedText());  // auto-select
  EXPECT_EQ(tab(), b->Widget());
  auto* kept = qobject_cast<QLineEdit*>(b->Widget());
  EXPECT_FALSE(kept->hasSelectedText());
  EXPECT_EQ(kept->cursorPosition(), 1);
  EXPECT_EQ(tab(), last->Widget());
  EXPECT_EQ(tab(), c->Widget());
}

namespace {
struct Paints : QObject {
  Paints() { qApp->installEventFilter(this); }
  ~Paints() override { qApp->removeEventFilter(this); }
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++count[o];
    return false;
  }
  std::map<QObject*, int> count;
};
}  // namespace

// While the program sets its windows up, what they are asked to paint waits for the message loop: a
// window shown first that hides when a later one takes the activation paints nothing, and the
// others paint once the loop runs.
TEST_F(WindowsTest, WindowsBeingSetUpPaintInTheMessageLoop) {
  Paints paints;
  dialog->OnDeactivate = [this] { dialog->Hide(); };
  dialog->Show();
  main->Show();
  Application->ProcessMessagesExceptInput();
  EXPECT_FALSE(dialog->Widget()->isVisible());
  EXPECT_EQ(paints.count[dialog->Widget()], 0);
  EXPECT_EQ(paints.count[main->Widget()], 0);
  Settle();
  EXPECT_EQ(paints.count[dialog->Widget()], 0);
  EXPECT_EQ(paints.count[main->Widget()], 1);
  EXPECT_TRUE(main->Widget()->updatesEnabled());
  EXPECT_TRUE(dialog->Widget()->updatesEnabled());
}

// A window that another of ours covers meanwhile paints when it may be seen, not when the round ends.
TEST_F(WindowsTest, AWindowCoveredWhileWindowsAreSetUpWaitsUntilItMayBeSeen) {
  main->Show();
  TForm front(Application);
  front.ApplyInit({.Left = 0, .Top = 0, .Width = 500, .Height = 400, .BorderStyle = TBorderStyle::bsNone});
  Paints paints;
  QMetaObject::invokeMethod(qApp, [&] { front.Show(); }, Qt::QueuedConnection);  // while reports come in
  Application->ProcessMessagesExceptInput();
  Settle();
  EXPECT_FALSE(main->Widget()->updatesEnabled());
  EXPECT_EQ(paints.count[main->Widget()], 0);
  front.Hide();
  Settle();
  EXPECT_TRUE(main->Widget()->updatesEnabled());
  EXPECT_EQ(paints.count[main->Widget()], 1);
}

TEST_F(WindowsTest, StandardButtonsSpeakTheGamesLanguage) {
  const struct {
    const char* language;
    QString yes, no;
  } cases[] = {{"en", "&Yes", "&No"}, {"nl", "&Ja", "&Nee"}, {"de", "&Ja", "&Nein"}, {"es", "&Sí", "&No"}};
  main->Show();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    Application->ButtonLanguage = [&c] { return std::string(c.language); };
    QString yes, no;
    // Answers the box once it is up; tries again until then, so that a slow box cannot hang the test.
    std::function<void()> answer = [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) {
        QTimer::singleShot(10, answer);
        return;
      }
      yes = box->button(QMessageBox::Yes)->text();
      no = box->button(QMessageBox::No)->text();
      box->button(QMessageBox::No)->click();
    };
    QTimer::singleShot(50, answer);
    EXPECT_EQ(MessageDlg("Text stays", TMsgDlgType::mtConfirmation, mbYes | mbNo, 0), mrNo);
    EXPECT_EQ(yes, c.yes);
    EXPECT_EQ(no, c.no);
    EXPECT_EQ(ActiveWindow(), main->Widget());  // the box hands the activation back
  }
  Application->ButtonLanguage = nullptr;
}
