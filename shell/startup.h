#pragma once
// The program's windows, created in their binding order: the main menu first (it becomes the
// application's main form), then the welcome screen (shown the moment it exists), the options
// dialog, the level dialog and the high-score window. Binds the hooks through which the battle and
// the dialogs reach the main window, the layout and the help step.
void CreateAllForms();
