/*
 * Checks for each first-level screen that no enabled control lies under the hub's status bar,
 * where the bar would cover it. Every entry of the table becomes one test: the fixture starts the
 * app and brings up the hub, the entry opens its screen and returns the node to examine, and the
 * test walks the visible nodes. Controls that reach too high are gathered into one text, so a
 * failure lists them all with their places.
 */
#include <functional>
#include <sstream>
#include <string>
#include <typeinfo>

#include "core/state/Global.h"
#include "core/ui/VTLayer.h"
#include "engine/Control.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "fleet/OrderPlane.h"
#include "fleet/SelectSeat.h"
#include "fleet/SetClass.h"
#include "fleet/UpgradePlane.h"
#include "main/GameMain.h"
#include "main/SubScreens.h"
#include "support/AppFixture.h"
#include "support/Player.h"

namespace vantorra {
namespace {

// The status bar's strip across the top of the design screen.
constexpr float kBarBottom = 580;

// A first-level screen opened under the hub's status bar, and the layer it shows. A few screens
// have a button whose given place lets its top edge reach under the bar by some points: it stays
// visible and can be pressed below the bar.
struct Opening {
  const char* name;
  // Returns the root of the part to examine; nodes outside its subtree are ignored.
  std::function<Node*(GameMain&)> open;
  // Added to the bar's bottom edge: with 10 the top of a control may reach 590, so 588 passes and
  // 592 is reported.
  float reachesUnderBar = 0;
};

// The screen exists only after the hub has opened it, so the lookup comes second. A null result is
// caught by the test.
Node* sub(GameMain& hub, SubScreen screen) {
  hub.open(screen);
  return hub.subScreen(screen);
}

OrderPlane* order(GameMain& hub) {
  // Gives null if the hub shows no such screen.
  return dynamic_cast<OrderPlane*>(sub(hub, SubScreen::OrderPlane));
}

// Climbs from the node to its ancestors, beginning with the node itself, so the screen counts as
// inside itself. Without this test the status bar's own buttons would be reported.
bool inside(const Node& node, const Node& screen) {
  for (const Node* up = &node; up; up = up->parent())
    if (up == &screen) return true;
  return false;
}

// Disabled controls do not count, nor do plain pictures and labels, which may lie under the bar.
bool touchable(Node* node) {
  if (auto* item = dynamic_cast<MenuItem*>(node)) return item->isEnabled();
  if (auto* control = dynamic_cast<Control*>(node)) return control->isEnabled();
  return false;
}

class TopBarOverlapTest : public test::AppFixture, public testing::WithParamInterface<Opening> {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    // The root has to exist before the steps below can use it; the hub is loaded, then shown, and
    // given a second to settle before it is fetched.
    startRoot();
    global().currentTurn = 100;
    global().endTurn = 480;
    root->showTitleVC(0);
    root->loadGameMainVC();
    root->showGameMainVC(1);
    runFor(1);
    hub = root->gameMain();
    // A fatal failure in SetUp keeps the test body from running, so the body may dereference the
    // hub.
    ASSERT_NE(hub, nullptr);
  }

