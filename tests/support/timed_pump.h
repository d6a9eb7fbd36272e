#pragma once
// The scripted pump that also runs the battle screen's five timers on the fake clock, one tick per
// round as a message loop gives them, and a person who gets a turn every `personEveryMs`. Waits move
// the fake clock on to whatever is due next.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>

#include "battle/battle_screen.h"
#include "support/fakes.h"

class TimedPump : public ScriptedPump {
 public:
  explicit TimedPump(FakeClock& c) : ScriptedPump(c), clock_(c) {}
  std::function<void()> person;
  std::uint32_t personEveryMs = 120;

  void ProcessPending() override {
    ScriptedPump::ProcessPending();
    DispatchWindowEvents();
    Track();
    for (auto& [timer, due] : due_) {
      if (due == 0 || clock_.now < due) continue;
      due = clock_.now + Interval(timer);
      if (timer->OnTimer) timer->OnTimer();
      Track();
      break;  // a tick may change the screen; one per round
    }
    if (person && clock_.now >= personDue_ && !inPerson_) {
      personDue_ = clock_.now + personEveryMs;
      inPerson_ = true;
      person();
      inPerson_ = false;
    }
  }
  void WaitForEvents(int timeoutMs) override {
    std::uint32_t target = clock_.now + static_cast<std::uint32_t>(std::max(0, timeoutMs));
    for (const auto& [timer, due] : due_)
      if (due != 0 && due < target) target = std::max(clock_.now, due);
    if (person && !inPerson_ && personDue_ < target) target = std::max(clock_.now, personDue_);
    ScriptedPump::WaitForEvents(static_cast<int>(target - clock_.now));
  }

 protected:
  // Runs after the scripted actions of a round (a pump that also drives real widgets does that here).
  virtual void DispatchWindowEvents() {}

 private:
  static std::uint32_t Interval(const TTimer* t) { return static_cast<std::uint32_t>(std::max(1, static_cast<int>(t->Interval))); }
  // Notices timers being enabled and disabled; an enabled timer first ticks one interval later.
  void Track() {
    if (FormM != form_) {
      form_ = FormM;
      due_.clear();
    }
    if (!form_) return;
    for (TTimer* t : {form_->TimerSpeler1, form_->TimerSpeler2, form_->Timer2Speler1, form_->Timer2Speler2,
                      form_->TimerGameOver}) {
      std::uint32_t& due = due_[t];
      if (!t->Enabled)
        due = 0;
      else if (due == 0)
        due = clock_.now + Interval(t);
    }
  }
  FakeClock& clock_;
  TFormM* form_ = nullptr;
  std::map<TTimer*, std::uint32_t> due_;
  std::uint32_t personDue_ = 0;
  bool inPerson_ = false;
};
