// The route-opening wizard under the real hub against a scripted game server: from the class
// chooser through the aircraft, the schedule and fares and the service to the route opened, the
// overview's checks and its failed request, the supersonic rule, and a cargo route.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "core/rules/Formulas.h"
#include "core/rules/RouteRules.h"
#include "core/rules/TableLookups.h"
#include "core/state/Global.h"
#include "core/state/MessageIds.h"
#include "core/ui/Message.h"
#include "engine/MenuItemSprite.h"
#include "engine/Touch.h"
#include "fleet/SelectSeat.h"
#include "fleet/SetClass.h"
#include "fleet/UpgradePlane.h"
#include "main/GameMain.h"
#include "routes/EndMakeRoute.h"
#include "routes/MakeRoute.h"
#include "routes/OpenRoute.h"
#include "routes/SelectMenu.h"
#include "routes/SelectPlanes.h"
#include "routes/SelectService.h"
#include "support/RootFixture.h"

namespace vantorra {
namespace {

using test::SeenRequest;

constexpr char kCompetitors[] = "RU_Dodove/route/get_competitor_4.php";
constexpr char kAddRoute[] = "RU_Dodove/route/add_route_1.php";
// City numbers, used both as indexes into myAirports and as city0 and city1 in the requests: New
// York to London is sent as city0=403&city1=397.
constexpr int kNewYork = 403;
constexpr int kLondon = 397;
constexpr int kManchester = 398;
constexpr int kAirliner = 96;  // the A320
constexpr int kSupersonic = 117;
constexpr int kFreighter = 90;

// Puts one company into play with eight aircraft, a presence in three cities and one open route,
// then drives the wizard by calling the handlers of its steps directly. The globals are filled
// after startPlaying and before the main screen is loaded. Pointers to steps are borrowed: the
// wizard drops a step when it moves on, so a test must not use an old one after that.
class RouteWizardTest : public test::RootFixture {
 protected:
  void SetUp() override {
    RootFixture::SetUp();
    startPlaying("mina", "pw", 20240612120000);
    Global& g = global();
    g.credits = 3;
    g.cash = 500000;
    g.companyIds = {501, 0};
    // The positions matter to the tests: index 2 is the supersonic aircraft and index 3 the
    // freighter. A passenger route leaves the freighter out, so the rows of its aircraft step
    // stand for planes 0, 1, 2, 4, 5, 6 and 7, and row 3 is plane 4.
    const std::vector<int> models{kAirliner, kAirliner, kSupersonic, kFreighter,
                                  kAirliner, kAirliner, kAirliner,   kAirliner};
    g.planeCount[0] = static_cast<int>(models.size());
    for (std::size_t k = 0; k < models.size(); ++k) {
      const AircraftModel& m = g.aircraftModels[static_cast<std::size_t>(models[k])];
      // Ids run from 11, so the first two aircraft are sent as 11 and 12. A model without classes
      // gets its whole capacity in the first seat field; the others get 150, 12 and 0, and that
      // empty first class is why the third fare is expected to be 0. A routeId of -1 means the
      // aircraft is on no route.
      g.planes[0][k] = PlaneRecord{
          .id = static_cast<int>(k) + 11,
          .model = models[k],
          .value = 1000,
          .lifespan = 200,
          .satisfaction = 700,
          .seats = {m.classCount == 0 ? m.maxSeats : 150, m.classCount == 0 ? 0 : 12, 0},
          .routeId = -1,
          .range = m.range,
          .speed = m.cruiseSpeed};
    }
    // Twenty slots held and two used leave 18 free in each of these cities, the cap expected on
    // the schedule step. Tests that need a full or nearly full airport raise slotsUsed before they
    // mark the pair.
    for (int city : {kNewYork, kLondon, kManchester}) {
      g.myAirports[city][0] = AirportPresence{
          .slotsHeld = 20, .slotsUsed = 2, .counters = 1, .counterUsage = 30, .offices = 1};
    }
    // The open route has index 0 and id 4, so a new one must come out at index 1 with id 5. Its
    // cities are none of the three above, which keeps the tested pairs new.
    g.routeCount[0] = 1;
    g.routes[0][0] = RouteRecord{.id = 4, .city0 = 51, .city1 = 17};
    root->loadGameMainVC();
    root->showGameMainVC(1);
    runFor(1);
    main = root->gameMain();
    ASSERT_NE(main, nullptr);
  }

