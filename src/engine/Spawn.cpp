/*
 * Runs its parts side by side on one target, starting them together at the first update rather
 * than in startWithTarget. A part that reaches its own end is stopped once and then skipped while
 * the longer ones go on.
 */
#include "engine/Spawn.h"

#include <algorithm>
#include <memory>

#include "engine/Node.h"

namespace vantorra {

Spawn::Spawn(FiniteActions parts) : PartsAction(std::move(parts)) {
  float longest = 0;
  for (const auto& p : parts_) longest = std::max(longest, p->duration());
  duration_ = longest;
}

void Spawn::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  ended_.assign(parts_.size(), false);
  started_ = false;
}

void Spawn::update(float t) {
  if (!target_) return;
  const unsigned run = runs();
  if (!started_) {
    started_ = true;
    for (auto& p : parts_) p->startWithTarget(target_);
  }
  const double now = static_cast<double>(t) * duration_;
  const double reached = reachedAt(t, now, duration_);
  for (size_t i = 0; i < parts_.size(); ++i) {
    if (ended_[i]) continue;
    std::shared_ptr<FiniteTimeAction> part = parts_[i];
    double d = part->duration();
    // At 2 seconds into the run a part of 4 seconds gets 0.5.
    float local = reached >= d ? 1.0f : static_cast<float>(now / d);
    part->update(local);
    // Leaves before ended_ is touched, as those flags may already belong to a new run.
    if (runs() != run) return;
    if (local >= 1) {
      ended_[i] = true;
      part->stop();
    }
  }
}

void Spawn::stop() {
  if (started_) {
    for (size_t i = 0; i < parts_.size(); ++i) {
      if (ended_[i]) continue;
      // Marked before the call, so a nested stop passes over this part.
      ended_[i] = true;
      parts_[i]->stop();
    }
  }
  IntervalAction::stop();
}

}  // namespace vantorra
