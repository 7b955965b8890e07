#pragma once

#include <memory>

#include "core/ui/VTLayer.h"
#include "fleet/CabinScreen.h"

namespace vantorra {

class Label;
class Sprite;

// The pitch pop-up of the class partition: two seats side by side, the right one dragged (or
// stepped an inch at a time with minus and plus, held to repeat) to set the pitch of the class
// Global::pitchEditClass, between its base pitch and 1.4 times it.
class ClassPitch : public VTLayer {
 public:
  static constexpr float kPointsPerInch = 3.6f;
  static constexpr float kLeftSeatX = 412;
  static constexpr float kSeatY = 318;
  // The first repeat follows a press after this, the next ones after the shorter interval.
  static constexpr float kRepeatDelay = 0.5f;
  static constexpr float kRepeatInterval = 0.05f;

  static std::shared_ptr<ClassPitch> create() { return createScreen<ClassPitch>(); }
  bool init() override;

  void updateView();
  // One inch more or less, within the range.
  void Plus();
  void Minus();
  void PlusRepeat();
  void MinusRepeat();
  // The auto-repeat: after the delay, then at the interval, while the button stays pressed.
  void BtnTimerOn();
  void BtnTimerOff();
  void timerFiredBtn(float dt);
  void RepeatOff();
  // Draws the pressed button darker.
  void highlighted();

  bool touchBegan(Touch& touch) override;
  void touchMoved(Touch& touch) override;
  void touchEnded(Touch& touch) override;
  void touchCancelled(Touch& touch) override { touchEnded(touch); }
  void onExit() override;

  int travelClass = 0;
  Sprite* leftSeat = nullptr;
  Sprite* rightSeat = nullptr;
  Label* pitchLabel = nullptr;
  Label* ratingLabel = nullptr;
  Sprite* minusButton = nullptr;
  Sprite* plusButton = nullptr;
  bool minusEnabled = false;
  bool plusEnabled = false;
  bool minusPressed = false;
  bool plusPressed = false;
  bool draggingSeat = false;
  int repeatDirection = 0;  // 0 none, 1 plus, 2 minus
  bool repeatStarted = false;

 private:
  void createLayout();
  // Inches between the seats as the picture stands.
  float inchesApart() const;
  // Sets the right seat the given inches from the left one, held within the range.
  void placeRightSeat(float inches);
  void step(float inches);

  CabinLevel level_;
};

}  // namespace vantorra
