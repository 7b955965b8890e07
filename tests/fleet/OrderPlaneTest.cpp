// Ordering new aircraft from the hub's order entry, against a scripted game server: the checks
// before the order, its request, and what its answer does to the fleet and the money.
#include <fmt/format.h>

#include <functional>
#include <string>
#include <vector>

#include "core/rules/Calendar.h"
#include "core/rules/OrderRules.h"
#include "core/ui/MessageBox.h"
#include "engine/MenuItemSprite.h"
#include "fleet/BuyPlane.h"
#include "fleet/CabinWizard.h"
#include "fleet/ConfirmBuyPlane.h"
#include "fleet/LeasePlane.h"
#include "fleet/OrderPlane.h"
#include "fleet/SelectSeat.h"
#include "fleet/SetClass.h"
#include "fleet/UpgradePlane.h"
#include "fleet/UsedPlaneList.h"
#include "main/GameMain.h"
#include "support/RootFixture.h"

namespace vantorra {
namespace {

using test::SeenRequest;

constexpr char kOrder[] = "RU_Dodove/plane/order_plane_3.php";
// Ten minutes before midnight, so that a delivery half an hour later falls on the next day and the
// date has to be carried over as well.
constexpr DateTime kStartTime = 20240612235000;
// The models of these tests: a two-class jet that can be leased, a freighter.
constexpr int kJet = 0;
constexpr int kFreighter = 1;

class OrderPlaneTest : public test::RootFixture {
 protected:
  void SetUp() override {
    RootFixture::SetUp();
    startPlaying("mina", "pw", kStartTime);
    Global& g = global();
    g.cash = 1'000'000;
    g.credits = 20;
    g.planeCount[0] = 0;
    g.planeDeliverySecondsLeft = 0;
    g.planeDeliveryTimes.fill(0);
    // Every model is taken off sale first; the two filled in below are then the ones the catalogue
    // and the lease list can offer. A model is on sale until endSaleTurn, that turn itself
    // excluded.
    for (AircraftModel& m : g.aircraftModels) m.endSaleTurn = 0;
    g.aircraftModels[kJet] = {.makerIndex = 0,
                              .familyIndex = 0,
                              .firstSaleTurn = 0,
                              .endSaleTurn = 200,
                              .leasable = true,
                              .classCount = 2,
                              .price = 100'000,
                              .maxSeats = 150,
                              .fuelEfficiency = 2,
                              .range = 5000,
                              .cruiseSpeed = 0.8f};
    g.aircraftModels[kFreighter] = {.makerIndex = 0,
                                    .familyIndex = 0,
                                    .firstSaleTurn = 0,
                                    .endSaleTurn = 200,
                                    .classCount = 0,
                                    .price = 40'000,
                                    .maxSeats = 30,
                                    .range = 4000,
                                    .cruiseSpeed = 0.7f};
    enterHub();
  }

