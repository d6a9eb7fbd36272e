// Keys, pause, help and the exit controls of the battle screen. Paused is the one pause state in every
// look: both pause captions show it, and the penalty is charged when a pause begins, never on resume.
#include "battle/keys.h"

#include <algorithm>
#include <string>

#include "battle/battle_screen.h"
#include "battle/battle_screen_texts.h"
#include "battle/cannon.h"
#include "battle/computer.h"
#include "battle/firing.h"
#include "battle/gameloop.h"
#include "battle/grid.h"
#include "battle/handover.h"
#include "battle/sound.h"
#include "battle/state.h"
#include "platform/application.h"
#include "platform/keys.h"
#include "platform/rtl.h"

namespace {

constexpr int BattleHelpContext = 3;
constexpr std::uint16_t KeyE = 69, KeyI = 73, KeyP = 80;

// The pause controls' texts in the game's language.
const TBattleTexts& PauseTexts() { return BattleTextsOrEnglish(Language); }

// The label's hint is switched on when it shows "&Proceed" and off when it shows "&Pause"; its
// other captions leave the hint as it is.
void PauseHintFollowsLabel(TFormM* f) {
  const std::string caption = f->PauseLabel->Caption;
  if (caption == "&Proceed")
    f->PausePicture().SetHint(PauseTexts().PauseLabelPausedHint, true);
  else if (caption == "&Pause")
    f->PausePicture().SetHint(nullptr, false);
}

void ShowPaused(TFormM* f) {
  const TBattleTexts& texts = PauseTexts();
  f->ButtonPause->Caption = texts.ButtonPausePaused;
  f->PauseLabel->Caption = texts.PauseLabelPaused;
  PauseHintFollowsLabel(f);
}

// Captions showing the pause become running ones; `always` writes them whatever they show.
void ShowRunning(TFormM* f, TRunningCaptions c, bool always) {
  if (always || ShowsPausedCaption(f->ButtonPause->Caption)) f->ButtonPause->Caption = c.ButtonPause;
  if (always || ShowsPausedCaption(f->PauseLabel->Caption)) f->PauseLabel->Caption = c.PauseLabel;
  PauseHintFollowsLabel(f);
}

void EndPause(TFormM* f, TRunningCaptions c, bool always) {
  Paused = 0;
  ShowRunning(f, c, always);
}

// The leave question; each kind of control asks in its own words.
enum class Asker { Keys, StandardExit, PictureExit };
bool AskToLeave(Asker asker) {
  const TBattleTexts& texts = PauseTexts();
  const char* text = asker == Asker::Keys           ? texts.LeaveFromKeys
                     : asker == Asker::StandardExit ? texts.LeaveFromStandardExit
                                                    : texts.LeaveFromPictureExit;
  return MessageDlg(text, TMsgDlgType::mtConfirmation, mbYes | mbNo, 0) == mrYes;
}

// The pause picture stays out of sight in a two-person game.
bool PausePictureShown() { return GameMode != 4; }

// The controls of one side: the player keys in the order they are compared and what each does.
struct SideKeys {
  int computerMode;  // the game mode in which the computer plays this side
  // References, not copies: a shot's waits process messages, so both flags can change while the
  // key is being handled.
  Flag& ready;
  Flag& shooting;
  // Position i here belongs to position i of actions, and SideKey treats position 4 as the fire
  // key.
  int keys[5];  // indices into PlayerKeys: up, larger, smaller, down, fire
  void (*actions[5])();
};

// True when the key belongs to the computer's side, which ends the handling.
bool SideKey(const SideKeys& side, std::uint16_t key) {
  // The loop goes on after a match, so a key assigned to two actions of a side runs both, with the
  // flags read again for the second.
  for (int i = 0; i < 5; ++i) {
    if (key != PlayerKeys[side.keys[i]]) continue;
    // Stops before any action, so the person cannot move the computer's cannon; Memo1KeyDown then
    // returns at once.
    if (GameMode == side.computerMode) return true;
    // A key pressed while the side is not ready, or while its shot is under way, is dropped and
    // not kept for later.
    if (side.ready != 1 || side.shooting == 1) continue;
    side.actions[i]();
    // Only a shot is followed by a recount and a check for the end, made once the fire action has
    // returned.
    if (i == 4) {
      CountSoldiers();
      if (CheckGameOver()) {
        BattleStopped = 1;
        ComputerActive = 0;
      }
    }
  }
  return false;
}

void LeaveFromControl(TFormM* f, Asker asker, TRunningCaptions onNo) {
  NoSound();
  Paused = 1;
  if (GameOverShown == 0 && BattleFinished == 0) {
    if (AskToLeave(asker))
      ExitBattle();
    else
      EndPause(f, onNo, true);
  }
  if (GameOverShown == 1) ExitBattle();
}

}  // namespace

// Level 1 costs 1 point, level 6 costs 15, level 11 costs 80 and every level above that 100.
// Levels below 1 count as 1, which keeps the index in range.
int PausePenaltyForLevel(int level) {
  static constexpr int penalties[] = {1, 2, 4, 8, 12, 15, 20, 30, 40, 60, 80};
  if (level < 1) level = 1;
  return level <= 11 ? penalties[level - 1] : 100;
}

