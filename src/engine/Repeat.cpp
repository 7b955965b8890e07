/*
 * Plays an inner action back to back inside one interval by turning overall progress into rounds,
 * whole and part. Starting resets the round count, each update finishes the rounds that progress
 * has passed and then places the current one, and stopping ends a round left open.
 */
#include "engine/Repeat.h"

#include <algorithm>
#include <memory>

#include "engine/Node.h"

namespace vantorra {

// A null action gives zero times, so update's loop never reaches a null inner_.
Repeat::Repeat(std::shared_ptr<FiniteTimeAction> action, unsigned times)
    : IntervalAction(action ? action->duration() * static_cast<float>(times) : 0),
      inner_(std::move(action)),
      times_(inner_ ? times : 0) {}

std::shared_ptr<Repeat> Repeat::create(std::shared_ptr<FiniteTimeAction> action, unsigned times) {
  return std::make_shared<Repeat>(std::move(action), times);
}

void Repeat::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  completed_ = 0;
  innerStarted_ = false;
}

void Repeat::update(float t) {
  if (!target_) return;
  const unsigned run = runs();
  // Rounds passed, whole and part.
  const double rounds = static_cast<double>(t) * times_;
  const double reached = reachedAt(t, rounds, times_);
  while (completed_ < times_) {
    if (!innerStarted_) {
      innerStarted_ = true;
      inner_->startWithTarget(target_);
    }
    // With 3 times and t at 0.5, rounds is 1.5: one round is finished, then the next starts at
    // 0.5.
    if (reached - completed_ >= 1) {
      inner_->update(1);
      if (runs() != run) return;
      innerStarted_ = false;
      ++completed_;
      inner_->stop();
      continue;
    }
    inner_->update(static_cast<float>(std::clamp(rounds - completed_, 0.0, 1.0)));
    return;
  }
}

void Repeat::stop() {
  if (innerStarted_) {
    innerStarted_ = false;
    inner_->stop();
  }
  IntervalAction::stop();
}

std::shared_ptr<Action> Repeat::clone() const {
  return create(cloneAction(inner_), times_);
}

}  // namespace vantorra
