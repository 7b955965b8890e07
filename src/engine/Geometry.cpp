/*
 * Computes rectangle overlaps, inverse transforms and the upright boxes around transformed
 * rectangles, all from plain floats without shared state.
 */
#include "engine/Geometry.h"

#include <algorithm>

namespace vantorra {

Rect Rect::intersection(const Rect& o) const {
  float x0 = std::max(minX(), o.minX());
  float y0 = std::max(minY(), o.minY());
  float x1 = std::min(maxX(), o.maxX());
  float y1 = std::min(maxY(), o.maxY());
  // Touching edges give an empty result too, though intersects() counts them as meeting.
  if (x1 <= x0 || y1 <= y0) return Rect(x0, y0, 0, 0);
  return Rect(x0, y0, x1 - x0, y1 - y0);
}

AffineTransform AffineTransform::inverse() const {
  float det = a * d - b * c;
  // A transform that flattens the plane, such as scaling(0, 1), has no inverse; identity avoids
  // dividing by zero.
  if (det == 0) return identity();
  float inv = 1.0f / det;
  return {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
}

Rect AffineTransform::apply(const Rect& r) const {
  Vec2 p[4] = {apply(Vec2(r.minX(), r.minY())), apply(Vec2(r.maxX(), r.minY())),
               apply(Vec2(r.minX(), r.maxY())), apply(Vec2(r.maxX(), r.maxY()))};
  float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
  for (const auto& q : p) {
    x0 = std::min(x0, q.x);
    x1 = std::max(x1, q.x);
    y0 = std::min(y0, q.y);
    y1 = std::max(y1, q.y);
  }
  return Rect(x0, y0, x1 - x0, y1 - y0);
}

}  // namespace vantorra
