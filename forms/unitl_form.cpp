// Stored layout of the level and army dialog.
#include "dialogs/unitl.h"

void TFormLevel::CreateLayout() {
  ApplyInit({.Width = 553, .Height = 440, .Caption = "Zanbor", .BorderStyle = TBorderStyle::bsDialog,
             .Position = TPosition::poScreenCenter});
}
