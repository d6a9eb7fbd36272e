#include "battle/battle_screen.h"

#include "battle/gameloop.h"

TFormM* FormM = nullptr;

TFormM::TFormM(TComponent* owner) : TForm(owner) { CreateLayout(); }

TFormM::~TFormM() {
  ReleaseBattleIdle(this);
  if (FormM == this) FormM = nullptr;
}

TImage* TFormM::LevelPicture(int n) const {
  TImage* const pictures[] = {Level1, Level2, Level3, Level4, Level5, Level6, Level7, Level8, Level9, Level10};
  return n >= 1 && n <= 10 ? pictures[n - 1] : nullptr;
}
