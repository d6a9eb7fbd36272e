// The process's CPU use while the computer plays a battle on the real clock and event pump in a real
// window (on the X server that DISPLAY names; offscreen without one), with the person idle: the main
// loop's idle moments drive the game loop and every wait blocks. Reports the CPU time as a fraction
// of the wall time (goal: under 1 % of one core at level 10 on the largest field).
//   bench_battle_cpu [--seconds=N] [--level=N] [--rows=N] [--columns=N]
//   (defaults: 60 s, level 10, 20 rows of 2 x 8)
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "battle/state.h"
#include "battle/battle_screen.h"
#include "bench/battle_start.h"
#include "bench/bench_app.h"
#include "bench/cpu_time.h"
#include "platform/application.h"

namespace {

constexpr double CpuGoal = 0.01;
int seconds = 60;
int level = 10;
int rows = MaxRows;
int columns = MaxColumns / 2;
double fraction = 0.0;

// Takes "--name=N" out of argv, leaving the rest for the benchmark library.
void TakeIntOption(int& argc, char** argv, const char* name, int& value) {
  const std::size_t n = std::strlen(name);
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], name, n) != 0 || argv[i][n] != '=') continue;
    value = std::atoi(argv[i] + n + 1);
    for (int j = i; j + 1 < argc; ++j) argv[j] = argv[j + 1];
    --argc;
    return;
  }
}

void BM_ComputerPlays(benchmark::State& state) {
  for (auto _ : state) {
    StartComputerBattle(rows, columns, level);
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
    CloseComputerBattle();
  }
}
BENCHMARK(BM_ComputerPlays)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
  TakeIntOption(argc, argv, "--seconds", seconds);
  TakeIntOption(argc, argv, "--level", level);
  TakeIntOption(argc, argv, "--rows", rows);
  TakeIntOption(argc, argv, "--columns", columns);
  if (seconds < 1 || level < 1 || rows < 2 || rows > MaxRows || columns < 1 || columns > MaxColumns / 2) {
    std::fprintf(stderr,
                 "usage: bench_battle_cpu [--seconds=N] [--level=N] [--rows=N] [--columns=N] [benchmark options]\n");
    return 2;
  }
  BenchApp app(argc, argv, true);
  if (!app.RunBenchmarks(argc, argv)) return 1;
  std::printf("Computer playing level %d at %d rows of 2 x %d for %d s (%s): %.2f %% of a core (goal: under %.0f %%)\n",
              level, rows, columns, seconds, app.real ? "real window" : "offscreen, no X server", fraction * 100,
              CpuGoal * 100);
  return fraction < CpuGoal ? 0 : 1;
}
