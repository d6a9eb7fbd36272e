#pragma once
// The language codes the windows' text tables are kept by. Each window keeps its translated texts in
// one table of its own, a row per language it has texts for.
#include <cstddef>

constexpr int SpokenLanguages[] = {1, 2, 3, 5};          // English, Spanish, Dutch, German
constexpr int LanguagesWithFrisian[] = {1, 2, 3, 4, 5};  // the same and the Frisian texts
// The spoken languages' tags, for the translations of the standard buttons.
constexpr const char* SpokenLanguageTags[] = {"en", "es", "nl", "de"};

// The row of `rows` for a language code, `codes` giving the rows' codes in order; nullptr for a code
// the table has no texts for, so that the window keeps the texts it has.
template <typename Row, std::size_t N>
const Row* TextsFor(const Row (&rows)[N], const int (&codes)[N], int language) {
  for (std::size_t i = 0; i < N; ++i)
    if (codes[i] == language) return &rows[i];
  return nullptr;
}
