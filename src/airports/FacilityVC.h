#pragma once

#include <memory>

#include "airports/AirportPanel.h"

namespace vantorra {

class Sprite;

// The pop-up that builds or removes the lounge, the maintenance depot or the cargo storage of
// the hub's airport place (Global::facilityKind 3, 6 or 5): its monthly price, its state and
// one button, Build or Remove, that the hub answers.
class FacilityVC : public AirportPanel {
 public:
  static std::shared_ptr<FacilityVC> create() { return createScreen<FacilityVC>(); }
  bool init() override;

  void updateView();

  Sprite* kindIcon = nullptr;
  Label* title = nullptr;
  Label* priceLabel = nullptr;
  Label* stateLabel = nullptr;
  Sprite* creditMark = nullptr;
  Label* creditLabel = nullptr;
  MenuItemSprite* actionButton = nullptr;

 private:
  void createLayout();
};

}  // namespace vantorra
