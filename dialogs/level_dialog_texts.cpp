/*
 * Holds the level dialog's texts as one constant table, with a row per language, and hands out the
 * row for a language code. Fields left out of a row stay nullptr through the defaults in
 * TLevelTexts, so a row may be only partly filled.
 */
#include "dialogs/level_dialog_texts.h"

#include "settings/languages.h"

namespace {

// Languages 1 to 5 (LanguagesWithFrisian) in this order.
const TLevelTexts kLevelTexts[] = {
  // English
  {
    .Label3 = "Level: (1...10)",
    .Label4 = "Rows: (2...20)",
    .Label6 = "Columns: (2,4,6 or 8)",
    .HelpBtn = "&Help",
    .Title = "Choose the level and the size of the number armies",
    .TitleTwoPersons = "Choose the size of the number armies",
    .GridHint = "Hide the rectangles",
  },
  // Spanish
  {
    .Label3 = "Nivel: (1...10)",
    .Label4 = "Filas: (2...20)",
    .Label6 = "Columnas: (2,4,6 ó 8)",
    .HelpBtn = "&Ayuda",
    .Title = "Elige el nivel y el tamaño de los ejércitos",
    .TitleTwoPersons = "Elige el tamaño de los ejércitos",
  },
  // Dutch
  {
    .Label3 = "Niveau: (1...10)",
    .Label4 = "Rijen: (2...20)",
    .Label6 = "Kolommen: (2,4,6 of 8)",
    .HelpBtn = "&Help",
    .Title = "Kies het niveau en de omvang van de getallenlegers",
    .TitleTwoPersons = "Kies de omvang van de getallenlegers",
    .GridHint = "Verberg de rechthoeken",
  },
  // Frisian: only the title, in English
  {
    .Title = "Choose the level and the size of the number armies",
    .TitleTwoPersons = "Choose the size of the number armies",
  },
  // German
  {
    .Label3 = "Niveau: (1...10)",
    .Label4 = "Reihen: (2...20)",
    .Label6 = "Säulen: (2,4,6 oder 8)",
    .HelpBtn = "&Hilfe",
    .Title = "Wähle das Niveau und die Größe der Zahlen-Armeen",
    .TitleTwoPersons = "Wähle die Größe der Zahlen-Armeen",
  },
};

}  // namespace

// The row is found through LanguagesWithFrisian, so rows and list must keep the same order.
// Finding a row does not mean every text is there: code 4 gives a row with the two titles only,
// and codes 2 and 5 have no GridHint. Test each field before use.
const TLevelTexts* LevelTextsFor(int language) {
  return TextsFor(kLevelTexts, LanguagesWithFrisian, language);
}
