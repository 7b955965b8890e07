/*
 * Moves a node's scale in a straight line from the value it has at the start to a fixed goal, each
 * axis by itself.
 */
#include "engine/ScaleTo.h"

#include <memory>

#include "engine/Geometry.h"
#include "engine/Node.h"

namespace vantorra {

std::shared_ptr<ScaleTo> ScaleTo::create(float duration, float scale) {
  return create(duration, scale, scale);
}

std::shared_ptr<ScaleTo> ScaleTo::create(float duration, float sx, float sy) {
  return std::make_shared<ScaleTo>(duration, sx, sy);
}

void ScaleTo::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  fromX_ = target->scaleX();
  fromY_ = target->scaleY();
}

void ScaleTo::update(float t) {
  if (!target_) return;
  // The goal is set directly, so the final scale does not depend on rounding in lerp.
  if (t >= 1)
    target_->setScale(toX_, toY_);
  else
    target_->setScale(lerp(fromX_, toX_, t), lerp(fromY_, toY_, t));
}

std::shared_ptr<Action> ScaleTo::clone() const {
  return create(duration_, toX_, toY_);
}

}  // namespace vantorra
