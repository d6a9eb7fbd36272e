#pragma once
// The options dialog: the ten player keys, sound, colours, window size and the level dialog's
// two choices. Its radios write the shared settings at once; OK commits, every other way out
// gives back what the settings held when the dialog was shown.
#include <cstdint>
#include <functional>

#include "battle/state.h"
#include "platform/form.h"
#include "platform/stdctrls.h"

// The fifteen values the dialog can change, as they were when it was shown or last committed.
struct TOptionsBackup {
  Flag SoundOn = 0, RememberLevelArmy = 0, QuickChoiceWithMouse = 0;
  std::int32_t ScreenSize = 0, ColorMode = 0;
  std::uint16_t PlayerKeys[10] = {};
};
extern TOptionsBackup OptionsBackup;

// Bound by the shell: the help step (with the dialog's context number) and the main window's layout.
extern std::function<void(int context)> OptionsHelpHook;
extern std::function<void()> OptionsLayoutHook;

class TFormOptions : public TForm {
 public:
  explicit TFormOptions(TComponent* owner);

  TImage* Image1 = nullptr;
  TBitBtn* OKBtn = nullptr;
  TBitBtn* CancelBtn = nullptr;
  TBitBtn* BitBtn1 = nullptr;  // the Standard button
  TBitBtn* HelpBtn = nullptr;

  TGroupBox* GroupBox5 = nullptr;  // colour
  TRadioButton* RadioButton8 = nullptr;
  TRadioButton* RadioButton9 = nullptr;
  TGroupBox* GroupBox4 = nullptr;  // how the level dialog offers its choices
  TRadioButton* RadioButton6 = nullptr;
  TRadioButton* RadioButton4 = nullptr;
  TGroupBox* GroupBox7 = nullptr;  // remember level and army
  TRadioButton* RadioButton7 = nullptr;
  TRadioButton* RadioButton14 = nullptr;
  TGroupBox* GroupBox6 = nullptr;  // window size
  TRadioButton* RadioButton10 = nullptr;
  TRadioButton* RadioButton11 = nullptr;
  TRadioButton* RadioButton12 = nullptr;
  TRadioButton* RadioButton13 = nullptr;
  TGroupBox* GroupBox3 = nullptr;  // sound
  TRadioButton* RadioButton3 = nullptr;
  TRadioButton* RadioButton5 = nullptr;

  TGroupBox* GroupBox1 = nullptr;  // left player's keys
  TRadioButton* RadioButton1 = nullptr;
  TLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr;
  TEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr;
  TGroupBox* GroupBox2 = nullptr;  // right player's keys
  TRadioButton* RadioButton2 = nullptr;
  TLabel *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr, *Label9 = nullptr, *Label10 = nullptr;
  TEdit *Edit6 = nullptr, *Edit7 = nullptr, *Edit8 = nullptr, *Edit9 = nullptr, *Edit10 = nullptr;

  TPanel* Panel1 = nullptr;  // key legend
  TLabel *Label13 = nullptr, *Label14 = nullptr, *Label36 = nullptr;
  TLabel *Label11 = nullptr, *Label12 = nullptr, *Label20 = nullptr, *Label21 = nullptr, *Label22 = nullptr,
         *Label23 = nullptr;
  TBevel* Bevel1 = nullptr;

  // Key entry and its label, 1 to 10 in the order of PlayerKeys.
  TEdit* KeyEdit(int n) const;
  TLabel* KeyLabel(int n) const;

  // True when the ten key entries break the key rules (an empty entry included).
  bool PlayerKeysInvalid() const;
  // Texts, and for German the arrangement, by Language.
  void SetOptionsCaptions();
  // Leaving the program while the dialog is shown: the settings get their backup back first.
  void GiveBackOnExit();

  void FormShow();
  void FormClose(TCloseAction& action);
  void FormHide();
  void OKBtnClick();
  void CancelBtnClick();
  void HelpBtnClick();
  void BitBtn1Click();
  void RadioButton1Click();
  void RadioButton2Click();
  void RadioButton3Click();
  void RadioButton4Click();
  void RadioButton5Click();
  void RadioButton6Click();
  void RadioButton7Click();
  void RadioButton8Click();
  void RadioButton9Click();
  void RadioButton10Click();
  void RadioButton11Click();
  void RadioButton12Click();
  void RadioButton13Click();
  void RadioButton14Click();
  void Edit1Exit();
  void Edit1Change() { KeyEditChange(1); }
  void Edit2Change() { KeyEditChange(2); }
  void Edit3Change() { KeyEditChange(3); }
  void Edit4Change() { KeyEditChange(4); }
  void Edit5Change() { KeyEditChange(5); }
  void Edit6Change() { KeyEditChange(6); }
  void Edit7Change() { KeyEditChange(7); }
  void Edit8Change() { KeyEditChange(8); }
  void Edit9Change() { KeyEditChange(9); }
  void Edit10Change() { KeyEditChange(10); }

 private:
  void CreateLayout();  // the stored layout (forms/)
  // Edits 1 to 5 clear the left Standard radio, edits 6 to 10 the right one.
  void KeyEditChange(int n);
  void GiveBackBackup();
  void TakeBackup();
  void ShowKey(int n);  // entry n shows the display character of key n
  void StandardKeysClick(int side);
  void EnableMainWindow(bool enabled);
  void LayoutMainWindow();
  void ApplyGermanArrangement();
  // Set while the dialog itself fills the key entries: only typed letters become capitals.
  bool fillingKeys_ = false;
};

extern TFormOptions* FormOptions;
