// Selling and the used market, played by touch against the real stand-in: an aircraft sold in
// the middle of the list, one that another airline offers bought, and a purchase that too little
// cash or a vanished offer stops; and an aircraft another airline lists, bought through the order
// hub's market and renovated the next month. Each ends with the game holding what the server
// holds.
//
// Most of them hold the pop-ups in a plain screen of the hub, as the aircraft detail and the order
// hub hold them, to look at the pop-ups alone.
#include "JourneyFixture.h"
#include "app/ViewController.h"
#include "core/state/MessageIds.h"
#include "core/ui/Message.h"
#include "core/ui/MessageBox.h"
#include "core/ui/RecycledList.h"
#include "core/ui/VTLayer.h"
#include "engine/Label.h"
#include "engine/MenuItemSprite.h"
#include "fleet/OrderPlane.h"
#include "fleet/PlaneDetail.h"
#include "fleet/PlaneListDetail.h"
#include "fleet/SellPlane.h"
#include "fleet/SellPlaneHost.h"
#include "fleet/UsedPlaneDetail.h"
#include "fleet/UsedPlaneList.h"
#include "fleet/UsedPlaneListHost.h"
#include "main/GameMain.h"
#include "main/TurnOver.h"
#include "standin/Database.h"

namespace vantorra::test {
namespace {

// The hub's first-level screen that holds the pop-up, as the aircraft detail and the order hub
// will; it records what the pop-ups ask of it.
class HostScreen : public VTLayer, public SellPlaneHost, public UsedPlaneListHost {
 public:
  void CloseSellThisPlane() override { calls.push_back("CloseSellThisPlane"); }
  void ChangeViewByMessageClose(int messageId) override {
    calls.push_back("closed " + std::to_string(messageId));
  }
  void CloseUsedPlane() override { calls.push_back("CloseUsedPlane"); }
  std::vector<std::string> calls;
};

class SellingJourney : public JourneyFixture {
 protected:
  void SetUp() override {
    JourneyFixture::SetUp();
    join(mina);
    ASSERT_EQ(control("fill", "userid=mina01&planes=6&routes=2"), "6` 2` fill_ok");
    join(theo);
    ASSERT_EQ(control("fill", "userid=theo01&planes=3&routes=0"), "3` 0` fill_ok");
  }

  // Rows written while the stand-in is stopped, before the game logs in; the statement's one
  // parameter is the company's name.
  void write(const std::string& sql, const std::string& company) {
    ASSERT_EQ(standin.stop(), 0);
    {
      standin::Database db(data.file("standin.sqlite"));
      db.run(sql, company);
    }
    ASSERT_TRUE(standin.start());
  }

  // The month's card goes at the player's touch.
  void dismissTheCard() {
    if (TurnOver* card = root->turnOver()) {
      player.play(1);
      EXPECT_TRUE(player.tap(card->titleLabel));
      EXPECT_TRUE(player.waitFor([&] { return root->turnOver() == nullptr; }));
    }
  }
  // The card gone, a screen of the hub hosts the pop-up.
  HostScreen& hostOnTheHub() {
    dismissTheCard();
    auto host = VTLayer::createScreen<HostScreen>();
    HostScreen& raw = *host;
    root->gameMain()->addChild(std::move(host), 0, TAG_SCREEN_1);
    player.play(0.2f);
    return raw;
  }

  // Waits for the box, then the player's touch on its button: OK of a confirmation, the close
  // area of a notice or an alert.
  bool answerBox(int id) {
    if (!player.waitFor([&] { return sceneMessageBox() && sceneMessageBox()->id() == id; }))
      return false;
    player.play(0.5f);
    Message* box = sceneMessageBox();
    Node* button = box->kind() == BOX_CONFIRM ? static_cast<Node*>(box->okButton())
                                              : static_cast<Node*>(box->closeButton());
    if (!player.tap(button)) return false;
    // The next box may follow before a frame without one: this one is gone when another stands.
    return player.waitFor([box, id] {
      Message* now = sceneMessageBox();
      return now != box || now->id() != id;
    });
  }

