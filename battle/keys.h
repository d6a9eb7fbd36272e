#pragma once
// The person's side of the battle screen: the pause with its penalty and help. The key handler and the
// control handlers are methods of TFormM.

// The points a pause costs at a level.
int PausePenaltyForLevel(int level);
// Charges the person's score for a pause that begins now (not for a resume; nothing with two persons).
void ApplyPausePenalty();
// Pauses a running battle (charging the penalty) or resumes a paused one.
void TogglePause();
// Toggles the pause and opens the battle's help.
void ShowBattleHelp();
