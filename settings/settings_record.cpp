/*
 * Translates between the settings record and its 484 bytes, and reads or changes single fields of
 * a high-score row, which keeps its file form in memory too. The Put and Get helpers build the
 * byte order by shifting, so it does not depend on the machine. SettingsRecordToBytes and
 * SettingsRecordFromBytes use the same offsets and must change together; they cover every byte, so
 * a record read and written unchanged gives the same bytes.
 */
#include "settings/settings_record.h"

#include <algorithm>

#include "platform/cp1252.h"

namespace {

template <std::size_t N>
void PutU16(std::array<std::uint8_t, N>& b, std::size_t at, std::uint16_t v) {
  b[at] = static_cast<std::uint8_t>(v);
  b[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

template <std::size_t N>
void PutI32(std::array<std::uint8_t, N>& b, std::size_t at, std::int32_t v) {
  // Unsigned, so that the shifts are plain bit moves for negative values too: -2 becomes FE FF FF
  // FF.
  auto u = static_cast<std::uint32_t>(v);
  for (std::size_t k = 0; k < 4; ++k) b[at + k] = static_cast<std::uint8_t>(u >> (8 * k));
}

template <std::size_t N>
std::uint16_t GetU16(const std::array<std::uint8_t, N>& b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

template <std::size_t N>
std::int32_t GetI32(const std::array<std::uint8_t, N>& b, std::size_t at) {
  std::uint32_t u = 0;
  // Widened before the shift: a byte of 80 hex or more moved up 24 bits would not fit a signed
  // int.
  for (std::size_t k = 0; k < 4; ++k) u |= static_cast<std::uint32_t>(b[at + k]) << (8 * k);
  return static_cast<std::int32_t>(u);
}

}  // namespace

std::uint16_t HighScoreScore(const THighScoreEntry& row) { return GetU16(row.Bytes, HighScoreOffset::Score); }

std::string HighScoreName(const THighScoreEntry& row) {
  // Capped because the length byte may come from the file; 20 bytes from offset 3 end at 22, short
  // of the filler and the level.
  std::size_t len = std::min<std::size_t>(row.Bytes[HighScoreOffset::NameLength], HighScoreNameMax);
  auto first = row.Bytes.begin() + HighScoreOffset::Name;
  return Cp1252ToUtf8(std::string(first, first + len));
}

std::int32_t HighScoreLevel(const THighScoreEntry& row) { return GetI32(row.Bytes, HighScoreOffset::Level); }

void SetHighScoreScore(THighScoreEntry& row, std::int64_t score) {
  // Clamped before the cast, which would wrap: 70000 would otherwise be stored as 4464.
  PutU16(row.Bytes, HighScoreOffset::Score, static_cast<std::uint16_t>(std::clamp<std::int64_t>(score, 0, HighScoreMax)));
}

void SetHighScoreName(THighScoreEntry& row, const std::string& utf8Name) {
  std::string bytes = Utf8ToCp1252(utf8Name);
  // Cut after encoding, when one character is one byte: "Jörg Achterberg" counts 15 here, though
  // its UTF-8 form has 16.
  if (bytes.size() > HighScoreNameMax) bytes.resize(HighScoreNameMax);
  row.Bytes[HighScoreOffset::NameLength] = static_cast<std::uint8_t>(bytes.size());
  // Runs over all 20 places so that a shorter name leaves no rest of a longer one; rows are
  // compared byte by byte.
  for (std::size_t k = 0; k < HighScoreNameMax; ++k)
    row.Bytes[HighScoreOffset::Name + k] = k < bytes.size() ? static_cast<std::uint8_t>(bytes[k]) : 0;
}

void SetHighScoreLevel(THighScoreEntry& row, std::int32_t level) { PutI32(row.Bytes, HighScoreOffset::Level, level); }

THighScoreEntry MakeHighScoreEntry(std::int64_t score, const std::string& utf8Name, std::int32_t level) {
  THighScoreEntry row;
  SetHighScoreScore(row, score);
  SetHighScoreName(row, utf8Name);
  SetHighScoreLevel(row, level);
  return row;
}

TSettingsBytes SettingsRecordToBytes(const TSettingsRecord& r) {
  namespace O = SettingsOffset;
  TSettingsBytes b{};
  PutI32(b, O::Language, r.Language);
  PutI32(b, O::ScreenSize, r.ScreenSize);
  PutI32(b, O::ColorMode, r.ColorMode);
  b[O::Reserved12] = r.Reserved12;
  b[O::Reserved13] = r.Reserved13;
  b[O::Reserved14] = r.Reserved14;
  b[O::SoundOn] = r.SoundOn;
  // Two bytes per key: the tenth goes to 34 and 35, right before RememberedLevel at 36.
  for (std::size_t k = 0; k < r.PlayerKeys.size(); ++k) PutU16(b, O::PlayerKeys + 2 * k, r.PlayerKeys[k]);
  PutI32(b, O::RememberedLevel, r.RememberedLevel);
  PutI32(b, O::Rows, r.Rows);
  PutI32(b, O::ColumnsPerArmy, r.ColumnsPerArmy);
  b[O::RememberLevelArmy] = r.RememberLevelArmy;
  b[O::QuickChoiceWithMouse] = r.QuickChoiceWithMouse;
  std::copy(r.Reserved50.begin(), r.Reserved50.end(), b.begin() + O::Reserved50);
  PutI32(b, O::SoundSwitchable, r.SoundSwitchable);
  std::copy(r.Reserved56.begin(), r.Reserved56.end(), b.begin() + O::Reserved56);
  // Rows lie end to end: the twelfth starts at 148 + 11 * 28 = 456 and ends with the record at
  // 484.
  for (std::size_t i = 0; i < r.HighScores.size(); ++i)
    std::copy(r.HighScores[i].Bytes.begin(), r.HighScores[i].Bytes.end(),
              b.begin() + O::HighScores + i * HighScoreEntrySize);
  return b;
}

TSettingsRecord SettingsRecordFromBytes(const TSettingsBytes& b) {
  namespace O = SettingsOffset;
  TSettingsRecord r;
  r.Language = GetI32(b, O::Language);
  r.ScreenSize = GetI32(b, O::ScreenSize);
  r.ColorMode = GetI32(b, O::ColorMode);
  r.Reserved12 = b[O::Reserved12];
  r.Reserved13 = b[O::Reserved13];
  r.Reserved14 = b[O::Reserved14];
  r.SoundOn = b[O::SoundOn];
  for (std::size_t k = 0; k < r.PlayerKeys.size(); ++k) r.PlayerKeys[k] = GetU16(b, O::PlayerKeys + 2 * k);
  r.RememberedLevel = GetI32(b, O::RememberedLevel);
  r.Rows = GetI32(b, O::Rows);
  r.ColumnsPerArmy = GetI32(b, O::ColumnsPerArmy);
  r.RememberLevelArmy = b[O::RememberLevelArmy];
  r.QuickChoiceWithMouse = b[O::QuickChoiceWithMouse];
  std::copy_n(b.begin() + O::Reserved50, r.Reserved50.size(), r.Reserved50.begin());
  r.SoundSwitchable = GetI32(b, O::SoundSwitchable);
  std::copy_n(b.begin() + O::Reserved56, r.Reserved56.size(), r.Reserved56.begin());
  for (std::size_t i = 0; i < r.HighScores.size(); ++i)
    std::copy_n(b.begin() + O::HighScores + i * HighScoreEntrySize, HighScoreEntrySize, r.HighScores[i].Bytes.begin());
  return r;
}
