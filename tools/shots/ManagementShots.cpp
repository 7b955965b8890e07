// The company's desk: the management report, the month's statement, the history graphs, staff,
// investment and the fuel purchase, for an airline in its seventh year.
#include <cmath>
#include <memory>

#include "ShotCatalogue.h"
#include "ShotMap.h"
#include "company/Financial.h"
#include "company/GraphVC.h"
#include "company/Human.h"
#include "company/Investment.h"
#include "company/PurchaseOil.h"
#include "company/Report.h"
#include "core/state/Global.h"
#include "engine/Scene.h"
#include "engine/SpriteFrameCache.h"
#include "main/Money.h"

namespace vantorra {
namespace {

// Pairs of city indices, used below for the routes as well as for the airports' slots.
constexpr int kRouteCities[][2] = {{397, 128}, {397, 51},  {128, 300}, {51, 210}, {300, 17},
                                   {17, 397},  {210, 128}, {88, 397},  {51, 88},  {300, 210}};

// An airline of 1966 with 14 aircraft on 10 routes, fuel in its tanks and a good month behind it.
Global& airline() {
  // Changes the shared world in place, so each shot calls this before it creates its screen and
  // makes its own changes after it.
  Global& g = useShotWorld();
  SpriteFrameCache::instance().addSpriteFramesWithFile("Image/Logo/logo.plist");
  g.viewedCompany = 0;
  g.companyIds = {5, 0};
  g.companyNames = {"Polaris Air", ""};
  g.logoIds = {37, 0};
  g.credits = 42;
  g.serverNow = 20240612205900;
  g.nextTurnTime = 20240612221500;
  g.currentTurn = 79;
  g.cash = 186'420;
  g.companyValue[0] = 412'870;
  g.airportValue = 40'000;
  g.fuelSavings = 1'240;
  g.maintenanceSavings = 860;
  g.fuelHeld = 45.5f;
  g.fuelAvgPrice = 71;
  g.adLevel = 2;
  g.customerServiceLevel = 3;
  g.salaryLevel = 2;
  g.employeeLevel = 2;
  g.expectedSalaryLevel = 3;
  g.nameValues[0] = 42.7f;
  g.serviceIndexes[0] = 36.4f;
  g.planeCount[0] = 14;
  const int models[] = {12, 40, 77, 95, 101, 60, 12, 40, 77, 12, 95, 60, 101, 40};
  for (int i = 0; i < 14; ++i) {
    PlaneRecord& p = g.planes[0][i];
    // Assigning a whole record clears whatever the slot held before. Values rise by 700 per
    // aircraft, so index 3 is worth 11'100; index 5 is the exception with a value of 0.
    p = PlaneRecord{.id = i + 1, .model = models[i], .value = i == 5 ? 0 : 9'000 + 700 * i};
    const AircraftModel& m = g.aircraftModels[p.model];
    p.speed = m.cruiseSpeed;
    // Speed and seats come from the model's own data, with the full seat count in the first entry.
    p.seats = {m.maxSeats, 0, 0};
  }
  g.routeCount[0] = 10;
  for (int i = 0; i < 10; ++i) {
    RouteRecord& r = g.routes[0][i];
    r = RouteRecord{.id = i + 1, .classify = i == 9 ? 1 : 0};
    r.city0 = kRouteCities[i][0];
    r.city1 = kRouteCities[i][1];
    r.schedule = 14;
    // Ids start at 1, and 0 marks an empty place. Routes 0 to 3 get a second aircraft, such as 1
    // and 11 on route 0 or 4 and 14 on route 3; the other six fly one, so all 14 aircraft are used
    // once.
    r.planeIds = {1 + i, i < 4 ? 11 + i : 0, 0, 0, 0};
  }
  // Clearing comes first, or holdings already in the world would mix with those set below.
  for (auto& city : g.myAirports) city = {};
  for (int i = 0; i < 10; ++i) {
    // Slots are assigned, not added up, so the last route to name a city decides: city 397 gets 20
    // from route 0 and ends with 14 from route 7.
    g.myAirports[kRouteCities[i][0]][0].slotsHeld = 20;
    g.myAirports[kRouteCities[i][1]][0].slotsHeld = 14;
  }
  g.myAirports[397][0].fuelTanks = 2;
  g.myAirports[128][0].fuelTanks = 1;
  g.myAirports[397][0].maintenanceDepot = 1;
  g.myAirports[397][0].hotel = 1;
  g.myAirports[128][0].travelAgency = 1;
  g.cities[397].hotelPrice = 12'000;
  g.cities[128].travelAgencyPrice = 6'500;

  // Index 0 is the latest month and higher indices lie further back. The company's own series are
  // 0 from index 40 on, while the traveler index and the fuel price cover every month.
  for (std::size_t i = 0; i < kHistoryMonths; ++i) {
    const double age = static_cast<double>(i);  // months before the last closed one
    const bool founded = i < 40;                // three years and four months old
    const double wave = std::sin(age * 0.45);
    // A straight decline into the past with a wave on top. Month 0 gives exactly 412'870, matching
    // companyValue; month 10 gives 412'870 - 82'000 - 5'865, about 325'000.
    g.companyValueHistory[i] =
        founded ? static_cast<std::int32_t>(412'870 - age * 8'200 + wave * 6'000) : 0;
    g.passengerHistory[i] =
        founded ? static_cast<std::int32_t>(284'300 - age * 5'900 + wave * 9'000) : 0;
    g.cargoHistory[i] = founded ? static_cast<std::int32_t>(6'420 - age * 120 + wave * 400) : 0;
    // Multiplying by 10, rounding and dividing again keeps one decimal: month 1 gives 111.19,
    // stored as 111.2.
    g.travelerIndexHistory[i] = static_cast<float>(std::round((111.4 - age * 0.21) * 10) / 10);
    g.fuelPriceHistory[i] =
        static_cast<float>(std::round((96 + 4 * std::sin(age * 0.7) - age * 0.05) * 10) / 10);
  }
  g.travelerIndexHistory[0] = 111.4f;
  g.travelerIndexHistory[1] = 111.2f;
  // These must follow the loop, which would leave 96.0 and 98.5 here. The fixed figures make the
  // price fall by 1.8 in the latest month.
  g.fuelPriceHistory[0] = 95.3f;
  g.fuelPriceHistory[1] = 97.1f;
  // One row per statement line, in the order of lastMonthStatement; the second figure may be
  // negative, and some rows are zero.
  const std::int32_t lines[kStatementLines][2] = {
      {48'210, 2'140}, {6'380, -420}, {1'520, 0},   {0, 0},     {11'460, 380},
      {14'930, 1'210}, {1'870, 0},    {6'300, 120}, {2'480, 0}, {1'940, 60},
      {3'120, -140},   {1'650, 0},    {0, 0}};
  for (std::size_t k = 0; k < kStatementLines; ++k) {
    g.lastMonthStatement[k] = {lines[k][0], lines[k][1]};
  }
  g.aircraftSalesIncome = 0;
  g.aircraftPurchaseCost = 18'400;
  return g;
}

// The screen over the map, under the status bar as the hub shows it.
template <class Screen>
std::shared_ptr<Scene> over(std::shared_ptr<Screen> screen) {
  // Expects a screen already set up, since it only adds the map below and the bar above.
  auto scene = Scene::create();
  addMapTiles(*scene, 0);
  screen->fadeIn(0.1f);
  scene->addChild(screen);
  scene->addChild(Money::create(), Money::kZOrder, TAG_MONEY_BAR);
  return scene;
}

std::shared_ptr<Scene> report() {
  airline();
  return over(Report::create());
}

std::shared_ptr<Scene> statement() {
  airline();
  auto report = Report::create();
  // Loading comes before showing; the report is handed to over() with the statement already open.
  report->loadFinancialVC();
  report->showFinancialVC(1);
  return over(report);
}

std::shared_ptr<Scene> graph(int kind) {
  // The kind is stored in the shared state before the report and its graph are created.
  airline().graphKind = kind;
  auto report = Report::create();
  report->loadGraphVC();
  report->showGraphVC(1);
  return over(report);
}

std::shared_ptr<Scene> staff() {
  airline();
  return over(Human::create());
}

std::shared_ptr<Scene> investment(bool tanks) {
  Global& g = airline();
  // Empties the two cities that airline() gives tanks, 397 and 128. A tank added to another city
  // there must be cleared here too, or this shot would still have tanks.
  if (!tanks) {
    g.myAirports[397][0].fuelTanks = 0;
    g.myAirports[128][0].fuelTanks = 0;
  }
  return over(Investment::create());
}

std::shared_ptr<Scene> fuel() {
  airline();
  auto investment = Investment::create();
  investment->loadPurchaseOilVC();
  investment->showPurchaseOilVC(1);
  // The amount is written straight into the field, so updateView has to follow for the screen to
  // show it. The purchase panel is reached through its owner, after it has been loaded and shown.
  investment->purchaseOil()->amount = 8;
  investment->purchaseOil()->updateView();
  return over(investment);
}

// Builders without parameters are registered directly; the others are wrapped to fix their
// argument, such as graph kind 0 or 4.
const ShotRegistrar kShots[] = {
    ShotRegistrar{Shot{"Report", report}},
    ShotRegistrar{Shot{"Financial", statement}},
    ShotRegistrar{Shot{"GraphVC-value", [] { return graph(0); }}},
    ShotRegistrar{Shot{"GraphVC-fuel", [] { return graph(4); }}},
    ShotRegistrar{Shot{"Human", staff}},
    ShotRegistrar{Shot{"Investment", [] { return investment(true); }}},
    ShotRegistrar{Shot{"Investment-notanks", [] { return investment(false); }}},
    ShotRegistrar{Shot{"PurchaseOil", fuel}},
};

}  // namespace
}  // namespace vantorra
