#pragma once

#include <memory>

#include "engine/EaseAction.h"

namespace vantorra {

// Slow end: t to the power of 1 / rate.
class EaseOut : public EaseAction {
 public:
  EaseOut(std::shared_ptr<FiniteTimeAction> inner, float rate)
      : EaseAction(std::move(inner)), rate_(rate) {}
  static std::shared_ptr<EaseOut> create(std::shared_ptr<FiniteTimeAction> inner, float rate);
  std::shared_ptr<Action> clone() const override;

 protected:
  float ease(float t) const override;
  float rate_;
};

}  // namespace vantorra
