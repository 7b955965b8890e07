#pragma once

#include <array>
#include <memory>
#include <string>

#include "airports/AirportPanel.h"
#include "core/ui/ServerRequester.h"

namespace vantorra {

class Sprite;

// The pop-up in which the player buys or sells the hotel, the limousine service and the travel
// agency of the hub's city. A business belongs to the city, one of each per company, and sells
// back for 90 % of its price.
class SubBizVC : public AirportPanel, public ServerRequester {
 public:
  enum RequestTag : int { kBuyTag = 0, kSellTag = 1 };
  static constexpr int kKinds = 3;

  static std::shared_ptr<SubBizVC> create() { return createScreen<SubBizVC>(); }
  SubBizVC();
  bool init() override;

  void updateView();
  void SelectedOrder(Node* sender);
  void CloseMessageYes();
  void responseFromServer(const std::string& reply) override;

  std::string monthUnit;
  std::string buyText;
  std::string sellText;
  std::string priceText;

  struct Block {
    Sprite* picture = nullptr;
    Label* name = nullptr;
    Label* price = nullptr;
    Label* profit = nullptr;
    MenuItemSprite* button = nullptr;
  };
  std::array<Block, kKinds> blocks{};

 private:
  void createLayout();
  // The price of the kind now chosen: the city's, or what selling it brings.
  std::int32_t chosenPrice() const;
  void setOwned(std::int32_t owned);
};

}  // namespace vantorra
