#pragma once
// Setting up a battle on the battle screen: the window, the field and its frame, both armies, the
// controls for exit, pause and help, and the game-over texts.
#include "platform/types.h"

// The field fitted to a window of the given outer size.
struct FieldLayout {
  int cell = 0;         // CellWidth = CellHeight
  int width = 0;        // RightArmyEdge: the field's width
  int height = 0;       // the field's height
  int frame = 0;        // width of the frame band around the field
  int left = 0, top = 0;  // the field's place in the window
  bool operator==(const FieldLayout&) const = default;
};
FieldLayout FitField(int formWidth, int formHeight, int rows, int columnsPerArmy, int screenSize);

// 0x004000 with 256 colours, else black.
TColor BattleBackgroundColor();

// Sizes, places and colours the battle screen after the main window.
void LayoutBattleForm();
// A fresh battle on the battle screen: state reset, armies filled and drawn, everything laid out.
void SetUpBattle();
void HideShields();
// The standard buttons are allowed unless the window is 430 pixels high or less or a 50 % window.
bool StandardButtonsAllowed();
// Shows and places the controls for exit, pause and help that fit the window.
void PlaceBattleControls(bool standardButtonsAllowed);
// Draws the red and blue frame around the field on Image8.
void DrawFieldFrame();
void LayoutGameOverLabels();
