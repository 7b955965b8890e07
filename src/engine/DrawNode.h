#pragma once

#include <memory>
#include <vector>

#include "engine/Node.h"
#include "engine/Renderer.h"

namespace vantorra {

// A node that keeps the shapes it was given and draws them every frame until cleared. Shapes are
// in the node's space, widths too (they scale with the node). The node's opacity fades them and
// its colour tints them.
class DrawNode : public Node {
 public:
  static std::shared_ptr<DrawNode> create() { return std::make_shared<DrawNode>(); }

  void drawPoint(Vec2 p, float size, Color4B color);
  void drawLine(Vec2 a, Vec2 b, float width, Color4B color);
  void drawRect(Vec2 origin, Vec2 destination, float width, Color4B color);
  void drawSolidRect(Vec2 origin, Vec2 destination, Color4B color);
  void drawPoly(const std::vector<Vec2>& points, bool closed, float width, Color4B color);
  // Convex polygons: filled, then outlined when the border is wider than 0.
  void drawPolygon(const std::vector<Vec2>& points, Color4B fill, float borderWidth,
                   Color4B border);
  void drawSolidPolygon(const std::vector<Vec2>& points, Color4B fill);
  void drawQuadBezier(Vec2 origin, Vec2 control, Vec2 destination, unsigned segments, float width,
                      Color4B color);
  void drawCubicBezier(Vec2 origin, Vec2 control1, Vec2 control2, Vec2 destination,
                       unsigned segments, float width, Color4B color);
  void clear() { triangles_.clear(); }
  bool isEmpty() const { return triangles_.empty(); }

  BlendFunc blendFunc() const { return blend_; }
  void setBlendFunc(BlendFunc b) { blend_ = b; }

  void draw(Renderer& renderer, const AffineTransform& transform, uint8_t opacity,
            Color3B color) override;

 private:
  std::vector<Vertex> triangles_;  // node space
  std::vector<Vertex> drawn_;      // this frame's, in world space
  BlendFunc blend_ = blend::kAlpha;
};

}  // namespace vantorra
