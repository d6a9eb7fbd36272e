#pragma once
// The battle screen: the window of a game, and the view the battle's rules show themselves on.
#include "battle/battle_view.h"
#include "platform/application.h"
#include "platform/form.h"
#include "platform/picture_button.h"

class TFormM : public TForm, public BattleView {
 public:
  explicit TFormM(TComponent* owner);
  ~TFormM() override;

  // Window background and the frame around the field.
  TImage* Image5 = nullptr;
  TImage* Image8 = nullptr;

  // Playing field.
  TPanel* Panel6 = nullptr;
  TImage* Image1 = nullptr;  // the playing surface
  TImage* Image2 = nullptr;  // hit shot picture
  TImage* Image3 = nullptr;  // miss shot picture
  TMemo* Memo1 = nullptr;    // takes all keys

  // Game-over and level texts on the field; the test label measures "Game Over!" for a font size.
  TLabel* GameOverLabel1 = nullptr;
  TLabel* GameOverLabel2 = nullptr;
  TLabel* GameOverlabel3 = nullptr;
  TLabel* GameOverLabeltest = nullptr;
  TTimer* TimerGameOver = nullptr;  // blinks the game-over text; its Tag counts the ticks

  // Exit, pause and help: standard buttons (16 colours), picture buttons with text labels (256 colours),
  // and the corner mark of a whole-screen window without either.
  TButton* ButtonExit = nullptr;
  TButton* ButtonPause = nullptr;
  TButton* ButtonInfo = nullptr;
  TImage* btupExit = nullptr;
  TImage* BtupPause = nullptr;
  TImage* btupInfo = nullptr;
  TImage* btdwexit = nullptr;
  TImage* btdwpause = nullptr;
  TImage* btdwInfo = nullptr;
  TLabel* ExitLabel = nullptr;
  TLabel* PauseLabel = nullptr;
  TLabel* InfoLabel = nullptr;
  // The pairs above as picture buttons.
  TPictureButton ExitPicture() const { return {btupExit, btdwexit, ExitLabel}; }
  TPictureButton PausePicture() const { return {BtupPause, btdwpause, PauseLabel}; }
  TPictureButton InfoPicture() const { return {btupInfo, btdwInfo, InfoLabel}; }
  TLabel* XLabel = nullptr;
  TImage* ZanborTitel = nullptr;  // title of the two-person game

  // Score panels and key shields with their lions and the right player's arrow pictures.
  TPanel* PanelLR = nullptr;
  TImage* ImageLR = nullptr;
  TPanel* PanelRR = nullptr;
  TImage* ImageRR = nullptr;
  TPanel* PanelWapenl = nullptr;
  TPanel* Panelwapenr = nullptr;
  TImage* ImageL = nullptr;
  TImage* ImageR = nullptr;
  TImage* LeeuwRL16 = nullptr;
  TImage* LeeuwRR16 = nullptr;
  TImage* LeeuwBL16 = nullptr;
  TImage* LeeuwBR16 = nullptr;
  TImage* LeeuwRL256 = nullptr;
  TImage* LeeuwRR256 = nullptr;
  TImage* LeeuwBL256 = nullptr;
  TImage* LeeuwBR256 = nullptr;
  TImage* Pijlup = nullptr;
  TImage* Pijldown = nullptr;
  TImage* Pijllinks = nullptr;
  TImage* Pijlrechts = nullptr;
  TImage* PijlUpHeelKlein = nullptr;
  TImage* PijlDownHeelKlein = nullptr;
  TImage* PijlLinksHeelKlein = nullptr;
  TImage* PijlRechtsHeelklein = nullptr;
  // Key names on the caps of the key legends and the small cannons after the fire caps.
  TLabel* LabelUpL = nullptr;
  TLabel* LabelDownL = nullptr;
  TLabel* LabelLargerL = nullptr;
  TLabel* LabelSmallerL = nullptr;
  TLabel* LabelFireL = nullptr;
  TLabel* LabelUpR = nullptr;
  TLabel* LabelDownR = nullptr;
  TLabel* LabelLargerR = nullptr;
  TLabel* LabelSmallerR = nullptr;
  TLabel* LabelFireR = nullptr;
  TImage* KleinKanonL = nullptr;
  TImage* KleinKanonR = nullptr;
  TImage* KleinKanonL16 = nullptr;
  TImage* KleinKanonR16 = nullptr;

  // Score panels: army sizes (...2) and scores (...4) of the large and the top-line layouts.
  TLabel* LabelLR2 = nullptr;
  TLabel* LL2 = nullptr;
  TLabel* LabelRR2 = nullptr;
  TLabel* LR2 = nullptr;
  TLabel* LabelLR4 = nullptr;
  TLabel* LL4 = nullptr;
  TLabel* LabelRR4 = nullptr;
  TLabel* LR4 = nullptr;
  // Their captions: army size (...1) and score (...3), and the level caption's panel label.
  TLabel* LabelLR1 = nullptr;
  TLabel* LabelLR3 = nullptr;
  TLabel* LabelRR1 = nullptr;
  TLabel* LabelRR3 = nullptr;
  TLabel* LL1 = nullptr;
  TLabel* LL3 = nullptr;
  TLabel* LR1 = nullptr;
  TLabel* LR3 = nullptr;
  TLabel* LabelLevel2 = nullptr;

  // Regroup notice and level indicator.
  TPanel* Panelregroeperen = nullptr;
  TImage* Imageregroeperen = nullptr;
  TLabel* Labelregroeperen = nullptr;
  TPanel* PanelLevel = nullptr;
  TImage* Levelimage = nullptr;
  TImage* Level0 = nullptr;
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

  // What the rules show (battle/battle_view.h).
  void ShowSoldier(int value, int col, int row) override;
  void ShowCannon(int value, int col, int row) override;
  void ShowEmptyCell(int col, int row) override;
  void ShowArmySizes(int left, int right) override;
  void ShowScore(int side, int score) override;
  void ShowShotPicture(ShotPicture picture, bool visible) override;
  void MoveShotPicture(ShotPicture picture, int left, int top) override;
  void ShowRegroupNotice(bool redFrame) override;
  bool RegroupNoticeShown() const override;
  void ShowLevelIndicator() override;
  void SetCannonTimer(int side, CannonTimer timer, bool running) override;

  void TimerSpeler1Timer();
  void TimerSpeler2Timer();
  void Timer2Speler1Timer();
  void Timer2Speler2Timer();

  // The screen and the game loop.
  void FormShow();
  void FormHide();
  void FormClose(TCloseAction& action);
  void FormResize();
  void BattleIdle(TObject* sender, bool& done);
  void TimerGameOverTimer();

  // Keys and the exit, pause and help controls.
  void Memo1KeyDown(TObject* sender, std::uint16_t& key, TShiftState shift);
  void ButtonExitClick();
  void ButtonPauseClick();
  void ButtonInfoClick();
  void btupExitClick();
  void BtupPauseClick();
  void btupInfoClick();
  void btupExitMouseDown(TMouseButton button, TShiftState shift, int x, int y);
  void BtupPauseMouseDown(TMouseButton button, TShiftState shift, int x, int y);
  void btupInfoMouseDown(TMouseButton button, TShiftState shift, int x, int y);
  void btupExitMouseMove(TShiftState shift, int x, int y);
  void BtupPauseMouseMove(TShiftState shift, int x, int y);
  void btupInfoMouseMove(TShiftState shift, int x, int y);
  void Image5MouseMove(TShiftState shift, int x, int y);

 private:
  void CreateLayout();  // the stored layout (forms/)
};

extern TFormM* FormM;
