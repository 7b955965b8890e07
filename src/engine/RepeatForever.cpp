/*
 * Drives an inner action round after round from its own clock, as there is no overall end to
 * measure progress against. Each step finishes the rounds whose time has passed, restarts the
 * action and then places it within the current round.
 */
#include "engine/RepeatForever.h"

#include <algorithm>
#include <memory>

#include "engine/Node.h"

namespace vantorra {

std::shared_ptr<RepeatForever> RepeatForever::create(std::shared_ptr<FiniteTimeAction> action) {
  return std::make_shared<RepeatForever>(std::move(action));
}

void RepeatForever::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  elapsed_ = 0;
  firstTick_ = true;
  if (inner_) inner_->startWithTarget(target);
}

void RepeatForever::step(float dt) {
  if (!target_ || !inner_) return;
  const unsigned run = runs();
  // As with interval actions, the first frame shows the start.
  if (firstTick_)
    firstTick_ = false;
  else
    elapsed_ += dt;
  const double d = inner_->duration();
  if (d <= 0) {
    inner_->update(1);
    if (runs() != run) return;
    inner_->stop();
    inner_->startWithTarget(target_);
    return;
  }
  while (elapsed_ + d * FiniteTimeAction::kBoundarySlack >= d) {
    inner_->update(1);
    if (runs() != run) return;
    inner_->stop();
    // The slack can end a round slightly early, and the floor at 0 keeps that from going negative.
    // With d at 0.5, 1.2 seconds ends two rounds and leaves 0.2.
    elapsed_ = std::max(elapsed_ - d, 0.0);
    inner_->startWithTarget(target_);
  }
  inner_->update(static_cast<float>(elapsed_ / d));
}

void RepeatForever::stop() {
  if (inner_ && target_) inner_->stop();
  Action::stop();
}

std::shared_ptr<Action> RepeatForever::clone() const {
  return create(cloneAction(inner_));
}

}  // namespace vantorra
