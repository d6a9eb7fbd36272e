// Any bytes as the settings file "zanbor.dat": loaded, every high-score row decoded and encoded
// again, saved and loaded again. Nothing may crash, a short file must be refused without changing
// anything, and what is saved must be the bytes that were read (the rewritten rows aside).

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/cp1252.h"
#include "settings/settings_file.h"

namespace fs = std::filesystem;

namespace {

// The spellings the file may have; the loader finds each and the save keeps it.
const char* const FileNames[] = {"zanbor.dat", "ZANBOR.DAT", "Zanbor.Dat"};

// The loader works in the current folder: each input runs in a folder of its own, and the fuzzer's
// own paths (corpus, crash files) stay relative to the folder it was started in.
fs::path Folder, StartFolder;

void Check(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "fuzz_settings: %s\n", what);
  fs::current_path(StartFolder);
  std::error_code ec;
  fs::remove_all(Folder, ec);
  std::abort();
}

struct InFolder {
  InFolder() { fs::current_path(Folder); }
  ~InFolder() { fs::current_path(StartFolder); }
};

// An oracle of its own, not the codec's decoder: well-formed UTF-8 of one to four bytes a character.
bool IsUtf8(const std::string& s) {
  for (std::size_t i = 0; i < s.size();) {
    const auto lead = static_cast<unsigned char>(s[i]);
    std::size_t len = 0;
    char32_t cp = 0, min = 0;
    if (lead < 0x80) len = 1, cp = lead;
    else if ((lead & 0xE0) == 0xC0) len = 2, cp = lead & 0x1F, min = 0x80;
    else if ((lead & 0xF0) == 0xE0) len = 3, cp = lead & 0x0F, min = 0x800;
    else if ((lead & 0xF8) == 0xF0) len = 4, cp = lead & 0x07, min = 0x10000;
    else return false;
    if (i + len > s.size()) return false;
    for (std::size_t k = 1; k < len; ++k) {
      const auto b = static_cast<unsigned char>(s[i + k]);
      if ((b & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (b & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += len;
  }
  return true;
}

void WriteWhole(const fs::path& path, const std::uint8_t* data, std::size_t size) {
  FILE* f = std::fopen(path.c_str(), "wb");
  Check(f != nullptr, "cannot make the input file");
  Check(size == 0 || std::fwrite(data, 1, size, f) == size, "cannot write the input file");
  Check(std::fclose(f) == 0, "cannot close the input file");
}

std::vector<std::uint8_t> ReadWhole(const fs::path& path) {
  std::vector<std::uint8_t> out;
  FILE* f = std::fopen(path.c_str(), "rb");
  Check(f != nullptr, "the saved file is missing");
  int c;
  while ((c = std::fgetc(f)) != EOF) out.push_back(static_cast<std::uint8_t>(c));
  std::fclose(f);
  return out;
}

std::vector<std::string> FolderEntries() {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(Folder)) names.push_back(e.path().filename().string());
  return names;
}

void ClearFolder() {
  for (const std::string& name : FolderEntries()) fs::remove_all(Folder / name);
}

// The row setters on values taken from the input: the score saturates, the name is cut at 20
// bytes and always reads back as well-formed text that encodes to the same bytes.
void RowCodec(const std::uint8_t* data, std::size_t size) {
  std::int64_t score = 0;
  if (size > 0) std::memcpy(&score, data, std::min<std::size_t>(size, sizeof score));
  std::int32_t level = static_cast<std::int32_t>(score >> 17);
  const std::size_t skip = std::min<std::size_t>(size, sizeof score);
  std::string raw;
  if (size > skip) raw.assign(reinterpret_cast<const char*>(data) + skip, std::min<std::size_t>(size - skip, 80));

  const THighScoreEntry row = MakeHighScoreEntry(score, raw, level);
  Check(HighScoreScore(row) == std::clamp<std::int64_t>(score, 0, HighScoreMax), "score not saturated");
  Check(HighScoreLevel(row) == level, "level changed");
  Check(row.Bytes[HighScoreOffset::NameLength] <= HighScoreNameMax, "name longer than 20 bytes");
  Check(row.Bytes[HighScoreOffset::Filler] == 0, "filler not cleared");
  const std::string name = HighScoreName(row);
  Check(IsUtf8(name), "a name that is not UTF-8");
  Check(MakeHighScoreEntry(score, name, level) == row, "a name does not encode back to its bytes");
}

// Each row as the high-score window reads it and writes it again: the same score, name and level,
// and the same name bytes.
THighScoreEntry ReencodeRow(const THighScoreEntry& row) {
  const std::uint16_t score = HighScoreScore(row);
  const std::string name = HighScoreName(row);
  const std::int32_t level = HighScoreLevel(row);
  Check(IsUtf8(name), "a stored name does not read as UTF-8");

  const THighScoreEntry again = MakeHighScoreEntry(score, name, level);
  Check(HighScoreScore(again) == score, "score changed by a rewrite");
  Check(HighScoreLevel(again) == level, "level changed by a rewrite");
  Check(HighScoreName(again) == name, "name changed by a rewrite");
  const std::size_t len = std::min<std::size_t>(row.Bytes[HighScoreOffset::NameLength], HighScoreNameMax);
  Check(again.Bytes[HighScoreOffset::NameLength] == len, "name length changed by a rewrite");
  Check(std::equal(row.Bytes.begin() + HighScoreOffset::Name, row.Bytes.begin() + HighScoreOffset::Name + len,
                   again.Bytes.begin() + HighScoreOffset::Name),
        "name bytes changed by a rewrite");
  return again;
}

void Sentinels() {
  Language = ScreenSize = ColorMode = RememberedLevel = Rows = ColumnsPerArmy = SoundSwitchable = -12345;
  SoundOn = RememberLevelArmy = QuickChoiceWithMouse = 0xA5;
  std::fill(PlayerKeys, PlayerKeys + 10, 0xBEEF);
  HighScores.fill(MakeHighScoreEntry(7, "sentinel", 7));
}

bool SentinelsKept() {
  return Language == -12345 && ScreenSize == -12345 && ColorMode == -12345 && RememberedLevel == -12345 &&
         Rows == -12345 && ColumnsPerArmy == -12345 && SoundSwitchable == -12345 && SoundOn == 0xA5 &&
         RememberLevelArmy == 0xA5 && QuickChoiceWithMouse == 0xA5 &&
         std::all_of(PlayerKeys, PlayerKeys + 10, [](std::uint16_t k) { return k == 0xBEEF; }) &&
         std::all_of(HighScores.begin(), HighScores.end(),
                     [](const THighScoreEntry& e) { return e == MakeHighScoreEntry(7, "sentinel", 7); });
}

// Saves the shared settings; the folder then holds the one file under its name, and it is `expected`.
void SaveAndCompare(const std::string& fileName, const TSettingsRecord& expected) {
  Check(TrySaveSettings().Ok(), "the save failed");
  Check(FolderEntries() == std::vector<std::string>{fileName}, "the save left another file or renamed it");
  const std::vector<std::uint8_t> saved = ReadWhole(Folder / fileName);
  const TSettingsBytes want = SettingsRecordToBytes(expected);
  Check(saved.size() == SettingsRecordSize && std::equal(saved.begin(), saved.end(), want.begin()),
        "the saved file is not the record");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // A folder of its own in memory where there is one: every save syncs the file and the folder.
  const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
  std::string pattern = (base / "zanbor-fuzz-XXXXXX").string();
  Check(::mkdtemp(pattern.data()) != nullptr, "cannot make a temporary folder");
  Folder = pattern;
  StartFolder = fs::current_path();
  std::atexit([] {
    std::error_code ec;
    fs::remove_all(Folder, ec);
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  RowCodec(data, size);

  const InFolder here;
  ClearFolder();
  unsigned sum = 0;
  for (std::size_t i = 0; i < size; ++i) sum += data[i];
  const std::string fileName = FileNames[sum % 3];
  WriteWhole(Folder / fileName, data, size);

  Sentinels();
  const TIoStatus status = TryLoadSettings();
  if (size < SettingsRecordSize) {
    Check(status.Error == TIoError::ReadBeyondEnd, "a short file not refused as read beyond end");
    Check(SentinelsKept(), "a refused file changed the settings");
    return 0;
  }
  Check(status.Ok(), "a whole file not loaded");

  TSettingsBytes read{};
  std::copy_n(data, SettingsRecordSize, read.begin());
  const TSettingsRecord record = SettingsRecordFromBytes(read);
  Check(SettingsRecordToBytes(record) == read, "the record does not give back its bytes");
  Check(Language == record.Language && ScreenSize == record.ScreenSize && ColorMode == record.ColorMode &&
            SoundOn == record.SoundOn && RememberedLevel == record.RememberedLevel && Rows == record.Rows &&
            ColumnsPerArmy == record.ColumnsPerArmy && RememberLevelArmy == record.RememberLevelArmy &&
            QuickChoiceWithMouse == record.QuickChoiceWithMouse && SoundSwitchable == record.SoundSwitchable &&
            std::equal(PlayerKeys, PlayerKeys + 10, record.PlayerKeys.begin()) && HighScores == record.HighScores,
        "the settings are not what the file holds");

  // Saved as read: every byte comes back but byte 14, which the save clears.
  TSettingsRecord expected = record;
  expected.Reserved14 = 0;
  SaveAndCompare(fileName, expected);

  // Saved after every row has been read and written again as the high-score window does.
  for (int i = 0; i < HighScoreCount; ++i) expected.HighScores[i] = HighScores[i] = ReencodeRow(HighScores[i]);
  SaveAndCompare(fileName, expected);

  Sentinels();
  Check(TryLoadSettings().Ok(), "the saved file does not load");
  Check(HighScores == expected.HighScores && Language == expected.Language, "the saved file loads differently");
  return 0;
}
