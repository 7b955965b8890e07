#pragma once

#include "engine/FiniteTimeAction.h"

namespace vantorra {

class Node;

// An action that happens at once, on its first step.
class InstantAction : public FiniteTimeAction {
 public:
  InstantAction() : FiniteTimeAction(0) {}
  void startWithTarget(Node* target) override {
    FiniteTimeAction::startWithTarget(target);
    done_ = false;
  }
  void step(float) override {
    done_ = true;
    update(1);
  }
  bool isDone() const override { return done_; }

 private:
  bool done_ = false;
};

}  // namespace vantorra
