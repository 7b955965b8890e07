#pragma once

#include <memory>

#include "engine/FadeTo.h"

namespace vantorra {

// To full opacity from the current one (set 0 first to fade in from nothing).
class FadeIn : public FadeTo {
 public:
  explicit FadeIn(float duration) : FadeTo(duration, 255) {}
  static std::shared_ptr<FadeIn> create(float duration);
  std::shared_ptr<Action> clone() const override;
};

}  // namespace vantorra
