#pragma once

#include <memory>

#include "engine/IntervalAction.h"

namespace vantorra {

class Node;

// The wrapped action's progress bent by a curve that starts at 0 and ends at 1.
class EaseAction : public IntervalAction {
 public:
  explicit EaseAction(std::shared_ptr<FiniteTimeAction> inner);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  void stop() override;
  const std::shared_ptr<FiniteTimeAction>& inner() const { return inner_; }

 protected:
  virtual float ease(float t) const = 0;
  std::shared_ptr<FiniteTimeAction> inner_;
};

}  // namespace vantorra
