// The computer's choice of row and number, on a freshly set-up battle (goal: under 0.5 ms at 20 rows of 2 x 8):
// - the row choice (ComputerLeftChooseRow), which computes only;
// - the number setting (ComputerLeftSetNumber) with its per-step wait set to 0: it works out the
//   value that hits and steps the cannon's number there, one drawn step at a time, handling
//   pending messages after each step. The game waits ComputerDelay between the steps; that
//   deliberate pause is left out, everything else is in.
// The whole turn (ComputerTurn) is not timed: its aiming rounds wait for the cannon's moves and
// with no wait at all a refused move would be retried without end.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <utility>

#include "battle/computer.h"
#include "battle/grid.h"
#include "battle/state.h"
#include "battle/battle_screen.h"
#include "bench/battle_start.h"
#include "bench/bench_app.h"
#include "platform/application.h"
#include "platform/rtl.h"

namespace {

constexpr double GoalMs = 0.5;

struct Figure {
  double rowMs = 0.0, numberMs = 0.0, stepsPerCall = 0.0;
};
std::map<std::pair<int, int>, Figure> figures;  // by rows and soldiers per army row; the last run stays

// The set-up seeds its numbers from the clock; the armies are filled again from a fixed seed so that
// every run times the same choices.
void OpenBattle(benchmark::State& state) {
  StartComputerBattle(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  Application->OnIdle = nullptr;  // the benchmark makes the computer's calls itself
  Application->ProcessMessages();
  RandSeed = 4711;
  for (int col = 1; col <= LastColumn(); ++col)
    for (int row = 1; row <= Rows; ++row) ArmyGrid[col][row] = NewSoldierNumber();
}

double MsPerIteration(std::chrono::steady_clock::time_point t0, const benchmark::State& state) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count() /
         static_cast<double>(state.iterations());
}

void BM_RowChoice(benchmark::State& state) {
  OpenBattle(state);
  const auto t0 = std::chrono::steady_clock::now();
  for (auto _ : state) {
    int col = 0, row = 0;
    ComputerLeftChooseRow(col, row);
    benchmark::DoNotOptimize(row);
  }
  figures[{Rows, ColumnsPerArmy}].rowMs = MsPerIteration(t0, state);
  CloseComputerBattle();
}

void BM_NumberSetting(benchmark::State& state) {
  OpenBattle(state);
  ComputerDelay = 0;
  // The number always gets there: the left side is not locked and the cannons stand on different rows.
  const int start = ArmyGrid[LeftCannonColumn][LeftCannonRow];
  long steps = 0;
  const auto t0 = std::chrono::steady_clock::now();
  for (auto _ : state) {
    ArmyGrid[LeftCannonColumn][LeftCannonRow] = start;
    ComputerLeftSetNumber();
    steps += std::abs(ArmyGrid[LeftCannonColumn][LeftCannonRow] - start);
  }
  Figure& f = figures[{Rows, ColumnsPerArmy}];
  f.numberMs = MsPerIteration(t0, state);
  f.stepsPerCall = static_cast<double>(steps) / static_cast<double>(state.iterations());
  state.counters["steps"] = benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kAvgIterations);
  CloseComputerBattle();
}

}  // namespace

BENCHMARK(BM_RowChoice)->Args({12, 4})->Args({20, 8})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NumberSetting)->Args({12, 4})->Args({20, 8})->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
  BenchApp app(argc, argv);
  if (!app.RunBenchmarks(argc, argv)) return 1;
  bool met = true;
  for (const auto& [field, f] : figures) {
    const double total = f.rowMs + f.numberMs;
    std::printf("Computer's choice at %d rows of 2 x %d: row %.4f ms + number %.3f ms (%.1f steps of %.3f ms)"
                " = %.3f ms (goal: under %.1f ms)\n",
                field.first, field.second, f.rowMs, f.numberMs, f.stepsPerCall,
                f.stepsPerCall > 0 ? f.numberMs / f.stepsPerCall : 0.0, total, GoalMs);
    if (total >= GoalMs) met = false;
  }
  return met ? 0 : 1;
}
