/*
 * Checks how buying a used aircraft adds a row to the fleet in `Global`: what is taken from the
 * offer, what comes from the model table and what is reset. The test prepares the state, calls
 * `appendUsedPlane` and reads the same state back. It goes from an empty fleet to one with ids of
 * its own and ends with a full one.
 */
#include "fleet/OwnFleet.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/state/Global.h"

namespace vantorra {
namespace {

class OwnFleetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g.aircraftModels[3] = {
        .classCount = 2, .fuelEfficiency = 1.5f, .range = 5400, .cruiseSpeed = 0.8f};
  }
  // Aircraft with these ids; aircraft k sits at list place order[k] and has a name and a
  // delivery time of its own.
  void fleet(const std::vector<int>& ids, const std::vector<int>& order) {
    g.planeCount[0] = static_cast<int>(ids.size());
    for (std::size_t k = 0; k < ids.size(); ++k) {
      g.planes[0][k] = {.id = ids[k], .model = 3};
      g.captainNames[k] = k == 1 ? "" : "Captain " + std::to_string(ids[k]);
      g.planeDeliveryTimes[k] = 20240101000000 + ids[k];
      g.listOrder[k] = order[k];
    }
    g.listCount = static_cast<int>(ids.size());
  }
  // Declared before `g`, because members are initialised in order of declaration and `g` binds to
  // the object owned here.
  std::unique_ptr<Global> owned = std::make_unique<Global>();
  Global& g = *owned;
};

TEST_F(OwnFleetTest, ABoughtAircraftFollowsTheLastIdAndWaitsForTheTurnWithoutADeliveryTime) {
  const UsedPlaneOffer offer{.sellerId = 7,
                             .planeId = 4,
                             .model = 3,
                             .value = 30000,
                             .lifespan = 150,
                             .satisfaction = 612,
                             .seats = {120, 12, 0},
                             .price = 24000,
                             .sellerName = "Veltrin Air"};
  g.planeCount[0] = 0;
  g.planeDeliveryTimes[0] = 20240101000000;  // left by an aircraft sold from this place
  g.captainNames[0] = "Old";
  ASSERT_TRUE(appendUsedPlane(g, offer));
  const PlaneRecord& p = g.planes[0][0];
  EXPECT_EQ(p.id, 1) << "the first of an empty fleet";
  EXPECT_EQ(p.status, 1);
  // Taken from the offer's value of 30000, not from its price of 24000.
  EXPECT_EQ(p.value, 30000);
  EXPECT_EQ(p.lifespan, 150);
  EXPECT_EQ(p.satisfaction, 612);
  EXPECT_EQ(p.seats, (std::array<std::int32_t, 3>{120, 12, 0}));
  EXPECT_EQ(p.seatPitches, (std::array<std::int32_t, 3>{}));
  EXPECT_EQ(p.routeId, -1);
  EXPECT_EQ(p.captainFace, -1);
  // Range, speed and fuel efficiency are not part of the offer; they are the figures `SetUp` gave
  // to model 3.
  EXPECT_EQ(p.range, 5400);
  EXPECT_FLOAT_EQ(p.speed, 0.8f);
  EXPECT_FLOAT_EQ(p.fuelEfficiency, 1.5f);
  EXPECT_EQ(g.planeDeliveryTimes[0], 0);
  EXPECT_EQ(g.captainNames[0], "");

  fleet({3, 9}, {0, 1});
  ASSERT_TRUE(appendUsedPlane(g, offer));
  // The last id is 9, so the new one is 10, although the aircraft stands at place 2.
  EXPECT_EQ(g.planes[0][2].id, 10);

  // With the count at the limit the call returns false and leaves the count as it was.
  g.planeCount[0] = static_cast<int>(kMaxPlanes);
  EXPECT_FALSE(appendUsedPlane(g, offer));
  EXPECT_EQ(g.planeCount[0], static_cast<int>(kMaxPlanes));
}

}  // namespace
}  // namespace vantorra
