#pragma once

#include <memory>

#include "airports/SortedAirportList.h"

namespace vantorra {

// The airports owned by the company the map shows (the player's own or another airline's):
// level, slots and the month's profit, sorted by city, level or profit. A row opens an own
// airport's screen; one under construction is told so.
class UserAirportListVC : public SortedAirportList {
 public:
  enum Key : int { kCity = 1, kLevel, kProfit };
  enum ColumnId : int {
    kCityColumn,
    kAirportColumn,
    kLevelColumn,
    kTotalColumn,
    kUsedColumn,
    kProfitColumn
  };

  static std::shared_ptr<UserAirportListVC> create() { return createScreen<UserAirportListVC>(); }
  UserAirportListVC() : SortedAirportList(LIST_MY_AIRPORTS) {}
  bool init() override;

  void callShowAirportVC();
  // The month's profit of an airport place as this list shows it.
  std::int64_t profitOf(int airport) const;

 protected:
  bool isListed(int airport) const override;
  void rankBy(int key, std::span<std::int32_t> order, bool descending) const override;
  void fillRow(RowSlot& slot, int airport) override;
  void rowTapped(int airport) override;
  bool keepsScroll() const override;
};

}  // namespace vantorra
