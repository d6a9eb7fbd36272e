// The program killed in the middle of saving its settings: a child process saves new versions of the
// settings one after another and is killed at random moments. After every kill "zanbor.dat" is one
// whole version, the last one saved or the one being saved, and at most the one temporary file of
// the save that was cut off lies beside it (none when the file is written in place).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "settings/first_settings.h"
#include "settings/settings_file.h"

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

namespace {

constexpr int Kills = 40;

// Version v of the settings: every field and every high-score row depends on v.
void SetVersion(int v) {
  Language = v;
  ScreenSize = 7 * v;
  ColorMode = ~v;
  SoundOn = static_cast<Flag>(v);
  for (int k = 0; k < 10; ++k) PlayerKeys[k] = static_cast<std::uint16_t>(v + k);
  RememberedLevel = v;
  Rows = v ^ 0x5555;
  ColumnsPerArmy = -v;
  RememberLevelArmy = static_cast<Flag>(v & 1);
  QuickChoiceWithMouse = static_cast<Flag>((v >> 1) & 1);
  SoundSwitchable = 3 * v;
  for (int i = 0; i < HighScoreCount; ++i)
    HighScores[i] = MakeHighScoreEntry((13 * v + i) % 65536, "v" + std::to_string(v) + " Jörg " + std::to_string(i),
                                       v + i);
}

Bytes ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

// The version a file holds, read from the remembered level (offset 36).
int VersionOf(const Bytes& b) {
  return static_cast<int>(b[36] | (b[37] << 8) | (b[38] << 16) | (static_cast<std::uint32_t>(b[39]) << 24));
}

class KillSave : public testing::Test {
 protected:
  void SetUp() override {
    home_ = fs::current_path();
    std::string pattern = (fs::temp_directory_path() / "zanbor-killsave-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    for (const char* sub : {"live", "reference", "before"}) fs::create_directory(dir_ / sub);

    // The shared settings as they were, kept to be given back at the end.
    fs::current_path(dir_ / "before");
    ASSERT_TRUE(TrySaveSettings().Ok());

    // Version 0: the shipped file with odd reserved bytes, which every later save carries on.
    TSettingsRecord first = FirstSettingsRecord();
    first.Reserved12 = 0x12;
    first.Reserved50 = {0x50, 0x51};
    for (std::size_t i = 0; i < first.Reserved56.size(); ++i) first.Reserved56[i] = static_cast<std::uint8_t>(i);
    first.RememberedLevel = 0;
    const TSettingsBytes bytes = SettingsRecordToBytes(first);
    for (const char* sub : {"live", "reference"})
      ASSERT_TRUE(ReplaceFile((dir_ / sub / SettingsFileName).string(), bytes.data(), bytes.size()).Ok());
    fs::current_path(dir_ / "reference");
    ASSERT_TRUE(TryLoadSettings().Ok());
  }

  void TearDown() override {
    fs::current_path(dir_ / "before");
    EXPECT_TRUE(TryLoadSettings().Ok());
    fs::current_path(home_);
    fs::remove_all(dir_);
  }

  // The file a whole save of version v makes, saved by this process in the reference folder (the
  // current folder of the test).
  const Bytes& Expected(int v) {
    auto it = expected_.find(v);
    if (it != expected_.end()) return it->second;
    SetVersion(v);
    EXPECT_TRUE(TrySaveSettings().Ok());
    return expected_[v] = ReadAll(dir_ / "reference" / SettingsFileName);
  }

  // A child that loads the live file and saves versions first, first + 1, ... until it is killed,
  // writing one byte to `report` after each save that returned.
  [[noreturn]] void SaveForever(int first, int report) {
    fs::current_path(dir_ / "live");
    if (!TryLoadSettings().Ok()) ::_exit(2);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    for (int v = first; std::chrono::steady_clock::now() < deadline; ++v) {
      SetVersion(v);
      if (!TrySaveSettings().Ok()) ::_exit(3);
      const char done = 1;
      if (::write(report, &done, 1) != 1) ::_exit(4);
    }
    ::_exit(5);
  }

  std::vector<std::string> Strays() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir_ / "live"))
      if (e.path().filename() != SettingsFileName) names.push_back(e.path().filename().string());
    return names;
  }

  void KillWhileSaving(bool inPlace);

  fs::path home_, dir_;
  std::map<int, Bytes> expected_;
};

