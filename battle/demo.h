#pragma once
// A one-person battle against the computer straight after start-up, from the remembered level, rows
// and columns of the settings, until the level dialog and the main menu can start games. Leaving the
// battle ends the program.
void StartDemoBattle();
