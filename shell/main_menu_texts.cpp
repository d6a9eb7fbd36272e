/*
 * Holds the main menu's wording as one constant row per language and looks it up by language code.
 * The two narrower lookups, for the level dialog's caption and the exit question, both go through
 * MenuTextsFor, so the row order of kMenuTexts and the codes in SpokenLanguages must stay in step.
 * The rows name their fields, which C++ requires in the struct's declaration order; a field left
 * out silently becomes nullptr. The texts are string literals that live as long as the program, so
 * callers may keep the pointers and must not free them.
 */
#include "shell/main_menu_texts.h"

#include "settings/languages.h"

namespace {

// Languages 1, 2, 3 and 5 (SpokenLanguages) in this order.
const TMenuTexts kMenuTexts[] = {
  // English
  {
    .SpeedButtonPlay1 = "Play with the computer on the left",
    .SpeedButtonPlay2 = "Play with the computer on the right",
    .SpeedButtonPlay3 = "Play with a friend",
    .SpeedButtonOptions = "Options",
    .SpeedButtonExit = "Exit",
    .Game1 = "  &Play",
    .Computerleft1 = "&1 Computer left",
    .Computerright1 = "&2 Computer right",
    .Againstafriend1 = "&3 With another player",
    .Key = "  &Options",
    .Language = "  &Language",
    .HighScores1 = "  &High Scores",
    .Exit1 = "  E&xit",
    .CmIzqaHint = " Play against the computer: you play on the right side ",
    .CmDeraHint = " Play against the computer: you play on the left side ",
    .FriendaHint = " Play with a friend ",
    .botoneuHint = " Stop the program ",
    .botonsuHint = nullptr,
    .botonouHint = nullptr,
    .LevelCaption = {" The computer plays on the left side, you play on the right side",
                     " You play on the left side, the computer on the right side",
                     " Play with a friend"},
    .ExitQuestion = "Stop the program?",
  },
  // Spanish
  {
    .SpeedButtonPlay1 = "Juega a la derecha y contra el ordenador",
    .SpeedButtonPlay2 = "Juega a la izquierda y contra el ordenador",
    .SpeedButtonPlay3 = "Juega con otro jugador",
    .SpeedButtonOptions = "Opciones",
    .SpeedButtonExit = "Salir",
    .Game1 = "  &Juega",
    .Computerleft1 = "&1 Ordenador a la izquierda",
    .Computerright1 = "&2 Ordenador a la derecha",
    .Againstafriend1 = "&3 Con otro jugador",
    .Key = "  &Opciones",
    .Language = "  I&dioma",
    .HighScores1 = "  &Mejores jugadores",
    .Exit1 = "  &Salir",
    .CmIzqaHint = " Juega contra el ordenador: tu juegas a la derecha ",
    .CmDeraHint = " Juega contra el ordenador: tu juegas a la izquierda ",
    .FriendaHint = " Juega con otro jugador ",
    .botoneuHint = "Salir",
    .botonsuHint = "Los mejores jugadores",
    .botonouHint = "Opciones",
    .LevelCaption = {" El ordenador juega a la izquierda, tu juegas a la derecha",
                     " Tu juegas a la izquierda, el ordenador a la derecha",
                     " Juega con un amigo o una amiga"},
    .ExitQuestion = "¿Salir del programa?",
  },
  // Dutch
  {
    .SpeedButtonPlay1 = "Tegen de computer; jij speelt rechts",
    .SpeedButtonPlay2 = "Tegen de computer; jij speelt links",
    .SpeedButtonPlay3 = "Speel met een andere speler",
    .SpeedButtonOptions = "Instellingen",
    .SpeedButtonExit = "Stop",
    .Game1 = "  S&peel",
    .Computerleft1 = "&1 Computer links",
    .Computerright1 = "&2 Computer rechts",
    .Againstafriend1 = "&3 Met een andere speler",
    .Key = "  I&nstellingen",
    .Language = "  &Taal",
    .HighScores1 = "  &Beste Spelers",
    .Exit1 = "&Stop",
    .CmIzqaHint = " Speel tegen de computer: jij speelt aan de rechter zijde ",
    .CmDeraHint = " Speel tegen de computer: jij speelt aan de linker zijde ",
    .FriendaHint = " Speel met een andere speler ",
    .botoneuHint = "Stop",
    .botonsuHint = "Beste Spelers",
    .botonouHint = "Instellingen",
    .LevelCaption = {" De computer speelt aan de linker zijde, jij speelt aan de rechter zijde",
                     " Jij speelt aan de linker zijde, de computer speelt aan de rechter zijde ",
                     " Speel met een andere speler"},
    .ExitQuestion = "Programma stoppen?",
  },
  // German
  {
    .SpeedButtonPlay1 = "Gegen den Computer; du spielst rechts",
    .SpeedButtonPlay2 = "Gegen den Computer; du spielst links",
    .SpeedButtonPlay3 = "Mit einem Freund oder einer Freundin",
    .SpeedButtonOptions = "Einstellungen",
    .SpeedButtonExit = "Ausgang",
    .Game1 = "  &Spielen",
    .Computerleft1 = "&1 Computer links",
    .Computerright1 = "&2 Computer rechts",
    .Againstafriend1 = "&3 Mit noch einem Spieler",
    .Key = "  &Einstellungen",
    .Language = "  S&prache",
    .HighScores1 = "  &High Scores",
    .Exit1 = "  &Ausgang",
    .CmIzqaHint = " Gegen den Computer spielen: du spielst auf der rechten Seite ",
    .CmDeraHint = " Gegen den Computer spielen: du spielst auf der linken Seite",
    .FriendaHint = " Mit einem Freund oder einer Freundin spielen",
    .botoneuHint = " Ausgang ",
    .botonsuHint = "Hohe Spielergebnisse",
    .botonouHint = "Einstellungen",
    .LevelCaption = {" Der Computer spielt auf der linken Seite, du spielst auf der rechten Seite",
                     " Du spielst auf der linken Seite, der Computer spielt auf der rechten Seite",
                     " Mit einem Freund oder einer Freundin spielen"},
    .ExitQuestion = "Wirklich schon aufhö",  // twenty characters, cut short; kept so
  },
};

}  // namespace

