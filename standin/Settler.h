#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

#include "core/state/Capacities.h"
#include "standin/Economy.h"
#include "standin/GameClock.h"
#include "standin/Rankings.h"

namespace vantorra::standin {

class Database;
class World;
struct Channel;

// One channel's month being settled: read whole, flown, booked and written back, in the caller's
// transaction. docs/SETTLEMENT.md gives the model. Its duties are split over files: reading
// (Settler.cpp), flying (SettlerFlying.cpp), the books (SettlerBooks.cpp) and writing the month
// back (SettlerWriting.cpp).
class Settler {
 public:
  Settler(Database& db, const World& world, const Channel& channel, Moment now);

  void run();

 private:
  using Place = std::pair<std::int32_t, std::int32_t>;  // city, place
  using Key = std::pair<std::int64_t, std::int32_t>;    // company, id

  // The statement's lines, incomes first.
  enum Line : std::size_t {
    kPassengerIncome,
    kCargoIncome,
    kCityBusinesses,
    kAirportProfit,
    kPersonnel,
    kFuel,
    kInvestment,
    kSlots,
    kOffices,
    kFacilities,
    kMaintenance,
    kLeases,
    kAlliance,
  };
  static constexpr std::size_t kFirstExpense = kPersonnel;

  // An aircraft taken out of service during the settlement.
  static constexpr std::int32_t kGone = 1 << 30;

  struct Holding {
    std::int32_t slots = 0;
    std::int32_t counters = 0;
    std::int32_t offices = 0;
    std::int32_t lounge = 0;
    std::int32_t fuelTanks = 0;
    std::int32_t depot = 0;
    std::int32_t cargoStorage = 0;
    std::int32_t hotel = 0;
    std::int32_t agency = 0;
    std::int32_t limousine = 0;
    bool overused = false;                          // last month
    double passengers = 0;                          // this month, through the place
    double load = 0;                                // passengers and tons
    std::array<std::int64_t, 3> businessProfits{};  // hotel, travel agency, limousine
  };

  struct Plane {
    std::int64_t company = 0;
    std::int32_t id = 0;
    std::int32_t model = 0;
    std::int32_t status = 0;
    std::int32_t value = 0;
    std::int32_t lifespan = 0;
    std::int32_t satisfaction = 0;
    std::int32_t engine = 0;
    std::int32_t coating = 0;
    std::array<std::int32_t, 3> seats{};
    std::int32_t route = -1;
    std::int64_t askingPrice = 0;
    double litres = 0;
  };

  struct Route {
    std::int64_t company = 0;
    std::int32_t id = 0;
    std::int32_t classify = 0;
    std::array<Place, 2> ends{};
    std::int32_t schedule = 0;
    std::array<std::int32_t, 3> fares{};
    std::int32_t serviceLevel = 0;    // of its cabin services and meals
    std::int32_t serviceCost = 0;     // dollars a passenger
    std::vector<std::size_t> planes;  // in service, by id
    std::int32_t distance = 0;
    std::array<std::int32_t, 3> seats{};
    std::array<std::int64_t, 3> carried{};
    std::int32_t satisfaction = 0;
    double weight = 0;
    double revenue = 0;
    double costs = 0;
  };

  struct Company {
    std::int64_t id = 0;
    bool player = false;
    std::int32_t founded = 0;
    std::int64_t cash = 0;
    std::int32_t credits = 0;
    std::int64_t alliance = 0;  // a launched alliance, else 0
    std::int64_t allianceMembers = 0;
    std::int32_t adLevel = 0;
    std::int32_t serviceLevel = 0;
    std::int32_t expectedSalary = 0;
    std::int32_t salary = 0;
    std::int32_t employee = 0;
    double nameValue = 0;
    double serviceIndex = 0;
    double fuelHeld = 0;
    std::int64_t fuelPrice = 0;  // average price of the fuel held
    std::map<Place, Holding> holdings;
    std::array<std::int64_t, kStatementLines> lastLines{};
    std::array<double, kStatementLines> lines{};
    std::int64_t passengers = 0;
    std::int64_t cargo = 0;
    double litres = 0;
    double stockCost = 0;  // of the fuel burnt from the stock
    double fuelSaved = 0;
    double maintenanceSaved = 0;
    std::int32_t ownedAirports = 0;
    std::int64_t airportValue = 0;
    bool staffContent() const { return salary >= expectedSalary; }
    const Holding* at(Place place) const {
      auto it = holdings.find(place);
      return it == holdings.end() ? nullptr : &it->second;
    }
    bool holdsInCity(std::int32_t city, std::int32_t Holding::*what) const {
      for (const auto& [place, held] : holdings)
        if (place.first == city && held.*what > 0) return true;
      return false;
    }
  };

  struct Airport {
    std::int64_t owner = 0;  // 0: the state's
    std::int32_t level = 0;
    std::int32_t capacity = 0;
    economy::AirportPrices prices;
    std::int64_t slotsTaken = 0;
    double passengers = 0;
    double cargo = 0;
    // An owned airport's takings from other companies: slots, offices, counters, lounges, cargo
    // storage, maintenance depots, fuel tanks, tax.
    std::array<double, 8> revenues{};
    double profit = 0;
  };

  static std::int64_t rounded(double value) { return std::llround(value); }

  // Reading.
  void readWorld();
  void readCompanies();
  void readAirports();
  void readPlanes();
  void readRoutes();
  Company* find(std::int64_t id);

  // The month's flying.
  void flyRoutes();
  std::tuple<std::int32_t, std::int32_t, std::int32_t> pairOf(const Route& r) const;
  void chargeAircraft();

  // The books.
  void takeAirportFees();
  void closeBooks(Company& c);
  void writeCompanies();

  // Writing the month back.
  void writeRoutes();
  void writeAirports();
  void agePlanes();
  void writeRanks(const RankingLists& before);
  void writeWorld();
  void raiseAlarm(std::int64_t company, std::int32_t kind, std::int32_t subject = 0,
                  std::int32_t detail = 0);
  void addNews(std::int32_t kind, std::size_t subject, std::int32_t detail = 0);

  Database& db_;
  const World& world_;
  const Channel& channel_;
  const Moment now_;
  const std::int32_t turn_;  // the month being closed
  double travelerIndex_ = 100;
  double fuelPrice_ = 100;
  std::vector<Company> companies_;
  std::map<std::int64_t, std::size_t> byId_;
  std::map<Place, Airport> airports_;
  std::vector<Plane> planes_;
  std::vector<Route> routes_;
  std::map<Key, std::size_t> routeAt_;
  std::vector<std::tuple<std::int64_t, std::int32_t, std::int32_t, std::int32_t>> alarms_;
  std::vector<std::tuple<std::int32_t, std::int32_t, std::int32_t>> news_;
};

}  // namespace vantorra::standin
