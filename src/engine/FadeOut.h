/*
 * Fades a node from its current opacity to 0, with FadeTo doing the work.
 */
#pragma once

#include <memory>

#include "engine/FadeTo.h"

namespace vantorra {

class FadeOut : public FadeTo {
 public:
  explicit FadeOut(float duration) : FadeTo(duration, 0) {}
  static std::shared_ptr<FadeOut> create(float duration);
  std::shared_ptr<Action> clone() const override;
};

}  // namespace vantorra
