/*
 * Prepares the level and army dialog at each showing, checks the typed level, rows and columns,
 * and starts a battle with them. FormShow runs its steps in order, since later ones use sizes and
 * visibility that earlier ones set. OK, Enter and the quick grid's clicks lead to
 * StartGameFromLevelDialog, which either refuses the texts with a message box or stores the
 * numbers in the shared battle variables and opens the battle screen. An edit's Tag is 1 once it
 * counts as touched, and Enter uses these marks to find the next entry or to start.
 */
#include "dialogs/level_dialog.h"

#include "battle/gameloop.h"

#include "battle/battle_screen.h"
#include "battle/setup.h"
#include "battle/sound.h"
#include "dialogs/level_dialog_quick_grid.h"
#include "dialogs/level_dialog_texts.h"
#include "platform/application.h"
#include "platform/keys.h"
#include "platform/rtl.h"
#include "settings/help_files.h"
#include "settings/shared_settings.h"

TFormLevel* FormLevel = nullptr;

TColor LevelDialogColor() { return ColorMode == 2 ? 0x003030 : clBlack; }

TFormLevel::TFormLevel(TComponent* owner) : TForm(owner) { CreateLayout(); }

namespace {
constexpr int HelpContextLevel = 2;
constexpr std::uint16_t KeyH = 72;

// The green frame of 256 colours, from the outside in; from line 16 on the dialog's colour.
constexpr TColor framePens[16] = {0x001000, 0x001200, 0x001600, 0x001800, 0x001B00, 0x001D00,
                                  0x001E00, 0x002000, 0x002200, 0x002400, 0x002600, 0x002810,
                                  0x002B20, 0x002D30, 0x002E30, 0x003030};

// The number a text stands for when it is exactly one of "low", "low + step", ... "high";
// else 0. Texts are compared whole: no blank, sign or leading zero passes.
int ListedNumber(const std::string& text, int low, int high, int step = 1) {
  // With low 2, high 8 and step 2, "4" gives 4, while "5", "04" and an empty text give 0. The
  // ranges asked for start at 1 or 2, so 0 is free to mean refusal.
  for (int n = low; n <= high; n += step)
    if (text == IntToStr(n)) return n;
  return 0;
}

void SetMainFormEnabled(bool enabled) {
  if (Application && Application->MainForm) Application->MainForm->Enabled = enabled;
}
}  // namespace

// ---------------------------------------------------------------------------------------------
// Showing.

void TFormLevel::FormShow() {
  SetTexts();
  if (GameMode == 1) Image10 = Imagecomputerspeler1;
  if (GameMode == 2) Image10 = Imagecomputerspeler2;
  if (GameMode == 4) Image10 = Imagecomputerspeler4;
  // All three are hidden first, so that the picture of an earlier game mode does not stay on. A
  // mode other than 1, 2 and 4 leaves Image10 as it was, possibly null, hence the tests below.
  for (TImage* i : {Imagecomputerspeler1, Imagecomputerspeler2, Imagecomputerspeler4}) i->Hide();
  SetMainFormEnabled(false);
  ApplyColorLook();
  // Has to run before DrawBackground, which paints to the form's Width and Height.
  PlaceForm();
  if (Image10) Image10->Visible = ColorMode == 2;
  ApplyGameModeLayout();
  LevelPicked = 0;
  ArmyPicked = 0;
  LevelErrorPending = 0;
  Panel3->Visible = QuickChoiceWithMouse != 0;
  // The grid and the player picture are not shown together; Label2Click brings the picture back
  // when the grid is closed.
  if (QuickChoiceWithMouse != 0 && Image10) Image10->Hide();
  FocusEntry(GameMode == 4 ? Edit2 : Edit1);
  LevelErrorCount = 0;
  // The level entry is hidden in a two-person game, so it counts as touched from the start;
  // otherwise the test of all three marks in BitBtn1Click could not pass.
  Edit1->Tag = GameMode == 4 ? 1 : 0;
  Edit2->Tag = 0;
  Edit3->Tag = 0;
  FillEntries();
  SetGridHints();
  const TColor editColor = ColorMode == 2 ? 0x002E00 : clBlack;
  for (TEdit* e : {Edit1, Edit2, Edit3}) e->Color = editColor;
  Panel2->Color = LevelDialogColor();
  DrawBackground();
  ShowCaptions();
  if (LevelShown == 0) LevelShown = 1;
  if (Level == 0) Level = 1;
  if (StartLevel == 0) StartLevel = 1;
  // A two-person game can leave RememberedLevel at 0, which FillEntries writes as "0" in a later
  // game of another mode. LevelInputInvalid would refuse that text.
  if (Edit1->Text() == "0") Edit1->Text = "1";
}

