// The options dialog's texts in its four languages, and the wider German arrangement.
#include "dialogs/options_dialog.h"

namespace {

struct OptionsTexts {
  const char* Caption;
  const char* LeftKeysBox;
  const char* RightKeysBox;
  const char* Standard;
  const char* KeyLabels[5];  // up, down, larger, smaller, fire
  const char* SoundBox;
  const char* SoundOn;
  const char* SoundOff;
  const char* ChooseBox;
  const char* ChooseNormal;
  const char* ChooseQuickly;
  const char* ColorBox;
  const char* ScreenBox;
  const char* WholeScreen;
  const char* RememberBox;
  const char* RememberYes;
  const char* RememberNo;
  const char* LegendKeys;
  const char* Legend[6];  // arrow up, down, right, left, Enter, space bar
  const char* StandardButton;
  const char* Cancel;
  const char* Help;
  const char* ChooseHint;
  const char* ColorHint;
  const char* RememberHint;
};

const OptionsTexts English = {
    "Zanbor - Options", " Keys left player ", " Keys right player ", " Standard ",
    {"Move upwards", "Move downwards", "Make larger", "Make smaller", "Fire"},
    " Sound effects ", " On ", " Off ", " Choose level/army ", " Normal ", " Quickly with mouse ", " Color ",
    " Screen size ", " Whole screen ", " Remember level/army ", " Yes ", " No ", "Keys:",
    {"Arrow-up=1", "Arrow-down=2", "Arrow-right=3", "Arrow-left=4", "Enter=5", "Space-bar=6"},
    "Standard", "Cancel", "Help",
    " Experienced players can choose rapidly with the mouse the level\r"
    " and the size of the armies when they start a new game",
    " 256 colors is the most beautiful; 16 colors is more simple but still functional\r"
    " Choose 16 colors if you have a relatively old computer and you see\r"
    " graphical errors with 256 colors ",
    "Yes = To start quickly a new game: the data of the last game is displayed in the election-boxes \r"
    "No  = The election-boxes are empty every time you start a new game"};

const OptionsTexts German = {
    "Zanbor - Einstellungen", " Tasten Linker Spieler ", " Tasten Rechter Spieler ", " Standard ",
    {"Nach oben", "Nach unten", "Vergrößern", "Verkleinern", "Feuer"},
    " Geräusch-Effekte ", " An ", " Aus ", " Niveau/Armee wählen ", " Normal ", " Schnell mit der Maus ",
    " Farben ", " Bildschirm-Größe ", " Ganzes Bildschirm ", " Niveau/Armee speichern ", " Ja ", " Nein ",
    "Taste:",
    {"Pfeil-nach-oben=1", "Pfeil-nach-unten=2", "Pfeil-nach-rechts=3", "Pfeil-nach-links=4", "Enter=5",
     "Leertaste=6"},
    "Standard", "Abbrechen", "Hilfe",
    " Erfahrene Spieler können schnell mit der Maus das Niveau und die\r"
    " Größe der Armeen wählen, wenn sie ein neues Spiel beginnen.",
    " 256 Farben-Einstellung ist das schönste; 16 Farben-Einstellung ist einfacher, aber auch noch brauchbar. \r"
    " Wählen Sie 16 Farben, wenn Sie einen relativ altes Computer haben, und mit 256 Farben sehen Sie\r"
    " graphische Fehler. ",
    "Ja = ein neues Spiel schnell zu beginnen: die Daten des Letzen Spieles werden in den Wahl-Kästen gezeigt \r"
    "Nein = die Wahl-Kästen sind jedes Mal leer, wenn Sie ein neues Spiel beginnen"};

const OptionsTexts Spanish = {
    "Zanbor - Opciones", " Teclas Izquierda", " Teclas Derecha", " Estándar ",
    {"Hacia arriba", "Hacia abajo", "Aumentar", "Reducir", "Disparar"},
    " Sonido ", " Sí ", " No ", " Elige nivel/ejército ", " Normal ", " Rápido con el ratón ", " Color ",
    " Tamaño ", " Toda la pantalla ", " Recuerda nivel/ejército ", " Sí ", " No ", "Teclas:",
    {"Flecha arriba=1", "Flecha abajo=2", "Flecha derecha=3", "Flecha izquierda=4", "Intro=5", "Espacio=6"},
    "Estándar", "Cancelar", "Ayuda",
    " Jugadores experimentados pueden elegir rapidamente con el ratón el\r"
    " nivel y el tamaño de los ejércitos cuando empiezan un nuevo juego",
    " 256 colores es lo más bonito; 16 colores es más sencillo pero funcional\r"
    " Elige 16 colores cuando tienes un ordenador un poco antiguo en notas  \r"
    " errores gráficos con la opción 256 colores ",
    "Sí = Para empezar rapidamente: los datos del último juego están escritos en los cuadrados de elegir\r"
    "No  = Los cuadrados de elegir están vacias cuando empiezas un juego nuevo"};

const OptionsTexts Dutch = {
    "Zanbor - Instellingen", " Toetsen speler links ", " Toetsen speler rechts ", " Standaard ",
    {"Beweeg omhoog", "Beweeg omlaag", "Maak groter", "Maak kleiner", "Vuur"},
    " Geluidseffecten ", " Aan ", " Uit ", " Kies niveau/leger ", " Normaal ", " Snel met de muis ", " Kleur ",
    " Schermgrootte ", " Gehele scherm ", " Onthoud niveau/leger ", " Ja ", " Nee ", "Toetsen:",
    {"Pijltje omhoog=1", "Pijltje omlaag=2", "Pijltje rechts=3", "Pijltje links=4", "Enter=5", "Spatiebalk=6"},
    "Standaard", "Cancel", "Help",
    " Ervaren spelers kunnen snel het niveau en de omvang\r"
    " van getallenlegers kiezen voordat ze gaan spelen",
    " 256 kleuren is het mooiste; 16 kleuren is eenvoudiger maar nog wel functioneel\r"
    " Kies 16 kleuren als je een relatief oude computer hebt en je ziet grafische\r"
    " fouten met 256 kleuren ",
    "Ja  = Om snel een nieuw spel te beginnen: de gegevens van het laatst gespeelde spel zijn weergeven in de "
    "kiesvierkantjes \r"
    "Nee = De kiesvierkantjes zijn leeg als je een nieuw spel begint "};

const OptionsTexts* TextsFor(int language) {
  switch (language) {
    case 1: return &English;
    case 2: return &Spanish;
    case 3: return &Dutch;
    case 5: return &German;
    default: return nullptr;
  }
}

}  // namespace

