/*
 * Holds one record of battle screen texts for each supported language and finds the right one by
 * language code. BattleTextsFor is the basic lookup, and the other functions that take a language
 * build on it. They differ in what they make of a code without a record: BattleTextsOrEnglish
 * falls back to the first record, the two key name functions pass on nullptr, and LevelUpText
 * gives an empty string. ShowsPausedCaption takes no language and searches the whole table
 * instead. The table is constant and lives as long as the program, so callers may keep the
 * pointers they get.
 */
#include "battle/battle_screen_texts.h"

#include "platform/rtl.h"
#include "settings/languages.h"

namespace {

// Languages 1, 2, 3 and 5 (SpokenLanguages) in this order.
const TBattleTexts kBattleTexts[] = {
  // English
  {
    .ImageRHint = "The keys of the right player",
    .ImageLHint = "The keys of the left player",
    .ButtonPause = "Pause",
    .ExitLabelHint = nullptr,
    .PauseLabel = "&Pause",
    .GameOverlabel3 = "Press any key...",
    .FriendCaption = "Zanbor: play with friend",
    .LevelUpPrefix = "To level ",
    .LabelLR1 = "Size:",
    .LabelRR1 = "Size:",
    .Level1Label = "Level: ",
    .Levellabel16kleuren = "Level:",
    .Labelregroeperen = "Regrouping of the number armies...",
    .SpaceKeyName = "space",
    .EnterKeyName = "enter",
    .ButtonPausePaused = "Proceed",
    .PauseLabelPaused = "&Proceed",
    .PauseLabelPausedHint = nullptr,
    .AfterToggle = {"Pause", "&Pause"},
    .AfterKey = {"Pause", "&Pause"},
    .AfterLeaveKey = {"Pause", "&Pause"},
    .AfterPictureExit = {"Pause", "&Pause"},
    .LeaveFromKeys = "Stop playing?",
    .LeaveFromStandardExit = "Stop playing?",
    .LeaveFromPictureExit = "Stop playing?",
  },
  // Spanish
  {
    .ImageRHint = "Las teclas del jugador al lado derecha",
    .ImageLHint = "Las teclas del jugador al lado izquierda",
    .ButtonPause = "Pausa",
    .ExitLabelHint = "Salir",
    .PauseLabel = "&Pausa",
    .GameOverlabel3 = "Pulsa una tecla...",
    .FriendCaption = "Zanbor: jugar con un amgigo o una amiga",
    .LevelUpPrefix = "A nivel ",
    .LabelLR1 = "Tamaño:",
    .LabelRR1 = "Tamaño:",
    .Level1Label = "Nivel: ",
    .Levellabel16kleuren = "Nivel:",
    .Labelregroeperen = "Reagrupación de los ejércitos...",
    .SpaceKeyName = "espac.",
    .EnterKeyName = "intro",
    .ButtonPausePaused = "Proceder",
    .PauseLabelPaused = "&Proceder",
    .PauseLabelPausedHint = nullptr,
    .AfterToggle = {"Pausa", "&Pausa"},
    .AfterKey = {"Pausa", "&Pausa"},
    .AfterLeaveKey = {"Pausa", "&Pausa"},
    .AfterPictureExit = {"Pause", "&Pause"},
    .LeaveFromKeys = "¿Quieres parar el ju",
    .LeaveFromStandardExit = "¿Estás seguro de que",
    .LeaveFromPictureExit = "¿Quieres parar el ju",
  },
  // Dutch
  {
    .ImageRHint = "De toetsen van de speler aan de rechter zijde",
    .ImageLHint = "De toetsen van de speler aan de linker zijde",
    .ButtonPause = "Pauze",
    .ExitLabelHint = "Stoppen",
    .PauseLabel = "&Pauze",
    .GameOverlabel3 = "Druk op een toets...",
    .FriendCaption = "Zanbor: speel met een andere speler",
    .LevelUpPrefix = "Naar niveau ",
    .LabelLR1 = "Leger: ",
    .LabelRR1 = "Leger:",
    .Level1Label = "Niveau: ",
    .Levellabel16kleuren = "Niveau:",
    .Labelregroeperen = "Hergroeperen van de getallenlegers..",
    .SpaceKeyName = "spatie",
    .EnterKeyName = "enter",
    .ButtonPausePaused = "Proceed",
    .PauseLabelPaused = "&Proceed",
    .PauseLabelPausedHint = "Doorgaan",
    .AfterToggle = {"Pauze", "&Pauze"},
    .AfterKey = {"&Pauze", "&Pauze"},
    .AfterLeaveKey = {"Pause", "&Pause"},
    .AfterPictureExit = {"Pauze", "Pauze"},
    .LeaveFromKeys = "Stoppen met spelen?",
    .LeaveFromStandardExit = "Stoppen met spelen?",
    .LeaveFromPictureExit = "Stoppen met spelen?",
  },
  // German
  {
    .ImageRHint = "Die Tasten des rechten Spielers",
    .ImageLHint = "Die Tasten des linken Spielers",
    .ButtonPause = "Pause",
    .ExitLabelHint = "Aufhören mit dem Spiel",
    .PauseLabel = "&Pause",
    .GameOverlabel3 = "Drücke eine Taste...",
    .FriendCaption = "Zanbor: spiel mit einem Freund",
    .LevelUpPrefix = "Zum Niveau ",
    .LabelLR1 = "Armee: ",
    .LabelRR1 = "Armee: ",
    .Level1Label = "Niveau: ",
    .Levellabel16kleuren = "Niveau:",
    .Labelregroeperen = "Die Armeen werden umgruppiert...",
    .SpaceKeyName = "Leert.",
    .EnterKeyName = "Enter",
    .ButtonPausePaused = "Proceed",
    .PauseLabelPaused = "&Proceed",
    .PauseLabelPausedHint = "Weitergehen",
    .AfterToggle = {"Pause", "&Pause"},
    .AfterKey = {"Pause", "&Pause"},
    .AfterLeaveKey = {"Pause", "&Pause"},
    .AfterPictureExit = {"Pause", "&Pause"},
    .LeaveFromKeys = "Spiel Beenden?",
    .LeaveFromStandardExit = "Spiel beenden?",
    .LeaveFromPictureExit = "Spiel beenden?",
  },
};

}  // namespace

