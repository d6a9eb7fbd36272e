/*
 * Shows the high score table and takes the player's name when the final score has earned a row.
 * Showing the window lays it out and tries the score on a working copy of the table; when it
 * places, an edit field covers that row's name panel. Enter, Escape, the OK picture and closing
 * the window lead to the same storing step, which writes the working copy back to the shared
 * table. A pending flag and a key guard steer these paths, and hiding the window resets both along
 * with the score.
 */
#include "dialogs/high_score_window.h"

#include <string>
#include <vector>

#include "battle/sound.h"
#include "dialogs/high_score_window_texts.h"
#include "platform/keys.h"
#include "platform/rtl.h"
#include "settings/help_files.h"
#include "settings/high_score_table.h"
#include "settings/shared_settings.h"

std::string HighScoreNameCaption(const THighScoreEntry& row) {
  std::string caption(1, ' ');
  caption += HighScoreName(row);
  return caption;
}

// Keeps scores roughly right-aligned by moving the label 4 pixels left for each further digit, up
// to four. Ranks 1 to 6 stand in the left column, the rest in the right: rank 7 with 250 points
// gives 504 - 8 = 496.
int HighScoreScoreLeft(int rank, std::uint16_t score) {
  const int right = rank <= 6 ? 232 : 504;
  if (score < 10) return right;
  if (score < 100) return right - 4;
  if (score < 1000) return right - 8;
  return right - 12;
}

TFormHs* FormHs = nullptr;
THighScoreTable HsTable{};
// 1 from the moment a new row is placed until the window hides; storing the name does not clear
// it.
Flag HsEntryPending = 0;
// Counts from 1, so the table index is one less; it refers to a new row only while HsEntryPending
// is 1.
int HsNewRank = 1;

namespace {
constexpr int kHelpContext = 4;
constexpr int kWidth = 635, kHeight = 450;

// The question keeps its last text for a language code without one.
std::string ForgotNameText = HighScoreTextsFor(1)->ForgotName;

void FillPolygon(TImage* image, TColor colour, const std::vector<TPoint>& points) {
  TCanvas* c = image->Canvas();
  c->Pen->Color = colour;
  c->Brush->Color = colour;
  c->Brush->Style = TBrushStyle::bsSolid;
  c->Polygon(points);
}

bool IsEnterOrEscape(std::uint16_t key) { return key == VK_RETURN || key == VK_ESCAPE; }
}  // namespace

TFormHs::TFormHs(TComponent* owner) : TForm(owner) {
  CreateLayout();
}

// Returns null outside 1 to 12. FillTable uses the result unchecked, so HighScoreCount must not
// exceed the twelve panels and labels.
TPanel* TFormHs::NamePanel(int rank) const {
  TPanel* const panels[] = {Panel1, Panel2, Panel3, Panel4, Panel5, Panel6,
                            Panel7, Panel8, Panel9, Panel10, Panel11, Panel12};
  return rank >= 1 && rank <= 12 ? panels[rank - 1] : nullptr;
}

TLabel* TFormHs::ScoreLabel(int rank) const {
  TLabel* const labels[] = {s1, s2, s3, s4, s5, s6, s7, s8, s9, s10, s11, s12};
  return rank >= 1 && rank <= 12 ? labels[rank - 1] : nullptr;
}

TLabel* TFormHs::LevelLabel(int rank) const {
  TLabel* const labels[] = {n1, n2, n3, n4, n5, n6, n7, n8, n9, n10, n11, n12};
  return rank >= 1 && rank <= 12 ? labels[rank - 1] : nullptr;
}

// Null when this form is itself the main one, so that FormShow never disables its own window.
TForm* TFormHs::MainWindow() const {
  TForm* main = Application ? Application->MainForm : nullptr;
  return main == this ? nullptr : main;
}

void TFormHs::FormShow() {
  if (GameMode == 4) {
    HsScoreCopy = 0;
    FinalScore = 0;
  }
  // Blocks the main window while the table is up; FormHide must run to enable it again.
  if (TForm* main = MainWindow()) main->Enabled = false;

  const int screenWidth = Screen->Width(), screenHeight = Screen->Height();
  // Places the window a little above the middle: on a 600-pixel-high screen, 150 / 2.6 gives 58.
  const int top = screenHeight > 480 ? Round((screenHeight - kHeight) / 2.6) : 1;
  SetBounds(Round((screenWidth - kWidth) / 2.0), top, kWidth, kHeight);

  FitFormFont();
  Panel13->Top = 363;
  Button2->Top = 364;
  Image1->SetBounds(138, 2 * (Image10->Top - Image1->Height), Image1->Width, Image1->Height);
  Image1->Cursor = TCursor::crArrow;
  Image3->SetBounds(0, 0, kWidth, kHeight);
  Edit1->Color = ColorMode == 2 ? 0x000090 : 0x000080;
  Color = clMaroon;
  DrawDecoration();

  HsScoreCopy = FinalScore;
  Delay(30);
  InsertHighScore(Level, HsScoreCopy);
  Delay(50);
  if (HsEntryPending == 0) Edit2->SetFocus();
}

