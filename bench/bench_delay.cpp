// Waits and tones on the real clock and event pump:
// - a two-second Delay must block, not spin: the CPU time it used as a fraction of the wall time
//   (goal: under 5 % of one core);
// - how late Delay(200) and a 30 ms tone (Sound, through the real tone sink; on a machine without a
//   sound device its silent wait) end: the median of the runs against the goal (under 2 ms), the
//   worst beside it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

#include "battle/sound.h"
#include "battle/state.h"
#include "bench/bench_app.h"
#include "bench/cpu_time.h"
#include "platform/alsa.h"
#include "platform/application.h"

namespace {

constexpr double CpuGoal = 0.05;
constexpr double LatenessGoalMs = 2.0;
constexpr int Runs = 20;

// A figure stays unmeasured when its benchmark was filtered out.
struct Figure {
  bool measured = false;
  double value = 0.0, worst = 0.0;
};
Figure delayCpu, delayLate, toneLate;

// Whether tones reach a sound device or are the silent wait.
bool SoundDevicePresent() {
  const AlsaCalls* alsa = Alsa();
  snd_pcm_t* pcm = nullptr;
  if (!alsa || alsa->open(&pcm, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0) return false;
  alsa->close(pcm);
  return true;
}

double MsSince(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

void BM_Delay2s(benchmark::State& state) {
  BattleStopped = 0;
  for (auto _ : state) {
    const double cpu0 = CpuSeconds();
    const auto wall0 = std::chrono::steady_clock::now();
    Delay(2000);
    const double wall = MsSince(wall0) / 1000.0;
    const double cpu = CpuSeconds() - cpu0;
    state.SetIterationTime(wall);
    state.counters["wall_s"] = wall;
    state.counters["cpu_s"] = cpu;
    state.counters["cpu_fraction"] = cpu / wall;
    delayCpu = {true, cpu / wall, cpu / wall};
  }
}
BENCHMARK(BM_Delay2s)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// Runs `wait` once per iteration and records by how much it overran `nominalMs` (negative: early).
void MeasureLateness(benchmark::State& state, double nominalMs, const std::function<void()>& wait, Figure& figure) {
  BattleStopped = 0;
  std::vector<double> late;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    wait();
    const double ms = MsSince(t0);
    state.SetIterationTime(ms / 1000.0);
    late.push_back(ms - nominalMs);
  }
  std::sort(late.begin(), late.end());
  figure = {true, late[late.size() / 2], late.back()};
  state.counters["late_min_ms"] = late.front();
  state.counters["late_median_ms"] = figure.value;
  state.counters["late_max_ms"] = figure.worst;
}

void BM_Delay200Lateness(benchmark::State& state) {
  MeasureLateness(state, 200.0, [] { Delay(200); }, delayLate);
}
BENCHMARK(BM_Delay200Lateness)->Iterations(Runs)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ToneLateness(benchmark::State& state) {
  MeasureLateness(state, 30.0, [] { Sound(440); }, toneLate);
}
BENCHMARK(BM_ToneLateness)->Iterations(Runs)->UseManualTime()->Unit(benchmark::kMillisecond);

// Prints a lateness figure; true when it meets the goal or was not measured.
bool ReportLateness(const char* what, const Figure& f) {
  if (!f.measured) return true;
  std::printf("%s ended %.2f ms late (median of %d; worst %.2f ms) (goal: under %.0f ms)\n", what, f.value, Runs,
              f.worst, LatenessGoalMs);
  return f.value < LatenessGoalMs;
}

}  // namespace

int main(int argc, char** argv) {
  BenchApp app(argc, argv);
  if (!app.RunBenchmarks(argc, argv)) return 1;
  bool met = true;
  if (delayCpu.measured) {
    std::printf("Delay(2000) used %.2f %% of a core (goal: under %.0f %%)\n", delayCpu.value * 100, CpuGoal * 100);
    met = delayCpu.value < CpuGoal;
  }
  met = ReportLateness("Delay(200)", delayLate) && met;
  const bool sound = toneLate.measured && SoundDevicePresent();  // after the tones, whose sink quiets ALSA
  met = ReportLateness(sound ? "A 30 ms tone on the sound device" : "A 30 ms tone (no sound device: the silent wait)",
                       toneLate) &&
        met;
  return met ? 0 : 1;
}
