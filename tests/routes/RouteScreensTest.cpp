// The route list, the route detail, the revenue trend and the change to all routes under the real
// hub: what they show, where they lead, what they send and what the answers change.
#include <gtest/gtest.h>

#include <functional>

#include "RouteFixture.h"
#include "company/GraphView.h"
#include "core/rules/ListOrder.h"
#include "core/rules/RouteListRules.h"
#include "core/rules/RouteRules.h"
#include "core/rules/TableLookups.h"
#include "core/ui/CustomScrollView.h"
#include "core/ui/RecycledList.h"
#include "engine/Label.h"
#include "engine/MenuItemSprite.h"
#include "engine/Sprite.h"
#include "fleet/PlaneDetail.h"
#include "routes/OpenRoute.h"
#include "routes/RouteTrend.h"
#include "routes/SelectPlanes.h"
#include "routes/SelectService.h"
#include "routes/SetAllRoute.h"

namespace vantorra {
namespace {

// Adds the records most tests here share. Tests name routes by index, 0 to 3, while requests and
// `shownRouteId` use ids, which are one higher.
class RouteScreensTest : public RouteFixture {
 protected:
  // Three passenger routes from London and a cargo one; Rome has a rival.
  void SetUp() override {
    RouteFixture::SetUp();
    Global& g = global();
    addPlane(1);
    addPlane(2);
    RouteRecord& paris = addRoute(kLondon, kParis);
    paris.planeIds[0] = 1;
    // Recent figures run newest first, so Paris went from 100 to 300, a rise of 200, while Rome
    // stood still at 900.
    paris.recentProfits = {300, 100, 0, 0, 0};
    RouteRecord& rome = addRoute(kLondon, kRome);
    rome.planeIds[0] = 2;
    rome.recentProfits = {900, 900, 0, 0, 0};
    addRoute(kMadrid, kLondon).recentProfits[0] = 50;
    addRoute(kLondon, kParis, 1);
    // The rival is counted in both directions of the pair, which makes Rome the only route with
    // competition.
    g.cityPairOthers[0][kLondon][kRome].routeCounts[0] = 1;
    g.cityPairOthers[0][kRome][kLondon].routeCounts[0] = 1;
    g.cityPairOthers[0][kLondon][kRome].scheduleSums[0] = 14;
    // Slot use is set by hand and is not the sum of the schedules above. Tests check how far it
    // moves from 40 in London and 20 in Paris.
    g.myAirports[kLondon][0] = AirportPresence{.slotsHeld = 100, .slotsUsed = 40};
    g.myAirports[kParis][0] = AirportPresence{.slotsHeld = 50, .slotsUsed = 20};
  }

