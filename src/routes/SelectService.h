#pragma once

#include <array>
#include <memory>
#include <string>

#include "core/rules/RouteRules.h"
#include "core/ui/CVTLayer.h"
#include "routes/RouteStep.h"

namespace vantorra {

class Label;
class Menu;
class MenuItemSprite;
class SelectMenu;

// The in-flight offer of a passenger route: which cabin services it gives (duty-free costs a
// credit to start), the meals of each meal time its length serves, and from them the service
// cost per passenger and the satisfaction they add. The last step of opening a passenger route,
// or a pop-up of the screen that changes one.
class SelectService : public CVTLayer {
 public:
  static constexpr int kHelpTopic = 11;
  enum RequestTag : int { kAddRouteTag = 0, kDutyFreeTag = 1 };

  static std::shared_ptr<SelectService> create() { return createScreen<SelectService>(); }
  bool init() override;

  void serviceCheck();
  void mealCheck();
  void updateMeal();
  void totalmealCount();
  int getSelectService() const;
  void selectServiceAction(int service);
  void SelectDutyFree();
  void Next();
  void BackAction();
  void Cancel();
  // The Yes of confirms 31, 58 and 76, by the box's id.
  void CloseMessageYes();
  void responseFromServer(const std::string& reply) override;

  // The meal section.
  void Menu(int slot);
  void CloseSelectMenu();
  void SelectFood(int code);
  SelectMenu* selectMenu() const { return chooser_.get(); }

  const RouteStepMode& mode() const { return mode_; }
  MenuItemSprite* serviceItem(int service) const {
    return serviceItems_[static_cast<std::size_t>(service)];
  }

  std::array<bool, kCabinServiceCount> serviceChosen{};
  float cabinServiceCost = 0;
  float serviceScore = 0;
  float routeDistance = 0;
  MealCodes mealCodes{};
  int mealTimes = 1;
  std::int32_t mealCost = 0;
  float mealNorm = 0;
  float mealScore = 0;
  int mealSlot = 0;

  Label* serviceCostLabel = nullptr;
  Label* satisfactionLabel = nullptr;
  Label* mealCostLabel = nullptr;
  Label* totalMealsLabel = nullptr;
  std::array<MenuItemSprite*, kMealSlots> mealButtons{};
  std::array<Label*, kMealSlots> mealNames{};
  MenuItemSprite* dutyFreeButton = nullptr;
  MenuItemSprite* nextButton = nullptr;
  MenuItemSprite* backButton = nullptr;
  MenuItemSprite* cancelButton = nullptr;

 private:
  void createLayout();
  void buildServiceStrip();
  void refreshServiceItem(int service);
  // The four buffer fields that Next and Back write.
  void writeBuffer();
  void askToConfirm(int messageId);

  RouteStepMode mode_;
  bool editing_ = false;
  // The route that duty-free was asked for.
  std::int32_t dutyFreeRouteId_ = 0;
  float adjust_ = 0;
  std::array<MenuItemSprite*, kCabinServiceCount> serviceItems_{};
  std::array<std::array<Node*, 6>, 3> mealTimeNodes_{};
  std::shared_ptr<SelectMenu> chooser_;
  vantorra::Menu* menu_ = nullptr;
};

}  // namespace vantorra
