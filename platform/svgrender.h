#pragma once
// The platform's own header: the game's code never includes it (tests and benchmarks may).
// Rendering an SVG picture to pixels: the one way the program and the build's picture step both do it.
#include <QImage>
#include <QString>

// Renders the SVG at `source` (a file or resource path) at w x h pixels (0: its own size), premultiplied
// ARGB on transparent; a null image when it cannot be read.
QImage RenderSvgPicture(const QString& source, int w, int h);
