/*
 * Finds the rank of a score in a table sorted from high to low and makes room there; a second step
 * swaps the new row's blanks for the typed name.
 */
#include "settings/high_score_table.h"

#include <algorithm>

int InsertHighScoreRow(THighScoreTable& table, std::int32_t level, std::int32_t score) {
  if (score <= 0) return 0;
  const std::int32_t stored = std::min<std::int32_t>(score, HighScoreMax);
  auto place = std::find_if(table.begin(), table.end(),
                            [stored](const THighScoreEntry& row) { return HighScoreScore(row) < stored; });
  if (place == table.end()) return 0;
  // Moves from the end because the ranges overlap; at the last place nothing moves and that row is
  // just overwritten.
  std::move_backward(place, table.end() - 1, table.end());
  *place = MakeHighScoreEntry(stored, std::string(HighScoreNewNameBlanks, ' '), level);
  return static_cast<int>(place - table.begin()) + 1;
}

void StoreTypedHighScoreName(THighScoreEntry& row, const std::string& typed) {
  SetHighScoreName(row, typed.empty() ? std::string(DefaultHighScoreName) : typed);
}