  // Gives the route indexes from the top row down, so one comparison covers both the filter and
  // the order.
  std::vector<int> shownRoutes(const RouteList& list) const {
    std::vector<int> shown;
    for (int row = 0; row < list.itemCount; ++row) shown.push_back(list.routeAtRow(row));
    return shown;
  }
  // Goes through a real tap at the button's centre, so the button has to be reachable on screen,
  // not just have a working handler.
  void tapButton(MenuItemSprite* button) {
    tap(button->convertToWorldSpace(
        Vec2(button->contentSize().width / 2, button->contentSize().height / 2)));
    frames(1);
  }
  // The point is taken inside the scrolled container, 300 from the row's left edge and half way
  // down, then turned into screen coordinates. The wait afterwards gives the next screen time to
  // open.
  void tapRow(const RouteList& list, int row) {
    RecycledList* rows = list.list;
    const Vec2 local = rows->rowOrigin(row) + Vec2(300, rows->rowHeight() / 2);
    tap(rows->scrollView()->container()->convertToWorldSpace(local));
    runFor(0.5f);
  }
};

TEST_F(RouteScreensTest, TheListFiltersByClassAndRivalsAndCountsWhatItShows) {
  RouteList& list = openList();
  // The cargo route at index 3 is left out, as the list starts on the passenger class.
  EXPECT_EQ(shownRoutes(list), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(list.countLabel->string(), "3 routes");
  EXPECT_TRUE(list.allButton->isEnabled());
  tapButton(list.typeButton);  // competition
  EXPECT_EQ(shownRoutes(list), (std::vector<int>{1}));
  // The filter is also stored in the saved state, from which a list opened later can take it up.
  EXPECT_EQ(global().savedRouteListType, 1);
  tapButton(list.typeButton);  // monopoly
  EXPECT_EQ(shownRoutes(list), (std::vector<int>{0, 2}));
  // The third tap completes the round from all through competition and monopoly back to all, so
  // the class button below is tried without a rival filter.
  tapButton(list.typeButton);
  tapButton(list.classifyButton);
  EXPECT_EQ(shownRoutes(list), (std::vector<int>{3}));
  EXPECT_EQ(list.countLabel->string(), "1 routes");
  // The rival's route shows cyan, the others yellow.
  tapButton(list.classifyButton);
  EXPECT_EQ(list.slotOfRow(1).labels[RouteList::kCities]->color(), (Color3B{0, 255, 255}));
  EXPECT_EQ(list.slotOfRow(0).labels[RouteList::kCities]->color(), (Color3B{255, 255, 0}));
}

TEST_F(RouteScreensTest, SortingTheSameKeyAgainTurnsTheListRoundAndAnotherKeepsTheDirection) {
  RouteList& list = openList();
  // Sort buttons carry their key as tag, so the test finds them by key and does not depend on
  // their place in the row.
  auto button = [&](int key) {
    for (MenuItemSprite* b : list.sortButtons)
      if (b->tag() == key) return b;
    return static_cast<MenuItemSprite*>(nullptr);
  };
  tapButton(button(kRouteByProfit));
  // The first tap puts the best profit on top: 900, 300, 50.
  EXPECT_EQ(shownRoutes(list), (std::vector<int>{1, 0, 2}));
  tapButton(button(kRouteByProfit));
  EXPECT_EQ(shownRoutes(list), (std::vector<int>{2, 0, 1}));
  // The flag records that the key's usual order is turned round, not that large values come first:
  // with it set, profit now runs 50, 300, 900.
  EXPECT_TRUE(global().savedListSorts[LIST_ROUTES].descending);
  tapButton(button(kRouteByCity));
  // London - Paris, London - Rome, Madrid - London, turned round.
  EXPECT_EQ(shownRoutes(list), (std::vector<int>{2, 1, 0}));
  // The list opens again as it was left.
  main->CloseRouteList();
  runFor(0.5f);
  RouteList& again = openList();
  EXPECT_EQ(shownRoutes(again), (std::vector<int>{2, 1, 0}));
}

TEST_F(RouteScreensTest, ARowOpensItsRouteAndBackReturnsToTheList) {
  RouteList& list = openList();
  tapRow(list, 1);
  RouteDetail* shown = detail();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(global().currentRoute, 1);
  // The detail steps through the rows the list showed, three here, so the arrows never reach the
  // cargo route.
  EXPECT_EQ(global().listCount, 3);
  EXPECT_TRUE(shown->leftArrow->isVisible());
  // The figures come from the rival entered for London - Rome in the set-up.
  EXPECT_EQ(shown->competitorLabel->string(), "1 Company, 14 schedules");
  shown->Right();
  EXPECT_EQ(global().currentRoute, 2);
  shown->Right();
  EXPECT_EQ(global().currentRoute, 0);  // past the last row to the first
  // Left wraps as well, from the first row to the last.
  shown->Left();
  EXPECT_EQ(global().currentRoute, 2);
  main->CloseRouteDetail();
  runFor(0.5f);
  EXPECT_EQ(detail(), nullptr);
  EXPECT_NE(main->subScreen<RouteList>(SubScreen::RouteList), nullptr);
}

TEST_F(RouteScreensTest, OnlyATapALittleInsideTheListsSidesOpensARow) {
  struct Case {
    float x;
    bool opens;
  };
  // The rows span x 122..1016; taps count from 126 to 1010.
  for (const Case c : {Case{124, false}, Case{1013, false}, Case{128, true}, Case{1008, true}}) {
    RouteList& list = openList();
    RecycledList* rows = list.list;
    // Only the height is taken from the row; the x under test is already a screen coordinate.
    const Vec2 row = rows->scrollView()->container()->convertToWorldSpace(
        rows->rowOrigin(0) + Vec2(0, rows->rowHeight() / 2));
    tap(Vec2(c.x, row.y));
    // Read before time runs on, since the list closes once the detail has opened. A tap in the
    // margin must leave no row selected, which is -1.
    EXPECT_EQ(list.selectedRow, c.opens ? 0 : -1) << c.x;
    runFor(0.5f);
    EXPECT_EQ(detail() != nullptr, c.opens) << c.x;
    if (detail()) {
      main->CloseRouteDetail();
      runFor(0.5f);
    }
    // Each case needs a freshly opened list, or the row selected by the case before would still be
    // there.
    main->CloseRouteList();
    runFor(0.5f);
  }
}

TEST_F(RouteScreensTest, AfterTheLastTurnARowOpensNothing) {
  // The game is over when the current turn reaches the end turn. The list can still be looked at,
  // but neither the change to all routes nor a detail may open.
  global().currentTurn = global().endTurn;
  RouteList& list = openList();
  EXPECT_FALSE(list.allButton->isEnabled());
  tapRow(list, 0);
  // The tap did arrive: the row is selected, and only the step to the detail is held back.
  EXPECT_EQ(list.selectedRow, 0);
  EXPECT_EQ(detail(), nullptr);
}

TEST_F(RouteScreensTest, ClosingADetailOpenedFromTheMapLetsTheNextRowOpenTheListsRoute) {
  Global& g = global();
  // Route 2 is left behind as the current one, so that the later tap on row 0 has a wrong value to
  // overwrite.
  g.currentRoute = 2;
  g.routeDetailFromMap = true;
  main->open(SubScreen::RouteDetail);
  runFor(0.5f);
  ASSERT_NE(detail(), nullptr);
  // A detail reached from the map has no list to step through, so it shows no arrows.
  EXPECT_FALSE(detail()->leftArrow->isVisible());
  main->CloseRouteDetail();
  runFor(0.5f);
  // A flag left set would make the next detail, opened from the list, act as if it came from
  // somewhere else.
  EXPECT_FALSE(g.routeDetailFromMap || g.routeDetailFromPlane || g.routeDetailFromAllianceMail);
  EXPECT_TRUE(g.mapInputEnabled);
  RouteList& list = openList();
  tapRow(list, 0);
  ASSERT_NE(detail(), nullptr);
  EXPECT_EQ(g.currentRoute, 0);
  EXPECT_EQ(detail()->shownRouteId(), 1);
}

TEST_F(RouteScreensTest, TheDetailKeepsItsRouteAcrossAnAirportVisitAndADownload) {
  Global& g = global();
  // The list of London's routes; the detail's other end is Paris.
  g.routeListFromAirport = true;
  // The airport's own list is chosen by city and airport together with the flag above, so all
  // three have to be set before the view changes.
  g.selectedCity = kLondon;
  g.selectedAirport = 0;
  g.viewId = VIEW_AIRPORT_ROUTES;
  main->changeView();
  runFor(0.5f);
  auto* list = main->subScreen<RouteList>(SubScreen::RouteList);
  ASSERT_NE(list, nullptr);
  EXPECT_FALSE(list->allButton->isVisible());
  tapRow(*list, 0);
  ASSERT_NE(detail(), nullptr);
  ASSERT_EQ(detail()->shownRouteId(), 1);

  // To Paris and back: the list still is London's, the detail on the same route.
  main->GoAirportFromRoute(kParis * 3);
  runFor(0.5f);
  EXPECT_EQ(g.selectedCity, kParis);
  main->CloseAirport();
  runFor(0.5f);
  ASSERT_NE(detail(), nullptr);
  EXPECT_EQ(detail()->shownRouteId(), 1);
  // The visit changed the selected city to Paris, yet both the list's filter and the route shown
  // have to survive it.
  EXPECT_EQ(g.currentRoute, 0);

  // A download puts another route first: the detail follows its own.
  std::swap(g.routes[0][0], g.routes[0][2]);
  main->updateAllScreen();
  frames(1);
  ASSERT_NE(detail(), nullptr);
  EXPECT_EQ(g.currentRoute, 2);
  EXPECT_EQ(detail()->city1Label->string(), g.cityNames[kParis]);
  // A download without it closes it.
  g.routeCount[0] = 2;
  main->updateAllScreen();
  runFor(0.5f);
  EXPECT_EQ(detail(), nullptr);
}

TEST_F(RouteScreensTest, AnotherAirlinesRouteCannotBeTurnedRoundClosedOrVisited) {
  Global& g = global();
  g.viewedCompany = 1;
  g.routeCount[1] = 1;
  // The rival airline gets a copy of the Rome route, so the record itself is sound and only its
  // owner can be what turns the buttons off.
  g.routes[1][0] = g.routes[0][1];
  g.currentRoute = 0;
  g.routeDetailFromMap = true;
  main->open(SubScreen::RouteDetail);
  runFor(0.5f);
  ASSERT_NE(detail(), nullptr);
  EXPECT_FALSE(detail()->swapButton->isEnabled());
  EXPECT_FALSE(detail()->closeButton->isVisible());
  EXPECT_FALSE(detail()->airportButtons[0]->isEnabled());
  EXPECT_FALSE(detail()->planeEditButton->isEnabled());
  EXPECT_FALSE(detail()->fareEditButton->isEnabled());
  EXPECT_FALSE(detail()->serviceEditButton->isEnabled());
  g.viewedCompany = 0;
}

TEST_F(RouteScreensTest, TheDetailShowsTheLastTurnBannerFaresAndServices) {
  Global& g = global();
  RouteRecord& r = g.routes[0][0];
  // Opening the screen corrects the record itself, not just the labels: the aircraft seats 150, 20
  // and 0, so the third fare becomes 0 and the first is raised from 1.
  r.fares = {1, 100000, 999};  // below and above the range; no first class seats
  r.recentOccupancy = {70, 70, 0, 0, 0};
  r.cabinService = 1 << 3;
  g.prevTurnRoutes[0][0].schedule = 12;
  g.currentRoute = 0;
  g.routeDetailFromMap = true;
  main->open(SubScreen::RouteDetail);
  runFor(0.5f);
  RouteDetail& d = *detail();
  EXPECT_FALSE(d.banner->isVisible());
  EXPECT_TRUE(d.figureMarks[RouteDetail::kProfit]->isVisible());
  // A mark is the newest figure less the one before: 300 - 100 gives 200 up. Occupancy stood at 70
  // twice, so it has none.
  EXPECT_EQ(d.figureMarks[RouteDetail::kProfit]->string(), "▲200");
  EXPECT_FALSE(d.figureMarks[RouteDetail::kOccupancy]->isVisible());
  // The schedule is compared with the previous turn's record instead: 10 now against 12 then.
  EXPECT_EQ(d.scheduleMark->string(), "▼2");
  EXPECT_EQ(r.fares[2], 0);
  EXPECT_FALSE(d.fareLabels[2]->isVisible());
  EXPECT_GT(r.fares[0], 1);

  // Opened this turn: the banner in place of the figures, no marks.
  r.openedTurn = g.currentTurn;
  d.updateView();
  EXPECT_TRUE(d.banner->isVisible());
  EXPECT_EQ(d.banner->string(), "Newly Opened Route");
  EXPECT_FALSE(d.figures[RouteDetail::kProfit]->isVisible());
  EXPECT_FALSE(d.scheduleMark->isVisible());
}

TEST_F(RouteScreensTest, SwappingSendsTheRoutesPairAndTurnsItRoundOnTheAnswer) {
  server->answer(kSwapPath, "swap_cities_ok");
  Global& g = global();
  g.currentRoute = 2;
  g.routeDetailFromMap = true;
  main->open(SubScreen::RouteDetail);
  runFor(0.5f);
  RouteDetail& d = *detail();
  d.Swap();
  ASSERT_TRUE(settled(d));
  const auto sent = sentTo(kSwapPath);
  ASSERT_EQ(sent.size(), 1u);
  // The request names the pair as it stood before the swap, Madrid first, because the server still
  // knows the route that way.
  EXPECT_EQ(sent[0].body, "userid=mina&passwd=pw&classify=0&city0=" + std::to_string(kMadrid) +
                              "&city1=" + std::to_string(kLondon) + "&airport0=0&airport1=0");
  EXPECT_EQ(g.routes[0][2].city0, kLondon);
  EXPECT_EQ(d.city0Label->string(), g.cityNames[kLondon]);
  // Turning the route round is only a change of direction; its flights stay as they were.
  EXPECT_EQ(g.routes[0][2].schedule, 10);
}

TEST_F(RouteScreensTest, ClosingARouteFreesItsPlaneAndSlotsAndReturnsToTheList) {
  server->answer(kClosePath, "close_route_ok");
  Global& g = global();
  // The value marks the Rome route's previous turn. When Paris is removed it has to move up with
  // its route from row 1 to row 0, or Rome would be compared with another route's figures.
  g.prevTurnRoutes[0][1].schedule = 77;
  RouteList& list = openList();
  tapRow(list, 0);
  RouteDetail& d = *detail();
  d.CloseRoute();
  yes(MSG_CONFIRM_CLOSE_ROUTE);
  // The detail closes itself on the answer, so the wait asks the hub for it and does not go
  // through `d`, which may be gone by then.
  ASSERT_TRUE(waitFor([&] { return detail() == nullptr; }));
  const auto sent = sentTo(kClosePath);
  ASSERT_EQ(sent.size(), 1u);
  // `route_idx` is the route's id, 1, not its index, 0. All five aircraft places are sent, with -1
  // for the empty ones.
  EXPECT_EQ(sent[0].body, "userid=mina&passwd=pw&route_idx=1&city0=" + std::to_string(kLondon) +
                              "&city1=" + std::to_string(kParis) +
                              "&airport0=0&airport1=0&classify=0&plane0=1&plane1=-1&plane2=-1"
                              "&plane3=-1&plane4=-1&schedule=10");
  // Four routes become three and the rest move up, so id 2 now sits in row 0.
  EXPECT_EQ(g.routeCount[0], 3);
  EXPECT_EQ(g.routes[0][0].id, 2);
  EXPECT_EQ(g.prevTurnRoutes[0][0].schedule, 77);
  EXPECT_EQ(g.planes[0][0].routeId, -1);
  // The ten flights are given back at both ends: 40 - 10 and 20 - 10.
  EXPECT_EQ(g.myAirports[kLondon][0].slotsUsed, 30);
  EXPECT_EQ(g.myAirports[kParis][0].slotsUsed, 10);
  EXPECT_EQ(shownBox(), MSG_ROUTE_CLOSED);
  EXPECT_NE(main->subScreen<RouteList>(SubScreen::RouteList), nullptr);
}

TEST_F(RouteScreensTest, CancellingACodeShareKeepsTheRouteAndAFailureChangesNothing) {
  Global& g = global();
  // A host's code share turns the same button into a cancellation, with its own question and its
  // own closing message.
  g.routes[0][0].status = ROUTE_STATUS_CODESHARE_HOST;
  g.routes[0][0].codeShareInfo1 = 5;
  g.currentRoute = 0;
  g.routeDetailFromMap = true;
  main->open(SubScreen::RouteDetail);
  runFor(0.5f);
  RouteDetail& d = *detail();
  EXPECT_TRUE(d.codeShareIcon->isVisible());

  // Any answer but the expected one counts as a failure, and the record must then be exactly as
  // before.
  server->answer(kClosePath, "no_route");
  d.CloseRoute();
  yes(MSG_CONFIRM_CANCEL_CODESHARE);
  ASSERT_TRUE(settled(d));
  EXPECT_EQ(shownBox(), MSG_COMMUNICATION_ERROR);
  // The error box is taken away first, or the next question could not be told apart from it.
  showMessageVC(false, false);
  EXPECT_EQ(g.routes[0][0].status, ROUTE_STATUS_CODESHARE_HOST);

  server->answer(kClosePath, "close_route_ok");
  d.CloseRoute();
  yes(MSG_CONFIRM_CANCEL_CODESHARE);
  ASSERT_TRUE(settled(d));
  EXPECT_EQ(shownBox(), MSG_CODESHARE_CANCELLED);
  // Unlike closing, cancelling keeps all four routes; only the status and the partner's entry are
  // cleared.
  EXPECT_EQ(g.routeCount[0], 4);
  EXPECT_EQ(g.routes[0][0].status, ROUTE_STATUS_NORMAL);
  EXPECT_EQ(g.routes[0][0].codeShareInfo1, 0);
  EXPECT_FALSE(d.codeShareIcon->isVisible());
}

TEST_F(RouteScreensTest, TheTrendGraphsTheLastFiveTurnsOldestFirst) {
  Global& g = global();
  RouteRecord& r = g.routes[0][3];  // cargo
  // The record runs newest first and the graph oldest first, so the 10 at the end becomes point 0
  // and the 50 at the front becomes point 4.
  r.recentPassengers = {50, 40, 30, 20, 10};
  r.recentProfits = {5, 5, 1, 2, 3};
  g.currentRoute = 3;
  g.routeDetailFromMap = true;
  main->open(SubScreen::RouteDetail);
  runFor(0.5f);
  detail()->RouteTrendAction();
  runFor(0.5f);
  RouteTrend* trend = detail()->routeTrend();
  ASSERT_NE(trend, nullptr);
  EXPECT_EQ(g.graphSeries[2][0], 10);
  EXPECT_EQ(g.graphSeries[2][4], 50);
  EXPECT_EQ(g.graphSeries[0][4], 5);
  // The last two profits are both 5, so no mark is shown; traffic went from 40 to 50.
  EXPECT_FALSE(trend->marks[RouteTrend::kProfit]->isVisible());
  EXPECT_EQ(trend->marks[RouteTrend::kTraffic]->string(), "▲10");
  EXPECT_EQ(trend->trafficGraphCaption->string(), "Cargo");
  // Cargo has no seat classes to split the figures by.
  EXPECT_FALSE(trend->classValues[0]->isVisible());
  // The axis is fixed at a full 100, although this route has no occupancy on record.
  EXPECT_EQ(trend->graphs[RouteTrend::kOccupancy]->axisMaximum, 100);
  detail()->CloseRouteTrend();
  runFor(0.5f);
  EXPECT_EQ(detail()->routeTrend(), nullptr);
}

TEST_F(RouteScreensTest, TheChangeToAllRoutesAsksAboutSlotsSendsTheChangeAndAppliesTheAnswer) {
  server->answer(kChangeAllPath, "change_fare_schedule_all_ok");
  Global& g = global();
  g.routes[0][0].fares = {100, 0, 0};
  // An occupancy of 50 puts this route inside the 10 to 100 sent below. The other routes stay at 0
  // and so fall outside it.
  g.routes[0][0].recentOccupancy[0] = 50;
  RouteList& list = openList();
  tapButton(list.allButton);
  runFor(0.5f);
  SetAllRoute* all = list.setAllRoute();
  ASSERT_NE(all, nullptr);
  EXPECT_FALSE(all->confirmButton->isEnabled());
  // The bounds alone change nothing: Confirm stays off.
  all->minOccupancy = 49;
  all->maxOccupancy = 50;
  all->repeatTag = SetAllRoute::kMinOccupancyPlus;
  all->MinusPlusRepeat();
  EXPECT_EQ(all->minOccupancy, 50);
  EXPECT_EQ(all->maxOccupancy, 51);
  EXPECT_FALSE(all->confirmButton->isEnabled());
  // Back to a wide range, the one the request has to carry.
  all->minOccupancy = 10;
  all->maxOccupancy = 100;

  // `repeatTag` names the button held down and each call makes one step of it, here one flight
  // less. It is set to 0 again afterwards, as on letting go.
  all->repeatTag = SetAllRoute::kScheduleMinus;
  all->MinusPlusRepeat();
  all->repeatTag = 0;
  // Max for economy, then plus resumes from the change held before.
  all->fareChanges[0] = 4;
  all->FareChangeLevel(all->levelButtons[2]);
  EXPECT_EQ(all->fareChanges[0], kMaxFare);
  // The tag after economy's minus is its plus. The 4 held before Max was chosen becomes 5, so Max
  // must not have overwritten it for good.
  all->repeatTag = SetAllRoute::kEconomyMinus + 1;
  all->MinusPlusRepeat();
  all->repeatTag = 0;
  EXPECT_EQ(all->fareChanges[0], 5);
  all->FareChangeLevel(all->levelButtons[2]);
  ASSERT_TRUE(all->confirmButton->isEnabled());

  all->Confirm();
  // Fewer flights give slots back, so this notice comes first. The question whether to go ahead
  // follows only when it has been closed.
  ASSERT_EQ(shownBox(), MSG_SPARE_SLOTS_RETURNED);
  frames(10);
  sceneMessageBox()->Quit(nullptr);
  runFor(0.5f);
  yes(MSG_CONFIRM_CHANGE_ALL_ROUTES);
  ASSERT_TRUE(settled(*all));
  const auto sent = sentTo(kChangeAllPath);
  ASSERT_EQ(sent.size(), 1u);
  // Max travels as the value 10002 and not as an amount to add. The class and the route filter are
  // those of the list underneath, since the change covers what the list covers.
  EXPECT_EQ(sent[0].body,
            "userid=mina&passwd=pw&classify=0&e_fare=10002&b_fare=0&f_fare=0&schedule=-1"
            "&route_list_type=0&min_occupancy=10&max_occupancy=100&fare_class=-1"
            "&is_schedule_percent=0&is_fare_percent=0");
  EXPECT_EQ(shownBox(), MSG_REQUEST_PROCESSED);
  // Max is worked out for each route from its own base fare, so the old fare of 100 does not
  // matter.
  EXPECT_EQ(g.routes[0][0].fares[0], getFareRanges(routeBaseFare(g, g.routes[0][0]))[0].max);
  // Ten flights less one per cent stay ten (ceil of -0.1 is 0), as far as its aircraft can fly.
  EXPECT_EQ(g.routes[0][0].schedule, std::min(10, getMaxSchedule(g, kLondon, kParis, 0.8f)));
  // Routes at 0 % occupancy are left alone.
  EXPECT_EQ(g.routes[0][2].schedule, 10);
  showMessageVC(false, false);
  list.CloseSetAllRoute();
  runFor(0.5f);
  EXPECT_EQ(list.setAllRoute(), nullptr);
}

TEST_F(RouteScreensTest, AnAircraftsRouteOpensOnItAndBackReturnsToTheAircraft) {
  Global& g = global();
  // The link is held on both sides, the route's aircraft id and the aircraft's route id. Id 2 is
  // found in row 1 of each table.
  g.routes[0][1].planeIds[0] = 2;
  g.planes[0][1].routeId = 2;
  g.currentPlaneIndex = 1;
  main->open(SubScreen::PlaneDetail);
  runFor(0.5f);
  main->GoRouteFromPlaneDetail();
  runFor(0.5f);
  ASSERT_NE(detail(), nullptr);
  EXPECT_EQ(g.currentRoute, 1);
  // Coming from an aircraft there is one route and no list, so there is nothing to step to.
  EXPECT_FALSE(detail()->rightArrow->isVisible());
  main->CloseRouteDetail();
  runFor(0.5f);
  EXPECT_FALSE(g.routeDetailFromPlane);
  EXPECT_NE(main->subScreen<PlaneDetail>(SubScreen::PlaneDetail), nullptr);

  // A route id that no route has any more opens no route, least of all the first.
  g.planes[0][1].routeId = 999;
  main->GoRouteFromPlaneDetail();
  runFor(0.5f);
  EXPECT_EQ(detail(), nullptr);
  EXPECT_NE(main->subScreen<PlaneDetail>(SubScreen::PlaneDetail), nullptr);
}

// --- changes in the route-opening steps ------------------------------------------------------

class RouteEditTest : public RouteScreensTest {
 protected:
  void SetUp() override {
    RouteScreensTest::SetUp();
    // As a route opened without services or meals stands.
    global().routes[0][0].serviceLevel = getServiceLevel(0, 0);
  }
  // The detail on the London - Paris route, flown by aircraft 1.
  RouteDetail& openOnParis() {
    Global& g = global();
    g.currentRoute = 0;
    g.routeDetailFromMap = true;
    main->open(SubScreen::RouteDetail);
    runFor(0.5f);
    return *detail();
  }
  // Takes the detail's getter for a step, waits until that step exists and checks that it lies
  // over the detail as a half-transparent second layer. EXPECT is used throughout, as a function
  // returning a reference cannot hold a fatal ASSERT.
  template <class Step>
  Step& shownStep(Step* (RouteDetail::*step)() const) {
    EXPECT_TRUE(waitFor([&] { return (detail()->*step)() != nullptr; }));
    runFor(0.5f);
    Step& shown = *(detail()->*step)();
    EXPECT_EQ(shown.tag(), TAG_SCREEN_2);
    EXPECT_EQ(shown.opacity(), 150);
    return shown;
  }
  // Collects the requests path by path, so the result is not in the order of sending; it serves to
  // show that there were none.
  std::vector<SeenRequest> sentChanges() const {
    std::vector<SeenRequest> sent;
    for (const char* path : {kFareSchedulePath, kPlanePath, kServicePath}) {
      for (const SeenRequest& seen : sentTo(path)) sent.push_back(seen);
    }
    return sent;
  }

  static constexpr const char* kFareSchedulePath = RouteDetail::kFareSchedulePath;
  static constexpr const char* kPlanePath = RouteDetail::kPlanePath;
  static constexpr const char* kServicePath = RouteDetail::kServicePath;
};

TEST_F(RouteEditTest, EachStepOpensOverTheDetailAndBackWithoutAChangeSendsNothing) {
  RouteDetail& d = openOnParis();
  Global& g = global();
  struct Case {
    MenuItemSprite* button;
    std::function<CVTLayer*()> shown;
    std::function<void()> back;
  };
  // The steps are looked up anew on every call, so a step that has closed reads as null and no
  // stale pointer is kept.
  const std::vector<Case> cases{
      {d.planeEditButton, [&] { return static_cast<CVTLayer*>(d.selectPlanes()); },
       [&] { d.selectPlanes()->Back(); }},
      {d.fareEditButton, [&] { return static_cast<CVTLayer*>(d.openRoute()); },
       [&] { d.openRoute()->Back(); }},
      {d.serviceEditButton, [&] { return static_cast<CVTLayer*>(d.selectService()); },
       [&] { d.selectService()->BackAction(); }},
  };
  for (const Case& c : cases) {
    // Set to the wrong value on purpose: the step has to clear it, or it would run as part of
    // opening a new route.
    g.makingNewRoute = true;
    tapButton(c.button);
    ASSERT_TRUE(waitFor([&] { return c.shown() != nullptr; }));
    runFor(0.5f);
    EXPECT_EQ(c.shown()->tag(), TAG_SCREEN_2);
    EXPECT_EQ(c.shown()->opacity(), 150);
    EXPECT_FALSE(g.makingNewRoute);
    EXPECT_NE(g.helpTopic, RouteDetail::kHelpTopic);
    c.back();
    // The help topic is the detail's again at once, before the step has finished closing.
    EXPECT_EQ(g.helpTopic, RouteDetail::kHelpTopic);
    EXPECT_TRUE(waitFor([&] { return c.shown() == nullptr; }));
  }
  EXPECT_TRUE(sentChanges().empty());
  // The aircraft step turns this mode on while it is open, so it must be off once all three have
  // been left.
  EXPECT_FALSE(g.singlePlaneMode);
  EXPECT_EQ(g.routes[0][0].planeIds[0], 1);
}

TEST_F(RouteEditTest, AClassChosenOnTheMapForAnOwnRouteOpensItsDetailToChangeIt) {
  Global& g = global();
  struct Case {
    std::array<std::int32_t, 2> cities;
    int classify;
    int route;  // -1: the pair has none of the class, the route opening starts
  };
  // The first case gives Paris - London for a route stored as London - Paris, so the pair has to
  // match in either direction. Class 1 then picks the cargo route on the same pair, and Rome has
  // no cargo route.
  for (const Case& c : {Case{{kParis, kLondon}, 0, 0}, Case{{kLondon, kParis}, 1, 3},
                        Case{{kLondon, kRome}, 1, -1}}) {
    SCOPED_TRACE(c.route);
    g.routeCities = c.cities;
    g.routeAirports = {0, 0};
    // Switched on before each case, so that finding it off shows the choice itself stopped the
    // map's input.
    g.mapInputEnabled = true;
    main->SelectRouteType(c.classify);
    runFor(0.5f);
    EXPECT_FALSE(g.mapInputEnabled);
    if (c.route < 0) {
      EXPECT_EQ(detail(), nullptr);
      EXPECT_TRUE(g.makingNewRoute);
      ASSERT_NE(main->subScreen<Node>(SubScreen::MakeRoute), nullptr);
      // Closed here so that the next screen opened does not find this one still in place.
      main->CloseMakeRoute();
      runFor(0.5f);
      continue;
    }
    ASSERT_NE(detail(), nullptr);
    EXPECT_TRUE(g.routeDetailFromMap);
    EXPECT_EQ(detail()->shownRouteId(), g.routes[0][static_cast<std::size_t>(c.route)].id);
    EXPECT_FALSE(detail()->leftArrow->isVisible());
    EXPECT_TRUE(detail()->fareEditButton->isEnabled());
    main->CloseRouteDetail();
    runFor(0.5f);
    EXPECT_TRUE(g.mapInputEnabled);
  }
}

TEST_F(RouteEditTest, AStepOpenedWhileTheListStillFadesOutIsTheDetailsPopUp) {
  RouteList& list = openList();
  RecycledList* rows = list.list;
  // The tap is made directly, since `tapRow` waits half a second and the list would be gone by
  // then.
  tap(rows->scrollView()->container()->convertToWorldSpace(rows->rowOrigin(0) +
                                                           Vec2(300, rows->rowHeight() / 2)));
  ASSERT_TRUE(waitFor([&] { return detail() != nullptr; }));
  ASSERT_NE(main->subScreen<RouteList>(SubScreen::RouteList), nullptr) << "still fading out";
  detail()->SelectPlaneAction();
  ASSERT_NE(detail()->selectPlanes(), nullptr);
  // With list and detail both present for a moment, the step must still go by the detail and open
  // as its pop-up.
  EXPECT_TRUE(detail()->selectPlanes()->mode().popUp);
}

TEST_F(RouteEditTest, NewAircraftSendTheScheduleTheyFlyAndTheirFaresBandFollowsTheAnswer) {
  Global& g = global();
  PlaneRecord& newPlane = addPlane(3);
  newPlane.seats = {150, 0, 8};  // no business, some first
  RouteRecord& r = g.routes[0][0];
  r.schedule = 500;  // more than one aircraft flies a week
  // The old aircraft needs its side of the link as well, or the check that it is set free below
  // would prove nothing.
  g.planes[0][0].routeId = 1;
  RouteDetail& d = openOnParis();
  // The present aircraft seats business but no first class, the reverse of the new one, so both
  // fares have to change.
  ASSERT_GT(r.fares[1], 0);
  EXPECT_EQ(r.fares[2], 0);
  d.SelectPlaneAction();
  SelectPlanes& step = shownStep(&RouteDetail::selectPlanes);
  EXPECT_TRUE(g.singlePlaneMode);
  // The buffer holds the table row: row 2 is the aircraft with id 3, which is what the request
  // sends.
  g.routePlanes = {2, -1, -1, -1, -1};  // the new aircraft alone
  server->answer(kPlanePath, "change_plane_ok");
  step.Back();
  ASSERT_TRUE(settled(d));
  // The expected schedule is the lower of the 500 wanted and what a single aircraft manages, and
  // it is what both the request and the record must carry.
  const std::int32_t flies = getMaxSchedule(g, kLondon, kParis, 0.8f);
  ASSERT_LT(flies, 500);
  const auto sent = sentTo(kPlanePath);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].body,
            "userid=mina&passwd=pw&route_idx=1&plane0=3&plane1=-1&plane2=-1&plane3=-1&plane4=-1"
            "&schedule=" +
                std::to_string(flies));
  EXPECT_EQ(r.planeIds[0], 3);
  EXPECT_EQ(g.planes[0][0].routeId, -1);
  EXPECT_EQ(g.planes[0][2].routeId, 1);
  EXPECT_EQ(r.schedule, flies);
  // Slots move by the difference between new and old schedule. As the new one is smaller, 500 -
  // `flies` are given back at each end.
  EXPECT_EQ(g.myAirports[kLondon][0].slotsUsed, 40 + flies - 500);
  EXPECT_EQ(g.myAirports[kParis][0].slotsUsed, 20 + flies - 500);
  const auto ranges = getFareRanges(getRouteBaseFare(g, kLondon, kParis, 0, 3));
  EXPECT_EQ(r.fares[1], 0) << "the new aircraft seat no business";
  EXPECT_EQ(r.fares[2], ranges[2].min) << "first class raised into its band";
  EXPECT_TRUE(d.fareLabels[2]->isVisible());
}

TEST_F(RouteEditTest, ANewScheduleAndFaresMoveTheSlotsOnTheAnswerAndAFailureKeepsTheRoute) {
  Global& g = global();
  RouteDetail& d = openOnParis();
  RouteRecord& r = g.routes[0][0];
  // Copied after the detail has opened, because opening it brings the fares into their range.
  const FareArray<std::int32_t> fares = r.fares;
  struct Case {
    const char* answer;
    bool changes;
  };
  // The refused change comes first, so the accepted one starts from a route that is still
  // untouched.
  for (const Case& c : {Case{"bad_fare", false}, Case{"change_fare_schedule_ok", true}}) {
    SCOPED_TRACE(c.answer);
    d.OpenRouteAction();
    OpenRoute& step = shownStep(&RouteDetail::openRoute);
    g.routeSchedule = 12;
    g.routeFares[0] = fares[0] + 1;
    server->answer(kFareSchedulePath, c.answer);
    step.Back();
    ASSERT_TRUE(settled(d));
    // Both rounds send to the same path, so the last request is the one of this round.
    EXPECT_EQ(sentTo(kFareSchedulePath).back().body,
              "userid=mina&passwd=pw&route_idx=1&e_fare=" + std::to_string(fares[0] + 1) +
                  "&b_fare=" + std::to_string(fares[1]) + "&f_fare=0&schedule=12");
    EXPECT_EQ(r.schedule, c.changes ? 12 : 10);
    EXPECT_EQ(r.fares[0], c.changes ? fares[0] + 1 : fares[0]);
    // Two more flights, 12 against 10, take two more slots at each end: 40 to 42 in London and 20
    // to 22 in Paris.
    EXPECT_EQ(g.myAirports[kLondon][0].slotsUsed, c.changes ? 42 : 40);
    EXPECT_EQ(g.myAirports[kParis][0].slotsUsed, c.changes ? 22 : 20);
    EXPECT_EQ(d.scheduleLabel->string(), c.changes ? "12" : "10");
    if (!c.changes) {
      EXPECT_EQ(shownBox(), MSG_COMMUNICATION_ERROR);
      showMessageVC(false, false);
    }
    // The step closes either way; a refused change is not kept open for another try.
    ASSERT_TRUE(waitFor([&] { return d.openRoute() == nullptr; }));
  }
}

TEST_F(RouteEditTest, DutyFreeStartedInTheStepIsTheRoutesAtOnceAndAServiceChangeFollowsTheAnswer) {
  Global& g = global();
  g.credits = 3;
  RouteRecord& r = g.routes[0][0];
  // Two services are on while the stored level is still that of none, so leaving the step has a
  // change of level to send even if nothing is switched.
  r.cabinService = 0b110;
  RouteDetail& d = openOnParis();

  // Duty-free is paid for and runs on the server at once, whatever becomes of the change of
  // service level that leaving the step then sends.
  d.SelectServiceAction();
  SelectService& step = shownStep(&RouteDetail::selectService);
  ASSERT_TRUE(step.dutyFreeButton->isVisible());
  server->answer("RU_Dodove/route/add_dutyfree.php", "add_dutyfree_ok");
  step.SelectDutyFree();
  yes(MSG_CONFIRM_DUTY_FREE);
  ASSERT_TRUE(settled(step));
  // Duty-free is the lowest bit, so 0b110 becomes 0b111 at the price of one credit, 3 to 2.
  EXPECT_EQ(r.cabinService, 0b111);
  EXPECT_EQ(g.credits, 2);
  server->answer(kServicePath, "bad_service");
  step.BackAction();
  ASSERT_TRUE(settled(d));
  ASSERT_EQ(sentTo(kServicePath).size(), 1u);
  EXPECT_EQ(shownBox(), MSG_COMMUNICATION_ERROR);
  showMessageVC(false, false);
  // The failed change must not take back duty-free, which was granted by an answer of its own.
  EXPECT_EQ(r.cabinService, 0b111);
  EXPECT_EQ(r.serviceLevel, getServiceLevel(0, 0)) << "the level waits for an answer";
  ASSERT_TRUE(waitFor([&] { return d.selectService() == nullptr; }));

  // A service taken off: the route takes what was sent on the answer.
  d.SelectServiceAction();
  SelectService& again = shownStep(&RouteDetail::selectService);
  // Switches bit 1 off, so 0b111 becomes 0b101, which is the 5 in the request.
  again.selectServiceAction(1);
  server->answer(kServicePath, "change_service_ok");
  again.BackAction();
  ASSERT_TRUE(settled(d));
  const auto sent = sentTo(kServicePath);
  // The refused request from before counts as the first, so the one checked here is the second.
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[1].body, "userid=mina&passwd=pw&route_idx=1&cabin_service=5&meal=0&service_cost=" +
                              std::to_string(g.routeServiceCost) +
                              "&service_level=" + std::to_string(g.routeServiceLevel));
  EXPECT_EQ(r.cabinService, 0b101);
  EXPECT_EQ(r.serviceCost, g.routeServiceCost);
  EXPECT_EQ(r.serviceLevel, g.routeServiceLevel);
}

TEST_F(RouteEditTest, ARouteWaitingForACodeShareOrACargoRouteOffersOnlyItsChanges) {
  Global& g = global();
  // While the partner has not agreed there is no running service to change, so all three buttons
  // are off.
  g.routes[0][0].status = ROUTE_STATUS_CODESHARE_PENDING;
  RouteDetail& d = openOnParis();
  for (MenuItemSprite* edit : {d.planeEditButton, d.fareEditButton, d.serviceEditButton}) {
    EXPECT_FALSE(edit->isEnabled());
  }
  g.routes[0][0].status = ROUTE_STATUS_NORMAL;
  g.routes[0][0].classify = 1;
  // The record was changed behind the open screen, so it has to be told to read it again.
  d.updateView();
  EXPECT_TRUE(d.planeEditButton->isEnabled());
  EXPECT_TRUE(d.fareEditButton->isEnabled());
  EXPECT_FALSE(d.serviceEditButton->isVisible()) << "a cargo route has no cabin service";
}

}  // namespace
}  // namespace vantorra
