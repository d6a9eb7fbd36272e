// The reference of the start-up figure: a minimal Qt Widgets program that shows one line of text.
// It is built like the game's benchmarks (same build type and flags) and started the same way; it
// reports the moment its first frame is up and ends.
#include <QApplication>
#include <QLabel>

#include "bench/first_frame.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QLabel label(QStringLiteral("Count and conquer"));
  FirstFrame frame([&] { return static_cast<QWidget*>(&label); });
  label.show();
  return app.exec();
}
