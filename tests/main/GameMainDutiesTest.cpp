// The hub's per-second duties and its own requests, on the root scene in an offscreen window,
// against a scripted game server.
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include <fmt/format.h>

#include "core/protocol/LogoCache.h"
#include "core/rules/Calendar.h"
#include "core/ui/ConnectingVC.h"
#include "engine/Director.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/MenuItemSprite.h"
#include "engine/MenuItemToggle.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"
#include "main/GameMain.h"
#include "main/Money.h"
#include "support/RootFixture.h"
#include "support/TempDir.h"

namespace vantorra {
namespace {

using test::SeenRequest;

constexpr char kOrderDone[] = "RU_Dodove/plane/order_done.php";
constexpr char kSlotDone[] = "RU_Dodove/airport/request_slot_done.php";
constexpr char kBuildDone[] = "RU_Dodove/airport/build_airport_done.php";
constexpr char kAirportInfo[] = "RU_Dodove/airport/get_airport_info.php";
constexpr char kMailCheck[] = "RU_Dodove/message/check_message_4.php";
constexpr char kCancelOrder[] = "RU_Dodove/plane/cancel_plane_order.php";
constexpr char kExpress[] = "RU_Dodove/plane/order_change_express_2.php";
constexpr char kAllowDetail[] = "RU_Dodove/info/allow_competitor_detail.php";
constexpr char kCheckNewAirport[] = "RU_Dodove/airport/check_new_airport_2";
constexpr char kWithdraw[] = "RU_Dodove/change_user_info/remove_userinfo_in_channel.php";
constexpr char kCompanyForm[] = "RU_Dodove/change_user_info/register_company2_no_image_2.php";
constexpr char kCompanyLogo[] = "RU_Dodove/change_user_info/register_company2_4.php";

// Ten seconds before midnight, as a decimal number of date and time. Plain addition holds up to
// kNow + 9, which ends in 59; beyond that it would give a time that does not exist.
constexpr DateTime kNow = 20240612235950;
// The city's index, which also appears as plain 397 in the expected request bodies and in the
// scripted airline reply.
constexpr int kLondon = 397;

// Starts each test in the hub with nothing due, so that a second of the clock sets off just the
// duty the test has prepared. The password holds an ampersand, which the bodies must carry as %26.
class GameMainDutiesTest : public test::RootFixture {
 protected:
  void SetUp() override {
    RootFixture::SetUp();
    startPlaying("mina", "p&ss", kNow);
    Global& g = global();
    // The state is written before enterHub at the end, so the hub is built from these values.
    g.cash = 1000;
    g.credits = 10;
    g.planeCount[0] = 0;
    g.planeDeliveryTimes.fill(0);
    g.slotRequestDoneTimes.fill(0);
    g.slotRequestSecondsLeft.fill(0);
    g.airportWorkDoneTime = 0;
    g.hasNewMail = false;
    g.hasNewAllianceMail = false;
    g.logoChanged = false;
    g.staffInvestChanged = false;
    g.companyNames[0] = "Sky Line";
    g.companyCodes[0] = "SKY";
    g.cityNames[kLondon] = "London";
    // Names and airport records lie in one row of three places per city: London's airport 2 is at
    // 397 * 3 + 2 = 1193.
    g.airportNames[kLondon * 3 + 1] = "Thames Field";
    g.airportNames[kLondon * 3 + 2] = "Estuary";
    enterHub();
  }

  // One second of the root's clock.
  void second() { root->firedDateTimer(); }
  // Fires the timer at once without real time passing, so answers from the server may still be
  // under way afterwards; settled waits for them.
  void seconds(int n) {
    for (int i = 0; i < n; ++i) second();
  }
  // Waits until the hub has had every answer.
  bool settled() {
    // This also holds when no request was sent at all, so the tests count the requests to a path
    // as well.
    return waitFor([&] { return hub->pendingRequests() == 0; });
  }

  // An own aircraft of model 0 on order until `due` (0: in service).
  void plane(DateTime due) {
    Global& g = global();
    // One index serves the aircraft, its delivery time and its captain; the ids run from 1.
    const int i = g.planeCount[0]++;
    g.planes[0][i] = {.id = i + 1, .model = 0, .status = due != 0 ? 1 : 0};
    g.planeDeliveryTimes[i] = due;
    g.captainNames[i].clear();
  }

