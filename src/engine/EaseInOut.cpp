/*
 * Joins two mirrored power curves at the midpoint.
 */
#include "engine/EaseInOut.h"

#include <cmath>
#include <memory>

namespace vantorra {

std::shared_ptr<EaseInOut> EaseInOut::create(std::shared_ptr<FiniteTimeAction> inner, float rate) {
  return std::make_shared<EaseInOut>(std::move(inner), rate);
}

float EaseInOut::ease(float t) const {
  // With rate 2, t = 0.25 becomes 0.5 and gives 0.125; t = 0.75 becomes 1.5 and gives 0.875.
  t *= 2;
  if (t < 1) return 0.5f * std::pow(t, rate_);
  return 1 - 0.5f * std::pow(2 - t, rate_);
}

std::shared_ptr<Action> EaseInOut::clone() const {
  return create(cloneAction(inner_), rate_);
}

}  // namespace vantorra