  // The market under the host, once its list has come.
  UsedPlaneList& openMarket(HostScreen& host) {
    auto market = UsedPlaneList::create();
    UsedPlaneList& raw = *market;
    host.addChild(std::move(market), 1, TAG_SCREEN_2);
    EXPECT_TRUE(player.waitFor([&] { return raw.pendingRequests() == 0; }));
    player.play(0.3f);
    return raw;
  }
  // The seller's offer at that price, from its row through its detail's Buy to the list asked
  // again.
  void buyTheOffer(UsedPlaneList& market, const std::string& seller, int price) {
    const int row = rowOf(market, seller, price);
    ASSERT_GE(row, 0);
    ASSERT_TRUE(player.tap(market.rowLabel(row, 1)));
    ASSERT_TRUE(player.waitFor([&] { return market.detail() != nullptr; }));
    player.play(0.3f);
    ASSERT_TRUE(player.tap(market.detail()->buyButton));
    ASSERT_TRUE(answerBox(MSG_CONFIRM_BUY_USED_PLANE));
    ASSERT_TRUE(answerBox(MSG_USED_PLANE_ORDERED));
    ASSERT_TRUE(player.waitFor([&] { return market.pendingRequests() == 0; }));
  }
  int rowOf(const UsedPlaneList& market, const std::string& seller, int price) const {
    for (int row = 0; row < market.offerCount(); ++row) {
      const UsedPlaneOffer& o = market.offers[static_cast<std::size_t>(row)];
      if (o.sellerName == seller && o.price == price) return row;
    }
    return -1;
  }
  // Theo's aircraft 1 and 2, five years old and more, on the market at these prices.
  void theoOffers(int first, int second) {
    write(
        "UPDATE planes SET value = 10000, lifespan = 150 WHERE company_id = (SELECT id FROM "
        "companies WHERE name = ?)",
        theo.company);
    for (auto [id, price] : {std::pair{1, first}, std::pair{2, second}}) {
      ASSERT_EQ(post(theo.server(), "plane/register_used_plane.php",
                     theo.login() + "&plane_idx=" + std::to_string(id) +
                         "&sell_price=" + std::to_string(price)),
                "register_used_plane_ok");
    }
  }

