/*
 * Fades a node's colour from the one it has at the start to a fixed one, channel by channel.
 */
#include "engine/TintTo.h"

#include <cstdint>
#include <memory>

#include "engine/Geometry.h"
#include "engine/Node.h"

namespace vantorra {

std::shared_ptr<TintTo> TintTo::create(float duration, Color3B to) {
  return std::make_shared<TintTo>(duration, to);
}

std::shared_ptr<TintTo> TintTo::create(float duration, uint8_t r, uint8_t g, uint8_t b) {
  return create(duration, Color3B{r, g, b});
}

void TintTo::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  // Read at the start, not at creation, so the fade begins from whatever colour the node has by
  // then.
  from_ = target->color();
}

void TintTo::update(float t) {
  if (!target_) return;
  // The end sets the exact colour, so neither rounding nor a t above 1 can miss it.
  if (t >= 1) {
    target_->setColor(to_);
    return;
  }
  target_->setColor(Color3B{lerpByte(from_.r, to_.r, t), lerpByte(from_.g, to_.g, t),
                            lerpByte(from_.b, to_.b, t)});
}

std::shared_ptr<Action> TintTo::clone() const {
  return create(duration_, to_);
}

}  // namespace vantorra
