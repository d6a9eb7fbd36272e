/*
 * Answers the main window's buttons, pictures and menu items, several of which lead to the same
 * step: choosing a level, options, scores, help, leaving or a change of language. The steps pass
 * their choices on through globals such as GameMode and Language, set before the next window or
 * text update reads them. Leaving goes through Close to FormClose, which writes the settings and
 * can keep the window open.
 */
#include "shell/main_menu.h"

#include "battle/state.h"
#include "dialogs/high_score_window.h"
#include "dialogs/level_dialog.h"
#include "dialogs/options_dialog.h"
#include "platform/application.h"
#include "settings/help_files.h"
#include "settings/settings_file.h"
#include "shell/main_menu_texts.h"
#include "shell/main_window_layout.h"
#include "shell/startup.h"

TFormP* FormP = nullptr;

namespace {

constexpr int MainMenuHelpContext = 0;

void ShowOptionsForm() {
  CreateLaterForms();
  FormOptions->Show();
}

}  // namespace

TFormP::TFormP(TComponent* owner) : TForm(owner) { CreateLayout(); }

void ShowLevelForm() {
  CreateLaterForms();
  FormLevel->Show();
}

void ApplyMenuLanguage() {
  // A language without menu texts gives null, and the captions and hints shown so far stay.
  const TMenuTexts* t = MenuTextsFor(Language);
  if (!t) return;
  // FormP must be set by now; it is used without a check.
  TFormP& f = *FormP;
  f.SpeedButtonPlay1->Caption = t->SpeedButtonPlay1;
  f.SpeedButtonPlay2->Caption = t->SpeedButtonPlay2;
  f.SpeedButtonPlay3->Caption = t->SpeedButtonPlay3;
  f.SpeedButtonOptions->Caption = t->SpeedButtonOptions;
  f.SpeedButtonExit->Caption = t->SpeedButtonExit;
  f.Game1->Caption = t->Game1;
  f.Computerleft1->Caption = t->Computerleft1;
  f.Computerright1->Caption = t->Computerright1;
  f.Againstafriend1->Caption = t->Againstafriend1;
  f.Key->Caption = t->Key;
  f.Language->Caption = t->Language;
  f.HighScores1->Caption = t->HighScores1;
  f.Exit1->Caption = t->Exit1;

  f.CmIzqa->Hint = t->CmIzqaHint;
  f.CmDera->Hint = t->CmDeraHint;
  f.Frienda->Hint = t->FriendaHint;
  f.ExitPicture().SetHint(t->botoneuHint, true);
  // Without a text the hint display goes off and the old hint stays.
  f.ScoresPicture().SetHint(t->botonsuHint, t->botonsuHint != nullptr);
  f.OptionsPicture().SetHint(t->botonouHint, t->botonouHint != nullptr);
}

// Null for the codes that have no menu item, such as 4 and 6, so a caller with an arbitrary code
// has to check.
TMenuItem* TFormP::LanguageItem(int language) const {
  switch (language) {
    case 1: return English;
    case 2: return Espanol;
    case 3: return Nederlands;
    case 5: return Deutsch;
    default: return nullptr;
  }
}

void TFormP::FormShow() {
  ApplyMenuLanguage();
  // The :: is needed: inside the form, plain Language is the menu item and not the shared setting.
  if (TMenuItem* item = LanguageItem(::Language)) item->Checked = true;
  LayoutMainForm();
}

void TFormP::FormClose(TCloseAction& action) {
  // Settings the options dialog holds only for trial go back before they are written.
  if (FormOptions) FormOptions->GiveBackOnExit();
  // The Try form is used because SaveSettings would end the program on an error, leaving no chance
  // to try again.
  const TIoStatus status = TrySaveSettings();
  if (!status.Ok()) {
    // The window stays open; closing it again tries the write again.
    MessageBox(status.Text(), "Zanbor", MB_OK | MB_ICONHAND);
    action = TCloseAction::caNone;
  }
}

// ---------------------------------------------------------------------------------------------
// Play.

void TFormP::PlayCommand(int mode) {
  // Modes in use are 1, 2 and 4, each from its own click handler below.
  GameMode = mode;
  // ShowLevelForm makes this call as well, but the caption is set on FormLevel before that.
  CreateLaterForms();
  // Without a caption for this language and mode the dialog keeps the one it has.
  if (const char* caption = LevelDialogCaption(::Language, mode)) FormLevel->Caption = caption;
  ShowLevelForm();
}

