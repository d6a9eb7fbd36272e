#include "dialogs/highscores.h"

#include <algorithm>

int InsertHighScoreRow(THighScoreTable& table, std::int32_t level, std::int32_t score) {
  if (score <= 0) return 0;
  const std::int32_t stored = std::min<std::int32_t>(score, HighScoreMax);
  auto place = std::find_if(table.begin(), table.end(),
                            [stored](const THighScoreEntry& row) { return HighScoreScore(row) < stored; });
  if (place == table.end()) return 0;
  std::move_backward(place, table.end() - 1, table.end());
  *place = MakeHighScoreEntry(stored, std::string(HighScoreNewNameBlanks, ' '), level);
  return static_cast<int>(place - table.begin()) + 1;
}

std::string HighScoreNameCaption(const THighScoreEntry& row) {
  std::string caption(1, ' ');
  caption += HighScoreName(row);
  return caption;
}

int HighScoreScoreLeft(int rank, std::uint16_t score) {
  const int right = rank <= 6 ? 232 : 504;
  if (score < 10) return right;
  if (score < 100) return right - 4;
  if (score < 1000) return right - 8;
  return right - 12;
}

void StoreTypedHighScoreName(THighScoreEntry& row, const std::string& typed) {
  SetHighScoreName(row, typed.empty() ? std::string(DefaultHighScoreName) : typed);
}

const char* ForgotNameQuestion(int language) {
  switch (language) {
    case 1: return "You have forgotten to fill in your name!  Are you sure to leave?";
    case 2: return "¡Has olvidado escribir tu nombre! ¿Estás seguro de que quieres salir?";
    case 3: return "Je bent vergeten je naam in te vullen! Ben je er zeker van dat je vertrekken wilt?";
    case 4: return "Hast forgetten dyn namme te skriuwen! Bist der wis fan wei te gean?";
    case 5: return "Du hast vergessen, deinen Namen auszufüllen! Bist du sicher, daß du gehen möchtest?";
    default: return nullptr;
  }
}
