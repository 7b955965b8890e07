// The airport screen at several levels and hours, in motion, and its pop-ups.
#include <memory>
#include <string>

#include "ShotCatalogue.h"
#include "airports/AirportVC.h"
#include "airports/FacilityVC.h"
#include "airports/OfficeVC.h"
#include "airports/SlotVC.h"
#include "airports/SubBizVC.h"
#include "core/state/Global.h"
#include "engine/Node.h"
#include "engine/Scene.h"

namespace vantorra {
namespace {

// Builds the airport screen of one city in many states: level, hour, owner, background and the
// company's presence. An entry describes its state in a Setting; hubShot() stores it in a Shot,
// and when that is run hubWith() has airport() write the state into the shared Global, then
// creates the screen and may open a pop-up on it. The state must be complete before AirportVC is
// created.
constexpr int kCity = 397;

// Entries use designated initialisers, so they must name the fields in this order. The owned flag
// wins over national when the owner is chosen, but the banner looks at national alone, so an owned
// airport needs national = false to show one.
struct Setting {
  int place = 0;
  int level = 3;
  int style = 1;
  int background = 0;
  bool night = false;
  bool owned = false;    // by the player
  bool national = true;  // else another airline's
  bool richPresence = true;
};

// Writes everything the screen needs for one Setting, replacing the airport's record and the
// company's presence there.
Global& airport(const Setting& s) {
  Global& g = useShotAirline();
  g.currentTurn = 363;
  g.endTurn = 600;
  g.employeeLevel = 1;
  g.fuelHeld = 30;
  g.cities[kCity].businessLevel = 9;
  g.cities[kCity].tourLevel = 7;
  g.cities[kCity].hotelPrice = 12000;
  g.cities[kCity].limousinePrice = 4500;
  g.cities[kCity].travelAgencyPrice = 6800;
  g.tutorialMode = false;
  g.airportViewOpen = true;
  g.selectedCity = kCity;
  g.selectedAirport = s.place;
  // The city's clock: 14:00 or 02:00 at the airport, whatever its longitude.
  const float degrees = g.cities[kCity].longitude * 180 / 3.14159265f;
  // The longitude is stored in radians, hence the conversion. The zone is whole steps of 15
  // degrees, cut towards zero: -100 degrees gives -6.
  const int offset = static_cast<int>(degrees / 15);
  // Works back from the wanted local hour to the server's, whose clock is taken as 8 hours ahead
  // of zone 0. The 48 keeps the sum positive before the remainder. With offset 0, day gives 70 %
  // 24 = 22 and night gives 58 % 24 = 10.
  const int serverHour = ((s.night ? 2 : 14) - offset + 8 + 48) % 24;
  // The time is packed as year, month, day, hour, minute and second in decimal digits: hour 22
  // gives 20240612223000. The day stays the same even when the hour has wrapped.
  g.serverNow = 20240612000000 + serverHour * 10000 + 3000;
  const int index = kCity * 3 + s.place;
  AirportRecord& a = g.airports[index];
  // The record is reset before it is filled, so fields not set below keep their defaults instead
  // of values from before.
  a = AirportRecord{};
  a.level = s.level;
  a.style = s.style;
  a.backgroundImage = s.background;
  // Runways grow with every second level and stop at 3: level 0 gives 1, level 3 gives 2, and
  // levels 4 and above give 3.
  a.runways = std::min((s.level + 2) / 2, 3);
  // Capacity grows faster than use, so free slots remain at each level: 200 against 120 at level
  // 0, and 1250 against 750 at level 7.
  a.slotCapacity = 200 + 150 * s.level;
  a.slotsTaken = 120 + 90 * s.level;
  a.totalPassengers = 1'284'500 + 250'000 * s.level;
  a.totalCargo = 48'200 + 9'000 * s.level;
  a.totalRoutes = 14 + 6 * s.level;
  a.slotPrice = 12 + s.level;
  a.counterPrice = 40 + 5 * s.level;
  a.officePrice = 60 + 5 * s.level;
  a.loungePrice = 180;
  a.fuelTankPrice = 95;
  a.maintenancePrice = 320;
  a.cargoStoragePrice = 150;
  a.ownerCompanyId = s.owned ? 501 : s.national ? 0 : 777;
  g.airportOwnerNames[index] = s.owned ? "Skyline Air" : s.national ? "National" : "Nordic Jet";
  if (g.airportNames[index].empty()) g.airportNames[index] = g.cityNames[kCity] + " Intl";
  if (g.airportCodes[index].empty()) g.airportCodes[index] = "SKY";
  g.airportBanners[index] =
      s.national ? "" : "Fly through our new lounges: best transfers of the region!";
  AirportPresence& p = g.myAirports[kCity][s.place];
  // Cleared even when richPresence is false, which leaves the company with nothing at this
  // airport.
  p = AirportPresence{};
  if (s.richPresence) {
    p.slotsHeld = 60;
    p.slotsUsed = 48;
    p.slotsRequested = 5;
    p.counters = 3;
    p.counterUsage = 72.5f;
    p.offices = 2;
    p.officeUsage = 41;
    p.lounge = 1;
    // One tank more for every three levels, up to 3: level 3 gives 2, and level 7 gives 3.
    p.fuelTanks = std::min(3, 1 + s.level / 3);
    p.maintenanceDepot = 1;
    p.cargoStorage = 1;
    p.hotel = 1;
    p.hotelProfit = 1'250;
    p.travelAgency = 1;
    p.travelAgencyProfit = 480;
  }
  return g;
}

// The airport screen under a stand-in of the main screen, as the hub holds it.
std::shared_ptr<Scene> hubWith(const Setting& s, void (*open)(AirportVC&) = nullptr) {
  airport(s);
  auto scene = Scene::create();
  auto main = std::make_shared<Node>();
  main->setTag(TAG_MAIN_SCREEN);
  scene->addChild(main);
  auto hub = AirportVC::create();
  if (hub) {
    main->addChild(hub);
    // The pop-up is opened only once the hub hangs under the main node.
    if (open) open(*hub);
  }
  return scene;
}

// The Setting is captured by value, since the scene is built later, when the caller's argument is
// gone.
Shot hubShot(std::string name, Setting s, float settle = 0.5f, void (*open)(AirportVC&) = nullptr) {
  return Shot{std::move(name), [s, open] { return hubWith(s, open); }, settle};
}

// The motion entry waits 4 seconds where the others keep 0.5. The last five open a pop-up through
// the hub's own methods; the lounge one goes through Maintenance().
const ShotRegistrar kShots[] = {
    ShotRegistrar{hubShot("AirportVC", {.level = 3, .style = 1, .background = 0})},
    ShotRegistrar{hubShot("AirportVC-night", {.level = 5,
                                              .style = 0,
                                              .background = 8,
                                              .night = true,
                                              .owned = true,
                                              .national = false})},
    ShotRegistrar{hubShot("AirportVC-level0", {.place = 1,
                                               .level = 0,
                                               .style = 0,
                                               .background = 4,
                                               .national = false,
                                               .richPresence = false})},
    ShotRegistrar{
        hubShot("AirportVC-level7",
                {.level = 7, .style = 1, .background = 13, .owned = true, .national = false})},
    ShotRegistrar{hubShot("AirportVC-level7-night",
                          {.level = 7, .style = 0, .background = 5, .night = true})},
    ShotRegistrar{hubShot("AirportVC-motion", {.level = 4, .style = 1, .background = 3}, 4.0f)},
    ShotRegistrar{hubShot("AirportVC-slots", {.level = 3, .background = 2}, 0.5f,
                          [](AirportVC& hub) { hub.Slot(); })},
    ShotRegistrar{hubShot("AirportVC-counters", {.level = 3, .background = 6}, 0.5f,
                          [](AirportVC& hub) { hub.Counter(); })},
    ShotRegistrar{hubShot("AirportVC-fuel", {.level = 3, .background = 7, .night = true}, 0.5f,
                          [](AirportVC& hub) { hub.OilStorage(); })},
    ShotRegistrar{hubShot("AirportVC-lounge", {.level = 3, .background = 9}, 0.5f,
                          [](AirportVC& hub) { hub.Maintenance(); })},
    ShotRegistrar{hubShot("AirportVC-business", {.level = 3, .background = 11}, 0.5f,
                          [](AirportVC& hub) { hub.SubBiz(); })},
};

}  // namespace
}  // namespace vantorra
