// The battle screen's spine. Every wait here is a Delay that processes messages, so keys, timers and
// clicks run inside it: after each wait the loop checks that its battle is still the current one
// (not left, not hidden, not replaced by a new set-up) and stops otherwise.
#include "battle/gameloop.h"

#include <cstdint>

#include "battle/battle_screen.h"
#include "battle/battle_screen_texts.h"
#include "battle/computer.h"
#include "battle/handover.h"
#include "battle/setup.h"
#include "battle/sound.h"
#include "battle/state.h"
#include "platform/application.h"
#include "platform/rtl.h"

namespace {

constexpr double SecondsPerDay = 86400.0;
const char* const GameOverText = "Game Over!";

// The screen whose handler sits in Application->OnIdle. A release compares against it, so a
// replaced screen that hides late cannot unbind the handler of its successor.
const TFormM* idleOwner = nullptr;
bool inBattleIdle = false;

// True while the battle that was current at `generation` still runs on a shown screen.
bool StillCurrent(const TFormM* form, unsigned generation) {
  // The pointer comparison comes first, so form is not dereferenced once FormM points to another
  // screen.
  return FormM == form && form->Visible && BattleGeneration == generation;
}

void HideGameOverLabels(TFormM* f) {
  f->GameOverLabel1->Visible = false;
  f->GameOverLabel2->Visible = false;
  f->GameOverlabel3->Visible = false;
}

// The person's score goes to the high-score window, or the main window comes back after two persons.
void HandOver() {
  if (GameMode == 1 || GameMode == 2)
    HandOverShowHighScores();
  else if (GameMode == 4)
    HandOverEnableMainWindow();
}

// The person plays the right cannon in mode 1 and the left one in mode 2. This has to run before
// HandOver, because the high-score window reads FinalScore as it becomes visible.
void TakePersonsScore() {
  if (GameMode == 1) FinalScore = RightScore;
  if (GameMode == 2) FinalScore = LeftScore;
}

// Two rounds of a short note pair with a gap, then a closing pair with a long last note. With
// lastGap 56 the waits add up to 2 * (45 + 28 + 224) + 56 + 260 = 910. TunePlayed is set at the
// end, and BattleIdle tests it before starting a tune.
void PlayTune(std::uint16_t first, std::uint16_t second, int lastGap) {
  for (int i = 0; i < 2; ++i) {
    Sound(first);
    Delay(45);
    Sound(second);
    Delay(28);
    NoSound();
    Delay(224);
  }
  Sound(first);
  Delay(lastGap);
  Sound(second);
  Delay(260);
  NoSound();
  NoSound();
  TunePlayed = 1;
}

}  // namespace

void PlayGameOverTune() { PlayTune(450, 300, 56); }
void PlayLevelUpTune() { PlayTune(300, 450, 45); }

double AdvanceScoreClock(double clockStart, double now, int startLevel) {
  if (startLevel >= 10) return now;
  // The divisor k keeps 1/k of the elapsed time: with start level 1, a clock at 1000 and now at
  // 1300 give 1150.
  const int k = startLevel < 5 ? 2 : startLevel <= 6 ? 3 : startLevel == 7 ? 4 : 5;
  if (now < clockStart) now += SecondsPerDay;
  double moved = clockStart + (now - clockStart) / k;
  // Brings a result past midnight back into the day: 86390 and now 50 at start level 1 count as
  // 86390 and 86450, which gives 86420 and so 20.
  if (moved >= SecondsPerDay) moved -= SecondsPerDay;
  return moved;
}

void ReleaseBattleIdle(const TFormM* form) {
  if (idleOwner != form) return;
  idleOwner = nullptr;
  if (Application) Application->OnIdle = nullptr;
}

