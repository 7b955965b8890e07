#pragma once

#include <cstdint>
#include <memory>

#include "engine/Geometry.h"
#include "engine/Layer.h"

namespace vantorra {

class Renderer;

// A layer filled with one colour. Its opacity is its own: children keep theirs.
class LayerColor : public Layer {
 public:
  LayerColor();
  static std::shared_ptr<LayerColor> create(Color4B color);
  static std::shared_ptr<LayerColor> create(Color4B color, float width, float height);
  void draw(Renderer& renderer, const AffineTransform& transform, uint8_t opacity,
            Color3B color) override;
};

}  // namespace vantorra
