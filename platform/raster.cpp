#include "platform/raster.h"

#include <algorithm>
#include <cstdint>

namespace {
using i64 = std::int64_t;
using i128 = __int128;  // products of two far-off coordinates overflow 64 bits

i64 FloorDiv(i128 num, i64 den) {  // den > 0
  i128 q = num / den;
  if (num % den != 0 && num < 0) --q;
  return i64(q);
}

// Steps i along the major axis that keep start + dir * i inside 0..size-1, within 0..count-1.
void StepRange(i64 start, int dir, i64 count, int size, i64& first, i64& last) {
  if (dir > 0) {
    first = std::max<i64>(0, -start);
    last = std::min<i64>(count, size - start);
  } else {
    first = std::max<i64>(0, start - size + 1);
    last = std::min<i64>(count, start + 1);
  }
}
}  // namespace

void RasterLine(TPoint a, TPoint b, int w, int h, const std::function<void(int x, int y)>& plot) {
  if (w <= 0 || h <= 0) return;
  const i64 dx = i64(b.x) - a.x, dy = i64(b.y) - a.y;
  const i64 adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
  // Pixel i of the line lies i steps along the major axis; on the minor axis it is the exact position
  // rounded to the nearest pixel, a tie going to the smaller coordinate (the top or left pixel, as the
  // diamond rule has it), so a line covers the same pixels in either direction. Computing each
  // pixel from i lets the loop cover only the part of the line that can be visible.
  if (adx >= ady) {
    if (adx == 0) return;  // a line to the start itself paints nothing
    const int sx = dx < 0 ? -1 : 1;
    i64 first, last;
    StepRange(a.x, sx, adx, w, first, last);
    for (i64 i = first; i < last; ++i) {
      const i64 y = a.y - FloorDiv(adx - 2 * i128(dy) * i, 2 * adx);
      if (y >= 0 && y < h) plot(int(a.x + sx * i), int(y));
    }
  } else {
    const int sy = dy < 0 ? -1 : 1;
    i64 first, last;
    StepRange(a.y, sy, ady, h, first, last);
    for (i64 i = first; i < last; ++i) {
      const i64 x = a.x - FloorDiv(ady - 2 * i128(dx) * i, 2 * ady);
      if (x >= 0 && x < w) plot(int(x), int(a.y + sy * i));
    }
  }
}

void RasterPolygonFill(const std::vector<TPoint>& points, int w, int h,
                       const std::function<void(int y, int x0, int x1)>& span) {
  const size_t n = points.size();
  if (n < 3 || w <= 0 || h <= 0) return;
  int ymin = points[0].y, ymax = points[0].y;
  for (const TPoint& p : points) {
    ymin = std::min(ymin, p.y);
    ymax = std::max(ymax, p.y);
  }
  const int yFrom = std::max(ymin, 0), yTo = std::min(ymax, h);  // rows yFrom..yTo-1
  std::vector<i64> xs;
  for (int y = yFrom; y < yTo; ++y) {
    xs.clear();
    for (size_t k = 0; k < n; ++k) {
      const TPoint& p = points[k];
      const TPoint& q = points[(k + 1) % n];
      if (p.y == q.y) continue;
      const TPoint& top = p.y < q.y ? p : q;
      const TPoint& bottom = p.y < q.y ? q : p;
      if (y < top.y || y >= bottom.y) continue;  // the top end counts, the bottom end does not
      // The first whole x at or right of the crossing: pixels from there are inside on a left edge,
      // pixels from there are outside on a right edge.
      const i128 num = i128(i64(y) - top.y) * (i64(bottom.x) - top.x);
      const i64 den = i64(bottom.y) - top.y;
      xs.push_back(top.x - FloorDiv(-num, den));
    }
    std::sort(xs.begin(), xs.end());
    for (size_t k = 0; k + 1 < xs.size(); k += 2) {
      const i64 x0 = std::max<i64>(xs[k], 0), x1 = std::min<i64>(xs[k + 1], w);
      if (x0 < x1) span(y, int(x0), int(x1));
    }
  }
}
