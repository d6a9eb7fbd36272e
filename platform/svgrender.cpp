/*
 * Paints an SVG onto a transparent image at least one pixel wide and high.
 */
#include "platform/svgrender.h"

#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>

QImage RenderSvgPicture(const QString& source, int w, int h) {
  QSvgRenderer svg(source);
  if (!svg.isValid()) return {};
  // One side at 0 replaces both: 40 x 0 gives the default size.
  if (w <= 0 || h <= 0) {
    w = svg.defaultSize().width();
    h = svg.defaultSize().height();
  }
  QImage img(std::max(1, w), std::max(1, h), QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  QPainter p(&img);
  svg.render(&p);
  return img;
}
