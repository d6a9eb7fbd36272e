#pragma once
// The level and army dialog: every game starts here. The person types the level (not asked in a
// two-person game), the rows and the columns of each army, or points at the quick-choice grid
// (dialogs/level_dialog_quick_grid.h); OK tests the three texts and starts the battle on a new battle screen.
#include <cstdint>
#include <string>
#include <vector>

#include "battle/state.h"
#include "platform/form.h"
#include "platform/picture_button.h"
#include "platform/stdctrls.h"

class TFormLevel : public TForm {
 public:
  explicit TFormLevel(TComponent* owner);

  TPanel* Panel1 = nullptr;  // holds everything
  TImage* Image1 = nullptr;  // background and frame, drawn at every show

  // Captions as labels, and as pictures for English in 256 colours.
  TLabel* Label1 = nullptr;  // title
  TImage* Image4 = nullptr;  // title as a picture
  TImage* Image8 = nullptr;  // two-person title as a picture
  TLabel* Label3 = nullptr;  // level caption
  TImage* Image5 = nullptr;
  TEdit* Edit1 = nullptr;  // level
  TLabel* Label4 = nullptr;  // rows caption
  TImage* Image6 = nullptr;
  TEdit* Edit2 = nullptr;  // rows
  TLabel* Label6 = nullptr;  // columns caption
  TImage* Image7 = nullptr;
  TEdit* Edit3 = nullptr;  // columns

  // Who plays, by game mode; Image10 refers to the one of the current mode.
  TImage* Imagecomputerspeler1 = nullptr;
  TImage* Imagecomputerspeler2 = nullptr;
  TImage* Imagecomputerspeler4 = nullptr;
  TImage* Image10 = nullptr;

  // Standard buttons, in the order Enter and Escape try them.
  TBitBtn* HelpBtn = nullptr;
  TBitBtn* BitBtn2 = nullptr;    // Ok in 16 colours
  TBitBtn* CancelBtn = nullptr;  // takes Escape in both modes
  TBitBtn* BitBtn1 = nullptr;    // takes Enter in 256 colours, never seen

  // Picture buttons (256 colours): an up and a pressed look each.
  TPanel* Panel2 = nullptr;
  TImage* ImageOkUp = nullptr;
  TImage* ImageOkDown = nullptr;
  TImage* ImageCancelUp = nullptr;
  TImage* ImageCancelDown = nullptr;
  TImage* ImageHelpUp = nullptr;
  TImage* ImageHelpDown = nullptr;
  // The pairs above as picture buttons.
  TPictureButton OkPicture() const { return {ImageOkUp, ImageOkDown}; }
  TPictureButton CancelPicture() const { return {ImageCancelUp, ImageCancelDown}; }
  TPictureButton HelpPicture() const { return {ImageHelpUp, ImageHelpDown}; }
  TPanel* Panel4 = nullptr;  // mouse area only
  TPanel* Panel6 = nullptr;  // lies over BitBtn1

  // The quick-choice grid.
  TPanel* Panel3 = nullptr;
  TShape* Shape5 = nullptr;  // the grid's background
  TShape* Shape6 = nullptr;  // strip behind the level cells
  TShape* Shape3 = nullptr;  // strips behind the army cells for 2, 4, 6 and 8 columns
  TShape* Shape8 = nullptr;
  TShape* Shape9 = nullptr;
  TShape* Shape1 = nullptr;
  TLabel* Label9 = nullptr;  // title of the column axis
  std::vector<TLabel*> LevelCells;  // Level1 .. Level10, Label5
  std::vector<TLabel*> ArmyCells;   // L22 .. L820
  TImage* Image2 = nullptr;   // row axis, 16 colours
  TImage* Image9 = nullptr;   // row axis, 256 colours
  TImage* Image3 = nullptr;   // level axis, 16 colours
  TImage* Image14 = nullptr;  // level axis, 256 colours
  TImage* Image11 = nullptr;  // column arrow, 16 colours
  TImage* Image13 = nullptr;  // column arrow, 256 colours
  TShape* Shape2 = nullptr;   // close box
  TLabel* Label2 = nullptr;   // its cross
  TPanel* Panel8 = nullptr;   // covers the level column in a two-person game
  TPanel* Panel9 = nullptr;   // lies over the top of the grid panel

  // Refused OK attempts since the dialog was last shown.
  int LevelErrorCount = 0;
  // 1 from the closing of the error box to the next key release in the focused edit.
  Flag LevelErrorPending = 0;
  // The grid's state: a level cell or an army cell has been clicked in this showing.
  Flag LevelPicked = 0;
  Flag ArmyPicked = 0;
  // The entries as they were when the pointer last crossed the background: empty at start, kept
  // from one showing to the next.
  std::string SavedLevelText, SavedRowsText, SavedColumnsText;

  // True when the three entries must be refused.
  bool LevelInputInvalid() const;
  // The OK path: test the entries, then start the battle on a new battle screen.
  void StartGameFromLevelDialog();

  void FormShow();
  void FormHide();
  void Edit1KeyUp(std::uint16_t& key, TShiftState shift);
  void Edit2KeyUp(std::uint16_t& key, TShiftState shift);
  void Edit3KeyUp(std::uint16_t& key, TShiftState shift);
  void ImageOkUpClick();
  void BitBtn2Click();
  void BitBtn1Click();
  void ImageCancelUpClick();
  void CancelBtnClick();
  void ImageHelpUpClick();
  void HelpBtnClick();
  void ImageOkUpMouseDown(TMouseButton button, TShiftState shift, int x, int y);
  void ImageCancelUpMouseDown(TMouseButton button, TShiftState shift, int x, int y);
  void ImageHelpUpMouseDown(TMouseButton button, TShiftState shift, int x, int y);
  void ImageOkUpMouseUp(TMouseButton button, TShiftState shift, int x, int y);
  void ImageCancelUpMouseUp(TMouseButton button, TShiftState shift, int x, int y);
  void ImageHelpUpMouseUp(TMouseButton button, TShiftState shift, int x, int y);
  void ImageHelpDownMouseUp(TMouseButton button, TShiftState shift, int x, int y);

  // The grid's handlers (dialogs/level_dialog_quick_grid.cpp). Every level cell and every army cell shares one
  // handler of each kind, called with the values the cell stands for.
  void LevelCellMouseMove(int level);
  void LevelCellClick(int level);
  void ArmyCellMouseMove(int columns, int rows);
  void ArmyCellClick(int columns, int rows);
  void Image1MouseMove(TShiftState shift, int x, int y);
  void Shape5MouseMove(TShiftState shift, int x, int y);
  void Shape2MouseUp(TMouseButton button, TShiftState shift, int x, int y);
  void Label2Click();

 private:
  void CreateLayout();  // the stored layout (forms/)

  // FormShow's steps.
  void SetTexts();
  void ApplyColorLook();
  void PlaceForm();
  void ApplyGameModeLayout();
  void FillEntries();
  void DrawBackground();
  void ShowCaptions();

  // The grid's part of the show (dialogs/level_dialog_quick_grid.cpp).
  void SetUpGridColors();
  void SetUpGridForGameMode();
  void SetGridHints();
  void PictureButtonsUp();
  // A preview or a restore: the entry's text in the colour that tells which it is.
  void SetEntryFromGrid(TEdit* edit, const std::string& text, TColor color);

  void EditKeyUp(TEdit* edit, std::uint16_t key);
  void FocusEntry(TWinControl* control);
  void ClearTouchedMarks();
};

extern TFormLevel* FormLevel;

// The dialog's colour: 0x003030 in 256 colours, black in 16 colours.
TColor LevelDialogColor();
