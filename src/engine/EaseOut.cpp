/*
 * Runs ahead early on by taking a root of the progress: with rate 2, a quarter of the time gives
 * 0.5.
 */
#include "engine/EaseOut.h"

#include <cmath>
#include <memory>

namespace vantorra {

std::shared_ptr<EaseOut> EaseOut::create(std::shared_ptr<FiniteTimeAction> inner, float rate) {
  return std::make_shared<EaseOut>(std::move(inner), rate);
}

float EaseOut::ease(float t) const {
  return std::pow(t, 1 / rate_);
}

std::shared_ptr<Action> EaseOut::clone() const {
  return create(cloneAction(inner_), rate_);
}

}  // namespace vantorra
