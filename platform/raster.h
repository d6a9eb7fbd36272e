#pragma once
// Pixel coverage of lines and polygons by the old GDI rules, clipped to a w x h surface.
// The callers paint; these only decide which pixels.
#include <functional>
#include <vector>

#include "platform/types.h"

// Pixels of the line from a to b: a is painted, b is not. Only pixels inside 0..w-1 x 0..h-1 are reported.
void RasterLine(TPoint a, TPoint b, int w, int h, const std::function<void(int x, int y)>& plot);

// Interior of the closed polygon, even-odd: a pixel belongs when the point (x, y) lies inside, where
// points on a left or top edge count as inside and points on a right or bottom edge as outside.
// Reports runs x0..x1-1 on row y, clipped to the surface.
void RasterPolygonFill(const std::vector<TPoint>& points, int w, int h,
                       const std::function<void(int y, int x0, int x1)>& span);
