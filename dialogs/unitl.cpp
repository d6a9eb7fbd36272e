/*
 * Creates the level and army dialog from its stored layout.
 */
#include "dialogs/unitl.h"

// Null until other code assigns it; the constructor does not.
TFormLevel* FormLevel = nullptr;

TFormLevel::TFormLevel(TComponent* owner) : TForm(owner) { CreateLayout(); }
