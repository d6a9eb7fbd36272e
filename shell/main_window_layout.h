#pragma once
// Gives the main window its bounds, border, colours, frame and arrangement of commands for the
// current ScreenSize and ColorMode. Safe to call any number of times; each call lays the whole
// window out again and draws the frame on a fresh background picture.
void LayoutMainForm();
