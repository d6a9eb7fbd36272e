#pragma once
// The moment a program's first frame is up: the first paint of its window is done and handed to the
// window system. Both starts that the start-up figure compares, the game's and the reference
// program's, report it the same way: the window's first paint event queues the report, which runs
// once that paint and its flush are over, and the process ends there.
#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>

inline long long NowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// A child's report to the driver, then out at once: tearing down is not part of the start.
[[noreturn]] inline void ReportAndExit(const char* key, long long value) {
  std::printf("%s %lld\n", key, value);
  std::fflush(stdout);
  std::_Exit(0);
}

// Installed on the application before the window exists; `window` names it once it does.
class FirstFrame : public QObject {
 public:
  explicit FirstFrame(std::function<QWidget*()> window) : window_(std::move(window)) { qApp->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !queued_ && watched == window_()) {
      queued_ = true;
      QMetaObject::invokeMethod(qApp, [] { ReportAndExit("shown_ns", NowNs()); }, Qt::QueuedConnection);
    }
    return false;
  }

 private:
  std::function<QWidget*()> window_;
  bool queued_ = false;
};
