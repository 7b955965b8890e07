/*
 * Drives the aircraft upgrade screen through a fixture that sets up the global state, opens the
 * screen under a host and taps its controls. The screen is opened in two modes, chosen by
 * orderIsPurchase: for an aircraft already owned it ends in a server request, and for a new order
 * it leads to a confirmation. Both modes share the order fields, credits and plane records in
 * global(), so each test fills these before it opens the screen. The last test changes the plane
 * table under an open screen and has it look its record up again.
 */
#include "fleet/UpgradePlane.h"

#include "CabinFixture.h"
#include "core/state/MessageIds.h"
#include "core/ui/RecordHolder.h"
#include "engine/Label.h"
#include "engine/MenuItemSprite.h"
#include "engine/MenuItemToggle.h"

namespace vantorra {
namespace {

constexpr char kUpgrade[] = "RU_Dodove/plane/upgrade_plane.php";

class UpgradePlaneTest : public test::CabinFixture {
 protected:
  UpgradePlane& open() { return underHost(UpgradePlane::create()); }

  // An own aircraft of the model, the upgrade centre opened on it.
  UpgradePlane& openOn(PlaneRecord plane) {
    // The mode and the current plane index are in place before open() creates the screen.
    global().orderIsPurchase = false;
    // Overwrites whatever model the caller gave, so the records passed in leave it out.
    plane.model = kModel;
    global().currentPlaneIndex = addPlane(plane);
    return open();
  }

