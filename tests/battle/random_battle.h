#pragma once
// Random battles for the property and soak tests, fought on the battle screen with the persons' keys
// pressed through its key handler: rows of even blocks from each army's back, some soldiers with grown
// numbers (so re-rolls run inside shots), at least one row holding both armies, both cannons on the
// front of a random row of their army, the four cannon timers ticked as the window system would, and
// a drain that quiets the pump after a battle.
//
// A spy between the rules and the screen judges every shot afresh when its picture starts to fly and
// watches its score step; every key's outcome is checked against the turn and face-off rules. What
// it finds is reported by RuleBreach, which the fixtures run after every event.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "battle/battle_screen.h"
#include "battle/battle_view.h"
#include "battle/cannon.h"
#include "battle/computer.h"
#include "battle/grid.h"
#include "battle/regroup.h"
#include "battle/state.h"
#include "platform/application.h"
#include "platform/rtl.h"
#include "shot_support.h"

// What the rules make of a shot, worked out from the grid: the enemy cells it destroys, or a miss.
struct ShotVerdict {
  bool hit = false;
  bool run = false;         // by the sum rule
  int first = 0, last = 0;  // columns, first <= last
};

inline ShotVerdict JudgeShot(int side, int row, std::int64_t number) {
  const int n = ColumnsPerArmy;
  std::vector<int> cols;  // the enemy's soldiers in the row, from its front backwards
  for (int i = 0; i < n; ++i) {
    const int c = side == 1 ? n + 1 + i : n - i;
    if (ArmyGrid[c][row] != 0) cols.push_back(c);
  }
  ShotVerdict v;
  auto take = [&](int count, bool run) {
    v.hit = true;
    v.run = run;
    v.first = std::min(cols[0], cols[count - 1]);
    v.last = std::max(cols[0], cols[count - 1]);
  };
  const int k = static_cast<int>(cols.size());
  for (int count = k - k % 2; count >= 2; count -= 2) {
    std::int64_t sum = 0;
    for (int i = 0; i < count; ++i) sum += ArmyGrid[cols[i]][row];
    if (sum == number) {
      take(count, true);
      return v;
    }
  }
  if (k >= 2) {
    const std::int64_t a = ArmyGrid[cols[0]][row], b = ArmyGrid[cols[1]][row];
    if ((a - b > 0 && a - b == number) || a * b == number || (a % b == 0 && a / b == number)) take(2, false);
  }
  return v;
}

inline Flag& ShootingFlag(int side) { return side == 1 ? LeftShooting : RightShooting; }
inline Flag& ReadyFlag(int side) { return side == 1 ? LeftReady : RightReady; }
inline double ScoreValue(int side) { return side == 1 ? LeftScoreValue : RightScoreValue; }

// Passes everything on to the screen and checks each shot on its way.
class RuleSpy : public BattleView {
 public:
  BattleView* screen = nullptr;
  std::string breach;   // what went wrong since the last look
  int begun[3] = {};    // shots whose picture flew, by side
  long nestedRerolls = 0;  // grown numbers re-rolled while two shots were in flight

  void Reset() {
    for (Flight& f : shot) f = Flight{};
    for (int c = 0; c <= MaxColumns; ++c)
      for (int r = 0; r <= MaxRows; ++r) shown[c][r] = ArmyGrid[c][r];
  }

  // Ends the record of a shot once its side is no longer shooting: a shot that scored must have
  // cleared its target.
  void Settle() {
    for (int side : {1, 2}) {
      Flight& f = shot[side];
      if (!f.open || ShootingFlag(side) == 1) continue;
      f.open = false;
      if (!f.scored || BattleStopped == 1) continue;
      for (int c = f.verdict.first; c <= f.verdict.last; ++c)
        if (!f.cleared[c]) Breach(side, "scored but left the target cell of column " + std::to_string(c));
    }
  }

  void ShowSoldier(int value, int col, int row) override {
    if (ShotDepth >= 2 && shown[col][row] > 2 * MaxSoldierNumber && value <= 2 * MaxSoldierNumber) ++nestedRerolls;
    shown[col][row] = value;
    screen->ShowSoldier(value, col, row);
  }
  void ShowCannon(int value, int col, int row) override {
    shown[col][row] = value;
    screen->ShowCannon(value, col, row);
  }
  void ShowEmptyCell(int col, int row) override {
    Settle();
    shown[col][row] = 0;
    for (int side : {1, 2}) {
      Flight& f = shot[side];
      if (f.open && f.scored && row == f.row && col >= f.verdict.first && col <= f.verdict.last) f.cleared[col] = true;
    }
    screen->ShowEmptyCell(col, row);
  }
  void ShowArmySizes(int left, int right) override { screen->ShowArmySizes(left, right); }