void TFormLevel::SetTexts() {
  // A language without texts keeps the field captions and gets the English Help.
  const TLevelTexts* t = LevelTextsFor(Language);
  if (t && t->Label3) {
    Label3->Caption = t->Label3;
    Label4->Caption = t->Label4;
    Label6->Caption = t->Label6;
  }
  // Language 1 must have texts, because its entry is used here without a null test.
  HelpBtn->Caption = (t && t->HelpBtn ? t : LevelTextsFor(1))->HelpBtn;
}

void TFormLevel::ApplyColorLook() {
  if (ColorMode == 2) {
    CancelBtn->SetBounds(Panel2->Left + 1, Panel2->Top + 1, 87, 27);
    BitBtn2->Hide();
    Panel2->Show();
  } else {
    CancelBtn->SetBounds(122, 336, 87, 27);
    BitBtn2->SetBounds(240, 336, 87, 27);
    HelpBtn->SetBounds(356, 336, 87, 27);
    BitBtn2->Show();
    HelpBtn->Show();
    Panel2->Hide();
  }
  Color = LevelDialogColor();
  for (TPanel* p : {Panel1, Panel4, Panel6}) p->Color = LevelDialogColor();
  for (TLabel* l : {Label1, Label3}) l->Color = LevelDialogColor();
  SetUpGridColors();
}

void TFormLevel::PlaceForm() {
  // A screen of 1024 by 768 gives left 212 and top 318 / 2.6, rounded to 122, which is somewhat
  // above the middle. With 480 lines or fewer the form starts at 1.
  const int left = Round((Screen->Width() - 600) / 2.0);
  const int top = Screen->Height() > 480 ? Round((Screen->Height() - 450) / 2.6) : 1;
  SetBounds(left, top, 600, 450);
  // Panel1 and the background picture fill the client area, as aligned panels do.
  Panel1->SetBounds(0, 0, ClientWidth(), ClientHeight());
  Image1->SetBounds(0, 0, ClientWidth(), ClientHeight());
}

void TFormLevel::ApplyGameModeLayout() {
  if (GameMode == 4) {
    Edit1->Hide();
    Image5->Hide();
    Edit1->Tag = 1;
    Image8->Show();
    Image4->Hide();
    Image6->Top = 152;
    Edit2->Top = 150;
    Image7->Top = 228;
    Edit3->Top = 227;
  } else {
    // Edit1 and Image5 are not shown again here. FormHide does that when the dialog closes, so
    // this branch relies on it after a two-person game.
    Image6->Top = 192;
    Edit2->Top = 190;
    Image7->Top = 248;
    Edit3->Top = 247;
    Image8->Hide();
  }
  SetUpGridForGameMode();
}

void TFormLevel::FillEntries() {
  if (RememberLevelArmy != 0) {
    // In a two-person game the hidden level entry keeps the text it had, and
    // StartGameFromLevelDialog still reads it.
    if (GameMode != 4) Edit1->Text = IntToStr(RememberedLevel);
    Edit2->Text = IntToStr(Rows);
    Edit3->Text = IntToStr(ColumnsPerArmy);
  } else {
    for (TEdit* e : {Edit1, Edit2, Edit3}) e->Text = "";
  }
}

void TFormLevel::DrawBackground() {
  TCanvas* c = Image1->Canvas();
  int w = Width, h = Height;
  const TColor back = LevelDialogColor();
  c->Pen->Color = back;
  c->Brush->Color = back;
  c->Brush->Style = TBrushStyle::bsSolid;
  c->Polygon({{0, 0}, {w, 0}, {w, h}, {0, h}, {0, 0}});
  // The fill above covers the whole form, while the frame uses a smaller box. For 600 by 450 that
  // is 590 by 422: ring 0 runs from (0, 0) to (590, 422), ring 20 from (20, 20) to (570, 402).
  w -= 10;
  h -= 28;
  for (int i = 0; i <= 20; ++i) {
    c->Pen->Color = ColorMode == 2 ? (i <= 15 ? framePens[i] : 0x003030) : clBlack;
    const TPoint corners[] = {{i, i}, {i, h - i}, {w - i, h - i}, {w - i, i}, {i, i}};
    for (int side = 0; side < 4; ++side) {
      c->MoveTo(corners[side].x, corners[side].y);
      c->LineTo(corners[side + 1].x, corners[side + 1].y);
    }
  }
}