// German moves and widens; no other language sets positions, so the arrangement stays once shown.
void TFormOptions::ApplyGermanArrangement() {
  GroupBox2->Width = 169;
  GroupBox2->Left = 180;
  GroupBox3->Width = 133;
  GroupBox5->Left = 360;
  GroupBox5->Top = 152;
  GroupBox3->Left = 14;
  GroupBox3->Top = 100;
  GroupBox7->Left = 156;
  GroupBox6->Width = 135;
  GroupBox6->Left = 346;
  GroupBox7->Width = 185;
  Bevel1->Width = 110;
  Panel1->Width = 110;
}

void TFormOptions::SetOptionsCaptions() {
  const OptionsTexts* t = TextsFor(Language);
  if (!t) return;  // the texts of the last language shown stay
  if (Language == 5) ApplyGermanArrangement();
  Caption = t->Caption;
  GroupBox1->Caption = t->LeftKeysBox;
  GroupBox2->Caption = t->RightKeysBox;
  RadioButton1->Caption = t->Standard;
  RadioButton2->Caption = t->Standard;
  for (int i = 0; i < 5; ++i) {
    KeyLabel(1 + i)->Caption = t->KeyLabels[i];
    KeyLabel(6 + i)->Caption = t->KeyLabels[i];
  }
  GroupBox3->Caption = t->SoundBox;
  RadioButton3->Caption = t->SoundOn;
  RadioButton5->Caption = t->SoundOff;
  GroupBox4->Caption = t->ChooseBox;
  RadioButton4->Caption = t->ChooseNormal;
  RadioButton6->Caption = t->ChooseQuickly;
  GroupBox5->Caption = t->ColorBox;
  GroupBox6->Caption = t->ScreenBox;
  RadioButton10->Caption = t->WholeScreen;
  GroupBox7->Caption = t->RememberBox;
  RadioButton7->Caption = t->RememberYes;
  RadioButton14->Caption = t->RememberNo;
  Label13->Caption = t->LegendKeys;
  TLabel* const legend[] = {Label11, Label12, Label20, Label21, Label22, Label23};
  for (int i = 0; i < 6; ++i) legend[i]->Caption = t->Legend[i];
  BitBtn1->Caption = t->StandardButton;
  CancelBtn->Caption = t->Cancel;
  HelpBtn->Caption = t->Help;
  GroupBox4->Hint = t->ChooseHint;
  GroupBox5->Hint = t->ColorHint;
  GroupBox7->Hint = t->RememberHint;
  if (Language == 5) {
    RadioButton5->Width = 112;
    RadioButton10->Width = 112;
    CancelBtn->Left = 148;
    CancelBtn->Width = 85;
  }
}
