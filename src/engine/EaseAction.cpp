/*
 * Drives an inner action of the same duration with bent progress, pinning both ends to exactly 0
 * and 1 whatever ease() would return there.
 */
#include "engine/EaseAction.h"

#include <memory>

#include "engine/Node.h"

namespace vantorra {

// The base is initialised first, so duration() is read before `inner` is moved from.
EaseAction::EaseAction(std::shared_ptr<FiniteTimeAction> inner)
    : IntervalAction(inner ? inner->duration() : 0), inner_(std::move(inner)) {}

void EaseAction::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  if (inner_) inner_->startWithTarget(target);
}

void EaseAction::update(float t) {
  if (!target_ || !inner_) return;
  inner_->update(t <= 0 ? 0.0f : t >= 1 ? 1.0f : ease(t));
}

void EaseAction::stop() {
  if (inner_ && target_) inner_->stop();
  IntervalAction::stop();
}

}  // namespace vantorra