  // Leaves the wizard at the overview with its request for the airlines possibly still unanswered.
  // Running the frames is up to the caller, through step() or settled().
  void markPair(int a, int b, int classify) {
    global().routeCities = {a, b};
    global().routeAirports = {0, 0};
    // No frame runs here: the overview's request may be answered in the first one.
    main->SelectRouteType(classify);
  }
  // Runs one frame so that a change of step has taken effect, then looks the step up. Callers
  // check the result for null before they use it. To see a step before any frame has run, call
  // main->subScreen directly, as the first test does with the overview.
  template <class Step>
  Step* step(SubScreen screen) {
    frames(1);
    return main->subScreen<Step>(screen);
  }
  // A step that closes itself on its answer lives until the wait is over.
  template <class Screen>
  bool settled(Screen& screen) {
    // The wait reads the screen again and again, so the object has to outlive its own closing.
    // This hold ends on return: where the step may close even earlier, while yes() runs its
    // frames, the test keeps a pointer of its own.
    const std::shared_ptr<Node> keep = screen.self();
    return waitFor([&] { return screen.pendingRequests() == 0; });
  }
  // A passenger route from New York to London, alone on its pair, at its aircraft step.
  SelectPlanes* toTheAircraft() {
    // The leading 0 is the number of airlines on the pair. Failure is returned as null because
    // gtest's ASSERT macros need a function that returns void; the callers assert the result
    // instead.
    server->answer(kCompetitors, "0` load_competitor_ok");
    markPair(kNewYork, kLondon, kClassifyPassenger);
    auto* overview = step<MakeRoute>(SubScreen::MakeRoute);
    if (overview == nullptr || !settled(*overview)) return nullptr;
    main->OpenRouteFromMakeRoute();
    return step<SelectPlanes>(SubScreen::SelectPlanes);
  }
  // Checks that the expected box is up, then answers Yes. A failed ASSERT leaves this helper but
  // not the test that called it. One frame follows the answer, so a request it sent may still be
  // pending, and callers wait for that with settled().
  void yes(int id) {
    ASSERT_EQ(shownBox(), id);
    frames(10);
    global().messageId = static_cast<MessageId>(id);
    sceneMessageBox()->Yes(nullptr);
    frames(1);
  }
  // The thirty frames after Quit give whatever follows the notice time to appear. The cargo test
  // depends on it: its confirmation must already be showing when yes() looks for it.
  void closeNotice(int id) {
    ASSERT_EQ(shownBox(), id);
    frames(10);
    sceneMessageBox()->Quit(nullptr);
    frames(30);
  }

