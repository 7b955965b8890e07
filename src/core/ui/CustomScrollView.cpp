/*
 * Makes a scroll view whose touches, once taken, still go on to later handlers.
 */
#include "core/ui/CustomScrollView.h"

namespace vantorra {

std::shared_ptr<CustomScrollView> CustomScrollView::create(int priority) {
  auto view = std::make_shared<CustomScrollView>();
  view->setTouchPriority(priority);
  view->setSwallowsTouches(false);
  return view;
}

}  // namespace vantorra
