// Every test program runs headless with one application object.
#include <gtest/gtest.h>

#include <QApplication>

#include "platform/font.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  RegisterPlatformFonts();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
