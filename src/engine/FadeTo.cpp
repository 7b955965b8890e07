/*
 * Moves a node's opacity in a straight line from a captured start to a fixed end.
 */
#include "engine/FadeTo.h"

#include <cstdint>
#include <memory>

#include "engine/Geometry.h"
#include "engine/Node.h"

namespace vantorra {

std::shared_ptr<FadeTo> FadeTo::create(float duration, uint8_t opacity) {
  return std::make_shared<FadeTo>(duration, opacity);
}

void FadeTo::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  // Read at start, so a clone needs only the end value.
  from_ = target->opacity();
}

void FadeTo::update(float t) {
  if (target_) target_->setOpacity(t >= 1 ? to_ : lerpByte(from_, to_, t));
}

std::shared_ptr<Action> FadeTo::clone() const {
  return create(duration_, to_);
}

}  // namespace vantorra
