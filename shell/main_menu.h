#pragma once
// The main menu window, the application's main form: the three games, help, options, the
// high-score table and exit, each from a picture, a button and the menu bar, in four languages.
// Closing it writes the settings file.
#include <cstdint>

#include "platform/form.h"
#include "platform/picture_button.h"
#include "platform/stdctrls.h"

class TFormP : public TForm {
 public:
  explicit TFormP(TComponent* owner);

  TImage* ImageLevel = nullptr;  // the background the layout draws its frame on
  TImage* CmIzqa = nullptr;      // play pictures: computer left, computer right, with a friend
  TImage* CmDera = nullptr;
  TImage* Frienda = nullptr;
  TImage* Image3 = nullptr;  // title picture
  TLabel* LabelZanbor = nullptr;
  TLabel* Label5 = nullptr;  // footer as text
  TImage* Image1 = nullptr;  // footer as a picture

  // Picture buttons: the normal look (..u) lies over the pressed one (..d).
  TPanel* Panel1 = nullptr;
  TImage *botonhd = nullptr, *botonhu = nullptr;
  TImage *botonod = nullptr, *botonou = nullptr;
  TImage *botonsd = nullptr, *botonsu = nullptr;
  TImage *botoned = nullptr, *botoneu = nullptr;
  // The pairs above as picture buttons.
  TPictureButton HelpPicture() const { return {botonhu, botonhd}; }
  TPictureButton OptionsPicture() const { return {botonou, botonod}; }
  TPictureButton ScoresPicture() const { return {botonsu, botonsd}; }
  TPictureButton ExitPicture() const { return {botoneu, botoned}; }

  TPanel* Panel2 = nullptr;
  TSpeedButton *SpeedButtonPlay1 = nullptr, *SpeedButtonPlay2 = nullptr, *SpeedButtonPlay3 = nullptr;
  TPanel* Panel3 = nullptr;
  TSpeedButton *SpeedButtonInfo = nullptr, *SpeedButtonOptions = nullptr, *SpeedButtonHscores = nullptr,
               *SpeedButtonExit = nullptr;

  // Carriers of Alt+1, Alt+2 and Alt+3, covered by Panel4.
  TButton *Button1 = nullptr, *Button2 = nullptr, *Button3 = nullptr;
  TPanel* Panel4 = nullptr;

  TMainMenu* MainMenu1 = nullptr;
  TMenuItem *Game1 = nullptr, *Computerleft1 = nullptr, *Computerright1 = nullptr, *Againstafriend1 = nullptr;
  TMenuItem* Key = nullptr;
  TMenuItem* Language = nullptr;  // the menu item; the setting is ::Language
  TMenuItem *English = nullptr, *Nederlands = nullptr, *Espanol = nullptr, *Deutsch = nullptr;
  TMenuItem* HighScores1 = nullptr;
  TMenuItem* Info1 = nullptr;
  TMenuItem* Exit1 = nullptr;

  void FormShow();
  void FormClose(TCloseAction& action);

  void CmIzqaClick();
  void CmDeraClick();
  void FriendaClick();

  void ImagebotonhuClick();
  void SpeedButtonInfoClick();
  void Info1Click();
  void botonouClick();
  void SpeedButtonOptionsClick();
  void KeyClick();
  void botonsuClick();
  void SpeedButtonHscoresClick();
  void HighScores1Click();
  void botoneuClick();
  void SpeedButtonExitClick();
  void Exit1Click();

  void EnglishClick();
  void NederlandsClick();
  void EspanolClick();
  void DeutschClick();

  void ImagebotonhuMouseDown(TMouseButton button, TShiftState shift, int x, int y);
  void ImageBotonhdMouseUp(TMouseButton button, TShiftState shift, int x, int y);
  void ImageLevelMouseMove(TShiftState shift, int x, int y);
  void botonouMouseDown(TMouseButton button, TShiftState shift, int x, int y);
  void botonouMouseUp(TMouseButton button, TShiftState shift, int x, int y);
  void botonsuMouseDown(TMouseButton button, TShiftState shift, int x, int y);
  void botonsuMouseUp(TMouseButton button, TShiftState shift, int x, int y);
  void botoneuMouseDown(TMouseButton button, TShiftState shift, int x, int y);
  void botoneuMouseUp(TMouseButton button, TShiftState shift, int x, int y);

  // The language item that stands for a language code; nullptr for a code without one.
  TMenuItem* LanguageItem(int language) const;

 private:
  void CreateLayout();  // the stored layout (forms/)
  void SelectLanguage(int language);
  void PlayCommand(int mode);
  void ShowHighScoreTable();
  void AskToExit();
};

extern TFormP* FormP;

// Shows the level dialog modelessly.
void ShowLevelForm();
// The main window's captions and hints for the current Language; other codes change nothing.
void ApplyMenuLanguage();