void ApplyPausePenalty() {
  if (Paused == 1) return;  // a resume costs nothing
  const double penalty = PausePenaltyForLevel(Level);
  if (GameMode == 1) {
    RightScoreValue = std::max(0.0, RightScoreValue - penalty);
    ShowRoundedScore(2);
  } else if (GameMode == 2) {
    LeftScoreValue = std::max(0.0, LeftScoreValue - penalty);
    ShowRoundedScore(1);
  }
}

void TogglePause() {
  TFormM* f = FormM;
  NoSound();
  ApplyPausePenalty();
  if (Paused == 0) {
    Paused = 1;
    ShowPaused(f);
  } else {
    EndPause(f, PauseTexts().AfterToggle, true);
  }
  if (ImageButtonsShown == 1) f->PausePicture().ShowReleased(PausePictureShown());
  f->Memo1->SetFocus();
}

void ShowBattleHelp() {
  TogglePause();
  HandOverShowHelp(BattleHelpContext);
  if (ImageButtonsShown == 1) FormM->InfoPicture().ShowReleased();
}

void TFormM::Memo1KeyDown(TObject*, std::uint16_t& key, TShiftState) {
  BattleNotBegun = 0;
  if (RegroupNoticeShown()) return;
  NoSound();
  GameOverArmed = 1;

  if ((GameOverShown == 1 || BattleFinished == 1) && AnyKeyLeaves == 1) {
    LeaveBattle();
    BattleStopped = 1;
    Close();
    if (GameMode == 1 || GameMode == 2)
      HandOverShowHighScores();
    else if (GameMode == 4)
      HandOverEnableMainWindow();
    return;
  }

  switch (key) {
    case VK_ESCAPE:
      Paused = 1;
      if (AskToLeave(Asker::Keys)) {
        ExitBattle();
        return;
      }
      Paused = 0;
      break;
    case KeyI: ShowBattleHelp(); return;
    case KeyE:
      Paused = 1;
      if (AskToLeave(Asker::Keys))
        ExitBattle();
      else
        EndPause(this, PauseTexts().AfterLeaveKey, true);
      return;
    case KeyP: TogglePause(); return;
    default: break;
  }

  // Any other key (and Escape answered No) ends a pause.
  EndPause(this, PauseTexts().AfterKey, false);
  const SideKeys right{2, RightReady, RightShooting, {5, 7, 8, 6, 9},
                       {RightCannonUp, RightNumberLarger, RightNumberSmaller, RightCannonDown, RightFire}};
  const SideKeys left{1, LeftReady, LeftShooting, {0, 2, 3, 1, 4},
                      {LeftCannonUp, LeftNumberLarger, LeftNumberSmaller, LeftCannonDown, LeftFire}};
  if (SideKey(right, key)) return;
  if (SideKey(left, key)) return;
  Memo1->Clear();
}

void TFormM::ButtonExitClick() {
  if (RegroupNoticeShown()) return;
  LeaveFromControl(this, Asker::StandardExit, PauseTexts().AfterKey);
  Memo1->SetFocus();
}

void TFormM::btupExitClick() {
  if (RegroupNoticeShown()) return;
  LeaveFromControl(this, Asker::PictureExit, PauseTexts().AfterPictureExit);
}

void TFormM::ButtonPauseClick() {
  if (RegroupNoticeShown()) return;
  TogglePause();
}

void TFormM::BtupPauseClick() {
  if (RegroupNoticeShown()) return;
  TogglePause();
}

void TFormM::ButtonInfoClick() {
  if (RegroupNoticeShown()) return;
  ShowBattleHelp();
  Memo1->SetFocus();
}

void TFormM::btupInfoClick() {
  if (RegroupNoticeShown()) return;
  ShowBattleHelp();
}

void TFormM::btupExitMouseDown(TMouseButton, TShiftState, int, int) {
  if (ImageButtonsShown == 1) ExitPicture().ShowPressed();
}

void TFormM::BtupPauseMouseDown(TMouseButton, TShiftState, int, int) {
  if (ImageButtonsShown == 1) PausePicture().ShowPressed();
}

void TFormM::btupInfoMouseDown(TMouseButton, TShiftState, int, int) {
  if (ImageButtonsShown == 1) InfoPicture().ShowPressed();
}

void TFormM::btupExitMouseMove(TShiftState, int, int) {
  if (ImageButtonsShown != 1) return;
  PausePicture().ShowReleased(PausePictureShown());
  InfoPicture().ShowReleased();
}

void TFormM::BtupPauseMouseMove(TShiftState, int, int) {
  if (ImageButtonsShown != 1) return;
  ExitPicture().ShowReleased();
  InfoPicture().ShowReleased();
}

void TFormM::btupInfoMouseMove(TShiftState, int, int) {
  if (ImageButtonsShown != 1) return;
  ExitPicture().ShowReleased();
  PausePicture().ShowReleased(PausePictureShown());
}

void TFormM::Image5MouseMove(TShiftState, int, int) {
  if (ImageButtonsShown != 1) return;
  ExitPicture().ShowReleased();
  PausePicture().ShowReleased(PausePictureShown());
  InfoPicture().ShowReleased();
}
