#include "platform/cp1252.h"

#include <gtest/gtest.h>

namespace {

struct CodecCase {
  const char* name;
  std::string utf8;
  std::string bytes;
  friend void PrintTo(const CodecCase& c, std::ostream* os) { *os << c.name; }
};

// Both directions hold for each of these.
const CodecCase kTwoWay[] = {
    {"empty", "", ""},
    {"ascii", "Pim Pamelot", "Pim Pamelot"},
    {"accented", "J\u00f6rg \u00c9lodie \u00df\u00ff", "J\xf6rg \xc9lodie \xdf\xff"},
    {"latin1 edges", "\u00a0\u00ff", "\xa0\xff"},
    {"euro", "\u20ac", "\x80"},
    {"high range", "\u201a\u0192\u2026\u0152\u017d\u2018\u2122\u0161\u0178", "\x82\x83\x85\x8c\x8e\x91\x99\x9a\x9f"},
};

class Cp1252TwoWay : public testing::TestWithParam<CodecCase> {};

TEST_P(Cp1252TwoWay, EncodesAndDecodes) {
  EXPECT_EQ(Utf8ToCp1252(GetParam().utf8), GetParam().bytes);
  EXPECT_EQ(Cp1252ToUtf8(GetParam().bytes), GetParam().utf8);
}

INSTANTIATE_TEST_SUITE_P(Cases, Cp1252TwoWay, testing::ValuesIn(kTwoWay),
                         [](const auto& info) {
                           std::string n = info.param.name;
                           for (char& c : n) if (c == ' ') c = '_';
                           return n;
                         });

TEST(Cp1252, WhatTheCodePageCannotHoldBecomesOneQuestionMarkPerCharacter) {
  const std::pair<std::string, std::string> cases[] = {
      {"\u0100", "?"},                    // A with macron: not in the code page
      {"x\u65e5\u672cx", "x??x"},         // three-byte characters
      {"\U0001F600", "?"},                // beyond the basic plane
      {"\u0080", "?"},                    // the C1 control whose byte is the euro sign
      {"\xc3", "?"},                      // cut-off sequence
      {"\xc0\xaf", "??"},                 // overlong form
      {"\xed\xa0\x80", "???"},            // surrogate
      {"a\xffz", "a?z"},                  // stray byte
  };
  for (const auto& [utf8, bytes] : cases) EXPECT_EQ(Utf8ToCp1252(utf8), bytes) << testing::PrintToString(utf8);
}

TEST(Cp1252, EveryByteSurvivesDecodingAndEncoding) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
  EXPECT_EQ(Cp1252ToUtf8("\x81\x9d"), "\u0081\u009d");  // unassigned bytes keep their value
}

}  // namespace
