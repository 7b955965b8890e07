#pragma once

#include "engine/FiniteTimeAction.h"

namespace vantorra {

class Node;

class IntervalAction : public FiniteTimeAction {
 public:
  explicit IntervalAction(float duration) : FiniteTimeAction(duration) {}
  void startWithTarget(Node* target) override;
  // The first step shows the start (t = 0); each later step advances by its dt.
  void step(float dt) override;
  bool isDone() const override { return elapsed_ + duration_ * kBoundarySlack >= duration_; }
  float elapsed() const { return static_cast<float>(elapsed_); }

 protected:
  // Double: long actions summed from many short frames must not drift.
  double elapsed_ = 0;
  bool firstTick_ = true;
};

}  // namespace vantorra
