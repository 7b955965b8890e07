/*
 * Checks the city popup of the world map by tapping cities and buttons and reading back labels,
 * tabs and the calls noted by the recording hub. Frankfurt starts at the screen's centre at scale
 * 8, where city labels show and cities can be tapped. A test writes its case into the shared
 * Global first and taps afterwards, because the map reads that state when it handles the tap.
 * Refusals are read from the view id left in Global.
 */
#include "core/rules/TableLookups.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/Touch.h"
#include "main/DrawRoute.h"
#include "main/MapFixture.h"

namespace vantorra::test {
namespace {

class GameMainVCityInfoTest : public MapFixture {
 protected:
  void SetUp() override {
    MapFixture::SetUp();
    frankfurt = city("Frankfurt");
    paris = city("Paris");
    centreOn(frankfurt, 8);
  }
  // Opens a city's popup by a tap beside it.
  void tapCity(int c) {
    // Twelve points off the city is well inside the 50 point reach of a city tap, but the city
    // must be on screen. Settling lets the double-tap counter run out, so the next tap starts a
    // fresh count.
    tap(screenOf(c) + Vec2(0, 12));
    settle();
  }
  std::string tabCode(int i) {
    return map().airportTabs[i]->childByTag<Label>(TAG_BUTTON_LABEL)->string();
  }

