#include "settings/first_settings.h"

TSettingsRecord FirstSettingsRecord() {
  TSettingsRecord r;
  // The options dialog's standard values.
  r.Language = 1;
  r.ScreenSize = 2;
  r.ColorMode = 2;
  r.SoundOn = 1;
  r.SoundSwitchable = 1;
  r.QuickChoiceWithMouse = 0;
  r.RememberLevelArmy = 1;
  // Left: A, Z, C, X, space; right: arrow up, arrow down, arrow right, arrow left, Enter.
  r.PlayerKeys = {65, 90, 67, 88, 32, 38, 40, 39, 37, 13};
  r.RememberedLevel = 1;
  r.Rows = 12;
  r.ColumnsPerArmy = 4;

  struct Row {
    int score;
    const char* name;
    int level;
  };
  const Row rows[HighScoreCount] = {
      {1480, "Wietske Hoekstra", 7}, {1215, "Bram de Vries", 6}, {990, "Lieke Zuidema", 6},
      {840, "Jörg Achterberg", 5},   {702, "Noor", 5},           {575, "Sietse Bakker", 4},
      {460, "Élodie Marchand", 4},   {352, "Tomas", 3},          {260, "Anouk Visser", 3},
      {175, "Pieter Jelsma", 2},     {96, "Ruben", 2},           {40, "Mila", 1},
  };
  for (int i = 0; i < HighScoreCount; ++i)
    r.HighScores[i] = MakeHighScoreEntry(rows[i].score, rows[i].name, rows[i].level);
  return r;
}
