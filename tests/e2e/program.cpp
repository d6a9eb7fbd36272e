/*
 * Runs the whole program inside a test and works it by synthetic mouse and key events sent through
 * Qt. A Program first moves into a temporary folder holding a settings file, then puts its own
 * application object, fake clock, pump, help and shell in place of the global ones, and its
 * destructor undoes this. Input helpers find their target by what is visible or focused at that
 * moment, and except for Press they end in Settle, so the next step sees the resulting windows.
 * Battle time passes only on the fake clock, through RunUntil.
 */
#include "program.h"

#include <unistd.h>

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "battle/handover.h"
#include "battle/state.h"
#include "battle/battle_screen.h"
#include "dialogs/high_score_window.h"
#include "dialogs/level_dialog.h"
#include "dialogs/options_dialog.h"
#include "platform/stdctrls.h"
#include "platform/widgets.h"
#include "settings/file_io.h"
#include "settings/settings_file.h"
#include "shell/main_window_layout.h"
#include "shell/startup.h"
#include "shell/welcome_screen.h"
#include "support/program_windows.h"
#include "shell/main_menu.h"

namespace fs = std::filesystem;

namespace e2e {

// Only the bare file name is kept, so a test can compare it with "ZANBOR_E.HLP" whatever folder
// the program asked for.
bool RecordingHelp::ShowHelp(const std::string& file, int context) {
  shown.emplace_back(fs::path(file).filename().string(), context);
  return true;
}

// The fake clock's 0 is noon. With now at 100,000,000 the sum is 143,200,000 ms, that is 39 whole
// hours, which the remainder by 24 turns into 15:46:40.000.
TTimeOfDay DayClock::LocalTime() {
  const std::uint32_t ms = 12u * 3'600'000u + now;
  return {static_cast<std::uint16_t>(ms / 3'600'000u % 24), static_cast<std::uint16_t>(ms / 60'000u % 60),
          static_cast<std::uint16_t>(ms / 1000u % 60), static_cast<std::uint16_t>(ms % 1000u)};
}

// ---------------------------------------------------------------------------------------------
GamePump::GamePump(FakeClock& clock) : TimedPump(clock) { qApp->installEventFilter(this); }
GamePump::~GamePump() { qApp->removeEventFilter(this); }

// The program's timers are the only parentless QTimers; their real ticks are dropped, the fake
// clock gives them instead.
bool GamePump::eventFilter(QObject* watched, QEvent* event) {
  // Returning false lets an event through, true swallows it. Timer events for objects that are not
  // a QTimer, or for a QTimer with a parent, still pass.
  if (event->type() != QEvent::Timer) return false;
  auto* timer = qobject_cast<QTimer*>(watched);
  return timer && !timer->parent();
}

// Posted events go out first, then whatever is pending. Without WaitForMoreEvents the call returns
// when nothing is left instead of blocking.
void GamePump::DispatchWindowEvents() {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// ---------------------------------------------------------------------------------------------
ProgramFolder::ProgramFolder(const TSettingsRecord& settings) : home_(fs::current_path().string()) {
  // mkdtemp overwrites the six X's in place, so afterwards the pattern itself is the new folder's
  // name.
  std::string pattern = (fs::temp_directory_path() / "zanbor-e2e-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) throw fs::filesystem_error("mkdtemp", std::error_code(errno, std::generic_category()));
  dir_ = pattern;
  // Must come before ReplaceFile, which gets a relative name and would otherwise write into the
  // folder the test was started in.
  fs::current_path(dir_);
  const TSettingsBytes bytes = SettingsRecordToBytes(settings);
  if (!ReplaceFile(SettingsFileName, bytes.data(), bytes.size()).Ok()) ADD_FAILURE() << "no settings file";
}

// The working folder is left before it is deleted, and the error_code overload keeps a failed
// removal from throwing out of the destructor.
ProgramFolder::~ProgramFolder() {
  fs::current_path(home_);
  std::error_code ignored;
  fs::remove_all(dir_, ignored);
}

// A file that cannot be opened gives an empty vector, so a comparison fails rather than throws.
std::vector<std::uint8_t> ProgramFolder::SettingsBytes() const {
  std::ifstream in(fs::path(dir_) / SettingsFileName, std::ios::binary);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// ---------------------------------------------------------------------------------------------
Program::Program(const TSettingsRecord& settings) : folder_(settings) {
  savedApplication_ = Application;
  Application = &app_;  // ends with this run: closing its main window ends only our loop
  InitPlatform();
  Screen->SetSizeForTests(1024, 768);
  fakes_ = std::make_unique<FakeServices>();
  Services::SetClock(&clock_);
  fakes_->tones.clock = &clock_;
  pump_ = std::make_unique<GamePump>(clock_);
  Services::SetPump(pump_.get());
  Services::SetHelp(&help_);
  Services::SetShell(&shell_);
}

Program::~Program() {
  app_.OnIdle = nullptr;
  FreeProgramWindows();  // while the application object stands
  // Help and shell are taken back by hand, since resetting the fakes restores only the services
  // named below.
  Services::SetHelp(nullptr);
  Services::SetShell(nullptr);
  fakes_.reset();  // puts the real clock, tones, pump and dialogs back
  // The pump goes after the fakes, because until their reset the services still point to it.
  pump_.reset();
  Screen->SetSizeForTests(0, 0);
  Application = savedApplication_;
}

void Program::Start() {
  StartProgram();
  Settle();
}

// The limit is in fake milliseconds: from 5000 with a limit of 2000, no new pass starts once the
// clock reads 7000. A condition that already holds runs nothing.
bool Program::RunUntil(const std::function<bool()>& done, std::uint32_t limitMs) {
  const std::uint32_t end = clock_.now + limitMs;
  while (!done() && clock_.now < end)
    if (!app_.RunOnce()) break;
  // Asked once more, so a condition met during the last pass still counts.
  return done();
}

// What the last input set going is dispatched (no idle moment passes, so a battle does not move
// on). The desktop's part as well: when the active window goes away, the frontmost window left takes
// the activation (the offscreen platform leaves none active).
void Program::Settle() {
  // The second round dispatches what activating a window in the first one posted.
  for (int i = 0; i < 2 && !app_.Terminated(); ++i) {
    app_.ProcessMessages();
    QWidget* active = QApplication::activeWindow();
    if (active && active->isVisible()) continue;
    // Listed front to back. A disabled window is passed over, as the main window is while a dialog
    // is open.
    for (TForm* f : std::initializer_list<TForm*>{FormM, FormHs, FormLevel, FormOptions, FormBegin, FormP}) {
      if (!f || !f->Visible || !f->Enabled) continue;
      QApplication::setActiveWindow(f->Widget());
      break;
    }
  }
}

// Gives the file as closing left it and again after SaveSettings, so the caller can tell whether
// closing alone had written everything.
std::pair<std::vector<std::uint8_t>, std::vector<std::uint8_t>> Program::FinishAndWrite() {
  EXPECT_TRUE(Ended());
  std::vector<std::uint8_t> atClose = folder_.SettingsBytes();
  SaveSettings();
  return {atClose, folder_.SettingsBytes()};
}

void Program::ExitExpectingFile(const TSettingsRecord& expected) {
  Dialogs().answers = {mrYes};
  if (!ClickFirstShown({FormP->botoneu, FormP->SpeedButtonExit})) Menu(FormP->Exit1->Caption());
  ASSERT_TRUE(Ended());
  const auto [atClose, atEnd] = FinishAndWrite();
  EXPECT_EQ(atClose, atEnd);
  const TSettingsBytes bytes = SettingsRecordToBytes(expected);
  EXPECT_EQ(atEnd, std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

// ---------------------------------------------------------------------------------------------
void Program::Key(int qtKey, Qt::KeyboardModifiers mods) {
  QWidget* focus = QApplication::focusWidget();
  if (!focus) {
    ADD_FAILURE() << "no keyboard focus for key " << qtKey;
    return;
  }
  QTest::keyPress(focus, static_cast<Qt::Key>(qtKey), mods);
  // Settling between press and release lets a window opened or closed by the press move the focus
  // first.
  Settle();
  // The release goes where the focus is by then.
  if (QWidget* now = QApplication::focusWidget(); now && now->isVisible())
    QTest::keyRelease(now, static_cast<Qt::Key>(qtKey), mods);
  Settle();
}

// Unlike Key, it ignores a missing focus and does not settle, so the caller has to let the events
// run.
void Program::Press(int qtKey) {
  QWidget* focus = QApplication::focusWidget();
  if (!focus) return;
  QTest::keyPress(focus, static_cast<Qt::Key>(qtKey));
  if (QWidget* now = QApplication::focusWidget(); now && now->isVisible()) QTest::keyRelease(now, static_cast<Qt::Key>(qtKey));
}

// The field must already have the focus, and at most three backspaces are sent before the new
// text.
void Program::Retype(const std::string& text) {
  Key(Qt::Key_End);
  for (int i = 0; i < 3; ++i) Key(Qt::Key_Backspace);
  Type(text);
}

void Program::Type(const std::string& text) {
  QWidget* focus = QApplication::focusWidget();
  if (!focus) {
    ADD_FAILURE() << "no keyboard focus for \"" << text << "\"";
    return;
  }
  // All characters go to the widget focused at the start, even if one of them moves the focus.
  QTest::keyClicks(focus, QString::fromStdString(text));
  Settle();
}

void Program::Click(const TControl* control) {
  QWidget* w = control->Widget();
  if (!w || !w->isVisible()) {
    ADD_FAILURE() << "clicked a control that does not show";
    return;
  }
  QWidget* top = w->window();
  const QPoint at = w->mapTo(top, QPoint(w->width() / 2, w->height() / 2));
  QTest::mouseMove(top->windowHandle(), at);
  // Sent to the top window at the control's centre, not to the control, so Qt picks the receiver
  // as for a real mouse.
  QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, at);
  Settle();
}

// The order is the preference. False means none shows, and callers then fall back on a key or the
// menu.
bool Program::ClickFirstShown(std::initializer_list<const TControl*> controls) {
  for (const TControl* c : controls) {
    if (!c->Widget() || !c->Widget()->isVisible()) continue;
    Click(c);
    return true;
  }
  return false;
}

namespace {

// Drops accelerator marks and outer blanks, so "&Pause" equals "Pause".
QString Plain(const QString& caption) { return QString(caption).remove('&').trimmed(); }

QAction* ActionNamed(QWidget* owner, const std::string& caption) {
  for (QAction* a : owner->actions())
    if (Plain(a->text()) == Plain(QString::fromStdString(caption))) return a;
  return nullptr;
}

}  // namespace

void Program::Menu(const std::string& item, const std::string& subItem) {
  auto* bar = qobject_cast<QMenuBar*>(FormP->MainMenu1->Bar());
  QAction* top = bar ? ActionNamed(bar, item) : nullptr;
  if (!top) {
    ADD_FAILURE() << "no menu item " << item;
    return;
  }
  QWidget* window = bar->window();
  const QPoint at = bar->mapTo(window, bar->actionGeometry(top).center());
  QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, at);
  Settle();
  // An item without a submenu has already acted on the first click.
  if (subItem.empty()) return;
  auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  QAction* sub = popup ? ActionNamed(popup, subItem) : nullptr;
  if (!sub) {
    ADD_FAILURE() << "no open menu with " << subItem;
    return;
  }
  // The popup is a window of its own, so its geometry needs no mapping, unlike the bar's above.
  QTest::mouseClick(popup->windowHandle(), Qt::LeftButton, {}, popup->actionGeometry(sub).center());
  Settle();
}

TForm* Program::ActiveForm() {
  return dynamic_cast<TForm*>(ControlOf(QApplication::activeWindow()));
}

int QtKeyOf(std::uint16_t vk) {
  // Letters and digits run consecutively in both codes: 'C' is 'A' + 2 and becomes Key_A + 2.
  // AimingPerson's 0 for no key must not be passed, as it ends in the failure below.
  if (vk >= 'A' && vk <= 'Z') return Qt::Key_A + (vk - 'A');
  if (vk >= '0' && vk <= '9') return Qt::Key_0 + (vk - '0');
  switch (vk) {
    case 13: return Qt::Key_Return;
    case 27: return Qt::Key_Escape;
    case 32: return Qt::Key_Space;
    case 37: return Qt::Key_Left;
    case 38: return Qt::Key_Up;
    case 39: return Qt::Key_Right;
    case 40: return Qt::Key_Down;
    default: ADD_FAILURE() << "no Qt key for " << vk; return 0;
  }
}

}  // namespace e2e
