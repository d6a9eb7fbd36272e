/*
 * Holds the captions, key labels, legend and hints of the options dialog in one constant table and
 * finds the row for a language code. SetOptionsCaptions copies a row into the controls each time
 * the dialog is shown. The five key labels serve both players, and the digits in the legend must
 * agree with the order of DigitKeys in player_keys.cpp, where "1" is arrow up and "6" the space
 * bar. A \r inside a hint starts a new line. C++ requires the fields of a row to be named in the
 * order in which TOptionsTexts declares them.
 */
#include "dialogs/options_dialog_texts.h"

#include "settings/languages.h"

namespace {

// Languages 1, 2, 3 and 5 (SpokenLanguages) in this order.
const TOptionsTexts kOptionsTexts[] = {
  // English
  {
    .Caption = "Zanbor - Options",
    .LeftKeysBox = " Keys left player ",
    .RightKeysBox = " Keys right player ",
    .Standard = " Standard ",
    .KeyLabels = {"Move upwards", "Move downwards", "Make larger", "Make smaller", "Fire"},
    .SoundBox = " Sound effects ",
    .SoundOn = " On ",
    .SoundOff = " Off ",
    .ChooseBox = " Choose level/army ",
    .ChooseNormal = " Normal ",
    .ChooseQuickly = " Quickly with mouse ",
    .ColorBox = " Color ",
    .ScreenBox = " Screen size ",
    .WholeScreen = " Whole screen ",
    .RememberBox = " Remember level/army ",
    .RememberYes = " Yes ",
    .RememberNo = " No ",
    .LegendKeys = "Keys:",
    .Legend = {"Arrow-up=1", "Arrow-down=2", "Arrow-right=3", "Arrow-left=4", "Enter=5", "Space-bar=6"},
    .StandardButton = "Standard",
    .Cancel = "Cancel",
    .Help = "Help",
    .ChooseHint =
        " Experienced players can choose rapidly with the mouse the level\r"
        " and the size of the armies when they start a new game",
    .ColorHint =
        " 256 colors is the most beautiful; 16 colors is more simple but still functional\r"
        " Choose 16 colors if you have a relatively old computer and you see\r"
        " graphical errors with 256 colors ",
    .RememberHint =
        "Yes = To start quickly a new game: the data of the last game is displayed in the election-boxes \r"
        "No  = The election-boxes are empty every time you start a new game",
  },
  // Spanish
  {
    .Caption = "Zanbor - Opciones",
    .LeftKeysBox = " Teclas Izquierda",
    .RightKeysBox = " Teclas Derecha",
    .Standard = " Estándar ",
    .KeyLabels = {"Hacia arriba", "Hacia abajo", "Aumentar", "Reducir", "Disparar"},
    .SoundBox = " Sonido ",
    .SoundOn = " Sí ",
    .SoundOff = " No ",
    .ChooseBox = " Elige nivel/ejército ",
    .ChooseNormal = " Normal ",
    .ChooseQuickly = " Rápido con el ratón ",
    .ColorBox = " Color ",
    .ScreenBox = " Tamaño ",
    .WholeScreen = " Toda la pantalla ",
    .RememberBox = " Recuerda nivel/ejército ",
    .RememberYes = " Sí ",
    .RememberNo = " No ",
    .LegendKeys = "Teclas:",
    .Legend = {"Flecha arriba=1",
               "Flecha abajo=2",
               "Flecha derecha=3",
               "Flecha izquierda=4",
               "Intro=5",
               "Espacio=6"},
    .StandardButton = "Estándar",
    .Cancel = "Cancelar",
    .Help = "Ayuda",
    .ChooseHint =
        " Jugadores experimentados pueden elegir rapidamente con el ratón el\r"
        " nivel y el tamaño de los ejércitos cuando empiezan un nuevo juego",
    .ColorHint =
        " 256 colores es lo más bonito; 16 colores es más sencillo pero funcional\r"
        " Elige 16 colores cuando tienes un ordenador un poco antiguo en notas  \r"
        " errores gráficos con la opción 256 colores ",
    .RememberHint =
        "Sí = Para empezar rapidamente: los datos del último juego están escritos en los cuadrados de "
        "elegir\r"
        "No  = Los cuadrados de elegir están vacias cuando empiezas un juego nuevo",
  },
  // Dutch
  {
    .Caption = "Zanbor - Instellingen",
    .LeftKeysBox = " Toetsen speler links ",
    .RightKeysBox = " Toetsen speler rechts ",
    .Standard = " Standaard ",
    .KeyLabels = {"Beweeg omhoog", "Beweeg omlaag", "Maak groter", "Maak kleiner", "Vuur"},
    .SoundBox = " Geluidseffecten ",
    .SoundOn = " Aan ",
    .SoundOff = " Uit ",
    .ChooseBox = " Kies niveau/leger ",
    .ChooseNormal = " Normaal ",
    .ChooseQuickly = " Snel met de muis ",
    .ColorBox = " Kleur ",
    .ScreenBox = " Schermgrootte ",
    .WholeScreen = " Gehele scherm ",
    .RememberBox = " Onthoud niveau/leger ",
    .RememberYes = " Ja ",
    .RememberNo = " Nee ",
    .LegendKeys = "Toetsen:",
    .Legend = {"Pijltje omhoog=1",
               "Pijltje omlaag=2",
               "Pijltje rechts=3",
               "Pijltje links=4",
               "Enter=5",
               "Spatiebalk=6"},
    .StandardButton = "Standaard",
    .Cancel = "Cancel",
    .Help = "Help",
    .ChooseHint =
        " Ervaren spelers kunnen snel het niveau en de omvang\r"
        " van getallenlegers kiezen voordat ze gaan spelen",
    .ColorHint =
        " 256 kleuren is het mooiste; 16 kleuren is eenvoudiger maar nog wel functioneel\r"
        " Kies 16 kleuren als je een relatief oude computer hebt en je ziet grafische\r"
        " fouten met 256 kleuren ",
    .RememberHint =
        "Ja  = Om snel een nieuw spel te beginnen: de gegevens van het laatst gespeelde spel zijn weergeven "
        "in de kiesvierkantjes \r"
        "Nee = De kiesvierkantjes zijn leeg als je een nieuw spel begint ",
  },
  // German
  {
    .Caption = "Zanbor - Einstellungen",
    .LeftKeysBox = " Tasten Linker Spieler ",
    .RightKeysBox = " Tasten Rechter Spieler ",
    .Standard = " Standard ",
    .KeyLabels = {"Nach oben", "Nach unten", "Vergrößern", "Verkleinern", "Feuer"},
    .SoundBox = " Geräusch-Effekte ",
    .SoundOn = " An ",
    .SoundOff = " Aus ",
    .ChooseBox = " Niveau/Armee wählen ",
    .ChooseNormal = " Normal ",
    .ChooseQuickly = " Schnell mit der Maus ",
    .ColorBox = " Farben ",
    .ScreenBox = " Bildschirm-Größe ",
    .WholeScreen = " Ganzes Bildschirm ",
    .RememberBox = " Niveau/Armee speichern ",
    .RememberYes = " Ja ",
    .RememberNo = " Nein ",
    .LegendKeys = "Taste:",
    .Legend = {"Pfeil-nach-oben=1",
               "Pfeil-nach-unten=2",
               "Pfeil-nach-rechts=3",
               "Pfeil-nach-links=4",
               "Enter=5",
               "Leertaste=6"},
    .StandardButton = "Standard",
    .Cancel = "Abbrechen",
    .Help = "Hilfe",
    .ChooseHint =
        " Erfahrene Spieler können schnell mit der Maus das Niveau und die\r"
        " Größe der Armeen wählen, wenn sie ein neues Spiel beginnen.",
    .ColorHint =
        " 256 Farben-Einstellung ist das schönste; 16 Farben-Einstellung ist einfacher, aber auch noch "
        "brauchbar. \r"
        " Wählen Sie 16 Farben, wenn Sie einen relativ altes Computer haben, und mit 256 Farben sehen Sie\r"
        " graphische Fehler. ",
    .RememberHint =
        "Ja = ein neues Spiel schnell zu beginnen: die Daten des Letzen Spieles werden in den Wahl-Kästen "
        "gezeigt \r"
        "Nein = die Wahl-Kästen sind jedes Mal leer, wenn Sie ein neues Spiel beginnen",
  },
};

}  // namespace

// A row's place is not its language code: German has code 5 but is the fourth row, so
// SpokenLanguages has to list the codes in the order of the rows. Frisian, code 4, has no row and
// gives nullptr, on which SetOptionsCaptions returns early. That is its only test; it then copies
// each field untested, so a new language must fill them all, including the five key labels and six
// legend lines. The row is static, so the pointer stays valid while the program runs and must not
// be freed.
const TOptionsTexts* OptionsTextsFor(int language) {
  return TextsFor(kOptionsTexts, SpokenLanguages, language);
}
