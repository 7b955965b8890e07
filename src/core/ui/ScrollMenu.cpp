/*
 * Decides at the end of a touch whether it was a tap or a drag, and passes it on to Menu as ended
 * or as cancelled.
 */
#include "core/ui/ScrollMenu.h"
#include "engine/Touch.h"

namespace vantorra {

ScrollMenu::ScrollMenu() {
  setSwallowsTouches(false);
}

std::shared_ptr<ScrollMenu> ScrollMenu::create(int priority) {
  auto menu = std::make_shared<ScrollMenu>();
  menu->setTouchPriority(priority);
  return menu;
}

std::shared_ptr<ScrollMenu> ScrollMenu::createWithArray(
    std::vector<std::shared_ptr<MenuItem>> items) {
  auto menu = create(0);
  for (auto& item : items) menu->addItem(std::move(item));
  return menu;
}

bool ScrollMenu::touchBegan(Touch& touch) {
  start_ = touch.location;
  return Menu::touchBegan(touch);
}

void ScrollMenu::touchEnded(Touch& touch) {
  end_ = touch.location;
  Vec2 d = end_ - start_;
  // Only the start and end points count, each axis alone: a move of (10, -10) is still a tap, (0,
  // 10.5) is a drag.
  if (d.x > kTapSlop || d.y > kTapSlop || d.x < -kTapSlop || d.y < -kTapSlop) {
    Menu::touchCancelled(touch);
  } else {
    Menu::touchEnded(touch);
  }
}

}  // namespace vantorra
