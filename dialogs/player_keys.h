#pragma once
// The ten player keys as the options dialog shows them: one character per key, the two standard
// sets and the rules a set of ten must meet. Characters are Windows-1252 bytes; 0 stands for an
// empty entry.
#include <array>
#include <cstdint>
#include <string>

// A capital letter 'A' to 'Z': the one test used by the conversion and by the rules alike.
bool IsKeyLetter(char ch);

// The display character of a key code: the arrows and Enter and Space as "1" to "6", letters as
// themselves, any other code as the character of its low byte.
void KeyCodeToDisplayChar(std::uint16_t code, char& ch);
// The key code of a display character; leaves Key alone for anything but A to Z and "1" to "6".
void DisplayCharToKeyCode(char ch, std::uint16_t& key);

// Keys 1 to 5, or 6 to 10, of PlayerKeys take the standard set.
void SetStandardKeysLeft();
void SetStandardKeysRight();

// True when the ten characters (left up, down, larger, smaller, fire, then the right player's)
// break the key rules. E, I and P belong to the battle screen and are never player keys.
bool KeyCharsInvalid(const std::array<char, 10>& chars);

// Between a key entry's text (UTF-8) and its display character.
char KeyCharOfText(const std::string& text);
std::string TextOfKeyChar(char ch);
