#pragma once
// What every in-process benchmark runs in: an application (offscreen unless asked otherwise) with the platform set up, the
// standard look and a stand-in main window (so that a battle screen is never the main window).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>

#include "bench/battle_start.h"
#include "platform/application.h"
#include "platform/form.h"

// Offscreen, or in real windows on the X server that DISPLAY names when the figure asks for them.
struct BenchPlatform {
  explicit BenchPlatform(bool realWindows) {
    const QByteArray display = qgetenv("DISPLAY");
    real = realWindows && !display.isEmpty();
    qputenv("QT_QPA_PLATFORM", real ? "xcb" : "offscreen");
  }
  bool real = false;
};

class BenchApp : public BenchPlatform {
 public:
  BenchApp(int& argc, char** argv, bool realWindows = false) : BenchPlatform(realWindows), app_(argc, argv) {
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
