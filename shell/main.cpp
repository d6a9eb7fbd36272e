// The program block.
#include <QApplication>

#include "platform/application.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QCoreApplication::setApplicationName("Zanbor");
  InitPlatform();
  Application->Run();
  return 0;
}
