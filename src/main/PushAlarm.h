#pragma once

#include <array>
#include <memory>

#include "core/ui/VTLayer.h"

namespace vantorra {

class Menu;
class MenuItemToggle;

// The switches of the four local notifications posted when the game goes to the background, and
// a fifth that sets all four. The hub stores them when the panel closes.
class PushAlarm : public VTLayer {
 public:
  static constexpr int kTouchPriority = -167;
  static constexpr int kMenuPriority = -168;

  static std::shared_ptr<PushAlarm> create() { return createScreen<PushAlarm>(); }
  bool init() override;

  void AllOnOff();
  void SlotOnOff();
  void AirplaneOnOff();
  void AirportOnOff();
  void TurnoverOnOff();
  // Face 0 (ON) on each switch that is on, face 1 (OFF) on the others; the all switch is ON
  // only while all four are.
  void updateView();

  bool allOn() const { return allOn_; }
  MenuItemToggle* switchAt(int row) const { return switches_[static_cast<std::size_t>(row)]; }

 private:
  void createLayout();
  void flip(bool Global::*on);

  bool allOn_ = false;
  Menu* menu_ = nullptr;
  // All, slot, aircraft, airport, turn over.
  std::array<MenuItemToggle*, 5> switches_{};
};

}  // namespace vantorra
