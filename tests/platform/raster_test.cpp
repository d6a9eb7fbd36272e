// The line and polygon coverage walk their rows and columns with additions; here they are checked
// against the plain formulas, one exact division per pixel, over lines and polygons of every slope,
// direction and size, near the surface and far off it.
#include "platform/raster.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <tuple>
#include <vector>

namespace {
using i64 = std::int64_t;
using i128 = __int128;

i64 FloorDiv(i128 num, i64 den) {
  i128 q = num / den;
  if (num % den != 0 && num < 0) --q;
  return i64(q);
}

std::vector<std::tuple<int, int>> ReferenceLine(TPoint a, TPoint b, int w, int h) {
  std::vector<std::tuple<int, int>> out;
  const i64 dx = i64(b.x) - a.x, dy = i64(b.y) - a.y;
  const i64 adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
  // Pixel i lies i steps along the major axis; only the steps onto the surface are looked at.
  if (adx >= ady) {
    if (adx == 0) return out;
    const int sx = dx < 0 ? -1 : 1;
    for (int x = 0; x < w; ++x) {
      const i64 i = (x - i64(a.x)) * sx;
      if (i < 0 || i >= adx) continue;
      const i64 y = a.y - FloorDiv(adx - 2 * i128(dy) * i, 2 * adx);
      if (y >= 0 && y < h) out.emplace_back(x, int(y));
    }
  } else {
    const int sy = dy < 0 ? -1 : 1;
    for (int y = 0; y < h; ++y) {
      const i64 i = (y - i64(a.y)) * sy;
      if (i < 0 || i >= ady) continue;
      const i64 x = a.x - FloorDiv(ady - 2 * i128(dx) * i, 2 * ady);
      if (x >= 0 && x < w) out.emplace_back(int(x), y);
    }
  }
  return out;
}

std::vector<std::tuple<int, int, int>> ReferenceFill(const std::vector<TPoint>& points, int w, int h) {
  std::vector<std::tuple<int, int, int>> out;
  const size_t n = points.size();
  for (int y = 0; y < h; ++y) {
    std::vector<i64> xs;
    for (size_t k = 0; k < n; ++k) {
      const TPoint& p = points[k];
      const TPoint& q = points[(k + 1) % n];
      if (p.y == q.y) continue;
      const TPoint& top = p.y < q.y ? p : q;
      const TPoint& bottom = p.y < q.y ? q : p;
      if (y < top.y || y >= bottom.y) continue;
      const i128 num = i128(i64(y) - top.y) * (i64(bottom.x) - top.x);
      xs.push_back(top.x - FloorDiv(-num, i64(bottom.y) - top.y));
    }
    std::sort(xs.begin(), xs.end());
    for (size_t k = 0; k + 1 < xs.size(); k += 2) {
      const i64 x0 = std::max<i64>(xs[k], 0), x1 = std::min<i64>(xs[k + 1], w);
      if (x0 < x1) out.emplace_back(y, int(x0), int(x1));
    }
  }
  return out;
}

struct Random {
  std::uint64_t s = 0x9E3779B97F4A7C15ull;
  std::uint32_t Next() {
    s ^= s << 13;
    s ^= s >> 7;
    s ^= s << 17;
    return std::uint32_t(s >> 11);
  }
  // Mostly near the surface, sometimes far off it, now and then at the ends of int.
  int Coordinate(int size) {
    switch (Next() % 8) {
      case 0: return int(Next() % 2 ? INT_MIN + Next() % 4 : INT_MAX - Next() % 4);
      case 1: return int(i64(Next() % 2000001) - 1000000);
      default: return int(i64(Next() % std::uint32_t(3 * size)) - size);
    }
  }
};

TEST(Raster, LinesCoverThePixelsOfTheExactFormula) {
  Random rnd;
  const int sizes[][2] = {{40, 30}, {7, 200}, {1, 1}, {300, 5}};
  for (int k = 0; k < 20000; ++k) {
    const int w = sizes[k % 4][0], h = sizes[k % 4][1];
    const TPoint a{rnd.Coordinate(w), rnd.Coordinate(h)}, b{rnd.Coordinate(w), rnd.Coordinate(h)};
    std::vector<std::tuple<int, int>> got;
    RasterLine(a, b, w, h, [&](int x, int y) { got.emplace_back(x, y); });
    std::vector<std::tuple<int, int>> expected = ReferenceLine(a, b, w, h);
    std::sort(got.begin(), got.end());
    std::sort(expected.begin(), expected.end());
    ASSERT_EQ(got, expected) << "(" << a.x << "," << a.y << ") to (" << b.x << "," << b.y << ") on " << w << "x" << h;
  }
}

TEST(Raster, PolygonsFillTheRunsOfTheExactFormula) {
  Random rnd;
  const int sizes[][2] = {{40, 30}, {9, 60}, {2, 3}};
  for (int k = 0; k < 5000; ++k) {
    const int w = sizes[k % 3][0], h = sizes[k % 3][1];
    std::vector<TPoint> points(3 + rnd.Next() % 6);
    for (TPoint& p : points) p = {rnd.Coordinate(w), rnd.Coordinate(h)};
    std::vector<std::tuple<int, int, int>> got;
    RasterPolygonFill(points, w, h, [&](int y, int x0, int x1) { got.emplace_back(y, x0, x1); });
    ASSERT_EQ(got, ReferenceFill(points, w, h)) << "case " << k;
  }
}

}  // namespace
