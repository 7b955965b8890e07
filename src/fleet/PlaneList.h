#pragma once

#include <memory>
#include <vector>

#include "core/ui/VTLayer.h"
#include "fleet/FleetRows.h"

namespace vantorra {

class Label;
class Menu;
class MenuItemSprite;
class Node;
class RecycledList;

// The owned fleet by model, of the company on screen: a row per model with its aircraft in
// service, flying, idle and on order, passenger models or freighters by the toggle. A row opens
// the aircraft of its model; "Detail All" every aircraft of the mode.
class PlaneList : public VTLayer {
 public:
  static constexpr int kTouchPriority = -149;
  static constexpr int kListPriority = -150;
  static constexpr float kRowHeight = 48;
  static constexpr int kPool = 14;
  static constexpr float kOpenDelay = 0.15f;

  static std::shared_ptr<PlaneList> create() { return createScreen<PlaneList>(); }
  bool init() override;

  // The passenger/cargo toggle.
  void Passenger(Node* sender);
  void totalPlaneByType();
  void updateClassifyButton();
  // Refills the rows in view.
  void updateScrollList();
  void callChangeView();

  int rowCount() const { return static_cast<int>(modelGroups.size()); }

  std::vector<ModelGroup> modelGroups;
  int selectedRow = -1;
  RecycledList* list = nullptr;
  MenuItemSprite* classifyButton = nullptr;
  MenuItemSprite* detailAllButton = nullptr;

 private:
  void createLayout();
  void fillRow(Node& node, int row);
  void tapRow(int row);

  Menu* menu_ = nullptr;
  bool opening_ = false;
};

}  // namespace vantorra
