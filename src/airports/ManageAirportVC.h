#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "airports/AirportPanel.h"
#include "core/ui/ServerRequester.h"

namespace vantorra {

class EditBox;
class Sprite;
struct Touch;

// The owner's panel of an airport: its slots and the month's revenue by source, the prices other
// airlines pay next month for slots, counters, offices, the lounge and cargo storage, the banner,
// and the sale back to the state. The prices and the banner are edited in Global; the hub sends
// them when the panel closes. The sale is sent from here.
class ManageAirportVC : public AirportPanel, public ServerRequester {
 public:
  enum RequestTag : int { kInfoTag = 0, kSellTag = 1 };
  static constexpr int kRows = 5;
  static constexpr float kFirstRepeat = 0.5f;
  static constexpr float kNextRepeat = 0.05f;
  static constexpr std::uint8_t kDimmed = 120;
  static constexpr int kLongestBanner = 50;
  // The highest price of each row, K$ a month: slot, counter, office, lounge, cargo storage.
  static constexpr std::array<std::int32_t, kRows> kCaps{8, 72, 104, 144, 67};

  static std::shared_ptr<ManageAirportVC> create() { return createScreen<ManageAirportVC>(); }
  ManageAirportVC();
  bool init() override;

  void updateView();
  void PlusCost(int row);
  void MinusCost(int row);
  void PlusRepeat();
  void MinusRepeat();
  void timerFiredBtn();
  void BtnTimerOn();
  void BtnTimerOff();
  void RepeatOff();
  void SellAirport();
  void CloseMessageYes();
  void responseFromServer(const std::string& reply) override;

  bool touchBegan(Touch& touch) override;
  void touchMoved(Touch& touch) override;
  void touchEnded(Touch& touch) override;
  void touchCancelled(Touch& touch) override;

  struct PriceRow {
    Label* value = nullptr;
    Sprite* minus = nullptr;
    Sprite* plus = nullptr;
    bool minusEnabled = false;
    bool plusEnabled = false;
    bool minusPressed = false;
    bool plusPressed = false;
  };
  std::array<PriceRow, kRows> rows{};
  int heldRow = 0;
  int repeatMode = 0;  // 0 none, 1 plus, 2 minus
  float repeatInterval = kFirstRepeat;
  std::int32_t salePrice = 0;
  Label* slotsLabel = nullptr;
  std::array<Label*, 8> revenueLabels{};
  Label* totalLabel = nullptr;
  Label* bannerCount = nullptr;
  EditBox* bannerBox = nullptr;
  MenuItemSprite* sellButton = nullptr;

 private:
  void createLayout();
  void showSummary();
  void bannerEdited(EditBox& box);
  void sold();
};

}  // namespace vantorra