void KillSave::KillWhileSaving(bool inPlace) {
  std::mt19937 rng(2024);
  int onDisk = 0;  // the version the live file holds
  for (int kill = 0; kill < Kills; ++kill) {
    SCOPED_TRACE(::testing::Message() << "kill " << kill);
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    const int first = onDisk + 1;
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(pipeFds[0]);
      SaveForever(first, pipeFds[1]);
    }
    ::close(pipeFds[1]);

    // Let it finish a few saves (or none), then kill it somewhere inside the next one.
    const int waitFor = std::uniform_int_distribution<int>(0, 3)(rng);
    int saved = 0;
    char byte;
    while (saved < waitFor && ::read(pipeFds[0], &byte, 1) == 1) ++saved;
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 4000)(rng)));
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    while (::read(pipeFds[0], &byte, 1) == 1) ++saved;
    ::close(pipeFds[0]);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the saving child ended by itself: " << status;

    const Bytes now = ReadAll(dir_ / "live" / SettingsFileName);
    ASSERT_EQ(now.size(), SettingsRecordSize);
    const int v = VersionOf(now);
    // The last save that returned is on disk, or the one after it if its rename was done.
    const int lastDone = saved > 0 ? first + saved - 1 : onDisk;
    ASSERT_TRUE(v == lastDone || v == lastDone + 1) << "version " << v << " after " << lastDone;
    ASSERT_EQ(now, Expected(v)) << "version " << v << " is torn";
    onDisk = v;

    const std::vector<std::string> strays = Strays();
    ASSERT_LE(strays.size(), inPlace ? 0u : 1u) << "temporary files: " << strays.size() << ", e.g. " << strays.front();
    for (const std::string& name : strays) EXPECT_EQ(name.rfind("zanbor.dat.new-", 0), 0u) << name;
  }
  EXPECT_GT(onDisk, Kills / 2) << "the saves hardly ever finished between the kills";
  if (inPlace) {
    EXPECT_EQ(ReadAll(dir_ / "other-name.dat"), ReadAll(dir_ / "live" / SettingsFileName));
  }
}

TEST_F(KillSave, TheFileIsAlwaysOneWholeVersion) { KillWhileSaving(false); }

// A file with a second hard link is written in place: one write of the record over the old one.
TEST_F(KillSave, TheFileWrittenInPlaceIsAlwaysOneWholeVersion) {
  fs::create_hard_link(dir_ / "live" / SettingsFileName, dir_ / "other-name.dat");
  KillWhileSaving(true);
}

// What a killed save leaves goes at the next save; a temporary file that a running save holds, and
// files that only look alike, stay.
TEST_F(KillSave, TheNextSaveRemovesOnlyLeftovers) {
  const fs::path live = dir_ / "live";
  for (const char* name :
       {"zanbor.dat.new-Ab12Cd", "zanbor.dat.new-Xy34Zw", "zanbor.dat.new-mine", "other.new-Qr56St"})
    std::ofstream(live / name) << "part of a save";
  const int held = ::open((live / "zanbor.dat.new-Xy34Zw").c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);

  const Bytes want = Expected(7);
  fs::current_path(live);
  SetVersion(7);
  EXPECT_TRUE(TrySaveSettings().Ok());
  ::close(held);

  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(live)) names.insert(e.path().filename().string());
  EXPECT_EQ(names, (std::set<std::string>{"zanbor.dat", "zanbor.dat.new-Xy34Zw", "zanbor.dat.new-mine",
                                          "other.new-Qr56St"}));
  EXPECT_EQ(ReadAll(live / SettingsFileName), want);
}

}  // namespace
