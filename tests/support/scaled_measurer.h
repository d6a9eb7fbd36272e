#pragma once
// A text measurer for layout tests, installed for its lifetime: a text is perChar x the font size
// wide per character (UTF-8 code points) and heightPer x the font size + extraHeight high.
#include <string>

#include "platform/font.h"

class ScaledMeasurer : public ITextMeasurer {
 public:
  ScaledMeasurer(int perChar, int heightPer, int extraHeight)
      : perChar_(perChar), heightPer_(heightPer), extraHeight_(extraHeight) {
    SetTextMeasurer(this);
  }
  ~ScaledMeasurer() override { SetTextMeasurer(nullptr); }
  ScaledMeasurer(const ScaledMeasurer&) = delete;
  ScaledMeasurer& operator=(const ScaledMeasurer&) = delete;

  int TextWidth(const TFont& font, const std::string& text) override {
    int chars = 0;
    for (unsigned char ch : text)
      if ((ch & 0xC0) != 0x80) ++chars;
    return chars * perChar_ * font.Size;
  }
  int TextHeight(const TFont& font, const std::string&) override { return heightPer_ * font.Size + extraHeight_; }

 private:
  int perChar_, heightPer_, extraHeight_;
};
