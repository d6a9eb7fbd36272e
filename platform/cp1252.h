#pragma once
// Windows-1252 text, as the settings file holds it, to and from the program's UTF-8 strings.
#include <string>

// Each character becomes one byte; a character the code page cannot hold, and each byte of
// malformed UTF-8, becomes '?'.
std::string Utf8ToCp1252(const std::string& utf8);

// Each byte becomes one character. The five bytes the code page leaves unassigned
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) come back as the control characters of the same value, so
// that a name read from the file and written again keeps its bytes.
std::string Cp1252ToUtf8(const std::string& bytes);
