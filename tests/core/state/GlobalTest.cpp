/*
 * Checks the object that holds the game's state: that there is one shared instance, that a new one
 * starts out empty, and that its size stays within a budget.
 */
#include "core/state/Global.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace vantorra {
namespace {

template <typename Table>
bool allDefault(const Table& table) {
  using Entry = typename Table::value_type;
  // Each entry is compared with a value-initialised one, so the entry type needs an equality
  // operator.
  return std::all_of(table.begin(), table.end(), [](const Entry& e) { return e == Entry{}; });
}

TEST(GlobalTest, SharedObjectIsTheSameEveryTime) {
  Global& first = Global::sharedGlobal();
  Global& second = Global::sharedGlobal();
  EXPECT_EQ(&first, &second);
  first.credits = 1234;
  EXPECT_EQ(second.credits, 1234);
  // The shared object lives on after this test, so the changed value is put back for whatever uses
  // it next.
  first.credits = 0;
}

TEST(GlobalTest, FreshObjectStartsEmpty) {
  // A separate object, since the shared one may already have been changed by other tests in the
  // process.
  auto g = std::make_unique<Global>();
  EXPECT_FALSE(g->inGame);
  EXPECT_EQ(g->viewedCompany, 0);
  EXPECT_EQ(g->planeCount, (PerCompany<std::int32_t>{0, 0}));
  EXPECT_EQ(g->routeCount, (PerCompany<std::int32_t>{0, 0}));
  EXPECT_EQ(g->allianceCount + g->newsCount + g->alarmCount + g->noticeCount, 0);
  EXPECT_EQ(g->tutorialStep, 0);
  EXPECT_EQ(g->clientClass, 0);
  EXPECT_TRUE(g->serverUrlFormat.empty());
  EXPECT_EQ(g->mapCenter, Vec2(0, 0));
  EXPECT_EQ(g->tutorialPointerPos, Vec2(0, 0));
  EXPECT_FALSE(g->messageYesHandler);
  EXPECT_FALSE(g->logoImages[0] || g->logoImages[1]);
  EXPECT_TRUE(allDefault(g->planes[0]) && allDefault(g->planes[1]));
  EXPECT_TRUE(allDefault(g->routes[1]) && allDefault(g->prevTurnRoutes[1]));
  // 459 is the last city's row, so the far end of the tables is looked at too.
  EXPECT_TRUE(allDefault(g->cityPairOthers[1][459]) && allDefault(g->cityPairAll[459]));
  EXPECT_TRUE(allDefault(g->airports) && allDefault(g->cities) && allDefault(g->aircraftModels));
  EXPECT_TRUE(allDefault(g->myAirports[459]) && allDefault(g->listScrolls));
  EXPECT_TRUE(allDefault(g->airportNames) && allDefault(g->airportBanners));
  EXPECT_EQ(g->usedPlaneOffer, UsedPlaneOffer{});
}

// The city-pair tables alone take about 10 MB; a record that grows (a text in a table record, a
// wider field) shows here first.
TEST(GlobalTest, StaysWithinItsMemoryBudget) {
  // 16,777,216 bytes. With about 10 MB in the city-pair tables, doubling their 16-byte record
  // would already exceed it.
  constexpr std::size_t kBudget = 16u << 20;
  EXPECT_LT(sizeof(Global), kBudget) << "sizeof(Global) = " << sizeof(Global);
  EXPECT_EQ(sizeof(CityPairStat), 16u);
}

}  // namespace
}  // namespace vantorra
