#pragma once

#include <memory>
#include <string>

#include "core/ui/CVTLayer.h"
#include "core/ui/RecordHolder.h"

namespace vantorra {

class Label;
class Menu;
class MenuItemSprite;
class SellPlaneHost;
class SetSellPrice;
struct PlaneRecord;

// The choice of how to part with an own aircraft: sold to the game at once for 60 % of its value,
// or offered on the used market at an asking price set on the SetSellPrice pop-up. It keeps the
// aircraft's id, not its row, so that it finds it again after a turn's download.
class SellPlane : public CVTLayer, public RecordHolder {
 public:
  static constexpr int kTouchPriority = -151;
  static constexpr int kMenuPriority = -152;
  static constexpr float kFadeSeconds = 0.2f;
  // Request tags.
  static constexpr int kSaleTag = 0;
  static constexpr int kRegistrationTag = 1;
  // The status of an aircraft on the market: the offer lasts this many turns.
  static constexpr int kOnMarketStatus = -12;

  // For the aircraft at Global::currentPlaneIndex of the own fleet.
  static std::shared_ptr<SellPlane> create() { return createScreen<SellPlane>(); }
  bool init() override;

  void updateView();
  // Sell Now: asks for confirmation 43.
  void SellNow();
  // Yes of confirmation 43: the sale.
  void CloseMessageYes();
  // Register: the asking-price pop-up for an aircraft old enough, else alert 79.
  void RegisterOnMarket();
  void loadSetSellPriceVC();
  // 1 fades the pop-up in; 0 fades it out and removes it.
  void showSetSellPriceVC(int flag);
  // The pop-up's buttons.
  void OkFromSetSellPrice();
  void CancelFromSetSellPrice();

  void responseFromServer(const std::string& reply) override;
  void findRecordsAgain() override;

  // The aircraft's row in the own fleet, or -1 once it has gone.
  int planeIndex() const;
  int planeId() const { return planeId_; }
  SetSellPrice* setSellPrice() const { return setSellPrice_.get(); }

  Label* titleLabel = nullptr;
  Label* promptLabel = nullptr;
  Label* sellNowLabel = nullptr;
  Label* registerLabel = nullptr;
  Label* sixtyLabel = nullptr;
  Label* eightyLabel = nullptr;
  Label* priceLabel = nullptr;
  MenuItemSprite* registerButton = nullptr;
  MenuItemSprite* sellNowButton = nullptr;
  MenuItemSprite* exitButton = nullptr;

 private:
  void createLayout();
  void setTexts();
  SellPlaneHost* host() const;
  const PlaneRecord* plane() const;
  void saleAnswered(const std::string& reply);
  void registrationAnswered(const std::string& reply);

  std::shared_ptr<SetSellPrice> setSellPrice_;
  int planeId_ = 0;
  Menu* menu_ = nullptr;
};

}  // namespace vantorra
