#pragma once
// The battle's shared state and the game parameters that cross the program. All of it lives from
// start-up to exit; flags are bytes holding 0 or 1.
#include <cstdint>

#include "settings/shared_settings.h"  // Rows, ColumnsPerArmy, Language, ColorMode, PlayerKeys ...

constexpr int MaxColumns = 16;
constexpr int MaxRows = 20;

// ArmyGrid[col][row], both counted from 1 (index 0 is unused); 0 is an empty cell.
extern std::int32_t ArmyGrid[MaxColumns + 1][MaxRows + 1];

// Game parameters (set by the level dialog; the army size and the options are shared settings).
extern int Level, LevelShown, StartLevel;
extern int GameMode;  // 1 computer left, 2 computer right, 4 two people
extern int ScreenWidthAtStart;

// Scores.
extern int LeftScore, RightScore;
extern double LeftScoreValue, RightScoreValue;
extern double ScoreClockStart;  // seconds of the day
extern int FinalScore;
extern std::int32_t HsScoreCopy;
extern Flag HsKeyGuard;

// Cell geometry.
extern int CellWidth, CellHeight, RightArmyEdge;

// Cannons.
extern int LeftCannonColumn, LeftCannonRow, RightCannonColumn, RightCannonRow;

extern int LeftSoldierCount, RightSoldierCount;
extern int MaxSoldierNumber;

extern Flag LeftReady, RightReady;
extern Flag LeftLocked, RightLocked;
extern int FaceOffSide;  // 0 none, 1 left, 2 right
extern int LeftChangeAttempts, RightChangeAttempts;
extern Flag LeftOnOneRow, RightOnOneRow;
extern Flag LeftCannonMoving, RightCannonMoving;

extern Flag ComputerActive;
extern Flag ComputerForcing;
extern double ComputerLoopCounter;
extern int ComputerDelay;  // ms

extern Flag BattleStopped;
extern Flag Paused;
extern Flag GameOverArmed;
extern Flag BattleFinished;
extern Flag GameOverShown;
extern Flag TunePlayed;
extern Flag BattleNotBegun;
extern Flag HumanWon;
extern Flag AnyKeyLeaves;
extern Flag ImageButtonsShown;
extern Flag ShieldsShown;
extern Flag ShowLevelImages;

inline int LeftArmyFront() { return ColumnsPerArmy; }
inline int RightArmyFront() { return ColumnsPerArmy + 1; }
inline int LastColumn() { return 2 * ColumnsPerArmy; }

// Shots inside shots: the other side may fire while a shot's animation waits. ShotDepth counts the
// shots in flight: LeftFire/RightFire add one when they start and take it off on every way out, after
// their call of RegroupArmies. A regroup asked for while ShotDepth > 1 (by a nested shot) only sets
// RegroupPending; the outermost shot's own call of RegroupArmies then does it and clears the flag.
extern int ShotDepth;
extern Flag RegroupPending;

// 1 while that side's own shot runs: its keys stay out for the whole shot, whatever sets its Ready
// flag meanwhile. The key handler tests these besides LeftReady/RightReady.
extern Flag LeftShooting, RightShooting;

// Counts battles: every set-up starts a new one, and so does leaving or hiding the battle screen.
// Code that waits (a Delay) and then goes on compares it with the value it started with and stops
// when its battle is no longer the current one.
extern unsigned BattleGeneration;
