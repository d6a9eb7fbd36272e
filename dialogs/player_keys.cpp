/*
 * Translates between key codes, the one-character form shown in the options dialog and the text of
 * an entry, and judges a set of ten keys. The arrows, Enter and Space have no letter, so they go
 * through DigitKeys as "1" to "6". The standard sets are written straight into PlayerKeys, the
 * left player's in places 0 to 4 and the right player's in 5 to 9.
 */
#include "dialogs/player_keys.h"

#include "battle/state.h"
#include "platform/cp1252.h"
#include "platform/keys.h"

namespace {

// "1" to "6" in order.
constexpr std::uint16_t DigitKeys[6] = {VK_UP, VK_DOWN, VK_RIGHT, VK_LEFT, VK_RETURN, VK_SPACE};

// Up, down, larger, smaller, fire, as in PlayerKeys. Shown as characters, the two sets read A Z C
// X 6 and 1 2 3 4 5, which meets the rules.
constexpr std::uint16_t StandardLeft[5] = {'A', 'Z', 'C', 'X', VK_SPACE};
constexpr std::uint16_t StandardRight[5] = {VK_UP, VK_DOWN, VK_RIGHT, VK_LEFT, VK_RETURN};

bool IsPlayerLetter(char ch) { return IsKeyLetter(ch) && ch != 'E' && ch != 'I' && ch != 'P'; }

}  // namespace

// A plain range test does not depend on the locale, and Windows-1252 bytes above 127 fail it
// whether char is signed or not.
bool IsKeyLetter(char ch) { return ch >= 'A' && ch <= 'Z'; }

// DigitKeys is searched first; otherwise Space, code 0x20, would show as a blank instead of "6".
void KeyCodeToDisplayChar(std::uint16_t code, char& ch) {
  for (int i = 0; i < 6; ++i)
    if (code == DigitKeys[i]) {
      ch = static_cast<char>('1' + i);
      return;
    }
  ch = static_cast<char>(code & 0xFF);  // letters are their own codes
}

// A key left alone keeps its old code, so the caller has to check the characters themselves for
// empty or unusable entries.
void DisplayCharToKeyCode(char ch, std::uint16_t& key) {
  if (IsKeyLetter(ch))
    key = static_cast<std::uint8_t>(ch);
  else if (ch >= '1' && ch <= '6')
    key = DigitKeys[ch - '1'];
}

void SetStandardKeysLeft() {
  for (int i = 0; i < 5; ++i) PlayerKeys[i] = StandardLeft[i];
}

void SetStandardKeysRight() {
  for (int i = 0; i < 5; ++i) PlayerKeys[5 + i] = StandardRight[i];
}

// Looks for duplicates first, across both players, then checks which characters each side may use.
// Two empty entries already fail as duplicates; a single one fails because 0 is neither a letter
// nor an allowed digit.
bool KeyCharsInvalid(const std::array<char, 10>& chars) {
  for (int i = 0; i < 10; ++i)
    for (int j = i + 1; j < 10; ++j)
      if (chars[i] == chars[j]) return true;
  // The left player may use "6", the space bar, and the right player "1" to "5"; letters are open
  // to both.
  for (int i = 0; i < 5; ++i) {
    const char left = chars[i];
    if (left != '6' && !IsPlayerLetter(left)) return true;
    const char right = chars[5 + i];
    if (!(right >= '1' && right <= '5') && !IsPlayerLetter(right)) return true;
  }
  // The right player moves up only with arrow up or a letter, down only with arrow down or a letter.
  if (chars[5] != '1' && !IsPlayerLetter(chars[5])) return true;
  // So "3" for down is refused here, although the loop above accepts it for the right player.
  if (chars[6] != '2' && !IsPlayerLetter(chars[6])) return true;
  return false;
}

// Only the first character counts: "AB" gives A. The conversion comes first because an accented
// letter takes several bytes in UTF-8 but one in Windows-1252.
char KeyCharOfText(const std::string& text) {
  const std::string bytes = Utf8ToCp1252(text);
  return bytes.empty() ? '\0' : bytes[0];
}

std::string TextOfKeyChar(char ch) { return ch == '\0' ? std::string() : Cp1252ToUtf8(std::string(1, ch)); }