// The records and SpokenLanguages are matched by position: code 5 is the fourth entry in both. A
// language added to one must be added at the same place in the other, or codes would get another
// language's texts.
const TBattleTexts* BattleTextsFor(int language) {
  return TextsFor(kBattleTexts, SpokenLanguages, language);
}

// The fallback relies on English being the first record. Code 4, for example, has no record and
// gets the English texts, so the result can be used without a test.
const TBattleTexts& BattleTextsOrEnglish(int language) {
  const TBattleTexts* texts = BattleTextsFor(language);
  return texts ? *texts : kBattleTexts[0];
}

// Checks every language, so a caption written before a change of language is still recognised. The
// whole string must match, including the & of the picture label: "Proceder" and "&Proceder" both
// count. No running caption in any language may equal a paused one, or a running battle would pass
// for a paused one. Both paused fields must be set in each record, because comparing a string with
// a null pointer is undefined.
bool ShowsPausedCaption(const std::string& caption) {
  for (const TBattleTexts& t : kBattleTexts)
    if (caption == t.ButtonPausePaused || caption == t.PauseLabelPaused) return true;
  return false;
}

// The result can be nullptr, so test it before building a std::string from it.
const char* SpaceKeyName(int language) {
  const TBattleTexts* texts = BattleTextsFor(language);
  return texts ? texts->SpaceKeyName : nullptr;
}

const char* EnterKeyName(int language) {
  const TBattleTexts* texts = BattleTextsFor(language);
  return texts ? texts->EnterKeyName : nullptr;
}

// The prefix brings its own trailing space, so the number is joined directly: "Naar niveau " with
// level 4 gives "Naar niveau 4!". A new record's prefix needs that space too.
std::string LevelUpText(int language, int level) {
  const TBattleTexts* texts = BattleTextsFor(language);
  return texts ? texts->LevelUpPrefix + IntToStr(level) + "!" : "";
}
