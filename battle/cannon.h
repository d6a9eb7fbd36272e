#pragma once
// The cannons outside a shot: moves to the nearest row with soldiers (at once or as a glide over
// empty rows), the wait after a move, number changes with the lock and face-off rules, and the
// relocation after the cannon's soldier has fallen. Side 1 is left, 2 right; direction 1 up, 2 down.

// The state of the moves, one member per side.
extern int LeftWaitTicks, RightWaitTicks;            // wait-timer ticks since a one-row move
extern int LeftWaitLimit, RightWaitLimit;            // ticks after which the side is ready again
extern int LeftGlideTicks, RightGlideTicks;          // glide-timer ticks since the glide began
extern int LeftGlideDirection, RightGlideDirection;  // 1 up, 2 down: the side's last move
extern int LeftGlideStartRow, RightGlideStartRow;    // the row the cannon left
extern int LeftGlideStartColumn, RightGlideStartColumn;  // the column left; in a glide the box's column
extern int LeftTargetRow, RightTargetRow;            // the row the cannon moves to

void MoveCannon(int direction, int side);
// One tick of that side's wait timer (the side is ready again after its limit) and of its glide timer
// (the glide box steps a row every 15 ticks and turns into the cannon on arrival).
void CannonWaitTick(int side);
void CannonGlideTick(int side);
void LeftCannonUp();
void LeftCannonDown();
void RightCannonUp();
void RightCannonDown();

void LeftNumberLarger();
void LeftNumberSmaller();
void RightNumberLarger();
void RightNumberSmaller();

// The nearest row above (below) `row` holding soldiers of `side`; on success `row` becomes it and
// `col` its front soldier's column. Both stay as they were otherwise.
bool FindSoldierAbove(int side, int& col, int& row);
bool FindSoldierBelow(int side, int& col, int& row);

// Relocation searches. In the cannon's row: the front-most soldier at or behind the cannon's column.
bool FindLeftSoldierInRow(int& col);
bool FindRightSoldierInRow(int& col);
// The front soldier of a nearest other row (a coin decides between equal rows); 0, 0 when none.
void FindNearestLeftRow(int& col, int& row);
void FindNearestRightRow(int& col, int& row);

// Puts a cannon whose soldier has fallen on another soldier of its army and draws it.
void RelocateLeftCannon();
void RelocateRightCannon();

// Stops the four cannon timers and forgets every wait and glide in progress (each battle set-up).
void ResetCannonMoves();