// The labels that take the form's font follow it (the rank numbers 1 and 2 keep their own).
void TFormHs::FitFormFont() {
  const std::vector<TLabel*> followers = {
      Label1,       Label2,       Label3,       Label4,      statictext3, statictext4, Statictext5,
      Statictext6,  statictext7,  statictext8,  Statictext9, statictext10, statictext11, statictext12,
      s1, s2, s3, s4, s5, s6, s7, s8, s9, s10, s11, s12,
      n1, n2, n3, n4, n5, n6, n7, n8, n9, n10, n11, n12};
  auto follow = [&] {
    for (TLabel* l : followers) l->Font->Assign(*Font);
  };
  Font->Name = "ms sans serif";
  Font->Size = 8;
  follow();
  Label2->Caption = "Level";
  // The width is read from Label2's own font, so each smaller size must be passed on before the
  // next test. The size can end at 4, as 5 still allows one more step.
  while (Label2->Width > 26 && Font->Size >= 5) {
    Font->Size = Font->Size - 1;
    follow();
  }
}

// A raised frame round the window and two sunken boxes for the table's columns.
void TFormHs::DrawDecoration() {
  // TColor holds red in its lowest byte, so 0x000080 is the dark red of clMaroon and 0x0000FF is
  // bright red.
  FillPolygon(Image3, 0x000080, {{0, 0}, {653, 0}, {653, 450}, {0, 450}});
  FillPolygon(Image3, 0x000000, {{5, 419}, {624, 419}, {624, 5}, {623, 5}, {623, 418}, {6, 418}, {5, 419}});
  FillPolygon(Image3, 0x0000FF, {{5, 419}, {5, 5}, {624, 5}, {623, 6}, {6, 6}, {6, 418}, {5, 419}});

  const TColor dark = ColorMode == 2 ? 0x000050 : 0x000000;
  FillPolygon(Image10, 0x000080, {{0, 0}, {535, 0}, {535, 297}, {0, 297}});
  for (const int left : {13, 293}) {
    const int right = left == 13 ? 244 : 515;
    FillPolygon(Image10, 0x000080, {{left, 15}, {left, 280}, {right, 280}, {right, 15}});
    // Bright edges at the right and bottom with dark ones at the left and top make the box look
    // sunken, the reverse of the outer frame.
    FillPolygon(Image10, 0x0000FF,
                {{left, 280}, {right, 280}, {right, 15}, {right - 1, 16}, {right - 1, 279}, {left + 1, 279}, {left, 280}});
    FillPolygon(Image10, dark,
                {{left, 280}, {left, 15}, {right, 15}, {right - 1, 16}, {left + 1, 16}, {left + 1, 279}, {left, 280}});
  }
}

void TFormHs::InsertHighScore(std::int32_t level, std::int32_t score) {
  HsEntryPending = 0;
  // Works on a copy: HighScores stays unchanged until StoreHighScoreName copies the table back.
  HsTable = HighScores;
  if (const int rank = InsertHighScoreRow(HsTable, level, score); rank > 0) {
    HsNewRank = rank;
    HsEntryPending = 1;
  }
  FillTable();
  NoSound();

  if (HsEntryPending == 1) {
    TPanel* panel = NamePanel(HsNewRank);
    Edit1->Left = panel->Left + 5;
    Edit1->Top = panel->Top + 6;
    panel->Hide();
    Edit1->Show();
    Edit1->SetFocus();
    Edit2->Enabled = false;
  } else {
    // Undoes the disabling done by an earlier showing in which a name was entered.
    Edit2->Enabled = true;
    Edit2->SetFocus();
    Application->ProcessMessages();
    BitBtn1->SetFocus();
  }
}

