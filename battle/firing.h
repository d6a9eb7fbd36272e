#pragma once
// Firing along a row: what a shot destroys, what a miss costs, how a hit is scored, and the flight of
// the shot pictures. Side 1 is the left cannon shooting at the right army, side 2 the right cannon.
#include <cstdint>

#include "battle/state.h"

// One shot of that side's cannon. A shot of the other side may run inside its waits.
void LeftFire();
void RightFire();

// The enemy's front soldier in the shooter's row: its column and true, or 0 and false when the row
// holds no enemy soldier. While the battle is stopped it does not search and answers false.
bool FindFrontSoldier(int side, int& col);
bool IsOdd(int k);

// The cells a shot is about to clear in its row, with the values it resolved against. A shot whose
// cells changed while its picture flew (a shot of the other side, a number change), or whose battle is
// no longer the current one, is void.
struct ShotTarget {
  unsigned battle = 0;  // BattleGeneration when the shot was resolved
  int row = 0;
  int first = 0, last = 0;  // columns, first <= last
  std::int32_t values[MaxColumns + 1] = {};
  static ShotTarget Take(int row, int colA, int colB);
  bool StillThere() const;
};

// Hit animation, then the score step unless the battle stopped or the target changed meanwhile.
// True when the hit stands and has been scored.
bool LeftShotHits(int cannonCol, int row, int front, const ShotTarget& target);
bool RightShotHits(int cannonCol, int row, int front, const ShotTarget& target);
// Miss animation out to the enemy's front (or the far edge when front is 0) and back.
void LeftShotMisses(int cannonCol, int row, int front);
void RightShotMisses(int cannonCol, int row, int front);

// Adds a hit's points to the shooter's running score (side 1 or 2) and shows the new score.
void ScoreHit(int side);
// The side's running score rounded into its whole score, which the view shows.
void ShowRoundedScore(int side);

void HitSound();
void MissSound();
void BonusSound();
