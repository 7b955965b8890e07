// The two airport lists under the real hub: what they list, their keys in both directions kept
// in Global, their colours and marks, and a tapped row opening the airport, which gives the list
// back when it is left.
#include <gtest/gtest.h>

#include "AirportFixture.h"
#include "airports/AirportList.h"
#include "airports/UserAirportListVC.h"
#include "core/ui/CustomScrollView.h"
#include "core/ui/RecycledList.h"
#include "engine/Label.h"
#include "engine/MenuItemSprite.h"

namespace vantorra {
namespace {

// With three places to a city, the airport index of Amsterdam's first place is 36, Zurich's is 135
// and London's 1191.
constexpr int kAmsterdam = 12;
constexpr int kZurich = 45;
constexpr Color3B kRed{255, 0, 0};
constexpr Color3B kWhite{255, 255, 255};
constexpr Color3B kYellow{255, 255, 0};
constexpr Color3B kGreen{0, 255, 0};

class AirportListsTest : public AirportFixture {
 protected:
  void SetUp() override {
    AirportFixture::SetUp();
    Global& g = global();
    // Takes away the presence the base fixture gives at London, so that each test lists just the
    // places it adds.
    for (auto& city : g.myAirports) city.fill(AirportPresence{});
    g.cityNames[kAmsterdam] = "Amsterdam";
    g.cityNames[kZurich] = "Zurich";
    for (int p = 0; p < 3; ++p) g.airportNames[kLondon * 3 + p] = "London " + std::to_string(p);
    g.employeeLevel = 1;
    // Sort keys, directions and scroll positions live in Global and outlast a list, so they are
    // reset here for each test to begin from the default order.
    g.listSorts = {};
    g.savedListSorts = {};
    g.airportListIconTab = 0;
    for (ListScrollState& scroll : g.listScrolls) scroll = {0, Vec2(0, kListOpensAtTop)};
  }
  AirportPresence& at(int city, int place) { return global().myAirports[city][place]; }
  template <class List>
  List& openList(SubScreen screen) {
    hub->open(screen);
    frames(1);
    auto* list = hub->subScreen<List>(screen);
    EXPECT_NE(list, nullptr);
    return *list;
  }
  // Gives airport indices in display order, which lets one comparison check both the selection and
  // the sort.
  std::vector<int> rows(const SortedAirportList& list) {
    std::vector<int> shown;
    for (int r = 0; r < list.count(); ++r) shown.push_back(list.airportAtRow(r));
    return shown;
  }
  Label* cell(const SortedAirportList& list, int row, int column) {
    return list.slotOfRow(row).labels[static_cast<std::size_t>(column)];
  }
  // A real finger on the middle of a display row. A row that opens its airport closes the list a
  // moment later, so what the list shows is read before any more frames run.
  void tapRow(const SortedAirportList& list, int row) {
    RecycledList* rows = list.list();
    // The point is given in the scrolled container, 300 points into the row and at half its
    // height, so the conversion takes the scroll position into account.
    const Vec2 local = rows->rowOrigin(row) + Vec2(300, rows->rowHeight() / 2);
    tap(rows->scrollView()->container()->convertToWorldSpace(local));
  }
};

TEST_F(AirportListsTest, ThePlacesHeldAreListedBySixKeysEitherWayAndTheSortIsKept) {
  at(kLondon, 0) = {.slotsRequested = 4};  // asked for only
  at(kLondon, 1) = {.slotsHeld = 30, .slotsUsed = 10, .counters = 2, .counterUsage = 85};
  at(kLondon, 2) = {.slotsHeld = 5, .slotsUsed = 5, .offices = 1, .officeUsage = 85.5f};
  at(kAmsterdam, 0) = {.slotsHeld = 12, .slotsUsed = 2, .counters = 1, .counterUsage = 20};
  // Nothing is held and the request is negative, so the place must stay out of the list, as the
  // four rows and the -1 in listOrder below confirm.
  at(kZurich, 0) = {.slotsHeld = 0, .slotsRequested = -3};  // a release only
  auto& list = openList<AirportList>(SubScreen::AirportList);
  const int london = kLondon * 3;
  EXPECT_EQ(rows(list), (std::vector<int>{kAmsterdam * 3, london, london + 1, london + 2}));
  EXPECT_EQ(cell(list, 1, AirportList::kOwnedColumn)->string(), "-");
  EXPECT_EQ(cell(list, 1, AirportList::kRequestedColumn)->string(), "4");
  // Five held and five used leave none, which is shown as a dash, like the zero slots held in row
  // 1.
  EXPECT_EQ(cell(list, 3, AirportList::kUnusedColumn)->string(), "-");
  EXPECT_EQ(cell(list, 1, AirportList::kCityColumn)->string(), "   London");
  EXPECT_EQ(cell(list, 2, AirportList::kCounterColumn)->string(), "85% (2)");
  EXPECT_EQ(cell(list, 2, AirportList::kCounterColumn)->color(), kWhite) << "85 is the limit";
  // 85.5 is over the limit and turns red, while exactly 85 stays white.
  EXPECT_EQ(cell(list, 3, AirportList::kOfficeColumn)->color(), kRed);
  EXPECT_EQ(cell(list, 0, AirportList::kCityColumn)->color(), kYellow);

  // The city key again turns the list round, places of one city included.
  list.SortItem(list.sortButtons[0]);
  EXPECT_EQ(rows(list), (std::vector<int>{london + 2, london + 1, london, kAmsterdam * 3}));
  // Another key keeps the direction: most slots first.
  list.SortItem(list.sortButtons[1]);
  // By slots held, from the most: 30, 12, 5 and 0.
  EXPECT_EQ(rows(list), (std::vector<int>{london + 1, kAmsterdam * 3, london + 2, london}));
  EXPECT_EQ(global().savedListSorts[LIST_AIRPORTS], (ListSortState{AirportList::kOwned, true}));
  list.SortItem(list.sortButtons[1]);
  EXPECT_EQ(rows(list), (std::vector<int>{london, london + 2, kAmsterdam * 3, london + 1}));
  // listOrder maps an airport index to its display row. This place holds no slots and leads when
  // the fewest come first; a place that is not listed has -1.
  EXPECT_EQ(global().listOrder[london], 0);
  EXPECT_EQ(global().listOrder[kZurich * 3], -1);

  // The icon tab shows the facilities or the city's businesses.
  at(kLondon, 1).fuelTanks = 2;
  at(kLondon, 1).hotel = 1;
  list.FuelTank();
  EXPECT_EQ(global().airportListIconTab, 1);
  EXPECT_TRUE(list.slotOfRow(3).icons[0]->isVisible()) << "the hotel";
  EXPECT_FALSE(list.slotOfRow(3).icons[1]->isVisible());
}

TEST_F(AirportListsTest, ARowOpensItsAirportAndLeavingItBringsTheListBackAsItWas) {
  // City n gets n + 1 slots, so with the most first row 0 is city 29 and row 2 is city 27.
  for (int city = 0; city < 30; ++city) at(city, 0) = {.slotsHeld = city + 1};
  auto& list = openList<AirportList>(SubScreen::AirportList);
  ASSERT_EQ(list.count(), 30);
  // The first call picks the slots key and keeps the ascending direction, the second turns it
  // round.
  list.SortItem(list.sortButtons[1]);
  list.SortItem(list.sortButtons[1]);  // most slots first
  tapRow(list, 2);
  EXPECT_EQ(list.highlightedRow(), 2);
  ASSERT_TRUE(waitFor([&] { return hub->subScreen(SubScreen::AirportVC) != nullptr; }));
  EXPECT_EQ(global().selectedCity, 27);
  EXPECT_EQ(global().selectedAirport, 0);
  EXPECT_EQ(hub->subScreen(SubScreen::AirportList), nullptr);
  EXPECT_TRUE(global().airportFromAirportList);

  hub->CloseAirport();
  frames(1);
  auto* again = hub->subScreen<AirportList>(SubScreen::AirportList);
  ASSERT_NE(again, nullptr) << "the list comes back";
  EXPECT_FALSE(global().airportFromAirportList);
  EXPECT_FALSE(global().mapInputEnabled);
  EXPECT_EQ(again->airportAtRow(0), 29 * 3) << "with its sort";
  again->BackAction();
  frames(1);
  EXPECT_EQ(hub->subScreen(SubScreen::AirportList), nullptr);
  EXPECT_TRUE(global().mapInputEnabled);
}

TEST_F(AirportListsTest, TheBlankRowsBelowAnEmptyListOpenNothing) {
  auto& list = openList<AirportList>(SubScreen::AirportList);
  EXPECT_EQ(list.count(), 0);
  EXPECT_EQ(list.list()->scrollView()->container()->contentSize().height, 48);
  tapRow(list, 0);
  // A row opens its airport some frames after the tap, so its absence means something only once
  // there was time for it.
  frames(6);
  EXPECT_EQ(hub->subScreen(SubScreen::AirportVC), nullptr);
}

// Short enough for a tap, but the finger left the list over its right edge.
TEST_F(AirportListsTest, ATouchEndingPastTheListsEdgeOpensNothing) {
  at(kLondon, 0) = {.slotsHeld = 3};
  auto& list = openList<AirportList>(SubScreen::AirportList);
  RecycledList* rows = list.list();
  const Vec2 edge = rows->scrollView()->container()->convertToWorldSpace(
      rows->rowOrigin(0) + Vec2(rows->scrollView()->viewSize().width - 2, rows->rowHeight() / 2));
  // The drag starts 2 points inside the right edge and moves 8, so the finger lifts 6 points
  // outside.
  drag(edge, edge + Vec2(8, 0));
  frames(6);
  EXPECT_EQ(list.highlightedRow(), -1);
  EXPECT_EQ(hub->subScreen(SubScreen::AirportVC), nullptr);
}

TEST_F(AirportListsTest, OwnedAirportsShowTheirWorkAndSlotsAndOnlyFinishedOwnOnesOpen) {
  Global& g = global();
  for (AirportRecord& a : g.airports) a.ownerCompanyId = 0;
  auto own = [&](int index, std::int32_t level, std::int32_t capacity, std::int32_t taken) {
    AirportRecord& a = g.airports[index];
    a = AirportRecord{.ownerCompanyId = 501,
                      .level = level,
                      .slotCapacity = capacity,
                      .slotsTaken = taken,
                      .slotRevenue = level * 100,
                      .profit = 7};
  };
  // A negative level without capacity is an airport still being built. The level column adds one
  // to the stored value, so -2 reads -1 and 6 reads 7.
  own(kAmsterdam * 3, -2, 0, 0);
  own(kLondon * 3, 3, 100, 70);
  own(kLondon * 3 + 2, 6, 100, 90);
  // The work runs at London's third place, which is why that row carries the (UP) mark.
  g.airportWorkSecondsLeft = 50;
  g.airportWorkCity = kLondon;
  g.airportWorkAirport = 2;
  auto& list = openList<UserAirportListVC>(SubScreen::UserAirportListVC);
  ASSERT_EQ(list.count(), 3);
  EXPECT_EQ(cell(list, 0, UserAirportListVC::kLevelColumn)->string(), "-1");
  list.SortItem(list.sortButtons[1]);  // level: the highest first
  EXPECT_EQ(rows(list), (std::vector<int>{kLondon * 3 + 2, kLondon * 3, kAmsterdam * 3}));
  EXPECT_EQ(cell(list, 0, UserAirportListVC::kLevelColumn)->string(), "7 (UP)");
  EXPECT_EQ(cell(list, 0, UserAirportListVC::kLevelColumn)->color(), kGreen);
  // 90 of 100 slots taken is red, 70 of 100 is yellow.
  EXPECT_EQ(cell(list, 0, UserAirportListVC::kUsedColumn)->color(), kRed);
  EXPECT_EQ(cell(list, 1, UserAirportListVC::kUsedColumn)->color(), kYellow);
  // For an own airport this column shows the slot revenue, here 3 * 100 = 300, and not the profit
  // of 7. For another airline's airport the next test expects the profit.
  EXPECT_EQ(cell(list, 1, UserAirportListVC::kProfitColumn)->string(), "$ 300K");
  EXPECT_EQ(cell(list, 2, UserAirportListVC::kUsedColumn)->string(), "-");
  list.SortItem(list.sortButtons[1]);
  EXPECT_EQ(rows(list), (std::vector<int>{kAmsterdam * 3, kLondon * 3, kLondon * 3 + 2}));

  g.airportWorkCity = kAmsterdam;
  g.airportWorkAirport = 0;
  // The work was moved straight in Global, so the list has to be told to redraw. With the work at
  // this place the same level -2 reads Build.
  list.updateScrollList();
  EXPECT_EQ(cell(list, 0, UserAirportListVC::kLevelColumn)->string(), "Build");
  tapRow(list, 0);
  frames(6);
  EXPECT_EQ(shownBox(), MSG_AIRPORT_UNDER_CONSTRUCTION);
  EXPECT_EQ(hub->subScreen(SubScreen::AirportVC), nullptr);
}

TEST_F(AirportListsTest, AnotherAirlinesAirportsShowItsProfitAndKeepTheOwnScrollAlone) {
  Global& g = global();
  for (AirportRecord& a : g.airports) a.ownerCompanyId = 0;
  // viewedCompany is an index into companyIds: 1 picks 777, the owner of the only airport left
  // with one.
  g.companyIds = {501, 777};
  g.viewedCompany = 1;
  g.competitorDetailUnlocked = true;
  g.airports[kLondon * 3] =
      AirportRecord{.ownerCompanyId = 777, .level = 2, .slotRevenue = 5, .profit = 1234};
  // A scroll position of the player's own list, planted before the same class opens for the other
  // airline. Opening and tapping that list must leave it unchanged.
  const ListScrollState saved{3, Vec2(0, -40)};
  g.listScrolls[LIST_MY_AIRPORTS] = saved;
  hub->AirportMenu();
  frames(1);
  auto* list = hub->subScreen<UserAirportListVC>(SubScreen::UserAirportListVC);
  ASSERT_NE(list, nullptr) << "the airport button opens the other airline's list";
  ASSERT_EQ(list->count(), 1);
  EXPECT_EQ(cell(*list, 0, UserAirportListVC::kProfitColumn)->string(), "$ 1,234K");
  tapRow(*list, 0);
  frames(6);
  EXPECT_EQ(hub->subScreen(SubScreen::AirportVC), nullptr) << "another airline's airport";
  EXPECT_EQ(g.listScrolls[LIST_MY_AIRPORTS], saved);
}

}  // namespace
}  // namespace vantorra