void TFormLevel::ShowCaptions() {
  const bool twoPersons = GameMode == 4;
  // This branch shows only the title picture of the current mode; ApplyGameModeLayout must already
  // have hidden the other one.
  if (Language == 1 && ColorMode == 2) {
    (twoPersons ? Image8 : Image4)->Show();
    if (!twoPersons) Image5->Show();
    Image6->Show();
    Image7->Show();
    for (TLabel* l : {Label1, Label3, Label4, Label6}) l->Hide();
  } else {
    // Without texts for the language the title keeps its last caption.
    if (const TLevelTexts* t = LevelTextsFor(Language)) Label1->Caption = twoPersons ? t->TitleTwoPersons : t->Title;
    for (TLabel* l : {Label1, Label4, Label6}) l->Show();
    for (TImage* i : {Image4, Image5, Image6, Image7, Image8}) i->Hide();
    if (!twoPersons) {
      Label3->Show();
      Label4->Top = 190;
      Label6->Top = 247;
    } else {
      Label3->Hide();
      Label4->Top = 150;
      Edit2->Top = 150;
      Label6->Top = 227;
      Edit3->Top = 227;
    }
  }
  // A label at 60 that is 100 wide puts its edit at 174, so a longer caption pushes the edit to
  // the right. The label's Left and caption must be final before the call.
  auto placeRightOf = [](TEdit* edit, const TLabel* label) { edit->Left = label->Left + label->Width + 14; };
  if (Language != 1) {
    if (!twoPersons) {
      Label4->Left = Label3->Left();
      Label6->Left = Label3->Left();
      placeRightOf(Edit1, Label3);
      placeRightOf(Edit2, Label4);
      placeRightOf(Edit3, Label6);
    } else {
      Label4->Top = Edit2->Top + 2;
      Label6->Top = Edit3->Top + 2;
      Label6->Left = Label4->Left();
      placeRightOf(Edit2, Label4);
      placeRightOf(Edit3, Label6);
    }
  }
  // Image7 is hidden in this case, but its bounds still give the place of the columns entry.
  if (Language == 1 && ColorMode != 2) Edit3->Left = Image7->Left + Image7->Width + 11;
  if (Language == 2 || twoPersons) Label1->Left = 69;
}

// ---------------------------------------------------------------------------------------------
// Testing the entries and starting the game.

bool TFormLevel::LevelInputInvalid() const {
  // Accepts levels 1 to 10, 2 to 20 rows, and 2, 4, 6 or 8 columns. The level is skipped in a
  // two-person game, where its entry is hidden and may hold any text.
  if (GameMode != 4 && ListedNumber(Edit1->Text, 1, 10) == 0) return true;
  if (ListedNumber(Edit2->Text, 2, 20) == 0) return true;
  return ListedNumber(Edit3->Text, 2, 8, 2) == 0;
}

void TFormLevel::StartGameFromLevelDialog() {
  if (LevelInputInvalid()) {
    FocusEntry(BitBtn1);
    OkPicture().ShowReleased();
    if (MessageBox("Error!", "Warning", MB_OK | MB_ICONEXCLAMATION) == IDOK) {
      FocusEntry(GameMode == 4 ? Edit2 : Edit1);
      LevelErrorPending = 1;
      // The third refusal in one showing fills in a valid set. Only FormShow resets the count, so
      // a fourth refusal leaves the texts alone.
      if (++LevelErrorCount == 3) {
        Edit1->Text = "1";
        Edit2->Text = "12";
        Edit3->Text = "4";
      }
    }
    return;
  }
  // The two-person game never tests the hidden level entry: only a listed level counts, else 0.
  const int level = ListedNumber(Edit1->Text, 1, 10);
  // All four get the same number. When a two-person game stores 0 here, the next FormShow raises
  // Level, LevelShown and StartLevel to 1, but not RememberedLevel.
  RememberedLevel = level;
  LevelShown = level;
  Level = level;
  StartLevel = level;
  Rows = ListedNumber(Edit2->Text, 2, 20);
  ColumnsPerArmy = ListedNumber(Edit3->Text, 2, 8, 2);

  // The previous battle screen has been hidden since its game ended; it goes once control is back
  // in the main loop. The dialog steps aside before the score clock starts.
  OpenBattleScreen([this] {
    Hide();
    // Has to follow Hide, because FormHide enables the main form and would undo this.
    SetMainFormEnabled(false);
  });
}

// ---------------------------------------------------------------------------------------------
// Keys in the entries.

void TFormLevel::Edit1KeyUp(std::uint16_t& key, TShiftState) { EditKeyUp(Edit1, key); }
void TFormLevel::Edit2KeyUp(std::uint16_t& key, TShiftState) { EditKeyUp(Edit2, key); }
void TFormLevel::Edit3KeyUp(std::uint16_t& key, TShiftState) { EditKeyUp(Edit3, key); }

