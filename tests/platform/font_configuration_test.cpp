// The program's own font configuration must draw exactly as the system's would: the same file for
// every face the layouts ask for, and the same rendering rules for it. The widths and line heights
// measured on the unhinted twin of a face must be the hinted face's own.
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QString>
#include <string>

#include "platform/font.h"

namespace {

struct Match {
  std::string file;
  int index = -1, hintstyle = -1, lcdfilter = -1, rgba = -1;
  FcBool antialias = 2, hinting = 2, autohint = 2, embeddedbitmap = 2, embolden = 2;
  std::string family;
};

// What the toolkit asks fontconfig when it sets up a face: the family at a pixel size, weight and slant.
Match MatchIn(FcConfig* config, const char* family, double pixels, int weight, int slant) {
  FcPattern* p = FcPatternCreate();
  FcPatternAddString(p, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
  FcPatternAddDouble(p, FC_PIXEL_SIZE, pixels);
  FcPatternAddInteger(p, FC_WEIGHT, weight);
  FcPatternAddInteger(p, FC_SLANT, slant);
  FcConfigSubstitute(config, p, FcMatchPattern);
  FcDefaultSubstitute(p);
  FcResult result;
  FcPattern* m = FcFontMatch(config, p, &result);
  Match out;
  if (m) {
    FcChar8* s = nullptr;
    if (FcPatternGetString(m, FC_FILE, 0, &s) == FcResultMatch) out.file = reinterpret_cast<const char*>(s);
    if (FcPatternGetString(m, FC_FAMILY, 0, &s) == FcResultMatch) out.family = reinterpret_cast<const char*>(s);
    FcPatternGetInteger(m, FC_INDEX, 0, &out.index);
    FcPatternGetInteger(m, FC_HINT_STYLE, 0, &out.hintstyle);
    FcPatternGetInteger(m, FC_LCD_FILTER, 0, &out.lcdfilter);
    FcPatternGetInteger(m, FC_RGBA, 0, &out.rgba);
    FcPatternGetBool(m, FC_ANTIALIAS, 0, &out.antialias);
    FcPatternGetBool(m, FC_HINTING, 0, &out.hinting);
    FcPatternGetBool(m, FC_AUTOHINT, 0, &out.autohint);
    FcPatternGetBool(m, FC_EMBEDDED_BITMAP, 0, &out.embeddedbitmap);
    FcPatternGetBool(m, FC_EMBOLDEN, 0, &out.embolden);
    FcPatternDestroy(m);
  }
  FcPatternDestroy(p);
  return out;
}

TEST(FontConfiguration, MatchesAsTheSystemsConfigurationWould) {
  RegisterPlatformFonts();
  FcConfig* system = FcInitLoadConfigAndFonts();  // a fresh copy of the system's, not made current
  ASSERT_NE(system, nullptr);
  // The stand-ins the layouts' faces map to, the faces of the pictures' text, and the toolkit's own
  // default (message boxes, help).
  const char* families[] = {"Tinos",        "Arimo",        "DejaVu Sans",      "Liberation Sans", "Liberation Mono",
                            "DejaVu Serif", "Liberation Serif", "Sans Serif"};
  for (const char* family : families)
    for (double pixels : {6.0, 7.0, 8.0, 11.0, 13.0, 16.0, 19.0, 24.0, 48.0})
      for (int weight : {FC_WEIGHT_REGULAR, FC_WEIGHT_BOLD})
        for (int slant : {FC_SLANT_ROMAN, FC_SLANT_ITALIC}) {
          const Match own = MatchIn(nullptr, family, pixels, weight, slant);
          const Match sys = MatchIn(system, family, pixels, weight, slant);
          const std::string at = std::string(family) + " " + std::to_string(pixels) + " " + std::to_string(weight) +
                                 " " + std::to_string(slant);
          EXPECT_FALSE(own.file.empty()) << at;
          EXPECT_EQ(own.file, sys.file) << at;
          EXPECT_EQ(own.family, sys.family) << at;
          EXPECT_EQ(own.index, sys.index) << at;
          EXPECT_EQ(own.hintstyle, sys.hintstyle) << at;
          EXPECT_EQ(own.lcdfilter, sys.lcdfilter) << at;
          EXPECT_EQ(own.rgba, sys.rgba) << at;
          EXPECT_EQ(own.antialias, sys.antialias) << at;
          EXPECT_EQ(own.hinting, sys.hinting) << at;
          EXPECT_EQ(own.autohint, sys.autohint) << at;
          EXPECT_EQ(own.embeddedbitmap, sys.embeddedbitmap) << at;
          EXPECT_EQ(own.embolden, sys.embolden) << at;
        }
  FcConfigDestroy(system);
}

TEST(FontConfiguration, UnhintedWidthsAndHeightsAreTheHintedFacesOwn) {
  RegisterPlatformFonts();
  const char* texts[] = {"Count and conquer", "&Play", "High scores", "Niveau 10", "Wählen Sie die Zahl",
                         "¿Sí o no?", "AVAWAYToTeLT", "fi ffi 0123456789", "Ús heit", "iiiiiiii WWWWWWW mmm"};
  for (const char* face : {"Tahoma", "Small Fonts", "Times New Roman", "System", "Arial", "Courier New", "Verdana"})
    for (int size : {5, 6, 7, 8, 9, 10, 12, 14, 16, 20, 27, 36})
      for (TFontStyles style : {TFontStyles(0), TFontStyles(fsBold), TFontStyles(fsItalic), TFontStyles(fsBold | fsItalic)}) {
        TFont f;
        f.Name = face;
        f.Size = size;
        f.Style = style;
        for (const char* text : texts)
          EXPECT_EQ(f.MeasureWidth(text), f.Metrics().horizontalAdvance(QString::fromUtf8(text)))
              << face << " " << size << " " << int(style) << " " << text;
        EXPECT_EQ(f.LineHeight(), f.Metrics().height()) << face << " " << size << " " << int(style);
      }
}

}  // namespace
