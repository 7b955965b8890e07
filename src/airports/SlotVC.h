#pragma once

#include <memory>
#include <string>

#include "airports/AirportPanel.h"

namespace vantorra {

class Sprite;
struct Touch;

// The pop-up in which the player chooses how many weekly slots to ask for at the hub's airport
// place, or how many unused ones to give back, and sends the request normally or urgently;
// while a request for the place waits it offers only to cancel it. The hub sends.
class SlotVC : public AirportPanel {
 public:
  static constexpr float kFirstRepeat = 0.5f;
  static constexpr float kNextRepeat = 0.05f;
  static constexpr std::uint8_t kDimmed = 120;

  static std::shared_ptr<SlotVC> create() { return createScreen<SlotVC>(); }
  bool init() override;

  void updateView();
  void Plus();
  void Minus();
  void PlusRepeat();
  void MinusRepeat();
  void BtnTimerOn();
  void timerFiredBtn();
  void BtnTimerOff();
  void RepeatOff();
  void highlighted();

  bool touchBegan(Touch& touch) override;
  void touchMoved(Touch& touch) override;
  void touchEnded(Touch& touch) override;
  void touchCancelled(Touch& touch) override;

  std::int32_t heldAtOpen = 0;
  bool minusEnabled = false;
  bool plusEnabled = false;
  bool minusPressed = false;
  bool plusPressed = false;
  int repeatMode = 0;  // 0 none, 1 repeating +, 2 repeating -
  float repeatInterval = kFirstRepeat;
  std::string monthUnit;

  Label* costLabel = nullptr;
  Label* remainingLabel = nullptr;
  Label* ownedLabel = nullptr;
  Label* usedLabel = nullptr;
  Label* requestLabel = nullptr;
  Label* totalLabel = nullptr;
  Sprite* minusButton = nullptr;
  Sprite* plusButton = nullptr;
  MenuItemSprite* closeButton = nullptr;
  MenuItemSprite* requestButton = nullptr;
  MenuItemSprite* urgentButton = nullptr;

 private:
  void createLayout();
  bool inside(const Sprite* button, const Touch& touch) const;
};

}  // namespace vantorra
