#pragma once

#include <array>
#include <memory>

#include "core/ui/VTLayer.h"

namespace vantorra {

class Label;
class Menu;
class MenuItemSprite;
class Sprite;

// The information card in the hub's top left corner: the airport's name, code and level, its
// city and country, owner, the city's business and tourism, the slots taken of the capacity,
// everyone's routes, passengers and cargo there and the company's own routes. It folds to its
// title bar and opens again when tapped.
class AirportSubVC : public VTLayer {
 public:
  static constexpr int kMenuPriority = -150;
  static constexpr int kLines = 8;

  static std::shared_ptr<AirportSubVC> create() { return createScreen<AirportSubVC>(); }
  bool init() override;

  void updateView();
  void OpenInfo();
  void CloseInfo();

  bool infoExpanded = true;

  Label* titleLabel = nullptr;
  Sprite* body = nullptr;
  Sprite* levelIcon = nullptr;
  Label* placeLabel = nullptr;
  // Owner, business, tourism, slots, routes, passengers, cargo, own routes.
  std::array<Label*, kLines> captions{};
  std::array<Label*, kLines> values{};
  MenuItemSprite* helpButton = nullptr;
  MenuItemSprite* editButton = nullptr;
  MenuItemSprite* titleArea = nullptr;
  MenuItemSprite* bodyArea = nullptr;

 private:
  void createLayout();
  void setBodyVisible(bool visible);
};

}  // namespace vantorra