  void ShowScore(int side, int score) override {
    Settle();
    Flight& f = shot[side];
    const double value = ScoreValue(side), other = ScoreValue(3 - side);
    if (!f.open) {
      Breach(side, "score shown outside its shot");
    } else if (!f.scored) {
      // The score step, right after the flight.
      if (!f.verdict.hit) Breach(side, "a miss scored");
      for (int c = f.verdict.first; c <= f.verdict.last; ++c)
        if (ArmyGrid[c][f.row] != f.values[c]) Breach(side, "a void shot scored (column " + std::to_string(c) + " changed)");
      const int enemy = side == 1 ? RightSoldierCount : LeftSoldierCount;
      const int own = side == 1 ? LeftSoldierCount : RightSoldierCount;
      if (enemy - 2 > own && value > other) Breach(side, "leads on points with more than two soldiers fewer");
      f.scored = true;
      f.scoredValue = value;
    } else if (f.verdict.run && !f.bonusSeen) {
      const double bonus = static_cast<double>(f.verdict.last - f.verdict.first - 1) * Level;
      if (value != f.scoredValue + bonus) Breach(side, "bonus of " + std::to_string(value - f.scoredValue));
      f.bonusSeen = true;
    } else {
      Breach(side, "score shown again in one shot");
    }
    if (score != Round(value)) Breach(side, "shows " + std::to_string(score) + " for " + std::to_string(value));
    screen->ShowScore(side, score);
  }

  void ShowShotPicture(ShotPicture picture, bool visible) override {
    Settle();
    if (visible) {
      for (int side : {1, 2}) {
        if (ShootingFlag(side) != 1 || shot[side].open) continue;
        Begin(side, picture);
        break;
      }
    }
    screen->ShowShotPicture(picture, visible);
  }
  void MoveShotPicture(ShotPicture picture, int left, int top) override { screen->MoveShotPicture(picture, left, top); }
  void ShowRegroupNotice(bool redFrame) override { screen->ShowRegroupNotice(redFrame); }
  bool RegroupNoticeShown() const override { return screen->RegroupNoticeShown(); }
  void ShowLevelIndicator() override { screen->ShowLevelIndicator(); }
  void SetCannonTimer(int side, CannonTimer timer, bool running) override {
    screen->SetCannonTimer(side, timer, running);
  }

 private:
  struct Flight {
    bool open = false;
    int row = 0;
    ShotVerdict verdict;
    std::int32_t values[MaxColumns + 1] = {};
    bool scored = false, bonusSeen = false;
    double scoredValue = 0;
    bool cleared[MaxColumns + 1] = {};
  };

  // Nothing waits between a shot's start and its picture's first showing: the grid is as it was fired at.
  void Begin(int side, ShotPicture picture) {
    Flight& f = shot[side];
    f = Flight{};
    f.open = true;
    f.row = side == 1 ? LeftCannonRow : RightCannonRow;
    const int col = side == 1 ? LeftCannonColumn : RightCannonColumn;
    f.verdict = JudgeShot(side, f.row, ArmyGrid[col][f.row]);
    for (int c = 1; c <= 2 * ColumnsPerArmy; ++c) f.values[c] = ArmyGrid[c][f.row];
    if ((picture == ShotPicture::Hit) != f.verdict.hit)
      Breach(side, std::string("flies as a ") + (picture == ShotPicture::Hit ? "hit" : "miss") + " with number " +
                       std::to_string(ArmyGrid[col][f.row]) + " in row " + std::to_string(f.row));
    ++begun[side];
  }

  void Breach(int side, const std::string& what) {
    breach += std::string(side == 1 ? "left" : "right") + " shot: " + what + "; ";
  }

  Flight shot[3];
  int shown[MaxColumns + 1][MaxRows + 1] = {};
};

// The sizes a random battle is drawn from.
struct RandomBattleSizes {
  int maxPairsPerRow;  // columns an army = 2 * (1 .. this)
  int minRows, maxRows;
  int minLevel, maxLevel;
};

// The standard keys: left A Z C X Space, right arrows up, down, right, left and Enter.
inline constexpr std::uint16_t RandomBattleKeys[10] = {65, 90, 67, 88, 32, 38, 40, 39, 37, 13};

class RandomBattleFixture : public ShotFixture {
 protected:
  RandomBattleFixture() { onScreen = true; }

  void SetUp() override {
    ShotFixture::SetUp();
    for (int i = 0; i < 10; ++i) PlayerKeys[i] = RandomBattleKeys[i];
    spy.screen = FormM;
    SetBattleView(&spy);
  }
  void TearDown() override {
    ReleaseBattleView(&spy);
    ShotFixture::TearDown();
  }

