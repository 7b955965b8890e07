#pragma once

#include <memory>

#include "core/ui/VTLayer.h"

namespace vantorra {

class Label;
class MenuItemSprite;

// The asking price of an aircraft offered on the used market, kept in Global::sellPrice: it opens
// at 80 % of the aircraft's value and steps down by 100 while it stays above 60 %.
class SetSellPrice : public VTLayer {
 public:
  static constexpr int kTouchPriority = -153;
  static constexpr int kMenuPriority = -154;

  // For an aircraft of this value.
  static std::shared_ptr<SetSellPrice> create(std::int32_t value) {
    return createScreen<SetSellPrice>(value);
  }
  explicit SetSellPrice(std::int32_t value) : value_(value) {}
  bool init() override;

  void updateView();
  void Minus();
  void Plus();
  // The aircraft's value changed with the month: a price the new range no longer holds opens
  // again at the top of it.
  void revalue(std::int32_t value);
  std::int32_t value() const { return value_; }

  Label* titleLabel = nullptr;
  Label* promptLabel = nullptr;
  Label* warningLabel = nullptr;
  Label* priceLabel = nullptr;
  MenuItemSprite* minusButton = nullptr;
  MenuItemSprite* plusButton = nullptr;
  MenuItemSprite* cancelButton = nullptr;
  MenuItemSprite* okButton = nullptr;

 private:
  void createLayout();
  std::int32_t value_ = 0;
};

}  // namespace vantorra
