#pragma once

#include <memory>

#include "core/ui/VTLayer.h"

namespace vantorra {

class Label;
class Menu;
class MenuItemSprite;
class Sprite;

// The last step of an order: how many aircraft, what they cost now and every month, and a normal
// or an urgent delivery. Opened over an OrderConfirmHost; the two order buttons go to the order
// hub, which checks the money and sends the order.
class ConfirmBuyPlane : public VTLayer {
 public:
  static constexpr int kTouchPriority = -153;
  static constexpr int kMenuPriority = -154;
  static constexpr int kTutorialStep = 13;
  static constexpr int kDeliveryMinutes = 30;

  static std::shared_ptr<ConfirmBuyPlane> create() { return createScreen<ConfirmBuyPlane>(); }
  bool init() override;

  void updateView();
  void Minus();
  void Plus();
  void Cancel();

  int maxQuantity() const;

  Label* titleLabel = nullptr;
  Label* modelNameLabel = nullptr;
  Label* deliveryCaption = nullptr;
  Label* deliveryValue = nullptr;
  Label* quantityCaption = nullptr;
  Label* quantityValue = nullptr;
  MenuItemSprite* minusButton = nullptr;
  MenuItemSprite* plusButton = nullptr;
  Label* totalCaption = nullptr;
  Label* totalValue = nullptr;
  Sprite* creditIcon = nullptr;
  Label* thirdCaption = nullptr;
  Label* thirdValue = nullptr;
  Label* questionLabel = nullptr;
  MenuItemSprite* cancelButton = nullptr;
  MenuItemSprite* normalButton = nullptr;
  MenuItemSprite* urgentButton = nullptr;
  int menuPriority = kMenuPriority;
  int touchPriority = kTouchPriority;

 private:
  void createLayout();
  void setTexts();
  void applyTutorial();
};

// The leased aircraft of the own fleet: those worth 0.
int leasedPlaneCount(const Global& global);

}  // namespace vantorra
