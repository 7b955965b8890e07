/*
 * Builds fades down to zero opacity; a clone carries over only the duration.
 */
#include "engine/FadeOut.h"

#include <memory>

namespace vantorra {

std::shared_ptr<FadeOut> FadeOut::create(float duration) {
  return std::make_shared<FadeOut>(duration);
}

std::shared_ptr<Action> FadeOut::clone() const {
  return create(duration_);
}

}  // namespace vantorra
