// The fleet lists' rows and order, the renovation filter, the removal of a returned aircraft and
// the captain's face code, on a shared state filled by hand.
#include "fleet/FleetRows.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/rules/CaptainFace.h"

namespace vantorra {
namespace {

// Indices into the model tables, not sort positions. kTwin is a higher number than kB737 but
// shares its name with kA320, so a list in name order has to place it ahead of kB737.
constexpr int kA320 = 0, kB737 = 1, kLower = 2, kFreighter = 3, kTwin = 4;

class FleetRowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Global& g = *global;
    // Byte order: capitals before small letters; two models may share a name.
    g.aircraftModelNames[kA320] = "A320";
    g.aircraftModelNames[kB737] = "B737";
    g.aircraftModelNames[kLower] = "a300";
    g.aircraftModelNames[kFreighter] = "A300F";
    g.aircraftModelNames[kTwin] = "A320";
    for (int m : {kA320, kB737, kLower, kTwin}) g.aircraftModels[m].classCount = 2;
    g.aircraftModels[kFreighter].classCount = 0;
    g.cityNames[0] = "Zurich";
    g.cityNames[1] = "Athens";
    g.cityNames[2] = "Berlin";
    g.routeCount[0] = 2;
    // By city names route 11 (Athens, Berlin) sorts before route 10 (Zurich, Athens), the reverse
    // of their ids and table places, so a sort by either of those would show up.
    g.routes[0][0] = RouteRecord{.id = 10, .city0 = 0, .city1 = 1};
    g.routes[0][1] = RouteRecord{.id = 11, .city0 = 1, .city1 = 2};
  }

  void add(PlaneRecord p) {
    Global& g = *global;
    g.planes[0][g.planeCount[0]++] = p;
  }
  static PlaneRecord plane(int id, int model, int status = 0, int routeId = -1) {
    return PlaneRecord{.id = id,
                       .model = model,
                       .status = status,
                       .value = 1000,
                       .lifespan = 200,
                       .satisfaction = 500,
                       .routeId = routeId};
  }
  // The rows by counting pairs, as the lists define them: for each listed pair, the later one
  // by the key goes a row down.
  std::vector<int> pairwiseRows(const std::vector<int>& listed, std::int32_t key, bool desc) {
    // The keys come in the order of `listed`. On a tie iLater is false and the later entry of
    // `listed` goes down, so equal keys keep their order. Ascending keys 5, 3, 5 give rows 1, 0,
    // 2: the first loses to the 3, the last loses to both.
    const std::vector<std::int32_t> keys = planeSortKeys(*global, listed, key);
    const bool largestFirst = key >= kSortByRange;
    std::vector<int> rows(listed.size(), 0);
    for (std::size_t i = 0; i < listed.size(); ++i) {
      for (std::size_t j = i + 1; j < listed.size(); ++j) {
        const bool iLater = largestFirst ? keys[i] < keys[j] : keys[i] > keys[j];
        ++rows[iLater ? i : j];
      }
    }
    // Descending mirrors the finished rows instead of comparing the other way round, so tied
    // entries swap their order too: rows 1, 0, 2 become 1, 2, 0.
    if (desc) {
      for (int& r : rows) r = static_cast<int>(listed.size()) - r - 1;
    }
    return rows;
  }

  std::unique_ptr<Global> global = std::make_unique<Global>();
};

