// A player at the main hub's airport asks for slots, cancels, hurries and gives them back, adds
// and removes every facility, and buys and sells a city business; after each the game holds
// what the server holds.
#include "AirportJourneyFixture.h"
#include "airports/AirportVC.h"
#include "airports/SubBizVC.h"
#include "core/ui/Message.h"
#include "core/ui/MessageBox.h"
#include "engine/MenuItemSprite.h"
#include "main/GameMain.h"
#include "main/TurnOver.h"

namespace vantorra::test {
namespace {

class AirportJourney : public AirportJourneyFixture {
 protected:
  // The base SetUp has to run first: it sets p.hub and logs the player in, and viewAirport needs
  // both the hub and the running game.
  void SetUp() override {
    AirportJourneyFixture::SetUp();
    // The map popup's go-to-airport button of the hub's airport.
    ASSERT_TRUE(viewAirport(p.hub, 0));
  }
  // The player's holdings at place 0 of the hub, the place SetUp opens. It is a reference into the
  // game's state, so a number needed for a later comparison must be copied first.
  AirportPresence& hubPresence() { return global().myAirports[p.hub][0]; }
};

// Slots held and slots requested are separate numbers: an ordinary request changes only the
// second, while an approved one changes the first. With 10 slots held, the urgent request for 2
// gives 12, and giving 2 back gives 10 again.
TEST_F(AirportJourney, SlotsAreAskedForCancelledHurriedAndGivenBack) {
  const std::int32_t held = hubPresence().slotsHeld;
  ASSERT_GT(held, 0);
  ASSERT_TRUE(open("Image/Airport/icon_bg_slot.png", "Request Slots"));
  ASSERT_TRUE(taps("Image/Button/+_btn.png", 3));
  ASSERT_TRUE(player.tapCaption("Request"));
  ASSERT_TRUE(closeBox(MSG_REQUEST_SUBMITTED));
  EXPECT_EQ(hubPresence().slotsRequested, 3);

  ASSERT_TRUE(open("Image/Airport/icon_bg_slot.png", "Request Slots"));
  // With a request pending, the same pop-up offers to cancel it. Cancelling must clear both the
  // number requested and the time at which it would be done.
  ASSERT_TRUE(player.tapCaption("Cancel Request"));
  ASSERT_TRUE(closeBox(MSG_REQUEST_SUBMITTED));
  EXPECT_EQ(hubPresence().slotsRequested, 0);
  EXPECT_EQ(global().slotRequestDoneTimes[0], 0);

  const std::int32_t credits = global().credits;
  ASSERT_TRUE(open("Image/Airport/icon_bg_slot.png", "Request Slots"));
  ASSERT_TRUE(taps("Image/Button/+_btn.png", 2));
  // The leading spaces are part of the caption searched for.
  ASSERT_TRUE(player.tapCaption("      Urgent Request"));
  ASSERT_TRUE(closeBox(MSG_CONFIRM_URGENT_SLOT));
  // The credit is checked once no request is pending, before the approval notice is awaited. The
  // three seconds played afterwards give that notice time to appear.
  ASSERT_TRUE(answered());
  EXPECT_EQ(global().credits, credits - 1);
  player.play(3);
  ASSERT_TRUE(closeBox(MSG_SLOT_REQUEST_APPROVED));
  EXPECT_EQ(hubPresence().slotsHeld, held + 2);

  ASSERT_TRUE(open("Image/Airport/icon_bg_slot.png", "Request Slots"));
  // Giving slots back goes through the plain Request button, yet it ends with the approval notice
  // and not with the one for a submitted request.
  ASSERT_TRUE(taps("Image/Button/-_btn.png", 2));
  ASSERT_TRUE(player.tapCaption("Request"));
  ASSERT_TRUE(answered());
  player.play(3);
  ASSERT_TRUE(closeBox(MSG_SLOT_REQUEST_APPROVED));
  EXPECT_EQ(hubPresence().slotsHeld, held);
  expectClientHoldsWhatServerHolds(p);
}

// The first half adds six kinds of facility and the second removes them in the same order. An icon
// whose name ends in _off stands for a facility not yet there; once it is built, the picture
// without that ending must be tapped.
TEST_F(AirportJourney, EveryFacilityIsAddedAndRemoved) {
  const std::int32_t credits = global().credits;
  struct Units {
    const char* picture;
    const char* title;
  } units[] = {{"Image/Airport/icon4_counter.png", "Request Counter"},
               {"Image/Airport/icon5_office.png", "Request Office"}};
  // The title streamed into the assertion tells which round of the loop failed.
  for (const Units& u : units) {
    ASSERT_TRUE(open(u.picture, u.title));
    ASSERT_TRUE(taps("Image/Button/+_btn.png", 1));
    ASSERT_TRUE(player.tapCaption("Request"));
    ASSERT_TRUE(closeBox(MSG_REQUEST_SUBMITTED)) << u.title;
  }
  ASSERT_TRUE(open("Image/Airport/icon1_oil_off.png", "Request Fuel Tank"));
  ASSERT_TRUE(taps("Image/Button/+_btn.png", 2));
  ASSERT_TRUE(player.tapCaption("Request"));
  ASSERT_TRUE(closeBox(MSG_CONFIRM_CREDIT_COST));
  ASSERT_TRUE(closeBox(MSG_REQUEST_SUBMITTED));
  struct Single {
    const char* picture;
    const char* title;
    // Whether a question about the credit cost comes before the notice. Cargo storage goes
    // straight to the notice, so waiting for the question there would time out.
    bool paid;
  } singles[] = {{"Image/Airport/icon6_lounge_off.png", "Build Lounge", true},
                 {"Image/Airport/icon3_maintenance_off.png", "Build Maintenance Depot", true},
                 {"Image/Airport/icon2_cargo_off.png", "Build Cargo Storage", false}};
  for (const Single& s : singles) {
    ASSERT_TRUE(open(s.picture, s.title));
    ASSERT_TRUE(player.tapCaption("Build"));
    if (s.paid) {
      ASSERT_TRUE(closeBox(MSG_CONFIRM_CREDIT_COST)) << s.title;
    }
    ASSERT_TRUE(closeBox(MSG_REQUEST_SUBMITTED)) << s.title;
  }
  // The credits are compared once for all the additions together: 6 + 2 + 3 = 11.
  EXPECT_EQ(global().credits, credits - 6 - 2 - 3);
  const AirportPresence built = hubPresence();
  EXPECT_EQ(built.fuelTanks, 2);
  EXPECT_EQ(built.lounge, 1);
  EXPECT_EQ(built.maintenanceDepot, 1);
  EXPECT_EQ(built.cargoStorage, 1);
  expectClientHoldsWhatServerHolds(p);

  // Everything given up again, at no cost.
  for (const Units& u : units) {
    ASSERT_TRUE(open(u.picture, u.title));
    ASSERT_TRUE(taps("Image/Button/-_btn.png", 1));
    ASSERT_TRUE(player.tapCaption("Request"));
    ASSERT_TRUE(closeBox(MSG_REQUEST_SUBMITTED)) << u.title;
  }
  ASSERT_TRUE(open("Image/Airport/icon1_oil.png", "Request Fuel Tank"));
  ASSERT_TRUE(taps("Image/Button/-_btn.png", 2));
  ASSERT_TRUE(player.tapCaption("Request"));
  ASSERT_TRUE(closeBox(MSG_REQUEST_SUBMITTED));
  const char* builtPictures[] = {"Image/Airport/icon6_lounge.png",
                                 "Image/Airport/icon3_maintenance.png",
                                 "Image/Airport/icon2_cargo.png"};
  // Both arrays are walked with one index, so builtPictures must keep the order of singles;
  // otherwise a picture would be tapped and another facility's title awaited.
  for (std::size_t k = 0; k < 3; ++k) {
    ASSERT_TRUE(open(builtPictures[k], singles[k].title));
    ASSERT_TRUE(player.tapCaption("Remove"));
    ASSERT_TRUE(closeBox(MSG_REQUEST_SUBMITTED)) << singles[k].title;
  }
  // Still 11 below the start: removing facilities costs nothing and gives no credits back.
  EXPECT_EQ(global().credits, credits - 11);
  EXPECT_EQ(hubPresence().fuelTanks, 0);
  EXPECT_EQ(hubPresence().lounge, 0);
  expectClientHoldsWhatServerHolds(p);
}

// The purchase counts for the whole city, so every place of the hub must show the hotel and not
// only the one on screen.
TEST_F(AirportJourney, AHotelIsBoughtForTheCityAndSoldBack) {
  const std::int64_t cash = global().cash;
  ASSERT_TRUE(open("Image/Airport/business_hotel_btn_dn.png", "Subsidiary Business"));
  SubBizVC* panel = airport()->subBizPanel();
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(player.tap(panel->blocks[0].button));
  ASSERT_TRUE(closeBox(MSG_CONFIRM_BUY_BUSINESS));
  ASSERT_TRUE(closeBox(MSG_REQUEST_SUBMITTED));
  // The price is taken from the change in cash, so the test needs no fixed amount, only that
  // something was paid.
  const std::int64_t price = cash - global().cash;
  EXPECT_GT(price, 0);
  for (const AirportPresence& place : global().myAirports[p.hub]) EXPECT_EQ(place.hotel, 1);
  expectClientHoldsWhatServerHolds(p);

  // The same button now sells, and the question that follows tells the two apart. The panel
  // pointer from before the purchase is used again, so the panel has to stay open throughout.
  ASSERT_TRUE(player.tap(panel->blocks[0].button));
  ASSERT_TRUE(closeBox(MSG_CONFIRM_SELL_BUSINESS));
  ASSERT_TRUE(closeBox(MSG_REQUEST_SUBMITTED));
  // The refund is 90 %, multiplied before dividing and rounded down: a price of 1,005 would give
  // back 904.
  EXPECT_EQ(global().cash, cash - price + price * 9 / 10);
  expectClientHoldsWhatServerHolds(p);
}

}  // namespace
}  // namespace vantorra::test
