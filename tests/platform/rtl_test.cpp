/*
 * Pins the rounding and random-number routines to exact values, including ties, saturation and the
 * seed left after each draw.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/rtl.h"

TEST(Round, HalvesGoToTheEvenNeighbour) {
  // The quotients test ties as well: 45 / 3.6 is 12.5 and goes down to 12, while 7 / 2.0 is 3.5
  // and goes up to 4.
  const struct {
    double x;
    int expected;
  } cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2},
               {2.4999, 2}, {2.5001, 3}, {45 / 3.6, 12}, {45 / 3.1, 15}, {7 / 2.0, 4}, {5 / 2.0, 2}};
  for (const auto& c : cases) EXPECT_EQ(Round(c.x), c.expected) << c.x;
}

TEST(Round, SaturatesIntoThirtyTwoBits) {
  EXPECT_EQ(Round(1e12), std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(Round(-1e12), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(Round64(1e12), 1000000000000LL);
}

TEST(Random, ReproducesTheClassicSequenceFromASeed) {
  RandSeed = 0;
  // seed' = seed * 134775813 + 1; Random(N) = (seed' * N) >> 32
  EXPECT_EQ(Random(100), 0);  // seed 1
  EXPECT_EQ(RandSeed, 1u);
  // 134775814 * 100 shifted right by 32 bits is 3.14, cut to 3.
  EXPECT_EQ(Random(100), 3);  // seed 134775814
  EXPECT_EQ(RandSeed, 134775814u);
  RandSeed = 42;
  int first[5];
  for (int& v : first) v = Random(10);
  RandSeed = 42;
  for (int v : first) EXPECT_EQ(Random(10), v);
}

TEST(Random, StaysInRange) {
  RandSeed = 7;
  for (int i = 0; i < 1000; ++i) {
    const int v = Random(6);
    EXPECT_GE(v, 0);
    EXPECT_LT(v, 6);
  }
  EXPECT_EQ(Random(0), 0);
}
