#pragma once
// The platform's own header: the game's code never includes it (tests and benchmarks may).
// Pixel coverage of lines and polygons by the old GDI rules, clipped to a w x h surface.
// The callers paint; these only decide which pixels. They are templates so that the painting
// callback is inlined: each pixel costs a few additions, not a call.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/types.h"

namespace raster_detail {
using i64 = std::int64_t;
using i128 = __int128;  // products of two far-off coordinates overflow 64 bits

// The floor of num / den (den > 0) as a quotient and a remainder in 0..den-1.
inline void FloorDivMod(i128 num, i64 den, i64& q, i64& r) {
  i128 qq = num / den;
  i128 rr = num % den;
  if (rr < 0) {
    --qq;
    rr += den;
  }
  q = i64(qq);
  r = i64(rr);
}

// Steps i along the major axis that keep start + dir * i inside 0..size-1, within 0..count-1.
inline void StepRange(i64 start, int dir, i64 count, int size, i64& first, i64& last) {
  if (dir > 0) {
    first = std::max<i64>(0, -start);
    last = std::min<i64>(count, size - start);
  } else {
    first = std::max<i64>(0, start - size + 1);
    last = std::min<i64>(count, start + 1);
  }
}

// floor((c - step * i) / den) for i = first, first + 1, ...: one division to start, then
// additions (|step| <= den, so the remainder needs at most one correction per step).
class Walk {
 public:
  Walk(i64 c, i64 step, i64 den, i64 first) : step_(step), den_(den) {
    FloorDivMod(i128(c) - i128(step) * first, den, q_, r_);
  }
  i64 Value() const { return q_; }
  void Next() {
    r_ -= step_;
    if (r_ < 0) {
      r_ += den_;
      --q_;
    } else if (r_ >= den_) {
      r_ -= den_;
      ++q_;
    }
  }

 private:
  i64 step_, den_, q_ = 0, r_ = 0;
};
}  // namespace raster_detail

// Pixels of the line from a to b: a is painted, b is not. Only pixels inside 0..w-1 x 0..h-1 are
// reported, through plot(x, y).
template <class Plot>
void RasterLine(TPoint a, TPoint b, int w, int h, Plot&& plot) {
  using namespace raster_detail;
  if (w <= 0 || h <= 0) return;
  const i64 dx = i64(b.x) - a.x, dy = i64(b.y) - a.y;
  const i64 adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
  // Pixel i of the line lies i steps along the major axis; on the minor axis it is the exact position
  // rounded to the nearest pixel, a tie going to the smaller coordinate (the top or left pixel, as the
  // diamond rule has it), so a line covers the same pixels in either direction:
  //   minor(i) = start - floor((major - 2 * minorDelta * i) / (2 * major)).
  // Only the part of the line that can be visible is walked.
  if (adx >= ady) {
    if (adx == 0) return;  // a line to the start itself paints nothing
    const int sx = dx < 0 ? -1 : 1;
    i64 first, last;
    StepRange(a.x, sx, adx, w, first, last);
    if (first >= last) return;
    if (dy == 0) {
      if (a.y < 0 || a.y >= h) return;
      for (i64 i = first; i < last; ++i) plot(int(a.x + sx * i), a.y);
      return;
    }
    Walk walk(adx, 2 * dy, 2 * adx, first);
    for (i64 i = first; i < last; ++i, walk.Next()) {
      const i64 y = a.y - walk.Value();
      if (y >= 0 && y < h) plot(int(a.x + sx * i), int(y));
    }
  } else {
    const int sy = dy < 0 ? -1 : 1;
    i64 first, last;
    StepRange(a.y, sy, ady, h, first, last);
    if (first >= last) return;
    if (dx == 0) {
      if (a.x < 0 || a.x >= w) return;
      for (i64 i = first; i < last; ++i) plot(a.x, int(a.y + sy * i));
      return;
    }
    Walk walk(ady, 2 * dx, 2 * ady, first);
    for (i64 i = first; i < last; ++i, walk.Next()) {
      const i64 x = a.x - walk.Value();
      if (x >= 0 && x < w) plot(int(x), int(a.y + sy * i));
    }
  }
}

// Interior of the closed polygon, even-odd: a pixel belongs when the point (x, y) lies inside, where
// points on a left or top edge count as inside and points on a right or bottom edge as outside.
// Reports runs x0..x1-1 on row y, clipped to the surface, through span(y, x0, x1).
template <class Span>
void RasterPolygonFill(const std::vector<TPoint>& points, int w, int h, Span&& span) {
  using namespace raster_detail;
  const size_t n = points.size();
  if (n < 3 || w <= 0 || h <= 0) return;
  int ymin = points[0].y, ymax = points[0].y;
  for (const TPoint& p : points) {
    ymin = std::min(ymin, p.y);
    ymax = std::max(ymax, p.y);
  }
  const int yFrom = std::max(ymin, 0), yTo = std::min(ymax, h);  // rows yFrom..yTo-1
  if (yFrom >= yTo) return;
  // On row y an edge from top to bottom (top.y <= y < bottom.y: the top end counts, the bottom end
  // does not) crosses at the first whole x at or right of the exact crossing:
  //   x(y) = top.x - floor(-(y - top.y) * (bottom.x - top.x) / (bottom.y - top.y)).
  // Pixels from there are inside on a left edge and outside on a right edge. Each edge keeps that
  // floor as a quotient and a remainder and moves it on by one row with additions.
  struct Edge {
    int topY, bottomY;
    i64 x0, q, r, dq, dr, den;
  };
  std::vector<Edge> edges;
  edges.reserve(n);
  for (size_t k = 0; k < n; ++k) {
    const TPoint& p = points[k];
    const TPoint& q = points[(k + 1) % n];
    if (p.y == q.y) continue;
    const TPoint& top = p.y < q.y ? p : q;
    const TPoint& bottom = p.y < q.y ? q : p;
    if (bottom.y <= yFrom || top.y >= yTo) continue;
    Edge e{top.y, bottom.y, top.x, 0, 0, 0, 0, i64(bottom.y) - top.y};
    const i64 run = i64(bottom.x) - top.x;
    const int start = std::max(top.y, yFrom);
    FloorDivMod(-i128(i64(start) - top.y) * run, e.den, e.q, e.r);
    FloorDivMod(-i128(run), e.den, e.dq, e.dr);
    edges.push_back(e);
  }
  std::vector<i64> xs;
  xs.reserve(edges.size());
  for (int y = yFrom; y < yTo; ++y) {
    xs.clear();
    for (Edge& e : edges) {
      if (y < e.topY || y >= e.bottomY) continue;
      xs.push_back(e.x0 - e.q);
      e.q += e.dq;
      e.r += e.dr;
      if (e.r >= e.den) {
        e.r -= e.den;
        ++e.q;
      }
    }
    std::sort(xs.begin(), xs.end());
    for (size_t k = 0; k + 1 < xs.size(); k += 2) {
      const i64 x0 = std::max<i64>(xs[k], 0), x1 = std::min<i64>(xs[k + 1], w);
      if (x0 < x1) span(y, int(x0), int(x1));
    }
  }
}
