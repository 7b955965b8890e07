#pragma once

#include <memory>

#include "engine/EaseAction.h"

namespace vantorra {

// Slow start: t to the power of rate.
class EaseIn : public EaseAction {
 public:
  EaseIn(std::shared_ptr<FiniteTimeAction> inner, float rate)
      : EaseAction(std::move(inner)), rate_(rate) {}
  static std::shared_ptr<EaseIn> create(std::shared_ptr<FiniteTimeAction> inner, float rate);
  std::shared_ptr<Action> clone() const override;

 protected:
  float ease(float t) const override;
  float rate_;
};

}  // namespace vantorra
