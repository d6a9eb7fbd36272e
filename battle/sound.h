#pragma once
// Tones, waits and the clock of the battle.
#include <cstdint>

void Sound(std::uint16_t freq);  // one 30 ms tone
void NoSound();
void ErrorBeep();
void Delay(int ms);  // waits while handling window messages
void GetTime(std::uint16_t& hour, std::uint16_t& minute, std::uint16_t& second, std::uint16_t& sec100);
// The time of day from GetTime as seconds: h * 3600 + m * 60 + s + hundredths / 100.
double TimeOfDaySeconds(std::uint16_t hour, std::uint16_t minute, std::uint16_t second, std::uint16_t sec100);