  void RandomBattle(std::mt19937& rng, int mode, const RandomBattleSizes& sizes) {
    const int n = 2 * std::uniform_int_distribution<int>(1, sizes.maxPairsPerRow)(rng);
    const int rows = std::uniform_int_distribution<int>(sizes.minRows, sizes.maxRows)(rng);
    const int level = std::uniform_int_distribution<int>(sizes.minLevel, sizes.maxLevel)(rng);
    Level = level;
    GameMode = mode;
    const int largest = LargestSoldierNumber();
    std::uniform_int_distribution<int> pairs(0, n / 2), number(1, 9), grown(2 * largest + 1, 2 * largest + 40);
    std::vector<std::vector<int>> cells(rows, std::vector<int>(2 * n, 0));
    const int shared = std::uniform_int_distribution<int>(0, rows - 1)(rng);
    auto soldier = [&] { return rng() % 8 == 0 ? grown(rng) : number(rng); };
    for (int r = 0; r < rows; ++r) {
      const int l = r == shared ? std::max(1, pairs(rng)) : pairs(rng);
      const int k = r == shared ? std::max(1, pairs(rng)) : pairs(rng);
      for (int i = 0; i < 2 * l; ++i) cells[r][i] = soldier();
      for (int i = 0; i < 2 * k; ++i) cells[r][2 * n - 1 - i] = soldier();
    }
    Start(cells, level, mode);
    MaxSoldierNumber = largest;
    ComputerDelay = ComputerDelayForLevel(Level);
    FormM->Panelregroeperen->Visible = false;
    FormM->Image2->Visible = false;
    FormM->Image3->Visible = false;
    FormM->ShowScore(1, 0);
    FormM->ShowScore(2, 0);
    BattleFinished = GameOverShown = AnyKeyLeaves = 0;
    for (int side : {1, 2}) {
      std::vector<int> candidates;
      for (int r = 1; r <= Rows; ++r)
        if (side == 1 ? LeftRowHasSoldier(r) : RightRowHasSoldier(r)) candidates.push_back(r);
      PlaceCannon(side, candidates[std::uniform_int_distribution<std::size_t>(0, candidates.size() - 1)(rng)]);
    }
    RandSeed = static_cast<std::uint32_t>(rng());
    spy.Reset();
    shotsBefore = spy.begun[1] + spy.begun[2];
  }

  // Runs `action` once the fake clock reaches `at`, and settles the spy's account of shots after it.
  virtual void Schedule(std::uint32_t at, std::function<void()> action) {
    fakes->pump.At(at, [this, action = std::move(action)] {
      action();
      spy.Settle();
    });
  }

