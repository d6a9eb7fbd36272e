// The computer player and the game-over test. The computer plays by the same move, number and fire
// routines as a person; its waits let the person's keys and the cannon timers run in between, so every
// round reads the grid and the flags afresh.
#include "battle/computer.h"

#include <cstdint>
#include <cstdlib>

#include "battle/cannon.h"
#include "battle/firing.h"
#include "battle/grid.h"
#include "battle/regroup.h"
#include "battle/sound.h"
#include "battle/state.h"
#include "platform/application.h"
#include "platform/rtl.h"

namespace {

constexpr double ForcingRounds = 6000.0;
constexpr double CounterCeiling = 20000.0;
constexpr double CounterFallback = 7000.0;

// After a wait: the battle has stopped, or the battle this code began in is no longer the current one.
bool Over(unsigned battle) { return BattleStopped == 1 || BattleGeneration != battle; }

void ReleaseBothSides() {
  FreeBothSides();
  FaceOffSide = 0;
}

// What differs between the computer playing the left army and playing the right one.
struct ComputerSide {
  Flag& moving;
  int& cannonRow;
  int (*ownRows)();
  int (*opponentRows)();
  int& ownScore;
  int& opponentScore;
  void (*takeOwnTurn)();
  void (*giveOpponentTurn)();
  void (*chooseRow)(int&, int&);
  Flag& opponentLocked;
  Flag& opponentReady;
  Flag& ownLocked;
  Flag& ownReady;
  int tieFaceOffSide;  // FaceOffSide when both armies are on one row and the person leads or ties
  void (*cannonUp)();
  void (*cannonDown)();
  void (*setNumber)();
  bool (*enemyRowEmpty)(int);
  bool releaseBeforePauseTest;
  void (*fire)();
};

ComputerSide LeftComputer() {
  return {.moving = LeftCannonMoving,
          .cannonRow = LeftCannonRow,
          .ownRows = LeftRowsOccupied,
          .opponentRows = RightRowsOccupied,
          .ownScore = LeftScore,
          .opponentScore = RightScore,
          .takeOwnTurn = SetLeftTurn,
          .giveOpponentTurn = SetRightTurn,
          .chooseRow = ComputerLeftChooseRow,
          .opponentLocked = RightLocked,
          .opponentReady = RightReady,
          .ownLocked = LeftLocked,
          .ownReady = LeftReady,
          .tieFaceOffSide = 1,
          .cannonUp = LeftCannonUp,
          .cannonDown = LeftCannonDown,
          .setNumber = ComputerLeftSetNumber,
          .enemyRowEmpty = RightRowEmpty,
          .releaseBeforePauseTest = false,
          .fire = LeftFire};
}

// The mirror image; a pause that began while the number was set still releases both sides.
ComputerSide RightComputer() {
  return {.moving = RightCannonMoving,
          .cannonRow = RightCannonRow,
          .ownRows = RightRowsOccupied,
          .opponentRows = LeftRowsOccupied,
          .ownScore = RightScore,
          .opponentScore = LeftScore,
          .takeOwnTurn = SetRightTurn,
          .giveOpponentTurn = SetLeftTurn,
          .chooseRow = ComputerRightChooseRow,
          .opponentLocked = LeftLocked,
          .opponentReady = LeftReady,
          .ownLocked = RightLocked,
          .ownReady = RightReady,
          .tieFaceOffSide = 2,
          .cannonUp = RightCannonUp,
          .cannonDown = RightCannonDown,
          .setNumber = ComputerRightSetNumber,
          .enemyRowEmpty = LeftRowEmpty,
          .releaseBeforePauseTest = true,
          .fire = RightFire};
}

void PlayTurn(const ComputerSide& s) {
  const unsigned battle = BattleGeneration;
  bool bothOnOneRow = false;
  if (s.moving == 1) return;

  // Aiming rounds: the target is chosen anew every round and the cannon steps one move towards it.
  for (;;) {
    if (Paused == 1) return;
    ComputerLoopCounter += 1.0;
    if (ComputerLoopCounter > CounterCeiling) ComputerLoopCounter = CounterFallback;
    if (s.moving == 1 || Over(battle)) return;
    const int own = s.ownRows();
    const int opponent = s.opponentRows();
    ComputerForcing = ComputerLoopCounter >= ForcingRounds ? 1 : 0;
    if (opponent < 2) ComputerForcing = 1;
    if (own < 2) ComputerForcing = 0;
    if (own == 1 && opponent == 1) {
      bothOnOneRow = true;
      if (s.opponentScore < s.ownScore) {
        s.takeOwnTurn();
        ComputerForcing = 1;
      } else {
        s.giveOpponentTurn();
        ComputerForcing = 0;
      }
    }
    int col = 0, row = 0;
    s.chooseRow(col, row);
    if (LeftCannonRow == RightCannonRow && ComputerForcing == 0 && !bothOnOneRow) {
      s.opponentLocked = 0;
      s.opponentReady = 1;
      FaceOffSide = 0;
      if (own == 1) {
        s.ownLocked = 1;
        s.ownReady = 0;
      }
    }
    if (bothOnOneRow && s.opponentScore >= s.ownScore) {
      s.opponentLocked = 0;
      s.opponentReady = 1;
      FaceOffSide = s.tieFaceOffSide;
    }
    if (row == 0) return;
    Delay(Level < 6 ? ComputerDelay : 200);
    if (BattleGeneration != battle) return;
    if (s.cannonRow < row)
      s.cannonDown();
    else if (s.cannonRow > row)
      s.cannonUp();
    if (Over(battle)) return;
    if (s.cannonRow == row) break;
  }

  if (s.moving == 1) return;  // the last step started a glide; the next call goes on
  GameOverArmed = 1;
  s.setNumber();
  if (BattleGeneration != battle) return;
  const bool release = ComputerForcing == 1 && !bothOnOneRow;
  if (s.releaseBeforePauseTest) {
    if (release) ReleaseBothSides();
    if (Paused == 1) return;
  } else {
    if (Paused == 1) return;
  }
  if (s.enemyRowEmpty(s.cannonRow)) return;  // the person has emptied the row meanwhile
  if (!s.releaseBeforePauseTest && release) ReleaseBothSides();
  s.fire();
  if (BattleGeneration != battle) return;
  if (ComputerForcing == 1 && !bothOnOneRow) ReleaseBothSides();
  ComputerLoopCounter = 0.0;
  ComputerForcing = 0;
  CountSoldiers();
}

// The row choice; `leftPlays` says which army the computer aims from.
void ChooseRow(bool leftPlays, int& col, int& row) {
  if (BattleStopped == 1 || (leftPlays ? LeftCannonMoving : RightCannonMoving) == 1 || Paused == 1) return;
  const int n = ColumnsPerArmy;
  const int cannonRow = leftPlays ? LeftCannonRow : RightCannonRow;
  int top = cannonRow, bottom = cannonRow;
  if (leftPlays) {
    TopmostLeftRow(top);
    BottommostLeftRow(bottom);
  } else {
    TopmostRightRow(top);
    BottommostRightRow(bottom);
  }
  col = 0;
  row = 0;
  int best = 100;
  const int coin = Random(2);
  const int avoid = ComputerForcing == 1 ? 0 : (leftPlays ? RightCannonRow : LeftCannonRow);
  const int start = coin == 1 ? bottom : top;
  const int rowStep = coin == 1 ? -1 : 1;
  const int end = coin == 1 ? top : bottom;
  int previous = std::abs(start - cannonRow);
  // The enemy army from its back to its front.
  const int firstCol = leftPlays ? 2 * n : 1;
  const int lastCol = leftPlays ? n + 1 : n;
  const int colStep = leftPlays ? -1 : 1;
  for (int c = firstCol;; c += colStep) {
    for (int r = start;; r += rowStep) {
      const bool ownSoldier = leftPlays ? LeftRowHasSoldier(r) : RightRowHasSoldier(r);
      if (ArmyGrid[c][r] != 0 && ownSoldier && r != avoid) {
        const int x = Random(10);
        int d;
        if (x <= 4)
          d = std::abs(r - cannonRow);
        else if (x <= 8)
          d = previous;
        else
          d = std::abs(start - cannonRow);
        previous = d;
        if (d <= best) {
          best = d;
          col = c;
          row = r;
        }
      }
      if (r == end) break;
    }
    if (c == lastCol) break;
  }
}

// The number setting; `leftPlays` says which cannon steps its number.
void SetNumber(bool leftPlays) {
  Flag& moving = leftPlays ? LeftCannonMoving : RightCannonMoving;
  if (moving == 1 || BattleStopped == 1 || Paused == 1) return;
  const unsigned battle = BattleGeneration;
  const int n = ColumnsPerArmy;
  const int reach = Random(Round(n / 2.0));
  int strategy = Random(4);
  std::int64_t d = 0, p = 0, q = 0;
  for (;;) {
    if (moving == 1) return;
    const int row = leftPlays ? LeftCannonRow : RightCannonRow;
    if (leftPlays ? RightRowEmpty(row) : LeftRowEmpty(row)) return;
    std::int64_t s = 0;
    for (int c = leftPlays ? n + 1 : 1; c <= (leftPlays ? 2 * n : n); ++c) s += ArmyGrid[c][row];
    if (strategy != 2) {
      // The enemy's first two columns, not its current front.
      const std::int64_t a = ArmyGrid[leftPlays ? n + 1 : n][row];
      const std::int64_t b = ArmyGrid[leftPlays ? n + 2 : n - 1][row];
      if (a != 0 && b != 0) {
        s = a + b;
        d = a - b > 0 ? a - b : 0;
        p = a * b;
        q = a % b == 0 ? a / b : 0;
      } else {
        strategy = 2;
      }
    }
    if (strategy == 2) {
      // Trim the sum from the enemy's back down to its first reach + 1 column pairs, stopping at the
      // front pair when the front stands further back.
      if (leftPlays) {
        for (int k = 2 * n; k >= n + 3 + 2 * reach; --k) {
          if (s - ArmyGrid[k][row] == ArmyGrid[k - 1][row]) break;
          s -= ArmyGrid[k][row];
        }
      } else {
        for (int k = 1; k <= n - 2 - 2 * reach; ++k) {
          if (s - ArmyGrid[k][row] == ArmyGrid[k + 1][row]) break;
          s -= ArmyGrid[k][row];
        }
      }
    }
    auto number = [leftPlays] {
      return static_cast<std::int64_t>(leftPlays ? ArmyGrid[LeftCannonColumn][LeftCannonRow]
                                                 : ArmyGrid[RightCannonColumn][RightCannonRow]);
    };
    if (s > number()) (leftPlays ? LeftNumberLarger : RightNumberLarger)();
    if (s < number()) (leftPlays ? LeftNumberSmaller : RightNumberSmaller)();
    Delay(ComputerDelay);
    if (Over(battle) || Paused == 1) return;
    Application->ProcessMessages();
    if (Over(battle)) return;
    const std::int64_t now = number();
    if (now != 0 && (now == s || now == d || now == p || now == q)) return;
  }
}

}  // namespace

