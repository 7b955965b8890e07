#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/RecordHolder.h"
#include "core/ui/VTLayer.h"

namespace vantorra {

class Label;
class Menu;
class MenuItemSprite;
class Node;
class RecycledList;
class SetAllRoute;
class Sprite;

// The routes of the company on screen in one scrolling table: passenger or cargo, all routes,
// those with rivals or monopolies, or those of one airport; sorted on six keys; fares as amounts
// or as ratios to the basic fare. A row opens its route's detail; "ALL" the change to all routes.
class RouteList : public VTLayer, public RecordHolder {
 public:
  static constexpr int kTouchPriority = -149;
  static constexpr int kListPriority = -150;
  static constexpr float kRowHeight = 48;
  static constexpr int kRowSlots = 14;
  static constexpr float kOpenDelay = 0.15f;
  static constexpr float kPopupSeconds = 0.3f;
  static constexpr const char* kFareTypeKey = "FARE_TYPE";

  // The nodes of one row, by cell.
  enum Cell : int {
    kCities,
    kPlane,
    kSchedule,
    kFares,
    kSatisfaction,
    kTrafficMark,
    kTraffic,
    kOccupancyMark,
    kOccupancy,
    kProfitMark,
    kProfit,
    kDistance,
    kStatus,
    kLabelCount
  };
  struct RowSlot {
    Sprite* band = nullptr;
    std::array<Label*, kLabelCount> labels{};
    Sprite* codeShareIcon = nullptr;
  };

  static std::shared_ptr<RouteList> create() { return createScreen<RouteList>(); }
  bool init() override;

  void RouteListType();
  void Passenger();
  void SetAllRouteAction();
  void SortItem(Node* sender);
  void Fare();
  void BackAction();

  void getTotalItemNum();
  void getOrder(int key);
  void updateClassifyButton();
  void updateScrollList();
  void SaveScrollOffset();
  void changeButtonColor(int key);
  void callChangeView();

  void loadSetAllRouteVC();
  void showSetAllRouteVC(int show);
  // The bulk change's Back: its repeat stops, it goes, and the rows show what it changed.
  void CloseSetAllRoute();
  SetAllRoute* setAllRoute() const { return setAllRoute_.get(); }

  // After a download: counted, ordered and filled again over the new table.
  void findRecordsAgain() override;

  // The route index at a display row, -1 for none.
  int routeAtRow(int row) const;
  const RowSlot& slotOfRow(int row) const {
    return slots_[static_cast<std::size_t>(row % kRowSlots)];
  }

  int itemCount = 0;
  int selectedRow = -1;
  int fareMode = 0;
  RecycledList* list = nullptr;
  Label* titleLabel = nullptr;
  Label* countLabel = nullptr;
  MenuItemSprite* typeButton = nullptr;
  MenuItemSprite* classifyButton = nullptr;
  MenuItemSprite* allButton = nullptr;
  MenuItemSprite* fareButton = nullptr;
  std::vector<MenuItemSprite*> sortButtons;

 private:
  void createLayout();
  std::shared_ptr<Node> makeRow(int slot);
  void updateScrollListUnit(int slot, int row);
  // A tap at a point of the rows' container on a display row (may be past the last).
  void tapRow(int row, Vec2 point);
  // The class or type changed: counted, ordered and shown from the top.
  void filterChanged();

  Menu* menu_ = nullptr;
  std::string font_;
  std::vector<RowSlot> slots_;
  std::vector<int> rows_;  // route index by display row
  std::shared_ptr<SetAllRoute> setAllRoute_;
  bool opening_ = false;
};

}  // namespace vantorra