// The idle handler is bound last, after SetUpBattle, so its first run finds a battle that is set
// up. It captures this, so it must be released before the screen goes away; FormHide does that.
void TFormM::FormShow() {
  if (const TBattleTexts* t = BattleTextsFor(Language)) {
    ExitPicture().SetHint(t->ExitLabelHint, t->ExitLabelHint != nullptr);
    PauseLabel->Caption = t->PauseLabel;
    GameOverlabel3->Caption = t->GameOverlabel3;
    if (GameMode == 4) Caption = t->FriendCaption;
  }
  ComputerActive = GameMode == 1 || GameMode == 2 ? 1 : 0;
  HumanWon = 0;
  SetUpBattle();
  TimerGameOver->Enabled = false;
  HideGameOverLabels(this);
  idleOwner = this;
  Application->OnIdle = [this](TObject* sender, bool& done) { BattleIdle(sender, done); };
}

void TFormM::FormResize() {}

void TFormM::BattleIdle(TObject*, bool& done) {
  done = true;
  // Never nested (a modal question's loop may ask again), and only for the screen that is shown.
  if (inBattleIdle || FormM != this || !Visible) return;
  inBattleIdle = true;
  // Resets the flag on every way out of the many early returns below; a flag left set would keep
  // the loop from ever running again.
  struct Leave {
    ~Leave() { inBattleIdle = false; }
  } leave;

  // Taken before the first wait, so that each StillCurrent check below compares against the battle
  // this pass began with.
  unsigned battle = BattleGeneration;
  if (CheckGameOver()) {
    // OpenBattleScreen sets this flag and the first key press clears it, so no result is announced
    // before the person has touched a key.
    if (BattleNotBegun == 1) return;
    BattleFinished = 1;
    BattleStopped = 0;
    if (HumanWon == 0) {
      AnyKeyLeaves = 1;
      if (GameOverArmed == 1) {
        if (TunePlayed == 0) PlayGameOverTune();
        if (!StillCurrent(this, battle)) return;
        // Must be cleared before the timer is enabled, since the timer's handler switches itself
        // off while the flag is 1. It also keeps the display from running again on the next idle
        // pass.
        GameOverArmed = 0;
        GameOverLabel1->Visible = true;
        TimerGameOver->Enabled = true;
        Delay(200);
        if (!StillCurrent(this, battle)) return;
        GameOverlabel3->Visible = true;
        BattleStopped = 1;
      }
      GameOverArmed = 0;
      ComputerActive = 0;
      GameOverShown = 1;
    } else {
      AnyKeyLeaves = 0;
      BattleStopped = 0;
      ++Level;
      ++LevelShown;
      std::uint16_t hour = 0, minute = 0, second = 0, sec100 = 0;
      GetTime(hour, minute, second, sec100);
      ScoreClockStart = AdvanceScoreClock(ScoreClockStart, TimeOfDaySeconds(hour, minute, second, sec100), StartLevel);
      const std::string text = LevelUpText(Language, Level);
      if (!text.empty()) GameOverLabel1->Caption = text;
      GameOverLabel2->Visible = false;
      GameOverLabel1->Visible = true;
      if (TunePlayed == 0) PlayLevelUpTune();
      if (!StillCurrent(this, battle)) return;
      NoSound();
      if (!text.empty()) GameOverLabel2->Caption = text;
      GameOverLabel1->Visible = true;
      // Twelve swaps of the two labels with 200 per phase, 4800 in waits altogether. Each wait can
      // let the person leave, hence a check after every one.
      for (int i = 0; i < 12; ++i) {
        GameOverLabel1->Visible = false;
        GameOverLabel2->Visible = true;
        Delay(200);
        if (!StillCurrent(this, battle)) return;
        GameOverLabel1->Visible = true;
        GameOverLabel2->Visible = false;
        Delay(200);
        if (!StillCurrent(this, battle)) return;
      }
      Delay(1000);
      if (!StillCurrent(this, battle)) return;
      // The same two labels serve the game-over display, so their level text has to be replaced
      // before the next battle can end.
      GameOverLabel1->Caption = GameOverText;
      GameOverLabel2->Caption = GameOverText;
      SetUpBattle();
      // The set-up starts a new battle generation. With the old number the next check would fail
      // and end this pass.
      battle = BattleGeneration;
      GameOverArmed = 1;
      TimerGameOver->Enabled = false;
      HideGameOverLabels(this);
      ComputerActive = 1;
      Delay(1000);
      if (!StillCurrent(this, battle)) return;
    }
  }
  // Reached on ordinary passes and after a won level. A lost battle has cleared ComputerActive
  // above, so the computer makes no further turn.
  if (ComputerActive == 1) {
    BattleStopped = 0;
    ComputerTurn();
  }
}

