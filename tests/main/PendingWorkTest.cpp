/*
 * Tests the work that finishes at a set time: ordered aircraft, slot requests and airport
 * building. Each piece has a finishing time and a countdown in the global state;
 * recomputeCountdowns derives the second from the first, and the delivery and grant functions then
 * complete what has reached zero. The tests fill a fresh state, call these functions on it
 * directly and compare the fields. The cancelling of an order, the countdown texts and the airport
 * levels are checked the same way.
 */
#include "main/PendingWork.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/state/Global.h"

namespace vantorra {
namespace {

constexpr DateTime kNow = 20240612235959;

class PendingWorkTest : public testing::Test {
 protected:
  void SetUp() override { g.serverNow = kNow; }
  // An own aircraft of the model, on order until `due` (0: in service).
  void plane(int model, DateTime due, const std::string& captain = {}) {
    // The new aircraft goes behind the last one of company 0, so the order of the calls sets the
    // indices the tests use.
    const int i = g.planeCount[0]++;
    g.planes[0][i] = {.id = i + 1, .model = model, .status = due != 0 ? 1 : 0};
    g.planeDeliveryTimes[i] = due;
    g.captainNames[i] = captain;
  }
  // Members are initialised in the order they are declared, so the owner has to stand before the
  // reference bound to it.
  std::unique_ptr<Global> owned = std::make_unique<Global>();
  Global& g = *owned;
};

TEST_F(PendingWorkTest, ACountdownReachesZeroInTheSecondItsWorkFallsDue) {
  // A time still ahead counts its seconds plus one: midnight is one second away and gives 2, and
  // 00:01:30 is 91 away and gives 92. A time equal to now or past gives 0.
  EXPECT_EQ(countdownTo(kNow, 20240613000000), 2) << "across midnight";
  EXPECT_EQ(countdownTo(kNow, 20240613000130), 92);
  EXPECT_EQ(countdownTo(kNow, kNow), 0);
  EXPECT_EQ(countdownTo(kNow, 20240612000000), 0);
}

TEST_F(PendingWorkTest, RecomputationTakesTheFirstOrderTheSlotRequestsAndTheWork) {
  plane(3, 0);
  plane(4, 20240613000100);
  plane(5, 20240613000500);  // the same order; the first one decides
  // A finishing time of 0 marks a free entry. The second is 10 seconds ahead and gives 11; the
  // third passed at noon, so its old count of 5 becomes 0.
  g.slotRequestDoneTimes = {0, 20240613000009, 20240612120000};
  g.slotRequestSecondsLeft = {7, 0, 5};
  g.airportWorkDoneTime = 20240613010000;
  recomputeCountdowns(g);
  EXPECT_EQ(g.planeDeliverySecondsLeft, 62);
  EXPECT_EQ(g.slotRequestSecondsLeft, (std::array<std::int32_t, 3>{7, 11, 0}))
      << "a free entry keeps its count; a past one is due";
  EXPECT_EQ(g.airportWorkSecondsLeft, 3602);

  // Without an aircraft on order the delivery countdown is left as it was.
  auto fresh = std::make_unique<Global>();
  // The 17 is there to be noticed: a recomputation that wrote 0 here would make a delivery look
  // due.
  fresh->planeDeliverySecondsLeft = 17;
  recomputeCountdowns(*fresh);
  EXPECT_EQ(fresh->planeDeliverySecondsLeft, 17);
}

TEST_F(PendingWorkTest, AnOrderThatFellDueWhileAwayIsDeliveredWithoutARequest) {
  plane(4, 20240612230000);
  plane(4, 20240612230000);
  recomputeCountdowns(g);
  // One countdown serves the whole order, and deliverOrderedPlanes relies on it, so
  // recomputeCountdowns has to run first.
  ASSERT_EQ(g.planeDeliverySecondsLeft, 0);
  deliverOrderedPlanes(g);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(g.planeDeliveryTimes[i], 0);
    EXPECT_EQ(g.planes[0][i].status, 0);
  }

