// Stored layout of the welcome screen.
#include "shell/unitbg.h"

void TFormBegin::CreateLayout() {
  ApplyInit({.Width = 420, .Height = 330, .Caption = "Zanbor", .BorderStyle = TBorderStyle::bsDialog,
             .Position = TPosition::poScreenCenter});
}
