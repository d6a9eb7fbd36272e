#pragma once
// The rules of the high-score table, apart from its window: where a score enters and what a typed
// name becomes.
#include <cstdint>
#include <string>

#include "settings/settings_record.h"

constexpr const char* DefaultHighScoreName = "Pim Pamelot";
constexpr int HighScoreNewNameBlanks = 18;  // what a new row holds until its name is typed

// Inserts a new row (score, 18 blanks, level) above the first row whose stored score is lower;
// rows below it move down one rank and the twelfth is dropped. Equal scores stay above it.
// Returns its rank 1 to 12, or 0 when the score enters nowhere (0 or below, or too low).
// A score above 65535 competes as the 65535 it is stored as.
int InsertHighScoreRow(THighScoreTable& table, std::int32_t level, std::int32_t score);

// Stores what was typed as the row's name, the default name when nothing was typed.
void StoreTypedHighScoreName(THighScoreEntry& row, const std::string& typed);