// Each tick swaps the two labels, and Tag counts the ticks. Starting from 0, the 26th tick stops
// the blinking, resets the count and leaves the third label showing.
void TFormM::TimerGameOverTimer() {
  if (GameOverArmed == 1) {
    TimerGameOver->Enabled = false;
    return;
  }
  ++TimerGameOver->Tag;
  const bool yellow = GameOverLabel1->Visible;
  GameOverLabel1->Visible = !yellow;
  GameOverLabel2->Visible = yellow;
  if (TimerGameOver->Tag > 25) {
    TimerGameOver->Enabled = false;
    TimerGameOver->Tag = 0;
    GameOverlabel3->Visible = true;
  }
}

void LeaveBattle() {
  BattleStopped = 1;
  TakePersonsScore();
  HandOver();
  ComputerActive = 0;
}

void ExitBattle() {
  TFormM* f = FormM;
  NoSound();
  Paused = 1;
  if (ImageButtonsShown == 1) {
    f->btupExit->Visible = true;
    f->ExitLabel->Left = f->btupExit->Left;
    // Puts the label's lower edge one pixel below the button's: a button at 100 of height 40 and a
    // label of height 13 give 128, so the label ends at 141 and the button at 140.
    f->ExitLabel->Top = f->btupExit->Top + f->btupExit->Height - f->ExitLabel->Height + 1;
    f->btdwexit->Visible = false;
  }
  LeaveBattle();
  BattleStopped = 1;
  f->Close();
  // LeaveBattle has already handed over once before Close, so the bound hooks have to tolerate
  // repeated calls.
  HandOver();
  GameOverArmed = 1;
  f->TimerGameOver->Enabled = false;
  HideGameOverLabels(f);
}

void OpenBattleScreen(const std::function<void()>& afterShow) {
  if (FormM) Application->FreeLater(FormM);
  // From here on StillCurrent fails for the previous screen, so a loop of it that is still waiting
  // stops when it resumes.
  FormM = new TFormM(Application);
  SetBattleView(FormM);
  for (TLabel* label : {FormM->GameOverLabel1, FormM->GameOverLabel2, FormM->GameOverlabel3,
                        FormM->GameOverLabeltest})
    label->Visible = false;
  LayoutBattleForm();
  LeftScore = RightScore = 0;
  LeftScoreValue = RightScoreValue = 0.0;
  // Show runs FormShow and with it SetUpBattle, so the view, the layout and the zeroed scores must
  // be in place before it.
  FormM->Show();
  FormM->LabelLR4->Caption = "0";
  FormM->LabelRR4->Caption = "0";
  if (afterShow) afterShow();
  std::uint16_t hour = 0, minute = 0, second = 0, sec100 = 0;
  // Read after afterShow, so the time spent there does not count against the score.
  GetTime(hour, minute, second, sec100);
  ScoreClockStart = TimeOfDaySeconds(hour, minute, second, sec100);
  GameOverShown = 0;
  BattleNotBegun = 1;
}

void TFormM::FormClose(TCloseAction&) { BattleStopped = 1; }

void TFormM::FormHide() {
  TakePersonsScore();
  ComputerActive = 0;
  BattleStopped = 1;
  // The test keeps a replaced screen that hides late from voiding the battle of the new one.
  if (FormM == this) ++BattleGeneration;  // whatever of this battle waits in a Delay stops when it resumes
  ReleaseBattleIdle(this);
  HandOver();
  HsKeyGuard = 1;
}
