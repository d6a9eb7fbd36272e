#pragma once
// The computer player (the left army in game mode 1, the right one in mode 2) and the test for the
// end of a battle.

// One move of the computer: aim at a row, step the cannon there, step the number to a value that hits,
// fire. Returns early while paused or while its cannon glides; the next idle moment starts afresh.
void ComputerTurn();

// The row to aim at (0 when there is none) and the enemy soldier's column chosen in it.
void ComputerLeftChooseRow(int& col, int& row);
void ComputerRightChooseRow(int& col, int& row);

// Steps the cannon's number, one step per round, towards a value that hits in its row.
void ComputerLeftSetNumber();
void ComputerRightSetNumber();

// True when an army has no soldier left; locks an army down to one row and sets HumanWon.
bool CheckGameOver();

// The computer's pause per step, in ms, for a level (the battle set-up stores it in ComputerDelay).
int ComputerDelayForLevel(int level);
