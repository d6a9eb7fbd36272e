#include "platform/font_configuration.h"

#include <fontconfig/fontconfig.h>

namespace {
// The stand-in faces and the faces of the pictures' text (the other faces of their folders left
// out), and what Debian's configuration does to those faces: slight hinting, antialiasing where
// asked, the default LCD filter, no hinting for DejaVu Sans and Serif under 7.5 pixels, an
// emboldened or slanted regular face where a face has no bold or italic of its own, and a family
// that is not there (the toolkit's own "Sans Serif") served as sans-serif. Loading the whole system
// configuration (some fifty files and every installed face) cost a fifth of the start.
constexpr char kConfiguration[] = R"(<?xml version="1.0"?>
<fontconfig>
  <dir>/usr/share/fonts/truetype/croscore</dir>
  <dir>/usr/share/fonts/truetype/dejavu</dir>
  <dir>/usr/share/fonts/truetype/liberation2</dir>
  <selectfont>
    <rejectfont>
      <glob>/usr/share/fonts/truetype/croscore/Cousine-*</glob>
      <glob>/usr/share/fonts/truetype/dejavu/DejaVuMath*</glob>
      <glob>/usr/share/fonts/truetype/dejavu/DejaVuSans-ExtraLight.ttf</glob>
      <glob>/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed*</glob>
      <glob>/usr/share/fonts/truetype/dejavu/DejaVuSansMono*</glob>
      <glob>/usr/share/fonts/truetype/dejavu/DejaVuSerifCondensed*</glob>
    </rejectfont>
  </selectfont>
  <cachedir>/var/cache/fontconfig</cachedir>
  <cachedir prefix="xdg">fontconfig</cachedir>
  <match target="pattern">
    <edit name="hintstyle" mode="append"><const>hintslight</const></edit>
    <edit name="antialias" mode="append"><bool>true</bool></edit>
    <edit name="lcdfilter" mode="append"><const>lcddefault</const></edit>
  </match>
  <match target="font">
    <test name="family"><string>DejaVu Sans</string></test>
    <test compare="less" name="pixelsize"><double>7.5</double></test>
    <edit name="hinting"><bool>false</bool></edit>
  </match>
  <match target="font">
    <test name="family"><string>DejaVu Serif</string></test>
    <test compare="less" name="pixelsize"><double>7.5</double></test>
    <edit name="hinting"><bool>false</bool></edit>
  </match>
  <match target="font">
    <test name="slant"><const>roman</const></test>
    <test target="pattern" name="slant" compare="not_eq"><const>roman</const></test>
    <edit name="matrix" mode="assign">
      <times><name>matrix</name><matrix><double>1</double><double>0.2</double><double>0</double><double>1</double></matrix></times>
    </edit>
    <edit name="slant" mode="assign"><const>oblique</const></edit>
    <edit name="embeddedbitmap" mode="assign"><bool>false</bool></edit>
  </match>
  <match target="font">
    <test name="weight" compare="less_eq"><const>medium</const></test>
    <test target="pattern" name="weight" compare="more_eq"><const>bold</const></test>
    <edit name="embolden" mode="assign"><bool>true</bool></edit>
    <edit name="weight" mode="assign"><const>bold</const></edit>
  </match>
  <match target="pattern">
    <test qual="all" name="family" compare="not_eq"><string>sans-serif</string></test>
    <test qual="all" name="family" compare="not_eq"><string>serif</string></test>
    <test qual="all" name="family" compare="not_eq"><string>monospace</string></test>
    <edit name="family" mode="append_last"><string>sans-serif</string></edit>
  </match>
  <alias><family>sans-serif</family><prefer><family>DejaVu Sans</family></prefer></alias>
  <alias><family>serif</family><prefer><family>DejaVu Serif</family></prefer></alias>
</fontconfig>
)";
}  // namespace

void UseOwnFontConfiguration() {
  static bool done = false;
  if (done) return;
  done = true;
  FcConfig* config = FcConfigCreate();
  if (!config) return;
  if (FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(kConfiguration), FcTrue) &&
      FcConfigBuildFonts(config))
    FcConfigSetCurrent(config);  // takes its own reference
  FcConfigDestroy(config);
}
