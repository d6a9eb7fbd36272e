/*
 * Carries the settings between the file, one private record and the shared globals. Loading fills
 * the record and then copies its fields out; saving copies the globals back into the same record
 * and writes it whole. A load must come before the first save, or the reserved bytes go out as
 * zeros.
 */
#include "settings/settings_file.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "platform/services.h"

// Both key copies take their length from the record, so a shorter shared array would be overrun.
static_assert(std::size(PlayerKeys) == std::tuple_size_v<decltype(TSettingsRecord::PlayerKeys)>);

namespace {

// The one record of the run: every byte read stays here until it is written back, so the
// reserved bytes survive whatever they hold.
TSettingsRecord SettingsRecord;

constexpr unsigned ErrorBoxFlags = 0x10;  // OK button, stop icon

// Looked up anew for each load and save, so a file named ZANBOR.DAT is written back under that
// name.
std::string SettingsPath() { return FindFileNoCase(".", SettingsFileName); }

}  // namespace

TIoStatus TryLoadSettings() {
  // A local buffer takes the read, so a file shorter than 484 bytes fails before the record or a
  // global is touched.
  TSettingsBytes bytes{};
  TIoStatus status = ReadFileStart(SettingsPath(), bytes.data(), bytes.size());
  if (!status.Ok()) return status;

  SettingsRecord = SettingsRecordFromBytes(bytes);
  const TSettingsRecord& r = SettingsRecord;
  HighScores = r.HighScores;
  Language = r.Language;
  ScreenSize = r.ScreenSize;
  ColorMode = r.ColorMode;
  SoundOn = r.SoundOn;
  std::copy(r.PlayerKeys.begin(), r.PlayerKeys.end(), PlayerKeys);
  RememberedLevel = r.RememberedLevel;
  Rows = r.Rows;
  ColumnsPerArmy = r.ColumnsPerArmy;
  RememberLevelArmy = r.RememberLevelArmy;
  QuickChoiceWithMouse = r.QuickChoiceWithMouse;
  SoundSwitchable = r.SoundSwitchable;
  return status;
}

TIoStatus TrySaveSettings() {
  TSettingsRecord& r = SettingsRecord;
  r.HighScores = HighScores;
  r.Language = Language;
  r.ScreenSize = ScreenSize;
  r.ColorMode = ColorMode;
  r.SoundOn = SoundOn;
  std::copy(PlayerKeys, PlayerKeys + r.PlayerKeys.size(), r.PlayerKeys.begin());
  r.RememberedLevel = RememberedLevel;
  r.Rows = Rows;
  r.ColumnsPerArmy = ColumnsPerArmy;
  r.RememberLevelArmy = RememberLevelArmy;
  r.QuickChoiceWithMouse = QuickChoiceWithMouse;
  r.SoundSwitchable = SoundSwitchable;
  r.Reserved14 = 0;

  TSettingsBytes bytes = SettingsRecordToBytes(r);
  return ReplaceFile(SettingsPath(), bytes.data(), bytes.size());
}

void LoadSettings() {
  TIoStatus status = TryLoadSettings();
  if (!status.Ok()) StopWithIoError(status);
}

void SaveSettings() {
  TIoStatus status = TrySaveSettings();
  if (!status.Ok()) StopWithIoError(status);
}

void StopWithIoError(const TIoStatus& status) {
  Services::Dialogs().MessageBox(status.Text(), "Application Error", ErrorBoxFlags);
  std::exit(1);
}
