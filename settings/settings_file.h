#pragma once
// The settings file "zanbor.dat" in the current folder: read once at start into the shared
// settings and the high-score table, written back from them at exit.
#include "settings/file_io.h"
#include "settings/settings_record.h"
#include "settings/shared_settings.h"

constexpr const char* SettingsFileName = "zanbor.dat";

// Reads the file (found without regard to case) into the shared settings; on failure nothing
// is changed and the status names the input/output error.
TIoStatus TryLoadSettings();
// Writes the shared settings back under the name the file has; a failed write keeps the old file.
TIoStatus TrySaveSettings();

// The same, ending the program with the error box when the file cannot be read or written.
void LoadSettings();
void SaveSettings();

// The run-time library's end: the "Application Error" box naming the error, then exit code 1.
[[noreturn]] void StopWithIoError(const TIoStatus& status);
