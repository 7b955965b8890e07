/*
 * Moves the target in a straight line from its position at the start to a fixed point.
 */
#include "engine/MoveTo.h"

#include <memory>

#include "engine/Geometry.h"
#include "engine/Node.h"

namespace vantorra {

std::shared_ptr<MoveTo> MoveTo::create(float duration, Vec2 to) {
  return std::make_shared<MoveTo>(duration, to);
}

void MoveTo::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  from_ = target->position();
}

void MoveTo::update(float t) {
  if (!target_) return;
  // From t = 1 on the end point itself is set, so rounding in lerp() cannot leave the node beside
  // it.
  target_->setPosition(t >= 1 ? to_ : Vec2(lerp(from_.x, to_.x, t), lerp(from_.y, to_.y, t)));
}

std::shared_ptr<Action> MoveTo::clone() const {
  return create(duration_, to_);
}

}  // namespace vantorra
