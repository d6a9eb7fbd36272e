/*
 * Runs the main menu: clicks, accelerator keys and menu items open the level, options, high-score
 * and help windows or close the program. Several controls lead to one shared routine, such as
 * PlayCommand, ShowHighScoreTable or AskToExit. The dialogs are reached through global pointers,
 * so each path that opens one calls CreateLaterForms first. The menu texts follow the global
 * Language, written ::Language inside TFormP because the form has a menu item of the same name.
 * Leaving goes through FormClose, which refuses to close while the settings cannot be written.
 */
#include "shell/unitp.h"

#include "battle/state.h"
#include "dialogs/uniths.h"
#include "dialogs/unitl.h"
#include "dialogs/unitopt.h"
#include "platform/application.h"
#include "shell/helpstep.h"
#include "shell/mainlayout.h"
#include "shell/settings.h"
#include "shell/startup.h"
#include "shell/unitp_texts.h"

TFormP* FormP = nullptr;

namespace {

constexpr int MainMenuHelpContext = 0;

// A picture button is a pair of images at one place; only one of them shows.
void ShowPressed(TImage* normal, TImage* pressed, bool isPressed) {
  normal->Visible = !isPressed;
  pressed->Visible = isPressed;
}

// FormOptions can still be null before CreateLaterForms has run (FormClose tests for that), so the
// creation has to come first.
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

// Reads the global Language and writes through FormP, so both must be set before the call. A
// language without menu texts leaves all captions and hints as they are.
void ApplyMenuLanguage() {
  const TMenuTexts* t = MenuTextsFor(Language);
  if (!t) return;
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
  f.botoneu->Hint = t->botoneuHint;
  // Without a text the hint display goes off and the old hint stays.
  f.botonsu->ShowHint = t->botonsuHint != nullptr;
  if (t->botonsuHint) f.botonsu->Hint = t->botonsuHint;
  f.botonou->ShowHint = t->botonouHint != nullptr;
  if (t->botonouHint) f.botonou->Hint = t->botonouHint;
}

// Code 4 has no menu item and gives nullptr, as does any unknown code. FormShow tests for that;
// SelectLanguage passes only 1, 2, 3 and 5 and relies on getting an item.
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
  if (TMenuItem* item = LanguageItem(::Language)) item->Checked = true;
  LayoutMainForm();
}

void TFormP::FormClose(TCloseAction& action) {
  // Settings the options dialog holds only for trial go back before they are written.
  if (FormOptions) FormOptions->GiveBackOnExit();
  const TIoStatus status = TrySaveSettings();
  if (!status.Ok()) {
    // The window stays open; closing it again tries the write again.
    MessageBox(status.Text(), "Zanbor", MB_OK | MB_ICONHAND);
    action = TCloseAction::caNone;
  }
}

// The three accelerator buttons never show, so their Alt+digit keys are taken here.
void TFormP::FormKeyDown(std::uint16_t& key, TShiftState shift) {
  // Alt has to be the only one of the three modifiers held, so Alt+Shift+2 is not taken. The range
  // test also keeps the index below within 0 to 2.
  if ((shift & (ssShift | ssAlt | ssCtrl)) != ssAlt || key < '1' || key > '3') return;
  TButton* const carriers[] = {Button1, Button2, Button3};
  TButton* carrier = carriers[key - '1'];
  // Zero marks the key as used up. It is cleared after the carrier is picked, since the index
  // needs it, and before Click. With Alt+2, '2' - '1' is 1 and Button2 gets the click.
  key = 0;
  carrier->Click();
}

// ---------------------------------------------------------------------------------------------
// Play.

void TFormP::PlayCommand(int mode) {
  GameMode = mode;
  // The forms must exist already here, because the next line may write to FormLevel before
  // ShowLevelForm gets its turn. Without a caption for this language and mode the dialog keeps its
  // old one.
  CreateLaterForms();
  if (const char* caption = LevelDialogCaption(::Language, mode)) FormLevel->Caption = caption;
  ShowLevelForm();
}

// Mode 1 has the computer on the left, mode 2 on the right, and mode 4 is for two persons.
void TFormP::CmIzqaClick() { PlayCommand(1); }
void TFormP::CmDeraClick() { PlayCommand(2); }
void TFormP::FriendaClick() { PlayCommand(4); }