  GameMain* main = nullptr;
};

TEST_F(RouteWizardTest, APassengerRouteOpensWithItsFaresServicesMealsAndDutyFree) {
  // Answered late, so that the overview is seen before the airlines on the pair are known.
  server->answer(kCompetitors, [](const SeenRequest&) {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // Fields are separated by backticks: the number of airlines, the record of the one airline,
    // and the status word at the end. The leading 1 becomes the label "1 Company".
    return std::string(
        "1` Nordic Jet` viking` 0` 0` 96` -1` -1` -1` -1` 14` 540` 1350` 0` 71` 83` "
        "9120` 412` load_competitor_ok");
  });
  server->answer(kAddRoute, "add_route_ok");
  markPair(kNewYork, kLondon, kClassifyPassenger);
  Global& g = global();
  // No frame has run yet, so both flags must have been set within SelectRouteType itself.
  EXPECT_TRUE(g.makingNewRoute);
  EXPECT_FALSE(g.mapInputEnabled);
  auto* overview = main->subScreen<MakeRoute>(SubScreen::MakeRoute);
  ASSERT_NE(overview, nullptr);
  EXPECT_FALSE(overview->openButton->isEnabled()) << "until the airlines on the pair are known";
  ASSERT_TRUE(settled(*overview));
  ASSERT_EQ(sentTo(kCompetitors).size(), 1u);
  EXPECT_EQ(sentTo(kCompetitors)[0].body, "userid=mina&passwd=pw&classify=0&city0=403&city1=397");
  EXPECT_TRUE(overview->openButton->isEnabled());
  EXPECT_EQ(overview->eligiblePlaneCount, 7) << "all but the freighter";
  EXPECT_EQ(overview->eligiblePlaneText, "   A320, A320 and more...") << "each step adds its blank";
  EXPECT_EQ(overview->airlinesLabel->string(), "1 Company");
  EXPECT_FALSE(overview->codeShareButton->isVisible());

  main->OpenRouteFromMakeRoute();
  auto* planes = step<SelectPlanes>(SubScreen::SelectPlanes);
  ASSERT_NE(planes, nullptr);
  EXPECT_EQ(main->subScreen(SubScreen::MakeRoute), nullptr);
  EXPECT_TRUE(g.singlePlaneMode);
  // The new record is prepared at index 1, behind the one open route, before the server is asked,
  // and its id is 4 + 1. The route count stays at 1 until the server agrees, as the refused cargo
  // request shows.
  EXPECT_EQ(g.currentRoute, 1);
  EXPECT_EQ(g.routes[0][1].id, 5) << "the id the new route will take";
  EXPECT_FALSE(planes->backButton->isVisible());
  EXPECT_FALSE(planes->nextButton->isEnabled());
  // The second argument is where in the row the tap falls: 20 hits the box that picks the
  // aircraft, while 200, tried in the supersonic test, lies beside it.
  planes->tapRow(0, 20);
  planes->tapRow(1, 20);
  EXPECT_EQ(g.routePlaneCount, 2);
  EXPECT_TRUE(planes->nextButton->isEnabled());
  planes->Next();

  auto* fares = step<OpenRoute>(SubScreen::OpenRoute);
  ASSERT_NE(fares, nullptr);
  const int distance = getDistance(g, kNewYork, kLondon);
  const float speed = g.planes[0][0].speed;
  // Both ends have 20 - 2 = 18 slots free. The other cap is what two aircraft can fly over this
  // distance, and the schedule starts at the lower of the two.
  EXPECT_EQ(fares->slotCap, 18);
  EXPECT_EQ(fares->planeCap, 2 * getMaxScheduleForDistance(distance, speed));
  EXPECT_EQ(g.routeSchedule, std::min(18, fares->planeCap));
  const auto defaults = getDefaultFares(getBasicFare(g, kNewYork, kLondon, 0));
  EXPECT_EQ(g.routeFares, (std::array<std::int32_t, 3>{defaults[0], defaults[1], 0}))
      << "no first class on board";
  // The two values are read back after these steps because the expected request body and London's
  // slot count are built from them.
  fares->MinusPlusRepeat(OpenRoute::kEconomyPlus);
  fares->MinusPlusRepeat(OpenRoute::kScheduleMinus);
  const std::int32_t economy = g.routeFares[0];
  const std::int32_t schedule = g.routeSchedule;
  EXPECT_EQ(economy, defaults[0] + 1);
  fares->NextAction();
  // The notice is expected when the slots, not the aircraft, hold the schedule down. Which cap is
  // lower depends on the distance and speed, so the test compares them first.
  if (fares->slotCap < fares->planeCap) closeNotice(MSG_MORE_FLIGHTS_POSSIBLE);

  auto* service = step<SelectService>(SubScreen::SelectService);
  ASSERT_NE(service, nullptr);
  // Services are bits of one number: 1 and 3 here, and duty-free as bit 0 once its box is
  // confirmed. Together they make 0b1011, sent as cabin_service=11.
  service->selectServiceAction(1);
  service->selectServiceAction(3);
  EXPECT_FLOAT_EQ(service->cabinServiceCost, 12.0f);
  service->SelectDutyFree();
  yes(MSG_CONFIRM_DUTY_FREE);
  EXPECT_TRUE(service->serviceChosen[0]);
  EXPECT_EQ(g.credits, 3) << "the credit goes with the route";
  // Slot 0 gets meal 7 through the opened menu; slot 3 gets meal 10 by setting mealSlot and
  // calling the step itself. The packed {7, 0, 0, 10, 0, 0} below shows that both landed in their
  // own slots.
  service->Menu(0);
  frames(10);
  ASSERT_NE(service->selectMenu(), nullptr);
  service->selectMenu()->SelectFood(7);
  service->mealSlot = 3;
  service->SelectFood(10);
  EXPECT_EQ(service->mealCost, 8 + 12);
  // The step closes on its answer, which may come while the box is answered.
  const std::shared_ptr<Node> keepService = service->self();
  service->Next();
  yes(MSG_CONFIRM_OPEN_ROUTE);
  ASSERT_TRUE(settled(*service));

  ASSERT_EQ(sentTo(kAddRoute).size(), 1u);
  const std::int32_t meal = packMeals({7, 0, 0, 10, 0, 0});
  const auto km = static_cast<float>(distance);
  const std::int32_t services = 0b1011;
  const std::int32_t mealCost = 20;
  // The expected cost and level come from the same rule functions the game has, so this checks the
  // inputs and the sending, not the formulas.
  const std::int32_t cost = getServiceCost(mealCost, getCabinServiceCost(services));
  const std::int32_t level =
      getServiceLevel(getServiceScore(services, km), getMealScore(mealCost, getMealNorm(km)));
  // Aircraft go by id, with -1 in the three empty places. The whole body is compared, so the order
  // of the fields counts too.
  EXPECT_EQ(sentTo(kAddRoute)[0].body,
            "userid=mina&passwd=pw&classify=0&city0=403&city1=397&airport0=0&airport1=0&"
            "plane0=11&plane1=12&plane2=-1&plane3=-1&plane4=-1&e_fare=" +
                std::to_string(economy) + "&b_fare=" + std::to_string(defaults[1]) +
                "&f_fare=0&schedule=" + std::to_string(schedule) + "&cabin_service=11&meal=" +
                std::to_string(meal) + "&service_cost=" + std::to_string(cost) +
                "&service_level=" + std::to_string(level));
  EXPECT_EQ(g.routeCount[0], 2);
  EXPECT_EQ(g.routes[0][1].serviceLevel, level);
  EXPECT_EQ(g.planes[0][1].routeId, 5);
  EXPECT_EQ(g.myAirports[kLondon][0].slotsUsed, 2 + schedule);
  EXPECT_EQ(g.credits, 2) << "duty-free's credit";
  EXPECT_EQ(main->subScreen(SubScreen::SelectService), nullptr);
  auto* opened = step<EndMakeRoute>(SubScreen::EndMakeRoute);
  ASSERT_NE(opened, nullptr);
  EXPECT_EQ(opened->routeLabel->string(), "New York - London");
  main->OkFromEndMakeRoute();
  frames(1);
  EXPECT_EQ(main->subScreen(SubScreen::EndMakeRoute), nullptr);
  EXPECT_TRUE(g.mapInputEnabled);
  EXPECT_FALSE(g.makingNewRoute);
}

// The aircraft step's help page comes back once the upgrade centre or the renovated cabin's seat
// screen, each with its own page, has gone.
TEST_F(RouteWizardTest, HelpIsTheAircraftStepsAgainAfterAnUpgradeOrARenovation) {
  server->answer("RU_Dodove/plane/renovate_plane_2.php", "renovate_ok");
  SelectPlanes* planes = toTheAircraft();
  ASSERT_NE(planes, nullptr);
  Global& g = global();
  EXPECT_EQ(g.helpTopic, SelectPlanes::kHelpTopic);
  CabinWizard& wizard = planes->cabinWizard();

  // No row has been tapped, so the upgrade centre and the renovation must both open without an
  // aircraft picked for the route.
  planes->Upgrade();
  runFor(0.3f);
  ASSERT_NE(wizard.upgradePlane(), nullptr);
  EXPECT_NE(g.helpTopic, SelectPlanes::kHelpTopic) << "the upgrade centre's own page";
  wizard.upgradePlane()->Back();
  runFor(0.5f);
  EXPECT_EQ(wizard.upgradePlane(), nullptr);
  EXPECT_EQ(g.helpTopic, SelectPlanes::kHelpTopic) << "after the upgrade centre's Back";

  // A renovation passes two boxes: one before the class screen, one after the seat screen. The
  // request is sent after the second, and the seat screen goes once the closing notice is shut.
  planes->Renovation();
  yes(MSG_CONFIRM_RENOVATE_PLANE);
  runFor(0.3f);
  ASSERT_NE(wizard.setClass(), nullptr);
  wizard.setClass()->Next();
  runFor(0.3f);
  ASSERT_NE(wizard.selectSeat(), nullptr);
  EXPECT_NE(g.helpTopic, SelectPlanes::kHelpTopic) << "the seat screen's own page";
  wizard.selectSeat()->Next();
  yes(MSG_CONFIRM_START_RENOVATION);
  ASSERT_TRUE(settled(*wizard.selectSeat()));
  ASSERT_EQ(sentTo("RU_Dodove/plane/renovate_plane_2.php").size(), 1u);
  frames(20);
  closeNotice(MSG_RENOVATION_DONE);
  EXPECT_EQ(wizard.selectSeat(), nullptr);
  EXPECT_EQ(g.helpTopic, SelectPlanes::kHelpTopic) << "after the renovation";
}

TEST_F(RouteWizardTest, AFailedRequestKeepsOpenRouteOffAndAnAirportIconEndsTheWizard) {
  server->answer(kCompetitors, "broken");
  Global& g = global();
  // London is filled up before the pair is marked, yet the labels are checked after the second,
  // good reply: the first one fails, and the button is then off for want of data.
  g.myAirports[kLondon][0].slotsUsed = 20;
  g.myAirports[kLondon][0].counterUsage = 100;
  markPair(kNewYork, kLondon, kClassifyPassenger);
  auto* overview = step<MakeRoute>(SubScreen::MakeRoute);
  ASSERT_NE(overview, nullptr);
  ASSERT_TRUE(settled(*overview));
  frames(30);
  EXPECT_EQ(shownBox(), MSG_COMMUNICATION_ERROR);
  showMessageVC(false, false);
  EXPECT_FALSE(overview->openButton->isEnabled());

  // With the reply the checks run: London has no free slot and its counters are full.
  server->answer(kCompetitors, "0` load_competitor_ok");
  // The same overview asks again, with no new pair marked. The button stays off this time because
  // of London's slots and counters.
  overview->requestCompetitorData();
  ASSERT_TRUE(settled(*overview));
  EXPECT_FALSE(overview->openButton->isEnabled());
  EXPECT_EQ(overview->valueLabels[MakeRoute::kSlotB]->string(), "NO");
  EXPECT_EQ(overview->valueLabels[MakeRoute::kCounterB]->string(), "100%");
  EXPECT_TRUE(overview->icons[MakeRoute::kSlotB]->isEnabled());
  EXPECT_FALSE(overview->icons[MakeRoute::kSlotA]->isEnabled());
  EXPECT_FALSE(overview->competitorButton->isVisible());

  // The icon of the failed check is a way out to the airport concerned. Slot B belongs to the
  // second city of the pair, hence London as the selected city.
  overview->SelectIcon(overview->icons[MakeRoute::kSlotB]);
  frames(1);
  EXPECT_EQ(main->subScreen(SubScreen::MakeRoute), nullptr);
  EXPECT_NE(main->subScreen(SubScreen::AirportVC), nullptr);
  EXPECT_EQ(g.selectedCity, kLondon);
  EXPECT_FALSE(g.makingNewRoute) << "the abandoned pair is no route being opened";
}

TEST_F(RouteWizardTest, TheSupersonicAircraftFliesAloneAndFiveAreTheMost) {
  auto* planes = toTheAircraft();
  ASSERT_NE(planes, nullptr);
  Global& g = global();
  ASSERT_EQ(planes->candidates.size(), 7u) << "all but the freighter";
  const int supersonicRow = 2;
  ASSERT_EQ(g.planes[0][planes->candidates[supersonicRow]].model, kSupersonic);
  planes->tapRow(0, 20);
  planes->tapRow(1, 20);
  // The rule works in both directions: the supersonic aircraft pushes out the two already picked,
  // and an airliner tapped afterwards pushes out the supersonic one. Each time the newly tapped
  // aircraft stays and a box tells the player.
  planes->tapRow(supersonicRow, 20);
  EXPECT_EQ(shownBox(), MSG_CONCORDE_OTHERS_REMOVED);
  showMessageVC(false, false);
  EXPECT_EQ(g.routePlaneCount, 1);
  EXPECT_EQ(g.routePlanes[0], planes->candidates[supersonicRow]);
  planes->tapRow(3, 20);
  EXPECT_EQ(shownBox(), MSG_CONCORDE_REMOVED);
  showMessageVC(false, false);
  EXPECT_EQ(g.routePlanes, (std::array<std::int32_t, 5>{planes->candidates[3], -1, -1, -1, -1}));
  // Row 3 is still picked, so these four make five, the most a route takes.
  for (int row : {4, 5, 6, 0}) planes->tapRow(row, 20);
  EXPECT_EQ(g.routePlaneCount, 5);
  planes->tapRow(1, 20);
  EXPECT_EQ(g.routePlaneCount, 5) << "a sixth is not taken";
  planes->tapRow(1, 200);
  EXPECT_EQ(g.routePlaneCount, 5) << "a tap beside the box only shows the aircraft";
  EXPECT_EQ(g.currentPlaneIndex, planes->candidates[1]);
  // Tapping a picked row again removes it; these are the five rows picked above, in the order they
  // were added.
  for (int row : {3, 4, 5, 6, 0}) planes->tapRow(row, 20);
  EXPECT_EQ(g.routePlaneCount, 0);
  EXPECT_FALSE(planes->nextButton->isEnabled());
  planes->Cancel();
  frames(1);
  EXPECT_EQ(main->subScreen(SubScreen::SelectPlanes), nullptr);
  EXPECT_FALSE(g.makingNewRoute);
  EXPECT_TRUE(g.mapInputEnabled);
}

TEST_F(RouteWizardTest, ACargoRouteIsConfirmedOnTheScheduleStepAndOpensThere) {
  server->answer(kCompetitors, "0` load_competitor_ok");
  server->answer(kAddRoute, "Sorry. Now the turn over process is on going.");
  Global& g = global();
  // SetUp gives no city a cargo storage, so both ends of the cargo pair get one here.
  for (int city : {kLondon, kManchester}) g.myAirports[city][0].cargoStorage = 1;
  g.myAirports[kManchester][0].slotsUsed = 18;  // two free: fewer than the freighter flies
  markPair(kLondon, kManchester, kClassifyCargo);
  auto* overview = step<MakeRoute>(SubScreen::MakeRoute);
  ASSERT_TRUE(settled(*overview));
  EXPECT_EQ(overview->eligiblePlaneText, " A300F4-200");
  EXPECT_TRUE(overview->openButton->isEnabled());
  main->OpenRouteFromMakeRoute();
  auto* planes = step<SelectPlanes>(SubScreen::SelectPlanes);
  ASSERT_EQ(planes->candidates.size(), 1u);
  EXPECT_FALSE(planes->renovationButton->isVisible()) << "no cabin to renovate";
  planes->tapRow(0, 20);
  planes->Next();
  auto* fares = step<OpenRoute>(SubScreen::OpenRoute);
  ASSERT_NE(fares, nullptr);
  EXPECT_EQ(fares->slotCap, 2);
  EXPECT_EQ(g.routeSchedule, 2);
  // The last argument is the classify value, 1 for cargo. A cargo route starts at the basic fare
  // itself, without the step through getDefaultFares that passenger fares take.
  EXPECT_EQ(g.routeFares[0], getBasicFare(g, kLondon, kManchester, 1));
  EXPECT_EQ(fares->stepEnabled(OpenRoute::kSchedulePlus), false);
  // On a cargo route this step is the last: the notice about the slots comes first, then the
  // confirmation, then the request, with no service step between.
  fares->NextAction();
  closeNotice(MSG_MORE_FLIGHTS_POSSIBLE);
  yes(MSG_CONFIRM_OPEN_ROUTE);
  ASSERT_TRUE(settled(*fares));
  frames(30);
  EXPECT_EQ(shownBox(), MSG_TURNOVER_RUNNING);
  showMessageVC(false, false);
  // A refused request leaves the count and the freighter as they were and the step open, so the
  // same step can send it again.
  EXPECT_EQ(g.routeCount[0], 1) << "nothing changes";
  EXPECT_EQ(g.planes[0][3].routeId, -1);

  server->answer(kAddRoute, "add_route_ok");
  // The step closes on its answer, which may come while the box is answered.
  const std::shared_ptr<Node> keepFares = fares->self();
  fares->NextAction();
  closeNotice(MSG_MORE_FLIGHTS_POSSIBLE);
  yes(MSG_CONFIRM_OPEN_ROUTE);
  ASSERT_TRUE(settled(*fares));
  // The second of the two requests is the one checked. Cargo has no other classes, services or
  // meals, so those fields go out as 0.
  EXPECT_NE(sentTo(kAddRoute).back().body.find("&b_fare=0&f_fare=0&schedule=2&cabin_service=0&"
                                               "meal=0&service_cost=0&service_level=0"),
            std::string::npos);
  EXPECT_EQ(g.routeCount[0], 2);
  EXPECT_EQ(g.routes[0][1].classify, 1);
  EXPECT_EQ(g.planes[0][3].routeId, 5);
  frames(1);
  EXPECT_EQ(main->subScreen(SubScreen::OpenRoute), nullptr);
  EXPECT_NE(main->subScreen(SubScreen::EndMakeRoute), nullptr);
}

}  // namespace
TEST_F(RouteWizardTest, AHeldStepButtonRepeatsAfterHalfASecondThenEveryTwentiethUntilLeft) {
  auto* planes = toTheAircraft();
  ASSERT_NE(planes, nullptr);
  planes->tapRow(0, 20);
  planes->Next();
  auto* fares = step<OpenRoute>(SubScreen::OpenRoute);
  ASSERT_NE(fares, nullptr);
  Global& g = global();
  const std::int32_t start = g.routeFares[0];
  constexpr float kTick = 0.005f;
  // Adding 0.5 rounds to the nearest frame, so a quotient just under a whole number is not cut
  // short: 0.45 s becomes 90 frames of 5 ms.
  auto after = [&](float seconds) { frames(static_cast<int>(seconds / kTick + 0.5f), kTick); };

  Touch finger;
  finger.location = finger.startLocation = Vec2(936, 260);  // economy plus
  fares->touchBegan(finger);
  EXPECT_EQ(g.routeFares[0], start + 1) << "one step at once";
  // The checks fall between the repeats, not on them. At 0.45 s nothing has been added, at 0.525 s
  // the repeat of 0.5 s has, and at 0.625 s those of 0.55 s and 0.6 s too: start + 1, + 2, + 4.
  after(0.45f);
  EXPECT_EQ(g.routeFares[0], start + 1);
  after(0.075f);
  EXPECT_EQ(g.routeFares[0], start + 2) << "the next after half a second";
  after(0.1f);
  EXPECT_EQ(g.routeFares[0], start + 4) << "then one every 0.05 s";

  finger.location = Vec2(600, 400);
  fares->touchMoved(finger);
  // Read after the move, so the half second that follows, long enough for ten repeats, must add
  // nothing.
  const std::int32_t left = g.routeFares[0];
  after(0.5f);
  EXPECT_EQ(g.routeFares[0], left) << "leaving the button stops it";
  fares->touchEnded(finger);
  EXPECT_EQ(fares->repeatTag, 0);
  EXPECT_FALSE(fares->slidersFollow);
}

}  // namespace vantorra