void TFormLevel::EditKeyUp(TEdit* edit, std::uint16_t key) {
  // Enter and Escape may have closed the dialog at key-down already.
  if (!Visible) return;
  if (edit == Edit1 && key == KeyH) {
    ShowHelpContext(HelpContextLevel);
    // Empties the whole entry, not just the typed letter. Returning here leaves the Tag alone, so
    // asking for Help does not count as touching the entry.
    Edit1->Text = "";
    return;
  }
  // The release of the key that closed the error box lands in the edit that took the focus then.
  const bool watchesError = edit == Edit1 || (edit == Edit2 && GameMode == 4);
  if (watchesError && LevelErrorPending == 1) {
    // After a refusal the entries count as untouched, so Enter walks through them again. This
    // release returns before it can mark the edit or act as Enter itself.
    Edit2->Tag = 0;
    Edit3->Tag = 0;
    if (edit == Edit1 && GameMode != 4) Edit1->Tag = 0;
    LevelErrorPending = 0;
    return;
  }
  // A release that changes no text counts too, such as Enter on a remembered value.
  edit->Tag = 1;
  if (key == VK_ESCAPE) {
    Hide();
    return;
  }
  if (key != VK_RETURN) return;
  // Enter moves on to the next untouched entry; once all are touched it starts.
  TEdit* const next[3][2] = {{Edit2, Edit3}, {Edit3, Edit1}, {Edit1, Edit2}};
  const int index = edit == Edit1 ? 0 : edit == Edit2 ? 1 : 2;
  for (TEdit* candidate : next[index]) {
    if (candidate->Tag != 0) continue;
    if (candidate == Edit1 && GameMode == 4) continue;
    FocusEntry(candidate);
    return;
  }
  StartGameFromLevelDialog();
}

// ---------------------------------------------------------------------------------------------
// Buttons.

void TFormLevel::ImageOkUpClick() { StartGameFromLevelDialog(); }
void TFormLevel::BitBtn2Click() { StartGameFromLevelDialog(); }

void TFormLevel::BitBtn1Click() {
  // If an entry is still untouched, nothing happens here and the key's release moves the focus
  // through EditKeyUp. Once all three are marked, the game starts without waiting for the release.
  if (Edit1->Tag == 1 && Edit2->Tag == 1 && Edit3->Tag == 1) StartGameFromLevelDialog();
}

void TFormLevel::ImageCancelUpClick() { CancelBtnClick(); }

void TFormLevel::CancelBtnClick() {
  Hide();
  ClearTouchedMarks();
}

void TFormLevel::ImageHelpUpClick() { ShowHelpContext(HelpContextLevel); }
void TFormLevel::HelpBtnClick() { ShowHelpContext(HelpContextLevel); }

void TFormLevel::ImageOkUpMouseDown(TMouseButton, TShiftState, int, int) { OkPicture().ShowPressed(); }
void TFormLevel::ImageCancelUpMouseDown(TMouseButton, TShiftState, int, int) { CancelPicture().ShowPressed(); }
void TFormLevel::ImageHelpUpMouseDown(TMouseButton, TShiftState, int, int) { HelpPicture().ShowPressed(); }
void TFormLevel::ImageOkUpMouseUp(TMouseButton, TShiftState, int, int) { OkPicture().ShowReleased(); }
void TFormLevel::ImageCancelUpMouseUp(TMouseButton, TShiftState, int, int) { CancelPicture().ShowReleased(); }
void TFormLevel::ImageHelpUpMouseUp(TMouseButton, TShiftState, int, int) { HelpPicture().ShowReleased(); }
void TFormLevel::ImageHelpDownMouseUp(TMouseButton, TShiftState, int, int) { HelpPicture().ShowReleased(); }

// ---------------------------------------------------------------------------------------------
// Hiding and small helpers.

void TFormLevel::FormHide() {
  Edit1->Show();
  Image5->Show();
  ClearTouchedMarks();
  SetMainFormEnabled(true);
}

void TFormLevel::ClearTouchedMarks() {
  // Edit1 is cleared in a two-person game as well; FormShow sets its mark again.
  Edit1->Tag = 0;
  Edit2->Tag = 0;
  Edit3->Tag = 0;
}

void TFormLevel::FocusEntry(TWinControl* control) {
  ActiveControl = control;
  // A control that cannot take the focus at this moment still becomes the ActiveControl, but
  // SetFocus is not called on it.
  if (control->CanFocus()) control->SetFocus();
}
