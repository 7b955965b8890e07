#pragma once

#include <memory>

#include "core/ui/VTLayer.h"

namespace vantorra {

class Label;
class MenuItemSprite;
class Node;

// The threshold of a renovation of many aircraft: those at or below this satisfaction (5 to 60 %
// in steps of 5) are renovated. Its OK and Cancel go to the fleet list that opened it.
class SetRenovation : public VTLayer {
 public:
  static constexpr int kTouchPriority = -151;
  static constexpr int kMenuPriority = -152;
  static constexpr int kStartThreshold = 60;
  static constexpr int kStep = 5;

  static std::shared_ptr<SetRenovation> create() { return createScreen<SetRenovation>(); }
  bool init() override;

  void updateView();
  void Minus(Node* sender);
  void Plus(Node* sender);

  Label* valueLabel = nullptr;
  MenuItemSprite* minusButton = nullptr;
  MenuItemSprite* plusButton = nullptr;
  MenuItemSprite* okButton = nullptr;
  MenuItemSprite* cancelButton = nullptr;

 private:
  void createLayout();
};

}  // namespace vantorra
