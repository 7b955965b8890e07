/*
 * An ease whose curve has no rate to set, so create() and clone() have nothing but the inner
 * action to pass on.
 */
#pragma once

#include <memory>

#include "engine/EaseAction.h"

namespace vantorra {

class EaseSineOut : public EaseAction {
 public:
  explicit EaseSineOut(std::shared_ptr<FiniteTimeAction> inner) : EaseAction(std::move(inner)) {}
  static std::shared_ptr<EaseSineOut> create(std::shared_ptr<FiniteTimeAction> inner);
  std::shared_ptr<Action> clone() const override;

 protected:
  float ease(float t) const override;
};

}  // namespace vantorra
