// A whole-field redraw at the largest field, 20 rows of 2 x 8 soldiers: every cell drawn with
// DrawSoldier on the playing surface of an offscreen battle screen laid out on a whole screen of the
// given size (goal: under 0.5 ms). The second figure adds the window's repaint from that surface; the
// third draws the cells without their numbers (DrawCannon of an empty number, which also scans its
// army for grown numbers), to show what the text costs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <utility>
#include <vector>

#include "battle/grid.h"
#include "battle/state.h"
#include "battle/battle_screen.h"
#include "bench/battle_start.h"
#include "bench/bench_app.h"
#include "platform/application.h"

namespace {

constexpr double GoalMs = 0.5;
constexpr int FieldRows = 20;
constexpr int FieldColumnsPerArmy = 8;

enum class Way { Draw, DrawAndRepaint, ShapesOnly };
struct Figure {
  int cell = 0;
  double ms[3] = {0.0, 0.0, 0.0};  // by Way
};
std::map<std::pair<int, int>, Figure> figures;  // by screen size; Google Benchmark's last run of each stays

void DrawWholeField(Way way) {
  for (int col = 1; col <= 2 * ColumnsPerArmy; ++col)
    for (int row = 1; row <= Rows; ++row) {
      if (way == Way::ShapesOnly)
        DrawCannon(0, col, row);
      else
        DrawSoldier(ArmyGrid[col][row] != 0 ? ArmyGrid[col][row] : 1, col, row);
    }
}

// Times the loop on a freshly opened field.
void Redraw(benchmark::State& state, Way way) {
  const std::pair<int, int> size{static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
  Screen->SetSizeForTests(size.first, size.second);
  StartComputerBattle(FieldRows, FieldColumnsPerArmy);
  Application->OnIdle = nullptr;  // the game loop stays still: only the drawing is timed
  Application->ProcessMessages();
  BattleStopped = 0;  // cells are drawn only while the battle runs
  // Each redraw timed on its own: the median leaves out the ones the machine's other work interrupted.
  std::vector<double> ms;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    DrawWholeField(way);
    if (way == Way::DrawAndRepaint) Application->ProcessMessages();
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
  }
  std::sort(ms.begin(), ms.end());
  Figure& f = figures[size];
  f.cell = CellWidth;
  f.ms[static_cast<int>(way)] = ms[ms.size() / 2];
  state.counters["cell_px"] = CellWidth;
  CloseComputerBattle();
}

void BM_FieldRedraw(benchmark::State& state) { Redraw(state, Way::Draw); }
void BM_FieldRedrawAndRepaint(benchmark::State& state) { Redraw(state, Way::DrawAndRepaint); }
void BM_FieldShapesOnly(benchmark::State& state) { Redraw(state, Way::ShapesOnly); }

}  // namespace

BENCHMARK(BM_FieldRedraw)->Args({800, 600})->Args({1024, 768})->Args({1920, 1080})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FieldRedrawAndRepaint)
    ->Args({800, 600})
    ->Args({1024, 768})
    ->Args({1920, 1080})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FieldShapesOnly)->Args({800, 600})->Args({1024, 768})->Args({1920, 1080})->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
  BenchApp app(argc, argv);
  if (!app.RunBenchmarks(argc, argv)) return 1;
  bool met = true;
  for (const auto& [size, f] : figures) {
    std::printf("Whole field of %d x %d cells of %d px on a %dx%d screen, median: %.3f ms (goal: under %.1f ms);"
                " with the repaint %.3f ms, without the numbers %.3f ms\n",
                FieldRows, 2 * FieldColumnsPerArmy, f.cell, size.first, size.second, f.ms[0], GoalMs, f.ms[1],
                f.ms[2]);
    if (f.ms[0] >= GoalMs) met = false;
  }
  return met ? 0 : 1;
}
