/*
 * Holds progress back early on by raising it to a power: with rate 2, half the time gives 0.25.
 */
#include "engine/EaseIn.h"

#include <cmath>
#include <memory>

namespace vantorra {

std::shared_ptr<EaseIn> EaseIn::create(std::shared_ptr<FiniteTimeAction> inner, float rate) {
  return std::make_shared<EaseIn>(std::move(inner), rate);
}

float EaseIn::ease(float t) const {
  return std::pow(t, rate_);
}

std::shared_ptr<Action> EaseIn::clone() const {
  return create(cloneAction(inner_), rate_);
}

}  // namespace vantorra
