#pragma once

#include <array>
#include <memory>
#include <string>

#include "core/ui/CVTLayer.h"

namespace vantorra {

class Label;
class MenuItemSprite;
class Sprite;

// The particulars of the offer in Global::usedPlaneOffer, over the market's list, and its
// purchase: a bought aircraft joins the own fleet at once, on order until the next turn.
class UsedPlaneDetail : public CVTLayer {
 public:
  static constexpr int kTouchPriority = -153;
  static constexpr int kMenuPriority = -154;
  static constexpr int kPurchaseTag = 0;

  static std::shared_ptr<UsedPlaneDetail> create() { return createScreen<UsedPlaneDetail>(); }
  bool init() override;

  void updateView();
  // Buy: alert 44 without the cash, else confirmation 42.
  void Buy();
  // Yes of confirmation 42: the purchase.
  void CloseMessageYes();
  void responseFromServer(const std::string& reply) override;

  Sprite* picture = nullptr;
  Sprite* classIcon = nullptr;
  Label* titleLabel = nullptr;
  Label* modelLabel = nullptr;
  Label* ownerCaption = nullptr;
  Label* sellerLabel = nullptr;
  Label* classCaption = nullptr;
  Label* seatsCaption = nullptr;
  Label* seatsLabel = nullptr;
  std::array<Sprite*, 3> seatIcons{};
  std::array<Label*, 3> seatCaptions{};
  std::array<Label*, 3> seatCounts{};
  // Value, satisfaction, lifespan, range, cruise speed.
  std::array<Label*, 5> captions{};
  std::array<Label*, 5> values{};
  Label* priceLabel = nullptr;
  MenuItemSprite* buyButton = nullptr;
  MenuItemSprite* backButton = nullptr;

 private:
  void createLayout();
};

}  // namespace vantorra
