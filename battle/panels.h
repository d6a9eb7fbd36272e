#pragma once
// The score panels beside the field (or the line of labels above it) and the level caption.
#include <vector>

#include "platform/controls.h"

// Lays out the score displays for a field whose top is fieldTop, with sideRoom pixels free on each side.
void LayoutScorePanels(int fieldTop, int sideRoom);

// Lowers the labels' font size one step at a time from start - 1, giving every label the new size,
// until each is at most maxWidth wide and maxHeight high or the size has fallen below floor.
// Returns the last size given. The key legend fits its names the same way.
int ShrinkLabelFont(const std::vector<TLabel*>& labels, int start, int floor, int maxWidth, int maxHeight);
