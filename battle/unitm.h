#pragma once
// The battle screen.
#include "platform/application.h"
#include "platform/form.h"

class TFormM : public TForm {
 public:
  explicit TFormM(TComponent* owner);

  // Playing field.
  TPanel* Panel6 = nullptr;
  TImage* Image1 = nullptr;  // the playing surface
  TImage* Image2 = nullptr;  // hit shot picture
  TImage* Image3 = nullptr;  // miss shot picture
  TMemo* Memo1 = nullptr;    // takes all keys

  // Score panels: army sizes (...2) and scores (...4) of the large and the top-line layouts.
  TLabel* LabelLR2 = nullptr;
  TLabel* LL2 = nullptr;
  TLabel* LabelRR2 = nullptr;
  TLabel* LR2 = nullptr;
  TLabel* LabelLR4 = nullptr;
  TLabel* LL4 = nullptr;
  TLabel* LabelRR4 = nullptr;
  TLabel* LR4 = nullptr;

  // Regroup notice and level indicator.
  TPanel* Panelregroeperen = nullptr;
  TImage* Imageregroeperen = nullptr;
  TLabel* Labelregroeperen = nullptr;
  TPanel* PanelLevel = nullptr;
  TImage* Levelimage = nullptr;
  TImage* Level1 = nullptr;
  TImage* Level2 = nullptr;
  TImage* Level3 = nullptr;
  TImage* Level4 = nullptr;
  TImage* Level5 = nullptr;
  TImage* Level6 = nullptr;
  TImage* Level7 = nullptr;
  TImage* Level8 = nullptr;
  TImage* Level9 = nullptr;
  TImage* Level10 = nullptr;
  TLabel* Level11enhoger = nullptr;
  TLabel* Levellabel16kleuren = nullptr;
  TLabel* Level1Label = nullptr;
  TLabel* Level2Label = nullptr;

  // Cannon waits after a one-row move and glides over empty rows.
  TTimer* TimerSpeler1 = nullptr;
  TTimer* TimerSpeler2 = nullptr;
  TTimer* Timer2Speler1 = nullptr;
  TTimer* Timer2Speler2 = nullptr;

  // Level pictures 1..10 by number.
  TImage* LevelPicture(int n) const;

  void TimerSpeler1Timer();
  void TimerSpeler2Timer();
  void Timer2Speler1Timer();
  void Timer2Speler2Timer();

 private:
  void CreateLayout();  // the stored layout (forms/)
};

extern TFormM* FormM;
