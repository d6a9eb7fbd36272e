// The build's picture step: renders every SVG picture once at its own size and writes its pixels as
// the program holds them (premultiplied 32-bit ARGB, after a 16-byte header: "ZPIC", width, height,
// 0, little-endian). The program carries them uncompressed as resources and takes them as they lie,
// so its start neither renders nor decodes a picture.
//   render_pictures OUTDIR picture.svg...
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QtEndian>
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
  for (int i = 2; i < argc; ++i) {
    const QString svg = QString::fromLocal8Bit(argv[i]);
    const QImage picture = RenderSvgPicture(svg, 0, 0);
    QFile file(out.filePath(QFileInfo(svg).completeBaseName() + ".argb"));
    if (picture.isNull() || !file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
      std::fprintf(stderr, "cannot render %s to %s\n", argv[i], qPrintable(file.fileName()));
      return 1;
    }
    uchar header[16] = {'Z', 'P', 'I', 'C'};
    qToLittleEndian<quint32>(quint32(picture.width()), header + 4);
    qToLittleEndian<quint32>(quint32(picture.height()), header + 8);
    qToLittleEndian<quint32>(0, header + 12);
    bool ok = file.write(reinterpret_cast<const char*>(header), sizeof header) == qint64(sizeof header);
    for (int y = 0; ok && y < picture.height(); ++y)
      ok = file.write(reinterpret_cast<const char*>(picture.constScanLine(y)), qint64(picture.width()) * 4) ==
           qint64(picture.width()) * 4;
    if (!ok || !file.flush()) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
      return 1;
    }
  }
  return 0;
}
