#include "settings/high_score_table.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

constexpr int kFixtureScores[12] = {9000, 8000, 7000, 6000, 5000, 4000, 3000, 2500, 2000, 1500, 1000, 500};

// Twelve rows whose every byte tells them apart: name "RowN", a filler byte, leftovers after the
// name and a level of their own.
THighScoreTable Fixture() {
  THighScoreTable t;
  for (int i = 0; i < 12; ++i) {
    t[i] = MakeHighScoreEntry(kFixtureScores[i], "Row" + std::to_string(i + 1), -100 + i);
    t[i].Bytes[HighScoreOffset::Filler] = static_cast<std::uint8_t>(0xA0 + i);
    for (std::size_t k = HighScoreOffset::Name + 5; k < HighScoreOffset::Filler; ++k)
      t[i].Bytes[k] = static_cast<std::uint8_t>(0x11 * (i + 1) + k);
  }
  return t;
}

// "1 2 N 3 ..." : the old rows by their old rank, N for the new row.
std::string Order(const THighScoreTable& now, const THighScoreTable& old) {
  std::ostringstream out;
  for (const THighScoreEntry& row : now) {
    int was = 0;
    for (int i = 0; i < 12; ++i)
      if (old[i] == row) was = i + 1;
    out << (out.tellp() > 0 ? " " : "") << (was ? std::to_string(was) : "N");
  }
  return out.str();
}

TEST(HighScoreInsertion, PlacesTheScoreAndMovesWholeRows) {
  const struct {
    std::int32_t score;
    int rank;
    const char* order;
  } cases[] = {
      {9500, 1, "N 1 2 3 4 5 6 7 8 9 10 11"},
      {9000, 2, "1 N 2 3 4 5 6 7 8 9 10 11"},   // a tie goes below the older row
      {5000, 6, "1 2 3 4 5 N 6 7 8 9 10 11"},
      {4999, 6, "1 2 3 4 5 N 6 7 8 9 10 11"},
      {501, 12, "1 2 3 4 5 6 7 8 9 10 11 N"},   // the old twelfth is dropped
      {500, 0, "1 2 3 4 5 6 7 8 9 10 11 12"},   // equal to the last: no room
      {1, 0, "1 2 3 4 5 6 7 8 9 10 11 12"},
      {0, 0, "1 2 3 4 5 6 7 8 9 10 11 12"},
      {-40, 0, "1 2 3 4 5 6 7 8 9 10 11 12"},
  };
  const THighScoreTable old = Fixture();
  for (const auto& c : cases) {
    THighScoreTable t = old;
    EXPECT_EQ(InsertHighScoreRow(t, 7, c.score), c.rank) << c.score;
    EXPECT_EQ(Order(t, old), c.order) << c.score;
    if (c.rank == 0) continue;
    const THighScoreEntry& added = t[c.rank - 1];
    EXPECT_EQ(HighScoreScore(added), c.score);
    EXPECT_EQ(HighScoreName(added), std::string(18, ' '));
    EXPECT_EQ(HighScoreLevel(added), 7);
  }
}

TEST(HighScoreInsertion, ScoresAboveTheLimitCompeteAsTheStoredMaximum) {
  THighScoreTable t{};  // all zero: any positive score takes rank 1
  EXPECT_EQ(InsertHighScoreRow(t, 3, 70000), 1);
  EXPECT_EQ(HighScoreScore(t[0]), 65535);
  // 65536 + 44 is stored as 65535 too and so ties with the older row.
  EXPECT_EQ(InsertHighScoreRow(t, 4, 65536 + 44), 2);
  EXPECT_EQ(HighScoreScore(t[1]), 65535);
  EXPECT_EQ(HighScoreLevel(t[0]), 3);
  EXPECT_EQ(InsertHighScoreRow(t, 5, 1), 3);
  EXPECT_EQ(HighScoreScore(t[3]), 0);
}

}  // namespace