  GameMain* hub = nullptr;
};

TEST_P(TopBarOverlapTest, NoTouchableControlOfTheScreenLiesUnderTheStatusBar) {
  Node* screen = GetParam().open(*hub);
  ASSERT_NE(screen, nullptr);
  // Lets an opening animation finish, so that the resting places are measured.
  runFor(1);
  std::ostringstream under;
  for (Node* node : test::Player::visibleNodes()) {
    if (!inside(*node, *screen) || !touchable(node)) continue;
    // Both points lie on the vertical middle line of the control, at its top and bottom edge, in
    // screen coordinates.
    const Vec2 top = test::Player::pointOf(*node, Vec2(0.5f, 1));
    const Vec2 bottom = test::Player::pointOf(*node, Vec2(0.5f, 0));
    // A control that starts at 640 or higher is wholly off the screen and cannot be touched, so it
    // is left out.
    if (top.y > kBarBottom + GetParam().reachesUnderBar && bottom.y < 640)
      under << " " << typeid(*node).name() << " at (" << bottom.x << ", " << bottom.y << ") to "
            << top.y;
  }
  EXPECT_EQ(under.str(), "");
}

const Opening kOpenings[] = {
    {"OrderPlane", [](GameMain& hub) -> Node* { return order(hub); }},
    {"BuyPlane",
     [](GameMain& hub) -> Node* {
       // The purchase panel is opened from the order screen. Returning the order screen itself has
       // its controls examined as well.
       OrderPlane* o = order(hub);
       o->loadBuyPlaneVC();
       o->showBuyPlaneVC(1);
       return o;
     }},
    {"LeasePlane",
     [](GameMain& hub) -> Node* {
       OrderPlane* o = order(hub);
       o->loadLeasePlaneVC();
       o->showLeasePlaneVC(1);
       return o;
     }},
    {"SetClass",
     [](GameMain& hub) -> Node* {
       OrderPlane* o = order(hub);
       // The cabin wizard opens its step over the order screen. Only the step is returned, so the
       // controls beneath it are not examined.
       o->cabinWizard().openSetClass();
       return o->cabinWizard().setClass();
     }},
    {"SelectSeat",
     [](GameMain& hub) -> Node* {
       OrderPlane* o = order(hub);
       o->cabinWizard().openSelectSeat();
       return o->cabinWizard().selectSeat();
     }},
    {"UpgradePlane",
     [](GameMain& hub) -> Node* {
       OrderPlane* o = order(hub);
       o->cabinWizard().openUpgradePlane();
       return o->cabinWizard().upgradePlane();
     }},
    {"AirportVC", [](GameMain& hub) { return sub(hub, SubScreen::AirportVC); }},
    {"AirportList", [](GameMain& hub) { return sub(hub, SubScreen::AirportList); }},
    {"UserAirportListVC", [](GameMain& hub) { return sub(hub, SubScreen::UserAirportListVC); }},
    {"BuildAirportVC", [](GameMain& hub) { return sub(hub, SubScreen::BuildAirportVC); }},
    {"News", [](GameMain& hub) { return sub(hub, SubScreen::News); }, 10},
    {"Report", [](GameMain& hub) { return sub(hub, SubScreen::Report); }},
    {"Human", [](GameMain& hub) { return sub(hub, SubScreen::Human); }},
    {"Investment", [](GameMain& hub) { return sub(hub, SubScreen::Investment); }},
    {"PlaneList", [](GameMain& hub) { return sub(hub, SubScreen::PlaneList); }},
    {"PlaneListDetail", [](GameMain& hub) { return sub(hub, SubScreen::PlaneListDetail); }},
    {"PlaneDetail", [](GameMain& hub) { return sub(hub, SubScreen::PlaneDetail); }},
    {"SetCaptain", [](GameMain& hub) { return sub(hub, SubScreen::SetCaptain); }},
    {"InAppVC", [](GameMain& hub) { return sub(hub, SubScreen::InAppVC); }},
    {"RouteList", [](GameMain& hub) { return sub(hub, SubScreen::RouteList); }},
    {"RouteDetail", [](GameMain& hub) { return sub(hub, SubScreen::RouteDetail); }},
    {"MakeRoute", [](GameMain& hub) { return sub(hub, SubScreen::MakeRoute); }, 4},
    {"SelectPlanes", [](GameMain& hub) { return sub(hub, SubScreen::SelectPlanes); }},
    {"OpenRoute", [](GameMain& hub) { return sub(hub, SubScreen::OpenRoute); }},
    {"SelectService", [](GameMain& hub) { return sub(hub, SubScreen::SelectService); }},
    {"EndMakeRoute", [](GameMain& hub) { return sub(hub, SubScreen::EndMakeRoute); }},
};

INSTANTIATE_TEST_SUITE_P(FirstLevel, TopBarOverlapTest, testing::ValuesIn(kOpenings),
                         [](const testing::TestParamInfo<Opening>& info) {
                           // The name becomes part of the test's name, so it must be unique in the
                           // table and made of letters, digits and underscores.
                           return info.param.name;
                         });

}  // namespace
}  // namespace vantorra
