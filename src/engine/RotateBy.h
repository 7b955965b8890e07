#pragma once

#include <memory>

#include "engine/IntervalAction.h"

namespace vantorra {

class Node;

// Turns by an angle (degrees, clockwise; more than a full turn allowed). The node's rotation is
// never wrapped: a spinner repeating "by 360" can hand its angle on to the next spinner.
class RotateBy : public IntervalAction {
 public:
  RotateBy(float duration, float degrees) : IntervalAction(duration), by_(degrees) {}
  static std::shared_ptr<RotateBy> create(float duration, float degrees);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  std::shared_ptr<Action> clone() const override;

 private:
  float by_;
  float from_ = 0;
};

}  // namespace vantorra
