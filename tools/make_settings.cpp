// Writes the settings file that ships with the game, unless its folder already holds one.
//   make_settings <path of zanbor.dat>
#include <cstdio>
#include <filesystem>
#include <string>

#include "settings/file_io.h"
#include "settings/first_settings.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_settings <path of zanbor.dat>\n");
    return 2;
  }
  std::filesystem::path target(argv[1]);
  std::string folder = target.has_parent_path() ? target.parent_path().string() : ".";
  std::string found = FindFileNoCase(folder, target.filename().string());
  std::error_code ec;
  if (std::filesystem::exists(std::filesystem::path(folder) / found, ec)) return 0;  // never overwrite

  TSettingsBytes bytes = SettingsRecordToBytes(FirstSettingsRecord());
  TIoStatus status = ReplaceFile(target.string(), bytes.data(), bytes.size());
  if (!status.Ok()) {
    std::fprintf(stderr, "make_settings: %s: %s\n", target.c_str(), status.Text().c_str());
    return 1;
  }
  std::printf("Made the first settings file %s\n", target.c_str());
  return 0;
}
