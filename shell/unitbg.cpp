/*
 * Constructs the welcome form from its stored layout; FormBegin starts null.
 */
#include "shell/unitbg.h"

TFormBegin* FormBegin = nullptr;

TFormBegin::TFormBegin(TComponent* owner) : TForm(owner) { CreateLayout(); }
