/*
 * Collects shapes as triangles in node space and redraws them each frame. The shape methods turn
 * their arguments into point lists and let DrawPrimitives append the triangles to triangles_, so
 * calls add up until clear(). draw() leaves that list untouched: it writes a transformed and
 * tinted copy into drawn_ and hands it to the renderer in one call.
 */
#include "engine/DrawNode.h"

#include "engine/DrawPrimitives.h"

namespace vantorra {

void DrawNode::drawPoint(Vec2 p, float size, Color4B color) {
  DrawPrimitives::addSquare(triangles_, p, size, color);
}

void DrawNode::drawLine(Vec2 a, Vec2 b, float width, Color4B color) {
  const Vec2 ps[2] = {a, b};
  DrawPrimitives::addPolyline(triangles_, ps, 2, false, width, color);
}

void DrawNode::drawRect(Vec2 origin, Vec2 destination, float width, Color4B color) {
  const Vec2 ps[4] = {origin, {destination.x, origin.y}, destination, {origin.x, destination.y}};
  DrawPrimitives::addPolyline(triangles_, ps, 4, true, width, color);
}

void DrawNode::drawSolidRect(Vec2 origin, Vec2 destination, Color4B color) {
  // Corners run round the perimeter, as the fan in addConvex() needs; the result is two triangles,
  // six vertices.
  const Vec2 ps[4] = {origin, {destination.x, origin.y}, destination, {origin.x, destination.y}};
  DrawPrimitives::addConvex(triangles_, ps, 4, color);
}

void DrawNode::drawPoly(const std::vector<Vec2>& points, bool closed, float width, Color4B color) {
  DrawPrimitives::addPolyline(triangles_, points.data(), points.size(), closed, width, color);
}

void DrawNode::drawPolygon(const std::vector<Vec2>& points, Color4B fill, float borderWidth,
                           Color4B border) {
  DrawPrimitives::addConvex(triangles_, points.data(), points.size(), fill);
  // The outline is appended after the fill and is centred on the edges, so half its width lies
  // over the fill.
  if (borderWidth > 0)
    DrawPrimitives::addPolyline(triangles_, points.data(), points.size(), true, borderWidth,
                                border);
}

void DrawNode::drawSolidPolygon(const std::vector<Vec2>& points, Color4B fill) {
  DrawPrimitives::addConvex(triangles_, points.data(), points.size(), fill);
}

void DrawNode::drawQuadBezier(Vec2 origin, Vec2 control, Vec2 destination, unsigned segments,
                              float width, Color4B color) {
  std::vector<Vec2> curve;
  DrawPrimitives::quadBezierPoints(curve, origin, control, destination, segments);
  DrawPrimitives::addPolyline(triangles_, curve.data(), curve.size(), false, width, color);
}

void DrawNode::drawCubicBezier(Vec2 origin, Vec2 control1, Vec2 control2, Vec2 destination,
                               unsigned segments, float width, Color4B color) {
  std::vector<Vec2> curve;
  DrawPrimitives::cubicBezierPoints(curve, origin, control1, control2, destination, segments);
  DrawPrimitives::addPolyline(triangles_, curve.data(), curve.size(), false, width, color);
}

void DrawNode::draw(Renderer& renderer, const AffineTransform& transform, uint8_t opacity,
                    Color3B color) {
  if (triangles_.empty() || opacity == 0) return;
  // White at full opacity changes nothing, so the multiplications are skipped for it.
  bool tinted = !(color == colors::kWhite) || opacity < 255;
  // Shrinks as well as grows, so no vertices of an earlier, larger frame are left over.
  drawn_.resize(triangles_.size());
  for (size_t i = 0; i < triangles_.size(); ++i) {
    const Vertex& v = triangles_[i];
    Vertex& out = drawn_[i];
    out.position = transform.apply(v.position);
    out.uv = v.uv;
    out.color = v.color;
    if (tinted) {
      // The product is computed as int, so it can't overflow a byte: 200 tinted by 128 is 25600 /
      // 255, stored as 100.
      out.color.r = static_cast<uint8_t>(v.color.r * color.r / 255);
      out.color.g = static_cast<uint8_t>(v.color.g * color.g / 255);
      out.color.b = static_cast<uint8_t>(v.color.b * color.b / 255);
      out.color.a = static_cast<uint8_t>(v.color.a * opacity / 255);
    }
  }
  renderer.drawTriangles(nullptr, drawn_, blend_);
}

}  // namespace vantorra
