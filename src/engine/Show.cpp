/*
 * Makes the target visible in one step: update ignores its progress and does nothing without a
 * target.
 */
#include "engine/Show.h"

#include <memory>

#include "engine/Node.h"

namespace vantorra {

std::shared_ptr<Show> Show::create() {
  return std::make_shared<Show>();
}

void Show::update(float) {
  if (target_) target_->setVisible(true);
}

std::shared_ptr<Action> Show::clone() const {
  return create();
}

}  // namespace vantorra
