#pragma once
// What every in-process benchmark runs in: an offscreen application with the platform set up, the
// standard look and a stand-in main window (so that a battle screen is never the main window).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>

#include "bench/battle_start.h"
#include "platform/application.h"
#include "platform/form.h"

struct OffscreenPlatform {
  OffscreenPlatform() { qputenv("QT_QPA_PLATFORM", "offscreen"); }
};

class BenchApp : OffscreenPlatform {
 public:
  BenchApp(int& argc, char** argv) : app_(argc, argv) {
    InitPlatform();
    UseStandardLook();
    mainStandIn_ = std::make_unique<TForm>(Application);
  }

  // Runs the registered benchmarks; false when an argument was not understood.
  bool RunBenchmarks(int& argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return false;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return true;
  }

 private:
  QApplication app_;
  std::unique_ptr<TForm> mainStandIn_;
};
