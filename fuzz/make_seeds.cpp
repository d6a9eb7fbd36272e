// Writes the seed corpus of fuzz_settings from the first settings file's own record:
//   fuzz_seeds <folder>
// The shipped file, files with the rows at their limits and odd bytes in the reserved places,
// a short file, an empty file and one longer than the record.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "settings/first_settings.h"

namespace {

bool Write(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  return std::fclose(f) == 0 && ok;
}

std::vector<std::uint8_t> Bytes(const TSettingsRecord& r) {
  TSettingsBytes b = SettingsRecordToBytes(r);
  return {b.begin(), b.end()};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: fuzz_seeds <folder>\n");
    return 2;
  }
  const std::filesystem::path dir(argv[1]);
  const TSettingsRecord first = FirstSettingsRecord();

  // Rows at their limits: saturated and negative scores, names of 20 bytes and longer, every
  // Windows-1252 letter above 0x7F, extreme levels.
  TSettingsRecord limits = first;
  limits.HighScores[0] = MakeHighScoreEntry(1'000'000, "Œuvre Šťastný Ærø €…™", 2'147'483'647);
  limits.HighScores[1] = MakeHighScoreEntry(-5, "", -2'147'483'647 - 1);
  limits.HighScores[2] = MakeHighScoreEntry(65535, "abcdefghijklmnopqrstuvwxyz", 0);
  limits.HighScores[3] = MakeHighScoreEntry(1, "日本語 — ünïcödé", 1);

  // Raw bytes no save would write: length bytes above 20, unassigned code-page bytes, filler set,
  // reserved bytes full, fields out of their ranges.
  TSettingsRecord odd = first;
  odd.Language = 99;
  odd.ScreenSize = -1;
  odd.ColorMode = 0;
  odd.Reserved12 = odd.Reserved13 = odd.Reserved14 = 0xFF;
  odd.Reserved50 = {0xFF, 0xFF};
  odd.Reserved56.fill(0xAA);
  odd.Rows = 1000;
  odd.ColumnsPerArmy = -8;
  odd.HighScores[0].Bytes[HighScoreOffset::NameLength] = 255;
  odd.HighScores[1].Bytes[HighScoreOffset::NameLength] = 21;
  for (std::uint8_t b : {0x81, 0x8D, 0x8F, 0x90, 0x9D, 0x00, 0x7F})
    odd.HighScores[2].Bytes[HighScoreOffset::Name + (b % 20)] = b;
  odd.HighScores[2].Bytes[HighScoreOffset::NameLength] = 20;
  odd.HighScores[3].Bytes[HighScoreOffset::Filler] = 0x5A;

  std::vector<std::uint8_t> longer = Bytes(first);
  longer.insert(longer.end(), 16, 0x42);
  const std::vector<std::uint8_t> shipped = Bytes(first);

  bool ok = Write(dir / "first.dat", shipped) && Write(dir / "limits.dat", Bytes(limits)) &&
            Write(dir / "odd.dat", Bytes(odd)) &&
            Write(dir / "short.dat", {shipped.begin(), shipped.begin() + 148}) && Write(dir / "empty.dat", {}) &&
            Write(dir / "longer.dat", longer);
  if (!ok) {
    std::fprintf(stderr, "fuzz_seeds: cannot write into %s\n", dir.c_str());
    return 1;
  }
  return 0;
}
