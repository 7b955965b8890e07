#pragma once

#include <array>
#include <memory>

#include "core/ui/VTLayer.h"

namespace vantorra {

class Label;
class MenuItemSprite;
class Node;
class Sprite;

// The new aircraft on lease this turn, in one list: the selected model's picture and figures,
// its down payment and monthly cost; Lease hands it to the order hub.
class LeasePlane : public VTLayer {
 public:
  static constexpr int kTouchPriority = -151;
  static constexpr int kMenuPriority = -152;
  static constexpr int kHelpTopic = 4;
  static constexpr int kRows = 9;

  static std::shared_ptr<LeasePlane> create() { return createScreen<LeasePlane>(); }
  bool init() override;

  void initSelectButton();
  void ModelButtonAnimation();
  void ModelSelect(Node* sender);
  void updateView();

  Sprite* modelPicture = nullptr;
  Label* titleLabel = nullptr;
  Label* modelNameLabel = nullptr;
  Label* seatsCaption = nullptr;
  // seats, class, cruise speed, range, length, height, wing span, fuel efficiency
  std::array<Label*, 8> values{};
  Label* downPaymentValue = nullptr;
  Label* monthlyCostValue = nullptr;
  MenuItemSprite* leaseButton = nullptr;
  std::array<MenuItemSprite*, kRows> modelButtons{};
  int leasableCount = 0;
  int modelRow = 0;

 private:
  void createLayout();
  void setTexts();

  std::array<Label*, 8> captions_{};
  Label* priceHeading_ = nullptr;
  Label* downPaymentCaption_ = nullptr;
  Label* monthlyCostCaption_ = nullptr;
};

}  // namespace vantorra
