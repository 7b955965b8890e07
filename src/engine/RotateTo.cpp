/*
 * Finds the signed shortest turn at the start, then moves along it from the starting angle.
 */
#include "engine/RotateTo.h"

#include <cmath>
#include <memory>

#include "engine/Node.h"

namespace vantorra {

std::shared_ptr<RotateTo> RotateTo::create(float duration, float degrees) {
  return std::make_shared<RotateTo>(duration, degrees);
}

void RotateTo::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  from_ = target->rotation();
  // The shortest turn, in [-180, 180).
  float turn = std::fmod(to_ - from_, 360.0f);
  // From 10 to 350 the remainder 340 becomes -20.
  if (turn >= 180) turn -= 360;
  if (turn < -180) turn += 360;
  turn_ = turn;
}

void RotateTo::update(float t) {
  // From 350 to 10 the sum would end at 370, so the end sets to_ itself.
  if (target_) target_->setRotation(t >= 1 ? to_ : from_ + turn_ * t);
}

std::shared_ptr<Action> RotateTo::clone() const {
  return create(duration_, to_);
}

}  // namespace vantorra
