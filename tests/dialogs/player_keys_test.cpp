#include "dialogs/player_keys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>

#include "battle/state.h"
#include "platform/keys.h"

namespace {

std::array<char, 10> CharsOf(const std::string& s) {
  std::array<char, 10> chars{};
  for (size_t i = 0; i < 10 && i < s.size(); ++i) chars[i] = s[i] == '_' ? '\0' : s[i];
  return chars;
}

}  // namespace

TEST(PlayerKeys, DisplayCharOfEveryKindOfCode) {
  struct Case {
    std::uint16_t code;
    char shown;
  };
  const Case cases[] = {
      {VK_UP, '1'},      {VK_DOWN, '2'}, {VK_RIGHT, '3'}, {VK_LEFT, '4'}, {VK_RETURN, '5'}, {VK_SPACE, '6'},
      {'A', 'A'},        {'Z', 'Z'},     {'E', 'E'},      {'0', '0'},     {'7', '7'},
      {VK_NUMPAD0, '`'},  // codes outside the table show their low byte
      {VK_F1, 'p'},      {0xC0, '\xC0'}, {0x141, 'A'},    {0, '\0'},
  };
  for (const Case& c : cases) {
    char ch = '?';
    KeyCodeToDisplayChar(c.code, ch);
    EXPECT_EQ(ch, c.shown) << "code " << c.code;
  }
}

TEST(PlayerKeys, CodeOfDisplayCharWritesOnlyForLettersAndOneToSix) {
  struct Case {
    char ch;
    std::uint16_t expected;  // starting from 1234
  };
  const Case cases[] = {
      {'1', VK_UP}, {'2', VK_DOWN}, {'3', VK_RIGHT}, {'4', VK_LEFT}, {'5', VK_RETURN}, {'6', VK_SPACE},
      {'A', 65},    {'Z', 90},      {'E', 69},       {'0', 1234},    {'7', 1234},     {'a', 1234},
      {'@', 1234},  {'[', 1234},    {' ', 1234},     {'\0', 1234},   {'\xC4', 1234},  {'\xC0', 1234},
  };
  for (const Case& c : cases) {
    std::uint16_t key = 1234;
    DisplayCharToKeyCode(c.ch, key);
    EXPECT_EQ(key, c.expected) << "char " << int(static_cast<unsigned char>(c.ch));
  }
}

TEST(PlayerKeys, StandardSetsAndTheirDisplay) {
  std::fill(std::begin(PlayerKeys), std::end(PlayerKeys), 0);
  SetStandardKeysLeft();
  EXPECT_EQ(PlayerKeys[5], 0);  // the right keys are not touched
  SetStandardKeysRight();
  const std::uint16_t expected[10] = {65, 90, 67, 88, 32, 38, 40, 39, 37, 13};
  std::string shown;
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(PlayerKeys[i], expected[i]);
    char ch = 0;
    KeyCodeToDisplayChar(PlayerKeys[i], ch);
    shown += ch;
  }
  EXPECT_EQ(shown, "AZCX612345");
  EXPECT_FALSE(KeyCharsInvalid(CharsOf(shown)));
}

// Ten characters: the left player's five, then the right player's; '_' is an empty entry.
TEST(PlayerKeys, KeyRules) {
  struct Case {
    const char* chars;
    bool invalid;
  };
  const Case cases[] = {
      {"AZCX612345", false},
      {"QWRT6UJKLM", false},  // letters only on the right
      {"AZCX6K2341", false},  // right fire on arrow up, with a letter to move up
      {"AZCX61K345", false},  // a letter to move down
      {"AZCX6123M4", false},
      {"AZCX612346", true},   // space bar on the right
      {"AZC1612345", true},   // an arrow on the left
      {"AZCX5K2341", true},   // Enter on the left
      {"AZCXKK2345", true},   // the left fire key used again to move right up
      {"AZCX61234A", true},   // a left letter again on the right
      {"AACX612345", true},   // repeated on one side
      {"AZCX611345", true},   // repeated arrow
      {"EZCX612345", true},   // E, I and P belong to the battle screen
      {"AZCX6I2345", true},
      {"AZCX612P45", true},
      {"AZCX612340", true},   // digits that are no arrow, Enter or space
      {"AZCX712345", true},
      {"AZCX812345", true},
      {"AZCX612349", true},
      {"AZ.X612345", true},   // punctuation
      {"AZCX61234+", true},
      {"AZCX62K345", true},   // arrow down to move up
      {"AZCX6K1345", true},   // arrow up to move down
      {"AZCX632145", true},   // arrow right to move up
      {"AZCX6K5341", true},   // Enter to move down
      {"aZCX612345", true},   // no small letters
      {"\xC4ZCX612345", true},  // no letters beyond A to Z
      {"AZCX61234\xC9", true},
      {"AZ_X612345", true},   // an empty entry
      {"AZCX61234_", true},
  };
  for (const Case& c : cases) EXPECT_EQ(KeyCharsInvalid(CharsOf(c.chars)), c.invalid) << c.chars;
}

