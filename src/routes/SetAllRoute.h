#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "core/rules/RouteListRules.h"
#include "core/ui/CVTLayer.h"

namespace vantorra {

class Label;
class Menu;
class MenuItemSprite;
class Node;
class Sprite;

// The change to all own routes that the route list's class and competition filters select and
// whose occupancy lies between two bounds: a change of the weekly schedule and of each class's
// fare, relative or absolute, or a fare level, sent in one request. The list's copy follows the
// server's answer by the same rule.
class SetAllRoute : public CVTLayer {
 public:
  static constexpr int kTouchPriority = -151;
  static constexpr int kMenuPriority = -152;
  static constexpr float kFirstRepeat = 0.5f;
  static constexpr float kNextRepeat = 0.05f;
  static constexpr const char* kPath = "RU_Dodove/route/change_fare_schedule_all_3.php";

  // The twelve minus and plus pictures: odd minus, even plus.
  enum StepperTag : int {
    kScheduleMinus = 1,
    kSchedulePlus = 2,
    kEconomyMinus = 3,
    kFirstPlus = 8,
    kMinOccupancyMinus = 9,
    kMinOccupancyPlus = 10,
    kMaxOccupancyMinus = 11,
    kMaxOccupancyPlus = 12,
  };
  static constexpr int kSteppers = 12;
  static constexpr int kFirstTabTag = 13;    // 13 all classes, 14..16 economy, business, first
  static constexpr int kFirstLevelTag = 17;  // 17..25: class (tag - 17) / 3, level (tag - 2) % 3

  static std::shared_ptr<SetAllRoute> create() { return createScreen<SetAllRoute>(); }
  bool init() override;
  void onExit() override;

  void updateView();
  void ScheduleType();
  void FareType();
  void FareClass(Node* sender);
  void FareChangeLevel(Node* sender);
  void Confirm();
  void CloseMessageYes();

  void MinusPlus(int tag);
  void MinusPlusRepeat();
  void BtnTimerOn();
  void timerFiredBtn();
  void BtnTimerOff();
  void RepeatOff();

  bool touchBegan(Touch& touch) override;
  void touchMoved(Touch& touch) override;
  void touchEnded(Touch& touch) override;
  void touchCancelled(Touch& touch) override;

  void responseFromServer(const std::string& reply) override;

  // The change as it would be sent.
  BulkChange change() const;

  std::int32_t scheduleChange = 0;
  bool scheduleInFlights = false;
  std::array<std::int32_t, 3> fareChanges{};
  std::array<std::int32_t, 3> savedFareChanges{};
  bool fareInDollars = false;
  std::int32_t minOccupancy = 0;
  std::int32_t maxOccupancy = 100;
  std::int32_t fareClass = -1;
  int repeatTag = 0;
  float repeatInterval = kFirstRepeat;
  std::array<bool, kSteppers> pressed{};
  std::array<bool, kSteppers> enabled{};

  std::array<Sprite*, kSteppers> steppers{};
  Label* scheduleValue = nullptr;
  std::array<Label*, 3> fareValues{};
  Label* minOccupancyValue = nullptr;
  Label* maxOccupancyValue = nullptr;
  Label* fareCaption = nullptr;
  Sprite* economyPicture = nullptr;
  std::array<Sprite*, 3> seatPictures{};
  std::array<MenuItemSprite*, 4> classTabs{};
  std::array<MenuItemSprite*, 9> levelButtons{};
  MenuItemSprite* confirmButton = nullptr;

 private:
  void createLayout();
  // Where each stepper may go.
  int stepperLow(int tag) const;
  int stepperHigh(int tag) const;
  int stepperValue(int tag) const;
  void showTabs();

  Menu* menu_ = nullptr;
  std::string font_;
};

}  // namespace vantorra
