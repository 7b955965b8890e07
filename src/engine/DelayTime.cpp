/*
 * Creates and copies delays; a clone takes only the duration, so it starts afresh.
 */
#include "engine/DelayTime.h"

#include <memory>

namespace vantorra {

std::shared_ptr<DelayTime> DelayTime::create(float duration) {
  return std::make_shared<DelayTime>(duration);
}

std::shared_ptr<Action> DelayTime::clone() const {
  return create(duration_);
}

}  // namespace vantorra