// Any set the rules accept converts, whatever the keys held before, to ten distinct codes, none of
// them a command key of the battle screen, and each shows again as the character it came from.
TEST(PlayerKeys, EveryAcceptedSetConvertsToTenDistinctPlayerKeys) {
  // Mostly letters and "1" to "6", now and then something no entry may hold.
  std::string likely;
  for (char c = 'A'; c <= 'Z'; ++c) likely += c;
  likely += "123456";
  const std::string unlikely = "0789.,-+ az\xC4\xC9\xE4";
  std::mt19937 random(20240917);
  std::uniform_int_distribution<size_t> pickLikely(0, likely.size() - 1), pickUnlikely(0, unlikely.size() - 1);
  std::bernoulli_distribution odd(0.05);
  std::uniform_int_distribution<int> anyCode(0, 0xFFFF);
  int accepted = 0;
  for (int round = 0; round < 200000; ++round) {
    std::array<char, 10> chars{};
    for (char& c : chars) c = odd(random) ? unlikely[pickUnlikely(random)] : likely[pickLikely(random)];
    if (KeyCharsInvalid(chars)) continue;
    ++accepted;
    std::set<std::uint16_t> codes;
    for (char c : chars) {
      std::uint16_t key = static_cast<std::uint16_t>(anyCode(random));
      DisplayCharToKeyCode(c, key);
      codes.insert(key);
      EXPECT_NE(key, VK_ESCAPE);
      EXPECT_NE(key, 'E');
      EXPECT_NE(key, 'I');
      EXPECT_NE(key, 'P');
      char shown = 0;
      KeyCodeToDisplayChar(key, shown);
      EXPECT_EQ(shown, c);
    }
    EXPECT_EQ(codes.size(), 10u) << std::string(chars.begin(), chars.end());
  }
  EXPECT_GT(accepted, 1000);  // the sample reaches the accepted sets, not only the refused ones
}

// The rules and the conversion share one idea of a capital letter: whatever character the rules
// accept in any entry becomes a key, so OK never keeps a stale key behind an accepted entry.
TEST(PlayerKeys, EveryAcceptedCharacterConverts) {
  for (int position = 0; position < 10; ++position)
    for (int b = 1; b < 256; ++b) {
      std::array<char, 10> chars = CharsOf("QWRT6UJ345");
      chars[position] = static_cast<char>(b);
      if (KeyCharsInvalid(chars)) continue;
      const std::uint16_t sentinel = 0xFFFF;
      std::uint16_t key = sentinel;
      DisplayCharToKeyCode(static_cast<char>(b), key);
      EXPECT_NE(key, sentinel) << "entry " << position + 1 << " char " << b;
      EXPECT_EQ(IsKeyLetter(static_cast<char>(b)), b >= 'A' && b <= 'Z');
    }
}

TEST(PlayerKeys, EntryTextAndDisplayCharacter) {
  EXPECT_EQ(TextOfKeyChar('A'), "A");
  EXPECT_EQ(TextOfKeyChar('\xC0'), "\xC3\x80");  // À, as the settings' code page has it
  EXPECT_EQ(TextOfKeyChar('\0'), "");
  EXPECT_EQ(KeyCharOfText(""), '\0');
  EXPECT_EQ(KeyCharOfText("B"), 'B');
  EXPECT_EQ(KeyCharOfText("\xC3\x80"), '\xC0');
  EXPECT_EQ(KeyCharOfText("QR"), 'Q');  // the first character counts
}
