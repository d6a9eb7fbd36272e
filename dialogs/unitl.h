#pragma once
// The level and army dialog.
#include "platform/form.h"
#include "platform/stdctrls.h"

class TFormLevel : public TForm {
 public:
  explicit TFormLevel(TComponent* owner);

 private:
  void CreateLayout();  // the stored layout (forms/)
};

extern TFormLevel* FormLevel;
