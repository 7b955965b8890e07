#pragma once

#include <array>
#include <memory>

#include "core/ui/CVTLayer.h"
#include "fleet/CabinPlaneHolder.h"
#include "fleet/CabinScreen.h"
#include "fleet/ConfirmationParent.h"

namespace vantorra {

class Label;
class MenuItemSprite;
class MenuItemToggle;

// The upgrade centre: engine upgrades (fuel-efficient, power-up, or the super engine that does
// both) and the fuselage coating, for credits. In an order (Global::orderIsPurchase) the choice
// comes with every ordered aircraft and Next opens the order confirmation; for an own aircraft
// (Global::currentPlaneIndex) what is fitted stays fitted, the rest can be added and is sent at
// once.
class UpgradePlane : public CVTLayer, public ConfirmationParent, public CabinPlaneHolder {
 public:
  enum Item { kFuelEfficient, kPowerUp, kSuper, kCoating, kItemCount };
  static constexpr int kUpgradeTag = 0;

  UpgradePlane()
      : ConfirmationParent(static_cast<VTLayer&>(*this)),
        CabinPlaneHolder(static_cast<Node&>(*this)) {}
  static std::shared_ptr<UpgradePlane> create() { return createScreen<UpgradePlane>(); }
  bool init() override;

  // Sets the screen from the order or the aircraft; again after an upgrade.
  void viewDidLoad();
  void updateView();

  // --- buttons
  void SelectItem(int tag);
  void Upgrade();
  void NextFromUpgradePlane();
  void Back();
  void Cancel();
  void CloseMessageYes();

  void responseFromServer(const std::string& reply) override;

  struct ItemWidgets {
    MenuItemToggle* toggle = nullptr;
    Label* name = nullptr;
    Label* description = nullptr;
    Label* cost = nullptr;
  };
  std::array<ItemWidgets, kItemCount> items{};
  Label* total = nullptr;
  MenuItemSprite* upgradeButton = nullptr;
  WizardButtons buttons;
  int creditUnit = 1;

 private:
  void createLayout();
  bool forOrder() const;
  // The engine the aircraft carries (none in an order).
  int fittedEngine() const;
  int fittedCoating() const;
  void setCost(Item item, int units);
  void askWithYesHandler(int messageId);

  CabinLevel level_;
};

}  // namespace vantorra
