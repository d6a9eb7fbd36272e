#pragma once
// The level dialog on a pinned 1024 x 768 screen with fake services: a main window it disables, a
// fixed text measurer, scripted message boxes that note what the dialog showed meanwhile, and a
// help viewer that records. Mouse and keys go through the real window, so routing counts too.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <memory>
#include <string>
#include <vector>

#include "battle/state.h"
#include "battle/battle_screen.h"
#include "dialogs/level_dialog.h"
#include "platform/application.h"
#include "platform/widgets.h"
#include "settings/settings_file.h"
#include "support/fakes.h"

namespace level_test {

class FixedMeasurer : public ITextMeasurer {
 public:
  int TextWidth(const TFont&, const std::string& t) override { return 7 * static_cast<int>(t.size()); }
  int TextHeight(const TFont&, const std::string&) override { return 13; }
};

class RecordingHelp : public IHelpViewer {
 public:
  std::vector<std::pair<std::string, int>> opened;
  bool ShowHelp(const std::string& file, int context) override {
    opened.emplace_back(file, context);
    return true;
  }
};

// What the dialog looked like while its error box was up.
struct BoxMoment {
  bool okDownShown = false;
  bool focusOnBitBtn1 = false;
};

class NotingDialogs : public ScriptedDialogs {
 public:
  std::vector<BoxMoment> moments;
  int MessageBox(const std::string& text, const std::string& caption, unsigned flags) override {
    if (FormLevel)
      moments.push_back({FormLevel->ImageOkDown->Visible, FormLevel->ActiveControl == FormLevel->BitBtn1});
    return ScriptedDialogs::MessageBox(text, caption, flags);
  }
};

// The shared values the dialog reads and writes, kept around each test.
struct SharedSnapshot {
  int gameMode = GameMode, language = Language, colorMode = ColorMode, screenSize = ScreenSize;
  Flag remember = RememberLevelArmy, quick = QuickChoiceWithMouse;
  int remembered = RememberedLevel, rows = Rows, columns = ColumnsPerArmy;
  int level = Level, levelShown = LevelShown, startLevel = StartLevel;
  void Restore() const {
    GameMode = gameMode;
    Language = language;
    ColorMode = colorMode;
    ScreenSize = screenSize;
    RememberLevelArmy = remember;
    QuickChoiceWithMouse = quick;
    RememberedLevel = remembered;
    Rows = rows;
    ColumnsPerArmy = columns;
    Level = level;
    LevelShown = levelShown;
    StartLevel = startLevel;
  }
};

class LevelDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitPlatform();
    SetTextMeasurer(&measurer);
    Screen->SetSizeForTests(1024, 768);
    fakes = std::make_unique<FakeServices>();
    Services::SetDialogs(&dialogs);
    Services::SetHelp(&help);
    previousMain = Application->MainForm;
    mainForm = new TForm(Application);
    mainForm->ApplyInit({.Width = 800, .Height = 600});
    Application->MainForm = mainForm;
    GameMode = 1;
    Language = 1;
    ColorMode = 2;
    ScreenSize = 2;
    RememberLevelArmy = 1;
    QuickChoiceWithMouse = 1;
    RememberedLevel = 3;
    Rows = 12;
    ColumnsPerArmy = 4;
    FormLevel = dialog = new TFormLevel(Application);
  }

  void TearDown() override {
    // Battle screens given up by a start wait for the main loop; let them go, then the current one.
    Application->OnIdle = nullptr;
    Application->RunOnce();
    delete FormM;
    FormM = nullptr;
    Application->OnIdle = nullptr;
    delete dialog;
    FormLevel = nullptr;
    Application->MainForm = previousMain;
    delete mainForm;
    Services::SetHelp(nullptr);
    fakes.reset();
    Screen->SetSizeForTests(0, 0);
    SetTextMeasurer(nullptr);
    snapshot.Restore();
  }

  void Show() {
    dialog->Show();
    QApplication::processEvents();  // the window takes the activation and its focus
    // The offscreen platform does not activate a window again that it saw hidden while active.
    if (QApplication::activeWindow() != dialog->Widget()) QApplication::setActiveWindow(dialog->Widget());
  }

  QWindow* Window() const { return dialog->Widget()->windowHandle(); }

  // A point of a control in the dialog's window.
  QPoint At(const TControl* c, int x, int y) const {
    return c->Widget()->mapTo(c->Widget()->window(), QPoint(x, y));
  }
  QPoint Centre(const TControl* c) const { return At(c, c->Width / 2, c->Height / 2); }

  void MoveTo(QPoint p) { QTest::mouseMove(Window(), p); }
  void MoveOver(const TControl* c) { MoveTo(Centre(c)); }
  void ClickAt(QPoint p, Qt::MouseButton b = Qt::LeftButton) {
    QTest::mousePress(Window(), b, {}, p);
    QTest::mouseRelease(Window(), b, {}, p);
  }
  void Click(const TControl* c) { ClickAt(Centre(c)); }

  // A key pressed and released where the focus is at each moment, as the keyboard does it.
  void Key(Qt::Key k, Qt::KeyboardModifiers mods = {}) {
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    QTest::keyPress(QApplication::focusWidget(), k, mods);
    QWidget* now = QApplication::focusWidget();
    if (now) QTest::keyRelease(now, k, mods);
  }
  void Type(const char* text) {
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    QTest::keyClicks(QApplication::focusWidget(), text);
  }
  TControl* Focused() const { return ControlOf(QApplication::focusWidget()); }

  void Entries(const char* level, const char* rows, const char* columns) {
    dialog->Edit1->Text = level;
    dialog->Edit2->Text = rows;
    dialog->Edit3->Text = columns;
  }
  std::vector<std::string> EntryTexts() const {
    return {dialog->Edit1->Text, dialog->Edit2->Text, dialog->Edit3->Text};
  }
  std::vector<int> Marks() const { return {dialog->Edit1->Tag, dialog->Edit2->Tag, dialog->Edit3->Tag}; }
  void SetMarks(int a, int b, int c) {
    dialog->Edit1->Tag = a;
    dialog->Edit2->Tag = b;
    dialog->Edit3->Tag = c;
  }
  // A start hides the dialog and leaves a new battle screen shown.
  bool Started(const TFormM* before) const { return FormM && FormM != before && FormM->Visible && !dialog->Visible; }

  SharedSnapshot snapshot;
  FixedMeasurer measurer;
  std::unique_ptr<FakeServices> fakes;
  NotingDialogs dialogs;
  RecordingHelp help;
  TForm* previousMain = nullptr;
  TForm* mainForm = nullptr;
  TFormLevel* dialog = nullptr;
};

}  // namespace level_test
