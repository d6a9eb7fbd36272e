#pragma once
// The byte layout of the settings file "zanbor.dat": one 484-byte little-endian record, and
// the 28-byte high-score rows inside it.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

constexpr std::size_t HighScoreEntrySize = 28;
constexpr int HighScoreCount = 12;
constexpr int HighScoreNameMax = 20;   // characters (one byte each) after the length byte
constexpr std::uint16_t HighScoreMax = 65535;

// One row kept as its raw bytes: score (u16 at 0), name length (u8 at 2), name bytes (3..22),
// filler (23), level (i32 at 24).
struct THighScoreEntry {
  std::array<std::uint8_t, HighScoreEntrySize> Bytes{};
  bool operator==(const THighScoreEntry&) const = default;
};
using THighScoreTable = std::array<THighScoreEntry, HighScoreCount>;

namespace HighScoreOffset {
constexpr std::size_t Score = 0;
constexpr std::size_t NameLength = 2;
constexpr std::size_t Name = 3;
constexpr std::size_t Filler = 23;
constexpr std::size_t Level = 24;
}  // namespace HighScoreOffset

std::uint16_t HighScoreScore(const THighScoreEntry& row);
// The name as UTF-8; a length byte above 20 reads as 20.
std::string HighScoreName(const THighScoreEntry& row);
std::int32_t HighScoreLevel(const THighScoreEntry& row);

// A score above 65535 is stored as 65535 (and one below 0 as 0).
void SetHighScoreScore(THighScoreEntry& row, std::int64_t score);
// Encodes the name to Windows-1252 and keeps its first 20 bytes; the bytes after it become 0.
void SetHighScoreName(THighScoreEntry& row, const std::string& utf8Name);
void SetHighScoreLevel(THighScoreEntry& row, std::int32_t level);
// A whole row, filler 0.
THighScoreEntry MakeHighScoreEntry(std::int64_t score, const std::string& utf8Name, std::int32_t level);

constexpr std::size_t SettingsRecordSize = 484;
using TSettingsBytes = std::array<std::uint8_t, SettingsRecordSize>;

namespace SettingsOffset {
constexpr std::size_t Language = 0;
constexpr std::size_t ScreenSize = 4;
constexpr std::size_t ColorMode = 8;
constexpr std::size_t Reserved12 = 12;
constexpr std::size_t Reserved13 = 13;
constexpr std::size_t Reserved14 = 14;
constexpr std::size_t SoundOn = 15;
constexpr std::size_t PlayerKeys = 16;
constexpr std::size_t RememberedLevel = 36;
constexpr std::size_t Rows = 40;
constexpr std::size_t ColumnsPerArmy = 44;
constexpr std::size_t RememberLevelArmy = 48;
constexpr std::size_t QuickChoiceWithMouse = 49;
constexpr std::size_t Reserved50 = 50;
constexpr std::size_t SoundSwitchable = 52;
constexpr std::size_t Reserved56 = 56;
constexpr std::size_t HighScores = 148;
}  // namespace SettingsOffset

// The record with every byte of the file: the fields, and the reserved bytes that are carried
// from reading to writing.
struct TSettingsRecord {
  std::int32_t Language = 0;
  std::int32_t ScreenSize = 0;
  std::int32_t ColorMode = 0;
  std::uint8_t Reserved12 = 0;
  std::uint8_t Reserved13 = 0;
  std::uint8_t Reserved14 = 0;  // written as 0 by SaveSettings
  std::uint8_t SoundOn = 0;
  std::array<std::uint16_t, 10> PlayerKeys{};
  std::int32_t RememberedLevel = 0;
  std::int32_t Rows = 0;
  std::int32_t ColumnsPerArmy = 0;
  std::uint8_t RememberLevelArmy = 0;
  std::uint8_t QuickChoiceWithMouse = 0;
  std::array<std::uint8_t, 2> Reserved50{};
  std::int32_t SoundSwitchable = 0;
  std::array<std::uint8_t, 92> Reserved56{};
  THighScoreTable HighScores{};
  bool operator==(const TSettingsRecord&) const = default;
};

static_assert(SettingsOffset::Reserved56 + 92 == SettingsOffset::HighScores);
static_assert(SettingsOffset::HighScores + HighScoreCount * HighScoreEntrySize == SettingsRecordSize);

TSettingsBytes SettingsRecordToBytes(const TSettingsRecord& record);
TSettingsRecord SettingsRecordFromBytes(const TSettingsBytes& bytes);
