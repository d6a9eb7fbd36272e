/*
 * Checks the 484-byte settings record, its high-score rows and the saving and loading of
 * "zanbor.dat" against real files. Most file tests write known bytes, load them into the shared
 * settings, change a value, save, and compare the file byte for byte with an expected copy. The
 * fixture gives each test a new current folder, but it does not restore the shared settings, so a
 * test has to load or set the values it relies on. Cases that need another user, a file-size limit
 * or the end of the program run in a child process, which inherits the loaded settings and reports
 * back through its exit code.
 */
#include "settings/settings_file.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <vector>

#include "platform/cp1252.h"
#include "platform/services.h"
#include "settings/first_settings.h"

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

namespace {

// Each test runs in a folder of its own as the current directory.
class SettingsFolder : public testing::Test {
 protected:
  void SetUp() override {
    home_ = fs::current_path();
    std::string pattern = (fs::temp_directory_path() / "zanbor-settings-XXXXXX").string();
    // mkdtemp replaces the X's inside the string itself, so it needs a writable buffer, and
    // afterwards pattern holds the real folder name.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    fs::current_path(dir_);
  }
  void TearDown() override {
    // The current folder belongs to the whole process, so it is set back before the test's folder
    // is deleted; later tests would otherwise start in a folder that no longer exists.
    fs::current_path(home_);
    // Some tests take write permission from folders, and without it a user who is not root could
    // not delete the files in them.
    MakeWritable(dir_);
    fs::remove_all(dir_);
  }

  static void MakeWritable(const fs::path& dir) {
    // The top folder comes first because its entries cannot be listed without read permission. In
    // the loop a subfolder gets its permissions before the iterator steps into it, and links are
    // skipped because changing permissions through a link would change its target.
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
    for (const auto& e : fs::recursive_directory_iterator(dir))
      if (e.is_directory() && !e.is_symlink()) fs::permissions(e.path(), fs::perms::owner_all, fs::perm_options::add);
  }
  // Empties the test's folder for the next case of a table.
  void Clear() {
    // The previous case may have left its folders read-only, which would make the removal fail.
    MakeWritable(dir_);
    for (const auto& e : fs::directory_iterator(dir_)) fs::remove_all(e.path());
  }

