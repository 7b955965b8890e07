/*
 * Builds fades to full opacity; running one is left entirely to the base class.
 */
#include "engine/FadeIn.h"

#include <memory>

namespace vantorra {

std::shared_ptr<FadeIn> FadeIn::create(float duration) {
  return std::make_shared<FadeIn>(duration);
}

std::shared_ptr<Action> FadeIn::clone() const {
  return create(duration_);
}

}  // namespace vantorra
