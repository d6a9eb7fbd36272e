/*
 * Greets the user in the current language and offers a sound switch, a window-size switch, two
 * links and the way on. FormShow fills the components from the language's text table, and the
 * click handlers later replace single texts. The sound switch is carried into the options dialog
 * at once, and the size switch reaches the main window through FormP and WelcomeLayoutHook.
 * Missing texts are nullptr, and Put skips them. As the screen hides on losing the activation,
 * code that gives it away has to call Show() to bring the screen back.
 */
#include "shell/welcome_screen.h"

#include <algorithm>
#include <iterator>

#include "battle/layoutmath.h"
#include "battle/state.h"
#include "dialogs/options_dialog.h"
#include "platform/application.h"
#include "settings/languages.h"
#include "settings/shared_settings.h"
#include "shell/links.h"
#include "shell/main_menu.h"
#include "shell/startup.h"
#include "shell/welcome_screen_texts.h"

TFormBegin* FormBegin = nullptr;
std::function<void()> WelcomeLayoutHook;

namespace {

// The texts of the current language; nullptr throughout for a code without texts.
const TWelcomeTexts& Texts() {
  // Static, so the returned reference stays valid. Its members are all nullptr, which lets callers
  // read any text without first testing for a missing table.
  static const TWelcomeTexts none{};
  const TWelcomeTexts* t = WelcomeTextsFor(Language);
  return t ? *t : none;
}

// Sets a text when the current language has one; otherwise the component keeps what it shows.
void Put(Prop<std::string>& target, const char* text) {
  if (text) target = text;
}

bool SpokenLanguage() { return std::ranges::find(SpokenLanguages, Language) != std::end(SpokenLanguages); }

void LayOutMainWindow() {
  if (WelcomeLayoutHook) WelcomeLayoutHook();
}

// The main window at 90 % of the screen, a little below the top and left of centre.
void SetMainWindowToPartOfScreen(TForm* main) {
  // On a screen of 1600 by 1000 this gives 1440 by 900 at left 80 and top 30, so 80 pixels stay
  // free on either side, 30 above and 70 below.
  const int sw = Screen->Width(), sh = Screen->Height();
  main->Height = RoundL(0.9L * sh);
  main->Width = RoundL(0.9L * sw);
  main->Top = RoundL(0.03L * sh);
  main->Left = RoundL(0.05L * sw);
}

// Selects one radio of a pair and clears the other.
void Choose(TRadioButton* selected, TRadioButton* cleared) {
  selected->Checked = true;
  cleared->Checked = false;
}

}  // namespace

TFormBegin::TFormBegin(TComponent* owner) : TForm(owner) { CreateLayout(); }

// Modes 1 and 2 show one picture and hide the other; any other value leaves both as they are. Each
// picture has its own place and size, set before it is shown.
void TFormBegin::ChoosePicture() {
  if (ColorMode == 2) {
    Image2->Hide();
    Image1->SetBounds(16, 16, 217, 241);
    Image1->Show();
  } else if (ColorMode == 1) {
    Image1->Hide();
    Image2->SetBounds(32, 21, 180, 220);
    Image2->Show();
  }
}

void TFormBegin::WidenForGerman() {
  if (Language != 5) return;
  Button2->Width = 129;
  Button2->Left = 156;
  Width = 456;
  Panel1->Width = 427;
  Label111->Left = 5;
}

void TFormBegin::FormShow() {
  const TWelcomeTexts& T = Texts();
  if (SoundOn == 1) SoundSwitchable = 1;  // sound that is on lifts the lock
  // Reached with 0 only when the sound is not on, because the line above has just lifted the lock
  // otherwise.
  if (SoundSwitchable == 0) {
    Put(Label111->Caption, T.SoundLockNote);
    Label111->Show();
  }

  TLabel* const colorNote[] = {Label3, Label15, Label16, Label17};
  for (int i = 0; i < 4; ++i) {
    if (ColorMode == 1) {
      Put(colorNote[i]->Caption, T.ColorNote[i]);
      colorNote[i]->Show();
    } else {
      colorNote[i]->Hide();
    }
  }

  Put(Caption, T.Caption);
  Put(Label10->Hint, T.WebsiteHint);
  Put(Label11->Hint, T.MailHint);
  if (SpokenLanguage()) Label10->Caption = WebsiteShown(Language);
  // The order pairs with the slots of T.Body: Body[3] goes to Label9 and Body[6] to Label6. Both
  // lists have to change together.
  TLabel* const body[] = {Label1, Label2, Label7, Label9, Label12, Label5, Label6};
  for (int i = 0; i < 7; ++i) {
    Put(body[i]->Caption, T.Body[i]);
    // Dutch lines start at 236, those of the other spoken languages at 245; for any other code
    // they stay where they are.
    if (Language == 3) {
      body[i]->Left = 236;
    } else if (SpokenLanguage()) {
      body[i]->Left = 245;
    }
  }
  if (Language == 3) Label8->Left = 236;

  // The button names what a click would do, so with the sound off it offers to switch it on.
  if (SoundOn == 0) Put(Button1->Caption, T.SoundOffersOn);
  if (SoundOn == 1) Put(Button1->Caption, T.SoundOffersOff);
  Put(Button3->Hint, T.ProceedHint);
  Put(Button3->Caption, T.Proceed);
  Put(Button2->Caption, ScreenSize == 1 ? T.SizeWhole : T.SizePart);
}

