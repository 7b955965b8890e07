#pragma once

#include <array>
#include <memory>
#include <string>

#include "core/ui/VTLayer.h"

namespace vantorra {

class Label;
class Menu;
class MenuItemSprite;
class Node;
class PurchaseOil;

// Investment: the advertising and customer-service levels with their monthly cost, which grows
// with the network, the name value and service index they raise, and the fuel block with the
// tanks held, their fuel and the fuel purchase panel. The levels change Global only; the hub
// sends them when the screen closes.
class Investment : public VTLayer {
 public:
  static constexpr int kTouchPriority = -149;
  static constexpr int kMenuPriority = -150;
  static constexpr int kTopLevel = 4;
  static constexpr float kPanelFade = 0.3f;

  static std::shared_ptr<Investment> create() { return createScreen<Investment>(); }
  bool init() override;
  void updateView();

  void AdLevelMinus(Node* sender);
  void AdLevelPlus(Node* sender);
  void ServiceLevelMinus(Node* sender);
  void ServiceLevelPlus(Node* sender);
  void Purchase(Node* sender);
  void loadPurchaseOilVC();
  void showPurchaseOilVC(int show);
  void ClosePruchaseFuel(Node* sender);

  PurchaseOil* purchaseOil() const { return purchaseOil_.get(); }

  std::int32_t tanks = 0;
  std::int32_t advertisingCostShown = 0;
  std::int32_t serviceCostShown = 0;

  Label* nameValueLabel = nullptr;
  Label* serviceIndexLabel = nullptr;
  std::array<Label*, 2> levelNames{};  // advertising, customer service
  std::array<Label*, 2> costLabels{};
  Label* tankLabel = nullptr;
  Label* capacityLabel = nullptr;
  Label* holdingLabel = nullptr;
  Label* averagePriceLabel = nullptr;
  Label* noTankNotice = nullptr;
  std::array<Node*, 4> fuelRows{};  // the capacity and holding captions and values
  std::array<MenuItemSprite*, 2> minusButtons{};
  std::array<MenuItemSprite*, 2> plusButtons{};
  MenuItemSprite* purchaseButton = nullptr;
  Menu* menu = nullptr;

 private:
  void createLayout();
  void changeLevel(int which, int by);

  std::shared_ptr<PurchaseOil> purchaseOil_;
  std::string monthWord_;
};

// The line under the fuel held: "(Average Purchase Price : $650K/Mℓ)".
std::string averageFuelPriceText(std::int32_t price);
// The name of an investment level 0..4: "None" to "Extra High".
std::string investmentLevelName(std::int32_t level);

}  // namespace vantorra
