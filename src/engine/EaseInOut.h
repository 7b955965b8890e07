#pragma once

#include <memory>

#include "engine/EaseAction.h"

namespace vantorra {

// Slow start and end, halfway at half time.
class EaseInOut : public EaseAction {
 public:
  EaseInOut(std::shared_ptr<FiniteTimeAction> inner, float rate)
      : EaseAction(std::move(inner)), rate_(rate) {}
  static std::shared_ptr<EaseInOut> create(std::shared_ptr<FiniteTimeAction> inner, float rate);
  std::shared_ptr<Action> clone() const override;

 protected:
  float ease(float t) const override;
  float rate_;
};

}  // namespace vantorra
