// Firing and scoring. Both sides share one shot routine; the flights of the pictures differ per side
// and are written out separately.
#include "battle/firing.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "battle/battle_view.h"
#include "battle/cannon.h"
#include "battle/grid.h"
#include "battle/regroup.h"
#include "battle/sound.h"
#include "battle/state.h"
#include "platform/rtl.h"

namespace {

constexpr int LeftSide = 1;
constexpr int RightSide = 2;
constexpr double SecondsPerDay = 86400.0;

int& CannonColumn(int side) { return side == LeftSide ? LeftCannonColumn : RightCannonColumn; }
int& CannonRow(int side) { return side == LeftSide ? LeftCannonRow : RightCannonRow; }
Flag& Ready(int side) { return side == LeftSide ? LeftReady : RightReady; }
Flag& Shooting(int side) { return side == LeftSide ? LeftShooting : RightShooting; }

void RelocateCannon(int side) {
  if (side == LeftSide)
    RelocateLeftCannon();
  else
    RelocateRightCannon();
}

// Keeps the count of shots in flight and the shooter's shot flag right on every way out.
class ShotInFlight {
 public:
  explicit ShotInFlight(int side) : side_(side) {
    ++ShotDepth;
    Shooting(side_) = 1;
  }
  ~ShotInFlight() {
    if (ShotDepth > 0) --ShotDepth;
    Shooting(side_) = 0;
  }
  ShotInFlight(const ShotInFlight&) = delete;
  ShotInFlight& operator=(const ShotInFlight&) = delete;