  int frankfurt = 0;
  int paris = 0;
};

TEST_F(GameMainVCityInfoTest, ATapBesideACityOpensItsPopupThere) {
  Global& g = global();
  // Airport records lie three to a city, so place 1 is at city * 3 + 1. The fixture leaves places
  // 1 and 2 at level -3, which is empty; level 0 is enough for the tab to show a code.
  g.airports[frankfurt * 3 + 1].level = 0;  // a second airport
  tapCity(frankfurt);
  ASSERT_TRUE(g.cityInfoShown);
  EXPECT_EQ(g.mapSelectedCity, frankfurt);
  EXPECT_EQ(g.selectedCity, frankfurt);
  EXPECT_EQ(g.mapSelectedAirport, 0);
  EXPECT_TRUE(map().cityPopup->isVisible());
  // The popup hangs on the city, one point below it, and not on the tap 12 points above.
  EXPECT_EQ(map().cityPopup->position(), screenOf(frankfurt) - Vec2(0, 1));
  EXPECT_EQ(map().airportCodeLabel->string(), g.airportCodes[frankfurt * 3]);
  EXPECT_EQ(map().cityLabel->string(),
            "Frankfurt, " + g.countryNames[g.cities[frankfurt].countryIndex]);
  EXPECT_EQ(map().businessLabel->string(), "Business : 3 Tour : 2");
  EXPECT_EQ(map().slotsLabel->string(), "50/100");
  EXPECT_EQ(tabCode(0), g.airportCodes[frankfurt * 3]);
  EXPECT_EQ(tabCode(1), g.airportCodes[frankfurt * 3 + 1]);
  EXPECT_TRUE(map().airportTabs[2]->isVisible()) << "place 1 has an airport";
  EXPECT_EQ(tabCode(2), "") << "an empty place";
  EXPECT_TRUE(map().goAirportButton->isEnabled());
  EXPECT_TRUE(map().markingButton->isEnabled());

  tap(centreOf(map().markingButton));
  tap(centreOf(map().goAirportButton));
  EXPECT_EQ(hub().count("SetCityToRoute"), 1);
  EXPECT_EQ(hub().count("ViewAirport"), 1);

  // The second tab shows that airport; the popup body closes it all.
  tap(centreOf(map().airportTabs[1]));
  EXPECT_EQ(g.mapSelectedAirport, 1);
  EXPECT_EQ(map().airportCodeLabel->string(), g.airportCodes[frankfurt * 3 + 1]);
  tap(centreOf(map().closeButton));
  EXPECT_FALSE(g.cityInfoShown);
  EXPECT_FALSE(map().cityPopup->isVisible());
}

// The lift of the gesture's finger reaches the map together with a touch that a button took:
// the tap is where the gesture's finger was.
TEST_F(GameMainVCityInfoTest, ATapIsTakenWhereItsOwnFingerLifts) {
  const Vec2 at = screenOf(frankfurt) + Vec2(0, 12);
  Touch finger;
  finger.id = 1;
  finger.location = finger.previousLocation = finger.startLocation = at;
  Touch other;
  other.id = 7;
  other.location = other.previousLocation = other.startLocation = Vec2(20, 600);
  map().touchesBegan({&finger});
  // The foreign touch comes first in the list and never began on the map. It lies some 615 points
  // from Frankfurt, so taking the first touch instead of the one with id 1 would miss the city.
  map().touchesEnded({&other, &finger});
  settle();
  EXPECT_TRUE(global().cityInfoShown);
  EXPECT_EQ(global().mapSelectedCity, frankfurt);
}

TEST_F(GameMainVCityInfoTest, ACityWithoutAnAirportOffersOnlyToBuildOne) {
  Global& g = global();
  // Place 0 keeps its level 2, so the city's own flag must be what turns the popup to "No
  // Airport".
  g.cities[paris].hasAirport = 0;
  tapCity(paris);
  ASSERT_TRUE(g.cityInfoShown);
  EXPECT_EQ(map().airportCodeLabel->string(), "No Airport");
  EXPECT_EQ(map().slotsLabel->string(), "");
  EXPECT_TRUE(map().airportTabs[0]->isVisible());
  EXPECT_FALSE(map().airportTabs[1]->isVisible());
  EXPECT_FALSE(map().airportTabs[2]->isVisible());
  EXPECT_TRUE(map().airportTabs[0]->isEnabled());
  EXPECT_FALSE(map().goAirportButton->isEnabled());
  EXPECT_FALSE(map().markingButton->isEnabled());
  g.currentTurn = g.endTurn;
  map().showCityInfo();
  EXPECT_FALSE(map().airportTabs[0]->isEnabled()) << "nothing is built at the end";

  g.viewedCompany = 1;
  // Cleared by hand, since the popup for Paris left it true and the check below would otherwise
  // prove nothing.
  g.cityInfoShown = false;
  tapCity(frankfurt);
  EXPECT_FALSE(g.cityInfoShown) << "not while another airline is in view";
}

TEST_F(GameMainVCityInfoTest, TabsOfPlacesWithoutAFinishedAirportAskTheHub) {
  Global& g = global();
  AirportRecord& second = g.airports[frankfurt * 3 + 1];
  second.level = 0;
  tapCity(frankfurt);
  // The popup is opened once and the records change behind it, so the handler must read them at
  // each press. Level -3 with no owner and no work running leads to the new airport view; 40
  // seconds of work left, or an own airport at place 1, each give an alert instead. In the last
  // case place 1 is owned too, yet the construction at place 2 is what gets reported.
  struct Case {
    int place1Owner, place2Level, workSeconds;
    ViewId expected;
  } cases[] = {
      {0, -3, 0, VIEW_CHECK_NEW_AIRPORT},
      {0, -3, 40, VIEW_ALERT_AIRPORT_WORK_RUNNING},
      {kOwnId, -3, 0, VIEW_ALERT_AIRPORT_IN_CITY},
      {kOwnId, -1, 0, VIEW_ALERT_AIRPORT_UNDER_CONSTRUCTION},
  };
  int asked = 0;
  for (const Case& c : cases) {
    second.ownerCompanyId = c.place1Owner;
    g.airports[frankfurt * 3 + 2].level = c.place2Level;
    g.airportWorkSecondsLeft = c.workSeconds;
    map().SelectAirport2();
    EXPECT_EQ(g.viewId, c.expected) << c.place1Owner << " " << c.place2Level;
    EXPECT_EQ(g.selectedAirport, 2);
    EXPECT_EQ(hub().count("changeView"), ++asked);
  }
}

TEST_F(GameMainVCityInfoTest, MarkingARouteShowsBothEndsTheDistanceAndThePendingLine) {
  Global& g = global();
  // State 0 with Frankfurt in entry 0 is a marking whose first end is chosen. Written straight
  // into Global, it needs the two show calls below before the map displays it.
  g.routeMarkState = 0;
  g.routeCities = {frankfurt, 0};
  g.routeAirports = {0, 0};
  map().showRouteCityMark();
  map().showRouteCityPannel();
  EXPECT_TRUE(map().routeCityMark->isVisible());
  EXPECT_EQ(map().routeCityMark->position(), screenOf(frankfurt));
  EXPECT_TRUE(map().routePanels[0]->isVisible());
  EXPECT_FALSE(map().routePanels[1]->isVisible());
  EXPECT_EQ(map().routePanelCities[0]->string(), "Frankfurt");

  tapCity(paris);
  ASSERT_EQ(g.mapSelectedCity, paris);
  EXPECT_TRUE(map().routePanels[1]->isVisible());
  EXPECT_EQ(map().routePanelCodes[1]->string(), g.airportCodes[paris * 3]);
  EXPECT_EQ(map().routeDistanceLabel->string(), "479 km");
  // The fixture starts without routes, so this one line can only be the pending one.
  EXPECT_EQ(map().myRoutes->lineCount(), 1u) << "the pending line";

  // Closing the popup takes the pending line with it.
  tap(centreOf(map().closeButton));
  EXPECT_FALSE(g.cityInfoShown);
  EXPECT_FALSE(map().routePanels[1]->isVisible());
  EXPECT_EQ(map().myRoutes->lineCount(), 0u);

  tap(centreOf(map().routePanelButtons[0]));
  EXPECT_EQ(g.routeMarkState, -1) << "panel A ends the marking";
  EXPECT_FALSE(map().routeCityMark->isVisible());
  EXPECT_FALSE(map().routePanels[0]->isVisible());
}

TEST_F(GameMainVCityInfoTest, TheChooserNamesTheClassByItsIconsTag) {
  tapCity(frankfurt);
  map().showSelectRouteType(1);
  settle();
  ASSERT_TRUE(map().passengerIcon->isVisible());
  EXPECT_EQ(map().passengerIcon->opacity(), 255);
  // The icons stay up after a press, so both can be tapped in turn; the hub hears 0 for passengers
  // and 1 for cargo.
  tap(centreOf(map().passengerIcon));
  tap(centreOf(map().cargoIcon));
  EXPECT_EQ(hub().count("SelectRouteType 0"), 1);
  EXPECT_EQ(hub().count("SelectRouteType 1"), 1);
  // A touch on the map fades it out.
  tap(Vec2(100, 100));
  settle();
  EXPECT_FALSE(map().passengerIcon->isVisible());
  EXPECT_FALSE(map().chooserBackground->isVisible());
}

TEST_F(GameMainVCityInfoTest, TheTutorialsDestinationMustSuitTheFirstAircraft) {
  Global& g = global();
  // A hub with a city under 150 km away, and one 400 to 3000 km away.
  int hubCity = -1, near = -1, far = -1;
  // Takes the first close pair in the city table. The bounds for the far city leave room on both
  // sides: over 400 km is beyond a range of 300, under 3000 km is within one of 5000.
  for (int a = 0; a < static_cast<int>(kCityCount) && near < 0; ++a)
    for (int b = 0; b < static_cast<int>(kCityCount); ++b)
      if (a != b && getDistance(g, a, b) < 150) {
        hubCity = a;
        near = b;
        break;
      }
  ASSERT_GE(near, 0);
  for (int c = 0; c < static_cast<int>(kCityCount) && far < 0; ++c)
    if (getDistance(g, hubCity, c) > 400 && getDistance(g, hubCity, c) < 3000) far = c;
  ASSERT_GE(far, 0);
  g.hubCities[0] = hubCity;
  g.tutorialMode = true;
  g.tutorialStep = 22;
  g.tutorialPointerOffsetX = 40;
  centreOn(near, 8);
  tapCity(near);
  EXPECT_EQ(g.viewId, VIEW_ALERT_ROUTE_TOO_SHORT);
  EXPECT_FALSE(g.cityInfoShown);
  g.planes[0][0].range = 300;
  centreOn(far, 8);
  tapCity(far);
  EXPECT_EQ(g.viewId, VIEW_ALERT_ROUTE_TOO_LONG) << "the first aircraft flies 300 km";
  g.planes[0][0].range = 5000;
  // Of the 100 slots at place 0 this leaves 9. Distance and range now fit, so the slots are the
  // one thing left to refuse.
  g.airports[far * 3].slotsTaken = 91;
  tapCity(far);
  EXPECT_EQ(g.viewId, VIEW_ALERT_FEW_SLOTS) << "9 free slots are too few";
  // One view change for each of the three refusals.
  EXPECT_EQ(hub().count("changeView"), 3);

  g.airports[far * 3].slotsTaken = 50;
  tapCity(far);
  ASSERT_TRUE(g.cityInfoShown);
  EXPECT_EQ(g.tutorialCity, far);
  EXPECT_EQ(hub().count("tutorialRun"), 1);
  EXPECT_EQ(g.tutorialPointerPos, centreOf(map().goAirportButton) + Vec2(40, 0));
  EXPECT_FALSE(map().airportTabs[1]->isEnabled()) << "the tutorial keeps to place 0";
}

}  // namespace
}  // namespace vantorra::test