  // Ticks the timers every 10 ms until tickUntil; at its end the computer is paused (it may wait for
  // a number step it is refused), and a minute of play later whatever still runs fails.
  void StartTicks(std::uint32_t until) {
    tickUntil = until;
    Schedule(fakes->clock.now + 10, [this] { Tick(); });
    fakes->pump.At(tickUntil, [] { Paused = 1; });
    WatchUntil(tickUntil + 60'000);
  }

  void Tick() {
    if (FormM->TimerSpeler1->Enabled) FormM->TimerSpeler1Timer();
    if (FormM->TimerSpeler2->Enabled) FormM->TimerSpeler2Timer();
    if (FormM->Timer2Speler1->Enabled) FormM->Timer2Speler1Timer();
    if (FormM->Timer2Speler2->Enabled) FormM->Timer2Speler2Timer();
    if (fakes->clock.now < tickUntil) Schedule(fakes->clock.now + 10, [this] { Tick(); });
  }

  // A person's key through the battle screen's key handler; what it did is checked against the rules.
  void Press(int side, Key key) {
    const std::uint16_t code = PlayerKeys[(side == 1 ? 0 : 5) + static_cast<int>(key)];
    const bool acts = ReadyFlag(side) == 1 && ShootingFlag(side) == 0 && !FormM->RegroupNoticeShown() &&
                      GameMode != side && BattleStopped == 0;
    const bool gliding = (side == 1 ? LeftCannonMoving : RightCannonMoving) == 1;
    const int shotsBeforeKey = spy.begun[side];
    std::uint16_t k = code;
    FormM->Memo1KeyDown(FormM->Memo1, k, 0);
    spy.Settle();
    if (!acts || BattleStopped == 1) return;
    if ((key == Key::Up || key == Key::Down) && !gliding) {
      // Every move recomputes the face-off: the mover's side when both cannons share a row.
      const int expected = LeftCannonRow != RightCannonRow || ComputerForcing == 1 ? 0 : side;
      if (FaceOffSide != expected)
        keyBreach += "face-off side " + std::to_string(FaceOffSide) + " after a move of side " + std::to_string(side) +
                     ", not " + std::to_string(expected) + "; ";
    }
    if (key == Key::Fire && spy.begun[side] > shotsBeforeKey) CheckShotEnd(side);
  }

  // After a shot of `side`: the shooter is ready again, and where the turn rules ran the turn setting
  // they give stands.
  void CheckShotEnd(int side) {
    if (ReadyFlag(side) != 1 || ShootingFlag(side) != 0) keyBreach += "the shooter is not ready after its shot; ";
    const int l = LeftRowsOccupied(), r = RightRowsOccupied();
    if (l == 0 || r == 0 || !ArmiesShareARow()) return;  // the battle is over, or the regroup waits
    int turn = 0;
    if (l == 1 && r == 1) {
      if (GameMode == 1) turn = RightScore < LeftScore ? 1 : 2;
      if (GameMode == 2) turn = LeftScore < RightScore ? 2 : 1;
      if (GameMode == 4 && LeftScore != RightScore) turn = LeftScore > RightScore ? 1 : 2;
      if (GameMode == 4 && LeftScore == RightScore) turn = LeftLocked == 1 ? 2 : 1;  // the coin's choice
    } else if (l == 1) {
      turn = 2;
      if (LeftOnOneRow != 1) keyBreach += "the left army on one row is not marked; ";
    } else if (r == 1) {
      turn = 1;
      if (RightOnOneRow != 1) keyBreach += "the right army on one row is not marked; ";
    }
    if (turn == 0) return;
    const int other = 3 - turn;
    const Flag& turnLocked = turn == 1 ? LeftLocked : RightLocked;
    const Flag& otherLocked = turn == 1 ? RightLocked : LeftLocked;
    if (turnLocked != 0 || otherLocked != 1 || FaceOffSide != other || ReadyFlag(turn) != 1 ||
        ReadyFlag(other) != (other == side ? 1 : 0))
      keyBreach += "not the turn of side " + std::to_string(turn) + " after a shot of side " + std::to_string(side) +
                   " (locks " + std::to_string(LeftLocked) + std::to_string(RightLocked) + ", ready " +
                   std::to_string(LeftReady) + std::to_string(RightReady) + ", face-off " +
                   std::to_string(FaceOffSide) + "); ";
  }

  // What must hold after every event: the spy's and the keys' findings, the scores as shown, and
  // between shots the armies sharing a row and the one-row marks.
  std::string RuleBreach() {
    spy.Settle();
    std::string why = spy.breach + keyBreach;
    spy.breach.clear();
    keyBreach.clear();
    for (int side : {1, 2}) {
      const int score = side == 1 ? LeftScore : RightScore;
      const std::string shown = IntToStr(score);
      if (score != Round(ScoreValue(side)) || ScoreValue(side) < 0 ||
          (side == 1 ? FormM->LabelLR4 : FormM->LabelRR4)->Caption() != shown ||
          (side == 1 ? FormM->LL4 : FormM->LR4)->Caption() != shown)
        why += "score " + shown + " of side " + std::to_string(side) + " for " + std::to_string(ScoreValue(side)) + "; ";
    }
    const int l = LeftRowsOccupied(), r = RightRowsOccupied();
    if (ShotDepth == 0 && BattleStopped == 0 && l > 0 && r > 0 && spy.begun[1] + spy.begun[2] > shotsBefore) {
      if (!ArmiesShareARow()) why += "no row holds both armies after the shots; ";
      if ((l == 1 && r >= 2) != (LeftOnOneRow == 1 && r >= 2) || (LeftOnOneRow == 1 && l > 1))
        why += "left one-row mark " + std::to_string(LeftOnOneRow) + " with rows " + std::to_string(l) + "/" +
               std::to_string(r) + "; ";
      if ((r == 1 && l >= 2) != (RightOnOneRow == 1 && l >= 2) || (RightOnOneRow == 1 && r > 1))
        why += "right one-row mark " + std::to_string(RightOnOneRow) + " with rows " + std::to_string(l) + "/" +
               std::to_string(r) + "; ";
    }
    return why;
  }

  // Stops the battle and runs what is left, so that the next battle starts on a quiet pump.
  void Drain() {
    BattleStopped = 1;
    while (!fakes->pump.Idle()) {
      Application->ProcessMessages();
      Application->WaitForEvents(1000);
    }
    BattleStopped = 0;
    Paused = 0;
  }

  RuleSpy spy;
  std::string keyBreach;
  int shotsBefore = 0;
  std::uint32_t tickUntil = 0;
};
