#include "engine/IntervalAction.h"

#include <algorithm>

#include "engine/Node.h"

namespace vantorra {

void IntervalAction::startWithTarget(Node* target) {
  FiniteTimeAction::startWithTarget(target);
  elapsed_ = 0;
  firstTick_ = true;
}

void IntervalAction::step(float dt) {
  // The first frame only starts the clock, so an action begins where it was set up.
  if (firstTick_) {
    firstTick_ = false;
    elapsed_ = 0;
  } else {
    elapsed_ += dt;
  }
  // Done and t = 1 go together, so the last part of a sequence runs on the frame that ends it.
  float t = isDone() ? 1.0f : static_cast<float>(elapsed_ / duration_);
  update(std::clamp(t, 0.0f, 1.0f));
}

}  // namespace vantorra