// Pairs the code's place in SpokenLanguages with the same place in kMenuTexts. The codes have a
// gap, so they are not row numbers: code 5 is the fourth entry and gives the German row at index
// 3, while 4 has no row and gives nullptr.
const TMenuTexts* MenuTextsFor(int language) {
  return TextsFor(kMenuTexts, SpokenLanguages, language);
}

// The caption follows from two independent choices, language for the row and mode for the column,
// and a miss in either gives nullptr. Language 3 with mode 4 gives " Speel met een andere speler";
// language 4 with mode 1 gives nullptr.
const char* LevelDialogCaption(int language, int mode) {
  // Modes 1, 2 and 4 become columns 0, 1 and 2. Mode 3 and all other values become -1, which must
  // never be used as an index.
  const int column = mode == 1 ? 0 : mode == 2 ? 1 : mode == 4 ? 2 : -1;
  const TMenuTexts* t = MenuTextsFor(language);
  // Both checks come before the access, so neither a negative column nor a missing row is read.
  return column < 0 || !t ? nullptr : t->LevelCaption[column];
}

// Unlike the other two lookups, this one falls back to a row instead of passing on nullptr, so the
// caller gets a question to show for any code.
const char* ExitQuestion(int language) {
  const TMenuTexts* t = MenuTextsFor(language);
  // The fallback row is used without a check, so code 1 must keep its row. Language 4, for
  // example, gives "Stop the program?".
  return (t ? t : MenuTextsFor(1))->ExitQuestion;
}
