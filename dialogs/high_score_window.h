#pragma once
// The high-score window: shows the twelve best scores and takes the name of a new one.
//
// Handing a score over: set FinalScore (and Level, GameMode), then call FormHs->Show(). The window
// takes the score once, when it becomes visible; further Show calls while it is open only bring it
// to the front. Set HsKeyGuard to 1 after the first Show when the key that left the battle may
// still be released into the name editor.
#include "battle/state.h"
#include "platform/application.h"
#include "platform/form.h"
#include "platform/picture_button.h"
#include "platform/stdctrls.h"
#include "settings/settings_record.h"

class TFormHs : public TForm {
 public:
  explicit TFormHs(TComponent* owner);

  TImage* Image3 = nullptr;   // background
  TImage* Image10 = nullptr;  // the table's background
  TImage* Image1 = nullptr;   // title

  TLabel* Label1 = nullptr;  // column headers
  TLabel* Label2 = nullptr;
  TLabel* Label3 = nullptr;
  TLabel* Label4 = nullptr;

  // Rank numbers.
  TLabel* Statictext1 = nullptr;
  TLabel* Statictext2 = nullptr;
  TLabel* statictext3 = nullptr;
  TLabel* statictext4 = nullptr;
  TLabel* Statictext5 = nullptr;
  TLabel* Statictext6 = nullptr;
  TLabel* statictext7 = nullptr;
  TLabel* statictext8 = nullptr;
  TLabel* Statictext9 = nullptr;
  TLabel* statictext10 = nullptr;
  TLabel* statictext11 = nullptr;
  TLabel* statictext12 = nullptr;

  // Names, scores and levels by rank.
  TPanel *Panel1 = nullptr, *Panel2 = nullptr, *Panel3 = nullptr, *Panel4 = nullptr, *Panel5 = nullptr,
         *Panel6 = nullptr, *Panel7 = nullptr, *Panel8 = nullptr, *Panel9 = nullptr, *Panel10 = nullptr,
         *Panel11 = nullptr, *Panel12 = nullptr;
  TLabel *s1 = nullptr, *s2 = nullptr, *s3 = nullptr, *s4 = nullptr, *s5 = nullptr, *s6 = nullptr, *s7 = nullptr,
         *s8 = nullptr, *s9 = nullptr, *s10 = nullptr, *s11 = nullptr, *s12 = nullptr;
  TLabel *n1 = nullptr, *n2 = nullptr, *n3 = nullptr, *n4 = nullptr, *n5 = nullptr, *n6 = nullptr, *n7 = nullptr,
         *n8 = nullptr, *n9 = nullptr, *n10 = nullptr, *n11 = nullptr, *n12 = nullptr;

  TEdit* Edit1 = nullptr;  // the name editor
  TEdit* Edit2 = nullptr;  // invisible key catcher while the table is only shown

  TButton* Button2 = nullptr;  // carries Alt+H
  TPanel* Panel13 = nullptr;
  TImage* ImageOkDown = nullptr;
  TImage* ImageOkUp = nullptr;
  TImage* ImageHelpDown = nullptr;
  TImage* ImageHelpUp = nullptr;
  // The pairs above as picture buttons.
  TPictureButton OkPicture() const { return {ImageOkUp, ImageOkDown}; }
  TPictureButton HelpPicture() const { return {ImageHelpUp, ImageHelpDown}; }
  TBitBtn* BitBtn1 = nullptr;  // default and cancel buttons: they take the Enter and Escape key-downs
  TBitBtn* BitBtn2 = nullptr;

  TPanel* NamePanel(int rank) const;
  TLabel* ScoreLabel(int rank) const;
  TLabel* LevelLabel(int rank) const;

  void FormShow();
  void FormHide();
  void FormCloseQuery(bool& canClose);
  void ImageOkUpClick();
  void ImageOkUpMouseDown(TMouseButton button, TShiftState shift, int x, int y);
  void ImageHelpUpMouseDown(TMouseButton button, TShiftState shift, int x, int y);
  void ImageOkUpMouseUp(TMouseButton button, TShiftState shift, int x, int y);
  void Panel13MouseMove(TShiftState shift, int x, int y);
  void ImageHelpUpClick();
  void Edit1KeyDown(std::uint16_t& key, TShiftState shift);
  void Edit1KeyUp(std::uint16_t& key, TShiftState shift);
  void Edit2KeyUp(std::uint16_t& key, TShiftState shift);

  // Takes a qualifying score into the working table, shows the table and opens the name editor.
  void InsertHighScore(std::int32_t level, std::int32_t score);
  // Writes the typed (or default) name into the new row and the working table into HighScores.
  void StoreHighScoreName();
  // OK, or Enter or Escape released in the name editor.
  void FinishHighScoreEntry();

 private:
  void CreateLayout();  // the stored layout (forms/)
  void FitFormFont();
  void DrawDecoration();
  void FillTable();
  int AskForgotName(TMsgDlgButtons buttons);
  void LeaveEntry();
  void ShowNormalLooks();
  TForm* MainWindow() const;
};

extern TFormHs* FormHs;

// The window's working state.
extern THighScoreTable HsTable;  // what the window shows; HighScores receives it when a name is stored
extern Flag HsEntryPending;      // 1 while a new row waits for its name
extern int HsNewRank;            // 1 to 12: the rank of that row

// The name panel's caption: one blank, then the name.
std::string HighScoreNameCaption(const THighScoreEntry& row);
// The left edge of a rank's score label: the numbers end at about the same place.
int HighScoreScoreLeft(int rank, std::uint16_t score);
