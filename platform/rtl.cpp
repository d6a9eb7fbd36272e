/*
 * Rounds with saturation, draws random numbers from the shared RandSeed, which Random advances and
 * Randomize overwrites, and reads the time through the replaceable clock service.
 */
#include "platform/rtl.h"

#include <cmath>
#include <limits>

#include "platform/services.h"

std::int64_t Round64(double x) {
  if (std::isnan(x)) return 0;
  // Just under 2^63, so the cast below never meets a value out of range, which would be undefined
  // behaviour.
  constexpr double lim = 9.2e18;
  if (x >= lim) return std::numeric_limits<std::int64_t>::max();
  if (x <= -lim) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(std::nearbyint(x));  // default rounding mode: half to even
}

std::int32_t Round(double x) {
  std::int64_t r = Round64(x);
  if (r > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  if (r < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(r);
}

std::string IntToStr(std::int64_t n) { return std::to_string(n); }

std::uint32_t RandSeed = 0;

int Random(int range) {
  // The seed steps on even when the range is refused. From seed 0, Random(100) gives 0, then seed
  // 134775814 gives 3.
  RandSeed = RandSeed * 134775813u + 1u;
  if (range <= 0) return 0;
  return static_cast<int>((static_cast<std::uint64_t>(RandSeed) * static_cast<std::uint64_t>(range)) >> 32);
}

void Randomize() {
  TTimeOfDay t = Services::Clock().LocalTime();
  RandSeed = static_cast<std::uint32_t>(((t.Hour * 60u + t.Minute) * 60u + t.Second) * 1000u + t.MilliSecond) ^
             Services::Clock().TickCount();
}

std::uint32_t GetTickCount() { return Services::Clock().TickCount(); }

TTimeOfDay DecodeTimeNow() { return Services::Clock().LocalTime(); }
