/*
 * Fills the layer's content rectangle with one colour. create() splits the Color4B between the
 * node's colour and opacity, and draw() joins the two again from the values it is handed.
 */
#include "engine/LayerColor.h"

#include <cstdint>
#include <memory>

#include "engine/Director.h"
#include "engine/Renderer.h"

namespace vantorra {

LayerColor::LayerColor() = default;

std::shared_ptr<LayerColor> LayerColor::create(Color4B color) {
  Size s = Director::instance().winSize();
  return create(color, s.width, s.height);
}

std::shared_ptr<LayerColor> LayerColor::create(Color4B color, float width, float height) {
  auto layer = std::make_shared<LayerColor>();
  layer->setColor(Color3B{color.r, color.g, color.b});
  layer->setOpacity(color.a);
  layer->setContentSize(Size(width, height));
  return layer;
}

void LayerColor::draw(Renderer& renderer, const AffineTransform& transform, uint8_t opacity,
                      Color3B color) {
  if (opacity == 0) return;
  Size s = contentSize();
  Color4B c{color.r, color.g, color.b, opacity};
  // Each corner is transformed by itself, in order round the rectangle, so a rotated or skewed
  // layer keeps its true outline.
  renderer.drawSolidPolygon(
      {transform.apply(Vec2(0, 0)), transform.apply(Vec2(s.width, 0)),
       transform.apply(Vec2(s.width, s.height)), transform.apply(Vec2(0, s.height))},
      c);
}

}  // namespace vantorra
