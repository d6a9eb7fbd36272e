#pragma once
// The program's windows, created in their binding order: the main menu first (it becomes the
// application's main form), then the welcome screen (shown the moment it exists), the options
// dialog, the level dialog and the high-score window. Binds the hooks through which the battle and
// the dialogs reach the main window, the layout and the help step.
void CreateAllForms();
// The first two of them and the hooks: what the first frame needs.
void CreateFirstForms();
// The last three, unless they exist: the start builds them once the main window's first frame is up,
// and whatever needs one of them earlier builds them then.
void CreateLaterForms();

// Everything the program block does before the message loop: the settings read, the game mode and
// screen width noted, the windows created, the main window laid out and shown, and the welcome screen
// brought up again in front of it.
void StartProgram();
