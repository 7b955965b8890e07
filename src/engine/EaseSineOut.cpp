/*
 * Follows the first quarter of a sine wave, quick at first and flat at the end: a third of the
 * time gives 0.5.
 */
#include "engine/EaseSineOut.h"

#include <cmath>
#include <memory>
#include <numbers>

namespace vantorra {

std::shared_ptr<EaseSineOut> EaseSineOut::create(std::shared_ptr<FiniteTimeAction> inner) {
  return std::make_shared<EaseSineOut>(std::move(inner));
}

float EaseSineOut::ease(float t) const {
  return std::sin(t * std::numbers::pi_v<float> / 2);
}

std::shared_ptr<Action> EaseSineOut::clone() const {
  return create(cloneAction(inner_));
}

}  // namespace vantorra
