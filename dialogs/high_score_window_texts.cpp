/*
 * Looks up the high-score window's built-in text for a language code in a constant table ordered
 * by language.
 */
#include "dialogs/high_score_window_texts.h"

#include "settings/languages.h"

namespace {

// Languages 1 to 5 (LanguagesWithFrisian) in this order.
const THighScoreTexts kHighScoreTexts[] = {
    {.ForgotName = "You have forgotten to fill in your name!  Are you sure to leave?"},
    {.ForgotName = "¡Has olvidado escribir tu nombre! ¿Estás seguro de que quieres salir?"},
    {.ForgotName = "Je bent vergeten je naam in te vullen! Ben je er zeker van dat je vertrekken wilt?"},
    {.ForgotName = "Hast forgetten dyn namme te skriuwen! Bist der wis fan wei te gean?"},
    {.ForgotName = "Du hast vergessen, deinen Namen auszufüllen! Bist du sicher, daß du gehen möchtest?"},
};

}  // namespace

const THighScoreTexts* HighScoreTextsFor(int language) {
  // The position in the table alone ties a text to its language, so a new row has to go in at the
  // matching place.
  return TextsFor(kHighScoreTexts, LanguagesWithFrisian, language);
}