TEST_F(FleetRowsTest, ModelsAreGroupedInByteOrderOfTheirNamesWithTheirCounts) {
  add(plane(1, kB737));
  add(plane(2, kLower, 0, 10));
  add(plane(3, kA320, 1));      // on order
  add(plane(4, kFreighter));    // not of the passenger mode
  add(plane(5, kB737, -12));    // on the market: in service and idle
  add(plane(6, kTwin, 0, 11));  // the same name as the A320, a model of its own
  add(plane(7, kA320, 1));
  const std::vector<ModelGroup> groups = groupPlanesByModel(*global);
  // The fields after the model are the aircraft in service, the idle ones among those, and the
  // aircraft on order. The two B737s both serve without a route, hence 2, 2, 0; the two A320s are
  // both on order, hence 0, 0, 2.
  const std::vector<ModelGroup> expected{
      {kA320, 0, 0, 2}, {kTwin, 1, 0, 0}, {kB737, 2, 2, 0}, {kLower, 1, 0, 0}};
  EXPECT_EQ(groups, expected);

  global->classifyMode = 1;
  EXPECT_EQ(groupPlanesByModel(*global), (std::vector<ModelGroup>{{kFreighter, 1, 1, 0}}));
  global->planeCount[0] = 0;
  EXPECT_TRUE(groupPlanesByModel(*global).empty());
}

TEST_F(FleetRowsTest, EverySortGivesTheRowsThatCountingPairsGives) {
  // Ties on every key, and every state for the route key.
  const int routes[] = {-1, 11, 10, -1, 10, -1, 11, -1, -1, 10};
  const int statuses[] = {0, 0, 0, 1, 0, -12, 0, 0, 1, 0};
  for (int k = 0; k < 10; ++k) {
    PlaneRecord p = plane(k + 1,
                          k % 3 == 0   ? kB737
                          : k % 3 == 1 ? kA320
                                       : kTwin,
                          statuses[k], routes[k]);
    p.range = 3000 + (k % 4) * 100;
    p.lifespan = 100 + (k % 3) * 20;
    p.value = k % 5 == 0 ? 0 : 2000 + (k % 2) * 500;
    p.satisfaction = 400 + (k % 2) * 100;
    add(p);
  }
  // With planeListAll off, the list is narrowed to kA320, which is k = 1, 4 and 7, so the rows are
  // also checked for a list whose entries are not adjacent in the table.
  for (bool all : {true, false}) {
    global->planeListAll = all;
    global->planeListModel = all ? -1 : kA320;
    for (std::int32_t key = kSortByModel; key <= kSortBySatisfaction; ++key) {
      for (bool desc : {false, true}) {
        const std::vector<int> listed = orderPlaneList(*global, key, desc);
        const std::vector<int> expected = pairwiseRows(listed, key, desc);
        // listOrder is indexed by place in the plane table and expected by place in `listed`, so
        // the two need different subscripts.
        for (std::size_t i = 0; i < listed.size(); ++i) {
          EXPECT_EQ(global->listOrder[listed[i]], expected[i])
              << "all " << all << " key " << key << " desc " << desc << " aircraft " << listed[i];
        }
      }
    }
  }
  // The route key: on order, on the market, idle, then by the cities' names.
  global->planeListAll = true;
  const std::vector<int> listed = orderPlaneList(*global, kSortByRoute, false);
  std::vector<int> byRow(listed.size());
  // Turns table place to row into row to id. The result reads 4 and 9 on order, 6 on the market, 1
  // and 8 idle, 2 and 7 on Athens - Berlin, then 3, 5 and 10 on Zurich - Athens.
  for (int k : listed) byRow[global->listOrder[k]] = global->planes[0][k].id;
  EXPECT_EQ(byRow, (std::vector<int>{4, 9, 6, 1, 8, 2, 7, 3, 5, 10}));
}