  OrderPlane& openHub() {
    hub->OrderPlaneAction();
    runFor(0.5f);
    // The check below is EXPECT and not ASSERT, because gtest's ASSERT macros need a function that
    // returns void.
    OrderPlane* screen = OrderPlane::running();
    EXPECT_NE(screen, nullptr);
    return *screen;
  }
  // Own aircraft: `leased` of them worth 0.
  void fleet(int count, int leased) {
    Global& g = global();
    g.planeCount[0] = count;
    for (int i = 0; i < count; ++i) {
      // Ids go up in steps of 3 from 5: two aircraft have 5 and 8. The gaps keep an id apart from
      // a table place, so the ids of new aircraft must follow the last id and not the count.
      g.planes[0][i] = {.id = 3 * i + 5, .model = kJet, .value = i < leased ? 0 : 50'000};
    }
  }
  // From the hub to the model's first wizard screen, bought or leased.
  void chooseModel(OrderPlane& order, int model, bool purchase) {
    // The model is set after the list has opened and before the choice is confirmed, in place of
    // taps on the list. Either way the last call leads to the first wizard screen, which for the
    // freighter is the upgrades.
    if (purchase) {
      order.BuyPlaneAction();
      runFor(0.3f);
      global().selectedModel = model;
      order.BuyFromBuyPlane();
    } else {
      order.LeasePlaneAction();
      runFor(0.3f);
      global().selectedModel = model;
      order.LeaseFromLeasePlane();
    }
    runFor(0.3f);
  }
  // On through the wizard's screens, each with the cabin it offers first, to the confirmation.
  ConfirmBuyPlane& confirmation(OrderPlane& order, int model, bool purchase) {
    chooseModel(order, model, purchase);
    CabinWizard& wizard = order.cabinWizard();
    // Each screen may be left out: the jet bought passes all three, the jet leased has no
    // upgrades, and the freighter has just the upgrades. Each is therefore asked for after the one
    // before it has run its course, and skipped when null.
    if (SetClass* partition = wizard.setClass()) {
      partition->Next();
      runFor(0.3f);
    }
    if (SelectSeat* seats = wizard.selectSeat()) {
      seats->Next();
      runFor(0.3f);
    }
    if (UpgradePlane* upgrades = wizard.upgradePlane()) {
      upgrades->NextFromUpgradePlane();
      runFor(0.3f);
    }
    EXPECT_NE(order.confirmBuyPlane(), nullptr);
    return *order.confirmBuyPlane();
  }
  void answered() {
    // Waits for the order screen to have no request left, asking running() afresh on each poll,
    // and then gives the screen 0.3 seconds to show the outcome.
    ASSERT_TRUE(waitFor([&] { return OrderPlane::running()->pendingRequests() == 0; }));
    runFor(0.3f);
  }
  void closeBox() {
    // Takes the box down without its Yes handler, so to a question it amounts to No.
    showMessageVC(false, false);
    frames(1);
  }
  std::vector<SeenRequest> orders() const {
    std::vector<SeenRequest> sent;
    for (const SeenRequest& seen : server->seen())
      if (seen.path == std::string("/") + kOrder) sent.push_back(seen);
    return sent;
  }
};

TEST_F(OrderPlaneTest, ADeliveryOnItsWayLocksBuyingAndLeasingButNotTheUsedMarket) {
  global().planeDeliverySecondsLeft = 600;
  OrderPlane& order = openHub();
  EXPECT_FALSE(order.buyButton->isEnabled());
  EXPECT_FALSE(order.leaseButton->isEnabled());
  EXPECT_TRUE(order.usedButton->isEnabled());
  EXPECT_EQ(global().cabinPitches, (std::array<std::int32_t, 3>{33, 55, 74}));
  hub->CloseOrderPlane();
  runFor(0.5f);
  EXPECT_EQ(OrderPlane::running(), nullptr);
}

TEST_F(OrderPlaneTest, LeasingStopsAtFortyPercentOfTheFleetOnTheEntryAndOnThePlus) {
  OrderPlane& order = openHub();
  // The limit is checked against the fleet as it stands: 40 % of 0 is 0 and is already reached,
  // and 4 of 10 reach it exactly. A share below it, 2 of 10, opens the lease list.
  order.LeasePlaneAction();
  EXPECT_EQ(shownBox(), MSG_LEASE_LIMIT) << "no fleet, no lease";
  closeBox();
  fleet(10, 4);
  order.LeasePlaneAction();
  EXPECT_EQ(shownBox(), MSG_LEASE_LIMIT);
  closeBox();
  EXPECT_EQ(order.leasePlane(), nullptr);

  fleet(10, 2);
  ConfirmBuyPlane& confirm = confirmation(order, kJet, false);
  EXPECT_LT(global().cabinPrice, leaseDownPayment(100'000)) << "priced by the month";
  confirm.Plus();
  EXPECT_EQ(global().orderQuantity, 2) << "2 + 1 leased stay under 4";
  confirm.Plus();
  EXPECT_EQ(shownBox(), MSG_LEASE_LIMIT) << "2 + 2 reach 4";
  EXPECT_EQ(global().orderQuantity, 2);
}

TEST_F(OrderPlaneTest, ANormalPurchaseIsSentAndItsAnswerChargesAndAppendsTheAircraft) {
  fleet(2, 0);
  server->answer(kOrder, "order_ok");
  OrderPlane& order = openHub();
  ConfirmBuyPlane& confirm = confirmation(order, kJet, true);
  EXPECT_FALSE(confirm.minusButton->isEnabled());
  confirm.Plus();
  confirm.Plus();
  const Global& g = global();
  // Copied before the order is sent, because the reference g goes on showing the live state and
  // the checks after the answer need the price that was agreed.
  const std::int32_t price = g.cabinPrice;
  EXPECT_EQ(g.orderTotalPrice, 3 * price);
  order.NormalRequestFromConfirmBuyPlane();
  answered();
  EXPECT_EQ(order.cabinWizard().upgradePlane(), nullptr) << "the wizard closed";
  ASSERT_EQ(orders().size(), 1u);
  // The price sent is for one aircraft, while the cash falls by three times that. The third class
  // goes out with 0 seats but still with its default pitch of 74.
  EXPECT_EQ(orders()[0].body,
            fmt::format("userid=mina&passwd=pw&model_idx=0&plane_num=3&order_type=0&price={}&"
                        "satisfaction={}&engine=0&coating=0&e_seat_num={}&b_seat_num={}&"
                        "f_seat_num=0&e_seat_pitch=33&b_seat_pitch=55&f_seat_pitch=74&e_seat=0&"
                        "b_seat=0&f_seat=0",
                        price, static_cast<std::int32_t>(g.cabinSatisfaction), g.cabinSeats[0],
                        g.cabinSeats[1]));
  EXPECT_EQ(shownBox(), MSG_ORDER_SUBMITTED);
  EXPECT_EQ(g.cash, 1'000'000 - 3 * price);
  ASSERT_EQ(g.planeCount[0], 5);
  for (int i = 2; i < 5; ++i) {
    // The sum gives 9, 10 and 11 for table places 2 to 4. Each aircraft is worth its list price,
    // whatever the cabin cost.
    EXPECT_EQ(g.planes[0][i].id, 6 + i + 1) << "after the last id, 8";
    EXPECT_EQ(g.planes[0][i].status, 1);
    EXPECT_EQ(g.planes[0][i].value, 100'000) << "the list price";
    EXPECT_EQ(g.planes[0][i].routeId, -1);
    // 23:50:00 plus 1801 seconds is 00:20:01 on 13 June.
    EXPECT_EQ(g.planeDeliveryTimes[i], 20240613002001) << "half an hour and a second later";
  }
  EXPECT_EQ(g.planeDeliverySecondsLeft, 1801);
  EXPECT_FALSE(order.buyButton->isEnabled());
  EXPECT_FALSE(order.leaseButton->isEnabled());
}

TEST_F(OrderPlaneTest, TheCreditsOfEveryAircraftAreCheckedAndAnUrgentOrderAddsItsOwn) {
  server->answer(kOrder, "order_ok");
  OrderPlane& order = openHub();
  global().orderCreditsPerPlane = 2;
  ConfirmBuyPlane& confirm = confirmation(order, kJet, true);
  // Set a second time so that the checks below count 2 credits an aircraft, whatever the wizard's
  // screens have left there. One aircraft and five more make 6, which need 12 credits; 11 are one
  // short.
  global().orderCreditsPerPlane = 2;
  for (int k = 0; k < 5; ++k) confirm.Plus();
  global().credits = 11;
  order.NormalRequestFromConfirmBuyPlane();
  EXPECT_EQ(shownBox(), MSG_NOT_ENOUGH_CREDITS) << "six aircraft at two credits";
  closeBox();

  // An urgent order costs 2 credits of its own once, not per aircraft: 2 + 6 * 2 = 14. The check
  // comes after Yes, so 13 still gets the question and is refused then.
  global().credits = 13;
  order.UrgentRequestFromConfirmBuyPlane();
  ASSERT_EQ(shownBox(), MSG_CONFIRM_URGENT_DELIVERY);
  order.CloseMessageYes();
  EXPECT_EQ(shownBox(), MSG_NOT_ENOUGH_CREDITS) << "2 + 12 credits";
  closeBox();
  EXPECT_TRUE(orders().empty());

  // 14 is exactly enough and leaves 0. order_type is 2 here, against 0 for a normal purchase and 1
  // for a lease. The delivery is one second away, and buying is not locked.
  global().credits = 14;
  order.UrgentRequestFromConfirmBuyPlane();
  ASSERT_EQ(shownBox(), MSG_CONFIRM_URGENT_DELIVERY);
  order.CloseMessageYes();
  answered();
  ASSERT_EQ(orders().size(), 1u);
  EXPECT_NE(orders()[0].body.find("&plane_num=6&order_type=2&"), std::string::npos);
  EXPECT_EQ(global().credits, 0);
  EXPECT_EQ(global().planeDeliverySecondsLeft, 1);
  EXPECT_EQ(sceneMessageBox(), nullptr) << "an urgent order tells nothing";
  EXPECT_TRUE(order.buyButton->isEnabled());
}

TEST_F(OrderPlaneTest, TooLittleCashOrRoomRefusesAndAFreighterSendsItsPayload) {
  server->answer(kOrder, "order_ok");
  OrderPlane& order = openHub();
  ConfirmBuyPlane& confirm = confirmation(order, kFreighter, true);
  // One below the freighter's price of 40,000. Cash is changed after the confirmation is open, so
  // the check has to read it when the order is sent.
  global().cash = 39'999;
  order.NormalRequestFromConfirmBuyPlane();
  EXPECT_EQ(shownBox(), MSG_NOT_ENOUGH_CASH);
  closeBox();
  global().cash = 1'000'000;
  // Plus makes the order two aircraft, and 7999 + 2 = 8001 is refused. Cash is restored first, so
  // that it is the room that refuses.
  global().planeCount[0] = 7999;
  confirm.Plus();
  order.NormalRequestFromConfirmBuyPlane();
  EXPECT_EQ(shownBox(), MSG_PLANE_LIMIT) << "8001 aircraft";
  closeBox();
  EXPECT_TRUE(orders().empty());

  global().planeCount[0] = 0;
  order.NormalRequestFromConfirmBuyPlane();
  answered();
  ASSERT_EQ(orders().size(), 1u);
  // A freighter has no cabin, so its payload of 30 travels in the first class's seat field, and
  // all pitches are 0; the aircraft record keeps it in the same place.
  EXPECT_NE(orders()[0].body.find("&e_seat_num=30&b_seat_num=0&f_seat_num=0&e_seat_pitch=0&"
                                  "b_seat_pitch=0&f_seat_pitch=0&"),
            std::string::npos);
  EXPECT_EQ(global().planes[0][0].seats, (std::array<std::int32_t, 3>{30, 0, 0}));
}

TEST_F(OrderPlaneTest, ALeaseTakesTheDownPaymentsAndLeavesTheAircraftWorthNothing) {
  fleet(10, 0);
  server->answer(kOrder, "order_ok");
  OrderPlane& order = openHub();
  ConfirmBuyPlane& confirm = confirmation(order, kJet, false);
  confirm.Plus();
  confirm.Plus();
  order.NormalRequestFromConfirmBuyPlane();
  answered();
  EXPECT_EQ(order.cabinWizard().selectSeat(), nullptr) << "the wizard closed";
  ASSERT_EQ(orders().size(), 1u);
  EXPECT_NE(orders()[0].body.find(
                fmt::format("&plane_num=3&order_type=1&price={}&", global().cabinPrice)),
            std::string::npos);
  // The down payment is 15 % of the list price: 15,000 for each of three aircraft. The price field
  // of the request holds the monthly rate instead.
  EXPECT_EQ(global().cash, 1'000'000 - 45'000);
  // Places 10 to 12 are new, so this is the last of the three; the value 0 is what marks it as
  // leased.
  EXPECT_EQ(global().planes[0][12].value, 0);
}

TEST_F(OrderPlaneTest, AnUnexpectedAnswerChangesNothingAndTheTutorialMayOrderAgain) {
  server->answer(kOrder, "Sorry. Now the turn over process is on going.");
  Global& g = global();
  g.tutorialMode = true;
  g.tutorialStep = 8;
  OrderPlane& order = openHub();
  confirmation(order, kJet, true);
  EXPECT_FALSE(order.buyButton->isEnabled()) << "the tutorial's BUY is pressed once";
  g.tutorialStep = 15;
  order.UrgentRequestFromConfirmBuyPlane();
  ASSERT_EQ(shownBox(), MSG_CONFIRM_URGENT_DELIVERY);
  order.CloseMessageYes();
  answered();
  EXPECT_EQ(shownBox(), MSG_COMMUNICATION_ERROR);
  // An answer that is neither success nor a known refusal is shown in brackets in the box, and
  // neither fleet nor cash is touched.
  EXPECT_NE(boxText().find("[Sorry. Now the turn over process is on going.]"), std::string::npos);
  closeBox();
  EXPECT_EQ(g.planeCount[0], 0);
  EXPECT_EQ(g.cash, 1'000'000);
  EXPECT_EQ(g.helpTopic, OrderPlane::kHelpTopic) << "back on the hub, with its help";
  EXPECT_TRUE(order.buyButton->isEnabled()) << "the player can try again";
  EXPECT_FALSE(g.tutorialPanelHidden);
  EXPECT_EQ(g.tutorialStep, OrderPlane::kTutorialOpenStep + 1)
      << "pointing at BUY again, so that the catalogue's step lets it buy once more";

  server->answer(kOrder, "now_ordering");
  confirmation(order, kJet, true);
  order.NormalRequestFromConfirmBuyPlane();
  answered();
  EXPECT_EQ(shownBox(), MSG_ORDER_STILL_PROCESSING);
  EXPECT_EQ(g.planeCount[0], 0);
}

TEST_F(OrderPlaneTest, TheListsOfferWhatIsOnSaleAndLeaseNeedsSomethingToLease) {
  OrderPlane& order = openHub();
  fleet(10, 0);
  order.LeasePlaneAction();
  runFor(0.3f);
  ASSERT_NE(order.leasePlane(), nullptr);
  EXPECT_EQ(order.leasePlane()->leasableCount, 1) << "the freighter is not leasable";
  EXPECT_TRUE(order.leasePlane()->leaseButton->isEnabled());
  order.CloseLeasePlane();
  runFor(0.5f);

  // The end turn is exclusive, so a model whose endSaleTurn equals the current turn can no longer
  // be had. The list still opens, with its button off.
  global().aircraftModels[kJet].endSaleTurn = 100;
  order.LeasePlaneAction();
  runFor(0.3f);
  ASSERT_NE(order.leasePlane(), nullptr);
  EXPECT_EQ(order.leasePlane()->leasableCount, 0) << "off sale from its end turn";
  EXPECT_FALSE(order.leasePlane()->leaseButton->isEnabled());
  order.CloseLeasePlane();
  runFor(0.5f);

  order.BuyPlaneAction();
  runFor(0.3f);
  BuyPlane& catalogue = *order.buyPlane();
  ASSERT_TRUE(catalogue.familyButtons[0]->isVisible());
  EXPECT_FALSE(catalogue.familyButtons[1]->isVisible());
  // The jet and the freighter share maker 0 and family 0, so one family button shows; with the jet
  // off sale the freighter is the model chosen, and classifyMode follows it.
  catalogue.FamilySelect(catalogue.familyButtons[0]);
  EXPECT_EQ(global().selectedModel, kFreighter);
  EXPECT_EQ(global().classifyMode, 1);
}

TEST_F(OrderPlaneTest, CancelGoesBackToTheUpgradesAndTheTutorialOnlyLetsTheUrgentOrderOn) {
  OrderPlane& order = openHub();
  ConfirmBuyPlane& confirm = confirmation(order, kJet, true);
  // Plus raises the quantity to 2, hence 4 credits. Cancel must bring the total back to one
  // aircraft's, as the upgrades are priced per aircraft.
  global().orderCreditsPerPlane = 2;
  confirm.Plus();
  EXPECT_EQ(global().orderCredits, 4);
  confirm.Cancel();
  runFor(0.5f);
  EXPECT_EQ(order.confirmBuyPlane(), nullptr);
  ASSERT_NE(order.cabinWizard().upgradePlane(), nullptr) << "the upgrades again";
  EXPECT_EQ(global().orderCredits, 2) << "the credits of one aircraft";

  Global& g = global();
  g.tutorialMode = true;
  // Set before Next opens the confirmation again, so the new screen finds the tutorial at its step
  // and leaves the urgent order open while the other buttons are off.
  g.tutorialStep = ConfirmBuyPlane::kTutorialStep;
  g.credits = 20;
  order.cabinWizard().upgradePlane()->NextFromUpgradePlane();
  runFor(0.3f);
  ASSERT_NE(order.confirmBuyPlane(), nullptr);
  ConfirmBuyPlane& tutorial = *order.confirmBuyPlane();
  for (MenuItemSprite* button :
       {tutorial.cancelButton, tutorial.normalButton, tutorial.plusButton, tutorial.minusButton}) {
    EXPECT_FALSE(button->isEnabled());
  }
  EXPECT_TRUE(tutorial.urgentButton->isEnabled());
}

TEST_F(OrderPlaneTest, TheMakerArrowsSkipMakersWithNothingOnSaleAndWrapRound) {
  // On sale only an airliner of maker 2 and a freighter of maker 10, as the world file has them.
  Global& g = global();
  constexpr int kMakerTwos = 96;
  constexpr int kMakerTens = 136;
  g.aircraftModels[kJet].endSaleTurn = 0;
  g.aircraftModels[kFreighter].endSaleTurn = 0;
  for (int model : {kMakerTwos, kMakerTens}) {
    g.aircraftModels[model].firstSaleTurn = 0;
    g.aircraftModels[model].endSaleTurn = 200;
  }
  // The makers come from the world data and not from the test, so a change there stops the test
  // here instead of failing in the arrow checks below.
  ASSERT_EQ(g.aircraftModels[kMakerTwos].makerIndex, 2);
  ASSERT_EQ(g.aircraftModels[kMakerTens].makerIndex, 10);
  OrderPlane& order = openHub();
  order.BuyPlaneAction();
  runFor(0.3f);
  BuyPlane& catalogue = *order.buyPlane();
  EXPECT_EQ(catalogue.shownMaker, 0) << "it opens on the first maker, on sale or not";
  EXPECT_FALSE(catalogue.familyButtons[0]->isVisible());
  // Each press skips on to the next maker with a model on sale: 0 to 2, then 10, then round to 2.
  // Airliners and freighters both count, since maker 10 has just the freighter on sale.
  catalogue.NextCompany();
  EXPECT_EQ(catalogue.shownMaker, 2);
  catalogue.FamilySelect(catalogue.familyButtons[0]);
  ASSERT_TRUE(catalogue.familySelected);
  catalogue.NextCompany();
  EXPECT_EQ(catalogue.shownMaker, 10);
  EXPECT_FALSE(catalogue.familySelected) << "back in the maker view";
  catalogue.NextCompany();
  EXPECT_EQ(catalogue.shownMaker, 2) << "past the last maker to the first on sale";
  catalogue.PreviousCompany();
  EXPECT_EQ(catalogue.shownMaker, 10);

  for (int model : {kMakerTwos, kMakerTens}) g.aircraftModels[model].endSaleTurn = 0;
  // The search must stop after one full round; maker 10 is where it began, so it is where it ends.
  catalogue.NextCompany();
  EXPECT_EQ(catalogue.shownMaker, 10) << "with nothing on sale the arrows come round to it";
}

}  // namespace
}  // namespace vantorra

namespace vantorra {
namespace {

TEST_F(OrderPlaneTest, EveryWizardStepGoesOnBackOrCancelsAndTheHubStays) {
  OrderPlane& order = openHub();
  CabinWizard& wizard = order.cabinWizard();
  chooseModel(order, kJet, true);
  ASSERT_NE(wizard.setClass(), nullptr);
  EXPECT_EQ(wizard.setClass()->tag(), TAG_SCREEN_2);
  EXPECT_EQ(order.buyPlane(), nullptr);
  EXPECT_EQ(global().cabinSeats[1], 12) << "the default cabin laid out";
  order.CloseSetClass();
  runFor(0.3f);
  EXPECT_EQ(wizard.setClass(), nullptr);
  ASSERT_NE(order.buyPlane(), nullptr) << "the catalogue again";

  order.BuyFromBuyPlane();
  runFor(0.3f);
  // Forward and back over each step: which screen stands after it.
  struct Step {
    std::function<void()> act;
    bool setClass, selectSeat, upgrades;
  };
  // The lambdas ask the wizard for its screen when they run, because each step closes one screen
  // and opens another. After each step exactly one of the three flags holds, so two screens at
  // once would fail too.
  const std::vector<Step> steps{
      {[&] { wizard.setClass()->Next(); }, false, true, false},
      {[&] { wizard.selectSeat()->Back(); }, true, false, false},
      {[&] { wizard.setClass()->Next(); }, false, true, false},
      {[&] { wizard.selectSeat()->Next(); }, false, false, true},
      {[&] { wizard.upgradePlane()->Back(); }, false, true, false},
      {[&] { wizard.selectSeat()->Next(); }, false, false, true},
  };
  for (std::size_t k = 0; k < steps.size(); ++k) {
    steps[k].act();
    runFor(0.3f);
    EXPECT_EQ(wizard.setClass() != nullptr, steps[k].setClass) << k;
    EXPECT_EQ(wizard.selectSeat() != nullptr, steps[k].selectSeat) << k;
    EXPECT_EQ(wizard.upgradePlane() != nullptr, steps[k].upgrades) << k;
  }

  // Cancel asks first; No keeps the screen, Yes closes it and leaves the hub.
  wizard.upgradePlane()->Cancel();
  EXPECT_EQ(shownBox(), MSG_CONFIRM_CANCEL_ORDER);
  closeBox();
  EXPECT_NE(wizard.upgradePlane(), nullptr);
  wizard.upgradePlane()->Cancel();
  global().messageYesHandler();
  runFor(0.3f);
  EXPECT_EQ(wizard.upgradePlane(), nullptr);
  EXPECT_EQ(OrderPlane::running(), &order);
  EXPECT_EQ(global().helpTopic, OrderPlane::kHelpTopic);

  // A freighter is bought without a cabin, and its upgrades' Back is the catalogue.
  chooseModel(order, kFreighter, true);
  EXPECT_EQ(wizard.setClass(), nullptr);
  ASSERT_NE(wizard.upgradePlane(), nullptr);
  wizard.upgradePlane()->Back();
  runFor(0.3f);
  EXPECT_EQ(wizard.upgradePlane(), nullptr);
  EXPECT_NE(order.buyPlane(), nullptr);
  order.CloseBuyPlane();
  runFor(0.3f);

  // A lease has no upgrades: the seats' Next is the confirmation, and its Cancel is asked too.
  fleet(10, 0);
  chooseModel(order, kJet, false);
  wizard.setClass()->Next();
  runFor(0.3f);
  wizard.selectSeat()->Cancel();
  ASSERT_EQ(shownBox(), MSG_CONFIRM_CANCEL_ORDER);
  global().messageYesHandler();
  runFor(0.3f);
  EXPECT_EQ(wizard.selectSeat(), nullptr);
  EXPECT_EQ(order.pendingCancel, 2);
}

TEST_F(OrderPlaneTest, TheUsedPlaneEntryOpensTheMarketAsTheHubsChildAndItsBackClosesIt) {
  OrderPlane& order = openHub();
  order.UsedPlaneAction();
  runFor(0.3f);
  ASSERT_NE(order.usedPlaneList(), nullptr);
  EXPECT_EQ(order.usedPlaneList()->tag(), TAG_SCREEN_2);
  // Being a child of the order hub, the market closes back onto it, and the hub's help topic has
  // to be in force again.
  EXPECT_EQ(order.usedPlaneList()->parent(), &order);
  order.CloseUsedPlane();
  runFor(0.5f);
  EXPECT_EQ(order.usedPlaneList(), nullptr);
  EXPECT_EQ(global().helpTopic, OrderPlane::kHelpTopic);
}

}  // namespace
}  // namespace vantorra
