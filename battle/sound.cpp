// Tones, waits and the clock of the battle. All but the error beep fall silent once the battle stops.
#include "battle/sound.h"

#include "battle/state.h"
#include "platform/application.h"
#include "platform/rtl.h"

void Sound(std::uint16_t freq) {
  if (BattleStopped == 1) return;
  Beep(freq, 30);
}

// Every tone ends by itself, so there is nothing to stop.
void NoSound() {}

void ErrorBeep() {
  if (SoundOn == 1) MessageBeep(0xFFFF);
}

void Delay(int ms) {
  if (BattleStopped == 1 || ms <= 0) return;
  // Elapsed time in unsigned arithmetic survives the tick counter's wrap. The flag is not
  // looked at again: a wait that has begun runs its full time.
  const std::uint32_t wait = static_cast<std::uint32_t>(ms);
  const std::uint32_t start = GetTickCount();
  while (GetTickCount() - start < wait) {
    Application->ProcessMessages();
    const std::uint32_t elapsed = GetTickCount() - start;
    if (elapsed >= wait) break;
    Application->WaitForEvents(static_cast<int>(wait - elapsed));
  }
}

void GetTime(std::uint16_t& hour, std::uint16_t& minute, std::uint16_t& second, std::uint16_t& sec100) {
  if (BattleStopped == 1) return;
  const TTimeOfDay t = DecodeTimeNow();
  hour = t.Hour;
  minute = t.Minute;
  second = t.Second;
  sec100 = static_cast<std::uint16_t>(Round(t.MilliSecond / 10.0));
}

double TimeOfDaySeconds(std::uint16_t hour, std::uint16_t minute, std::uint16_t second, std::uint16_t sec100) {
  return hour * 3600.0 + minute * 60.0 + second + sec100 / 100.0;
}