 private:
  int side_;
};

// A shot ends at its next test once the battle has stopped or another battle has begun meanwhile.
bool ShotOver(unsigned battle) { return BattleStopped == 1 || BattleGeneration != battle; }

int X1(int col) { return CellPixelBox(col, 1).x1; }

using Picture = BattleView::ShotPicture;

// One step of a flight: the picture at its new place, then the step's wait.
void FlightStep(Picture picture, int left, int top) {
  View().MoveShotPicture(picture, left, top);
  Delay(25);
}

void Tones(int first, int step, int count) {
  for (int i = 1; i <= count; ++i) {
    Sound(static_cast<std::uint16_t>(first + step * i));
    Delay(1);
  }
  NoSound();
}

// The run of the sum rule: the longest even-length run from the front soldier backwards whose numbers
// add up to the cannon's number. Returns its far column, or 0 when none matches; -1 when the battle
// stopped while searching.
int SumRuleRun(int side, int row, int front, std::int64_t number) {
  const int n = ColumnsPerArmy;
  if (side == LeftSide) {
    for (int k = 2 * n; k >= front; --k) {
      if (IsOdd(k)) continue;
      if (BattleStopped == 1) return -1;
      std::int64_t sum = 0;
      for (int c = front; c <= k; ++c) sum += ArmyGrid[c][row];
      if (sum == number) return k;
    }
  } else {
    for (int k = 1; k <= front; ++k) {
      if (!IsOdd(k)) continue;
      if (BattleStopped == 1) return -1;
      std::int64_t sum = 0;
      for (int c = k; c <= front; ++c) sum += ArmyGrid[c][row];
      if (sum == number) return k;
    }
  }
  return 0;
}

// The pair rule on the front soldier A and the soldier B behind it: A - B, A * B or an exact A / B.
bool PairRuleHits(std::int64_t a, std::int64_t b, std::int64_t number) {
  if (a == 0 || b == 0) return false;  // no whole pair to test
  if (a - b > 0 && a - b == number) return true;
  if (a * b == number) return true;
  return a % b == 0 && a / b == number;
}

// Clears the destroyed cells from the front soldier backwards; puts the enemy cannon on another soldier
// when it stood on one of them, and redraws it when it stands in the front's column.
void ClearHit(int side, int row, int front, int back) {
  const int enemy = side == LeftSide ? RightSide : LeftSide;
  const int enemyCol = CannonColumn(enemy), enemyRow = CannonRow(enemy);
  const int step = back >= front ? 1 : -1;
  bool cannonCellCleared = false;
  for (int c = front;; c += step) {
    ArmyGrid[c][row] = 0;
    DrawEmptyCell(c, row);
    if (c == enemyCol && row == enemyRow) cannonCellCleared = true;
    if (c == back) break;
  }
  if (cannonCellCleared || front == enemyCol) RelocateCannon(enemy);
}

void Fire(int side) {
  if (BattleStopped == 1) return;
  if (Shooting(side) == 1) return;  // this side's own shot is still in flight
  Ready(side) = 0;
  ShotInFlight flight(side);
  const unsigned battle = BattleGeneration;

  const int row = CannonRow(side);
  const int cannonCol = CannonColumn(side);
  const std::int64_t number = ArmyGrid[cannonCol][row];
  int front = 0;
  const bool found = FindFrontSoldier(side, front);
  if (ShotOver(battle)) return;

  int back = 0;     // far column of the destroyed run or pair; 0 for a miss
  bool run = false;  // the sum rule hit: a run of four or more earns a bonus
  if (found) {
    const int k = SumRuleRun(side, row, front, number);
    if (k < 0) return;
    if (k > 0) {
      back = k;
      run = true;
    } else {
      const int behind = side == LeftSide ? front + 1 : front - 1;
      if (PairRuleHits(ArmyGrid[front][row], ArmyGrid[behind][row], number)) back = behind;
    }
  }

  if (back != 0) {
    const ShotTarget target = ShotTarget::Take(row, front, back);
    const bool stands = side == LeftSide ? LeftShotHits(cannonCol, row, front, target)
                                         : RightShotHits(cannonCol, row, front, target);
    if (ShotOver(battle)) return;
    if (stands) {
      if (run) {
        const double bonus = static_cast<double>(std::abs(back - front) - 1) * Level;
        (side == LeftSide ? LeftScoreValue : RightScoreValue) += bonus;
        ShowRoundedScore(side);
        if (bonus > 0.1) BonusSound();
      }
      // The enemy cannon is moved before the hit tune's waits, so no key finds it on an empty cell.
      ClearHit(side, row, front, back);
      HitSound();
      if (ShotOver(battle)) return;
    }
  } else {
    const int behind = side == LeftSide ? cannonCol - 1 : cannonCol + 1;
    const ShotTarget own = ShotTarget::Take(row, cannonCol, behind);
    if (side == LeftSide)
      LeftShotMisses(cannonCol, row, front);
    else
      RightShotMisses(cannonCol, row, front);
    if (ShotOver(battle)) return;
    // A miss costs the pair the cannon stood on when it fired, if that pair is still as it was.
    if (own.StillThere() && CannonColumn(side) == cannonCol && CannonRow(side) == row) {
      ArmyGrid[cannonCol][row] = 0;
      ArmyGrid[behind][row] = 0;
      DrawEmptyCell(cannonCol, row);
      DrawEmptyCell(behind, row);
      RelocateCannon(side);
      MissSound();
    }
  }

  RegroupArmies();  // waits for the outermost shot when this one runs inside another
  Ready(side) = 1;
}

}  // namespace

void ShowRoundedScore(int side) {
  int& score = side == LeftSide ? LeftScore : RightScore;
  score = Round(side == LeftSide ? LeftScoreValue : RightScoreValue);
  View().ShowScore(side, score);
}

void LeftFire() { Fire(LeftSide); }
void RightFire() { Fire(RightSide); }

bool FindFrontSoldier(int side, int& col) {
  if (BattleStopped == 1) return false;
  col = FrontColumn(side == LeftSide ? RightSide : LeftSide, CannonRow(side));
  return col != 0;
}

bool IsOdd(int k) { return k % 2 != 0; }

ShotTarget ShotTarget::Take(int row, int colA, int colB) {
  ShotTarget t;
  t.row = row;
  t.first = std::min(colA, colB);
  t.last = std::max(colA, colB);
  for (int c = t.first; c <= t.last; ++c) t.values[c] = ArmyGrid[c][row];
  t.battle = BattleGeneration;
  return t;
}

bool ShotTarget::StillThere() const {
  if (BattleGeneration != battle) return false;
  for (int c = first; c <= last; ++c)
    if (ArmyGrid[c][row] != values[c]) return false;
  return true;
}