void TFormBegin::FormDeactivate() { Hide(); }

// Brings the options dialog in line with the globals, creating it first if need be. Switching off
// selects RadioButton5 and disables both sound radios; switching on selects RadioButton3 and
// enables them. The colour radios are set as well: mode 1 selects RadioButton8, mode 2
// RadioButton9.
void TFormBegin::SetSoundRadios(bool on) {
  CreateLaterForms();
  TFormOptions* options = FormOptions;
  if (on) {
    options->ActiveControl = options->OKBtn;
    Choose(options->RadioButton3, options->RadioButton5);
    options->RadioButton3->Enabled = true;
    options->RadioButton5->Enabled = true;
  } else {
    Choose(options->RadioButton5, options->RadioButton3);
    options->RadioButton3->Enabled = false;
    options->RadioButton5->Enabled = false;
    options->ActiveControl = options->OKBtn;
  }
  if (ColorMode == 1) Choose(options->RadioButton8, options->RadioButton9);
  if (ColorMode == 2) Choose(options->RadioButton9, options->RadioButton8);
}

void TFormBegin::Button1Click() {
  const TWelcomeTexts& T = Texts();
  Label111->Show();
  // Any value other than 1 counts as off, so the click switches the sound on.
  const bool on = SoundOn != 1;
  SoundOn = on ? 1 : 0;
  SoundSwitchable = on ? 1 : 0;  // switching off here locks the options dialog's sound radios
  SetSoundRadios(on);
  Put(Button1->Caption, on ? T.SoundOffersOff : T.SoundOffersOn);
  Put(Label111->Caption, on ? T.SoundSwitchedOn : T.SoundSwitchedOff);
  if (SoundOn == 1) MessageBeep(0xFFFF);
}

void TFormBegin::Button2Click() {
  const TWelcomeTexts& T = Texts();
  Label111->Show();
  // Leaving whole-screen mode sets the main window's border and bounds here. The way back changes
  // only ScreenSize and leaves the rest to the layout hook.
  if (ScreenSize == 1) {
    ScreenSize = 2;
    if (TForm* main = FormP) {
      main->BorderStyle = TBorderStyle::bsSizeable;
      SetMainWindowToPartOfScreen(main);
    }
    LayOutMainWindow();
    Put(Label111->Caption, T.NowPart);
    Put(Button2->Caption, T.NowPartButton);
  } else {
    ScreenSize = 1;
    LayOutMainWindow();
    Show();
    Put(Label111->Caption, T.NowWhole);
    Put(Button2->Caption, T.NowWholeButton);
  }
  Show();  // back in front of the main window
}

void TFormBegin::Button3Click() { Close(); }

void TFormBegin::Label10Click() { OpenWebsiteWithConfirm(WebsiteTarget(Language)); }
void TFormBegin::Label11Click() { OpenMailWithConfirm(MailTarget()); }

// Each move handler sets both colours, so passing straight from one link to the other cannot leave
// both red.
void TFormBegin::SetLinkColors(TColor website, TColor mail) {
  Label10->Font->Color = website;
  Label11->Font->Color = mail;
}

void TFormBegin::Label10MouseMove() { SetLinkColors(clRed, clNavy); }
void TFormBegin::Label11MouseMove() { SetLinkColors(clNavy, clRed); }
void TFormBegin::Panel1MouseMove() { SetLinkColors(clNavy, clNavy); }

void TFormBegin::OpenWebsiteWithConfirm(const std::string& target) {
  OpenWithConfirm(target, &TWelcomeTexts::WebsiteQuestion);
}
void TFormBegin::OpenMailWithConfirm(const std::string& target) { OpenWithConfirm(target, &TWelcomeTexts::MailQuestion); }

// The member pointer selects the question, so both links share these steps. After a no or a failed
// launch the screen stays hidden; only a successful launch reaches Show().
void TFormBegin::OpenWithConfirm(const std::string& target, const char* TWelcomeTexts::*question) {
  // The question takes the activation, and this screen gives way to it.
  Hide();
  const char* text = Texts().*question;
  // English stands in for a missing question. Its table must exist and hold both questions, since
  // the result is used without another test.
  if (!text) text = WelcomeTextsFor(1)->*question;
  if (MessageDlg(text, TMsgDlgType::mtConfirmation, mbYes | mbNo, 0) != mrYes) return;
  if (!Services::Shell().OpenAddress(target)) {
    MessageBox("Launch Error", "Could not start your Internet browser", MB_OK);
    return;
  }
  if (ScreenSize == 1) {
    // The browser needs room beside the program; the inner arrangement stays as it is.
    ScreenSize = 2;
    if (TForm* main = FormP) {
      SetMainWindowToPartOfScreen(main);
      main->WindowState = TWindowState::wsNormal;
      main->BorderStyle = TBorderStyle::bsSizeable;
    }
  }
  // Showing comes before the launch texts, because FormShow writes Button2's caption and, with the
  // sound locked, Label111 too, and would replace them.
  Show();
  Label111->Show();
  const TWelcomeTexts& T = Texts();
  Put(Label111->Caption, T.LaunchedStatus);
  Put(Button2->Caption, T.LaunchedButton);
}
