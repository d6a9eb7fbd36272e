// Start-up and peak memory, each from process start: the binary runs itself once per start.
//   bench_startup                both figures below
//   bench_startup --game DIR     the game's start-up in DIR (which holds zanbor.dat) up to its main
//                                window's first frame; prints the moment it got there
//   bench_startup --memory DIR   the game's whole start, the welcome screen closed as a person
//                                proceeds, then a battle against the computer at level 10 on the
//                                largest field for 5 s; prints the peak resident memory
// The reference is hello_window beside this binary: a separate minimal Qt Widgets program that shows
// one line of text, built and started the same way, reporting its first frame the same way.
// Figures: the median of the game's start-up times each divided by the reference's start right after
// it (goal: at most 1.3; the ratio of the two medians is printed beside it),
// offscreen and, when DISPLAY names an X server, in real windows there (xcb); the peak memory
// (goal: under 45 MB), in a real window when there is an X server, else offscreen.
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
#include "bench/first_frame.h"
#include "platform/form.h"
#include "platform/application.h"
#include "settings/file_io.h"
#include "settings/first_settings.h"
#include "settings/settings_file.h"
#include "settings/settings_record.h"
#include "shell/startup.h"
#include "shell/main_menu.h"
#include "shell/welcome_screen.h"

namespace {

constexpr double RatioGoal = 1.3;
constexpr double MemoryGoalMb = 45.0;
constexpr int Runs = 21;
constexpr int BattleSeconds = 5;

// The program block's steps before its message loop, up to the main window and the welcome screen shown.
void StartGame(const char* dir) {
  if (chdir(dir) != 0) {
    std::perror(dir);
    std::_Exit(2);
  }
  QCoreApplication::setApplicationName("Zanbor");
  InitPlatform();
  StartProgram();
}

int RunGame(int argc, char** argv, const char* dir) {
  QApplication app(argc, argv);
  FirstFrame frame([]() -> QWidget* { return FormP ? FormP->Widget() : nullptr; });
  StartGame(dir);
  Application->Run();
  return 2;  // the first frame ends the process
}

int RunMemory(int argc, char** argv, const char* dir) {
  QApplication app(argc, argv);
  StartGame(dir);
  Application->ProcessMessages();
  // No battle starts under the welcome screen: it goes when the person proceeds or turns to the menu.
  if (FormBegin) FormBegin->Close();
  Application->ProcessMessages();
  StartComputerBattle(MaxRows, MaxColumns / 2, 10);
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(BattleSeconds);
  while (std::chrono::steady_clock::now() < end && Application->RunOnce()) {
  }
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  ReportAndExit("peak_rss_kb", u.ru_maxrss);  // kilobytes on Linux
}

// Runs `program` with `args` and returns the number it reports under `key`, or nothing on failure.
// `startNs` receives the moment just before the child was started.
std::optional<long long> RunChild(const std::string& program, const std::vector<std::string>& args, const char* key,
                                  long long& startNs) {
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
    std::string path = program;
    argv.push_back(path.data());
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

// Milliseconds from the child's start to its first frame.
std::optional<double> StartUpMs(const std::string& program, const std::vector<std::string>& args) {
  long long start = 0;
  const std::optional<long long> shown = RunChild(program, args, "shown_ns", start);
  if (!shown) return std::nullopt;
  return static_cast<double>(*shown - start) / 1e6;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const std::size_t m = v.size() / 2;
  return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2.0;
}

std::string Self() { return std::filesystem::read_symlink("/proc/self/exe").string(); }

struct Ratio {
  std::string platform;
  double game = 0, reference = 0, gameMin = 0, gameMax = 0, referenceMin = 0, referenceMax = 0;
  double paired = 0;  // the median of the ratios of the starts run one after the other
};

// Starts of the game and of the reference in turn on one platform; one of each first, not counted, so
// both find the libraries and fonts in the page cache.
std::optional<Ratio> MeasureStartUp(const std::string& platform, const std::string& dir) {
  setenv("QT_QPA_PLATFORM", platform.c_str(), 1);
  const std::string self = Self();
  const std::string reference = std::filesystem::path(self).parent_path() / "hello_window";
  std::vector<double> gameMs, referenceMs, ratios;
  for (int i = -1; i < Runs; ++i) {
    const std::optional<double> g = StartUpMs(self, {"--game", dir}), r = StartUpMs(reference, {});
    if (!g || !r) return std::nullopt;
    if (i < 0) continue;
    gameMs.push_back(*g);
    referenceMs.push_back(*r);
    ratios.push_back(*g / *r);
  }
  return Ratio{platform,
               Median(gameMs),
               Median(referenceMs),
               *std::min_element(gameMs.begin(), gameMs.end()),
               *std::max_element(gameMs.begin(), gameMs.end()),
               *std::min_element(referenceMs.begin(), referenceMs.end()),
               *std::max_element(referenceMs.begin(), referenceMs.end()),
               Median(ratios)};
}

int Drive() {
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
  const char* display = std::getenv("DISPLAY");
  const bool x = display && *display;
  std::vector<std::string> platforms{"offscreen"};
  if (x) platforms.push_back("xcb");

  bool failed = false, met = true;
  std::vector<Ratio> ratios;
  for (const std::string& platform : platforms) {
    const std::optional<Ratio> r = MeasureStartUp(platform, dir);
    if (!r) {
      failed = true;
      break;
    }
    ratios.push_back(*r);
  }
  long long start = 0;
  setenv("QT_QPA_PLATFORM", platforms.back().c_str(), 1);
  long long peakKb = -1;
  if (!failed)
    if (const std::optional<long long> kb = RunChild(Self(), {"--memory", dir}, "peak_rss_kb", start)) peakKb = *kb;
  std::filesystem::remove_all(dir);
  if (failed || peakKb < 0) {
    std::fprintf(stderr, "a child run failed\n");
    return 2;
  }
  // The goal is judged on the paired ratio: each start of the game is set against the reference's
  // start right after it, so a load that comes and goes on the machine weighs on both alike.
  for (const Ratio& r : ratios) {
    std::printf("Start-up to the main window's first frame (%s), median of %d: game %.1f ms (%.1f to %.1f),"
                " one line of text in a minimal Qt Widgets program %.1f ms (%.1f to %.1f); ratio of the medians %.2f\n",
                r.platform.c_str(), Runs, r.game, r.gameMin, r.gameMax, r.reference, r.referenceMin, r.referenceMax,
                r.game / r.reference);
    std::printf("Start-up ratio game / minimal program (%s), median of the paired ratios: %.2f (goal: at most %.1f)\n",
                r.platform.c_str(), r.paired, RatioGoal);
    if (r.paired > RatioGoal) met = false;
  }
  if (!x) std::printf("No X server (DISPLAY): the start-up in real windows is not measured\n");
  const double mb = static_cast<double>(peakKb) / 1024.0;
  std::printf("Peak memory after start-up and %d s of a battle at level 10, %d rows of 2 x %d (%s): %.1f MB"
              " (goal: under %.0f MB)\n",
              BattleSeconds, MaxRows, MaxColumns / 2, x ? "real window" : "offscreen", mb, MemoryGoalMb);
  return met && x && mb < MemoryGoalMb ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--game") == 0) return RunGame(argc, argv, argv[2]);
  if (argc == 3 && std::strcmp(argv[1], "--memory") == 0) return RunMemory(argc, argv, argv[2]);
  if (argc == 1) return Drive();
  std::fprintf(stderr, "usage: bench_startup [--game DIR | --memory DIR]\n");
  return 2;
}