void TFormHs::FillTable() {
  for (int rank = 1; rank <= HighScoreCount; ++rank) {
    const THighScoreEntry& row = HsTable[rank - 1];
    NamePanel(rank)->Caption = HighScoreNameCaption(row);
    TLabel* score = ScoreLabel(rank);
    score->Caption = std::to_string(HighScoreScore(row));
    score->Left = HighScoreScoreLeft(rank, HighScoreScore(row));
    LevelLabel(rank)->Caption = std::to_string(HighScoreLevel(row));
    // Input handlers can run here, before the last rows are filled but with HsEntryPending already
    // set.
    if (rank >= 10) Application->ProcessMessages();
  }
}

void TFormHs::StoreHighScoreName() {
  if (HsEntryPending != 1) return;
  StoreTypedHighScoreName(HsTable[HsNewRank - 1], Edit1->Text());
  HighScores = HsTable;
  NamePanel(HsNewRank)->Show();
}

int TFormHs::AskForgotName(TMsgDlgButtons buttons) {
  if (const THighScoreTexts* t = HighScoreTextsFor(Language)) ForgotNameText = t->ForgotName;
  return MessageDlg(ForgotNameText, TMsgDlgType::mtWarning, buttons, 0);
}

// Stores the name and leaves the window.
void TFormHs::LeaveEntry() {
  // The name must be stored before the field is emptied below. Hide comes before the clearing, so
  // the next entry starts with an empty field.
  StoreHighScoreName();
  Application->ProcessMessages();
  Hide();
  Edit1->Text = "";
  Edit1->Hide();
}

// While an entry is pending, a guard of 1 swallows this one call and is cleared. Otherwise an
// empty name needs a Yes to be stored, and another answer returns to the field.
void TFormHs::FinishHighScoreEntry() {
  if (HsEntryPending != 1) {
    LeaveEntry();
    HsKeyGuard = 0;
    return;
  }
  if (Edit1->Text().empty() && HsKeyGuard == 0) {
    if (AskForgotName(mbYes | mbCancel) != mrYes) {
      Edit1->SetFocus();
      return;
    }
  } else if (HsKeyGuard == 1) {
    HsKeyGuard = 0;
    return;
  }
  LeaveEntry();
}

// Clears the guard first, so closing is not swallowed. Refusing the empty-name warning keeps the
// window open with the entry still pending.
void TFormHs::FormCloseQuery(bool& canClose) {
  HsKeyGuard = 0;
  canClose = true;
  if (HsEntryPending != 1) return;
  if (Edit1->Text().empty() && AskForgotName(mbOK | mbCancel) != mrOk) {
    canClose = false;
    return;
  }
  LeaveEntry();
  HsEntryPending = 0;
}

void TFormHs::FormHide() {
  if (TForm* main = MainWindow()) main->Enabled = true;
  HsEntryPending = 0;
  FinalScore = 0;
  HsScoreCopy = 0;
  HsKeyGuard = 0;
}

// The default and cancel buttons take the Enter and Escape key-downs in the class library; here
// the edit still hears them first, so they must not clear the guard.
void TFormHs::Edit1KeyDown(std::uint16_t& key, TShiftState) {
  if (IsEnterOrEscape(key)) return;
  HsKeyGuard = 0;
}

void TFormHs::Edit1KeyUp(std::uint16_t& key, TShiftState) {
  // With the guard at 1, releasing Enter stores nothing; the guard is then 0, so the next release
  // goes through.
  if (IsEnterOrEscape(key)) FinishHighScoreEntry();
  HsKeyGuard = 0;
}

void TFormHs::Edit2KeyUp(std::uint16_t& key, TShiftState) {
  if (IsEnterOrEscape(key))
    Hide();
  else if (key == 'H')
    ShowHelpContext(kHelpContext);
  HsKeyGuard = 0;
}

void TFormHs::ImageOkUpClick() {
  HsKeyGuard = 0;
  FinishHighScoreEntry();
}

void TFormHs::ImageHelpUpClick() { ShowHelpContext(kHelpContext); }

void TFormHs::ImageOkUpMouseDown(TMouseButton, TShiftState, int, int) {
  OkPicture().ShowPressed();
  HsKeyGuard = 0;
}

void TFormHs::ImageHelpUpMouseDown(TMouseButton, TShiftState, int, int) { HelpPicture().ShowPressed(); }

void TFormHs::ImageOkUpMouseUp(TMouseButton, TShiftState, int, int) { ShowNormalLooks(); }
void TFormHs::Panel13MouseMove(TShiftState, int, int) { ShowNormalLooks(); }

void TFormHs::ShowNormalLooks() {
  OkPicture().ShowReleased();
  HelpPicture().ShowReleased();
}
