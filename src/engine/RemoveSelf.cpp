#include "engine/RemoveSelf.h"

#include <memory>

#include "engine/Node.h"

namespace vantorra {

std::shared_ptr<RemoveSelf> RemoveSelf::create() {
  return std::make_shared<RemoveSelf>();
}

void RemoveSelf::update(float) {
  // The clean-up stops this action too, so nothing here may be used after the call.
  if (Node* node = target_) node->removeFromParent(true);
}

std::shared_ptr<Action> RemoveSelf::clone() const {
  return create();
}

}  // namespace vantorra
