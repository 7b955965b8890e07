/*
 * Drives the seat selection screen through its buttons and checks the labels, the shared `Global`
 * state and the requests that reach the test server. Each test sets the turn, the cabin or the
 * renovation flags first and then calls `open()`. Tapping `next` leads to the host, to a lease
 * confirmation or to a renovation question, depending on those flags. A renovation changes the
 * aircraft and the cash after the server's "renovate_ok"; other replies leave both as they were.
 */
#include "fleet/SelectSeat.h"

#include "CabinFixture.h"
#include "core/state/MessageIds.h"
#include "engine/Label.h"
#include "engine/MenuItemSprite.h"

namespace vantorra {
namespace {

constexpr char kRenovatePlane[] = "RU_Dodove/plane/renovate_plane_2.php";
constexpr char kRenovateModel[] = "RU_Dodove/plane/renovate_plane_model.php";

class SelectSeatTest : public test::CabinFixture {
 protected:
  void SetUp() override {
    CabinFixture::SetUp();
    setModel(2, 50'000, 150);
    Global& g = global();
    // The triples run economy, business, first, as the request body of a renovation shows: 96, 12
    // and no first class seats.
    g.cabinSeats = {96, 12, 0};
    g.cabinPitches = {33, 55, 74};
    g.cabinClassRatios = {0.76087f, 0.23913f, 0};
    g.cash = 100'000;
  }
  SelectSeat& open() { return underHost(SelectSeat::create()); }

  // A one-aircraft renovation of a fresh aircraft.
  void renovateOne() {
    Global& g = global();
    g.renovationMode = true;
    // With this flag set, `next` leads to `kRenovatePlane` and names one aircraft; the model test
    // leaves it alone and gets `kRenovateModel`.
    g.singlePlaneMode = true;
    g.currentPlaneIndex =
        addPlane({.id = 31, .model = kModel, .value = 1'000, .lifespan = 240, .satisfaction = 700});
  }
};

TEST_F(SelectSeatTest, TheMonthDecidesTheSeatTypesAndOptionsOnOffer) {
  global().currentTurn = 119;
  SelectSeat& early = open();
  EXPECT_EQ(early.price->string(), "$ 50,162K");
  EXPECT_EQ(early.satisfaction->string(), "101.5%");
  EXPECT_FALSE(early.panels[0].next->isEnabled());
  for (int j = 0; j < 4; ++j) EXPECT_FALSE(early.panels[0].optionButtons[j]->isVisible()) << j;
  // A class without seats shows no panel.
  EXPECT_FALSE(early.panels[2].panel->isVisible());
  EXPECT_FALSE(early.panels[2].seat->isVisible());
  // The old screen is taken away before the turn changes, so the next checks read a screen that
  // was opened in the new turn.
  early.removeFromParent();
  frames(1);

  global().currentTurn = 240;
  SelectSeat& later = open();
  EXPECT_TRUE(later.panels[1].optionButtons[1]->isVisible());
  // Turn 240 lies between the two extremes: business has its second option by now but not yet its
  // third.
  EXPECT_FALSE(later.panels[1].optionButtons[2]->isVisible());
  later.removeFromParent();
  frames(1);

  global().currentTurn = 480;
  SelectSeat& screen = open();
  std::vector<int> types;
  for (int i = 0; i < 6; ++i) {
    tapNode(*screen.panels[1].next);
    types.push_back(global().cabinSeatTypes[1]);
  }
  // Six taps from type 0 pass through all five types and wrap from 4 to 0, ending on 1.
  EXPECT_EQ(types, (std::vector<int>{1, 2, 3, 4, 0, 1}));
  // Two steps back from type 1 go to 0 and then wrap to 4.
  tapNode(*screen.panels[1].previous);
  tapNode(*screen.panels[1].previous);
  EXPECT_EQ(global().cabinSeatTypes[1], 4);

  // Video for 96 economy seats: 153.6, truncated, on the price.
  global().cabinSeatTypes[1] = 0;
  tapNode(*screen.panels[0].optionButtons[2]);
  EXPECT_TRUE(global().cabinSeatOptions[0][2]);
  // A chosen option is drawn at full opacity, one that is on offer but not chosen at 76.
  EXPECT_EQ(screen.panels[0].optionButtons[2]->opacity(), 255);
  EXPECT_EQ(screen.panels[0].optionButtons[1]->opacity(), 76);
  EXPECT_EQ(screen.price->string(), "$ 50,315K");
}

TEST_F(SelectSeatTest, AnOrdersNextGoesToItsHubAndALeaseOpensTheConfirmation) {
  global().currentTurn = 480;
  global().cabinSeatTypes = {2, 0, 0};
  global().cabinSeatOptions[0] = {true, false, false, true};
  host->ordersThroughHub = true;
  SelectSeat& screen = open();
  tapNode(*screen.buttons.next);
  // The code packs type and options into one number: the type, 0 to 4, stays below 8, and option j
  // adds 8 shifted left by j. Type 2 with options 0 and 3 gives 2 + 8 + 64 = 74.
  EXPECT_EQ(global().cabinSeatCodes[0], 2 + 8 + 64);
  EXPECT_EQ(host->calls.back(), "NextUpgradePlaneFromSelectSeat");
  EXPECT_EQ(screen.confirmation(), nullptr);

  global().orderIsPurchase = false;
  host->ordersThroughHub = false;
  tapNode(*screen.buttons.next);
  // An assertion that stops the test, because the next line reads the first entry.
  ASSERT_EQ(host->confirmations.size(), 1u);
  EXPECT_EQ(screen.confirmation(), host->confirmations[0]);
  EXPECT_EQ(screen.confirmation()->tag(), TAG_SCREEN_3);
  screen.CancelFromConfirmBuyPlane();
  frames(10);
  EXPECT_EQ(screen.confirmation(), nullptr);
  EXPECT_EQ(shownBox(), -1);
}

TEST_F(SelectSeatTest, RenovatingOneAircraftAppliesTheServersYes) {
  server->answer(kRenovatePlane, "renovate_ok");
  renovateOne();
  SelectSeat& screen = open();
  tapNode(*screen.buttons.next);
  EXPECT_EQ(shownBox(), MSG_CONFIRM_START_RENOVATION);
  yes();
  ASSERT_TRUE(answered(kRenovatePlane));
  // `plane_idx` carries the aircraft's id, 31, and not its table index, which is 0. The seat codes
  // are 0 because type 0 without options was left in place.
  EXPECT_EQ(server->seen().back().body,
            "userid=mina&passwd=secret&plane_idx=31&model_idx=7&e_seat_num=96&b_seat_num=12&"
            "f_seat_num=0&e_seat_pitch=33&b_seat_pitch=55&f_seat_pitch=74&e_seat=0&b_seat=0&"
            "f_seat=0&satisfaction=1014&upgrade_price=2064");
  EXPECT_EQ(shownBox(), MSG_RENOVATION_DONE);
  const PlaneRecord& plane = global().planes[0][0];
  EXPECT_EQ(plane.satisfaction, 1014);
  EXPECT_EQ(plane.seats, (std::array<std::int32_t, 3>{96, 12, 0}));
  // Half of the 2,064 paid is added to the aircraft's value, while the cash below pays the whole
  // sum.
  EXPECT_EQ(plane.value, 1'000 + 1'032);
  EXPECT_EQ(global().cash, 100'000 - 2'064);
  EXPECT_EQ(hub->count("updateMoneyView"), 1);
}

TEST_F(SelectSeatTest, ARefusedRenovationChangesNothing) {
  for (const char* reply : {"Sorry. Now the turn over process is on going.", "no_money"}) {
    server->answer(kRenovatePlane, reply);
    // Empties the fleet again, so that the aircraft of the second pass also stands at index 0,
    // where the checks look for it.
    global().planeCount[0] = 0;
    renovateOne();
    SelectSeat& screen = open();
    // A copy, not a reference; a reference would follow the table and the comparison below could
    // never fail.
    const PlaneRecord before = global().planes[0][0];
    tapNode(*screen.buttons.next);
    yes();
    ASSERT_TRUE(answered(kRenovatePlane)) << reply;
    EXPECT_EQ(shownBox(), reply[0] == 'S' ? MSG_TURNOVER_RUNNING : MSG_COMMUNICATION_ERROR);
    EXPECT_EQ(global().planes[0][0], before) << reply;
    EXPECT_EQ(global().cash, 100'000) << reply;
    showMessageVC(false, false);
    screen.removeFromParent();
    frames(1);
  }
}

TEST_F(SelectSeatTest, RenovatingAModelChargesEachAircraftByItsAge) {
  server->answer(kRenovateModel, "renovate_ok");
  Global& g = global();
  g.messageTexts[MSG_RENOVATION_DONE_WITH_TEXT] = "Renovated. %s";
  g.renovationMode = true;
  g.planeListModel = kModel;
  // A percentage, while the aircraft's satisfaction counts in tenths of a percent. The request
  // therefore carries 800; the aircraft at 700 are renovated and the one at 900 is left out.
  g.renovationThreshold = 80;
  g.currentPlaneIndex =
      addPlane({.model = kModel, .value = 1'000, .lifespan = 100, .satisfaction = 700});
  addPlane({.model = kModel, .value = 1'000, .lifespan = 200, .satisfaction = 700});
  addPlane({.model = kModel, .value = 1'000, .lifespan = 200, .satisfaction = 900});
  SelectSeat& screen = open();
  tapNode(*screen.buttons.next);
  yes();
  ASSERT_TRUE(answered(kRenovateModel));
  EXPECT_EQ(server->seen().back().body.substr(0, 45),
            "userid=mina&passwd=secret&model_idx=7&e_seat_");
  EXPECT_NE(server->seen().back().body.find("&satisfaction_th=800"), std::string::npos);
  EXPECT_EQ(shownBox(), MSG_RENOVATION_DONE_WITH_TEXT);
  // 5,162 for the young aircraft, 2,064.8 for the old one, the cash truncated after.
  EXPECT_NE(sceneMessageBox()->textLabel()->string().find("Total Cost: $ 7,227, 2 planes"),
            std::string::npos)
      << sceneMessageBox()->textLabel()->string();
  // 100,000 - 7,226.8 = 92,773.2 is cut to 92,773, so 7,227 leaves the account. Truncating each
  // aircraft's charge first would give 7,226.
  EXPECT_EQ(g.cash, 100'000 - 7'227);
  EXPECT_EQ(g.planes[0][2].satisfaction, 900);
}

}  // namespace
}  // namespace vantorra
