// The airport lists, the airlines at an airport and the owner's, purchase, upgrade, renaming and
// founding forms, over believable holdings.
#include <array>
#include <memory>
#include <string>

#include "ShotCatalogue.h"
#include "airports/AirportList.h"
#include "airports/AirportUserListVC.h"
#include "airports/AirportVC.h"
#include "airports/BuildAirportVC.h"
#include "airports/BuyAirportVC.h"
#include "airports/ManageAirportVC.h"
#include "airports/SetAirportNameVC.h"
#include "airports/UpgradeAirportVC.h"
#include "airports/UserAirportListVC.h"
#include "core/state/Global.h"
#include "engine/MenuItemSprite.h"
#include "engine/Node.h"
#include "engine/Scene.h"

namespace vantorra {
namespace {

// Builds the scenes for the airport lists and the ownership forms on one set of holdings kept in
// the shared Global. Each entry at the end runs a lambda that calls listScene() for a screen
// standing alone, or hubWith() for a panel opened from the airport screen. Both write the state
// through holdings() before they create the screen, and later changes go on top of it. Panels that
// wait for a server get a canned reply through answer().
constexpr int kLondon = 397;

// The company at a dozen airports, owning three of them, one of them being upgraded.
Global& holdings() {
  Global& g = useShotAirline();
  g.nickname = "mina";
  g.employeeLevel = 1;
  g.serverNow = 20240612143000;
  g.listSorts = {};
  g.savedListSorts = {};
  // Each list goes back to its opening offset, whatever position was stored before.
  for (ListScrollState& s : g.listScrolls) s = {0, Vec2(0, kListOpensAtTop)};
  // All places are emptied first, so the rows of the table below are the only airports where the
  // company holds anything.
  for (auto& city : g.myAirports) city.fill(AirportPresence{});
  // One row of the company's holdings. The place is the index within its city, and city * 3 +
  // place is the index into the flat airport arrays.
  struct Held {
    int city, place, slots, used, requested, counters;
    float counterUsage;
    int offices;
    float officeUsage;
    int tanks, depot, lounge, hotel;
  };
  // The rows cover the edges as well as the middle: city 45 holds nothing and only requests 6
  // slots, city 120 has a negative request of -4, and London's place 1 uses all 24 slots it holds.
  const std::array<Held, 12> held{{{kLondon, 0, 60, 48, 5, 3, 72.5f, 2, 41, 2, 1, 1, 1},
                                   {kLondon, 1, 24, 24, 0, 1, 91, 1, 88, 0, 0, 0, 1},
                                   {12, 0, 18, 10, 0, 1, 35, 1, 20, 1, 0, 0, 0},
                                   {45, 0, 0, 0, 6, 0, 0, 0, 0, 0, 0, 0, 0},
                                   {88, 2, 40, 31, 0, 2, 66, 2, 59, 3, 1, 1, 0},
                                   {120, 0, 12, 12, -4, 1, 84, 1, 79, 0, 0, 0, 0},
                                   {150, 0, 30, 22, 0, 2, 48, 1, 33, 1, 0, 1, 1},
                                   {201, 1, 8, 6, 0, 1, 12, 0, 0, 0, 0, 0, 0},
                                   {260, 0, 52, 50, 10, 3, 95, 2, 90, 2, 1, 1, 0},
                                   {310, 0, 16, 9, 0, 1, 28, 1, 18, 0, 0, 0, 0},
                                   {355, 2, 20, 20, 0, 1, 70, 1, 61, 1, 0, 0, 1},
                                   {430, 0, 36, 27, 0, 2, 58, 2, 47, 1, 1, 0, 0}}};
  for (const Held& h : held) {
    AirportPresence& p = g.myAirports[h.city][h.place];
    p.slotsHeld = h.slots;
    p.slotsUsed = h.used;
    p.slotsRequested = h.requested;
    p.counters = h.counters;
    p.counterUsage = h.counterUsage;
    p.offices = h.offices;
    p.officeUsage = h.officeUsage;
    p.fuelTanks = h.tanks;
    p.maintenanceDepot = h.depot;
    p.lounge = h.lounge;
    p.hotel = h.hotel;
    // The table has no limousine column: the hotel value sets both.
    p.limousine = h.hotel;
    // London's place 1 is index 397 * 3 + 1 = 1192. A name that is already there is kept, and only
    // an empty one becomes the city's name with " Field".
    if (g.airportNames[h.city * 3 + h.place].empty())
      g.airportNames[h.city * 3 + h.place] = g.cityNames[h.city] + " Field";
  }
  // Company 501 first gives up whatever it owned, so it ends up with exactly the three airports
  // assigned below.
  for (AirportRecord& a : g.airports) {
    if (a.ownerCompanyId == 501) a.ownerCompanyId = 0;
  }
  struct Own {
    int index, level, capacity, taken, revenue;
  };
  // The indexes come to 1192, 266 and 781. The first two are also in the holdings table, but the
  // third is not: the company owns place 1 of city 260 while its slots are at place 0.
  for (const Own& o : {Own{kLondon * 3 + 1, 4, 800, 610, 4200},
                       Own{88 * 3 + 2, 6, 1100, 1010, 9800}, Own{260 * 3 + 1, 1, 350, 120, -300}}) {
    AirportRecord& a = g.airports[o.index];
    a.ownerCompanyId = 501;
    a.level = o.level;
    a.style = 1;
    a.backgroundImage = 3;
    a.slotCapacity = o.capacity;
    a.slotsTaken = o.taken;
    a.slotPrice = 6;
    a.counterPrice = 52;
    a.officePrice = 80;
    a.loungePrice = 120;
    a.cargoStoragePrice = 60;
    a.slotCostNext = 7;
    a.counterCostNext = 55;
    a.officeCostNext = 80;
    a.loungeCostNext = 144;
    a.warehouseCostNext = 40;
    a.slotRevenue = o.revenue;
    // The other revenues follow from the slot revenue by integer division: 9800 gives 3266 and
    // 2450, and the loss of -300 gives -100 and -75, so the third airport shows negative figures.
    a.counterRevenue = o.revenue / 3;
    a.officeRevenue = o.revenue / 4;
    a.loungeRevenue = 250;
    a.airportTaxRevenue = 600;
    g.airportOwnerNames[o.index] = "Skyline Air";
    g.airportBanners[o.index] = "Fly through our new lounges!";
    // The holdings loop has already named indexes 1192 and 266, so this fallback can only reach
    // 781.
    if (g.airportNames[o.index].empty()) g.airportNames[o.index] = "Skyline Gateway";
    g.airportCodes[o.index] = "SKG";
  }
  // The work under way is at city 88, place 2, which is one of the three owned airports. hubWith()
  // clears this countdown again.
  g.airportWorkSecondsLeft = 3600;
  g.airportWorkCity = 88;
  g.airportWorkAirport = 2;
  // The selected airport has to be one of the owned ones, because hubWith() opens the owner's
  // forms on this selection.
  g.selectedCity = kLondon;
  g.selectedAirport = 1;
  return g;
}

// Puts one screen under a node tagged as the main screen. The optional setUp runs after
// holdings(), so its values win, and before Screen::create(), so the screen is created with them
// in place. It is a plain function pointer, so a lambda passed here cannot capture anything.
template <class Screen>
std::shared_ptr<Scene> listScene(void (*setUp)(Global&) = nullptr) {
  Global& g = holdings();
  if (setUp) setUp(g);
  auto scene = Scene::create();
  auto main = std::make_shared<Node>();
  main->setTag(TAG_MAIN_SCREEN);
  scene->addChild(main);
  // If the screen cannot be created, the scene is still returned, with the empty main node in it.
  if (auto screen = Screen::create()) {
    screen->setOpacity(150);
    main->addChild(screen);
  }
  return scene;
}

// The airport screen of the owned London place with a pop-up over it.
std::shared_ptr<Scene> hubWith(void (*open)(AirportVC&)) {
  Global& g = holdings();
  g.airportWorkSecondsLeft = 0;
  auto scene = Scene::create();
  auto main = std::make_shared<Node>();
  main->setTag(TAG_MAIN_SCREEN);
  scene->addChild(main);
  if (auto hub = AirportVC::create()) {
    main->addChild(hub);
    // The hub is already attached to the main node when the pop-up is opened on it.
    open(*hub);
  }
  return scene;
}

// Plays the server's part for a panel. Pending replies are dropped first so that none competes
// with the canned one, and the tag is set before the reply is handed over, so that the reply is
// taken as the answer to that request. A null panel is skipped.
template <class Panel>
void answer(Panel* panel, int tag, const std::string& reply) {
  if (!panel) return;
  panel->dropPendingReplies();
  panel->showConnectingVC(0);
  panel->requestTag = tag;
  panel->responseFromServer(reply);
}

// The lambdas only describe the scenes: the Global is not touched until one of them is called.
const ShotRegistrar kShots[] = {
    ShotRegistrar{Shot{"AirportList", [] { return listScene<AirportList>(); }}},
    ShotRegistrar{Shot{"AirportList-businesses",
                       [] {
                         // The tab is not among the fields holdings() sets, so it is chosen before
                         // the scene is built and put back to 0 afterwards, or the next list would
                         // open on the businesses tab too.
                         Global::sharedGlobal().airportListIconTab = 1;
                         auto scene = listScene<AirportList>();
                         Global::sharedGlobal().airportListIconTab = 0;
                         return scene;
                       }}},
    ShotRegistrar{Shot{"UserAirportListVC", [] { return listScene<UserAirportListVC>(); }}},
    ShotRegistrar{Shot{"BuildAirportVC",
                       [] {
                         // Moves the selection from the owned London airport to place 1 of city
                         // 333, which is not among the company's holdings.
                         return listScene<BuildAirportVC>([](Global& g) {
                           g.selectedCity = 333;
                           g.selectedAirport = 1;
                           g.buildAirportCost = 55'000;
                           g.buildAirportCredits = 5;
                         });
                       }}},
    ShotRegistrar{Shot{"AirportUserListVC",
                       [] {
                         return hubWith([](AirportVC& hub) {
                           hub.AirportUserList();
                           // Fields are separated by a backtick and a space: first the number of
                           // airlines, 4, then four fields for each, and the status word last. The
                           // count must match the groups that follow.
                           answer(hub.userListPanel(), 0,
                                  "4` mina` Skyline Air` 60` 48` kai` Nordic Jet` 120` 97` "
                                  "lea` Aurelian Wings` 36` 30` tom` Coastal Hop` 12` 4` "
                                  "get_airport_users_ok");
                         });
                       }}},
    ShotRegistrar{Shot{"ManageAirportVC",
                       [] {
                         return hubWith([](AirportVC& hub) {
                           // AirportManagement() receives the button itself, so the tag must be
                           // set before the call. The purchase entry below uses the same handler
                           // with kBuy.
                           hub.manageButton->setTag(AirportVC::kManage);
                           hub.AirportManagement(hub.manageButton);
                         });
                       }}},
    ShotRegistrar{Shot{"UpgradeAirportVC",
                       [] {
                         return hubWith([](AirportVC& hub) {
                           hub.AirportUpgrade();
                           // The upgrade reply carries two numbers before the status word, while
                           // the purchase reply below carries four.
                           answer(hub.upgradePanel(), UpgradeAirportVC::kInfoTag,
                                  "100000` 950` get_airport_info_ok");
                         });
                       }}},
    ShotRegistrar{Shot{"SetAirportNameVC",
                       [] { return hubWith([](AirportVC& hub) { hub.SetAirportName(); }); }}},
    ShotRegistrar{Shot{"BuyAirportVC",
                       [] {
                         return hubWith([](AirportVC& hub) {
                           hub.manageButton->setTag(AirportVC::kBuy);
                           hub.AirportManagement(hub.manageButton);
                           answer(hub.buyPanel(), BuyAirportVC::kInfoTag,
                                  "125000` 800` 3` 8` get_airport_info_ok");
                         });
                       }}},
};

}  // namespace
}  // namespace vantorra
