#pragma once

#include <memory>

#include "airports/SortedAirportList.h"

namespace vantorra {

class MenuItemSprite;

// Every airport place where the player's own company is present (slots held or asked for,
// counters or offices), whatever airline the map shows: its slots, requests, counter and office
// use and three facility icons, sorted on six keys. A row opens that airport's screen.
class AirportList : public SortedAirportList {
 public:
  // The sort keys, the buttons' tags.
  enum Key : int { kCity = 1, kOwned, kUnused, kRequested, kCounter, kOffice };
  enum ColumnId : int {
    kCityColumn,
    kAirportColumn,
    kOwnedColumn,
    kUnusedColumn,
    kRequestedColumn,
    kCounterColumn,
    kOfficeColumn
  };

  static std::shared_ptr<AirportList> create() { return createScreen<AirportList>(); }
  AirportList() : SortedAirportList(LIST_AIRPORTS) {}
  bool init() override;

  // The icon-tab button: fuel tank, maintenance and lounge, or the city's businesses.
  void FuelTank();
  void updateClassifyButton();
  void BackAction();
  void callShowAirportVC();

  MenuItemSprite* tabButton = nullptr;

 protected:
  bool isListed(int airport) const override;
  void rankBy(int key, std::span<std::int32_t> order, bool descending) const override;
  void fillRow(RowSlot& slot, int airport) override;
  void rowTapped(int airport) override;
};

}  // namespace vantorra
