#pragma once
// The welcome screen.
#include "platform/form.h"
#include "platform/stdctrls.h"

class TFormBegin : public TForm {
 public:
  explicit TFormBegin(TComponent* owner);

 private:
  void CreateLayout();  // the stored layout (forms/)
};

extern TFormBegin* FormBegin;
