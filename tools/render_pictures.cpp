// The build's picture step: renders every SVG picture at its own size, once, to a PNG that the
// program carries as a resource, so the start does not render them. Fails when a PNG would not
// give back exactly the pixels the program would render itself.
//   render_pictures OUTDIR picture.svg...
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <cstdio>

#include "platform/font.h"
#include "platform/svgrender.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: render_pictures OUTDIR picture.svg...\n");
    return 2;
  }
  RegisterPlatformFonts();  // the pictures' text is drawn in the program's fonts
  const QDir out(QString::fromLocal8Bit(argv[1]));
  QDir().mkpath(out.path());
  int inexact = 0;
  for (int i = 2; i < argc; ++i) {
    const QString svg = QString::fromLocal8Bit(argv[i]);
    const QImage picture = RenderSvgPicture(svg, 0, 0);
    const QString png = out.filePath(QFileInfo(svg).completeBaseName() + ".png");
    if (picture.isNull() || !picture.save(png, "PNG")) {
      std::fprintf(stderr, "cannot render %s to %s\n", argv[i], qPrintable(png));
      return 1;
    }
    if (QImage(png).convertToFormat(QImage::Format_ARGB32_Premultiplied) != picture) {
      std::fprintf(stderr, "%s: the PNG does not keep the exact pixels\n", argv[i]);
      ++inexact;
    }
  }
  return inexact ? 1 : 0;
}
