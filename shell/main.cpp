// The program block: settings in, windows up, the message loop, settings out.
#include <QApplication>

#include "battle/state.h"
#include "platform/application.h"
#include "shell/mainlayout.h"
#include "shell/settings.h"
#include "shell/startup.h"
#include "shell/unitbg.h"
#include "shell/unitp.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QCoreApplication::setApplicationName("Zanbor");
  InitPlatform();
  LoadSettings();
  GameMode = 1;
  ScreenWidthAtStart = Screen->Width();
  CreateAllForms();
  FormBegin->ChoosePicture();
  LayoutMainForm();
  FormP->Show();
  Application->ProcessMessages();  // the welcome screen loses the activation and hides before it comes back
  if (Language == 5) FormBegin->WidenForGerman();
  FormBegin->Show();
  Application->Run();
  SaveSettings();
  return 0;
}
