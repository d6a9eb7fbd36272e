// The program block: settings in, windows up, the message loop, settings out.
#include <QApplication>

#include "battle/state.h"
#include "platform/application.h"
#include "shell/settings.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QCoreApplication::setApplicationName("Zanbor");
  InitPlatform();
  LoadSettings();
  GameMode = 1;
  ScreenWidthAtStart = Screen->Width();
  Application->Run();
  SaveSettings();
  return 0;
}
