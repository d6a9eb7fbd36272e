#pragma once
// Test doubles for the platform's services: a clock that moves only when told, a tone sink that
// records, a message pump that runs scripted actions at given times, scripted message boxes.
#include <cstdint>
#include <functional>
#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/services.h"

class FakeClock : public IClock {
 public:
  std::uint32_t now = 1000;  // ms
  TTimeOfDay time{12, 0, 0, 0};
  std::uint32_t TickCount() override { return now; }
  TTimeOfDay LocalTime() override { return time; }
  void Advance(std::uint32_t ms) { now += ms; }
};

struct Tone {
  unsigned frequency, durationMs;
  bool operator==(const Tone&) const = default;
};

class RecordingTones : public IToneSink {
 public:
  std::vector<Tone> beeps;
  std::vector<unsigned> messageBeeps;
  FakeClock* clock = nullptr;  // when set, each tone advances it by its duration
  void Beep(unsigned f, unsigned ms) override {
    beeps.push_back({f, ms});
    if (clock) clock->Advance(ms);
  }
  void MessageBeep(unsigned t) override { messageBeeps.push_back(t); }
};

// Runs each scripted action once the fake clock has reached its time. WaitForEvents moves the clock
// on to the next action or by the timeout, whichever comes first, so waits end deterministically.
class ScriptedPump : public IEventPump {
 public:
  explicit ScriptedPump(FakeClock& c) : clock_(c) {}
  void At(std::uint32_t tick, std::function<void()> action) { actions_.emplace(tick, std::move(action)); }
  void After(std::uint32_t ms, std::function<void()> action) { At(clock_.now + ms, std::move(action)); }
  void ProcessPending() override {
    ++processCalls;
    if (everyRound) everyRound();
    while (!actions_.empty() && actions_.begin()->first <= clock_.now) {
      auto action = std::move(actions_.begin()->second);
      actions_.erase(actions_.begin());
      action();
    }
  }
  void WaitForEvents(int timeoutMs) override {
    ++waitCalls;
    std::uint32_t target = clock_.now + static_cast<std::uint32_t>(timeoutMs > 0 ? timeoutMs : 0);
    if (!actions_.empty() && actions_.begin()->first < target) target = std::max(clock_.now, actions_.begin()->first);
    clock_.now = target;
  }
  bool Idle() const { return actions_.empty(); }
  std::function<void()> everyRound;  // runs first in every round of messages (a watchdog)
  int processCalls = 0;
  int waitCalls = 0;

 private:
  FakeClock& clock_;
  std::multimap<std::uint32_t, std::function<void()>> actions_;
};

// Answers message boxes from a queue (mrOk / IDOK when it runs dry) and records what was asked.
class ScriptedDialogs : public IDialogs {
 public:
  std::vector<int> answers;
  std::vector<std::string> asked;
  std::vector<std::string> captions;
  int MessageDlg(const std::string& text, TMsgDlgType, TMsgDlgButtons, int) override { return Next(text, ""); }
  int MessageBox(const std::string& text, const std::string& caption, unsigned) override {
    return Next(text, caption);
  }

 private:
  int Next(const std::string& text, const std::string& caption) {
    asked.push_back(text);
    captions.push_back(caption);
    if (answers.empty()) return mrOk;
    int a = answers.front();
    answers.erase(answers.begin());
    return a;
  }
};

// Installs the fakes for one test and restores the real services afterwards.
struct FakeServices {
  FakeClock clock;
  RecordingTones tones;
  ScriptedPump pump{clock};
  ScriptedDialogs dialogs;
  FakeServices() {
    tones.clock = &clock;
    Services::SetClock(&clock);
    Services::SetTones(&tones);
    Services::SetPump(&pump);
    Services::SetDialogs(&dialogs);
  }
  ~FakeServices() {
    Services::SetClock(nullptr);
    Services::SetTones(nullptr);
    Services::SetPump(nullptr);
    Services::SetDialogs(nullptr);
  }
  FakeServices(const FakeServices&) = delete;
  FakeServices& operator=(const FakeServices&) = delete;
};
