#pragma once
// A few rounds of the toolkit's events: enough for a window shown, hidden, painted or activated
// offscreen to have done so.
#include <QApplication>

inline void Settle() {
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
}
