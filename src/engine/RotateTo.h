#pragma once

#include <memory>

#include "engine/IntervalAction.h"

namespace vantorra {

class Node;

// Turns to an angle (degrees, clockwise) the short way round, and ends exactly at that angle:
// from 350 to 10 it turns 20 degrees forward, not 340 back.
class RotateTo : public IntervalAction {
 public:
  RotateTo(float duration, float degrees) : IntervalAction(duration), to_(degrees) {}
  static std::shared_ptr<RotateTo> create(float duration, float degrees);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  std::shared_ptr<Action> clone() const override;

 private:
  float to_;
  float from_ = 0;
  float turn_ = 0;
};

}  // namespace vantorra
