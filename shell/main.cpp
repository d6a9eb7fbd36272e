// The program block: settings in, windows up, the message loop, settings out.
#include <QApplication>

#include "platform/application.h"
#include "settings/settings_file.h"
#include "shell/startup.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QCoreApplication::setApplicationName("Zanbor");
  InitPlatform();
  StartProgram();
  Application->Run();
  SaveSettings();
  return 0;
}
