#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/ui/VTLayer.h"
#include "engine/Renderer.h"

namespace vantorra {

class Renderer;
class RenderTexture;
class Texture2D;

// What the world map's two route layers share. Their lines are strokes between screen points,
// kept as one picture of the screen and a margin round it: a redraw is one geometry call, and
// while a finger moves the map the picture is moved and scaled as a whole, the margin showing what
// the gesture brings in until the lines are drawn anew at its end.
//
// A layer may draw its lines into the picture of the layer above it, under that layer's own: a
// frame then composes one picture however many layers there are.
//
// The picture may hold a backdrop under the lines, the map they lie on: while the picture covers
// the screen at its own scale, one quad then stands in for the map and the lines together.
class RouteLayer : public VTLayer {
 public:
  static constexpr Size kMargin{568, 320};

  bool init() override;

  // Adds one line from a to b (screen points), `width` points wide, in the colour at the layer's
  // line opacity. It shows once the layer's draw finishes.
  void addLine(Vec2 a, Vec2 b, float width, Color3B color);
  std::size_t lineCount() const { return vertices_.size() / kVerticesPerLine; }
  // The triangles of the lines, in the picture's points.
  const std::vector<Vertex>& lineVertices() const { return vertices_; }
  const std::shared_ptr<Texture2D>& strokeTexture() const { return stroke_; }
  // From now on this layer's lines go into the host's picture, under the host's own.
  void drawInto(RouteLayer* host);
  // Where the picture shows while the map moves under a finger: a line drawn at p shows at
  // scale·p + offset. A redraw puts it back at scale 1 and offset 0.
  void followView(float scale, Vec2 offset);
  float viewScale() const { return scaleX(); }
  Vec2 viewOffset() const { return position(); }
  // Draws the picture now when its lines changed (visiting the layer does it anyway).
  void updatePicture();
  // Draws what lies under the lines into the picture first, given the transform from the points
  // of this layer's parent to the picture's. It is drawn again with the lines: whatever moves it
  // must redraw them or move this layer with it.
  using Backdrop = std::function<void(Renderer&, const AffineTransform&)>;
  void setBackdrop(Backdrop backdrop) { backdrop_ = std::move(backdrop); }
  // The picture, backdrop and all, covers the whole layer where it now stands, unscaled.
  bool coversLayer() const;

  void visit(Renderer& renderer, const AffineTransform& parentTransform, uint8_t parentOpacity,
             Color3B parentColor) override;

 protected:
  static constexpr std::size_t kVerticesPerLine = 6;

  // A draw starts from no lines and ends by handing the new ones to the picture.
  void startLines();
  void finishLines();

  std::uint8_t lineOpacity = 255;

 private:
  void render();

  std::vector<Vertex> vertices_;
  std::vector<RouteLayer*> underlays_;
  RouteLayer* host_ = nullptr;
  std::shared_ptr<RenderTexture> picture_;
  // A white stroke whose edges fade out across its width, so that lines are smooth at any angle.
  std::shared_ptr<Texture2D> stroke_;
  Backdrop backdrop_;
  bool stale_ = true;
  int generation_ = -1;
};

}  // namespace vantorra
