#pragma once

#include <memory>

#include "engine/IntervalAction.h"

namespace vantorra {

class Node;

// The action `times` times in a row, each time from the state the last one left.
class Repeat : public IntervalAction {
 public:
  Repeat(std::shared_ptr<FiniteTimeAction> action, unsigned times);
  static std::shared_ptr<Repeat> create(std::shared_ptr<FiniteTimeAction> action, unsigned times);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  void stop() override;
  std::shared_ptr<Action> clone() const override;

 private:
  std::shared_ptr<FiniteTimeAction> inner_;
  unsigned times_;
  unsigned completed_ = 0;
  bool innerStarted_ = false;
};

}  // namespace vantorra
