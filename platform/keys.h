#pragma once
// Windows virtual-key codes and the conversion from Qt's key events.
#include <cstdint>
#include <string>

constexpr std::uint16_t VK_BACK = 8, VK_TAB = 9, VK_RETURN = 13, VK_SHIFT = 16, VK_CONTROL = 17, VK_MENU = 18,
                        VK_PAUSE = 19, VK_CAPITAL = 20, VK_ESCAPE = 27, VK_SPACE = 32, VK_PRIOR = 33, VK_NEXT = 34,
                        VK_END = 35, VK_HOME = 36, VK_LEFT = 37, VK_UP = 38, VK_RIGHT = 39, VK_DOWN = 40,
                        VK_INSERT = 45, VK_DELETE = 46, VK_NUMPAD0 = 96, VK_MULTIPLY = 106, VK_ADD = 107,
                        VK_SUBTRACT = 109, VK_DECIMAL = 110, VK_DIVIDE = 111, VK_F1 = 112, VK_F10 = 121, VK_F12 = 123,
                        VK_NUMLOCK = 144, VK_SCROLL = 145;

// The virtual-key code of a Qt key (Qt::Key value) with Qt's modifier bits; 0 for keys without one.
std::uint16_t VirtualKeyFromQt(int qtKey, unsigned qtModifiers);
