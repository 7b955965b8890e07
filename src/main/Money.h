#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/ui/VTLayer.h"

namespace vantorra {

class Global;
class Label;
class Menu;
class MenuItemSprite;
class Sprite;

// The strip across the top of the main game screen: the company in view with its logo, the
// player's credits and cash, the company's value, the month and the time left until the next
// turn, and the mail and notice buttons with their "new" marks. It owns no data: every refresh
// reads the shared state.
class Money : public VTLayer {
 public:
  static constexpr int kTouchPriority = -163;
  static constexpr int kMenuPriority = -164;
  static constexpr int kZOrder = 10000;

  static std::shared_ptr<Money> create() { return createScreen<Money>(); }
  bool init() override;

  // Everything but the time left; after any change of cash, credits, the company in view or the
  // new-mail and new-notice flags.
  void updateView();
  // Once a second: the time left until the next turn, in whole minutes rounded up.
  void updateTurnoverLeftTime();

  Label* companyNameLabel = nullptr;
  Label* creditsLabel = nullptr;
  Label* cashLabel = nullptr;
  Label* companyValueLabel = nullptr;
  Label* dateLabel = nullptr;
  Label* leftTimeLabel = nullptr;
  Sprite* logo = nullptr;
  MenuItemSprite* mailButton = nullptr;
  MenuItemSprite* noticeButton = nullptr;
  Sprite* newMailMark = nullptr;
  Sprite* newNoticeMark = nullptr;

 private:
  void createLayout();
  void showLogo(int slot);

  Menu* menu_ = nullptr;
};

// The time left from `now` to the turn at `next`, rounded up to whole minutes and never
// negative: "h:mm".
std::string turnLeftTimeText(std::int64_t now, std::int64_t next);

}  // namespace vantorra
