/*
 * Runs the options dialog directly on the shared settings, with OptionsBackup as the way back.
 * Showing it copies the settings to the backup, fills the entries and radios and disables the main
 * window. After that a radio writes its setting at once, while typed keys reach PlayerKeys only on
 * OK. OK renews the backup; Cancel, closing and hiding copy the backup over the settings. What the
 * backup holds when the dialog hides is therefore what the program goes on with.
 */
#include "dialogs/options_dialog.h"

#include <algorithm>
#include <array>

#include "dialogs/options_dialog_texts.h"
#include "dialogs/player_keys.h"
#include "platform/application.h"
#include "platform/rtl.h"
#include "settings/shared_settings.h"

TFormOptions* FormOptions = nullptr;
// Holds only zeros until the first TakeBackup, so it must not be given back before the dialog has
// been shown.
TOptionsBackup OptionsBackup;
// Both hooks may stay empty; they are tested before each call.
std::function<void(int context)> OptionsHelpHook;
std::function<void()> OptionsLayoutHook;

namespace {

constexpr int OptionsHelpContext = 5;
constexpr const char* KeysWarningText =
    "The keys are not correctly filled in!\rThey will be changed into the standard ones.";

// Selects one radio of a pair and clears the other.
void Choose(TRadioButton* selected, TRadioButton* cleared) {
  selected->Checked = true;
  cleared->Checked = false;
}

}  // namespace

TFormOptions::TFormOptions(TComponent* owner) : TForm(owner) { CreateLayout(); }

// Entry n belongs to PlayerKeys[n - 1]: entry 6 is the right player's first key, PlayerKeys[5].
// Callers use the pointer directly, so n must stay within 1 to 10.
TEdit* TFormOptions::KeyEdit(int n) const {
  TEdit* const edits[] = {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9, Edit10};
  return n >= 1 && n <= 10 ? edits[n - 1] : nullptr;
}

TLabel* TFormOptions::KeyLabel(int n) const {
  TLabel* const labels[] = {Label1, Label2, Label3, Label4, Label5, Label6, Label7, Label8, Label9, Label10};
  return n >= 1 && n <= 10 ? labels[n - 1] : nullptr;
}

// A setting added to this dialog needs a line both here and in GiveBackBackup, or Cancel would not
// undo it.
void TFormOptions::TakeBackup() {
  OptionsBackup.SoundOn = SoundOn;
  OptionsBackup.RememberLevelArmy = RememberLevelArmy;
  OptionsBackup.QuickChoiceWithMouse = QuickChoiceWithMouse;
  OptionsBackup.ScreenSize = ScreenSize;
  OptionsBackup.ColorMode = ColorMode;
  std::copy(std::begin(PlayerKeys), std::end(PlayerKeys), OptionsBackup.PlayerKeys);
}

// Changes the settings only; the controls keep what they show until FormShow fills them again.
// Running it twice writes the same values.
void TFormOptions::GiveBackBackup() {
  SoundOn = OptionsBackup.SoundOn;
  RememberLevelArmy = OptionsBackup.RememberLevelArmy;
  QuickChoiceWithMouse = OptionsBackup.QuickChoiceWithMouse;
  ScreenSize = OptionsBackup.ScreenSize;
  ColorMode = OptionsBackup.ColorMode;
  std::copy(std::begin(OptionsBackup.PlayerKeys), std::end(OptionsBackup.PlayerKeys), PlayerKeys);
}

// Without the test, a dialog that was never shown would overwrite the settings with the backup's
// zeros.
void TFormOptions::GiveBackOnExit() {
  if (Visible) GiveBackBackup();
}

// The main window stays disabled while the dialog is shown, so every way back to it has to enable
// it again.
void TFormOptions::EnableMainWindow(bool enabled) {
  if (Application && Application->MainForm) Application->MainForm->Enabled = enabled;
}

void TFormOptions::LayoutMainWindow() {
  if (OptionsLayoutHook) OptionsLayoutHook();
}

void TFormOptions::ShowKey(int n) {
  char ch = 0;
  KeyCodeToDisplayChar(PlayerKeys[n - 1], ch);
  KeyEdit(n)->Text = TextOfKeyChar(ch);
}

// Judges the entries rather than PlayerKeys, because an empty entry leaves its key code as it was
// and the codes alone would not show the gap.
bool TFormOptions::PlayerKeysInvalid() const {
  std::array<char, 10> chars{};
  for (int n = 1; n <= 10; ++n) chars[n - 1] = KeyCharOfText(KeyEdit(n)->Text);
  return KeyCharsInvalid(chars);
}

