/*
 * Adds a share of a fixed angle to the rotation read at the start, so skipped or repeated updates
 * do not pile up error.
 */
#include "engine/RotateBy.h"

#include <memory>

#include "engine/Node.h"

namespace vantorra {

std::shared_ptr<RotateBy> RotateBy::create(float duration, float degrees) {
  return std::make_shared<RotateBy>(duration, degrees);
}

void RotateBy::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  from_ = target->rotation();
}

void RotateBy::update(float t) {
  if (target_) target_->setRotation(from_ + by_ * t);
}

std::shared_ptr<Action> RotateBy::clone() const {
  return create(duration_, by_);
}

}  // namespace vantorra
