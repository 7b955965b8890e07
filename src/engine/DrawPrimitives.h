#pragma once

#include <vector>

#include "engine/Geometry.h"
#include "engine/Renderer.h"

namespace vantorra {

// Lines, curves, rectangles, polygons and points for a node's draw(), given the renderer and the
// node's transform: points are in the node's space, colours carry alpha, and widths are in points
// of the design screen (stretched with the window like everything else, but not by the node's
// scale). Everything one node draws this way goes to the screen as one draw.
//
//   void Bar::draw(Renderer& r, const AffineTransform& t, uint8_t opacity, Color3B) {
//     DrawPrimitives draw(r, t, opacity);
//     draw.setColor(Color4B{255, 194, 61, 255});
//     draw.setLineWidth(2);
//     draw.quadBezier({0, 0}, {-8, 8}, {0, 16}, 50);
//   }
class DrawPrimitives {
 public:
  // The opacity fades every colour (the node's displayed opacity, as draw() is given it).
  DrawPrimitives(Renderer& renderer, const AffineTransform& transform, uint8_t opacity = 255);

  void setColor(Color4B color) { color_ = color; }
  Color4B color() const { return color_; }
  void setLineWidth(float points) { lineWidth_ = points; }
  float lineWidth() const { return lineWidth_; }
  void setPointSize(float points) { pointSize_ = points; }

  void point(Vec2 p);
  void points(const std::vector<Vec2>& ps);
  void line(Vec2 a, Vec2 b);
  // The outline of the rectangle with these opposite corners.
  void rect(Vec2 origin, Vec2 destination);
  void solidRect(Vec2 origin, Vec2 destination);
  void solidRect(Vec2 origin, Vec2 destination, Color4B color);
  // Joined lines through the points, back to the first when closed.
  void poly(const std::vector<Vec2>& ps, bool closed);
  // Filled; convex polygons only (as a fan from the first point).
  void solidPoly(const std::vector<Vec2>& ps, Color4B color);
  void quadBezier(Vec2 origin, Vec2 control, Vec2 destination, unsigned segments);
  void cubicBezier(Vec2 origin, Vec2 control1, Vec2 control2, Vec2 destination, unsigned segments);

  // --- shape builders, for any space: triangles appended to `out`
  // Lines of the given width with mitred joins, so that joints neither gap nor overlap.
  static void addPolyline(std::vector<Vertex>& out, const Vec2* input, size_t count, bool closed,
                          float width, Color4B color);
  static void addConvex(std::vector<Vertex>& out, const Vec2* ps, size_t count, Color4B color);
  static void addSquare(std::vector<Vertex>& out, Vec2 centre, float size, Color4B color);
  // segments + 1 points from origin to destination.
  static void quadBezierPoints(std::vector<Vec2>& out, Vec2 origin, Vec2 control, Vec2 destination,
                               unsigned segments);
  static void cubicBezierPoints(std::vector<Vec2>& out, Vec2 origin, Vec2 control1, Vec2 control2,
                                Vec2 destination, unsigned segments);

 private:
  Color4B faded(Color4B c) const;
  // Transforms into the scratch list of points.
  const std::vector<Vec2>& world(const Vec2* ps, size_t count);
  void lineThrough(const Vec2* ps, size_t count, bool closed);
  void send();

  Renderer& renderer_;
  AffineTransform transform_;
  uint8_t opacity_;
  Color4B color_{255, 255, 255, 255};
  float lineWidth_ = 1;
  float pointSize_ = 1;
};

}  // namespace vantorra
