#pragma once
// Regrouping of the armies when no row holds soldiers of both, the turn rules for armies down to one
// row, and the two displays above the field: the regroup notice and the level indicator.

// Runs at the end of every shot: regroups when needed, then applies the turn rules.
void RegroupArmies();
bool ArmiesShareARow();
bool LeftArmyCompact();
bool RightArmyCompact();
void AlignArmies();
void AnimationPause();  // one step of the regroup animation
void ShowRegroupNotice();
void ShowLevelIndicator();

// The two turn settings: one side may change its number and is ready, the other is locked.
void SetLeftTurn();   // LeftLocked 0, LeftReady 1, RightLocked 1, RightReady 0, FaceOffSide 2
void SetRightTurn();  // RightLocked 0, RightReady 1, LeftLocked 1, LeftReady 0, FaceOffSide 1
// Both sides may change their number and are ready (LeftLocked 0, LeftReady 1, RightLocked 0,
// RightReady 1); FaceOffSide stays.
void FreeBothSides();
// The turn rules on the rows each army holds (the last step of RegroupArmies).
void ApplyTurnRules();
