/*
 * Defines the single copy of the battle variables that state.h declares, so all code including
 * that header shares them. The values here apply once, at program start; a later battle finds
 * whatever the last one left until something resets it.
 */
#include "battle/state.h"

// Sixteen columns hold two armies of 8, as LastColumn() is 2 * ColumnsPerArmy.
std::int32_t ArmyGrid[MaxColumns + 1][MaxRows + 1] = {};

int Level = 1, LevelShown = 1, StartLevel = 1;
int GameMode = 1;
int ScreenWidthAtStart = 0;

int LeftScore = 0, RightScore = 0;
double LeftScoreValue = 0.0, RightScoreValue = 0.0;
double ScoreClockStart = 0.0;
int FinalScore = 0;
std::int32_t HsScoreCopy = 0;
Flag HsKeyGuard = 0;

int CellWidth = 0, CellHeight = 0, RightArmyEdge = 0;

int LeftCannonColumn = 0, LeftCannonRow = 0, RightCannonColumn = 0, RightCannonRow = 0;

int LeftSoldierCount = 0, RightSoldierCount = 0;
int MaxSoldierNumber = 0;

Flag LeftReady = 0, RightReady = 0;
Flag LeftLocked = 0, RightLocked = 0;
int FaceOffSide = 0;
int LeftChangeAttempts = 0, RightChangeAttempts = 0;
Flag LeftOnOneRow = 0, RightOnOneRow = 0;
Flag LeftCannonMoving = 0, RightCannonMoving = 0;

Flag ComputerActive = 0;
Flag ComputerForcing = 0;
double ComputerLoopCounter = 0.0;
int ComputerDelay = 0;

Flag BattleStopped = 0;
Flag Paused = 0;
Flag GameOverArmed = 0;
Flag BattleFinished = 0;
Flag GameOverShown = 0;
Flag TunePlayed = 0;
Flag BattleNotBegun = 0;
Flag HumanWon = 0;
Flag AnyKeyLeaves = 0;
Flag ImageButtonsShown = 0;
Flag ShieldsShown = 0;
Flag ShowLevelImages = 0;

int ShotDepth = 0;
Flag RegroupPending = 0;

Flag LeftShooting = 0, RightShooting = 0;

// Unsigned, so counting past the largest value wraps to 0 instead of overflowing.
unsigned BattleGeneration = 0;
