#pragma once

#include <array>
#include <memory>
#include <string>

#include "core/rules/RouteRules.h"
#include "core/ui/CVTLayer.h"
#include "routes/RouteStep.h"

namespace vantorra {

class ControlSlider;
class Label;
class Menu;
class MenuItemSprite;
class Sprite;
struct Touch;

// The weekly schedule of a route, bounded by the free slots at both ends and by what its aircraft
// fly, and its fare in each class its aircraft offer, within the class's range. Plus and minus
// repeat while held. A cargo route is opened from here; a passenger route goes on to its service.
class OpenRoute : public CVTLayer {
 public:
  static constexpr int kHelpTopic = 9;
  static constexpr int kRequestTag = 0;
  static constexpr float kFirstRepeat = 0.5f;
  static constexpr float kNextRepeat = 0.05f;
  // The step buttons' tags: schedule, then each class's fare, minus before plus.
  enum StepTag : int {
    kScheduleMinus = 1,
    kSchedulePlus,
    kEconomyMinus,
    kEconomyPlus,
    kBusinessMinus,
    kBusinessPlus,
    kFirstMinus,
    kFirstPlus,
    kStepCount = 8,
  };

  static std::shared_ptr<OpenRoute> create() { return createScreen<OpenRoute>(); }
  bool init() override;

  void updateView();
  void NextAction();
  void Next();
  void Back();
  void Cancel();
  void Middle();
  void ChangeClassCost(int fareClass);
  // A step button pressed: one step now and the repeat started.
  void MinusPlusClassCost(int tag);
  // One step of the held button.
  void MinusPlusRepeat(int tag);
  void timerFiredBtn();
  void BtnTimerOn();
  void BtnTimerOff();
  void RepeatOff();
  // The Yes of confirm 31: the cargo route is sent.
  void CloseMessageYes();
  void responseFromServer(const std::string& reply) override;
  // After notice 156: the wizard goes on.
  void goOn();

  bool touchBegan(Touch& touch) override;
  void touchMoved(Touch& touch) override;
  void touchEnded(Touch& touch) override;
  void touchCancelled(Touch& touch) override;

  const RouteStepMode& mode() const { return mode_; }
  int stepEnabled(int tag) const { return enabled_[static_cast<std::size_t>(tag - 1)]; }

  std::int32_t baseFare = 0;
  std::int32_t slotCap = 0;
  std::int32_t planeCap = 0;
  std::int32_t maxSchedule = 0;
  FareArray<bool> offered{};
  FareArray<FareRange> ranges{};
  int repeatTag = 0;
  float repeatInterval = kFirstRepeat;
  bool slidersFollow = false;

  std::array<Sprite*, kStepCount> stepButtons{};
  std::array<ControlSlider*, 3> sliders{};
  std::array<Label*, 3> fareLabels{};
  Label* scheduleLabel = nullptr;
  Label* slotLineLabel = nullptr;
  Label* slotCapLabel = nullptr;
  Label* planeCapLabel = nullptr;
  MenuItemSprite* nextButton = nullptr;
  MenuItemSprite* backButton = nullptr;
  MenuItemSprite* cancelButton = nullptr;

 private:
  void createLayout();
  void setUp();
  int stepAt(const Touch& touch) const;
  void step(int tag);

  RouteStepMode mode_;
  std::array<bool, kStepCount> enabled_{};
  std::array<bool, kStepCount> held_{};
  std::array<std::array<Node*, 5>, 3> classRows_{};
  Menu* menu_ = nullptr;
};

}  // namespace vantorra