void TFormOptions::FormShow() {
  // Nothing here unlocks these radios again, and BitBtn1Click reads RadioButton3's Enabled to
  // learn whether sound may be turned on.
  if (SoundSwitchable == 0) {
    RadioButton3->Enabled = false;
    RadioButton5->Enabled = false;
  }
  ActiveControl = OKBtn;
  if (OKBtn->CanFocus()) OKBtn->SetFocus();
  // Must come before the key entries are placed at the end, since the captions decide the label
  // widths: a label at 10 that is 80 wide puts its entry at 10 + 80 + 14 = 104.
  SetOptionsCaptions();

  // Comes before any radio is selected, because selecting one runs its click step, which writes a
  // setting.
  TakeBackup();
  // Keeps KeyEditChange from altering the characters. Key code 0x70, for example, shows as a small
  // p and would otherwise become a capital.
  fillingKeys_ = true;
  for (int n = 1; n <= 10; ++n) ShowKey(n);
  fillingKeys_ = false;

  // Centred, but ten pixels higher: a dialog 400 high on a screen 1080 high gets Top (1080 - 400)
  // / 2 - 10 = 330.
  Top = Round((Screen->Height() - Height) / 2.0 - 10);
  Left = Round((Screen->Width() - Width) / 2.0);
  Panel1->Show();
  EnableMainWindow(false);

  switch (ScreenSize) {
    case 1: RadioButton10->Checked = true; break;
    case 2: RadioButton11->Checked = true; break;
    case 3: RadioButton12->Checked = true; break;
    case 4: RadioButton13->Checked = true; break;
    default: break;
  }
  // The sound radios follow the setting also while they are locked.
  if (SoundOn == 0) {
    Choose(RadioButton5, RadioButton3);
    SoundOn = 0;
  } else if (SoundOn == 1) {
    Choose(RadioButton3, RadioButton5);
    SoundOn = 1;
  }
  // A value that matches neither radio leaves the pair as it was; this holds for the pairs below
  // too.
  if (ColorMode == 1) Choose(RadioButton8, RadioButton9);
  else if (ColorMode == 2) Choose(RadioButton9, RadioButton8);
  if (RememberLevelArmy == 1) Choose(RadioButton7, RadioButton14);
  else if (RememberLevelArmy == 0) Choose(RadioButton14, RadioButton7);
  if (QuickChoiceWithMouse == 1) Choose(RadioButton6, RadioButton4);
  else if (QuickChoiceWithMouse == 0) Choose(RadioButton4, RadioButton6);

  // The labels size themselves to the language's texts; the entries follow them.
  for (int n = 1; n <= 10; ++n) KeyEdit(n)->Left = KeyLabel(n)->Left + KeyLabel(n)->Width + 14;
}

// German moves and widens; no other language sets positions, so the arrangement stays once shown.
void TFormOptions::ApplyGermanArrangement() {
  // Across the dialog, boxes 3, 7 and 6 now take 14 to 147, 156 to 341 and 346 to 481. Widening
  // one means moving its neighbours.
  GroupBox2->Width = 169;
  GroupBox2->Left = 180;
  GroupBox3->Width = 133;
  GroupBox5->Left = 360;
  GroupBox5->Top = 152;
  GroupBox3->Left = 14;
  GroupBox3->Top = 100;
  GroupBox7->Left = 156;
  GroupBox6->Width = 135;
  GroupBox6->Left = 346;
  GroupBox7->Width = 185;
  Bevel1->Width = 110;
  Panel1->Width = 110;
}

void TFormOptions::SetOptionsCaptions() {
  const TOptionsTexts* t = OptionsTextsFor(Language);
  if (!t) return;  // the texts of the last language shown stay
  if (Language == 5) ApplyGermanArrangement();
  Caption = t->Caption;
  GroupBox1->Caption = t->LeftKeysBox;
  GroupBox2->Caption = t->RightKeysBox;
  RadioButton1->Caption = t->Standard;
  RadioButton2->Caption = t->Standard;
  // Both players share the five label texts: i = 0 captions Label1 and Label6.
  for (int i = 0; i < 5; ++i) {
    KeyLabel(1 + i)->Caption = t->KeyLabels[i];
    KeyLabel(6 + i)->Caption = t->KeyLabels[i];
  }
  GroupBox3->Caption = t->SoundBox;
  RadioButton3->Caption = t->SoundOn;
  RadioButton5->Caption = t->SoundOff;
  GroupBox4->Caption = t->ChooseBox;
  RadioButton4->Caption = t->ChooseNormal;
  RadioButton6->Caption = t->ChooseQuickly;
  GroupBox5->Caption = t->ColorBox;
  GroupBox6->Caption = t->ScreenBox;
  RadioButton10->Caption = t->WholeScreen;
  GroupBox7->Caption = t->RememberBox;
  RadioButton7->Caption = t->RememberYes;
  RadioButton14->Caption = t->RememberNo;
  Label13->Caption = t->LegendKeys;
  TLabel* const legend[] = {Label11, Label12, Label20, Label21, Label22, Label23};
  for (int i = 0; i < 6; ++i) legend[i]->Caption = t->Legend[i];
  BitBtn1->Caption = t->StandardButton;
  CancelBtn->Caption = t->Cancel;
  HelpBtn->Caption = t->Help;
  GroupBox4->Hint = t->ChooseHint;
  GroupBox5->Hint = t->ColorHint;
  GroupBox7->Hint = t->RememberHint;
  if (Language == 5) {
    RadioButton5->Width = 112;
    RadioButton10->Width = 112;
    CancelBtn->Left = 148;
    CancelBtn->Width = 85;
  }
}

