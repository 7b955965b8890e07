#pragma once

#include <memory>
#include <vector>

#include "engine/Menu.h"

namespace vantorra {

// A menu inside a scrolling list: at its creator's priority, never swallowing, and a touch that
// travelled more than kTapSlop points on either axis is a drag, which activates nothing.
class ScrollMenu : public Menu {
 public:
  static constexpr float kTapSlop = 10;

  ScrollMenu();
  static std::shared_ptr<ScrollMenu> create(int priority = 0);
  static std::shared_ptr<ScrollMenu> createWithArray(std::vector<std::shared_ptr<MenuItem>> items);

  bool touchBegan(Touch& touch) override;
  void touchEnded(Touch& touch) override;

  Vec2 touchStart() const { return start_; }
  Vec2 touchEnd() const { return end_; }

 private:
  Vec2 start_;
  Vec2 end_;
};

}  // namespace vantorra
