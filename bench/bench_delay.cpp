// A two-second Delay on the real event pump must block, not spin: reports the CPU time it used as a
// fraction of the wall time (goal: under 5 % of one core).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QApplication>
#include <chrono>
#include <cstdio>

#include "battle/sound.h"
#include "battle/state.h"
#include "platform/application.h"

namespace {

constexpr double CpuGoal = 0.05;
double worstFraction = 0.0;

double CpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  auto secs = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
  return secs(u.ru_utime) + secs(u.ru_stime);
}

void BM_Delay2s(benchmark::State& state) {
  BattleStopped = 0;
  for (auto _ : state) {
    const double cpu0 = CpuSeconds();
    const auto wall0 = std::chrono::steady_clock::now();
    Delay(2000);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
    const double cpu = CpuSeconds() - cpu0;
    state.SetIterationTime(wall);
    state.counters["wall_s"] = wall;
    state.counters["cpu_s"] = cpu;
    state.counters["cpu_fraction"] = cpu / wall;
    if (cpu / wall > worstFraction) worstFraction = cpu / wall;
  }
}
BENCHMARK(BM_Delay2s)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  InitPlatform();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::printf("Delay(2000) used %.2f %% of a core (goal: under %.0f %%)\n", worstFraction * 100, CpuGoal * 100);
  return worstFraction < CpuGoal ? 0 : 1;
}
