/*
 * Makes the target invisible when the action runs; without a target, update() does nothing.
 */
#include "engine/Hide.h"

#include <memory>

#include "engine/Node.h"

namespace vantorra {

std::shared_ptr<Hide> Hide::create() {
  return std::make_shared<Hide>();
}

void Hide::update(float) {
  if (target_) target_->setVisible(false);
}

std::shared_ptr<Action> Hide::clone() const {
  return create();
}

}  // namespace vantorra
