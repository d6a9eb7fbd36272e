// The process's CPU use while the computer plays a battle for 30 s on the real clock and event pump,
// offscreen, with the person idle: the main loop's idle moments drive the game loop and every wait
// blocks. Reports the CPU time as a fraction of the wall time (goal: under 5 % of one core).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QApplication>
#include <chrono>
#include <cstdio>

#include "battle/gameloop.h"
#include "battle/sound.h"
#include "battle/state.h"
#include "battle/unitm.h"
#include "platform/application.h"

namespace {

constexpr double CpuGoal = 0.05;
double fraction = 0.0;

double CpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  auto secs = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
  return secs(u.ru_utime) + secs(u.ru_stime);
}

// A game against the computer as the level dialog starts it.
void StartBattle() {
  GameMode = 1;
  Language = 1;
  ColorMode = 2;
  ScreenSize = 1;
  Rows = 12;
  ColumnsPerArmy = 4;
  Level = LevelShown = StartLevel = 1;
  ScreenWidthAtStart = Screen->Width();
  OpenBattleScreen();
}

void BM_ComputerPlays30s(benchmark::State& state) {
  const int seconds = 30;
  for (auto _ : state) {
    StartBattle();
    const double cpu0 = CpuSeconds();
    const auto wall0 = std::chrono::steady_clock::now();
    const auto end = wall0 + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < end && Application->RunOnce()) {
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
    const double cpu = CpuSeconds() - cpu0;
    state.SetIterationTime(wall);
    state.counters["wall_s"] = wall;
    state.counters["cpu_s"] = cpu;
    state.counters["cpu_fraction"] = cpu / wall;
    state.counters["idle_calls"] = Application->IdleCalls();
    state.counters["right_soldiers"] = RightSoldierCount;
    fraction = cpu / wall;
    FormM->Hide();
    delete FormM;
    FormM = nullptr;
  }
}
BENCHMARK(BM_ComputerPlays30s)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  InitPlatform();
  TForm mainStandIn(Application);  // the battle screen is not the main window
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::printf("A battle against the computer used %.2f %% of a core (goal: under %.0f %%)\n", fraction * 100,
              CpuGoal * 100);
  return fraction < CpuGoal ? 0 : 1;
}
