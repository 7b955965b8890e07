#pragma once

#include <memory>
#include <string>

#include "airports/AirportPanel.h"

namespace vantorra {

class Sprite;

// The pop-up in which the player sets the number of check-in counters, offices or fuel tanks at
// the hub's airport place (Global::facilityKind 1, 2 or 4), seeing the usage the new count
// would give. At most three units are added at once; a route that needs the counters or
// offices keeps one and their usage under 100 %, and the company's tanks must hold its fuel.
class OfficeVC : public AirportPanel {
 public:
  static std::shared_ptr<OfficeVC> create() { return createScreen<OfficeVC>(); }
  bool init() override;

  void updateView();
  void Plus();
  void Minus();
  // After a step: 0 after +, 1 after -.
  void checkUsage(int step);
  void updateTotalPrice();

  std::int32_t unitPrice = 0;
  float currentAmount = 0;
  float currentUsage = 0;
  std::int32_t countAtOpen = 0;
  std::int32_t totalFuelTanks = 0;
  bool passengerRouteNeeds = false;
  bool cargoRouteNeeds = false;
  std::string monthUnit;

  Sprite* kindIcon = nullptr;
  Label* title = nullptr;
  Label* chargeLabel = nullptr;
  Label* countCaption = nullptr;
  Label* countLabel = nullptr;
  Label* usageLabel = nullptr;
  Label* totalLabel = nullptr;
  Sprite* creditMark = nullptr;
  Label* creditLabel = nullptr;
  MenuItemSprite* minusButton = nullptr;
  MenuItemSprite* plusButton = nullptr;
  MenuItemSprite* requestButton = nullptr;
  MenuItemSprite* closeButton = nullptr;

 private:
  void createLayout();
  bool fuel() const;
  bool needed() const;
  void showProjection();
};

}  // namespace vantorra
