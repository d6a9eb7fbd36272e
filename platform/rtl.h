#pragma once
// The run-time library's small helpers: rounding, number text, random numbers, clock reads.
#include <cstdint>
#include <string>

// Rounds halves to the even neighbour; results outside 32 bits saturate.
std::int32_t Round(double x);
// The same into 64 bits (for scores that may exceed 32 bits before they are clamped).
std::int64_t Round64(double x);

std::string IntToStr(std::int64_t n);

// The classic 32-bit linear congruential generator:
// seed := seed * 134775813 + 1; Random(N) = (seed * N) >> 32 on unsigned 64 bits.
extern std::uint32_t RandSeed;
int Random(int range);
// Seeds the generator from the clock service.
void Randomize();

// Milliseconds of the clock service's monotonic counter, wrapping at 2^32.
std::uint32_t GetTickCount();

struct TTimeOfDay {
  std::uint16_t Hour = 0, Minute = 0, Second = 0, MilliSecond = 0;
};
// The local time of day from the clock service.
TTimeOfDay DecodeTimeNow();
