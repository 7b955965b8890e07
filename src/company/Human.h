#pragma once

#include <array>
#include <memory>

#include "core/rules/Staff.h"
#include "core/ui/VTLayer.h"

namespace vantorra {

class Label;
class Menu;
class MenuItemSprite;
class Node;
class Sprite;

// Human resources: the crew, ground, technical, office and marketing staff the company needs for
// its fleet, slots, routes and airports, their salaries and monthly cost, and the two levels the
// player sets, the employee rate and the salary. The levels change Global only; the hub sends
// them when the screen closes.
class Human : public VTLayer {
 public:
  static constexpr int kTouchPriority = -149;
  static constexpr int kMenuPriority = -150;
  static constexpr int kTopLevel = 4;

  static std::shared_ptr<Human> create() { return createScreen<Human>(); }
  bool init() override;

  void calcTotalSeat();
  void UpdateEmployeeNum();
  void UpdateView();

  void MinusEmpRate(Node* sender);
  void PlusEmpRate(Node* sender);
  void MinusEmpSalary(Node* sender);
  void PlusEmpSalary(Node* sender);
  void upSalary();
  void CloseMessageYes(Node* sender);

  std::array<Label*, kStaffKinds> countLabels{};
  std::array<Label*, kStaffKinds> salaryLabels{};
  std::array<Label*, kStaffKinds> costLabels{};
  Label* totalLabel = nullptr;
  Label* satisfactionLabel = nullptr;
  Sprite* satisfactionIcon = nullptr;
  Sprite* employeeRatePicture = nullptr;
  Sprite* salaryRatePicture = nullptr;
  MenuItemSprite* employeeMinus = nullptr;
  MenuItemSprite* employeePlus = nullptr;
  MenuItemSprite* salaryMinus = nullptr;
  MenuItemSprite* salaryPlus = nullptr;
  Menu* menu = nullptr;

 private:
  void createLayout();

  std::string monthWord_;
};

}  // namespace vantorra
