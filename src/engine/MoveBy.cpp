/*
 * Moves the target by an offset from where it stood at the start: from (10, 0) with a delta of
 * (100, 0), t = 0.5 gives (60, 0).
 */
#include "engine/MoveBy.h"

#include <memory>

#include "engine/Node.h"

namespace vantorra {

std::shared_ptr<MoveBy> MoveBy::create(float duration, Vec2 delta) {
  return std::make_shared<MoveBy>(duration, delta);
}

void MoveBy::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  from_ = target->position();
}

void MoveBy::update(float t) {
  if (target_) target_->setPosition(from_ + delta_ * t);
}

std::shared_ptr<Action> MoveBy::clone() const {
  return create(duration_, delta_);
}

}  // namespace vantorra