  // While the countdown runs nothing is delivered.
  plane(6, 20240613000500);
  g.planeDeliverySecondsLeft = 300;
  deliverOrderedPlanes(g);
  EXPECT_EQ(g.planes[0][2].status, 1);
}

TEST_F(PendingWorkTest, EveryDueSlotRequestIsGrantedAtItsAirportAndFreed) {
  // The first request falls due this very second, the second a second ago, and the third in five
  // minutes. One call has to grant both due ones and leave the third.
  g.slotRequestDoneTimes = {20240612235959, 20240612235958, 20240613000500};
  g.slotRequestSecondsLeft = {0, 0, 301};
  g.slotRequestAirports = {{{12, 0}, {40, 2}, {12, 0}}};
  g.myAirports[12][0] = {.slotsHeld = 20, .slotsRequested = 10};
  // A negative request is a release: 6 held and -4 requested leave 2.
  g.myAirports[40][2] = {.slotsHeld = 6, .slotsRequested = -4};
  ASSERT_EQ(firstDueSlotRequest(g), 0);
  grantDueSlotRequests(g);
  EXPECT_EQ(g.myAirports[12][0].slotsHeld, 30);
  EXPECT_EQ(g.myAirports[12][0].slotsRequested, 0);
  EXPECT_EQ(g.myAirports[40][2].slotsHeld, 2) << "a release gives slots back";
  EXPECT_EQ(g.slotRequestDoneTimes, (std::array<std::int64_t, 3>{0, 0, 20240613000500}));
  // Granting sets the finishing time to 0, which frees the entry and keeps it from being found
  // again.
  EXPECT_EQ(firstDueSlotRequest(g), std::nullopt) << "nothing is due twice";
}

TEST_F(PendingWorkTest, ACancelledOrderLeavesTheOtherAircraftInOrderWithTheirCaptains) {
  plane(3, 0, "Ada");
  plane(9, 20240613000500);
  plane(9, 20240613000500);
  plane(7, 0, "Bea");  // bought used, not yet in service, but with no delivery time
  // Status 1 alone does not put an aircraft on order; it also needs a delivery time, which this
  // one lacks.
  g.planes[0][3].status = 1;
  EXPECT_EQ(planesOnOrder(g), 2) << "the express delivery does not hurry the used one";
  EXPECT_EQ(lastPlaneOnOrder(g), 2) << "nor is it the one delivered";

  // Removing indices 1 and 2 moves the aircraft at 3 down to 1. Its captain and delivery time live
  // in separate arrays and have to move with it, and the places left over at the end are cleared.
  EXPECT_EQ(removeOrderedPlanes(g), 2);
  EXPECT_EQ(g.planeCount[0], 2);
  EXPECT_EQ(g.planes[0][0].model, 3);
  EXPECT_EQ(g.captainNames[0], "Ada");
  EXPECT_EQ(g.planes[0][1].model, 7);
  EXPECT_EQ(g.captainNames[1], "Bea");
  EXPECT_EQ(g.planeDeliveryTimes[1], 0);
  EXPECT_EQ(g.planes[0][2], PlaneRecord{});
  EXPECT_EQ(g.captainNames[2], "");
  EXPECT_EQ(g.planeDeliveryTimes[2], 0);
}

TEST_F(PendingWorkTest, SmallFiguresOfTheBadgesAndTheRounds) {
  EXPECT_EQ(deliveryCountdownText(89), "01:29");
  EXPECT_EQ(deliveryCountdownText(0), "00:00");
  EXPECT_EQ(deliveryCountdownText(1800), "30:00");
  EXPECT_EQ(workCountdownText(3725), "01:02:05");
  EXPECT_EQ(workCountdownText(59), "00:00:59");

  EXPECT_EQ(mailPhaseFrom(0), 30);
  // The results fit the last two digits plus 30, wrapped at 120: 89 + 30 = 119, while 99 + 30 =
  // 129 becomes 9.
  EXPECT_EQ(mailPhaseFrom(189), 119);
  EXPECT_EQ(mailPhaseFrom(99), 9) << "past the round it wraps";

  const int place = 5 * 3 + 1;
  // The runways follow the level but stay between 1 and 3: level 0 still has one, and level 7 has
  // no more than level 4.
  for (auto [level, runways] : {std::pair{0, 1}, {1, 1}, {2, 2}, {4, 3}, {7, 3}}) {
    setAirportLevel(g, place, 650, level);
    EXPECT_EQ(g.airports[place].runways, runways) << level;
  }
  EXPECT_EQ(g.airports[place].slotCapacity, 650);
  EXPECT_EQ(g.airports[place].level, 7);
}

}  // namespace
}  // namespace vantorra
