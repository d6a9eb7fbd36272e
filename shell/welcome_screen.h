#pragma once
// The welcome screen: a picture, a few lines in the current language, the website and mail links,
// a sound switch, a window-size switch and the way on to the main menu. It hides whenever it loses
// the activation; only its own switch and a successful link bring it back.
#include <functional>
#include <string>

#include "platform/form.h"
#include "platform/stdctrls.h"

struct TWelcomeTexts;

class TFormBegin : public TForm {
 public:
  explicit TFormBegin(TComponent* owner);

  TPanel* Panel1 = nullptr;
  TImage* Image1 = nullptr;  // the picture for 256 colours
  TImage* Image2 = nullptr;  // the picture for 16 colours
  TLabel *Label1 = nullptr, *Label2 = nullptr, *Label7 = nullptr;  // body lines 1 to 3
  TLabel *Label9 = nullptr, *Label12 = nullptr, *Label5 = nullptr, *Label6 = nullptr;  // body lines 4 to 7
  TLabel* Label8 = nullptr;   // the closing line
  TLabel* Label10 = nullptr;  // website link
  TLabel* Label11 = nullptr;  // mail link
  TLabel *Label3 = nullptr, *Label15 = nullptr, *Label16 = nullptr, *Label17 = nullptr;  // the 16-colour note
  TLabel* Label111 = nullptr;  // the status line under the buttons
  TButton* Button1 = nullptr;  // sound switch
  TButton* Button2 = nullptr;  // window-size switch
  TButton* Button3 = nullptr;  // on to the main menu

  // Start-up: the picture that suits the colour mode, and the wider arrangement for German.
  void ChoosePicture();
  void WidenForGerman();

  void FormShow();
  void FormDeactivate();
  void Button1Click();
  void Button2Click();
  void Button3Click();
  void Label10Click();
  void Label11Click();
  void Label10MouseMove();
  void Label11MouseMove();
  void Panel1MouseMove();

  // Ask, then hand the address to the desktop; a launch from whole-screen mode leaves it.
  void OpenWebsiteWithConfirm(const std::string& target);
  void OpenMailWithConfirm(const std::string& target);

 private:
  void CreateLayout();  // the stored layout (forms/)
  void OpenWithConfirm(const std::string& target, const char* TWelcomeTexts::*question);
  void SetLinkColors(TColor website, TColor mail);
  void SetSoundRadios(bool on);
};

extern TFormBegin* FormBegin;

// Lays out the main window after the window-size switch; the start-up binds it to LayoutMainForm.
extern std::function<void()> WelcomeLayoutHook;