void ScoreHit(int side) {
  std::uint16_t hour = 0, minute = 0, second = 0, sec100 = 0;
  GetTime(hour, minute, second, sec100);
  double now = TimeOfDaySeconds(hour, minute, second, sec100);
  if (now < ScoreClockStart) now += SecondsPerDay;  // the clock has passed midnight
  double elapsed = (now - ScoreClockStart) * 100.0;
  if (elapsed <= 0) elapsed = 1;

  CountSoldiers();  // the soldiers about to fall are still counted
  const std::int64_t total = static_cast<std::int64_t>(ColumnsPerArmy) * Rows;
  int& enemyCount = side == LeftSide ? RightSoldierCount : LeftSoldierCount;
  const int ownCount = side == LeftSide ? LeftSoldierCount : RightSoldierCount;
  if (enemyCount == total) enemyCount = static_cast<int>(total - 1);  // the first hit counts one soldier

  const double base = GameMode == 4 ? 30.0 : 55.0 * Level * Level;
  double& value = side == LeftSide ? LeftScoreValue : RightScoreValue;
  const double other = side == LeftSide ? RightScoreValue : LeftScoreValue;
  value = Level + value + base * static_cast<double>(total - enemyCount) / elapsed;
  // A side that has lost more than two soldiers more than the other cannot lead on points.
  if (enemyCount - 2 > ownCount && value > other) value = other;
  ShowRoundedScore(side);
}

bool LeftShotHits(int cannonCol, int row, int front, const ShotTarget& target) {
  const Picture picture = Picture::Hit;
  const int w = CellWidth, h = CellHeight;
  const int top = (row - 1) * h + Round(h / 4.0);
  const int d = Round(X1(front) / static_cast<double>(w));
  View().ShowShotPicture(picture, true);
  for (int i = cannonCol + 1; i <= d + 1; ++i) FlightStep(picture, (i - 1) * w + 3, top);
  const bool stands = !ShotOver(target.battle) && target.StillThere();
  if (stands) ScoreHit(LeftSide);
  View().ShowShotPicture(picture, false);
  return stands;
}

bool RightShotHits(int cannonCol, int row, int front, const ShotTarget& target) {
  const Picture picture = Picture::Hit;
  const int w = CellWidth, h = CellHeight;
  const int top = (row - 1) * h + 1 + Round(h / 4.0);
  const int x1 = X1(cannonCol);
  const int s = Round(x1 / static_cast<double>(w)) + 1;
  View().ShowShotPicture(picture, true);
  for (int i = s; i >= front + 1; --i) FlightStep(picture, i == s ? x1 - w + 6 : (i - 1) * w - 4, top);
  const bool stands = !ShotOver(target.battle) && target.StillThere();
  if (stands) ScoreHit(RightSide);
  View().ShowShotPicture(picture, false);
  return stands;
}

void LeftShotMisses(int cannonCol, int row, int front) {
  const Picture picture = Picture::Miss;
  const int w = CellWidth, h = CellHeight;
  const int top = (row - 1) * h + Round(h / 4.0);
  const double far = front != 0 ? X1(front) : RightArmyEdge;  // the front soldier or the far edge
  const int d = Round(far / w);
  const int last = Round(far - w / 2.0);
  View().ShowShotPicture(picture, true);
  for (int i = cannonCol + 1; i <= d + 1; ++i) FlightStep(picture, i == d + 1 ? last : (i - 1) * w, top);
  for (int i = d; i >= cannonCol + 1; --i) FlightStep(picture, (i - 1) * w, top);
  View().ShowShotPicture(picture, false);
}

void RightShotMisses(int cannonCol, int row, int front) {
  const Picture picture = Picture::Miss;
  const int w = CellWidth, h = CellHeight;
  const int top = (row - 1) * h + 1 + Round(h / 4.0);
  const int x1 = X1(cannonCol);
  const int s = Round(x1 / static_cast<double>(w));
  View().ShowShotPicture(picture, true);
  for (int i = s; i >= front + 1; --i) FlightStep(picture, i == s ? x1 - w + 6 : (i - 1) * w + 1, top);
  for (int i = front + 1; i <= s; ++i) FlightStep(picture, (i - 1) * w + 1, top);
  View().ShowShotPicture(picture, false);
}

void HitSound() { Tones(200, 30, 8); }
void MissSound() { Tones(600, -30, 8); }
void BonusSound() { Tones(520, 20, 5); }
