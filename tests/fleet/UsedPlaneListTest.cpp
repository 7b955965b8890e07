/*
 * Tests the used aircraft market against scripted server replies: listing the offers, opening one
 * by a tap, buying it and being refused. The fixture picks two models from the world data, builds
 * replies in the server's text format and puts the list under a host that records its calls. A
 * purchase runs from a tapped row to the detail, then through a question box to the server, and
 * closing the result box makes the list ask again. Replies therefore have to be registered before
 * the step that triggers the request.
 */
#include "fleet/UsedPlaneList.h"

#include <string>

#include "FleetFixture.h"
#include "core/state/MessageIds.h"
#include "core/ui/RecycledList.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "fleet/UsedPlaneDetail.h"
#include "fleet/UsedPlaneListHost.h"

namespace vantorra {
namespace {

constexpr char kListPath[] = "RU_Dodove/plane/get_used_plane_list.php";
constexpr char kPurchasePath[] = "RU_Dodove/plane/buy_used_plane.php";

// Stands in for the list's owner and notes each close request in calls, so a test can tell whether
// the back button got through.
class OrderHost : public test::RecordingHost<UsedPlaneListHost> {
 public:
  void CloseUsedPlane() override { calls.push_back("CloseUsedPlane"); }
};

class UsedPlaneListTest : public test::FleetFixture {
 protected:
  void SetUp() override {
    // The base set-up runs first, before the aircraft models are read from the global state.
    FleetFixture::SetUp();
    Global& g = global();
    // A passenger model and a freighter of the world data.
    for (int m = 0; m < static_cast<int>(kModelCount); ++m) {
      const AircraftModel& model = g.aircraftModels[static_cast<std::size_t>(m)];
      // Keeps the first match of each kind. A model with seat classes counts as a passenger
      // aircraft and one with none as a freighter; -1 means not found yet.
      if (model.classCount > 0 && passenger < 0) passenger = m;
      if (model.classCount == 0 && freighter < 0) freighter = m;
    }
    // A missing kind stops the test here, before -1 could be written into an offer as a model
    // index.
    ASSERT_GE(passenger, 0);
    ASSERT_GE(freighter, 0);
  }
  std::string offer(int seller, const std::string& name, int plane, int model, int price) const {
    // Fields are parted by a backquote and a space. The fixed ones show up again in the checks:
    // 30000 as "$ 30,000", 150 as "150m", 612 as "61%", and 120, 12 and 0 as 132 seats or, for the
    // freighter, 120 as "120 ton".
    return "` " + std::to_string(seller) + "` " + name + "` " + std::to_string(plane) + "` " +
           std::to_string(model) + "` 30000` 150` 612` 120` 12` 0` " + std::to_string(price);
  }
  // Veltrin's passenger aircraft at 24,000, the player's own, and Orla's freighter.
  std::string threeOffers() const {
    // The reply starts with the number of offers and ends with the word that marks it as a good
    // list. Row 1 is the player's own offer.
    return "3" + offer(7, "Veltrin Air", 4, passenger, 24'000) +
           offer(2, "Sky Line", 9, passenger, 20'000) + offer(9, "Orla", 12, freighter, 9'100) +
           "` used_plane_list_ok";
  }
  UsedPlaneList& open() {
    host = &hostScreen(VTLayer::createScreen<OrderHost>());
    auto market = UsedPlaneList::create();
    // The reference is taken before ownership moves to the host, as market is empty after the
    // move.
    UsedPlaneList& raw = *market;
    host->addChild(std::move(market), 1, TAG_SCREEN_2);
    // Waits for the list request that opening the screen sends; the rows are read only after this
    // and one more frame.
    EXPECT_TRUE(answered(raw));
    frames(1);
    return raw;
  }
  // A tap at this height of the screen, in the list's middle.
  void tapListAt(float y) {
    tap(Vec2(500, y));
    // Gives the list time to act on the tap before the test looks at the detail.
    frames(10);
  }
  int passenger = -1;
  int freighter = -1;
  OrderHost* host = nullptr;
};

TEST_F(UsedPlaneListTest, ListsTheOffersAndOpensTheOneTapped) {
  server->answer(kListPath, threeOffers());
  UsedPlaneList& market = open();
  // The & in the password is sent as %26; left as it is, it would end the field.
  EXPECT_EQ(sentTo(kListPath).at(0).body, "userid=mina&passwd=p%26ss");
  ASSERT_EQ(market.offerCount(), 3);
  Global& g = global();
  EXPECT_EQ(market.rowLabel(0, 0)->string(), "   " + g.aircraftModelNames[passenger]);
  EXPECT_EQ(market.rowLabel(0, 1)->string(), "Veltrin Air");
  EXPECT_EQ(market.rowLabel(0, 2)->string(), "Passenger");
  EXPECT_EQ(market.rowLabel(2, 2)->string(), "Cargo");
  EXPECT_EQ(market.rowLabel(0, 3)->string(), "150m");
  EXPECT_EQ(market.rowLabel(0, 4)->string(), "$ 30,000");
  EXPECT_EQ(market.rowLabel(2, 5)->string(), "$ 9,100");
  EXPECT_EQ(market.rowLabel(3, 0)->string(), "") << "the row after the last is blank";

  // Row 0 spans 416 to 468 on the screen, row 1 364 to 416; the top fifth of a row belongs to
  // the row above it.
  tapListAt(410);
  EXPECT_EQ(market.selectedRow, 0);
  market.CloseUsedPlaneDetail();
  frames(10);
  tapListAt(400);
  EXPECT_EQ(market.selectedRow, 1);
  UsedPlaneDetail* detail = market.detail();
  ASSERT_NE(detail, nullptr);
  EXPECT_EQ(g.usedPlaneOffer.sellerName, "Sky Line");
  EXPECT_EQ(g.listPosition, 1);
  EXPECT_EQ(g.listCount, 3);
  EXPECT_FALSE(detail->buyButton->isEnabled()) << "the player's own offer";
  EXPECT_EQ(detail->seatsLabel->string(), "132");
  EXPECT_EQ(detail->values[0]->string(), "$ 30,000K");
  EXPECT_EQ(detail->values[1]->string(), "61%");
  EXPECT_EQ(detail->values[2]->string(), "150 mo");
  EXPECT_EQ(detail->priceLabel->string(), "$ 20,000K");

  market.CloseUsedPlaneDetail();
  frames(10);
  // Row 3 spans 260 to 312 and its top fifth ends at about 301.6, so 300 is in row 3 itself.
  tapListAt(300);  // row 3: blank, nothing opens
  EXPECT_EQ(market.detail(), nullptr);
  // Row 2 spans 312 to 364 and its top fifth ends at about 353.6, so 352 opens the freighter.
  tapListAt(352);
  ASSERT_NE(market.detail(), nullptr);
  EXPECT_TRUE(market.detail()->buyButton->isEnabled());
  EXPECT_EQ(market.detail()->seatsLabel->string(), "120 ton");
  EXPECT_FALSE(market.detail()->seatCounts[0]->isVisible());

  tapButton(market.backButton);
  EXPECT_EQ(host->calls, std::vector<std::string>{});  // covered by the detail
  market.CloseUsedPlaneDetail();
  frames(10);
  tapButton(market.backButton);
  EXPECT_EQ(host->calls, std::vector<std::string>{"CloseUsedPlane"});
}

TEST_F(UsedPlaneListTest, BuyingAddsTheAircraftOnOrderAndListsAgain) {
  server->answer(kListPath, threeOffers());
  server->answer(kPurchasePath, "buy_used_plane_ok");
  addPlane(5, passenger, 1'000, 100);
  Global& g = global();
  // A leftover time in the slot the new aircraft will take, so the check for 0 below proves that
  // the purchase clears it.
  g.planeDeliveryTimes[1] = 20240101000000;
  // One less than the price of 24'000, so the purchase stops at the alert.
  g.cash = 23'999;
  UsedPlaneList& market = open();
  tapListAt(440);
  ASSERT_NE(market.detail(), nullptr);
  tapButton(market.detail()->buyButton);
  EXPECT_EQ(closeShownBox(), MSG_NOT_ENOUGH_CASH);
  ASSERT_TRUE(answered(market));
  EXPECT_EQ(sentTo(kListPath).size(), 2u) << "closing the alert lists the market again";
  frames(10);
  EXPECT_EQ(market.detail(), nullptr);

  // Exactly the price is enough and leaves 0.
  g.cash = 24'000;
  tapListAt(440);
  tapButton(market.detail()->buyButton);
  confirm(MSG_CONFIRM_BUY_USED_PLANE);
  ASSERT_TRUE(answered(*market.detail()));
  // Seller 7 and aircraft 4 come from row 0 of the list, the offer that was tapped.
  EXPECT_EQ(sentTo(kPurchasePath).at(0).body, "userid=mina&passwd=p%26ss&seller_id=7&plane_idx=4");
  ASSERT_EQ(shownBox(), MSG_USED_PLANE_ORDERED);
  EXPECT_EQ(g.cash, 0);
  EXPECT_EQ(hub->count("updateMoneyView"), 1);
  ASSERT_EQ(g.planeCount[0], 2);
  // The new aircraft gets the id after the existing 5; the 4 it had with its seller is not kept.
  EXPECT_EQ(g.planes[0][1].id, 6);
  EXPECT_EQ(g.planes[0][1].status, 1);
  EXPECT_EQ(g.planeDeliveryTimes[1], 0) << "it comes with the turn, not by a countdown";
  // Registered before the box is closed, because closing it sends the third list request, which is
  // to find the market empty.
  server->answer(kListPath, "0` used_plane_list_ok");
  closeShownBox();
  ASSERT_TRUE(answered(market));
  EXPECT_EQ(sentTo(kListPath).size(), 3u);
  EXPECT_EQ(market.offerCount(), 0);
  // The selection is dropped with the list, so it can't point at a row that is gone.
  EXPECT_EQ(market.selectedRow, -1);
}

TEST_F(UsedPlaneListTest, ARefusedPurchaseChangesNothingAndKeepsTheDetail) {
  server->answer(kListPath, threeOffers());
  server->answer(kPurchasePath, "no_offer");
  UsedPlaneList& market = open();
  tapListAt(440);
  tapButton(market.detail()->buyButton);
  confirm(MSG_CONFIRM_BUY_USED_PLANE);
  ASSERT_TRUE(answered(*market.detail()));
  EXPECT_EQ(shownBox(), MSG_COMMUNICATION_ERROR);
  // The box quotes the server's own word in brackets, so an unexpected reply can be read from the
  // alert.
  EXPECT_NE(boxText().find("[no_offer]"), std::string::npos) << boxText();
  closeShownBox();
  EXPECT_NE(market.detail(), nullptr);
  EXPECT_EQ(global().cash, 100'000);
  EXPECT_EQ(global().planeCount[0], 0);
  // Still the one request from opening: a refusal does not list the market again, unlike the cash
  // alert and a completed purchase.
  EXPECT_EQ(sentTo(kListPath).size(), 1u);

  // A list that is not one shows its reply and keeps what was listed.
  server->answer(kListPath, "used_plane_list_failed");
  market.requestUsedPlaneData();
  ASSERT_TRUE(answered(market));
  EXPECT_EQ(closeShownBox(), MSG_COMMUNICATION_ERROR);
  // The reply lacks the closing word of a good list, so the three offers read earlier stay.
  EXPECT_EQ(market.offerCount(), 3);
}

}  // namespace
}  // namespace vantorra
