/*
 * Checks the pop-up that sells an aircraft, either at once for 60 % of its value or on the used
 * market at an asking price. `open` builds a fleet of three and puts the pop-up under a
 * `DetailHost`, which records what it is asked to do. The tests then tap buttons, let the test
 * server answer and compare the request, the message box and the fleet in `Global`. A sale removes
 * the aircraft and pays cash, a registration changes its status, and a refusal leaves the fleet
 * and the cash alone.
 */
#include "fleet/SellPlane.h"

#include <algorithm>
#include <string>

#include "FleetFixture.h"
#include "core/state/MessageIds.h"
#include "core/ui/RecordHolder.h"
#include "engine/Label.h"
#include "fleet/SellPlaneHost.h"
#include "fleet/SetSellPrice.h"

namespace vantorra {
namespace {

constexpr char kSalePath[] = "RU_Dodove/plane/sell_plane.php";
constexpr char kRegistrationPath[] = "RU_Dodove/plane/register_used_plane.php";

// The aircraft screen as far as selling needs it.
class DetailHost : public test::RecordingHost<SellPlaneHost> {
 public:
  void CloseSellThisPlane() override { calls.push_back("CloseSellThisPlane"); }
  // Keeps the message id as text in the same list as the other calls, so a test can compare the
  // whole list at once.
  void ChangeViewByMessageClose(int messageId) override {
    calls.push_back("closed " + std::to_string(messageId));
  }
};

class SellPlaneTest : public test::FleetFixture {
 protected:
  // Three aircraft; the pop-up opens for the one at table index `shown`.
  SellPlane& open(int shown, std::int32_t value, std::int32_t lifespan) {
    addPlane(11, 0, 40'000, 200);
    // `value` and `lifespan` go to id 12 at index 1, whatever `shown` is, so a test that wants
    // them on the pop-up passes 1.
    addPlane(12, 0, value, lifespan);
    addPlane(13, 0, 30'000, 150);
    global().currentPlaneIndex = shown;
    host = &hostScreen(VTLayer::createScreen<DetailHost>());
    auto sell = SellPlane::create();
    // Taken before the move below hands ownership to the host; the reference stays usable as long
    // as the host keeps the child.
    SellPlane& raw = *sell;
    host->addChild(std::move(sell), 1, TAG_SCREEN_2);
    frames(1);
    return raw;
  }
  // Null until `open` has run; the screen itself is not owned here.
  DetailHost* host = nullptr;
};

TEST_F(SellPlaneTest, SellingAtOnceCreditsSixtyPercentAndTakesTheAircraftOut) {
  server->answer(kSalePath, "sell_plane_ok");
  SellPlane& sell = open(1, 12'345, 200);
  EXPECT_EQ(sell.priceLabel->string(), "$ 7,407K");
  EXPECT_TRUE(sell.registerButton->isEnabled());

  tapButton(sell.sellNowButton);
  confirm(MSG_CONFIRM_SELL_PLANE);
  ASSERT_TRUE(answered(sell));
  ASSERT_EQ(sentTo(kSalePath).size(), 1u);
  // The `&` in the password is escaped as %26, otherwise it would end the field. The aircraft is
  // named by its id, 12, not by its index, 1.
  EXPECT_EQ(sentTo(kSalePath)[0].body, "userid=mina&passwd=p%26ss&plane_idx=12");
  ASSERT_EQ(shownBox(), MSG_PLANE_SOLD);

  Global& g = global();
  EXPECT_EQ(g.cash, 107'407);
  // 495,062 is 500,000 less 4,938: the aircraft's 12,345 goes and 7,407 in cash comes in.
  EXPECT_EQ(g.companyValue[0], 495'062);
  ASSERT_EQ(g.planeCount[0], 2);
  // The row behind the sold one moves up, and its captain's name has to move with it because the
  // names are kept in a separate table by place.
  EXPECT_EQ(g.planes[0][1].id, 13);
  EXPECT_EQ(g.captainNames[1], "Captain 13");
  EXPECT_EQ(g.listCount, 2);
  EXPECT_EQ(hub->count("updateMoneyView"), 1);
  closeShownBox();
  EXPECT_EQ(host->calls, std::vector<std::string>{"closed 45"})
      << "the aircraft screen hides the pop-up and shows what is left";
}

TEST_F(SellPlaneTest, TheMarketTakesAnAskingPriceBetweenSixtyAndEightyPercent) {
  server->answer(kRegistrationPath, "register_used_plane_ok");
  // 181 is one month above the limit: the button can still be tapped but answers with a message.
  // At 180 the same tap opens the price pop-up.
  SellPlane& sell = open(1, 10'000, 181);
  tapButton(sell.registerButton);
  EXPECT_EQ(closeShownBox(), MSG_PLANE_TOO_NEW_TO_SELL);
  EXPECT_EQ(sell.setSellPrice(), nullptr);

  global().planes[0][1].lifespan = 180;
  tapButton(sell.registerButton);
  SetSellPrice* price = sell.setSellPrice();
  ASSERT_NE(price, nullptr);
  frames(10);
  EXPECT_EQ(price->priceLabel->string(), "$ 8,000K");
  tapButton(price->plusButton);
  EXPECT_EQ(global().sellPrice, 8'000) << "the opening price is the top";
  // More taps than needed: at 100 a step, 19 lead from 8,000 to 6,100 and the rest have no effect.
  for (int i = 0; i < 25; ++i) tapButton(price->minusButton);
  EXPECT_EQ(price->priceLabel->string(), "$ 6,100K") << "60 % itself is never asked";
  tapButton(price->plusButton);
  tapButton(price->okButton);
  ASSERT_TRUE(answered(sell));
  EXPECT_EQ(sentTo(kRegistrationPath).at(0).body,
            "userid=mina&passwd=p%26ss&plane_idx=12&sell_price=6200");
  ASSERT_EQ(shownBox(), MSG_PLANE_ON_MARKET);
  EXPECT_EQ(global().planes[0][1].status, SellPlane::kOnMarketStatus);
  EXPECT_EQ(global().cash, 100'000);
  EXPECT_EQ(global().planeCount[0], 3);
  closeShownBox();
  EXPECT_EQ(host->calls, std::vector<std::string>{"closed 46"});
}

TEST_F(SellPlaneTest, ARefusalChangesNothingAndLeavesBothPopUpsToTryAgain) {
  SellPlane& sell = open(1, 10'000, 36);
  EXPECT_TRUE(sell.registerButton->isEnabled());
  // The other end of the range: 36 months still allow a registration, 35 do not. The button
  // changes when `updateView` runs.
  global().planes[0][1].lifespan = 35;
  sell.updateView();
  EXPECT_FALSE(sell.registerButton->isEnabled()) << "too few months left to find a buyer";
  global().planes[0][1].lifespan = 150;
  sell.updateView();

  const std::string refusals[] = {"no_plane", "Sorry. Now the turn over process is on going."};
  const int alerts[] = {MSG_COMMUNICATION_ERROR, MSG_TURNOVER_RUNNING};
  tapButton(sell.registerButton);
  ASSERT_NE(sell.setSellPrice(), nullptr);
  // The price pop-up is not opened again between the passes; the second tap on OK works because
  // the first refusal left it standing.
  for (int i = 0; i < 2; ++i) {
    server->answer(kRegistrationPath, refusals[i]);
    tapButton(sell.setSellPrice()->okButton);
    ASSERT_TRUE(answered(sell));
    EXPECT_EQ(closeShownBox(), alerts[i]) << refusals[i];
  }
  server->answer(kSalePath, "sell_plane_failed");
  sell.SellNow();
  confirm(MSG_CONFIRM_SELL_PLANE);
  ASSERT_TRUE(answered(sell));
  EXPECT_EQ(closeShownBox(), MSG_COMMUNICATION_ERROR);
  EXPECT_NE(sell.setSellPrice(), nullptr);
  EXPECT_EQ(global().planeCount[0], 3);
  EXPECT_EQ(global().planes[0][1].status, 0);
  EXPECT_EQ(global().cash, 100'000);
  // Closing the alert of a refusal is not reported to the host, unlike closing the message of a
  // success.
  EXPECT_TRUE(host->calls.empty());
}

TEST_F(SellPlaneTest, AfterADownloadItSellsTheSameAircraftByIdOrCloses) {
  server->answer(kSalePath, "sell_plane_ok");
  SellPlane& sell = open(1, 10'000, 150);
  tapButton(sell.registerButton);
  // The turn's download: the aircraft lost value and now stands first.
  Global& g = global();
  // Record and name are swapped together, as they belong to the same place. `currentPlaneIndex` is
  // left alone, so the pop-up has to find id 12 again by itself.
  std::swap(g.planes[0][0], g.planes[0][1]);
  std::swap(g.captainNames[0], g.captainNames[1]);
  g.planes[0][0].value = 9'000;
  findRecordsAgainUnder(*hub);
  // 60 % of the new value of 9,000; the asking price below is 80 % of it.
  EXPECT_EQ(sell.priceLabel->string(), "$ 5,400K");
  EXPECT_EQ(g.sellPrice, 7'200) << "the asking price opens again within the new range";
  sell.CloseMessageYes();
  ASSERT_TRUE(answered(sell));
  EXPECT_EQ(sentTo(kSalePath).at(0).body, "userid=mina&passwd=p%26ss&plane_idx=12");
  closeShownBox();
  ASSERT_EQ(g.planeCount[0], 2);
  // Id 12 stood at index 0 and 11 moves up into its place. Removing by the old index 1 would have
  // taken 11 and left 12.
  EXPECT_EQ(g.planes[0][0].id, 11) << "the sold one is the one removed";
  EXPECT_EQ(g.cash, 105'400);

  // Gone: the pop-up asks its host to close it.
  findRecordsAgainUnder(*hub);
  // Searched for rather than compared as a whole list, because closing the sale's message has
  // already left an entry there.
  EXPECT_NE(std::find(host->calls.begin(), host->calls.end(), "CloseSellThisPlane"),
            host->calls.end());
}

}  // namespace
}  // namespace vantorra