// ---------------------------------------------------------------------------------------------
// Help, options, high scores.

void TFormP::ImagebotonhuClick() {
  ShowHelpContext(MainMenuHelpContext);
  ShowPressed(botonhu, botonhd, false);
}
void TFormP::SpeedButtonInfoClick() { ShowHelpContext(MainMenuHelpContext); }
void TFormP::Info1Click() { ShowHelpContext(MainMenuHelpContext); }

void TFormP::botonouClick() {
  ShowOptionsForm();
  ShowPressed(botonou, botonod, false);
}
void TFormP::SpeedButtonOptionsClick() { ShowOptionsForm(); }
void TFormP::KeyClick() { ShowOptionsForm(); }

// With no score handed over the window only shows the table.
void TFormP::ShowHighScoreTable() {
  // All three values go in before Show(), so the window finds them set when it appears.
  HsKeyGuard = 1;
  HsScoreCopy = 0;
  FinalScore = 0;
  CreateLaterForms();
  FormHs->Show();
}

void TFormP::botonsuClick() {
  ShowPressed(botonsu, botonsd, false);
  ShowHighScoreTable();
}
void TFormP::SpeedButtonHscoresClick() { ShowHighScoreTable(); }
void TFormP::HighScores1Click() { ShowHighScoreTable(); }

// ---------------------------------------------------------------------------------------------
// Exit.

void TFormP::AskToExit() {
  // Close() leads to FormClose, so even after a yes the window stays open when the settings cannot
  // be saved.
  if (MessageDlg(ExitQuestion(::Language), TMsgDlgType::mtConfirmation, mbYes | mbCancel, MainMenuHelpContext) ==
      mrYes)
    Close();
}

void TFormP::botoneuClick() {
  // The normal picture comes back before the question, so the button does not look pressed while
  // the question waits for its answer.
  ShowPressed(botoneu, botoned, false);
  AskToExit();
}
void TFormP::SpeedButtonExitClick() {
  ShowPressed(botoneu, botoned, false);
  AskToExit();
}
void TFormP::Exit1Click() { AskToExit(); }

// ---------------------------------------------------------------------------------------------
// Language.

void TFormP::SelectLanguage(int language) {
  ::Language = language;
  // ApplyMenuLanguage reads the global, which is why that is set first. For code 3 Nederlands gets
  // the tick and the items of 1, 2 and 5 lose theirs.
  for (int code : {1, 2, 3, 5}) LanguageItem(code)->Checked = code == language;
  ApplyMenuLanguage();
}

void TFormP::EnglishClick() { SelectLanguage(1); }
void TFormP::NederlandsClick() { SelectLanguage(3); }
void TFormP::EspanolClick() { SelectLanguage(2); }
void TFormP::DeutschClick() { SelectLanguage(5); }

// ---------------------------------------------------------------------------------------------
// Picture-button looks. The help picture has no release handler: its pressed look stays until the
// pointer moves over the background or the free area of Panel1, or until it is clicked.

void TFormP::ImagebotonhuMouseDown(TMouseButton, TShiftState, int, int) { ShowPressed(botonhu, botonhd, true); }
void TFormP::ImageBotonhdMouseUp(TMouseButton, TShiftState, int, int) { ShowPressed(botonhu, botonhd, false); }
void TFormP::ImageLevelMouseMove(TShiftState, int, int) { ShowPressed(botonhu, botonhd, false); }
void TFormP::botonouMouseDown(TMouseButton, TShiftState, int, int) { ShowPressed(botonou, botonod, true); }
void TFormP::botonouMouseUp(TMouseButton, TShiftState, int, int) { ShowPressed(botonou, botonod, false); }
void TFormP::botonsuMouseDown(TMouseButton, TShiftState, int, int) { ShowPressed(botonsu, botonsd, true); }
void TFormP::botonsuMouseUp(TMouseButton, TShiftState, int, int) { ShowPressed(botonsu, botonsd, false); }
void TFormP::botoneuMouseDown(TMouseButton, TShiftState, int, int) { ShowPressed(botoneu, botoned, true); }
void TFormP::botoneuMouseUp(TMouseButton, TShiftState, int, int) { ShowPressed(botoneu, botoned, false); }
