// Start-up and peak memory, each from process start: the binary runs itself once per start.
//   bench_startup                both figures below
//   bench_startup --game DIR     the game's start-up in DIR (which holds zanbor.dat) up to its main
//                                window shown and the events handled once; prints the moment it got there
//   bench_startup --empty        the same for an empty Qt Widgets program: one plain QWidget shown
//   bench_startup --memory DIR   the game's whole start, then a battle against the computer on the largest
//                                field for 5 s; prints the peak resident memory (getrusage ru_maxrss)
// Figures: the median start-up time of the game as a ratio to the empty program's (goal: under 1.5), and
// the peak memory (goal: under 60 MB). Runs offscreen unless QT_QPA_PLATFORM says otherwise.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "battle/state.h"
#include "bench/battle_start.h"
#include "platform/application.h"
#include "settings/file_io.h"
#include "settings/first_settings.h"
#include "settings/settings_file.h"
#include "settings/settings_record.h"
#include "shell/startup.h"

namespace {

constexpr double RatioGoal = 1.5;
constexpr double MemoryGoalMb = 60.0;
constexpr int Runs = 15;
constexpr int BattleSeconds = 5;

long long NowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// A child's report to the driver, then out at once: tearing down is not part of the start.
[[noreturn]] void ReportAndExit(const char* key, long long value) {
  std::printf("%s %lld\n", key, value);
  std::fflush(stdout);
  std::_Exit(0);
}

// The program block's steps before its message loop, up to the main window and the welcome screen shown.
void ShowMainWindow(const char* dir) {
  if (chdir(dir) != 0) {
    std::perror(dir);
    std::_Exit(2);
  }
  QCoreApplication::setApplicationName("Zanbor");
  InitPlatform();
  StartProgram();
  Application->ProcessMessages();
}

int RunGame(int argc, char** argv, const char* dir) {
  QApplication app(argc, argv);
  ShowMainWindow(dir);
  ReportAndExit("shown_ns", NowNs());
}

int RunEmpty(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.show();
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
  ReportAndExit("shown_ns", NowNs());
}

int RunMemory(int argc, char** argv, const char* dir) {
  QApplication app(argc, argv);
  ShowMainWindow(dir);
  StartComputerBattle(MaxRows, MaxColumns / 2);
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(BattleSeconds);
  while (std::chrono::steady_clock::now() < end && Application->RunOnce()) {
  }
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  ReportAndExit("peak_rss_kb", u.ru_maxrss);  // kilobytes on Linux
}

// Runs this binary with `args` and returns the number it reports under `key`, or nothing on failure.
// `startNs` receives the moment just before the child was started.
std::optional<long long> RunChild(const std::vector<std::string>& args, const char* key, long long& startNs) {
  int out[2];
  if (pipe(out) != 0) return std::nullopt;
  startNs = NowNs();
  const pid_t pid = fork();
  if (pid < 0) return std::nullopt;
  if (pid == 0) {
    dup2(out[1], STDOUT_FILENO);
    close(out[0]);
    close(out[1]);
    std::vector<char*> argv;
    std::string self = "/proc/self/exe";
    argv.push_back(self.data());
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    std::_Exit(127);
  }
  close(out[1]);
  std::string text;
  char buf[256];
  ssize_t n;
  while ((n = read(out[0], buf, sizeof buf)) > 0) text.append(buf, static_cast<std::size_t>(n));
  close(out[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  const std::string prefix = std::string(key) + " ";
  const std::size_t at = text.find(prefix);
  if (at == std::string::npos) return std::nullopt;
  return std::atoll(text.c_str() + at + prefix.size());
}

// Milliseconds from the child's start to its window shown.
std::optional<double> StartUpMs(const std::vector<std::string>& args) {
  long long start = 0;
  const std::optional<long long> shown = RunChild(args, "shown_ns", start);
  if (!shown) return std::nullopt;
  return static_cast<double>(*shown - start) / 1e6;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const std::size_t m = v.size() / 2;
  return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2.0;
}

int Drive() {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  char pattern[] = "/tmp/zanbor-bench-XXXXXX";
  if (!mkdtemp(pattern)) {
    std::perror("mkdtemp");
    return 2;
  }
  const std::string dir = pattern;
  setenv("XDG_RUNTIME_DIR", pattern, 0);  // Qt asks for one; the folder is private (0700)
  const TSettingsBytes bytes = SettingsRecordToBytes(FirstSettingsRecord());
  if (!ReplaceFile(dir + "/" + SettingsFileName, bytes.data(), bytes.size()).Ok()) {
    std::fprintf(stderr, "cannot write the settings file in %s\n", dir.c_str());
    return 2;
  }
  const std::vector<std::string> game{"--game", dir}, empty{"--empty"};

  bool failed = false;
  std::vector<double> gameMs, emptyMs;
  // One start of each first, not counted, so both find the libraries and fonts in the page cache.
  for (int i = -1; i < Runs && !failed; ++i) {
    const std::optional<double> g = StartUpMs(game), e = StartUpMs(empty);
    if (!g || !e) failed = true;
    if (failed || i < 0) continue;
    gameMs.push_back(*g);
    emptyMs.push_back(*e);
  }
  long long start = 0;
  const std::optional<long long> peakKb = failed ? std::nullopt : RunChild({"--memory", dir}, "peak_rss_kb", start);
  std::filesystem::remove_all(dir);
  if (failed || !peakKb) {
    std::fprintf(stderr, "a child run failed\n");
    return 2;
  }

  const double g = Median(gameMs), e = Median(emptyMs), ratio = g / e;
  const double mb = static_cast<double>(*peakKb) / 1024.0;
  std::printf("Start-up to the main window shown, median of %d: game %.1f ms (%.1f to %.1f), empty Qt Widgets"
              " program %.1f ms (%.1f to %.1f)\n",
              Runs, g, *std::min_element(gameMs.begin(), gameMs.end()),
              *std::max_element(gameMs.begin(), gameMs.end()), e, *std::min_element(emptyMs.begin(), emptyMs.end()),
              *std::max_element(emptyMs.begin(), emptyMs.end()));
  std::printf("Start-up ratio game / empty program: %.2f (goal: under %.1f)\n", ratio, RatioGoal);
  std::printf("Peak memory after start-up and %d s of a battle at %d rows of 2 x %d: %.1f MB (goal: under %.0f MB)\n",
              BattleSeconds, MaxRows, MaxColumns / 2, mb, MemoryGoalMb);
  return ratio < RatioGoal && mb < MemoryGoalMb ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--game") == 0) return RunGame(argc, argv, argv[2]);
  if (argc == 2 && std::strcmp(argv[1], "--empty") == 0) return RunEmpty(argc, argv);
  if (argc == 3 && std::strcmp(argv[1], "--memory") == 0) return RunMemory(argc, argv, argv[2]);
  if (argc == 1) return Drive();
  std::fprintf(stderr, "usage: bench_startup [--game DIR | --empty | --memory DIR]\n");
  return 2;
}