TEST_F(FleetRowsTest, RenovationTakesOwnedPassengerAircraftInServiceAtOrUnderTheThreshold) {
  struct Case {
    PlaneRecord plane;
    std::int32_t listModel;
    bool taken;
  };
  auto with = [](PlaneRecord p, auto change) {
    change(p);
    return p;
  };
  const Case cases[] = {
      {with(plane(1, kA320), [](PlaneRecord& p) { p.satisfaction = 600; }), -1, true},
      {with(plane(1, kA320), [](PlaneRecord& p) { p.satisfaction = 601; }), -1, false},
      {with(plane(1, kA320), [](PlaneRecord& p) { p.value = 0; }), -1, false},
      {with(plane(1, kA320), [](PlaneRecord& p) { p.lifespan = 0; }), -1, false},
      {plane(1, kA320, 1), -1, false},
      {plane(1, kA320, -12), -1, false},
      {plane(1, kFreighter), -1, false},
      {plane(1, kA320), kB737, false},
      {plane(1, kA320), kA320, true},
  };
  // The threshold is in percent and an aircraft's satisfaction in tenths of a percent, so 60 takes
  // 600 and refuses 601. Each refused case breaks one condition and meets the rest.
  global->renovationThreshold = 60;
  global->planeCount[0] = 1;
  for (const Case& c : cases) {
    global->planes[0][0] = c.plane;
    global->planeListModel = c.listModel;
    EXPECT_EQ(renovationEligible(*global, 0), c.taken)
        << "satisfaction " << c.plane.satisfaction << " value " << c.plane.value << " status "
        << c.plane.status << " model " << c.plane.model << " listed " << c.listModel;
  }
}

TEST_F(FleetRowsTest, AReturnedAircraftLeavesNoGapInTheTableOrInTheListOrder) {
  for (int k = 0; k < 4; ++k) {
    add(plane(k + 1, kA320));
    global->captainNames[k] = "Captain " + std::to_string(k + 1);
    global->planeDeliveryTimes[k] = k == 3 ? 20240101000000 : 0;
  }
  global->planeListAll = false;
  global->planeListModel = kA320;
  orderPlaneList(*global, kSortByLife, false);  // all equal: table order
  // Taking out table place 1 moves aircraft 3 and 4 down by one. Captain names and delivery times
  // are parallel arrays and must move along: the time set at place 3 is expected at 2. The rows
  // after the removed one close up as well.
  removeOwnPlane(*global, 1);
  ASSERT_EQ(global->planeCount[0], 3);
  EXPECT_EQ(global->planes[0][1].id, 3);
  EXPECT_EQ(global->captainNames[1], "Captain 3");
  EXPECT_EQ(global->planeDeliveryTimes[2], 20240101000000);
  EXPECT_EQ((std::vector<int>{global->listOrder[0], global->listOrder[1], global->listOrder[2]}),
            (std::vector<int>{0, 1, 2}));
  EXPECT_TRUE(global->captainNames[3].empty());
  // The reverse look-up of listOrder: a row gives a table place, and a row at or past the count
  // gives -1, also when the fleet is empty.
  EXPECT_EQ(planeAtListPosition(*global, 2), 2);
  EXPECT_EQ(planeAtListPosition(*global, 3), -1);
  removeOwnPlane(*global, 2);
  removeOwnPlane(*global, 0);
  removeOwnPlane(*global, 0);
  EXPECT_EQ(global->planeCount[0], 0);
  EXPECT_EQ(planeAtListPosition(*global, 0), -1);
}

TEST(CaptainFaceTest, TheCodeHoldsTheSexAndOneDigitAPart) {
  const CaptainFace face{CaptainFace::kFemale, {3, 2, 1, 0, 5, 7, 6}};
  // The code reads as decimal digits: 2 for a woman, then the seven parts in array order, so 2 and
  // 3, 2, 1, 0, 5, 7, 6 make 23210576.
  EXPECT_EQ(packCaptainFace(face), 23210576);
  EXPECT_EQ(unpackCaptainFace(23210576), face);
  const CaptainFace male{CaptainFace::kMale, {4, 9, 9, 9, 9, 8, 7}};
  EXPECT_EQ(unpackCaptainFace(packCaptainFace(male)), male);
  EXPECT_EQ(captainPartMaximum(CaptainFace::kMale, CaptainFace::kHat), 8);
  EXPECT_EQ(captainPartMaximum(CaptainFace::kFemale, CaptainFace::kHat), 7);
  EXPECT_EQ(captainPartPicture(CaptainFace::kFemale, CaptainFace::kLip, 4),
            "Image/Avatar/Female/avatar_female_lip4.png");
}

}  // namespace
}  // namespace vantorra
