// The fuzz build links the settings code without the windowing layer. Its one message box, the
// error box that ends the program, is never reached from a fuzz target; stop loudly if it is.
#include <cstdio>
#include <cstdlib>

#include "platform/services.h"

IDialogs& Services::Dialogs() {
  std::fprintf(stderr, "fuzz build: no message boxes\n");
  std::abort();
}
