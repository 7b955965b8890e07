#pragma once

#include <memory>

#include "engine/ScaleTo.h"

namespace vantorra {

class Node;

// Scales by factors of the scale the node has when the action starts.
class ScaleBy : public ScaleTo {
 public:
  ScaleBy(float duration, float fx, float fy) : ScaleTo(duration, fx, fy), byX_(fx), byY_(fy) {}
  static std::shared_ptr<ScaleBy> create(float duration, float factor);
  static std::shared_ptr<ScaleBy> create(float duration, float fx, float fy);
  void startWithTarget(Node* target) override;
  std::shared_ptr<Action> clone() const override;

 private:
  float byX_, byY_;
};

}  // namespace vantorra