  static void Write(const std::string& name, const Bytes& b) {
    // Opening truncates an existing file, and the temporary stream closes at the end of the
    // statement, so the bytes can be read by the next step.
    std::ofstream(name, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
  }
  static Bytes Read(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    // A file that cannot be opened gives an empty vector, not an error, so a comparison with
    // expected bytes fails as it should.
    return Bytes(std::istreambuf_iterator<char>(in), {});
  }
  static std::set<std::string> Entries() {
    std::set<std::string> names;
    // Only names directly in the folder are listed, not those in subfolders. The set makes
    // comparisons independent of the order in which the folder returns them.
    for (const auto& e : fs::directory_iterator(".")) names.insert(e.path().filename().string());
    return names;
  }
  // Starts a case afresh: the file holds `original`, loaded, and the language changed to Spanish.
  // Returns what the save must write.
  Bytes LoadAndChangeTheLanguage(const Bytes& original) {
    Clear();
    Write("zanbor.dat", original);
    EXPECT_TRUE(TryLoadSettings().Ok());
    // Changed after the load, which would otherwise overwrite it with the file's value.
    Language = 2;
    Bytes expected = original;
    // A save writes byte 14 as zero whatever the file held. The language is a little-endian 32-bit
    // number at offset 0, so 2 becomes the bytes 2, 0, 0, 0.
    expected[14] = 0;
    expected[0] = 2, expected[1] = expected[2] = expected[3] = 0;
    return expected;
  }
  static std::set<std::string> Entries(const fs::path& dir) {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
    return names;
  }
  static ino_t Inode(const fs::path& path) {
    struct stat st {};
    // stat follows links, so a link gives the inode of the file it names. An unchanged number
    // after a save shows that the file was written in place, since renaming a new file over it
    // would bring a new inode. 0 means there is no such file.
    return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
  }

  fs::path home_, dir_;
};

// Runs `body` in a child process and gives what it returned, or -1 when the child did not end by
// itself (a signal killed it). The child starts with the default action of SIGXFSZ, which ends a
// process that writes beyond its file-size limit.
int InChild(const std::function<int()>& body) {
  const pid_t child = ::fork();
  // The child leaves through _exit, so it neither runs the test program's exit handlers nor
  // flushes output buffers copied from the parent. Expectations that fail inside body are not
  // counted by the parent; only the exit code is.
  if (child == 0) {
    ::signal(SIGXFSZ, SIG_DFL);
    ::_exit(body());
  }
  int status = 0;
  // -2 sets a failed fork or wait apart from a child killed by a signal. An exit status carries
  // only eight bits, so body should return 0 to 255.
  if (child < 0 || ::waitpid(child, &status, 0) != child) return -2;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The same as a user who is not root, for whom file modes hold: when the tests run as root (as in
// CI), the current folder is given to the user nobody and the child becomes that user.
int AsUserWhoIsNotRoot(const std::function<int()>& body) {
  constexpr uid_t Nobody = 65534;
  const bool root = ::geteuid() == 0;
  if (root) {
    // Ownership changes in the parent, while it still has the right to do so. lchown changes a
    // link itself and not its target; a target inside the folder is reached as an entry of its
    // own.
    EXPECT_EQ(::lchown(".", Nobody, Nobody), 0);
    for (const auto& e : fs::recursive_directory_iterator("."))
      EXPECT_EQ(::lchown(e.path().c_str(), Nobody, Nobody), 0) << e.path();
  }
  return InChild([&] {
    // The groups go first and the user last, because after setuid the process no longer has the
    // right to change its groups. 100 means that the switch failed and 101 that the child still
    // has root's rights; body is not run in either case.
    if (root && (::setgroups(0, nullptr) != 0 || ::setgid(Nobody) != 0 || ::setuid(Nobody) != 0)) return 100;
    if (::geteuid() == 0) return 101;
    return body();
  });
}

// The error as a plain number, so that it can travel through a child's exit code and be compared
// with Code().
int SaveResult() { return static_cast<int>(TrySaveSettings().Error); }
int Code(TIoError e) { return static_cast<int>(e); }

// A record whose bytes follow a pattern, so that every field and reserved byte holds something
// odd: language 0x5F2A.., a name length byte above 20, a non-zero byte 14.
Bytes PatternFile(std::size_t size = SettingsRecordSize) {
  Bytes b(size);
  // 37 is odd, so any 256 neighbouring bytes all differ and a field read from a wrong nearby
  // offset shows up. Byte 14 is 14 * 37 + 11 = 529, stored as 17.
  for (std::size_t i = 0; i < size; ++i) b[i] = static_cast<std::uint8_t>(i * 37 + 11);
  return b;
}

TSettingsBytes ToArray(const Bytes& b) {
  TSettingsBytes a{};
  // Takes the first bytes of b, which must hold at least a whole record.
  std::copy_n(b.begin(), a.size(), a.begin());
  return a;
}

std::uint32_t Le(const Bytes& b, std::size_t at, int size) {
  std::uint32_t v = 0;
  // Lowest byte first: the bytes 14 13 12 11 (hex) give 0x11121314. size may be 1 to 4.
  for (int k = 0; k < size; ++k) v |= std::uint32_t(b[at + k]) << (8 * k);
  return v;
}

TEST(SettingsRecord, KeepsEveryByteFromBytesToRecordAndBack) {
  TSettingsBytes bytes = ToArray(PatternFile());
  // Byte 14 must survive here too: the two conversions keep it, and its zeroing belongs to the
  // save.
  EXPECT_EQ(SettingsRecordToBytes(SettingsRecordFromBytes(bytes)), bytes);
}

TEST(SettingsRecord, PutsEachFieldAtItsOffset) {
  TSettingsRecord r;
  r.Language = 0x11121314;
  // A negative value shows the two's complement form in the file: -2 is expected as 0xFFFFFFFE.
  r.ScreenSize = -2;
  r.ColorMode = 0x21222324;
  r.Reserved12 = 0xA1;
  r.Reserved13 = 0xA2;
  r.Reserved14 = 0xA3;
  r.SoundOn = 0xA4;
  for (int k = 0; k < 10; ++k) r.PlayerKeys[k] = static_cast<std::uint16_t>(0x3100 + k);
  r.RememberedLevel = 0x41424344;
  r.Rows = 0x51525354;
  r.ColumnsPerArmy = 0x61626364;
  r.RememberLevelArmy = 0xB1;
  r.QuickChoiceWithMouse = 0xB2;
  r.Reserved50 = {0xC1, 0xC2};
  r.SoundSwitchable = 0x71727374;
  r.Reserved56.fill(0xD5);
  // Each row gets its own fill byte, 0xE0 to 0xEB, so the checks at 175 and 176 catch a row that
  // is not exactly 28 bytes long.
  for (int i = 0; i < HighScoreCount; ++i) r.HighScores[i].Bytes.fill(static_cast<std::uint8_t>(0xE0 + i));

  TSettingsBytes a = SettingsRecordToBytes(r);
  Bytes b(a.begin(), a.end());
  struct Field {
    std::size_t offset;
    int size;
    std::uint32_t value;
  };
  // Longer runs are checked at both ends: the reserved bytes at 56 and 147, the first row at 148
  // and 175, and the last row at 148 + 11 * 28 = 456 and 483, the final byte of the record.
  const Field fields[] = {
      {0, 4, 0x11121314},  {4, 4, 0xFFFFFFFE},  {8, 4, 0x21222324},  {12, 1, 0xA1},        {13, 1, 0xA2},
      {14, 1, 0xA3},       {15, 1, 0xA4},       {16, 2, 0x3100},     {34, 2, 0x3109},      {36, 4, 0x41424344},
      {40, 4, 0x51525354}, {44, 4, 0x61626364}, {48, 1, 0xB1},       {49, 1, 0xB2},        {50, 1, 0xC1},
      {51, 1, 0xC2},       {52, 4, 0x71727374}, {56, 1, 0xD5},       {147, 1, 0xD5},       {148, 1, 0xE0},
      {175, 1, 0xE0},      {176, 1, 0xE1},      {148 + 11 * 28, 1, 0xEB}, {483, 1, 0xEB},
  };
  for (const Field& f : fields) EXPECT_EQ(Le(b, f.offset, f.size), f.value) << "offset " << f.offset;
  // The keys are two bytes each from offset 16, so key 10 lies at 16 + 2 * 9 = 34.
  for (int n = 1; n <= 10; ++n) EXPECT_EQ(Le(b, 16 + 2 * (n - 1), 2), 0x3100u + n - 1) << "key " << n;
}

TEST(HighScoreRow, StoresScoreNameAndLevel) {
  // A row is 28 bytes: the score in bytes 0 and 1, the name's length in byte 2, up to 20 name
  // bytes from byte 3, a filler at 23 and the level in bytes 24 to 27. The name here takes five
  // bytes in UTF-8 but four in Windows-1252, and the length byte counts the latter.
  THighScoreEntry row = MakeHighScoreEntry(1234, "J\u00f6rg", -7);
  EXPECT_EQ(Le(Bytes(row.Bytes.begin(), row.Bytes.end()), 0, 2), 1234u);
  EXPECT_EQ(row.Bytes[2], 4);
  EXPECT_EQ(std::string(row.Bytes.begin() + 3, row.Bytes.begin() + 7), "J\xf6rg");
  EXPECT_EQ(Le(Bytes(row.Bytes.begin(), row.Bytes.end()), 24, 4), 0xFFFFFFF9u);
  EXPECT_EQ(HighScoreScore(row), 1234);
  EXPECT_EQ(HighScoreName(row), "J\u00f6rg");
  EXPECT_EQ(HighScoreLevel(row), -7);
}

TEST(HighScoreRow, ScoreAbove65535IsStoredAs65535) {
  // 65536 + 44 would come out as 44 if the score were merely cut to 16 bits, and five thousand
  // million does not fit in 32 bits. Negative scores become 0.
  const std::pair<std::int64_t, std::uint16_t> cases[] = {
      {0, 0}, {44, 44}, {65535, 65535}, {65536, 65535}, {65536 + 44, 65535}, {5000000000LL, 65535}, {-3, 0}};
  for (auto [score, stored] : cases) {
    THighScoreEntry row;
    SetHighScoreScore(row, score);
    EXPECT_EQ(HighScoreScore(row), stored) << score;
  }
}

TEST(HighScoreRow, NameIsEncodedAndCutAtTwentyBytes) {
  struct Case {
    std::string name;
    std::string stored;  // Windows-1252 bytes
  };
  // The last case has a euro sign, which Windows-1252 stores as 0x80, and a character it lacks,
  // which becomes a question mark.
  const Case cases[] = {
      {"", ""},
      {"Pim Pamelot", "Pim Pamelot"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXY", "ABCDEFGHIJKLMNOPQRST"},
      {"\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9"
       "\u00e9\u00e9\u00e9",
       std::string(20, '\xe9')},  // 22 two-byte characters: cut by characters, not by UTF-8 bytes
      {"\u20ac 5 \u65e5", "\x80 5 ?"},
  };
  for (const Case& c : cases) {
    THighScoreEntry row;
    // A known fill makes a write past the 20 name bytes visible at byte 23.
    row.Bytes.fill(0x77);
    SetHighScoreName(row, c.name);
    EXPECT_EQ(row.Bytes[2], c.stored.size()) << c.name;
    EXPECT_EQ(std::string(row.Bytes.begin() + 3, row.Bytes.begin() + 3 + c.stored.size()), c.stored);
    EXPECT_EQ(HighScoreName(row), Cp1252ToUtf8(c.stored));
    EXPECT_EQ(row.Bytes[23], 0x77) << "the filler is not part of the name";
  }
}

TEST(HighScoreRow, LengthByteAboveTwentyReadsAsTwenty) {
  THighScoreEntry row;
  // Trusting a length of 25 would take in the filler and the start of the level, here X and Y, so
  // the reader has to stop at 20.
  row.Bytes[2] = 25;
  for (int k = 0; k < 20; ++k) row.Bytes[3 + k] = static_cast<std::uint8_t>('a' + k);
  row.Bytes[23] = 'X';
  row.Bytes[24] = 'Y';
  EXPECT_EQ(HighScoreName(row), "abcdefghijklmnopqrst");
}

TEST_F(SettingsFolder, LoadFillsTheSharedSettingsAndSaveGivesTheSameBytesExceptByte14) {
  Bytes original = PatternFile();
  // If the pattern held zero here, the zeroing of byte 14 expected below would prove nothing.
  ASSERT_NE(original[14], 0);
  Write("zanbor.dat", original);

  ASSERT_TRUE(TryLoadSettings().Ok());
  EXPECT_EQ(std::uint32_t(Language), Le(original, 0, 4));
  EXPECT_EQ(std::uint32_t(ScreenSize), Le(original, 4, 4));
  EXPECT_EQ(std::uint32_t(ColorMode), Le(original, 8, 4));
  EXPECT_EQ(SoundOn, original[15]);
  EXPECT_EQ(PlayerKeys[0], Le(original, 16, 2));
  EXPECT_EQ(PlayerKeys[9], Le(original, 34, 2));
  EXPECT_EQ(std::uint32_t(RememberedLevel), Le(original, 36, 4));
  EXPECT_EQ(std::uint32_t(Rows), Le(original, 40, 4));
  EXPECT_EQ(std::uint32_t(ColumnsPerArmy), Le(original, 44, 4));
  EXPECT_EQ(RememberLevelArmy, original[48]);
  EXPECT_EQ(QuickChoiceWithMouse, original[49]);
  EXPECT_EQ(std::uint32_t(SoundSwitchable), Le(original, 52, 4));
  // Compares all twelve rows in one run, 12 * 28 = 336 bytes, which relies on the rows lying next
  // to each other in memory.
  EXPECT_TRUE(std::equal(HighScores[0].Bytes.begin(), HighScores[11].Bytes.end(), original.begin() + 148));
  // Byte 150 is the first row's length byte, 185 in the pattern. The name must therefore read as
  // 20 characters, while the save below must still write the 185 back unchanged.
  ASSERT_GT(original[150], 20);
  EXPECT_EQ(Utf8ToCp1252(HighScoreName(HighScores[0])).size(), 20u);

  ASSERT_TRUE(TrySaveSettings().Ok());
  Bytes expected = original;
  expected[14] = 0;
  EXPECT_EQ(Read("zanbor.dat"), expected);

  ASSERT_TRUE(TrySaveSettings().Ok());
  EXPECT_EQ(Read("zanbor.dat"), expected) << "a second save writes the same bytes";
  EXPECT_EQ(Entries(), std::set<std::string>{"zanbor.dat"}) << "no temporary file is left";
}

TEST_F(SettingsFolder, ChangedSettingsReachOnlyTheirOwnBytes) {
  Bytes original = PatternFile();
  Write("zanbor.dat", original);
  ASSERT_TRUE(TryLoadSettings().Ok());

  Language = 5;
  PlayerKeys[4] = 32;
  Rows = 20;
  // 70000 does not fit in the two score bytes, so the file must show 65535 at the start of the
  // last row.
  HighScores[11] = MakeHighScoreEntry(70000, "Noor", 3);
  ASSERT_TRUE(TrySaveSettings().Ok());

  Bytes saved = Read("zanbor.dat");
  ASSERT_EQ(saved.size(), SettingsRecordSize);
  Bytes expected = original;
  expected[14] = 0;
  for (std::size_t k = 0; k < 4; ++k) expected[0 + k] = k == 0 ? 5 : 0;
  // Key index 4 lies at 16 + 2 * 4 = 24.
  expected[24] = 32, expected[25] = 0;
  for (std::size_t k = 0; k < 4; ++k) expected[40 + k] = k == 0 ? 20 : 0;
  std::copy(HighScores[11].Bytes.begin(), HighScores[11].Bytes.end(), expected.begin() + 148 + 11 * 28);
  EXPECT_EQ(saved, expected);
  EXPECT_EQ(Le(saved, 148 + 11 * 28, 2), 65535u);
}

TEST_F(SettingsFolder, LongerFileIsReadFromItsStartAndCutTo484Bytes) {
  Bytes original = PatternFile(600);
  // 600 bytes, so 116 lie beyond the record; the load ignores them and the save drops them.
  Write("zanbor.dat", original);
  ASSERT_TRUE(TryLoadSettings().Ok());
  ASSERT_TRUE(TrySaveSettings().Ok());
  Bytes expected(original.begin(), original.begin() + SettingsRecordSize);
  expected[14] = 0;
  EXPECT_EQ(Read("zanbor.dat"), expected);
}

TEST_F(SettingsFolder, UnreadableFilesAreRefusedWithTheRunTimeLibrarysError) {
  struct Case {
    const char* what;
    std::function<void()> make;
    TIoError error;
    const char* text;
  };
  // 483 bytes is one short of a record, the closest a file can come and still be refused. The
  // folder has a capital in its name, so it must be found by the search that ignores case and then
  // refused.
  const Case cases[] = {
      {"missing", [] {}, TIoError::FileNotFound, "File not found"},
      {"empty", [] { Write("zanbor.dat", {}); }, TIoError::ReadBeyondEnd, "Read beyond end of file"},
      {"short", [] { Write("zanbor.dat", PatternFile(483)); }, TIoError::ReadBeyondEnd, "Read beyond end of file"},
      {"a folder", [] { fs::create_directory("Zanbor.dat"); }, TIoError::AccessDenied, "File access denied"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const auto& e : fs::directory_iterator(".")) fs::remove_all(e.path());
    c.make();
    auto before = Entries();
    // A marker that a load would overwrite; it has to survive each refusal.
    Language = 77;
    TIoStatus st = TryLoadSettings();
    EXPECT_EQ(st.Error, c.error);
    EXPECT_EQ(st.Text(), c.text);
    EXPECT_EQ(Language, 77) << "nothing is loaded";
    EXPECT_EQ(Entries(), before) << "nothing is written";
  }
}

TEST_F(SettingsFolder, ReadOnlyFileIsRefusedAsAccessDenied) {
  Write("zanbor.dat", PatternFile());
  fs::permissions("zanbor.dat", fs::perms::owner_read);
  // Loading demands write access as well: the owner may read this file and is still refused. Root
  // would pass the mode check, hence the other user.
  EXPECT_EQ(AsUserWhoIsNotRoot([] { return static_cast<int>(TryLoadSettings().Error); }), Code(TIoError::AccessDenied));
}

TEST_F(SettingsFolder, FileIsFoundWithoutRegardToCaseAndWrittenBackUnderItsName) {
  Bytes original = PatternFile();
  Write("ZanBor.DAT", original);
  ASSERT_TRUE(TryLoadSettings().Ok());
  EXPECT_EQ(std::uint32_t(Rows), Le(original, 40, 4));
  Rows = 7;
  ASSERT_TRUE(TrySaveSettings().Ok());
  // A save that used its own spelling would leave a second file, "zanbor.dat", beside this one.
  EXPECT_EQ(Entries(), std::set<std::string>{"ZanBor.DAT"});
  EXPECT_EQ(Le(Read("ZanBor.DAT"), 40, 4), 7u);
}

TEST_F(SettingsFolder, ExactNameIsPreferredWhenSeveralCasesExist) {
  // The two files differ in every field checked, so the language tells which one was loaded. The
  // test needs a file system that tells upper and lower case apart.
  Bytes other(SettingsRecordSize, 0x01), own = PatternFile();
  Write("Zanbor.dat", other);
  Write("zanbor.dat", own);
  ASSERT_TRUE(TryLoadSettings().Ok());
  EXPECT_EQ(std::uint32_t(Language), Le(own, 0, 4));
  ASSERT_TRUE(TrySaveSettings().Ok());
  EXPECT_EQ(Read("Zanbor.dat"), other);
}

TEST_F(SettingsFolder, MissingFileIsCreatedOnSave) {
  Write("zanbor.dat", PatternFile());
  ASSERT_TRUE(TryLoadSettings().Ok());
  // The settings stay in memory after the load, so the save has a full record to write although
  // its file is gone.
  fs::remove("zanbor.dat");
  ASSERT_TRUE(TrySaveSettings().Ok());
  EXPECT_EQ(Read("zanbor.dat").size(), SettingsRecordSize);
}

// A school's program folder: the user may not write the folder, and may or may not write the file.
TEST_F(SettingsFolder, AFolderTheUserMayNotWriteIsSavedInPlaceWhereTheFileMayBeWritten) {
  constexpr auto ReadOnly = fs::perms::owner_read | fs::perms::owner_exec;
  constexpr auto Writable = fs::perms::owner_all;
  struct Case {
    const char* what;
    fs::perms folder;
    bool file, fileWritable;
    const char* link;  // zanbor.dat is this link to elsewhere/real.dat, in a read-only folder too
    TIoError error;
  };
  // In the third case renaming a new file over the old one would succeed, because that needs write
  // permission on the folder only. The save has to honour the read-only file all the same.
  const Case cases[] = {
      {"read-only folder, writable file", ReadOnly, true, true, nullptr, TIoError::None},
      {"read-only folder, read-only file", ReadOnly, true, false, nullptr, TIoError::AccessDenied},
      {"writable folder, read-only file", Writable, true, false, nullptr, TIoError::AccessDenied},
      {"read-only folder, no file", ReadOnly, false, false, nullptr, TIoError::AccessDenied},
      {"a link to a writable file in a read-only folder", ReadOnly, true, true, "elsewhere/real.dat", TIoError::None},
  };
  const Bytes original = PatternFile();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Bytes expected = LoadAndChangeTheLanguage(original);

    fs::path file = "zanbor.dat";
    if (c.link) {
      // The folders must still be writable for the move, the link and the removal, so the
      // permissions are taken away only after these steps.
      fs::create_directory("elsewhere");
      fs::rename("zanbor.dat", c.link);
      fs::create_symlink(c.link, "zanbor.dat");
      file = c.link;
    }
    if (!c.file) fs::remove(file);
    if (c.file && !c.fileWritable) fs::permissions(file, fs::perms::owner_read);
    if (c.link) fs::permissions("elsewhere", c.folder);
    fs::permissions(".", c.folder);
    const auto entries = Entries();
    // Taken before the save, through the link's target where there is one, to compare with the
    // file afterwards.
    const ino_t inode = Inode(file);

    // The child inherits the changed language with its copy of the shared settings, so it saves
    // without loading again.
    EXPECT_EQ(AsUserWhoIsNotRoot(SaveResult), Code(c.error));
    MakeWritable(".");
    EXPECT_EQ(Entries(), entries) << "no file is made or left";
    if (c.link) {
      EXPECT_TRUE(fs::is_symlink("zanbor.dat"));
    }
    if (c.file) {
      EXPECT_EQ(Read(file), c.error == TIoError::None ? expected : original);
      EXPECT_EQ(Inode(file), inode) << "the file itself is written";
    }
  }
}

TEST_F(SettingsFolder, ALinkStaysALinkAndTheFileItNamesGetsTheSave) {
  struct Case {
    const char* what;
    std::vector<std::pair<const char*, std::string>> links;  // name, target
    const char* file;
    bool exists;
  };
  const std::string absolute = (fs::current_path() / "elsewhere" / "real.dat").string();
  const Case cases[] = {
      {"relative link", {{"zanbor.dat", "elsewhere/real.dat"}}, "elsewhere/real.dat", true},
      {"absolute link", {{"zanbor.dat", absolute}}, "elsewhere/real.dat", true},
      {"a link to a link", {{"zanbor.dat", "hop"}, {"hop", "elsewhere/deeper"}, {"elsewhere/deeper", "real.dat"}},
       "elsewhere/real.dat", true},
      {"a link to a missing file", {{"zanbor.dat", "elsewhere/real.dat"}}, "elsewhere/real.dat", false},
  };
  const Bytes original = PatternFile();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Bytes expected = LoadAndChangeTheLanguage(original);

    fs::create_directory("elsewhere");
    // The file moves away first, because the first link takes its name.
    fs::rename("zanbor.dat", c.file);
    if (!c.exists) fs::remove(c.file);
    for (const auto& [name, target] : c.links) fs::create_symlink(target, name);
    const auto here = Entries(), there = Entries("elsewhere");

    ASSERT_TRUE(TrySaveSettings().Ok());
    for (const auto& [name, target] : c.links) {
      EXPECT_TRUE(fs::is_symlink(name)) << name;
      EXPECT_EQ(fs::read_symlink(name), target) << name;
    }
    EXPECT_EQ(Read(c.file), expected);
    EXPECT_EQ(Entries(), here);
    auto madeThere = there;
    // Changes nothing when the file was there already; for the missing file it is the one new
    // entry allowed.
    madeThere.insert("real.dat");
    EXPECT_EQ(Entries("elsewhere"), madeThere) << "no temporary file is left beside the file";
  }
}

TEST_F(SettingsFolder, AFileWithAnotherHardLinkIsWrittenInPlace) {
  // Longer than a record, so writing in place must also shorten the file from 600 bytes to 484.
  const Bytes original = PatternFile(600);
  Write("zanbor.dat", original);
  ASSERT_TRUE(TryLoadSettings().Ok());
  fs::create_directory("elsewhere");
  fs::create_hard_link("zanbor.dat", "elsewhere/other-name.dat");
  const ino_t inode = Inode("zanbor.dat");
  Rows = 7;

  ASSERT_TRUE(TrySaveSettings().Ok());
  Bytes expected(original.begin(), original.begin() + SettingsRecordSize);
  expected[14] = 0;
  expected[40] = 7, expected[41] = expected[42] = expected[43] = 0;
  EXPECT_EQ(Read("zanbor.dat"), expected) << "written over and cut to the record";
  // Renaming a new file over "zanbor.dat" would leave the old bytes under this second name and
  // lower the link count to 1.
  EXPECT_EQ(Read("elsewhere/other-name.dat"), expected);
  EXPECT_EQ(Inode("zanbor.dat"), inode);
  EXPECT_EQ(fs::hard_link_count("zanbor.dat"), 2u);
  EXPECT_EQ(Entries(), (std::set<std::string>{"elsewhere", "zanbor.dat"}));
}

// Makes every file write of this process stop at `limit` bytes.
void LimitFileSize(rlim_t limit) {
  rlimit lim{};
  ::getrlimit(RLIMIT_FSIZE, &lim);
  // Only the soft limit moves. It stays for the rest of the process, so this is called in child
  // processes, where it ends with the child.
  lim.rlim_cur = limit;
  ::setrlimit(RLIMIT_FSIZE, &lim);
}

// Run in a child with SIGXFSZ at its default action, which would kill it, as it would the program.
TEST_F(SettingsFolder, AFileSizeLimitFailsTheSaveAsAFullDiskAndKeepsTheOldFile) {
  // Both ways of saving must keep the old bytes: a write in place that stopped at byte 100 would
  // leave new bytes at the start of the file and old ones after them.
  for (bool inPlace : {false, true}) {
    SCOPED_TRACE(inPlace ? "written in place" : "renamed over");
    Clear();
    const Bytes original = PatternFile();
    Write("zanbor.dat", original);
    ASSERT_TRUE(TryLoadSettings().Ok());
    if (inPlace) fs::create_hard_link("zanbor.dat", "other-name.dat");
    const auto entries = Entries();
    Language = 3;

    const int result = InChild([] {
      // 100 bytes is less than a record, so the write cannot complete. If the signal were left to
      // its default action the child would die and InChild would give -1 instead of the error.
      LimitFileSize(100);
      const int error = SaveResult();
      struct sigaction now {};
      ::sigaction(SIGXFSZ, nullptr, &now);
      return now.sa_handler == SIG_DFL ? error : 99;  // the save gives the signal's action back
    });
    EXPECT_EQ(result, Code(TIoError::DiskFull));
    EXPECT_EQ(TIoStatus{TIoError::DiskFull}.Text(), "Disk full");
    EXPECT_EQ(Read("zanbor.dat"), original);
    EXPECT_EQ(Entries(), entries) << "no half-written file is left";

    // The limit applied to the child alone, and the parent still has language 3 in memory, so this
    // save succeeds.
    ASSERT_TRUE(TrySaveSettings().Ok()) << "the next try writes";
    EXPECT_EQ(Le(Read("zanbor.dat"), 0, 4), 3u);
  }
}

TEST_F(SettingsFolder, SavingOverAFolderFailsAndLeavesNoTemporaryFile) {
  fs::create_directory("zanbor.dat");
  TIoStatus st = TrySaveSettings();
  EXPECT_EQ(st.Text(), "File access denied");
  EXPECT_TRUE(fs::is_directory("zanbor.dat"));
  // A file cannot be renamed over a folder, so a new file prepared for that step would have to be
  // removed again.
  EXPECT_EQ(Entries(), std::set<std::string>{"zanbor.dat"});
}

// Shows the box on the error stream, where the death test can see it.
class StderrDialogs : public IDialogs {
 public:
  int MessageDlg(const std::string&, TMsgDlgType, TMsgDlgButtons, int) override { return mrOk; }
  int MessageBox(const std::string& text, const std::string& caption, unsigned) override {
    std::fprintf(stderr, "[%s] %s\n", caption.c_str(), text.c_str());
    return mrOk;
  }
};

TEST_F(SettingsFolder, MissingFileEndsTheProgramWithTheErrorBoxAndExitCode1) {
  // The statement runs in a process of its own, so the dialogs set there do not reach the other
  // tests. The pattern is matched against the error stream, and the brackets are escaped to be
  // taken literally.
  EXPECT_EXIT(
      {
        StderrDialogs dialogs;
        Services::SetDialogs(&dialogs);
        LoadSettings();
      },
      testing::ExitedWithCode(1), "\\[Application Error\\] File not found");
  EXPECT_TRUE(Entries().empty());
}

// Ends the child at the box, telling by its exit code whether the box named the error.
class BoxEndsTheChild : public IDialogs {
 public:
  // The child's exit code tells the outcomes apart: 42 for the expected box, 43 for a box with
  // other words, 0 when SaveSettings returned without a box.
  static constexpr int Named = 42;
  int MessageDlg(const std::string&, TMsgDlgType, TMsgDlgButtons, int) override { return mrOk; }
  int MessageBox(const std::string& text, const std::string& caption, unsigned) override {
    ::_exit(text == "Disk full" && caption == "Application Error" ? Named : 43);
  }
};

TEST_F(SettingsFolder, AFileSizeLimitAtTheLastSaveShowsTheErrorBox) {
  const Bytes original = PatternFile();
  Write("zanbor.dat", original);
  ASSERT_TRUE(TryLoadSettings().Ok());
  Language = 3;
  const int result = InChild([] {
    // Set before the save and inside the child, so that the parent can still write files
    // afterwards.
    LimitFileSize(100);
    BoxEndsTheChild dialogs;
    Services::SetDialogs(&dialogs);
    SaveSettings();
    return 0;
  });
  EXPECT_EQ(result, BoxEndsTheChild::Named);
  // The box alone is not enough: the failed save must also leave the old file whole.
  EXPECT_EQ(Read("zanbor.dat"), original);
}

TEST(FirstSettings, HoldsTheStandardOptionsAndTwelveFallingScores) {
  TSettingsRecord r = FirstSettingsRecord();
  EXPECT_EQ(r.Language, 1);
  EXPECT_EQ(r.ScreenSize, 2);
  EXPECT_EQ(r.ColorMode, 2);
  EXPECT_EQ(r.SoundOn, 1);
  EXPECT_EQ(r.SoundSwitchable, 1);
  EXPECT_EQ(r.QuickChoiceWithMouse, 0);
  EXPECT_EQ(r.RememberLevelArmy, 1);
  EXPECT_EQ(r.PlayerKeys, (std::array<std::uint16_t, 10>{65, 90, 67, 88, 32, 38, 40, 39, 37, 13}));
  EXPECT_GE(r.RememberedLevel, 1);
  EXPECT_LE(r.RememberedLevel, 10);
  EXPECT_GE(r.Rows, 2);
  EXPECT_LE(r.Rows, 20);
  EXPECT_TRUE(r.ColumnsPerArmy == 2 || r.ColumnsPerArmy == 4 || r.ColumnsPerArmy == 6 || r.ColumnsPerArmy == 8);
  for (int i = 0; i < HighScoreCount; ++i) {
    SCOPED_TRACE(i);
    const THighScoreEntry& row = r.HighScores[i];
    EXPECT_GT(HighScoreScore(row), 0);
    if (i > 0) {
      // Strictly falling, so two equal scores would fail as well.
      EXPECT_LT(HighScoreScore(row), HighScoreScore(r.HighScores[i - 1]));
    }
    EXPECT_GE(row.Bytes[2], 1);
    EXPECT_LE(row.Bytes[2], 20);
    // A letter that Windows-1252 lacks would have been stored as a question mark, so finding none
    // shows that no letter was lost.
    EXPECT_EQ(Utf8ToCp1252(HighScoreName(row)).find('?'), std::string::npos) << "every letter is stored";
    EXPECT_GE(HighScoreLevel(row), 1);
  }
  // Matches what a save writes at offset 14, so saving the first settings does not change that
  // byte.
  EXPECT_EQ(r.Reserved14, 0);
}

}  // namespace
