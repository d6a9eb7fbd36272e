#pragma once
// The whole program in this process, started as its program block starts it, in a temporary folder
// that holds a first settings file, offscreen and on a fake clock. A person drives it through the
// windows by keys and mouse: Qt's events are processed as the real message pump does, while the
// battle screen's timers tick on the fake clock, so a battle of minutes takes a moment.
#include <gtest/gtest.h>

#include <QObject>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/application.h"
#include "platform/form.h"
#include "platform/services.h"
#include "settings/settings_record.h"
#include "support/fakes.h"
#include "support/timed_pump.h"

class TFormM;
class TTimer;

namespace e2e {

class RecordingHelp : public IHelpViewer {
 public:
  std::vector<std::pair<std::string, int>> shown;  // file name without folder, context
  bool ShowHelp(const std::string& file, int context) override;
};

// Nothing leaves for the desktop.
class RecordingShell : public IShell {
 public:
  std::vector<std::string> opened;
  bool OpenAddress(const std::string& address) override {
    opened.push_back(address);
    return true;
  }
};

// The fake clock, whose time of day runs with it from noon, so that the score clock sees the
// battle's minutes pass.
class DayClock : public FakeClock {
 public:
  TTimeOfDay LocalTime() override;
};

// The message pump of the run: Qt's own events as the real pump delivers them, except the ticks of
// the program's timers, which come from the fake clock instead; a person's turn at a steady pace;
// and waits that move the fake clock on to the next thing due.
class GamePump : public TimedPump, public QObject {
 public:
  explicit GamePump(FakeClock& clock);
  ~GamePump() override;

 protected:
  void DispatchWindowEvents() override;
  bool eventFilter(QObject* watched, QEvent* event) override;
};

// The program's folder: made fresh, holding the settings file, the current folder while it lives.
class ProgramFolder {
 public:
  explicit ProgramFolder(const TSettingsRecord& settings);
  ~ProgramFolder();
  ProgramFolder(const ProgramFolder&) = delete;
  ProgramFolder& operator=(const ProgramFolder&) = delete;
  std::vector<std::uint8_t> SettingsBytes() const;

 private:
  std::string home_, dir_;
};

class Program {
 public:
  explicit Program(const TSettingsRecord& settings);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // The program block up to its message loop.
  void Start();
  // Main-loop rounds until `done` holds or `limitMs` of fake time have passed; false when the loop
  // ended first or the time ran out.
  bool RunUntil(const std::function<bool()>& done, std::uint32_t limitMs = 10'000);
  // Main-loop rounds for `ms` of fake time.
  void RunFor(std::uint32_t ms) { RunUntil([] { return false; }, ms); }
  // Dispatches what the last input set going (shown windows, posted events), without an idle moment.
  void Settle();
  bool Ended() const { return app_.Terminated(); }
  // After the loop has ended: the program block's own write, with the file as the close left it
  // and as the second write left it.
  std::pair<std::vector<std::uint8_t>, std::vector<std::uint8_t>> FinishAndWrite();
  // The exit command that shows (a picture, a button, else the menu bar), its question answered Yes;
  // then both writes must hold exactly `expected`.
  void ExitExpectingFile(const TSettingsRecord& expected);

  // Input, as a person gives it: keys go where the keyboard focus is, clicks to the point of the
  // screen where the control shows. Each lets the program answer before it returns.
  void Key(int qtKey, Qt::KeyboardModifiers mods = {});
  // A key pressed and released at once, from inside the program's waits (a person's turn).
  static void Press(int qtKey);
  void Type(const std::string& text);
  void Click(const TControl* control);
  // Clicks the first of these controls that shows; false when none does.
  bool ClickFirstShown(std::initializer_list<const TControl*> controls);
  // The menu bar's item with this caption, then the sub-item with that caption (empty: none).
  void Menu(const std::string& item, const std::string& subItem = "");
  // The focused entry's text replaced by typing: its old characters erased, then the new ones.
  void Retype(const std::string& text);
  static TForm* ActiveForm();

  FakeClock& Clock() { return clock_; }
  ScriptedDialogs& Dialogs() { return fakes_->dialogs; }
  const std::vector<Tone>& Tones() const { return fakes_->tones.beeps; }
  GamePump& Pump() { return *pump_; }
  RecordingHelp& Help() { return help_; }

 private:
  ProgramFolder folder_;
  TApplication* savedApplication_ = nullptr;
  TApplication app_;
  std::unique_ptr<FakeServices> fakes_;
  DayClock clock_;
  std::unique_ptr<GamePump> pump_;
  RecordingHelp help_;
  RecordingShell shell_;
};

// Qt's key for a Windows virtual-key code of the player keys (letters, digits, arrows, Enter, space).
int QtKeyOf(std::uint16_t virtualKey);

}  // namespace e2e