  void tapButton(Node* button) {
    // The tap goes to the middle of the button, turned from its own coordinates into those of the
    // window.
    tap(button->convertToWorldSpace(
        Vec2(button->contentSize().width / 2, button->contentSize().height / 2)));
  }
  // OK of the confirmation now shown, which must be `id`.
  void confirm(int id) {
    // A failed ASSERT leaves this helper alone and not the test that called it; the failure is
    // still recorded.
    ASSERT_EQ(shownBox(), id);
    ASSERT_EQ(sceneMessageBox()->kind(), BOX_CONFIRM);
    frames(10);
    tapButton(sceneMessageBox()->okButton());
    frames(1);
  }
  void closeBox() {
    showMessageVC(false, false);
    frames(1);
  }
  // The bodies sent to a path, in order.
};

TEST_F(GameMainDutiesTest, ADeliveryCountsDownOnItsBadgeAndIsAskedForOnceAtZero) {
  server->answer(kOrderDone, "order_done_ok");
  plane(0);
  plane(20240613000100);
  // The countdown is set by hand and need not agree with the due time, which is 70 seconds after
  // kNow: the badge follows the seconds left.
  global().planeDeliverySecondsLeft = 90;
  second();
  // 90 - 1 = 89 seconds, shown as one minute and 29.
  EXPECT_EQ(global().planeDeliverySecondsLeft, 89);
  EXPECT_EQ(hub->deliveryLabel()->string(), "01:29");
  EXPECT_TRUE(hub->deliveryLabel()->isVisible());
  EXPECT_TRUE(hub->deliveryTapArea()->isVisible());
  EXPECT_EQ(hub->deliveryBadge()->opacity(), GameMain::kBadgeOpacity);

  // The badge opens the cancel and urgent buttons.
  tapButton(hub->deliveryTapArea());
  EXPECT_TRUE(hub->orderButtonsShown());
  EXPECT_TRUE(hub->cancelOrderButton()->isVisible());

  // Jumps to the last second, so that the next tick reaches zero and sends the request.
  global().planeDeliverySecondsLeft = 1;
  second();
  EXPECT_EQ(hub->deliveryLabel()->string(), "00:00");
  EXPECT_TRUE(hub->deliveryLabel()->isVisible()) << "the zeros stay for that second";
  ASSERT_TRUE(settled());
  second();
  EXPECT_FALSE(hub->deliveryLabel()->isVisible());
  EXPECT_FALSE(hub->deliveryTapArea()->isVisible());
  EXPECT_EQ(hub->deliveryBadge()->opacity(), 0);
  EXPECT_FALSE(hub->orderButtonsShown());
  EXPECT_FALSE(hub->urgentButton()->isVisible());
  // More ticks at zero must not ask again, which the count of one request below proves.
  seconds(3);
  ASSERT_TRUE(settled());
  EXPECT_EQ(requestsTo(kOrderDone), 1u);
  EXPECT_EQ(sentTo(kOrderDone)[0].body, "userid=mina&passwd=p%26ss");

  EXPECT_EQ(shownBox(), MSG_PLANE_DELIVERED);
  EXPECT_NE(boxText().find(global().aircraftModelNames[0]), std::string::npos) << boxText();
  // Index 1 is the aircraft that was on order; index 0 has been in service from the start.
  EXPECT_EQ(global().planes[0][1].status, 0);
  EXPECT_EQ(global().planeDeliveryTimes[1], 0);
}

TEST_F(GameMainDutiesTest, AnOrderDueWhileAwayIsDeliveredWhenTheServerTimeComesWithoutARequest) {
  // Noon, later than both due times below, so the order and the slots have fallen due before the
  // clock starts.
  server->answer("RU_Dodove/login/get_server_time.php", "20240613120000` get_time_ok");
  plane(20240613000100);
  global().slotRequestDoneTimes[1] = 20240613110000;
  global().slotRequestAirports[1] = {kLondon, 1};
  global().myAirports[kLondon][1] = {.slotsHeld = 4, .slotsRequested = 6};
  root->getServerTime();
  // The date timer starts once the server's time has been taken over, so its running tells that
  // the answer has been handled.
  ASSERT_TRUE(waitFor([&] { return root->dateTimerRunning(); }));
  EXPECT_EQ(global().planeDeliverySecondsLeft, 0);
  EXPECT_EQ(global().planes[0][0].status, 0);
  // The 4 slots held and the 6 requested.
  EXPECT_EQ(global().myAirports[kLondon][1].slotsHeld, 10);
  EXPECT_EQ(global().slotRequestDoneTimes[1], 0);
  // The countdowns are at 0 already; ticking on must not be taken for one that has just ended,
  // which would ask the server.
  seconds(2);
  ASSERT_TRUE(settled());
  EXPECT_EQ(requestsTo(kOrderDone), 0u);
  EXPECT_EQ(requestsTo(kSlotDone), 0u);
}

// Two slot countdowns that end in the same second send two requests; the first answer grants
// both, so the second, which comes after its notice has been closed, finds nothing due.
TEST_F(GameMainDutiesTest, TwoSlotRequestsEndingTogetherTellOneNoticeAndGrantBoth) {
  std::atomic<int> asked{0};
  server->answer(kSlotDone, [&](const SeenRequest&) {
    // The second answer is held back so that it arrives after the first notice has been closed.
    // The counter is atomic because the server's handler and the test both use it.
    if (++asked == 2) std::this_thread::sleep_for(std::chrono::milliseconds(700));
    return std::string("request_done_ok");
  });
  Global& g = global();
  g.slotRequestDoneTimes = {kNow + 1, kNow + 1, 0};
  g.slotRequestSecondsLeft = {1, 1, 0};
  // Each entry of the three arrays belongs to one request, given as city and airport. The first is
  // airport 2, Estuary, which is the one the notice names.
  g.slotRequestAirports = {{{kLondon, 2}, {kLondon, 1}, {0, 0}}};
  g.myAirports[kLondon][1] = {.slotsHeld = 4, .slotsRequested = 6};
  g.myAirports[kLondon][2] = {.slotsHeld = 0, .slotsRequested = 3};
  second();
  // There is no settled before this: waiting for both answers would let the delayed one in while
  // the notice still stands, and the test would lose its case.
  ASSERT_EQ(shownBox(), MSG_SLOT_REQUEST_APPROVED);
  EXPECT_NE(boxText().find("Estuary, London"), std::string::npos) << boxText();
  // 4 + 6 and 0 + 3: the first answer has granted both requests.
  EXPECT_EQ(g.myAirports[kLondon][1].slotsHeld, 10);
  EXPECT_EQ(g.myAirports[kLondon][2].slotsHeld, 3);
  closeBox();
  ASSERT_TRUE(settled());
  EXPECT_EQ(asked, 2);
  frames(20);
  // A second notice would be up by now, as the late answer has come and twenty frames have run.
  EXPECT_EQ(sceneMessageBox(), nullptr);
  EXPECT_EQ(g.myAirports[kLondon][1].slotsHeld, 10) << "granted once";
}

TEST_F(GameMainDutiesTest, AirportWorkShowsItsKindOnTheBadgeAndFetchesTheNewLevelWhenBuilt) {
  server->answer(kBuildDone, "build_airport_done_ok");
  // The 650 in this reply becomes the airport's slot capacity.
  server->answer(kAirportInfo, "90000` 650` 3` 12` get_airport_info_ok");
  Global& g = global();
  g.airportWorkCity = kLondon;
  g.airportWorkAirport = 2;
  const int place = kLondon * 3 + 2;
  // Level -1 makes the badge show a construction. The level is set to 2 further down while the
  // work still runs, so the picture has to be chosen anew at the next tick.
  g.airports[place].level = -1;
  g.airportWorkDoneTime = kNow + 3;
  g.airportWorkSecondsLeft = 3;
  second();
  EXPECT_EQ(hub->workLabel()->string(), "00:00:02");
  EXPECT_TRUE(hub->workLabel()->isVisible());
  EXPECT_EQ(hub->workBadgePicture(), "Image/Misc/notice2.png") << "a construction";
  EXPECT_EQ(hub->workBadge()->opacity(), GameMain::kBadgeOpacity);
  g.airports[place].level = 2;
  second();
  EXPECT_EQ(hub->workBadgePicture(), "Image/Misc/notice2_up.png") << "an upgrade";

  // The third tick brings the countdown to zero and reports the work done; the answer to that
  // leads to the request for the airport's new figures.
  second();
  EXPECT_EQ(hub->workBadge()->opacity(), GameMain::kBadgeOpacity) << "kept for the last second";
  ASSERT_EQ(shownBox(), MSG_AIRPORT_BUILT);
  EXPECT_NE(boxText().find("Estuary, London"), std::string::npos) << boxText();
  // Covers the follow-up request too, as it is sent while the first answer is being handled.
  ASSERT_TRUE(settled());
  ASSERT_EQ(requestsTo(kAirportInfo), 1u);
  EXPECT_EQ(sentTo(kAirportInfo)[0].body, "userid=mina&passwd=p%26ss&city=397&airport=2&build=0");
  EXPECT_EQ(g.airportWorkDoneTime, 0);
  EXPECT_EQ(g.airports[place].level, 3);
  EXPECT_EQ(g.airports[place].slotCapacity, 650);
  EXPECT_EQ(g.airports[place].runways, 2);
  second();
  EXPECT_FALSE(hub->workLabel()->isVisible());
  EXPECT_EQ(hub->workBadge()->opacity(), 0);
  // One tick after zero has passed and the completion was still reported just once.
  EXPECT_EQ(requestsTo(kBuildDone), 1u);
}

TEST_F(GameMainDutiesTest, TheMailPollRunsAtItsPhaseWithoutOverlayAndItsVersionLogsOut) {
  // The fixture's random source gives 0: the poll runs in second 30 of each round.
  ASSERT_EQ(hub->mailPhase(), 30);
  // The poll is due in the thirtieth second, so 29 must pass without a request.
  seconds(29);
  EXPECT_EQ(requestsTo(kMailCheck), 0u);
  // An unanswered poll says nothing.
  second();
  // The poll runs in the background: no connecting overlay appears over the hub.
  EXPECT_EQ(hub->connecting(), nullptr);
  ASSERT_TRUE(settled());
  EXPECT_EQ(requestsTo(kMailCheck), 1u);
  frames(20);
  EXPECT_EQ(sceneMessageBox(), nullptr);

  // Two flags for new mail, the server's time, the app version and the time of the maintenance, in
  // that order.
  server->answer(kMailCheck, "1` 1` 20240613000500` 1.0.0` 20240613001000` mail_check_ok");
  // Begins the round afresh, so that the next poll again comes after 30 seconds and not after a
  // full round.
  hub->resetMailTimer();
  seconds(30);
  ASSERT_TRUE(settled());
  EXPECT_EQ(requestsTo(kMailCheck), 2u);
  EXPECT_TRUE(global().hasNewMail);
  EXPECT_TRUE(global().hasNewAllianceMail);
  EXPECT_EQ(global().serverNow, 20240613000500);
  EXPECT_EQ(global().maintenanceTime, 20240613001000);
  // A round lasts 120 seconds, so one second less must bring no further poll.
  seconds(119);
  EXPECT_EQ(requestsTo(kMailCheck), 2u);
  ASSERT_TRUE(settled());

  // The maintenance is told in the one second when exactly five minutes remain.
  global().serverNow = 20240613000458;
  // The clock goes to 00:04:59, five minutes and one second before the maintenance at 00:10:00:
  // too early by one second.
  second();
  EXPECT_EQ(sceneMessageBox(), nullptr);
  // 00:05:00, exactly five minutes before. The notice depends on hitting this second, and the next
  // one must not repeat it.
  second();
  ASSERT_NE(sceneMessageBox(), nullptr);
  EXPECT_EQ(sceneMessageBox()->id(), MSG_MAINTENANCE_SOON);
  closeBox();
  second();
  EXPECT_EQ(sceneMessageBox(), nullptr);

  server->answer(kMailCheck, "0` 0` 20240613000500` 9.9.9` 0` mail_check_ok");
  // A whole round, so a poll falls within it wherever the round stands now. Its version 9.9.9
  // differs from the app's and ends the game.
  seconds(120);
  ASSERT_TRUE(settled());
  EXPECT_EQ(shownBox(), MSG_CONFIRM_UPDATE_APP);
  EXPECT_NE(root->title(), nullptr) << "the game was left";
}

TEST_F(GameMainDutiesTest, CancellingAnOrderRefundsAndKeepsTheOtherAircraft) {
  // The new balances, which replace the cash and the credits held here.
  server->answer(kCancelOrder, "52000` 8` cancel_order_ok");
  plane(0);
  plane(20240613000100);
  plane(20240613000100);
  global().planeDeliverySecondsLeft = 120;
  // The badge takes taps once a tick has shown it; the first tap opens the buttons and the second
  // presses cancel.
  second();
  tapButton(hub->deliveryTapArea());
  tapButton(hub->cancelOrderButton());
  confirm(MSG_CONFIRM_CANCEL_ORDER);
  ASSERT_TRUE(settled());
  ASSERT_EQ(requestsTo(kCancelOrder), 1u);
  EXPECT_EQ(global().cash, 52000);
  EXPECT_EQ(global().credits, 8);
  // Both aircraft on order are gone, and the one in service stays: 3 - 2 = 1.
  EXPECT_EQ(global().planeCount[0], 1);
  EXPECT_EQ(global().planeDeliverySecondsLeft, 0);
  EXPECT_EQ(shownBox(), MSG_ORDER_CANCELLED);
}

TEST_F(GameMainDutiesTest, AnExpressDeliveryCostsByTheOrdersSizeAndArrivesASecondLater) {
  server->answer(kExpress, "order_change_express_ok");
  server->answer(kOrderDone, "order_done_ok");
  // Six aircraft on one order, for which the express delivery costs 2 credits.
  for (int i = 0; i < 6; ++i) plane(20240613000100);
  global().planeDeliverySecondsLeft = 120;
  global().credits = 1;
  hub->UrgentRequest();
  confirm(MSG_CONFIRM_URGENT_DELIVERY);
  EXPECT_EQ(hub->expressCredits(), 2);
  // One credit does not pay for six aircraft: the credit screen is offered instead.
  confirm(MSG_NOT_ENOUGH_CREDITS);
  // OK on the offer leads to the credit screen, and nothing has been sent to the server.
  EXPECT_EQ(global().viewId, VIEW_CREDIT_SCREEN);
  EXPECT_EQ(requestsTo(kExpress), 0u);
  ASSERT_NE(hub->subScreen(SubScreen::InAppVC), nullptr) << "the credit screen opens";
  hub->CloseInApp();
  // The screen goes away over some frames, so its end is waited for before the next request is
  // made.
  ASSERT_TRUE(waitFor([&] { return hub->subScreen(SubScreen::InAppVC) == nullptr; }));

  global().credits = 2;
  hub->UrgentRequest();
  confirm(MSG_CONFIRM_URGENT_DELIVERY);
  ASSERT_TRUE(settled());
  ASSERT_EQ(requestsTo(kExpress), 1u);
  EXPECT_EQ(global().credits, 0);
  // The order is not delivered on the spot: its due time moves to kNow + 1, and the ordinary
  // countdown then finishes it with the usual completion request.
  EXPECT_EQ(global().planeDeliverySecondsLeft, 1);
  EXPECT_EQ(global().planeDeliveryTimes[5], 20240612235951);
  second();
  ASSERT_TRUE(settled());
  EXPECT_EQ(requestsTo(kOrderDone), 1u);
  EXPECT_EQ(global().planes[0][5].status, 0);
}

TEST_F(GameMainDutiesTest, AnotherAirlinesDetailsCostACreditOrOfferTheCreditScreen) {
  server->answer(kAllowDetail, "allow_competitor_detail_ok");
  global().viewedCompany = 1;
  global().credits = 0;
  // With another airline viewed and its details still locked, the menu asks for the credit first.
  hub->PlaneMenu();
  confirm(MSG_CONFIRM_COMPANY_DETAILS);
  // Without a credit the confirmed question turns into an offer, which is closed here without
  // accepting; no request may have gone out.
  ASSERT_EQ(shownBox(), MSG_NOT_ENOUGH_CREDITS);
  closeBox();
  EXPECT_EQ(requestsTo(kAllowDetail), 0u);

  global().credits = 3;
  hub->PlaneMenu();
  confirm(MSG_CONFIRM_COMPANY_DETAILS);
  ASSERT_TRUE(settled());
  EXPECT_EQ(requestsTo(kAllowDetail), 1u);
  // 3 - 1: the credit is taken when the server has agreed.
  EXPECT_EQ(global().credits, 2);
  EXPECT_TRUE(global().competitorDetailUnlocked);
  global().viewedCompany = 0;
}

TEST_F(GameMainDutiesTest, TheNewAirportCheckKeepsTheCostsOrTellsAnOccupiedPlace) {
  Global& g = global();
  g.selectedCity = kLondon;
  g.selectedAirport = 2;
  // The overlay asked for stays up until the hub's next own request is answered.
  g.viewId = VIEW_CONNECTING;
  // changeView acts on the view id set just before, which is how the other screens ask the hub for
  // something.
  hub->changeView();
  EXPECT_NE(hub->connecting(), nullptr);
  // The cost in cash, the cost in credits and the word that the place is free.
  server->answer(kCheckNewAirport, "85000` 5` empty");
  g.viewId = VIEW_CHECK_NEW_AIRPORT;
  hub->changeView();
  ASSERT_TRUE(settled());
  EXPECT_EQ(hub->connecting(), nullptr);
  EXPECT_EQ(sentTo(kCheckNewAirport)[0].body, "userid=mina&passwd=p%26ss&city=397&airport=2");
  EXPECT_EQ(g.buildAirportCost, 85000);
  EXPECT_EQ(g.buildAirportCredits, 5);
  // A free place is not announced; the two costs are merely kept in the global state.
  EXPECT_EQ(sceneMessageBox(), nullptr);

  server->answer(kCheckNewAirport, "occupied");
  // The view id still asks for the airport check, so this sends the same request again.
  hub->changeView();
  ASSERT_TRUE(settled());
  ASSERT_NE(sceneMessageBox(), nullptr);
  EXPECT_EQ(sceneMessageBox()->id(), MSG_AIRPORT_UNDER_CONSTRUCTION);
  EXPECT_EQ(sceneMessageBox()->kind(), BOX_ALERT);
}

TEST_F(GameMainDutiesTest, TheAccountChangeSendsTheLogoOrTheFormAndTellsAMissingLogoFile) {
  server->answer(kCompanyLogo, "register_ok");
  server->answer(kCompanyForm, "register_ok");
  Global& g = global();
  // Id -1 stands for a custom logo, which has to be uploaded as a picture file.
  g.logoIds[0] = -1;
  g.logoChanged = true;
  g.planeStyle = 1;
  // A colour is sent as one number, red + 256 * green + 65536 * blue: the last gives 1 + 512 +
  // 196608 = 197121, pure green 65280 and pure red 255.
  g.planeColors = {{{255, 0, 0}, {0, 255, 0}, {1, 2, 3}}};
  hub->saveCompanyInfo(0);
  EXPECT_EQ(shownBox(), MSG_CHOOSE_LOGO) << "nothing goes without the picture, and it is told";
  closeBox();
  EXPECT_EQ(hub->pendingRequests(), 0);

  Image logo(4, 4, std::vector<std::uint8_t>(4 * 4 * 4, 200));
  // The upload takes the picture from the logo cache, under the file name made of the channel and
  // the company name.
  ASSERT_TRUE(logo.savePng(LogoCache::inWritableFolder().pathFor(1, "Sky Line")));
  hub->saveCompanyInfo(0);
  ASSERT_TRUE(settled());
  ASSERT_EQ(requestsTo(kCompanyLogo), 1u);
  const SeenRequest upload = sentTo(kCompanyLogo)[0];
  EXPECT_NE(upload.body.find("filename=\"ch1_Sky Line.png\""), std::string::npos);
  // The field is present but empty: the blank line after its header is followed directly by the
  // end of its value.
  EXPECT_NE(upload.body.find("name=\"name\"\r\n\r\n\r\n"), std::string::npos) << "no name";
  EXPECT_NE(upload.body.find("name=\"color2\"\r\n\r\n197121\r\n"), std::string::npos);
  EXPECT_EQ(g.credits, 10 - GameMain::kCustomLogoCredits);

  // A built-in logo goes as a form, even when only the colours changed.
  g.logoIds[0] = 7;
  g.logoChanged = false;
  // With the argument 0 and no new logo there is nothing to save; the argument 1 tells that
  // something else has changed and sends the form.
  hub->saveCompanyInfo(0);
  EXPECT_EQ(hub->pendingRequests(), 0) << "nothing changed";
  hub->saveCompanyInfo(1);
  ASSERT_TRUE(settled());
  ASSERT_EQ(requestsTo(kCompanyForm), 1u);
  EXPECT_EQ(sentTo(kCompanyForm)[0].body,
            "userid=mina&passwd=p%26ss&name=Sky Line&code=SKY&style=1&color0=255&color1=65280"
            "&color2=197121&logo_idx=7");
  EXPECT_EQ(g.credits, 0);
}

TEST_F(GameMainDutiesTest, WithdrawingSaysGoodbyeAtTheEndTurnAndItsNoticeLeavesTheGame) {
  server->answer(kWithdraw, "remove_ok");
  // The server's answer is the same at both withdrawals; the turn decides which notice is shown.
  hub->WithDraw();
  ASSERT_TRUE(settled());
  EXPECT_EQ(shownBox(), MSG_CHANNEL_DATA_REMOVED) << "before the end turn";
  closeBox();

  // At the end turn the button is there to be pressed.
  root->showGameMainVC(0);
  runFor(1);
  // Set before the hub is entered again, so that the new hub is built with the withdraw button
  // showing.
  global().currentTurn = global().endTurn;
  enterHub();
  ASSERT_TRUE(hub->withdrawButton()->isVisible());
  tapButton(hub->withdrawButton());
  ASSERT_TRUE(settled());
  EXPECT_EQ(shownBox(), MSG_GOODBYE);
  EXPECT_EQ(sentTo(kWithdraw)[1].body, "userid=mina&passwd=p%26ss&channel=1");
  // The title appears when the notice is closed and not when the answer comes, so the goodbye can
  // be read first.
  EXPECT_EQ(root->title(), nullptr);
  sceneMessageBox()->Quit(nullptr);
  EXPECT_NE(root->title(), nullptr) << "the notice's closing left for the title";
}

TEST_F(GameMainDutiesTest, AFailedCompletionIsToldAndARefusedOneChangesNothing) {
  // Unscripted: the server answers 404, a failed transfer.
  plane(20240613000100);
  global().planeDeliverySecondsLeft = 1;
  second();
  ASSERT_TRUE(settled());
  EXPECT_EQ(shownBox(), MSG_CONNECTION_FAILED);
  closeBox();
  EXPECT_EQ(global().planes[0][0].status, 1) << "the next recomputation delivers it";

  server->answer(kOrderDone, "Sorry. Now the turn over process is on going.");
  // The first failure used the countdown up, so it is wound back to its last second to make the
  // hub ask again.
  global().planeDeliverySecondsLeft = 1;
  second();
  ASSERT_TRUE(settled());
  EXPECT_EQ(shownBox(), MSG_TURNOVER_RUNNING);
  // A refusal leaves the aircraft on order, just as the failed transfer did.
  EXPECT_EQ(global().planes[0][0].status, 1);
}

// --- another airline viewed ----------------------------------------------------------------------

constexpr char kOtherData[] = "RU_Dodove/info/get_other_company_data_4.php";
constexpr char kOtherLogo[] = "RU_Dodove/info/get_other_company_logo.php";

// An airline of one route, London to Paris (kLondon, 322), flown by its one aircraft.
std::string airlineReply(int id, int logoId) {
  // The fields stand in a fixed order, parted by backticks, with load_ok at the end. The airline's
  // id and its logo id vary; a logo id of -1 makes the hub look for a custom picture.
  std::string reply = fmt::format("{}` 900000` SUN` 0` {}` {}` 50.5` 2.5` 1", id, logoId, kLondon);
  // The two cities are 397 and 322. Aircraft 9001 fills the first of five places and -1 marks the
  // other four empty; the same id opens the aircraft's record further down, which ties the two
  // together.
  const std::string route = "31` 0` 0` 397` 0` 322` 0` 9001` -1` -1` -1` -1` 300` 0` 0` 6` 0` 0";
  reply += "` " + route + "` 300` 0` 0` 6` 0` 0` 10` 1` 70` 80` 0` 0";
  for (int i = 0; i < 15; ++i) reply += "` 5";
  reply +=
      "` 1` 9001` 3` 0` 40000` 200` 90` 0` 0` 0.8` 5000` 0.9` 120` 0` 0` 31` 0` 0` 0` 0` 0` "
      "31` 4` load_ok";
  return reply;
}

class OtherAirlineTest : public GameMainDutiesTest {
 protected:
  // View 20 for the airline of that name, as the screens that offer it ask.
  void view(const std::string& name) {
    // The name goes into slot 1 before the request, since the hub reads it from there. A refused
    // load must therefore put back the name of the airline that the slot still holds.
    global().companyNames[1] = name;
    global().viewId = VIEW_COMPETITOR;
    hub->changeView();
    ASSERT_TRUE(settled());
  }
  void toggle() {
    tapButton(hub->companyToggle());
    frames(1);
  }
  bool investFanEnabled() const { return hub->fan(GameMain::kInvestFan).button->isEnabled(); }
};

TEST_F(OtherAirlineTest, AnAirlineIsLoadedSwitchedToAndGoneAgainAfterTheNextDownload) {
  Global& g = global();
  EXPECT_FALSE(hub->companyToggle()->isVisible());
  server->answer(kOtherData, airlineReply(6001, 3));
  view("Sun & Sea+");
  // Within the name the ampersand becomes %26 and the plus %2b, while spaces are sent as they are.
  EXPECT_EQ(sentTo(kOtherData)[0].body, "userid=mina&passwd=p%26ss&company_name=Sun %26 Sea%2b");
  EXPECT_EQ(requestsTo(kOtherLogo), 0u) << "a built-in logo";
  EXPECT_EQ(shownBox(), MSG_COMPANY_DATA_LOADED);
  closeBox();
  EXPECT_TRUE(hub->companyToggle()->isVisible());
  EXPECT_EQ(hub->companyLabel()->string(), "      Sun & Sea+");
  EXPECT_EQ(g.viewedCompany, 0) << "the view stays with the own company until the switch";

  toggle();
  EXPECT_EQ(g.viewedCompany, 1);
  // The switch also resets any marking of routes.
  EXPECT_EQ(g.routeMarkState, -1);
  EXPECT_EQ(hub->companyLabel()->color(), (Color3B{255, 255, 255}));
  EXPECT_EQ(hub->money()->companyNameLabel->string(), "Sun & Sea+");
  // The report and the investments belong to the own company and are switched off. The alliance
  // fan's button stays enabled, so it is ReportMenu itself that must decline to open it.
  EXPECT_FALSE(hub->reportButton()->isEnabled());
  EXPECT_FALSE(investFanEnabled());
  EXPECT_TRUE(hub->fan(GameMain::kAllianceFan).button->isEnabled());
  // The alliance fan does nothing while another airline is viewed.
  hub->ReportMenu();
  EXPECT_FALSE(hub->fan(GameMain::kAllianceFan).open);
  toggle();
  EXPECT_EQ(g.viewedCompany, 0);
  EXPECT_EQ(hub->companyLabel()->color(), GameMain::kCompanyLabelGrey);
  EXPECT_TRUE(hub->reportButton()->isEnabled());
  EXPECT_TRUE(investFanEnabled());

  // The next turn's download ends the view and the unlock; at the channel's end the own company
  // comes back with the investment fan still off.
  toggle();
  g.competitorDetailUnlocked = true;
  // Puts the channel at its end before the screens are refreshed, so that one refresh both drops
  // the viewed airline and shuts the investment fan.
  g.currentTurn = g.endTurn;
  hub->updateAllScreen();
  EXPECT_EQ(g.viewedCompany, 0);
  EXPECT_FALSE(g.competitorDetailUnlocked);
  EXPECT_FALSE(hub->companyToggle()->isVisible());
  EXPECT_EQ(hub->money()->companyNameLabel->string(), "Sky Line");
  EXPECT_FALSE(investFanEnabled());
  view("Sun & Sea+");
  closeBox();
  toggle();
  // There and back again: the return to the own company normally enables the investment fan, as
  // checked earlier in this test, and must not do so now.
  toggle();
  EXPECT_FALSE(investFanEnabled()) << "the end of the channel switched it off";
  EXPECT_TRUE(hub->reportButton()->isEnabled());
}

TEST_F(OtherAirlineTest, ARefusedLoadKeepsTheAirlineSlotOneHoldsUnderItsOwnName) {
  Global& g = global();
  server->answer(kOtherData, airlineReply(6001, 3));
  view("Sun Air");
  closeBox();
  toggle();
  struct Refusal {
    const char* reply;
    int alert;
  };
  // An unknown company and a running turn change are told differently but must leave slot 1 in the
  // same state.
  for (const Refusal& refusal :
       {Refusal{"no_company", MSG_COMMUNICATION_ERROR},
        Refusal{"Sorry. Now the turn over process is on going.", MSG_TURNOVER_RUNNING}}) {
    server->answer(kOtherData, refusal.reply);
    view("Moon Air");
    EXPECT_EQ(shownBox(), refusal.alert) << refusal.reply;
    closeBox();
    EXPECT_EQ(g.companyNames[1], "Sun Air");
    // The id beside the name proves that the slot still holds the first airline's data, and not
    // just its label.
    EXPECT_EQ(g.companyIds[1], 6001);
    EXPECT_EQ(g.viewedCompany, 1) << "still viewing the airline it was";
    EXPECT_EQ(hub->companyLabel()->string(), "      Sun Air");
  }
  // A later load replaces it, and the view comes back to the own company first.
  server->answer(kOtherData, airlineReply(6002, 4));
  view("Moon Air");
  closeBox();
  EXPECT_EQ(g.companyNames[1], "Moon Air");
  EXPECT_EQ(g.companyIds[1], 6002);
  // The slot's contents are exchanged while they are being viewed, so the view is first taken back
  // to the own company.
  EXPECT_EQ(g.viewedCompany, 0);
  EXPECT_EQ(hub->companyToggle()->selectedIndex(), 0u);
  EXPECT_EQ(hub->companyLabel()->color(), GameMain::kCompanyLabelGrey);
}

// Slot 1 outlives the hub: after a logout and a new login it still holds the airline viewed.
TEST_F(OtherAirlineTest, ARefusedLoadOnANewHubKeepsTheAirlineViewedBeforeUnderItsName) {
  Global& g = global();
  server->answer(kOtherData, airlineReply(6001, 3));
  view("Sun Air");
  closeBox();
  root->showGameMainVC(0);
  runFor(2);
  // The old hub must really be gone, so that the new one has to find the former name in state that
  // outlives a hub.
  ASSERT_EQ(root->gameMain(), nullptr);
  enterHub();
  server->answer(kOtherData, "no_company");
  view("Moon Air");
  EXPECT_EQ(shownBox(), MSG_COMMUNICATION_ERROR);
  closeBox();
  EXPECT_EQ(g.companyNames[1], "Sun Air");
  EXPECT_EQ(g.companyIds[1], 6001);
}

TEST_F(OtherAirlineTest, ACustomLogoComesFromTheCacheOrIsFetchedAgainElseThePlaceholderStands) {
  Global& g = global();
  const test::TempDir files;
  const LogoCache cache = LogoCache::inWritableFolder();
  server->answer(kOtherData, airlineReply(6001, -1));
  {
    // A real picture is saved and read back as bytes, so that the scripted server hands out a PNG
    // which decodes.
    Image picture(100, 100, std::vector<std::uint8_t>(100 * 100 * 4, 90));
    ASSERT_TRUE(picture.savePng(files.file("logo.png")));
    std::ifstream in(files.file("logo.png"), std::ios::binary);
    server->answer(kOtherLogo, std::string(std::istreambuf_iterator<char>(in), {}));
  }
  // A cached file that does not decode, or cannot be read, is fetched again; the picture is
  // shown even where it cannot be kept, and then fetched again the next time.
  struct Case {
    const char* name;
    const char* sentName;
    bool folderInItsPlace;
    bool keptAfter;
  };
  // Counts the logo requests over the whole test, because the server's record is not cleared
  // between the cases.
  std::size_t asked = 0;
  // The first name also has a slash, which cannot stand in a file name, so the cache must map it.
  // It is sent as it is, while the plus and the ampersand are escaped.
  for (const Case& c :
       {Case{"Sun/Sea+", "Sun/Sea%2b", false, true}, Case{"Sun&Sea", "Sun%26Sea", true, false}}) {
    SCOPED_TRACE(c.name);
    const std::string path = cache.pathFor(g.channel, c.name);
    if (c.folderInItsPlace) {
      // A folder under the file's name can be neither read as a picture nor overwritten by one, so
      // the cache fails in both directions.
      std::filesystem::create_directory(path);
    } else {
      std::ofstream(path, std::ios::binary) << "not a picture";
    }
    view(c.name);
    ASSERT_TRUE(settled());
    ASSERT_EQ(requestsTo(kOtherLogo), ++asked);
    EXPECT_EQ(sentTo(kOtherLogo)[asked - 1].body,
              std::string("userid=mina&passwd=p%26ss&company_name=") + c.sentName);
    // The picture can be loaded from the cache afterwards just where a file could replace the
    // damaged one.
    EXPECT_EQ(!cache.load(g.channel, c.name).empty(), c.keptAfter);
    ASSERT_NE(g.logoImages[1], nullptr);
    EXPECT_EQ(shownBox(), MSG_COMPANY_DATA_LOADED);
    closeBox();
    EXPECT_TRUE(hub->companyToggle()->isVisible());

    // From the cache now, with no request, where it could be kept.
    view(c.name);
    ASSERT_TRUE(settled());
    // Where nothing could be kept, the second view costs another request; otherwise the count must
    // stay as it was.
    if (!c.keptAfter) ++asked;
    EXPECT_EQ(requestsTo(kOtherLogo), asked);
    ASSERT_NE(g.logoImages[1], nullptr);
    EXPECT_EQ(shownBox(), MSG_COMPANY_DATA_LOADED);
    closeBox();
    // Clears the file or the empty folder, so that nothing is left behind for the next case.
    std::filesystem::remove(path);
  }

  // A logo the server cannot give: the switch still comes, the status bar with the placeholder.
  server->answer(kOtherLogo, "no_logo");
  view("Moon Air");
  ASSERT_TRUE(settled());
  EXPECT_EQ(requestsTo(kOtherLogo), asked + 1);
  // No image is held, yet the load counts as done: the notice and the switch come as usual, and
  // the placeholder shows once the airline is viewed.
  EXPECT_EQ(g.logoImages[1], nullptr);
  EXPECT_EQ(shownBox(), MSG_COMPANY_DATA_LOADED);
  closeBox();
  toggle();
  Sprite* logo = hub->money()->logo;
  EXPECT_TRUE(logo->isVisible());
  EXPECT_EQ(logo->texture(),
            Director::instance().textureCache().find("Image/Logo/logo_unknown.png"));
}

}  // namespace
}  // namespace vantorra