void TFormOptions::FormClose(TCloseAction&) {
  GiveBackBackup();
  EnableMainWindow(true);
}

// Runs after OK as well, which then gives back the values just committed. The layout comes last so
// that it works with the final ScreenSize.
void TFormOptions::FormHide() {
  GiveBackBackup();
  EnableMainWindow(true);
  LayoutMainWindow();
}

void TFormOptions::OKBtnClick() {
  // The keys take the entries at once, before the rules are applied.
  for (int n = 1; n <= 10; ++n) DisplayCharToKeyCode(KeyCharOfText(KeyEdit(n)->Text), PlayerKeys[n - 1]);
  // PlayerKeys may already hold refused keys here; the backup still has the earlier ones, so
  // leaving without a valid OK restores them.
  if (PlayerKeysInvalid()) {
    // Selecting the two radios runs StandardKeysClick, which brings the standard keys into the
    // entries.
    if (MessageBox(KeysWarningText, "Warning", MB_OKCANCEL | MB_ICONEXCLAMATION) == IDOK) {
      SetStandardKeysLeft();
      SetStandardKeysRight();
      RadioButton1->Checked = true;
      RadioButton2->Checked = true;
    }
    // The dialog stays open after either answer, so the standard keys too need another OK to be
    // committed.
    return;
  }
  // Must come before Hide: FormHide copies the backup over the settings and would otherwise undo
  // the choices just accepted.
  TakeBackup();
  EnableMainWindow(true);
  LayoutMainWindow();
  Hide();
}

void TFormOptions::CancelBtnClick() {
  GiveBackBackup();
  EnableMainWindow(true);
  Hide();
}

void TFormOptions::HelpBtnClick() {
  if (OptionsHelpHook) OptionsHelpHook(OptionsHelpContext);
}

// Leaves the backup alone, so Cancel still returns to the values from before the Standard button.
void TFormOptions::BitBtn1Click() {
  SetStandardKeysLeft();
  SetStandardKeysRight();
  ScreenSize = 2;
  if (RadioButton3->Enabled) SoundOn = 1;
  ColorMode = 2;
  QuickChoiceWithMouse = 0;
  RememberLevelArmy = 1;
  RadioButton1->Checked = true;
  RadioButton2->Checked = true;
  if (RadioButton3->Enabled) RadioButton3->Checked = true;
  RadioButton11->Checked = true;
  RadioButton7->Checked = true;
  RadioButton4->Checked = true;
  RadioButton9->Checked = true;
  if (SoundSwitchable == 0) {
    Choose(RadioButton5, RadioButton3);
    SoundOn = 0;
  }
}

// Side 1 fills entries 1 to 5 with the left standard set, side 2 entries 6 to 10 with the right one.
// Filling the entries clears the radio; selecting it again runs this once more, which finds the
// entries unchanged and leaves the radio selected.
void TFormOptions::StandardKeysClick(int side) {
  const int first = side == 1 ? 1 : 6;
  if (side == 1) SetStandardKeysLeft();
  else SetStandardKeysRight();
  // ShowKey reads PlayerKeys, so the standard set has to be stored there first.
  for (int n = first; n < first + 5; ++n) ShowKey(n);
  (side == 1 ? RadioButton1 : RadioButton2)->Checked = true;
}

void TFormOptions::RadioButton1Click() { StandardKeysClick(1); }
void TFormOptions::RadioButton2Click() { StandardKeysClick(2); }
void TFormOptions::RadioButton3Click() { SoundOn = 1; }
void TFormOptions::RadioButton5Click() { SoundOn = 0; }
void TFormOptions::RadioButton8Click() { ColorMode = 1; }
void TFormOptions::RadioButton9Click() { ColorMode = 2; }
void TFormOptions::RadioButton10Click() { ScreenSize = 1; }
void TFormOptions::RadioButton11Click() { ScreenSize = 2; }
void TFormOptions::RadioButton12Click() { ScreenSize = 3; }
void TFormOptions::RadioButton13Click() { ScreenSize = 4; }
void TFormOptions::RadioButton4Click() { QuickChoiceWithMouse = 0; }
void TFormOptions::RadioButton6Click() { QuickChoiceWithMouse = 1; }
void TFormOptions::RadioButton7Click() { RememberLevelArmy = 1; }
void TFormOptions::RadioButton14Click() { RememberLevelArmy = 0; }

void TFormOptions::KeyEditChange(int n) {
  TEdit* edit = KeyEdit(n);
  if (!fillingKeys_) {
    // Letters typed become capitals.
    std::string text = edit->Text;
    // Only a to z change. The bytes of accented letters in UTF-8 lie outside that range and pass
    // through whole.
    for (char& c : text)
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    // Writing only on a difference ends the recursion: a typed "a" is replaced by "A", and the
    // change this causes finds nothing left to convert.
    if (text != edit->Text()) edit->Text = text;
  }
  (n <= 5 ? RadioButton1 : RadioButton2)->Checked = false;
}

// "1" means arrow up, which the rules refuse to the left player. Leaving the entry turns it into
// A, the left standard key for moving up.
void TFormOptions::Edit1Exit() {
  if (Edit1->Text() == "1") Edit1->Text = "A";
}
