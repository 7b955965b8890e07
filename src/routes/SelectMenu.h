#pragma once

#include <memory>

#include "core/ui/VTLayer.h"

namespace vantorra {

class Menu;
class MenuItemSprite;

// The meal chooser of the service step: the nineteen meals by category with their prices, and
// "None". Its parent is the service step, which it tells of the choice.
class SelectMenu : public VTLayer {
 public:
  static constexpr int kTouchPriority = -153;
  static constexpr int kMenuPriority = -154;

  static std::shared_ptr<SelectMenu> create() { return createScreen<SelectMenu>(); }
  bool init() override;

  void SelectFood(int code);
  void Close();

  // The item of a meal code.
  MenuItemSprite* item(int code) const;

 private:
  void createLayout();
  Menu* menu_ = nullptr;
};

}  // namespace vantorra