void ComputerTurn() {
  BattleNotBegun = 0;
  GameOverArmed = 1;
  if (Paused == 1) return;
  if (GameMode == 1)
    PlayTurn(LeftComputer());
  else if (GameMode == 2)
    PlayTurn(RightComputer());
}

void ComputerLeftChooseRow(int& col, int& row) { ChooseRow(true, col, row); }
void ComputerRightChooseRow(int& col, int& row) { ChooseRow(false, col, row); }
void ComputerLeftSetNumber() { SetNumber(true); }
void ComputerRightSetNumber() { SetNumber(false); }

bool CheckGameOver() {
  HumanWon = 0;
  const int l = LeftRowsOccupied();
  const int r = RightRowsOccupied();
  // An army down to one row may not change its number while the other has more, or none.
  if (!(l == 1 && r == 1)) {
    if (l == 1) LeftLocked = 1;
    if (r == 1) RightLocked = 1;
  }
  if (l > 0 && r > 0) return false;
  if ((l == 0 && GameMode == 1) || (r == 0 && GameMode == 2)) HumanWon = 1;
  return true;
}

int ComputerDelayForLevel(int level) {
  static constexpr int delays[] = {1600, 1200, 900, 700, 550, 400, 310, 220, 150, 100,
                                   90,   85,   80,  75,  70,  68,  65,  60,  55,  50};
  if (level < 1) level = 1;
  return level <= 20 ? delays[level - 1] : 45;
}
