/*
 * Runs a table of Qt keys and modifiers through VirtualKeyFromQt and compares the results with the
 * Windows virtual-key codes.
 */
#include <gtest/gtest.h>

#include <Qt>

#include "platform/keys.h"

TEST(Keys, QtKeysBecomeVirtualKeyCodes) {
  // The keypad modifier decides between two codes for one Qt key: 0 is 48 on the main row but 96
  // on the keypad, and keypad 5 is 96 + 5 = 101. Shift leaves A at 65, and an unknown key gives 0.
  const struct {
    int qt;
    unsigned mods;
    int vk;
  } cases[] = {
      {Qt::Key_A, 0, 65},          {Qt::Key_Z, 0, 90},          {Qt::Key_A, Qt::ShiftModifier, 65},
      {Qt::Key_0, 0, 48},          {Qt::Key_9, 0, 57},          {Qt::Key_Return, 0, 13},
      {Qt::Key_Enter, Qt::KeypadModifier, 13},                  {Qt::Key_Escape, 0, 27},
      {Qt::Key_Space, 0, 32},      {Qt::Key_Left, 0, 37},       {Qt::Key_Up, 0, 38},
      {Qt::Key_Right, 0, 39},      {Qt::Key_Down, 0, 40},       {Qt::Key_0, Qt::KeypadModifier, 96},
      {Qt::Key_5, Qt::KeypadModifier, 101},                     {Qt::Key_9, Qt::KeypadModifier, 105},
      {Qt::Key_F1, 0, 112},        {Qt::Key_F12, 0, 123},       {Qt::Key_Shift, 0, 16},
      {Qt::Key_Control, 0, 17},    {Qt::Key_Alt, 0, 18},        {Qt::Key_Plus, Qt::KeypadModifier, 107},
      {Qt::Key_Minus, Qt::KeypadModifier, 109},                 {Qt::Key_unknown, 0, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(VirtualKeyFromQt(c.qt, c.mods), c.vk) << "qt key " << c.qt;
}