void TFormP::CmIzqaClick() { PlayCommand(1); }
void TFormP::CmDeraClick() { PlayCommand(2); }
void TFormP::FriendaClick() { PlayCommand(4); }

// ---------------------------------------------------------------------------------------------
// Help, options, high scores.

void TFormP::ImagebotonhuClick() {
  ShowHelpContext(MainMenuHelpContext);
  // The click has to reset the look itself, since letting go of the button does not.
  HelpPicture().ShowReleased();
}
void TFormP::SpeedButtonInfoClick() { ShowHelpContext(MainMenuHelpContext); }
void TFormP::Info1Click() { ShowHelpContext(MainMenuHelpContext); }

void TFormP::botonouClick() {
  ShowOptionsForm();
  OptionsPicture().ShowReleased();
}
void TFormP::SpeedButtonOptionsClick() { ShowOptionsForm(); }
void TFormP::KeyClick() { ShowOptionsForm(); }

// With no score handed over the window only shows the table.
void TFormP::ShowHighScoreTable() {
  HsKeyGuard = 1;
  HsScoreCopy = 0;
  FinalScore = 0;
  CreateLaterForms();
  FormHs->Show();
}

void TFormP::botonsuClick() {
  // Released before the window opens, so the picture is not left looking pressed behind it.
  ScoresPicture().ShowReleased();
  ShowHighScoreTable();
}
void TFormP::SpeedButtonHscoresClick() { ShowHighScoreTable(); }
void TFormP::HighScores1Click() { ShowHighScoreTable(); }

// ---------------------------------------------------------------------------------------------
// Exit.

void TFormP::AskToExit() {
  // Only Yes closes; Cancel changes nothing. Even after Yes the window stays when FormClose cannot
  // write the settings.
  if (MessageDlg(ExitQuestion(::Language), TMsgDlgType::mtConfirmation, mbYes | mbCancel, MainMenuHelpContext) ==
      mrYes)
    Close();
}

void TFormP::botoneuClick() {
  // Released first because MessageDlg waits for its answer, and the picture would look pressed all
  // that time.
  ExitPicture().ShowReleased();
  AskToExit();
}
void TFormP::SpeedButtonExitClick() {
  ExitPicture().ShowReleased();
  AskToExit();
}
void TFormP::Exit1Click() { AskToExit(); }

// ---------------------------------------------------------------------------------------------
// Language.

void TFormP::SelectLanguage(int language) {
  ::Language = language;
  // Ticks one item and clears the others: for 3 only Nederlands stays checked. These four codes
  // all have an item, so the result needs no null check.
  for (int code : {1, 2, 3, 5}) LanguageItem(code)->Checked = code == language;
  // Comes after the assignment because it reads the shared Language and not the parameter.
  ApplyMenuLanguage();
}

void TFormP::EnglishClick() { SelectLanguage(1); }
void TFormP::NederlandsClick() { SelectLanguage(3); }
void TFormP::EspanolClick() { SelectLanguage(2); }
void TFormP::DeutschClick() { SelectLanguage(5); }

// ---------------------------------------------------------------------------------------------
// Picture-button looks. The help picture has no release handler: its pressed look stays until the
// pointer moves over the background or the free area of Panel1, or until it is clicked.

void TFormP::ImagebotonhuMouseDown(TMouseButton, TShiftState, int, int) { HelpPicture().ShowPressed(); }
void TFormP::ImageBotonhdMouseUp(TMouseButton, TShiftState, int, int) { HelpPicture().ShowReleased(); }
void TFormP::ImageLevelMouseMove(TShiftState, int, int) { HelpPicture().ShowReleased(); }
// Pressing and letting go change only the look of these pictures; their click handlers do the
// work.
void TFormP::botonouMouseDown(TMouseButton, TShiftState, int, int) { OptionsPicture().ShowPressed(); }
void TFormP::botonouMouseUp(TMouseButton, TShiftState, int, int) { OptionsPicture().ShowReleased(); }
void TFormP::botonsuMouseDown(TMouseButton, TShiftState, int, int) { ScoresPicture().ShowPressed(); }
void TFormP::botonsuMouseUp(TMouseButton, TShiftState, int, int) { ScoresPicture().ShowReleased(); }
void TFormP::botoneuMouseDown(TMouseButton, TShiftState, int, int) { ExitPicture().ShowPressed(); }
void TFormP::botoneuMouseUp(TMouseButton, TShiftState, int, int) { ExitPicture().ShowReleased(); }
