#pragma once
// Small helpers for writing battle cases: a field from a picture of its rows, and a seed that makes the
// next random draw come out as a case needs.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/rtl.h"

// One string per row, left army first, '|' between the armies (ignored), '.' an empty cell and a digit
// a soldier: Field({"12..|5678", ...}). Suits BattleFixture::Battle.
inline std::vector<std::vector<int>> Field(const std::vector<std::string>& rows) {
  std::vector<std::vector<int>> field;
  for (const std::string& row : rows) {
    std::vector<int> cells;
    for (char ch : row) {
      if (ch == '|') continue;
      cells.push_back(ch == '.' ? 0 : ch - '0');
    }
    field.push_back(cells);
  }
  return field;
}

// A seed whose first Random(range) gives `value`.
inline std::uint32_t SeedForFirstDraw(int range, int value) {
  const std::uint32_t saved = RandSeed;
  std::uint32_t seed = 0;
  for (;; ++seed) {
    RandSeed = seed;
    if (Random(range) == value) break;
  }
  RandSeed = saved;
  return seed;
}
