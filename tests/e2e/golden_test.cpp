// Every window's pixels in both colour modes at the 70 % window size, compared with the pictures
// kept in tests/golden/. The windows are opened as a person opens them and each is captured as it
// first shows; the battle's armies come from the fake clock's fixed start, so they are always the same.
//
// After a deliberate change of how the windows look, make the pictures anew with `make golden`
// (it runs this test with ZANBOR_UPDATE_GOLDEN=1, which writes the pictures instead of comparing).
// A failed comparison leaves the window as it showed in golden-actual/ of the folder the test ran in.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QWidget>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "battle/battle_screen.h"
#include "dialogs/high_score_window.h"
#include "dialogs/level_dialog.h"
#include "dialogs/options_dialog.h"
#include "program.h"
#include "settings/first_settings.h"
#include "shell/welcome_screen.h"
#include "shell/main_menu.h"

#ifndef ZANBOR_GOLDEN_DIR
#error "ZANBOR_GOLDEN_DIR names the folder of the golden pictures"
#endif

namespace e2e {
namespace {

// Where the test was started; the program's run moves into a temporary folder.
const QString StartFolder = QDir::currentPath();

bool Updating() {
  const char* v = std::getenv("ZANBOR_UPDATE_GOLDEN");
  return v && *v && std::string(v) != "0";
}

// The window's own pixels (its client area, with the menu bar where it has one).
QImage Shot(const TForm* form) { return form->Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32); }

void ExpectGolden(const TForm* form, const std::string& name) {
  SCOPED_TRACE(name);
  ASSERT_TRUE(form && form->Visible) << name << " does not show";
  const QImage actual = Shot(form);
  const QString file = QStringLiteral(ZANBOR_GOLDEN_DIR "/") + QString::fromStdString(name) + ".png";
  if (Updating()) {
    QDir().mkpath(QStringLiteral(ZANBOR_GOLDEN_DIR));
    ASSERT_TRUE(actual.save(file, "PNG")) << "cannot write " << file.toStdString();
    return;
  }
  const QImage expected = QImage(file).convertToFormat(QImage::Format_RGB32);
  auto keep = [&] {
    const QString folder = StartFolder + QStringLiteral("/golden-actual");
    QDir().mkpath(folder);
    actual.save(folder + "/" + QString::fromStdString(name) + ".png", "PNG");
  };
  ASSERT_FALSE(expected.isNull()) << "no golden picture " << file.toStdString() << " (make golden)";
  if (expected.size() != actual.size()) {
    keep();
    FAIL() << "size " << actual.width() << "x" << actual.height() << ", golden " << expected.width() << "x"
           << expected.height();
  }
  int differing = 0, firstX = -1, firstY = -1;
  for (int y = 0; y < actual.height(); ++y) {
    const auto* a = reinterpret_cast<const QRgb*>(actual.constScanLine(y));
    const auto* e = reinterpret_cast<const QRgb*>(expected.constScanLine(y));
    for (int x = 0; x < actual.width(); ++x)
      if (a[x] != e[x] && differing++ == 0) {
        firstX = x;
        firstY = y;
      }
  }
  if (differing) keep();
  EXPECT_EQ(differing, 0) << "pixels differ, the first at (" << firstX << ", " << firstY << ")";
}

class Golden : public ::testing::TestWithParam<int> {};

TEST_P(Golden, EveryWindowLooksAsKept) {
  const int colours = GetParam();
  const std::string mode = colours == 1 ? "-16" : "-256";
  TSettingsRecord settings = FirstSettingsRecord();
  settings.Language = 1;
  settings.ScreenSize = 3;
  settings.ColorMode = colours;
  QApplication::setCursorFlashTime(0);  // an edit's cursor stays on instead of blinking
  Program p(settings);
  p.Start();
  ExpectGolden(FormBegin, "welcome" + mode);
  p.Click(FormBegin->Button3);
  TFormP& m = *FormP;
  ExpectGolden(&m, "menu" + mode);

  if (!p.ClickFirstShown({m.CmIzqa, m.SpeedButtonPlay1})) p.Key(Qt::Key_1, Qt::AltModifier);
  ExpectGolden(FormLevel, "level" + mode);
  p.Key(Qt::Key_Escape);
  ASSERT_FALSE(FormLevel->Visible);

  if (!p.ClickFirstShown({m.botonou, m.SpeedButtonOptions})) p.Menu(m.Key->Caption());
  ExpectGolden(FormOptions, "options" + mode);
  p.Key(Qt::Key_Escape);
  ASSERT_FALSE(FormOptions->Visible);

  if (!p.ClickFirstShown({m.botonsu, m.SpeedButtonHscores})) p.Menu(m.HighScores1->Caption());
  ExpectGolden(FormHs, "highscores" + mode);
  p.Key(Qt::Key_Return);
  ASSERT_FALSE(FormHs->Visible);

  if (!p.ClickFirstShown({m.CmIzqa, m.SpeedButtonPlay1})) p.Key(Qt::Key_1, Qt::AltModifier);
  // The battle's numbers come from the clock at its start: the same clock whatever ran before.
  p.Clock().now = std::max<std::uint32_t>(p.Clock().now, 100'000'000);
  for (int i = 0; i < 3 && !(FormM && FormM->Visible); ++i) p.Key(Qt::Key_Return);
  ExpectGolden(FormM, "battle" + mode);
}

INSTANTIATE_TEST_SUITE_P(ColourModes, Golden, ::testing::Values(1, 2),
                         [](const auto& info) { return info.param == 1 ? "Colours16" : "Colours256"; });

}  // namespace
}  // namespace e2e
