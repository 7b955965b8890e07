#pragma once

#include <memory>

#include "engine/IntervalAction.h"

namespace vantorra {

class Node;

// Multiplies the scale the node has when the action starts.
class ScaleBy : public IntervalAction {
 public:
  ScaleBy(float duration, float fx, float fy) : IntervalAction(duration), byX_(fx), byY_(fy) {}
  static std::shared_ptr<ScaleBy> create(float duration, float factor);
  static std::shared_ptr<ScaleBy> create(float duration, float fx, float fy);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  std::shared_ptr<Action> clone() const override;

 private:
  float byX_, byY_;
  float fromX_ = 1, fromY_ = 1;
};

}  // namespace vantorra
