// The airport screen under the real hub, against a scripted game server: opening and leaving it,
// the slot queue, the holdings with their confirmations and credits, the owner's prices and
// banner, the city businesses and the end-of-game lock.
#include "airports/AirportVC.h"

#include <gtest/gtest.h>

#include "AirportFixture.h"
#include "account/SendMail.h"
#include "account/SentMailArchive.h"
#include "airports/AirportV.h"
#include "airports/OfficeVC.h"
#include "airports/SlotQueue.h"
#include "airports/SlotVC.h"
#include "airports/SubBizVC.h"
#include "app/ViewController.h"
#include "core/rules/Calendar.h"
#include "core/state/Global.h"
#include "core/state/MessageIds.h"
#include "core/ui/Message.h"
#include "engine/EditBox.h"
#include "engine/Label.h"
#include "engine/MenuItemSprite.h"
#include "main/GameMain.h"
#include "support/RootFixture.h"

namespace vantorra {
namespace {

// Adds nothing to AirportFixture; a type of its own gives these tests their suite name.
class AirportVCTest : public AirportFixture {};

TEST_F(AirportVCTest, TheMapOpensTheAirportAndBackLeavesItWithNoReturnFlagBehind) {
  AirportVC& airport = openAirport();
  EXPECT_TRUE(global().airportViewOpen);
  EXPECT_FALSE(global().mapInputEnabled);
  ASSERT_NE(airport.airportView(), nullptr);
  EXPECT_EQ(airport.airportView()->runwaySprites[1]->isVisible(), true);
  EXPECT_EQ(airport.airportView()->runwaySprites[2]->isVisible(), false);
  EXPECT_TRUE(airport.bannerLabel->isVisible()) << "another airline's airport";
  EXPECT_FALSE(airport.manageButton->isVisible());
  hub->CloseAirport();
  frames(1);
  EXPECT_EQ(hub->subScreen(SubScreen::AirportVC), nullptr);
  EXPECT_FALSE(global().airportViewOpen);
  EXPECT_TRUE(global().mapInputEnabled);

  // Opened from a route's detail, the airport gives the detail back.
  openAirport();
  // Set by hand after opening, so the closing alone is under test. CloseAirport has to consume the
  // flag, or a later close would bring up the route detail again. Map input stays off because the
  // detail comes back, not the map.
  global().airportFromRouteDetail = true;
  hub->CloseAirport();
  frames(1);
  EXPECT_FALSE(global().airportFromRouteDetail);
  EXPECT_FALSE(global().mapInputEnabled);
  EXPECT_NE(hub->subScreen(SubScreen::RouteDetail), nullptr);
}

TEST_F(AirportVCTest, AnUrgentRequestTakesACreditAndTheHubGrantsItASecondLater) {
  server->answer(kUrgentSlot, "request_ok");
  server->answer(kSlotDone, "request_done_ok");
  AirportVC& airport = openAirport();
  airport.Slot();
  frames(1);
  ASSERT_NE(airport.slotPanel(), nullptr);
  // Five steps make the count 5, which must then reappear as request_slot=5 in the body and as
  // slotsRequested.
  for (int k = 0; k < 5; ++k) airport.slotPanel()->PlusRepeat();
  EXPECT_EQ(global().requestCount, 5);
  airport.UrgentRequestSlot();
  yes(MSG_CONFIRM_URGENT_SLOT);
  ASSERT_TRUE(settled(airport));
  ASSERT_EQ(sentTo(kUrgentSlot).size(), 1u);
  EXPECT_EQ(sentTo(kUrgentSlot)[0].body, "userid=mina&passwd=pw&city=397&airport=1&request_slot=5");
  EXPECT_EQ(global().credits, 9);
  EXPECT_EQ(here().slotsRequested, 5);
  EXPECT_EQ(global().airports[kIndex].slotsTaken, 105);
  // An urgent request is due one second after noon, at 12:00:01, hence one second left on its
  // countdown.
  EXPECT_EQ(global().slotRequestDoneTimes[0], 20240612120001);
  EXPECT_EQ(global().slotRequestSecondsLeft[0], 1);
  // The clock is fired by hand, so the test need not sit through real seconds. It gets more ticks
  // than the one second left, yet one kSlotDone request is expected. The wait also needs
  // pendingRequests at 0, so that the answer has been handled before the holdings are read.
  for (int k = 0; k < 3; ++k) root->firedDateTimer();
  ASSERT_TRUE(waitFor([&] { return requestsTo(kSlotDone) == 1 && hub->pendingRequests() == 0; }));
  EXPECT_EQ(here().slotsHeld, 35);
  EXPECT_EQ(here().slotsRequested, 0);
  EXPECT_EQ(global().slotRequestDoneTimes[0], 0);
  EXPECT_EQ(airport.slot.count->string(), "35") << "the open airport shows the grant";
}

TEST_F(AirportVCTest, TheQueueTakesTheFirstFreeEntryAndLeavesDueOnesToTheHub) {
  Global& g = global();
  // queueSlotRequest is given no place, so the selection in Global has to be set before the call.
  g.selectedCity = kLondon;
  g.selectedAirport = kPlace;
  // A done time of 0 marks a free entry. Entry 2 has no seconds left either, but its done time is
  // noon; judging by the seconds alone would overwrite a request not yet granted.
  g.slotRequestDoneTimes = {20240612130000, 0, kNoon};  // entry 2 is due, not free
  g.slotRequestSecondsLeft = {3600, 0, 0};
  ASSERT_TRUE(queueSlotRequest(g, 5, false));
  // An ordinary request is due 15 minutes and a second later: 12:00:00 becomes 12:15:01, which
  // searchSlotRequest turns into 901 seconds.
  EXPECT_EQ(g.slotRequestDoneTimes[1], 20240612121501);
  searchSlotRequest(g);
  EXPECT_EQ(g.slotRequestSecondsLeft[1], 901);
  EXPECT_EQ(g.slotRequestDoneTimes[2], kNoon) << "a due request waits for its grant";
  EXPECT_FALSE(queueSlotRequest(g, 2, false)) << "three wait";
  // Clearing the done time is enough to free entry 0 for the next call.
  g.slotRequestDoneTimes[0] = 0;
  ASSERT_TRUE(queueSlotRequest(g, -3, false));
  EXPECT_EQ(g.slotRequestDoneTimes[0], 20240612120001) << "a release takes a second";
}

TEST_F(AirportVCTest, ALoungeNeedsTwoCreditsAndABuildStaysABuildAfterTheCreditsRanShort) {
  server->answer(kFacility, "request_ok");
  AirportVC& airport = openAirport();
  global().credits = 1;
  airport.Lounge();
  frames(1);
  airport.RequestFacilityFromFacility();
  // Closing the box must leave no trace of the first press: the second one has to run into the
  // same shortage of credits.
  no(MSG_NOT_ENOUGH_CREDITS);
  airport.RequestFacilityFromFacility();
  EXPECT_EQ(shownBox(), MSG_NOT_ENOUGH_CREDITS) << "still a build, not a removal";
  no(MSG_NOT_ENOUGH_CREDITS);
  EXPECT_EQ(requestsTo(kFacility), 0u);

  global().credits = 2;
  airport.RequestFacilityFromFacility();
  no(MSG_CONFIRM_CREDIT_COST);
  EXPECT_EQ(global().requestCount, 0) << "the cancelled build is dropped";
  airport.RequestFacilityFromFacility();
  yes(MSG_CONFIRM_CREDIT_COST);
  ASSERT_TRUE(settled(airport));
  ASSERT_EQ(sentTo(kFacility).size(), 1u);
  EXPECT_EQ(sentTo(kFacility)[0].body,
            "userid=mina&passwd=pw&city=397&airport=1&facility=3&facility_num=1");
  EXPECT_EQ(here().lounge, 1);
  EXPECT_EQ(global().credits, 0);
}

TEST_F(AirportVCTest, CountersStoreThisPlacesUsageAndTanksCostThreeCreditsEach) {
  server->answer(kFacility, "request_ok");
  AirportVC& airport = openAirport();
  // projectedUsage is shared between panels. Opening this one has to work out its own 40,
  // otherwise the 97 would be shown here and stored with the counters.
  global().projectedUsage = 97;  // another panel's
  airport.Counter();
  frames(1);
  ASSERT_NE(airport.officePanel(), nullptr);
  EXPECT_FLOAT_EQ(global().projectedUsage, 40);
  airport.officePanel()->Minus();
  EXPECT_EQ(global().requestCount, 1);
  airport.RequestOffice();
  ASSERT_TRUE(settled(airport));
  EXPECT_EQ(here().counters, 1);
  // Fewer counters carry the same load: the 40 at opening becomes 80 with one counter, and that
  // figure is kept with the place.
  EXPECT_FLOAT_EQ(here().counterUsage, 80);
  frames(20);
  showMessageVC(false, false);

  airport.OilStorage();
  frames(1);
  ASSERT_NE(airport.officePanel(), nullptr);
  airport.officePanel()->Plus();
  airport.officePanel()->Plus();
  airport.officePanel()->Plus();
  EXPECT_EQ(global().requestCount, 3) << "three at most";
  airport.RequestOffice();
  frames(1);
  ASSERT_NE(sceneMessageBox(), nullptr);
  // The confirmation has to name the cost, a 6 for three tanks, before yes spends it.
  EXPECT_NE(sceneMessageBox()->textLabel()->string().find('6'), std::string::npos);
  yes(MSG_CONFIRM_CREDIT_COST);
  ASSERT_TRUE(settled(airport));
  EXPECT_EQ(here().fuelTanks, 3);
  EXPECT_EQ(global().credits, 4);
  EXPECT_EQ(airport.totalFuelTanks, 3);
}

TEST_F(AirportVCTest, PricesAndBannerAreSentOnlyWhenChangedWithoutBackticks) {
  server->answer(kManage, "manage_airport_ok");
  AirportVC& airport = openAirport();
  Global& g = global();
  // Edits of zero and an empty banner match what the airport already has, so closing the
  // management has nothing to send.
  g.airportPriceEdits = {0, 0, 0, 0, 0};
  g.airportBannerEdit.clear();
  airport.CloseAirportManagement();
  frames(2);
  EXPECT_EQ(requestsTo(kManage), 0u) << "no banner is an empty one";

  // The edits run slot, counter, office, lounge, warehouse, while the body names the office before
  // the counter. Distinct values expose a swap: 22 must end as the counter price and 33 as the
  // office price.
  g.airportPriceEdits = {11, 22, 33, 44, 55};
  // A backtick separates fields in the server's replies, so it is taken out of the text. The
  // ampersand separates form fields, so it travels as %26 while the stored banner keeps it plain.
  g.airportBannerEdit = "Fly `us` & save";
  airport.CloseAirportManagement();
  ASSERT_TRUE(settled(airport));
  ASSERT_EQ(sentTo(kManage).size(), 1u);
  EXPECT_EQ(sentTo(kManage)[0].body,
            "userid=mina&passwd=pw&city=397&airport=1&slot_cost_next=11&office_cost_next=33&"
            "counter_cost_next=22&lounge_cost_next=44&warehouse_cost_next=55&banner=Fly us %26 "
            "save");
  EXPECT_EQ(g.airports[kIndex].counterCostNext, 22);
  EXPECT_EQ(g.airports[kIndex].officeCostNext, 33);
  EXPECT_EQ(g.airportBanners[kIndex], "Fly us & save");
}

// The owner is a company, not a player: the mail names it by the company's name on the company
// mail request, and is kept with the player's sent mail.
TEST_F(AirportVCTest, AMailToTheOwnerGoesToItsCompanyByNameAndIsKept) {
  constexpr char kCompanyMail[] = "RU_Dodove/message/send_message_co.php";
  server->answer(kCompanyMail, "message_send_ok");
  Global& g = global();
  g.nickname = "mina";
  g.companyNames = {"Skyline Air", ""};
  // The ampersand shows that the name is escaped for the request alone; the compose box and the
  // archive keep it as typed.
  g.airportOwnerNames[kIndex] = "Nordic & Co";
  AirportVC& airport = openAirport();
  airport.SendMailAction();
  frames(1);
  SendMail* compose = airport.sendMailPanel();
  ASSERT_NE(compose, nullptr);
  EXPECT_EQ(compose->recipientBox->text(), "Nordic & Co");
  EXPECT_FALSE(compose->recipientBox->isEnabled());
  compose->contentBox->setText("Slots `to` spare?");
  airport.Send();
  yes(MSG_CONFIRM_SEND_MAIL);
  ASSERT_TRUE(settled(airport));
  ASSERT_EQ(sentTo(kCompanyMail).size(), 1u);
  EXPECT_EQ(sentTo(kCompanyMail)[0].body,
            "userid=mina&passwd=pw&from_nickname=mina&from_companyname=Skyline Air&"
            "to_company=Nordic %26 Co&content=Slots to spare?");
  EXPECT_EQ(sentTo("RU_Dodove/message/send_message_2.php").size(), 0u);
  EXPECT_EQ(airport.sendMailPanel(), nullptr);
  ASSERT_TRUE(waitFor([&] { return shownBox() == MSG_MAIL_SENT; }));
  const std::vector<SentMailEntry> kept = SentMailArchive::playerMail(g).read();
  ASSERT_FALSE(kept.empty());
  EXPECT_EQ(kept[0].recipient, "Nordic & Co");
}

TEST_F(AirportVCTest, ABusinessSoldBringsNinetyPercentAndLeavesEveryPlaceOfTheCity) {
  server->answer(kSellBusiness, "sell_ok");
  // The hotel is left at place 0 alone, so finding it at the open place proves that opening the
  // airport spreads a city's business over its places. The sale then has to clear all of them, or
  // the next opening could bring it back.
  for (AirportPresence& place : global().myAirports[kLondon]) place.hotel = 0;
  global().myAirports[kLondon][0].hotel = 1;
  AirportVC& airport = openAirport();
  EXPECT_EQ(here().hotel, 1) << "the city's business shows at every place";
  airport.SubBiz();
  frames(1);
  SubBizVC* panel = airport.subBizPanel();
  ASSERT_NE(panel, nullptr);
  panel->SelectedOrder(panel->blocks[0].button);
  frames(1);
  ASSERT_NE(sceneMessageBox(), nullptr);
  EXPECT_NE(sceneMessageBox()->textLabel()->string().find("Price: $899K"), std::string::npos);
  yes(MSG_CONFIRM_SELL_BUSINESS);
  ASSERT_TRUE(settled(*panel));
  // Cash is counted in thousands, so the $899K of the box adds 899.
  EXPECT_EQ(global().cash, 5899);
  for (const AirportPresence& place : global().myAirports[kLondon]) EXPECT_EQ(place.hotel, 0);
}

TEST_F(AirportVCTest, TheEndOfTheGameKeepsTheHoldingsLockedThroughEveryRefresh) {
  global().currentTurn = global().endTurn;
  AirportVC& airport = openAirport();
  // One more refresh after opening: the lock has to be applied again by updateView and not just
  // once when the screen is built.
  airport.updateView();
  for (MenuItemSprite* button :
       {airport.slot.button, airport.counter.button, airport.lounge.button, airport.mailButton})
    EXPECT_FALSE(button->isEnabled());
  EXPECT_TRUE(airport.userListButton->isEnabled());
  EXPECT_TRUE(airport.backButton->isEnabled());
}

}  // namespace
}  // namespace vantorra
