/*
 * Checks dueNotifications, which turns the countdowns held in Global into a list of texts with
 * delays in seconds. The fixture owns a Global filled with formats, names and equal server and
 * turn times; a test then switches on the kinds and sets the countdowns it needs. The result is
 * compared as plain data, so nothing is scheduled on a device.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/LocalNotifications.h"
#include "core/state/Global.h"

namespace vantorra {
namespace {

class LocalNotificationsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Global& g = *global;
    g.pushMessageFormats = {"Slot %s, %s", "Plane %s", "Airport %s, %s", "Turn"};
    g.cityNames[4] = "Lima";
    g.cityNames[9] = "Oslo";
    // Names lie in one flat array, three places a city: airport 1 of city 4 is entry 13, airport 0
    // of city 9 is entry 27.
    g.airportNames[4 * 3 + 1] = "Callao";
    g.airportNames[9 * 3 + 0] = "Gardermoen";
    g.aircraftModelNames[12] = "VT-12";
    g.aircraftModelNames[57] = "VT-57";
    g.serverNow = 20240612200000;
    g.nextTurnTime = 20240612200000;
  }
  std::unique_ptr<Global> global = std::make_unique<Global>();
};

TEST_F(LocalNotificationsTest, EachRunningCountdownOfASwitchedOnKindInOrder) {
  Global& g = *global;
  g.pushSlotOn = g.pushAirplaneOn = g.pushAirportOn = g.pushTurnoverOn = true;
  // Entry 1 is idle and gives no notice. The others keep their entry order, 120 before 30, and are
  // not sorted by delay.
  g.slotRequestSecondsLeft = {120, 0, 30};
  g.slotRequestAirports[0] = {4, 1};
  g.slotRequestAirports[2] = {9, 0};
  g.planeDeliverySecondsLeft = 900;
  g.planeCount[0] = 3;
  // The plane with status 0 is passed over; the first with status 1 gives the name, and the second
  // adds no notice.
  g.planes[0][0].status = 0;
  g.planes[0][0].model = 5;
  g.planes[0][1].status = 1;
  g.planes[0][1].model = 12;
  g.planes[0][2].status = 1;
  g.planes[0][2].model = 57;
  g.airportWorkSecondsLeft = 43200;
  g.airportWorkCity = 9;
  g.airportWorkAirport = 0;
  std::vector<LocalNotification> expected = {
      {"Slot Callao, Lima", 120},
      {"Slot Gardermoen, Oslo", 30},
      {"Plane VT-12", 900},
      {"Airport Gardermoen, Oslo", 43200},
      {"Turn", 179},
  };
  EXPECT_EQ(dueNotifications(g), expected);

  g.pushSlotOn = g.pushAirplaneOn = g.pushAirportOn = g.pushTurnoverOn = false;
  EXPECT_TRUE(dueNotifications(g).empty());
}

TEST_F(LocalNotificationsTest, ADeliveryNeedsAnAircraftOnOrder) {
  Global& g = *global;
  g.pushAirplaneOn = true;
  g.planeDeliverySecondsLeft = 900;
  g.planeCount[0] = 1;
  g.planes[0][0].status = 0;
  EXPECT_TRUE(dueNotifications(g).empty());
}

TEST_F(LocalNotificationsTest, TheTurnNoticeComesUntil179SecondsAfterTheTurn) {
  Global& g = *global;
  g.pushTurnoverOn = true;
  struct Case {
    long long nextTurnTime;
    int delay;  // 0: none
  } cases[] = {
      {20240612210000, 3600 + 179},
      {20240612195702, 1},  // 178 s ago
      {20240612195701, 0},  // 179 s ago
      {20240612195700, 0},  // 180 s ago
  };
  for (const Case& c : cases) {
    g.nextTurnTime = c.nextTurnTime;
    std::vector<LocalNotification> due = dueNotifications(g);
    if (c.delay == 0) {
      EXPECT_TRUE(due.empty()) << c.nextTurnTime;
    } else {
      ASSERT_EQ(due.size(), 1u) << c.nextTurnTime;
      EXPECT_EQ(due[0].delaySeconds, c.delay);
    }
  }
}

}  // namespace
}  // namespace vantorra
