// A player buys a new aircraft by touch: the catalogue, the cabin wizard, the quantity, too
// little cash for two, and an urgent delivery that brings it at once; another drags the cabin's
// partitions, fits a seat option and upgrades and has it delivered urgently; another orders one,
// leaves the game in the background while the delivery's half hour passes, and comes back to the
// aircraft delivered; another cancels an order from the hub's delivery badge and hurries the
// next; one leases up to 40 % of the fleet, returns a lease and may lease again; and one without
// credits is asked to buy them, whether the urgency is chosen in the order or on the badge, and
// nothing changes. Each ends equal to a fresh download.
#include "JourneyFixture.h"
#include "core/rules/OrderRules.h"
#include "core/state/MessageIds.h"
#include "engine/Label.h"
#include "engine/MenuItemSprite.h"
#include "engine/MenuItemToggle.h"
#include "engine/Sprite.h"
#include "fleet/CabinWizard.h"
#include "fleet/OrderPlane.h"
#include "fleet/SetClass.h"
#include "fleet/UpgradePlane.h"
#include "main/GameMain.h"
#include "main/TurnOver.h"

namespace vantorra::test {
namespace {

constexpr char kPlaneFan[] = "Image/GameMain/icon_bottom_4plane.png";
constexpr char kOrderEntry[] = "Image/GameMain/icon_bottom_4_1.png";
constexpr char kBuyEntry[] = "Image/Button/buy_btn.png";
constexpr char kLeaseEntry[] = "Image/Button/lease_btn.png";
constexpr char kPlus[] = "Image/Button/+_btn.png";
constexpr char kMinus[] = "Image/Button/-_btn.png";
constexpr char kBack[] = "Image/Button/back_btn.png";
constexpr char kNext[] = "Image/Button/next_btn.png";
constexpr char kPhoneOption[] = "Image/Button/seatoption_mobile.png";
// On sale in January 1960: the maker's first family and its first model.
constexpr char kFamily[] = "B707 Family";
constexpr char kModel[] = "B707-120";

class OrderJourney : public JourneyFixture {
 protected:
  // From the map through the aircraft fan and the order hub to the catalogue.
  void toTheCatalogue() {
    // The month's card greets the player first.
    if (TurnOver* card = root->turnOver()) {
      player.play(1);
      ASSERT_TRUE(player.tap(card->titleLabel));
      ASSERT_TRUE(player.waitFor([&] { return root->turnOver() == nullptr; }));
    }
    ASSERT_TRUE(player.tapPicture(kPlaneFan));
    player.play(0.5f);
    ASSERT_TRUE(player.tapPicture(kOrderEntry));
    ASSERT_TRUE(onScreen("USED PLANE"));
    ASSERT_TRUE(player.tapPicture(kBuyEntry));
    ASSERT_TRUE(onScreen(kFamily));
  }
  // The catalogue's model of the first family, bought: the cabin wizard's first screen.
  void buy(const char* model) {
    ASSERT_TRUE(player.tapCaption(kFamily));
    player.play(0.5f);
    ASSERT_TRUE(player.tapCaption(model));
    ASSERT_TRUE(player.tapCaption("BUY"));
    player.play(0.4f);
  }
  // Next on the wizard's screen now shown.
  void next() {
    ASSERT_TRUE(player.tapPicture(kNext));
    player.play(0.4f);
  }
  // The first model of the first family with the cabin and upgrades the wizard offers first.
  void orderTheFirstModel() {
    toTheCatalogue();
    buy(kModel);
    ASSERT_TRUE(onScreen("Seat Configuration"));
    next();
    next();
    ASSERT_TRUE(onScreen("Upgrade Center"));
    next();
    ASSERT_TRUE(onScreen("Purchase Order"));
  }
  CabinWizard& wizard() { return OrderPlane::running()->cabinWizard(); }
  // A normal order of the first model, and back to the map with its countdown running.
  GameMain* orderAndLeave() {
    orderTheFirstModel();
    if (!player.tapCaption("Normal Order")) return nullptr;
    if (boxNow() != MSG_ORDER_SUBMITTED || !closeTheBox()) return nullptr;
    if (!player.tapPicture(kBack)) return nullptr;
    if (!player.waitFor([] { return OrderPlane::running() == nullptr; })) return nullptr;
    return root->gameMain();
  }
  // The delivery badge opens its two buttons; one of them is touched.
  // The badge shows with the countdown's first second.
  bool onTheBadge(GameMain& hub, MenuItemSprite* (GameMain::*button)() const) {
    if (!player.waitFor([&] { return hub.deliveryTapArea()->isVisible(); })) return false;
    if (!player.tap(hub.deliveryTapArea())) return false;
    if (!player.waitFor([&] { return (hub.*button)()->isVisible(); })) return false;
    player.play(0.2f);
    return player.tap((hub.*button)());
  }
  // The game closed and started again: what it downloads afresh is what it held.
  void expectAFreshDownloadAgrees(const TestPlayer& p) {
    const std::vector<std::string> held = clientHoldings(global());
    expectClientHoldsWhatServerHolds(p);
    ASSERT_TRUE(restartTheGame());
    ASSERT_TRUE(logIn(p));
    EXPECT_EQ(clientHoldings(global()), held);
  }
};

TEST_F(OrderJourney, AnUrgentPurchaseByTouchArrivesAtOnce) {
  TestPlayer p;
  join(p);
  ASSERT_TRUE(logIn(p));
  const Global& g = global();
  const std::int64_t cash = g.cash;
  const std::int32_t credits = g.credits;
  orderTheFirstModel();
  const std::int32_t price = g.cabinPrice;

  // Two would cost more than the cash: the order is refused before it is sent.
  ASSERT_GT(2 * static_cast<std::int64_t>(price), cash);
  ASSERT_TRUE(player.tapPicture(kPlus));
  ASSERT_EQ(g.orderQuantity, 2);
  ASSERT_TRUE(player.tapCaption("Normal Order"));
  ASSERT_EQ(boxNow(), MSG_NOT_ENOUGH_CASH);
  ASSERT_TRUE(closeTheBox());
  ASSERT_TRUE(player.tapPicture(kMinus));

  ASSERT_TRUE(player.tapCaption("     Urgent Order"));
  ASSERT_EQ(boxNow(), MSG_CONFIRM_URGENT_DELIVERY);
  ASSERT_TRUE(confirm("Yes"));
  ASSERT_TRUE(player.waitFor([&] { return g.planeCount[0] == 1; }));
  EXPECT_EQ(g.cash, cash - price);
  EXPECT_EQ(g.credits, credits - 1);
  // A second later the hub asks for the delivery and tells of it.
  ASSERT_EQ(boxNow(), MSG_PLANE_DELIVERED);
  EXPECT_EQ(g.planes[0][0].status, 0);
  ASSERT_TRUE(closeTheBox());
  ASSERT_TRUE(player.tapPicture(kBack));
  ASSERT_TRUE(player.waitFor([] { return OrderPlane::running() == nullptr; }));
  expectAFreshDownloadAgrees(p);
}

TEST_F(OrderJourney, ADraggedCabinWithAnOptionAndUpgradesIsDeliveredUrgently) {
  TestPlayer p;
  join(p);
  // 1970: the satellite phone is offered, and a three-class model is on sale.
  ASSERT_EQ(tokensOf(control("set_turn", "channel=1&turn=120"))[0], "120");
  ASSERT_TRUE(logIn(p));
  const Global& g = global();
  const std::int32_t credits = g.credits;
  toTheCatalogue();
  buy("B707-320B");
  ASSERT_NE(wizard().setClass(), nullptr);
  const std::array<std::int32_t, 3> offered = g.cabinSeats;
  // More business class: its border with economy dragged towards the tail.
  Sprite* border = wizard().setClass()->partitions[1];
  ASSERT_TRUE(border->isVisible());
  const Vec2 from = Player::centreOf(*border);
  drag(from, from + Vec2(60, 0));
  player.play(0.2f);
  const std::array<std::int32_t, 3> dragged = g.cabinSeats;
  EXPECT_GT(dragged[1], offered[1]);
  EXPECT_LT(dragged[0], offered[0]);
  next();

  ASSERT_TRUE(player.tapPicture(kPhoneOption));
  player.play(0.2f);
  const bool phone =
      g.cabinSeatOptions[0][0] || g.cabinSeatOptions[1][0] || g.cabinSeatOptions[2][0];
  EXPECT_TRUE(phone);
  next();

  ASSERT_NE(wizard().upgradePlane(), nullptr);
  ASSERT_TRUE(player.tap(wizard().upgradePlane()->items[UpgradePlane::kSuper].toggle));
  ASSERT_TRUE(player.tap(wizard().upgradePlane()->items[UpgradePlane::kCoating].toggle));
  player.play(0.2f);
  EXPECT_EQ(g.orderEngine, 3);
  EXPECT_EQ(g.orderCoating, 1);
  const std::int32_t upgrades = g.orderCredits;
  EXPECT_GT(upgrades, 0);
  next();
  ASSERT_TRUE(onScreen("Purchase Order"));
  const std::int32_t price = g.cabinPrice;
  const std::int64_t cash = g.cash;

  ASSERT_TRUE(player.tapCaption("     Urgent Order"));
  ASSERT_EQ(boxNow(), MSG_CONFIRM_URGENT_DELIVERY);
  ASSERT_TRUE(confirm("Yes"));
  ASSERT_TRUE(player.waitFor([&] { return g.planeCount[0] == 1; }));
  EXPECT_TRUE(player.waitFor([&] { return wizard().upgradePlane() == nullptr; }))
      << "the wizard closed";
  EXPECT_EQ(g.cash, cash - price);
  EXPECT_EQ(g.credits, credits - upgrades - urgentDeliveryCredits(1));
  const PlaneRecord& plane = g.planes[0][0];
  EXPECT_EQ(plane.seats, dragged);
  EXPECT_EQ(plane.engine, 3);
  EXPECT_EQ(plane.coating, 1);
  EXPECT_NE(plane.seatCodes, (std::array<std::int32_t, 3>{})) << "the phone is in a code";
  ASSERT_EQ(boxNow(), MSG_PLANE_DELIVERED);
  ASSERT_TRUE(closeTheBox());
  expectAFreshDownloadAgrees(p);
}

TEST_F(OrderJourney, ADeliveryDueWhileTheGameWasAwayIsFinishedOnItsReturn) {
  TestPlayer p;
  join(p);
  ASSERT_TRUE(logIn(p));
  const Global& g = global();
  GameMain* hub = orderAndLeave();
  ASSERT_NE(hub, nullptr);
  player.play(2);
  EXPECT_TRUE(hub->deliveryLabel()->isVisible()) << "the countdown runs";
  EXPECT_GT(g.planeDeliverySecondsLeft, 1790);
  EXPECT_EQ(g.planes[0][0].status, 1);

  // Away for longer than the delivery takes: the server's clock moves on meanwhile.
  goToBackground();
  ASSERT_EQ(tokensOf(control("clock", "seconds=1900")).back(), "clock_ok");
  comeBack();
  ASSERT_TRUE(
      player.waitFor([&] { return root->dateTimerRunning() && g.planes[0][0].status == 0; }, 30));
  player.play(1.5f);
  EXPECT_EQ(g.planeDeliverySecondsLeft, 0);
  EXPECT_FALSE(hub->deliveryLabel()->isVisible()) << "no countdown left";
  EXPECT_EQ(hub->deliveryBadge()->opacity(), 0);
  EXPECT_EQ(g.planeDeliveryTimes[0], 0);
  expectAFreshDownloadAgrees(p);
}

TEST_F(OrderJourney, AnOrderIsCancelledFromTheHubsBadgeAndTheNextIsHurried) {
  TestPlayer p;
  join(p);
  ASSERT_TRUE(logIn(p));
  const Global& g = global();
  const std::int64_t cash = g.cash;
  const std::int32_t credits = g.credits;
  GameMain* hub = orderAndLeave();
  ASSERT_NE(hub, nullptr);
  ASSERT_EQ(g.planeCount[0], 1);
  const std::int64_t ordered = g.cash;
  EXPECT_LT(ordered, cash);

  // Cancelled: what the aircraft is worth comes back, as the server counts it, and the
  // aircraft on order is gone.
  ASSERT_TRUE(onTheBadge(*hub, &GameMain::cancelOrderButton));
  ASSERT_EQ(boxNow(), MSG_CONFIRM_CANCEL_ORDER);
  ASSERT_TRUE(confirm());
  ASSERT_EQ(boxNow(), MSG_ORDER_CANCELLED);
  ASSERT_TRUE(closeTheBox());
  EXPECT_EQ(g.planeCount[0], 0);
  EXPECT_GT(g.cash, ordered);
  EXPECT_LE(g.cash, cash);
  EXPECT_EQ(g.credits, credits);
  EXPECT_EQ(g.planeDeliverySecondsLeft, 0);
  player.play(1.5f);
  EXPECT_FALSE(hub->deliveryLabel()->isVisible()) << "no countdown left";

  // Ordered again and hurried: a credit, and the aircraft a second later.
  hub = orderAndLeave();
  ASSERT_NE(hub, nullptr);
  ASSERT_TRUE(onTheBadge(*hub, &GameMain::urgentButton));
  ASSERT_EQ(boxNow(), MSG_CONFIRM_URGENT_DELIVERY);
  ASSERT_TRUE(confirm("Yes"));
  ASSERT_EQ(boxNow(), MSG_PLANE_DELIVERED);
  ASSERT_TRUE(closeTheBox());
  EXPECT_EQ(g.credits, credits - urgentDeliveryCredits(1));
  EXPECT_EQ(g.planes[0][0].status, 0);
  EXPECT_EQ(g.planeDeliveryTimes[0], 0);
  expectAFreshDownloadAgrees(p);
}

TEST_F(OrderJourney, WithoutCreditsNeitherUrgencyIsSentAndTheCreditScreenIsOffered) {
  TestPlayer p;
  join(p);
  ASSERT_EQ(control("set_credits", "userid=" + p.id + "&credits=0"), "0` set_credits_ok");
  ASSERT_TRUE(logIn(p));
  const Global& g = global();
  ASSERT_EQ(g.credits, 0);
  const std::int64_t cash = g.cash;

  // In the order: asked to buy credits; declined, nothing is ordered.
  orderTheFirstModel();
  ASSERT_TRUE(player.tapCaption("     Urgent Order"));
  ASSERT_EQ(boxNow(), MSG_CONFIRM_URGENT_DELIVERY);
  ASSERT_TRUE(confirm("Yes"));
  ASSERT_EQ(boxNow(), MSG_NOT_ENOUGH_CREDITS);
  ASSERT_TRUE(confirm("Cancel"));
  EXPECT_EQ(g.planeCount[0], 0);
  EXPECT_EQ(g.cash, cash);

  // On the badge of a normal order: the same question, and the order keeps its half hour.
  ASSERT_TRUE(player.tapCaption("Normal Order"));
  ASSERT_EQ(boxNow(), MSG_ORDER_SUBMITTED);
  ASSERT_TRUE(closeTheBox());
  ASSERT_TRUE(player.tapPicture(kBack));
  ASSERT_TRUE(player.waitFor([] { return OrderPlane::running() == nullptr; }));
  GameMain* hub = root->gameMain();
  ASSERT_NE(hub, nullptr);
  ASSERT_TRUE(onTheBadge(*hub, &GameMain::urgentButton));
  ASSERT_EQ(boxNow(), MSG_CONFIRM_URGENT_DELIVERY);
  ASSERT_TRUE(confirm("Yes"));
  ASSERT_EQ(boxNow(), MSG_NOT_ENOUGH_CREDITS);
  ASSERT_TRUE(confirm("Cancel"));
  EXPECT_EQ(g.credits, 0);
  EXPECT_EQ(g.planes[0][0].status, 1) << "still on order";
  EXPECT_GT(g.planeDeliverySecondsLeft, 1700);
  expectAFreshDownloadAgrees(p);
}

TEST_F(OrderJourney, LeasesStopAtFortyPercentOfTheFleetAndAReturnedOneOpensTheListAgain) {
  TestPlayer p;
  p.hub = 397;  // London
  join(p);
  ASSERT_EQ(control("fill", "userid=" + p.id + "&planes=3&routes=0"), "3` 0` fill_ok");
  // 1970: models are offered for lease.
  ASSERT_EQ(tokensOf(control("set_turn", "channel=1&turn=120"))[0], "120");
  ASSERT_TRUE(logIn(p));
  const Global& g = global();
  toTheCatalogue();
  ASSERT_TRUE(player.tapPicture(kBack));
  ASSERT_TRUE(onScreen("USED PLANE"));

  // Two leased at once and delivered urgently: two of five.
  ASSERT_TRUE(player.tapPicture(kLeaseEntry));
  ASSERT_TRUE(onScreen("Lease New Airplane"));
  ASSERT_TRUE(player.tapCaption("LEASE"));
  ASSERT_TRUE(onScreen("Seat Configuration"));
  next();
  next();
  ASSERT_TRUE(onScreen("Lease Order"));
  ASSERT_TRUE(player.tapPicture(kPlus));
  ASSERT_EQ(g.orderQuantity, 2);
  ASSERT_TRUE(player.tapCaption("     Urgent Order"));
  ASSERT_EQ(boxNow(), MSG_CONFIRM_URGENT_DELIVERY);
  ASSERT_TRUE(confirm("Yes"));
  ASSERT_EQ(boxNow(), MSG_PLANE_DELIVERED);
  ASSERT_TRUE(closeTheBox());
  ASSERT_EQ(g.planeCount[0], 5);
  EXPECT_EQ(g.planes[0][3].value, 0);
  EXPECT_EQ(g.planes[0][4].value, 0);

  ASSERT_TRUE(player.tapPicture(kLeaseEntry));
  ASSERT_EQ(boxNow(), MSG_LEASE_LIMIT);
  ASSERT_TRUE(closeTheBox());
  ASSERT_TRUE(player.tapPicture(kBack));
  ASSERT_TRUE(player.waitFor([] { return OrderPlane::running() == nullptr; }));

  // One lease returned from its detail: one of four, and the list opens again.
  ASSERT_TRUE(player.tapPicture(kPlaneFan));
  player.play(0.5f);
  ASSERT_TRUE(player.tapPicture("Image/GameMain/icon_bottom_4_2.png"));
  ASSERT_TRUE(onScreen("Airplane Inventory"));
  ASSERT_TRUE(player.tapCaption("Detail All"));
  ASSERT_TRUE(onScreen("Airplane Detail List"));
  ASSERT_TRUE(player.tapCaption("Leased"));
  ASSERT_TRUE(onScreen("Return This Plane"));
  ASSERT_TRUE(player.tapCaption("Return This Plane"));
  ASSERT_EQ(boxNow(), MSG_CONFIRM_RETURN_PLANE);
  ASSERT_TRUE(confirm());
  ASSERT_EQ(boxNow(), MSG_PLANE_RETURNED);
  ASSERT_TRUE(closeTheBox());
  ASSERT_EQ(g.planeCount[0], 4);
  expectClientHoldsWhatServerHolds(p);

  // Back through the detail and the two lists to the map, then to the order hub.
  GameMain& hub = *root->gameMain();
  for (SubScreen screen :
       {SubScreen::PlaneDetail, SubScreen::PlaneListDetail, SubScreen::PlaneList}) {
    ASSERT_TRUE(player.tapPicture(kBack));
    ASSERT_TRUE(player.waitFor([&] { return hub.subScreen(screen) == nullptr; }));
    player.play(0.4f);
  }
  ASSERT_TRUE(player.tapPicture(kPlaneFan));
  player.play(0.5f);
  ASSERT_TRUE(player.tapPicture(kOrderEntry));
  ASSERT_TRUE(onScreen("USED PLANE"));
  ASSERT_TRUE(player.tapPicture(kLeaseEntry));
  ASSERT_TRUE(onScreen("Lease New Airplane"));
  expectAFreshDownloadAgrees(p);
}

}  // namespace
}  // namespace vantorra::test