  void toggle(UpgradePlane& screen, int item) { tapNode(*screen.items[item].toggle); }
  bool on(UpgradePlane& screen, int item) {
    // Index 1 of the toggle is its switched-on state.
    return screen.items[item].toggle->selectedIndex() == 1;
  }
};

// With engine 1 fitted, the fuel-efficient item starts switched on and locked, while the items
// still to be had show a price.
TEST_F(UpgradePlaneTest, AnOwnAircraftKeepsWhatItHasAndPaysOnlyForTheRest) {
  setModel(2, 99'999, 150);
  global().credits = 10;
  UpgradePlane& screen = openOn({.id = 9, .engine = 1});
  EXPECT_TRUE(on(screen, UpgradePlane::kFuelEfficient));
  EXPECT_FALSE(screen.items[UpgradePlane::kFuelEfficient].toggle->isEnabled());
  // With 2 as the first setModel value this item is locked and its price hidden; the order test
  // passes 3 and can switch it on.
  EXPECT_FALSE(screen.items[UpgradePlane::kPowerUp].toggle->isEnabled());
  EXPECT_FALSE(screen.items[UpgradePlane::kPowerUp].cost->isVisible());
  EXPECT_EQ(screen.items[UpgradePlane::kSuper].cost->string(), "1 credit");
  EXPECT_EQ(screen.items[UpgradePlane::kCoating].cost->string(), "1 credit");
  EXPECT_FALSE(screen.buttons.next->isVisible());
  EXPECT_FALSE(screen.upgradeButton->isEnabled());

  toggle(screen, UpgradePlane::kSuper);
  // Choosing the super item writes engine 3 into the shared order and switches the fitted item's
  // toggle off, since one engine is chosen at a time.
  EXPECT_EQ(global().orderEngine, 3);
  EXPECT_FALSE(on(screen, UpgradePlane::kFuelEfficient));
  EXPECT_EQ(screen.total->string(), "1");
  EXPECT_TRUE(screen.upgradeButton->isEnabled());
  // Switched off again: the fitted engine, nothing to pay.
  toggle(screen, UpgradePlane::kSuper);
  EXPECT_EQ(global().orderEngine, 1);
  EXPECT_TRUE(on(screen, UpgradePlane::kFuelEfficient));
  EXPECT_EQ(screen.total->string(), "0");
  EXPECT_FALSE(screen.upgradeButton->isEnabled());
}

TEST_F(UpgradePlaneTest, AnUpgradeIsSentAppliedAndThenShownFitted) {
  // The reply has to be registered before the request goes out, which happens once the question is
  // answered with yes.
  server->answer(kUpgrade, "upgrade_ok");
  setModel(2, 100'000, 150);
  global().credits = 10;
  // No engine is given here, so both the super item and the coating can be bought. The range,
  // speed and efficiency are the starting figures for the sums checked below.
  UpgradePlane& screen = openOn({.id = 9, .range = 5'000, .speed = 0.8f, .fuelEfficiency = 3});
  toggle(screen, UpgradePlane::kSuper);
  toggle(screen, UpgradePlane::kCoating);
  // The model's second value is 100'000 here; with 99'999 in the test above each of these two
  // items cost 1 credit.
  EXPECT_EQ(screen.total->string(), "6");
  tapNode(*screen.upgradeButton);
  EXPECT_EQ(shownBox(), MSG_CONFIRM_UPGRADE_PLANE);
  yes();
  ASSERT_TRUE(answered(kUpgrade));
  // The aircraft is named by its record id 9, not by its index 0, followed by engine 3 and the
  // coating flag.
  EXPECT_EQ(server->seen().back().body, "userid=mina&passwd=secret&plane_idx=9&engine=3&coating=1");
  EXPECT_EQ(shownBox(), MSG_PLANE_UPGRADED);
  const PlaneRecord& plane = global().planes[0][0];
  // The 6 credits come off the 10 held. The fitted figures grow too: range 5'000 * 1.2 = 6'000,
  // speed 0.8 * 1.1 = 0.88 and efficiency 3 * 1.2 = 3.6.
  EXPECT_EQ(global().credits, 4);
  EXPECT_EQ(plane.range, 6'000);
  EXPECT_FLOAT_EQ(plane.speed, 0.88f);
  EXPECT_FLOAT_EQ(plane.fuelEfficiency, 3.6f);
  // Everything is fitted now: nothing left to choose.
  for (int item = 0; item < UpgradePlane::kItemCount; ++item) {
    if (item != UpgradePlane::kSuper) {
      EXPECT_FALSE(screen.items[item].toggle->isEnabled()) << item;
    }
  }
  EXPECT_FALSE(screen.items[UpgradePlane::kSuper].toggle->isEnabled());
  EXPECT_EQ(screen.total->string(), "0");
}

TEST_F(UpgradePlaneTest, AnOrderWithoutTheCreditsIsSentToTheCreditScreen) {
  setModel(3, 100'000, 300);
  global().orderIsPurchase = true;
  // The order starts with no engine and no coating, as these fields are global and the screen's
  // choices are written to them.
  global().orderEngine = 0;
  global().orderCoating = 0;
  global().credits = 5;
  UpgradePlane& screen = open();
  // A purchase goes on through Next and hides the upgrade button; for an own aircraft it is the
  // other way round.
  EXPECT_FALSE(screen.upgradeButton->isVisible());
  EXPECT_EQ(screen.items[UpgradePlane::kSuper].cost->string(), "4 credit");
  toggle(screen, UpgradePlane::kPowerUp);
  toggle(screen, UpgradePlane::kSuper);
  EXPECT_FALSE(on(screen, UpgradePlane::kPowerUp));
  toggle(screen, UpgradePlane::kCoating);
  // The super item is 4 and the coating makes up the other 2. The power-up item adds nothing,
  // because choosing the super item switched it off.
  EXPECT_EQ(screen.total->string(), "6");
  tapNode(*screen.buttons.next);
  EXPECT_EQ(shownBox(), MSG_NOT_ENOUGH_CREDITS);
  // With 5 credits against a total of 6, the alert comes in place of the confirmation, and
  // answering yes changes the view to the credit screen.
  EXPECT_EQ(screen.confirmation(), nullptr);
  yes();
  EXPECT_EQ(global().viewId, VIEW_CREDIT_SCREEN);
  EXPECT_EQ(hub->count("changeView"), 1);

  // With the credits, Next opens the confirmation with the credits of one aircraft.
  global().credits = 6;
  tapNode(*screen.buttons.next);
  EXPECT_EQ(global().orderCreditsPerPlane, 6);
  EXPECT_NE(screen.confirmation(), nullptr);
  tapNode(*screen.buttons.help);
  EXPECT_EQ(hub->count("HelpAction"), 1);
}

}  // namespace
}  // namespace vantorra

namespace vantorra {
namespace {

TEST_F(UpgradePlaneTest, TheAircraftIsFoundAgainByIdAfterADownloadAndItsLossClosesTheScreen) {
  setModel(2, 99'999, 150);
  // This record goes in first, so the aircraft with id 9 lands at index 1 and its index has to
  // change when the first one is dropped.
  addPlane({.id = 4, .model = kModel});
  UpgradePlane& screen = openOn({.id = 9});
  ASSERT_EQ(global().currentPlaneIndex, 1);

  // A new month's download: the aircraft before it is gone.
  global().planes[0][0] = global().planes[0][1];
  global().planeCount[0] = 1;
  findRecordsAgainUnder(*hub);
  EXPECT_EQ(global().currentPlaneIndex, 0);
  // The screen stays open, because id 9 is still in the table, now at index 0.
  EXPECT_EQ(screen.parent(), host);

  // With no aircraft left the id can't be found. The test runs a frame before it checks that the
  // screen has gone from its host.
  global().planeCount[0] = 0;
  findRecordsAgainUnder(*hub);
  frames(1);
  EXPECT_EQ(host->childByTag(TAG_SCREEN_2), nullptr);
}

}  // namespace
}  // namespace vantorra
