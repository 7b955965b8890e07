#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "airports/AirportPanel.h"
#include "core/ui/ServerRequester.h"

namespace vantorra {

// The pop-up in which the player buys a state airport: its price in cash and in credits, asked
// of the server when it opens. Buy waits for that answer.
class BuyAirportVC : public AirportPanel, public ServerRequester {
 public:
  enum RequestTag : int { kInfoTag = 0, kBuyTag = 1 };

  static std::shared_ptr<BuyAirportVC> create() { return createScreen<BuyAirportVC>(); }
  BuyAirportVC();
  bool init() override;

  void Buy();
  void CloseMessageYes();
  void responseFromServer(const std::string& reply) override;

  std::int32_t price = 0;
  std::int32_t creditPrice = 0;
  Label* costLabel = nullptr;
  Label* creditLabel = nullptr;
  MenuItemSprite* buyButton = nullptr;

 private:
  void createLayout();
  void bought();
};

}  // namespace vantorra
