// The battle's keys, the pause and its penalty, help and the exit controls.
#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>

#include <array>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "battle/keys.h"
#include "battle/state.h"
#include "battle/battle_screen.h"
#include "screen_fixture.h"

namespace screen_test {
namespace {

constexpr std::uint16_t Esc = 27, KeyE = 69, KeyI = 73, KeyP = 80;
constexpr std::uint16_t Numpad5 = 101, Numpad9 = 105, F1 = 112;

// What the battle looks like from outside: grid and cannons.
struct Field {
  std::array<std::array<int, MaxRows + 1>, MaxColumns + 1> grid{};
  int lc, lr, rc, rr;
  bool operator==(const Field&) const = default;
};
Field Look() {
  Field f{};
  for (int c = 0; c <= MaxColumns; ++c)
    for (int r = 0; r <= MaxRows; ++r) f.grid[c][r] = ArmyGrid[c][r];
  f.lc = LeftCannonColumn;
  f.lr = LeftCannonRow;
  f.rc = RightCannonColumn;
  f.rr = RightCannonRow;
  return f;
}

// No text occurs in both a paused and a running set, so a caption alone tells its state. The
// running sets hold forms with and without the ampersand, because in Dutch the button reads
// "&Pauze" after a key and the label "Pauze" after the exit picture.
const std::set<std::string> PausedButton = {"Proceed", "Proceder"};
const std::set<std::string> PausedLabel = {"&Proceed", "&Proceder"};
const std::set<std::string> RunningButton = {"Pause", "Pauze", "Pausa", "&Pauze"};
const std::set<std::string> RunningLabel = {"&Pause", "&Pauze", "&Pausa", "Pauze"};

class KeysTest : public ScreenFixture {
 protected:
  // Starts a battle and clears BattleNotBegun, so what follows meets a battle under way. Tests
  // assign settings such as Language and GameMode before the call, and scores and ready flags
  // after it.
  void Begin() {
    StartGame();
    BattleNotBegun = 0;
  }
  // Replaces the whole list, so an answer left over from an earlier step cannot serve a later
  // question.
  void Answer(std::vector<int> answers) { fakes->dialogs.answers = std::move(answers); }
  // Gives an empty string when Paused and both captions agree, otherwise the mismatch as text for
  // the failure message. It tells paused from running but not one language from another, so tests
  // of exact wording compare the captions themselves.
  std::string Consistency() const {
    const std::string b = FormM->ButtonPause->Caption, l = FormM->PauseLabel->Caption;
    const bool ok = Paused ? PausedButton.count(b) && PausedLabel.count(l) : RunningButton.count(b) && RunningLabel.count(l);
    return ok ? "" : "Paused " + std::to_string(Paused) + " with \"" + b + "\" and \"" + l + "\"";
  }
};

TEST_F(KeysTest, PlayerKeysActByModeAndReadiness) {
  struct Case {
    int gameMode;
    std::uint16_t key;
    Flag leftReady, rightReady, leftShooting, rightShooting;
    bool acts, memoCleared;
  };
  // acts means that the grid or a cannon changed, memoCleared that the handler emptied the memo.
  // They come apart: a key of the computer's side (left in mode 1, right in mode 2) ends before
  // the memo is cleared, while a key for a side that is not ready, or one like 81, still clears
  // it.
  const Case cases[] = {
      // Two persons: every key of both sides.
      {4, 65, 1, 1, 0, 0, true, true},   // left up
      {4, 90, 1, 1, 0, 0, true, true},   // left down
      {4, 67, 1, 1, 0, 0, true, true},   // left larger
      {4, 88, 1, 1, 0, 0, true, true},   // left smaller
      {4, 32, 1, 1, 0, 0, true, true},   // left fire
      {4, 38, 1, 1, 0, 0, true, true},   // right up
      {4, 40, 1, 1, 0, 0, true, true},   // right down
      {4, 39, 1, 1, 0, 0, true, true},   // right larger
      {4, 37, 1, 1, 0, 0, true, true},   // right smaller
      {4, 13, 1, 1, 0, 0, true, true},   // right fire
      // The computer's side ends the handling at once.
      {1, 65, 1, 1, 0, 0, false, false},
      {1, 32, 1, 1, 0, 0, false, false},
      {1, 38, 1, 1, 0, 0, true, true},
      {2, 38, 1, 1, 0, 0, false, false},
      {2, 13, 1, 1, 0, 0, false, false},
      {2, 67, 1, 1, 0, 0, true, true},
      // A side that is not ready, or whose own shot still flies, is dropped.
      {4, 65, 0, 1, 0, 0, false, true},
      {4, 39, 1, 0, 0, 0, false, true},
      {4, 13, 1, 1, 0, 1, false, true},
      {4, 67, 1, 1, 1, 0, false, true},
      // Keys that are none of the ten.
      {4, 81, 1, 1, 0, 0, false, true},
  };
  for (const Case& c : cases) {
    GameMode = c.gameMode;
    Begin();
    LeftReady = c.leftReady;
    RightReady = c.rightReady;
    LeftShooting = c.leftShooting;
    RightShooting = c.rightShooting;
    ArmyGrid[LeftCannonColumn][LeftCannonRow] = 3;  // room to go down as well as up
    ArmyGrid[RightCannonColumn][RightCannonRow] = 3;
    FormM->Memo1->SetText("q");
    const Field before = Look();
    Key(c.key);
    EXPECT_EQ(!(Look() == before), c.acts) << "mode " << c.gameMode << " key " << c.key;
    EXPECT_EQ(FormM->Memo1->Text().empty(), c.memoCleared) << "mode " << c.gameMode << " key " << c.key;
    // These are globals, so a shot marked as flying in one case would otherwise still be set when
    // the next battle starts.
    LeftShooting = RightShooting = 0;
  }
}

TEST_F(KeysTest, AShotThatEmptiesAnArmyStopsTheBattle) {
  GameMode = 4;
  Begin();
  // The left army is down to one pair in the right cannon's row; 3 + 4 takes it.
  EmptyArmy(1);
  ArmyGrid[1][7] = 3;
  ArmyGrid[2][7] = 4;
  LeftCannonColumn = 2;
  LeftCannonRow = 7;
  ArmyGrid[RightCannonColumn][RightCannonRow] = 7;
  // Set to 1 by hand, so that the 0 found afterwards shows the end of the battle switching it off.
  ComputerActive = 1;
  Key(13);
  for (int c = 1; c <= 4; ++c) EXPECT_EQ(ArmyGrid[c][7], 0);
  EXPECT_EQ(BattleStopped, 1);
  EXPECT_EQ(ComputerActive, 0);
  EXPECT_EQ(LeftSoldierCount, 0);
}

TEST_F(KeysTest, CommandKeysAndOrdinaryOnes) {
  struct Case {
    std::uint16_t key;
    std::vector<int> answers;
    bool asked, help, pausedAfter, left;
  };
  // A No resumes play, so Paused ends at 0 although the question was asked; a Yes leaves with
  // Paused at 1 and the form hidden. KeyI opens help and leaves the battle paused, and the last
  // three keys neither ask, open help nor pause.
  const Case cases[] = {
      {Esc, {mrNo}, true, false, false, false},
      {Esc, {mrYes}, true, false, true, true},
      {KeyE, {mrNo}, true, false, false, false},
      {KeyE, {mrYes}, true, false, true, true},
      {KeyI, {}, false, true, true, false},
      {KeyP, {}, false, false, true, false},
      {Numpad9, {}, false, false, false, false},
      {Numpad5, {}, false, false, false, false},
      {F1, {}, false, false, false, false},
  };
  for (const Case& c : cases) {
    Begin();
    helpContexts.clear();
    fakes->dialogs.asked.clear();
    Answer(c.answers);
    Key(c.key);
    EXPECT_EQ(!fakes->dialogs.asked.empty(), c.asked) << c.key;
    EXPECT_EQ(helpContexts, c.help ? std::vector<int>{3} : std::vector<int>{}) << c.key;
    EXPECT_EQ(Paused, c.pausedAfter ? 1 : 0) << c.key;
    EXPECT_EQ(!FormM->Visible, c.left) << c.key;
    if (!c.left) {
      EXPECT_EQ(Consistency(), "") << c.key;
    }
  }
}

TEST_F(KeysTest, LeaveQuestionInTheWordsOfEachControl) {
  struct Case {
    int language;
    const char* keys;
    const char* standard;
    const char* picture;
  };
  // The words depend on the control: in Spanish ButtonExit asks another question than the other
  // two, and in German the key's text has a capital B. Language 6 gets the English words. The
  // Spanish texts are 20 characters long and are compared exactly as they stand.
  const Case cases[] = {
      {1, "Stop playing?", "Stop playing?", "Stop playing?"},
      {2, "¿Quieres parar el ju", "¿Estás seguro de que", "¿Quieres parar el ju"},
      {3, "Stoppen met spelen?", "Stoppen met spelen?", "Stoppen met spelen?"},
      {5, "Spiel Beenden?", "Spiel beenden?", "Spiel beenden?"},
      {6, "Stop playing?", "Stop playing?", "Stop playing?"},
  };
  for (const Case& c : cases) {
    Language = c.language;
    Begin();
    fakes->dialogs.asked.clear();
    Answer({mrNo, mrNo, mrNo});
    Key(Esc);
    FormM->ButtonExitClick();
    FormM->btupExitClick();
    EXPECT_EQ(fakes->dialogs.asked, (std::vector<std::string>{c.keys, c.standard, c.picture})) << c.language;
    EXPECT_EQ(Paused, 0);
  }
}

// No to the leave question writes the running captions, each control its own in each language.
TEST_F(KeysTest, NoToTheLeaveQuestionWritesTheCaptionsOfEachControl) {
  struct Captions {
    const char *button, *label;
  };
  struct Case {
    int language;
    Captions key, standard, picture;  // after E, ButtonExit and the exit picture button
  };
  // Languages 2 and 3 are the ones where the controls differ. Dutch gives "Pause" after E,
  // "&Pauze" after ButtonExit and a bare "Pauze" on both captions after the picture; in Spanish
  // the picture writes the English words.
  const Case cases[] = {
      {1, {"Pause", "&Pause"}, {"Pause", "&Pause"}, {"Pause", "&Pause"}},
      {2, {"Pausa", "&Pausa"}, {"Pausa", "&Pausa"}, {"Pause", "&Pause"}},
      {3, {"Pause", "&Pause"}, {"&Pauze", "&Pauze"}, {"Pauze", "Pauze"}},
      {5, {"Pause", "&Pause"}, {"Pause", "&Pause"}, {"Pause", "&Pause"}},
      {4, {"Pause", "&Pause"}, {"Pause", "&Pause"}, {"Pause", "&Pause"}},
  };
  for (const Case& c : cases) {
    Language = c.language;
    const std::pair<const char*, std::function<void()>> controls[] = {
        {"E", [this] { Key(KeyE); }},
        {"ButtonExit", [] { FormM->ButtonExitClick(); }},
        {"exit picture", [] { FormM->btupExitClick(); }},
    };
    // want follows the order of controls, so index i pairs a control with its captions; reorder
    // one and the other has to follow.
    const Captions* want[] = {&c.key, &c.standard, &c.picture};
    for (int i = 0; i < 3; ++i) {
      SCOPED_TRACE(std::string(controls[i].first) + ", language " + std::to_string(c.language));
      Begin();
      Key(KeyP);  // paused, so the captions show the change
      Answer({mrNo});
      controls[i].second();
      EXPECT_EQ(FormM->ButtonPause->Caption(), want[i]->button);
      EXPECT_EQ(FormM->PauseLabel->Caption(), want[i]->label);
      EXPECT_EQ(Paused, 0);
    }
  }
}

TEST_F(KeysTest, PausePenaltyByLevel) {
  // The price stops rising at level 12: levels 12 and 13 both cost 100.
  const int expected[] = {1, 2, 4, 8, 12, 15, 20, 30, 40, 60, 80, 100, 100};
  for (int level = 1; level <= 13; ++level) EXPECT_EQ(PausePenaltyForLevel(level), expected[level - 1]);

  Level = LevelShown = 7;
  Begin();
  // Level 7 costs 20. The first pause takes 100 to 80, resuming is free, and the second takes 80
  // to 60. The score is set after Begin, and both labels that show it must follow.
  RightScoreValue = 100.0;
  RightScore = 100;
  Key(KeyP);
  EXPECT_EQ(RightScoreValue, 80.0);
  EXPECT_EQ(FormM->LabelRR4->Caption(), "80");
  EXPECT_EQ(FormM->LR4->Caption(), "80");
  Key(KeyP);  // resumes without a charge
  EXPECT_EQ(RightScoreValue, 80.0);
  Key(KeyP);
  Key(65);  // any other key resumes without a charge
  EXPECT_EQ(RightScoreValue, 60.0);
  EXPECT_EQ(Paused, 0);

  // Never below 0; the person plays the left army in mode 2; two persons pay nothing.
  Level = LevelShown = 9;
  GameMode = 2;
  Begin();
  // Level 9 costs 40, more than the 5 there is, so the score stops at 0 instead of going to -35.
  LeftScoreValue = 5.0;
  Key(KeyP);
  EXPECT_EQ(LeftScoreValue, 0.0);
  EXPECT_EQ(FormM->LabelLR4->Caption(), "0");
  EXPECT_EQ(FormM->LL4->Caption(), "0");
  GameMode = 4;
  Begin();
  LeftScoreValue = RightScoreValue = 50.0;
  Key(KeyP);
  EXPECT_EQ(Paused, 1);
  EXPECT_EQ(LeftScoreValue + RightScoreValue, 100.0);
}

// Every way of pausing and resuming, in every look and language: Paused and both captions agree,
// and exactly each pause that begins is charged.
TEST_F(KeysTest, PauseSequencesKeepStateCaptionsAndPenaltyConsistent) {
  // Within this test the name hides the snapshot function Look.
  enum class Look { Pictures, StandardButtons, KeysOnly };
  struct Step {
    const char* name;
    std::function<void(TFormM*)> run;
    std::vector<int> answers;
    bool needsStandard = false, needsPictures = false;
  };
  // The steps of one run share a single battle, each starting in the state the last one left. At
  // level 2 the score goes from 1000 to 998 after P, stays there after the second P, then reads
  // 996, 996 after the plain key, and 994 after I. Inserting a step can therefore swap pause and
  // resume for those behind it.
  const std::vector<Step> steps = {
      {"P", [this](TFormM*) { Key(KeyP); }, {}},
      {"P", [this](TFormM*) { Key(KeyP); }, {}},
      {"P", [this](TFormM*) { Key(KeyP); }, {}},
      {"key", [this](TFormM*) { Key(81); }, {}},
      {"I", [this](TFormM*) { Key(KeyI); }, {}},
      {"I", [this](TFormM*) { Key(KeyI); }, {}},
      {"P", [this](TFormM*) { Key(KeyP); }, {}},
      {"E no", [this](TFormM*) { Key(KeyE); }, {mrNo}},
      {"P", [this](TFormM*) { Key(KeyP); }, {}},
      {"Esc no", [this](TFormM*) { Key(Esc); }, {mrNo}},
      {"button", [](TFormM* f) { f->ButtonPauseClick(); }, {}, true},
      {"button", [](TFormM* f) { f->ButtonPauseClick(); }, {}, true},
      {"button", [](TFormM* f) { f->ButtonPauseClick(); }, {}, true},
      {"exit no", [](TFormM* f) { f->ButtonExitClick(); }, {mrNo}, true},
      {"info", [](TFormM* f) { f->ButtonInfoClick(); }, {}, true},
      {"picture", [](TFormM* f) { f->BtupPauseClick(); }, {}, false, true},
      {"picture exit no", [](TFormM* f) { f->btupExitClick(); }, {mrNo}, false, true},
      {"picture", [](TFormM* f) { f->BtupPauseClick(); }, {}, false, true},
      {"picture info", [](TFormM* f) { f->btupInfoClick(); }, {}, false, true},
      {"P", [this](TFormM*) { Key(KeyP); }, {}},
      {"key", [this](TFormM*) { Key(Numpad9); }, {}},
  };
  for (Look look : {Look::Pictures, Look::StandardButtons, Look::KeysOnly}) {
    for (int language : {1, 2, 3, 4, 5}) {
      Language = language;
      ColorMode = look == Look::StandardButtons ? 1 : 2;
      if (look == Look::KeysOnly)
        Window(4, 512, 384);
      else
        Window(1, 1024, 768);
      Level = LevelShown = 2;
      Begin();
      // Confirms that colour mode and window size really gave the intended look; otherwise the
      // filters below would run or skip the wrong steps.
      ASSERT_EQ(ImageButtonsShown, look == Look::Pictures ? 1 : 0);
      ASSERT_EQ(FormM->ButtonPause->Visible(), look == Look::StandardButtons);
      // High enough that the floor at 0 cannot hide a charge: 21 steps could cost 42 at most.
      RightScoreValue = 1000.0;
      double expected = 1000.0;
      bool hint = false;
      for (const Step& s : steps) {
        if (s.needsStandard && look != Look::StandardButtons) continue;
        if (s.needsPictures && look != Look::Pictures) continue;
        const std::string what = std::string(s.name) + ", look " + std::to_string(int(look)) + ", language " +
                                 std::to_string(language);
        const Flag before = Paused;
        Answer(s.answers);
        s.run(FormM);
        ASSERT_TRUE(FormM->Visible) << what;
        // Counted by the change from 0 to 1, so a step that resumes, or that finds the battle
        // paused already, must cost nothing.
        if (before == 0 && Paused == 1) expected -= 2;  // level 2
        EXPECT_EQ(Consistency(), "") << what;
        EXPECT_EQ(RightScoreValue, expected) << what;
        // The hint goes on at "&Proceed" and off at "&Pause"; the other captions keep it.
        if (FormM->PauseLabel->Caption() == "&Proceed") hint = true;
        if (FormM->PauseLabel->Caption() == "&Pause") hint = false;
        EXPECT_EQ(FormM->PauseLabel->ShowHint(), hint) << what;
      }
      // Guards against a run in which no step paused at all, where the checks above could still
      // pass.
      EXPECT_LT(expected, 1000.0);
    }
  }
}

TEST_F(KeysTest, ThePauseLabelsHintIsOnAtProceedAndOffAtPause) {
  struct Case {
    int language;
    const char *paused, *running;  // the label after P, and after P again
    bool hintPaused, hintRunning;
    const char* hint;
  };
  // The hint follows the exact English captions, so Dutch keeps it on at "&Pauze" and Spanish does
  // not get it at "&Proceder". A null hint means that the text stored before the first P must
  // still be there.
  const Case cases[] = {
      {1, "&Proceed", "&Pause", true, false, nullptr},
      {5, "&Proceed", "&Pause", true, false, "Weitergehen"},
      {3, "&Proceed", "&Pauze", true, true, "Doorgaan"},
      {2, "&Proceder", "&Pausa", false, false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    Language = c.language;
    Begin();
    ASSERT_EQ(ImageButtonsShown, 1);
    const std::string storedHint = FormM->PauseLabel->Hint;
    Key(KeyP);
    EXPECT_EQ(FormM->PauseLabel->Caption(), c.paused);
    EXPECT_EQ(FormM->PauseLabel->ShowHint(), c.hintPaused);
    EXPECT_EQ(FormM->PauseLabel->Hint(), c.hint ? c.hint : storedHint);
    Key(KeyP);
    EXPECT_EQ(FormM->PauseLabel->Caption(), c.running);
    EXPECT_EQ(FormM->PauseLabel->ShowHint(), c.hintRunning);
  }
}

TEST_F(KeysTest, DutchStandardButtonsReadPauzeProceedAndPauzeAfterAKey) {
  Language = 3;
  ColorMode = 1;
  Begin();
  // The ampersand depends on who writes the caption: the button starts as "Pauze" and comes back
  // from a key as "&Pauze".
  EXPECT_EQ(FormM->ButtonPause->Caption(), "Pauze");
  FormM->ButtonPauseClick();
  EXPECT_EQ(FormM->ButtonPause->Caption(), "Proceed");
  EXPECT_EQ(FormM->PauseLabel->Caption(), "&Proceed");
  EXPECT_EQ(FormM->PauseLabel->Hint(), "Doorgaan");
  Key(65);
  EXPECT_EQ(FormM->ButtonPause->Caption(), "&Pauze");
  EXPECT_EQ(FormM->PauseLabel->Caption(), "&Pauze");
  EXPECT_EQ(Paused, 0);
}

TEST_F(KeysTest, AFinishedBattleLeavesAtTheFirstKeyOrExitControl) {
  for (std::uint16_t key : {Esc, KeyE, KeyI, KeyP, std::uint16_t(65)}) {
    highScores = {};
    Begin();
    EmptyArmy(2);
    Idle();  // the game-over display
    fakes->dialogs.asked.clear();
    // Set after the game-over display, so the 9 handed to the high scores is the value at the
    // moment of leaving.
    RightScore = 9;
    Key(key);
    EXPECT_FALSE(FormM->Visible) << key;
    EXPECT_TRUE(fakes->dialogs.asked.empty()) << key;
    EXPECT_EQ(highScores.taken, std::vector<int>{9}) << key;
    EXPECT_EQ(BattleStopped, 1);
  }
  for (bool picture : {false, true}) {
    Begin();
    EmptyArmy(2);
    Idle();
    fakes->dialogs.asked.clear();
    picture ? FormM->btupExitClick() : FormM->ButtonExitClick();
    EXPECT_FALSE(FormM->Visible);
    EXPECT_TRUE(fakes->dialogs.asked.empty());
  }
}

TEST_F(KeysTest, DuringTheLevelDisplayKeysPlayAndExitOnlyPauses) {
  GameMode = 4;
  Begin();
  // BattleFinished alone does not make a key leave: with AnyKeyLeaves at 0, key 38 still moves the
  // right cannon up a row, and ButtonExit pauses without asking. In the finished battle above, the
  // first key or exit click closes the form.
  BattleFinished = 1;  // as the level display has it
  AnyKeyLeaves = 0;
  const int row = RightCannonRow;
  Key(38);
  EXPECT_TRUE(FormM->Visible);
  EXPECT_EQ(RightCannonRow, row - 1);
  fakes->dialogs.asked.clear();
  FormM->ButtonExitClick();
  EXPECT_TRUE(fakes->dialogs.asked.empty());
  EXPECT_EQ(Paused, 1);
  EXPECT_TRUE(FormM->Visible);
}

TEST_F(KeysTest, WhileTheRegroupNoticeShowsKeysAndClicksAreIgnoredButLooksChange) {
  Begin();
  FormM->Panelregroeperen->Visible = true;
  // Even a key that does nothing, such as 81, empties the memo in normal play. A surviving "q"
  // therefore means that the notice stops keys earlier than that.
  FormM->Memo1->SetText("q");
  const Field before = Look();
  for (std::uint16_t key : {std::uint16_t(38), Esc, KeyP, KeyI}) Key(key);
  FormM->ButtonExitClick();
  FormM->btupExitClick();
  FormM->ButtonPauseClick();
  FormM->BtupPauseClick();
  FormM->ButtonInfoClick();
  FormM->btupInfoClick();
  EXPECT_EQ(Look(), before);
  EXPECT_EQ(Paused, 0);
  EXPECT_TRUE(fakes->dialogs.asked.empty());
  EXPECT_TRUE(helpContexts.empty());
  EXPECT_EQ(FormM->Memo1->Text(), "q");
  EXPECT_EQ(BattleNotBegun, 0);
  // Pressing swaps in the down picture and moving over Image5 takes it away again; these looks go
  // on working under the notice.
  FormM->BtupPauseMouseDown(TMouseButton::mbLeft, 0, 3, 3);
  EXPECT_TRUE(FormM->btdwpause->Visible);
  FormM->Image5MouseMove(0, 3, 3);
  EXPECT_FALSE(FormM->btdwpause->Visible);
}

TEST_F(KeysTest, PictureButtonLooks) {
  Begin();
  ASSERT_EQ(ImageButtonsShown, 1);
  TFormM* f = FormM;
  // Pointers to members let one loop drive the three buttons, each through its own handlers.
  struct Button {
    TImage* up;
    TImage* down;
    TLabel* label;
    void (TFormM::*press)(TMouseButton, TShiftState, int, int);
    void (TFormM::*hover)(TShiftState, int, int);
  };
  const Button buttons[] = {
      {f->btupExit, f->btdwexit, f->ExitLabel, &TFormM::btupExitMouseDown, &TFormM::btupExitMouseMove},
      {f->BtupPause, f->btdwpause, f->PauseLabel, &TFormM::BtupPauseMouseDown, &TFormM::BtupPauseMouseMove},
      {f->btupInfo, f->btdwInfo, f->InfoLabel, &TFormM::btupInfoMouseDown, &TFormM::btupInfoMouseMove},
  };
  for (const Button& b : buttons) {
    (f->*b.press)(TMouseButton::mbLeft, 0, 5, 5);
    EXPECT_TRUE(b.down->Visible);
    EXPECT_FALSE(b.up->Visible);
    // The label moves with its picture: one pixel to the right, and down from an offset of 1 to an
    // offset of 2.
    EXPECT_EQ(b.label->Left, b.up->Left + 1);
    EXPECT_EQ(b.label->Top, b.up->Top + b.up->Height - b.label->Height + 2);
    (f->*b.hover)(0, 5, 5);  // the pointer on the same button keeps it pressed
    EXPECT_TRUE(b.down->Visible);
    // Tries one neighbour and stops: the first button in the table that is not b, so Pause for
    // Exit, and Exit for the other two. Comparing addresses works because both are references into
    // the same array.
    for (const Button& other : buttons) {
      if (&other == &b) continue;
      (f->*other.hover)(0, 5, 5);
      break;
    }
    EXPECT_FALSE(b.down->Visible);
    EXPECT_TRUE(b.up->Visible);
    EXPECT_EQ(b.label->Left, b.up->Left);
    EXPECT_EQ(b.label->Top, b.up->Top + b.up->Height - b.label->Height + 1);
  }
  // The pause picture's own action restores it.
  f->BtupPauseMouseDown(TMouseButton::mbLeft, 0, 5, 5);
  f->BtupPauseClick();
  EXPECT_TRUE(f->BtupPause->Visible);
  EXPECT_FALSE(f->btdwpause->Visible);

  // Without the picture buttons the looks do nothing.
  ColorMode = 1;
  Begin();
  FormM->btupExitMouseDown(TMouseButton::mbLeft, 0, 5, 5);
  EXPECT_FALSE(FormM->btdwexit->Visible);
}

TEST_F(KeysTest, HelpOpensAtTheBattlesContextFromEveryControl) {
  ColorMode = 1;
  Begin();
  FormM->ButtonInfoClick();
  Key(KeyI);
  ColorMode = 2;
  Begin();
  FormM->btupInfoClick();
  // Nothing clears the list between the two battles, so it must hold one entry for each of the
  // three openings and none from Begin.
  EXPECT_EQ(helpContexts, (std::vector<int>{3, 3, 3}));
}

// Through the real widgets: the memo under the field takes the keys, the pictures take the mouse.
TEST_F(KeysTest, KeysAndClicksArriveThroughTheWidgets) {
  Begin();
  // keyClick sends a press and a release. If both were handled, P would pause and resume at once
  // and Paused would read 0 here.
  QTest::keyClick(FormM->Memo1->Widget(), Qt::Key_P);
  EXPECT_EQ(Paused, 1);
  QTest::keyClick(FormM->Memo1->Widget(), Qt::Key_P);
  EXPECT_EQ(Paused, 0);
  // Queued before the mouse release, since the click completes there and the question needs its
  // answer at once.
  Answer({mrNo});
  QWidget* exit = FormM->ExitLabel->Widget();
  QTest::mousePress(exit, Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_TRUE(FormM->btdwexit->Visible);
  QTest::mouseRelease(exit, Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_EQ(fakes->dialogs.asked, std::vector<std::string>{"Stop playing?"});
  EXPECT_TRUE(FormM->Visible);
}

}  // namespace
}  // namespace screen_test
