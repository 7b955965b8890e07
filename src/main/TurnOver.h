#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/ui/VTLayer.h"

namespace vantorra {

class Label;
class Node;
class Sprite;

// The card the root scene shows over the game after each download of the player's data: the new
// month, the count of the channel's last turns and this turn's bonus. A touch anywhere closes it
// through the root.
class TurnOver : public VTLayer {
 public:
  static constexpr int kTouchPriority = -177;
  static constexpr int kZOrder = 10019;
  // The veil under the card at its fullest.
  static constexpr std::uint8_t kShownOpacity = 150;
  // How many points the cash bonus moves left when it comes without the credit bonus.
  static constexpr float kCashAloneShift = 140;

  static std::shared_ptr<TurnOver> create() { return createScreen<TurnOver>(); }
  bool init() override;

  // The veil from clear to kShownOpacity, the card with it.
  void appear(float seconds);
  // Both back to clear; then `done`. Touches go on being taken meanwhile, and do nothing more.
  void disappear(float seconds, std::function<void()> done);
  bool closing() const { return closing_; }

  void touchEnded(Touch& touch) override;

  Node* card = nullptr;
  Label* titleLabel = nullptr;
  Label* bonusLabel = nullptr;
  Sprite* creditIcon = nullptr;
  Sprite* cashIcon = nullptr;
  Label* cashLabel = nullptr;

 private:
  void createLayout();
  void showBonus();

  bool closing_ = false;
};

// The card's title for the turn: the month, with the turns left over the channel's last ten
// years, and the last and the end turn named.
std::string turnOverTitle(int currentTurn, int endTurn);

}  // namespace vantorra