  const TestPlayer mina = kMina;
  const TestPlayer theo = kTheo;
};

TEST_F(SellingJourney, AnAircraftInTheMiddleOfTheListIsSoldAtOnce) {
  ASSERT_TRUE(logIn(mina));
  Global& g = global();
  const int count = g.planeCount[0];
  ASSERT_EQ(count, 6);
  // The first idle aircraft, not the last of the list, shown as the fleet list would show it.
  int shown = -1;
  for (int i = 0; i < count - 1 && shown < 0; ++i) {
    if (g.planes[0][static_cast<std::size_t>(i)].routeId == -1) shown = i;
  }
  ASSERT_GE(shown, 0);
  for (int i = 0; i < count; ++i) g.listOrder[static_cast<std::size_t>(i)] = i;
  g.listCount = count;
  g.listPosition = shown;
  g.currentPlaneIndex = shown;
  const std::int32_t soldId = g.planes[0][static_cast<std::size_t>(shown)].id;
  const std::int32_t nextId = g.planes[0][static_cast<std::size_t>(shown + 1)].id;
  const std::int64_t cash = g.cash;
  const std::int32_t value = g.planes[0][static_cast<std::size_t>(shown)].value;

  HostScreen& host = hostOnTheHub();
  auto sell = SellPlane::create();
  SellPlane& popUp = *sell;
  host.addChild(std::move(sell), 1, TAG_SCREEN_2);
  player.play(0.3f);
  ASSERT_TRUE(player.tap(popUp.sellNowButton));
  ASSERT_TRUE(answerBox(MSG_CONFIRM_SELL_PLANE));
  ASSERT_TRUE(answerBox(MSG_PLANE_SOLD));
  EXPECT_EQ(host.calls, std::vector<std::string>{"closed 45"});
  EXPECT_EQ(g.planeCount[0], count - 1);
  EXPECT_EQ(g.planes[0][static_cast<std::size_t>(shown)].id, nextId);
  EXPECT_EQ(g.listOrder[static_cast<std::size_t>(shown)], shown) << "the list closes its gap";
  EXPECT_GT(g.cash, cash);
  EXPECT_EQ(g.cash, cash + value * 6 / 10);
  for (int i = 0; i < g.planeCount[0]; ++i)
    EXPECT_NE(g.planes[0][static_cast<std::size_t>(i)].id, soldId);
  expectClientHoldsWhatServerHolds(mina);
}

TEST_F(SellingJourney, AnAircraftThatAnotherAirlineOffersIsBoughtAndComesWithTheMonth) {
  theoOffers(8'000, 7'500);
  ASSERT_TRUE(logIn(mina));
  Global& g = global();
  const std::int64_t cash = g.cash;
  const int count = g.planeCount[0];
  HostScreen& host = hostOnTheHub();
  UsedPlaneList& market = openMarket(host);
  ASSERT_NO_FATAL_FAILURE(buyTheOffer(market, theo.company, 7'500));
  EXPECT_EQ(rowOf(market, theo.company, 7'500), -1) << "the list asked again no longer has it";
  EXPECT_NE(rowOf(market, theo.company, 8'000), -1);
  EXPECT_EQ(g.cash, cash - 7'500);
  ASSERT_EQ(g.planeCount[0], count + 1);
  EXPECT_EQ(g.planes[0][static_cast<std::size_t>(count)].status, 1);
  expectClientHoldsWhatServerHolds(mina);
  EXPECT_EQ(downloadTokens(theo, 103)[0], "2") << "Theo's aircraft changed hands";

  // The next month it is in service, in the game as on the server.
  ASSERT_EQ(tokensOf(control("turn", "channel=1"))[0], "1");
  playUntilTheTurnIsAsked();
  ASSERT_TRUE(player.waitFor([&] { return g.currentTurn == 1 && !root->downloadRunning(); }));
  expectClientHoldsWhatServerHolds(mina);
}

TEST_F(SellingJourney, AnAircraftListedByOneAirlineIsBoughtInTheOrderHubAndRenovatedByTheOther) {
  theoOffers(8'000, 7'500);
  ASSERT_TRUE(logIn(mina));
  Global& g = global();
  const int count = g.planeCount[0];
  dismissTheCard();
  ASSERT_TRUE(player.tapPicture("Image/GameMain/icon_bottom_4plane.png"));
  player.play(0.5f);
  ASSERT_TRUE(player.tapPicture("Image/GameMain/icon_bottom_4_1.png"));
  ASSERT_TRUE(player.waitFor([&] { return player.caption("USED PLANE") != nullptr; }));
  player.play(0.3f);
  ASSERT_TRUE(player.tapPicture("Image/Button/usedplane_btn.png"));
  OrderPlane* order = OrderPlane::running();
  ASSERT_NE(order, nullptr);
  ASSERT_TRUE(player.waitFor(
      [&] { return order->usedPlaneList() && order->usedPlaneList()->pendingRequests() == 0; }));
  player.play(0.3f);
  UsedPlaneList& market = *order->usedPlaneList();
  ASSERT_NO_FATAL_FAILURE(buyTheOffer(market, theo.company, 7'500));
  ASSERT_EQ(g.planeCount[0], count + 1);
  const std::int32_t bought = g.planes[0][static_cast<std::size_t>(count)].id;
  // Back from the market, then from the hub.
  ASSERT_TRUE(player.waitFor([&] { return market.detail() == nullptr; }));
  player.play(0.3f);
  ASSERT_TRUE(player.tap(market.backButton));
  ASSERT_TRUE(player.waitFor([&] { return order->usedPlaneList() == nullptr; }));
  ASSERT_TRUE(player.tapPicture("Image/Button/back_btn.png"));
  ASSERT_TRUE(player.waitFor([] { return OrderPlane::running() == nullptr; }));

  // The next month it is in service; its detail, found by stepping through the fleet.
  ASSERT_EQ(tokensOf(control("turn", "channel=1"))[0], "1");
  playUntilTheTurnIsAsked();
  ASSERT_TRUE(player.waitFor([&] { return g.currentTurn == 1 && !root->downloadRunning(); }));
  dismissTheCard();
  ASSERT_TRUE(player.tapPicture("Image/GameMain/icon_bottom_4plane.png"));
  player.play(0.5f);
  ASSERT_TRUE(player.tapPicture("Image/GameMain/icon_bottom_4_2.png"));
  ASSERT_TRUE(player.waitFor([&] { return player.caption("Detail All") != nullptr; }));
  player.play(0.3f);
  ASSERT_TRUE(player.tapCaption("Detail All"));
  ASSERT_TRUE(player.waitFor([&] { return player.caption("Airplane Detail List") != nullptr; }));
  player.play(0.3f);
  PlaneListDetail* list = root->gameMain()->subScreen<PlaneListDetail>(SubScreen::PlaneListDetail);
  ASSERT_NE(list, nullptr);
  ASSERT_TRUE(player.tap(list->list->nodeOfRow(0)));
  ASSERT_TRUE(player.waitFor([&] { return player.caption("Airplane Detail") != nullptr; }));
  player.play(0.3f);
  for (int step = 0; step <= count && g.planes[0][g.currentPlaneIndex].id != bought; ++step) {
    ASSERT_TRUE(player.tapPicture("Image/Button/arrow_r_btn.png"));
    player.play(0.1f);
  }
  ASSERT_EQ(g.planes[0][g.currentPlaneIndex].id, bought);
  EXPECT_EQ(g.planes[0][g.currentPlaneIndex].status, 0);

  const std::int64_t cash = g.cash;
  ASSERT_TRUE(player.tapCaption("Renovation"));
  ASSERT_TRUE(answerBox(MSG_CONFIRM_RENOVATE_PLANE));
  ASSERT_TRUE(player.waitFor([&] { return player.caption("Seat Configuration") != nullptr; }));
  player.play(0.3f);
  ASSERT_TRUE(player.tapPicture("Image/Button/next_btn.png"));
  player.play(0.4f);
  ASSERT_TRUE(player.tapPicture("Image/Button/next_btn.png"));
  ASSERT_TRUE(answerBox(MSG_CONFIRM_START_RENOVATION));
  ASSERT_TRUE(answerBox(MSG_RENOVATION_DONE));
  EXPECT_LT(g.cash, cash);
  const PlaneRecord& renovated = g.planes[0][g.currentPlaneIndex];
  EXPECT_EQ(renovated.id, bought);
  EXPECT_GT(renovated.seatPitches[0], 0) << "a pitch of 0 read as the default";
  expectClientHoldsWhatServerHolds(mina);
}

TEST_F(SellingJourney, TooLittleCashOrAnOfferGoneMeanwhileBuysNothing) {
  theoOffers(8'000, 6'500);
  write("UPDATE companies SET cash = 7000 WHERE name = ?", mina.company);
  ASSERT_TRUE(logIn(mina));
  Global& g = global();
  ASSERT_EQ(g.cash, 7'000);
  HostScreen& host = hostOnTheHub();
  UsedPlaneList& market = openMarket(host);

  const int dear = rowOf(market, theo.company, 8'000);
  ASSERT_GE(dear, 0);
  ASSERT_TRUE(player.tap(market.rowLabel(dear, 1)));
  ASSERT_TRUE(player.waitFor([&] { return market.detail() != nullptr; }));
  player.play(0.3f);
  ASSERT_TRUE(player.tap(market.detail()->buyButton));
  ASSERT_TRUE(answerBox(MSG_NOT_ENOUGH_CASH));
  ASSERT_TRUE(player.waitFor([&] { return market.detail() == nullptr; }));
  expectClientHoldsWhatServerHolds(mina);

  // Theo takes his other aircraft back while Mina looks at it.
  ASSERT_TRUE(player.waitFor([&] { return market.pendingRequests() == 0; }));
  player.play(0.3f);
  const int cheap = rowOf(market, theo.company, 6'500);
  ASSERT_GE(cheap, 0);
  ASSERT_TRUE(player.tap(market.rowLabel(cheap, 1)));
  ASSERT_TRUE(player.waitFor([&] { return market.detail() != nullptr; }));
  ASSERT_EQ(post(theo.server(), "plane/withdraw_used_plane.php", theo.login() + "&plane_idx=2"),
            "withdraw_used_plane_ok");
  player.play(0.3f);
  ASSERT_TRUE(player.tap(market.detail()->buyButton));
  ASSERT_TRUE(answerBox(MSG_CONFIRM_BUY_USED_PLANE));
  ASSERT_TRUE(player.waitFor([] { return sceneMessageBox() != nullptr; }));
  EXPECT_NE(sceneMessageBox()->textLabel()->string().find("[no_offer]"), std::string::npos);
  ASSERT_TRUE(answerBox(MSG_COMMUNICATION_ERROR));
  EXPECT_NE(market.detail(), nullptr) << "the detail stays for another try";
  EXPECT_EQ(g.cash, 7'000);
  expectClientHoldsWhatServerHolds(mina);
}

}  // namespace
}  // namespace vantorra::test
