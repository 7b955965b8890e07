/*
 * Assembles a control button from one background, a one-space title and the caller's touch
 * settings.
 */
#include "core/ui/CustomControlButton.h"

#include "core/ui/Builders.h"
#include "engine/Label.h"

namespace vantorra {

std::shared_ptr<CustomControlButton> CustomControlButton::create(std::shared_ptr<Node> background,
                                                                 int priority) {
  auto button = std::make_shared<CustomControlButton>();
  // Only the normal state is given a background here; the pointer is moved, so `background` is
  // empty afterwards.
  button->setBackground(State::kNormal, std::move(background));
  // A blank title: the button is its background alone.
  button->setTitleLabel(Label::create(" ", kLabelFont, 1));
  button->setTouchPriority(priority);
  button->setSwallowsTouches(false);
  return button;
}

}  // namespace vantorra
