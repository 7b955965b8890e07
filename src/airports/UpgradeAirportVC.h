#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "airports/AirportPanel.h"
#include "core/ui/ServerRequester.h"

namespace vantorra {

class Sprite;

// The pop-up that raises an own airport by one level in two hours: the next level, its slot
// capacity and cost as the server tells them, and the terminal style of the upgraded airport.
class UpgradeAirportVC : public AirportPanel, public ServerRequester {
 public:
  enum RequestTag : int { kInfoTag = 0, kUpgradeTag = 1 };
  static constexpr std::int32_t kUpgradeSeconds = 7200;

  static std::shared_ptr<UpgradeAirportVC> create() { return createScreen<UpgradeAirportVC>(); }
  UpgradeAirportVC();
  bool init() override;

  void updateView();
  void Right();
  void Left();
  void UpgradeAirport();
  void CloseMessageYes();
  void responseFromServer(const std::string& reply) override;

  std::int32_t cost = 0;
  std::int32_t style = 0;
  Label* levelLabel = nullptr;
  Label* slotsLabel = nullptr;
  Label* costLabel = nullptr;
  Sprite* levelIcon = nullptr;
  Sprite* preview = nullptr;
  MenuItemSprite* upgradeButton = nullptr;

 private:
  void createLayout();
  void started();
};

}  // namespace vantorra
