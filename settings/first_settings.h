#pragma once
// The settings record that ships with the game (the game has no built-in defaults).
#include "settings/settings_record.h"

TSettingsRecord FirstSettingsRecord();
