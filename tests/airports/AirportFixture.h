/*
 * Puts a player into the hub with fixed money and one prepared airport, and gives the tests short
 * ways to open that airport and to answer confirmations. SetUp writes everything into the shared
 * Global before it enters the hub, and derived fixtures and tests then change that same state in
 * place. openAirport works only after that, because it sets the map's selection and lets the hub
 * open the screen.
 */
#pragma once

// The airport screen under the real hub against a scripted game server: a player with 5,000 K$
// and 10 credits at London's second place, another airline's airport of level 3.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "airports/AirportVC.h"
#include "core/rules/Calendar.h"
#include "core/state/Global.h"
#include "core/state/MessageIds.h"
#include "core/ui/Message.h"
#include "main/GameMain.h"
#include "support/RootFixture.h"

namespace vantorra {

using test::SeenRequest;

inline constexpr char kRequestSlot[] = "RU_Dodove/airport/request_slot_3.php";
inline constexpr char kUrgentSlot[] = "RU_Dodove/airport/request_slot_express.php";
inline constexpr char kSlotDone[] = "RU_Dodove/airport/request_slot_done.php";
inline constexpr char kFacility[] = "RU_Dodove/airport/request_facility.php";
inline constexpr char kManage[] = "RU_Dodove/airport/manage_airport.php";
inline constexpr char kSellBusiness[] = "RU_Dodove/airport/sell_subbiz_1.php";

inline constexpr DateTime kNoon = 20240612120000;
inline constexpr int kLondon = 397;
inline constexpr int kPlace = 1;
// Airport records lie in one row, three places to a city, so this one is 397 * 3 + 1 = 1192;
// myAirports is indexed by city and place instead.
inline constexpr int kIndex = kLondon * 3 + kPlace;

class AirportFixture : public test::RootFixture {
 protected:
  void SetUp() override {
    RootFixture::SetUp();
    startPlaying("mina", "pw", kNoon);
    Global& g = global();
    g.credits = 10;
    g.cash = 5000;
    g.companyIds = {501, 0};
    g.slotRequestDoneTimes.fill(0);
    g.slotRequestSecondsLeft.fill(0);
    g.cityNames[kLondon] = "London";
    g.airportNames[kIndex] = "Thames Field";
    g.airportOwnerNames[kIndex] = "Nordic Jet";
    g.airportBanners[kIndex] = "";
    AirportRecord& a = g.airports[kIndex];
    // Levels are stored from 0, so 2 is level 3 to the player. Company 777 is not among the
    // player's companyIds, which makes the airport another airline's.
    a = AirportRecord{.ownerCompanyId = 777,
                      .level = 2,
                      .runways = 2,
                      .slotCapacity = 500,
                      .slotsTaken = 100,
                      .slotPrice = 12};
    here() = AirportPresence{
        .slotsHeld = 30, .slotsUsed = 10, .counters = 2, .counterUsage = 40, .fuelTanks = 1};
    g.cities[kLondon].hotelPrice = 999;
    enterHub();
  }

  AirportPresence& here() { return global().myAirports[kLondon][kPlace]; }

  AirportVC& openAirport() {
    global().mapSelectedCity = kLondon;
    global().mapSelectedAirport = kPlace;
    hub->ViewAirport();
    frames(1);
    auto* airport = hub->subScreen<AirportVC>(SubScreen::AirportVC);
    EXPECT_NE(airport, nullptr);
    return *airport;
  }
  // Yes of the confirmation shown, which must be `id`.
  void yes(int id) {
    ASSERT_EQ(shownBox(), id);
    frames(10);
    // Yes is called without a tap, so the ID of the confirmation it answers is put in place here
    // first.
    global().messageId = static_cast<MessageId>(id);
    sceneMessageBox()->Yes(nullptr);
    frames(1);
  }
  void no(int id) {
    ASSERT_EQ(shownBox(), id);
    frames(10);
    sceneMessageBox()->No(nullptr);
    frames(1);
  }
};

}  // namespace vantorra
