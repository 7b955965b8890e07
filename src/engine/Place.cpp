/*
 * Puts the target at a fixed point in one step, whatever time update() is given.
 */
#include "engine/Place.h"

#include <memory>

#include "engine/Node.h"

namespace vantorra {

std::shared_ptr<Place> Place::create(Vec2 p) {
  return std::make_shared<Place>(p);
}

void Place::update(float) {
  if (target_) target_->setPosition(position_);
}

std::shared_ptr<Action> Place::clone() const {
  return create(position_);
}

}  // namespace vantorra
