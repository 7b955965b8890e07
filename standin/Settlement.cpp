#include "standin/Settlement.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "core/rules/Calendar.h"
#include "core/rules/Formulas.h"
#include "core/rules/Investment.h"
#include "core/rules/Staff.h"
#include "core/state/Capacities.h"
#include "standin/Database.h"
#include "standin/DueWork.h"
#include "standin/Economy.h"
#include "standin/Happenings.h"
#include "standin/MonthModel.h"
#include "standin/Players.h"
#include "standin/Rankings.h"
#include "standin/World.h"

namespace vantorra::standin {

namespace {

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
constexpr std::size_t kFirstExpense = kPersonnel;

constexpr std::int32_t kLifespanWarning = 8;
constexpr std::int32_t kTestFlightMonths = 12;

// What the tutorial promises: 10,000 K$ for each of a company's first 12 turns, a credit every 24.
constexpr std::int64_t kBonusCash = 10'000;
constexpr std::int32_t kCashBonusTurns = 12;
constexpr std::int32_t kCreditBonusTurns = 24;

// A month's passengers one counter handles, and passengers and tons one office.
constexpr double kCounterLoad = 20'000;
constexpr double kOfficeLoad = 30'000;
constexpr double kOverused = 100;
constexpr double kNoDesk = 999;  // the usage shown where there is traffic and no counter or office
constexpr double kAgencyDemand = 1.1;
constexpr double kAllianceFee = 0.02;
constexpr std::int64_t kAllianceLaunched = 4;
constexpr std::int64_t kAirportValuePerLevel = 20'000;
constexpr std::int64_t kAirportUpkeepPerLevel = 100;
constexpr double kPassengersPerTaxKilo = 1000;  // an own airport's tax: 1 K$ a thousand passengers
constexpr std::int32_t kLegsPerMonth = 8;       // four weeks, out and back
constexpr std::int32_t kSatisfactionLoss = 2;   // tenths of a percent a month

constexpr std::int32_t kKeepRouteMonths = 12;
constexpr std::int32_t kKeepNewsMonths = 24;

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
  std::int64_t alliance = 0;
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

std::int64_t rounded(double value) {
  return std::llround(value);
}

class Settler {
 public:
  Settler(Database& db, const World& world, const Channel& channel, Moment now)
      : db_(db), world_(world), channel_(channel), now_(now), turn_(channel.currentTurn) {}

  void run() {
    finishDueWork(db_, now_);
    readWorld();
    const RankingLists before = rankings(db_, channel_.number);
    readCompanies();
    readAirports();
    readPlanes();
    readRoutes();
    flyRoutes();
    chargeAircraft();
    takeAirportFees();
    for (Company& company : companies_) closeBooks(company);
    writeRoutes();
    writeAirports();
    agePlanes();
    writeCompanies();
    writeRanks(before);
    writeWorld();
  }

 private:
  // --- reading -------------------------------------------------------------------------------

  void readWorld() {
    Statement row = db_.query(
        "SELECT traveler_index, fuel_price FROM world_months WHERE channel = ? AND turn <= ? "
        "ORDER BY turn DESC LIMIT 1",
        channel_.number, turn_);
    if (row.step()) {
      travelerIndex_ = row.real(0);
      fuelPrice_ = row.real(1);
    }
  }

  void readCompanies() {
    Statement rows = db_.query(
        "SELECT c.id, u.userid IS NOT NULL, c.founded_turn, c.cash, c.credits, c.alliance_id, "
        "c.ad_level, c.customer_service_level, c.expected_salary_level, c.salary_level, "
        "c.employee_level, c.name_value, c.service_index, c.fuel_held, c.fuel_avg_price, "
        "(SELECT count(*) FROM companies m WHERE c.alliance_id > 0 AND m.alliance_id = "
        "c.alliance_id) FROM companies c JOIN users u ON u.id = c.user_id "
        "WHERE c.channel = ? AND c.hub_city IS NOT NULL ORDER BY c.id",
        channel_.number);
    while (rows.step()) {
      Company c;
      c.id = rows.integer(0);
      c.player = rows.integer(1) != 0;
      c.founded = rows.int32(2);
      c.cash = rows.integer(3);
      c.credits = rows.int32(4);
      c.alliance = rows.integer(15) >= kAllianceLaunched ? rows.integer(5) : 0;
      c.adLevel = rows.int32(6);
      c.serviceLevel = rows.int32(7);
      c.expectedSalary = rows.int32(8);
      c.salary = rows.int32(9);
      c.employee = rows.int32(10);
      c.nameValue = rows.real(11);
      c.serviceIndex = rows.real(12);
      c.fuelHeld = rows.real(13);
      c.fuelPrice = rows.integer(14);
      byId_[c.id] = companies_.size();
      companies_.push_back(std::move(c));
    }

    Statement held = db_.query(
        "SELECT p.company_id, p.city, p.place, p.slots, p.counters, p.offices, p.lounge, "
        "p.fuel_tanks, p.maintenance_depot, p.cargo_storage, p.hotel, p.travel_agency, "
        "p.limousine, p.counter_usage, p.office_usage FROM presence p JOIN companies c ON c.id = "
        "p.company_id WHERE c.channel = ?",
        channel_.number);
    while (held.step()) {
      Company* company = find(held.integer(0));
      if (!company) continue;
      Holding& h = company->holdings[{held.int32(1), held.int32(2)}];
      h.slots = held.int32(3);
      h.counters = held.int32(4);
      h.offices = held.int32(5);
      h.lounge = held.int32(6);
      h.fuelTanks = held.int32(7);
      h.depot = held.int32(8);
      h.cargoStorage = held.int32(9);
      h.hotel = held.int32(10);
      h.agency = held.int32(11);
      h.limousine = held.int32(12);
      h.overused = held.real(13) > kOverused || held.real(14) > kOverused;
    }

    Statement lines = db_.query(
        "SELECT s.company_id, s.line, s.value FROM statement_lines s JOIN companies c ON c.id = "
        "s.company_id WHERE c.channel = ?",
        channel_.number);
    while (lines.step()) {
      Company* company = find(lines.integer(0));
      const auto line = static_cast<std::size_t>(lines.integer(1));
      if (company && line < kStatementLines) company->lastLines[line] = lines.integer(2);
    }
  }

  void readAirports() {
    Statement rows = db_.query(
        "SELECT city, place, ifnull(owner_company_id, 0), level, slot_capacity, slot_price, "
        "office_price, counter_price, lounge_price, fuel_tank_price, maintenance_price, "
        "cargo_storage_price FROM airports WHERE channel = ?",
        channel_.number);
    while (rows.step()) {
      Airport& a = airports_[{rows.int32(0), rows.int32(1)}];
      a.owner = rows.integer(2);
      a.level = rows.int32(3);
      a.capacity = rows.int32(4);
      a.prices = {rows.int32(5), rows.int32(6),  rows.int32(7), rows.int32(8),
                  rows.int32(9), rows.int32(10), rows.int32(11)};
      if (Company* owner = find(a.owner); owner && a.level >= 0) {
        ++owner->ownedAirports;
        owner->airportValue += kAirportValuePerLevel * (a.level + 1);
      }
    }
  }

  void readPlanes() {
    Statement rows = db_.query(
        "SELECT p.company_id, p.id, p.model, p.status, p.value, p.lifespan, p.satisfaction, "
        "p.engine, p.coating, p.seats0, p.seats1, p.seats2, p.route_id, p.asking_price "
        "FROM planes p JOIN companies c ON c.id = p.company_id WHERE c.channel = ? "
        "AND c.hub_city IS NOT NULL ORDER BY p.company_id, p.id",
        channel_.number);
    while (rows.step()) {
      Plane p;
      p.company = rows.integer(0);
      p.id = rows.int32(1);
      p.model = rows.int32(2);
      p.status = rows.int32(3);
      p.value = rows.int32(4);
      p.lifespan = rows.int32(5);
      p.satisfaction = rows.int32(6);
      p.engine = rows.int32(7);
      p.coating = rows.int32(8);
      p.seats = {rows.int32(9), rows.int32(10), rows.int32(11)};
      p.route = rows.int32(12);
      p.askingPrice = rows.integer(13);
      if (!world_.isModel(p.model)) continue;
      planes_.push_back(p);
    }
  }

  void readRoutes() {
    Statement rows = db_.query(
        "SELECT r.company_id, r.id, r.classify, r.city0, r.airport0, r.city1, r.airport1, "
        "r.schedule, r.fare0, r.fare1, r.fare2 FROM routes r JOIN companies c ON c.id = "
        "r.company_id WHERE c.channel = ? AND c.hub_city IS NOT NULL ORDER BY r.company_id, r.id",
        channel_.number);
    while (rows.step()) {
      Route r;
      r.company = rows.integer(0);
      r.id = rows.int32(1);
      r.classify = rows.int32(2);
      r.ends = {Place{rows.int32(3), rows.int32(4)}, Place{rows.int32(5), rows.int32(6)}};
      r.schedule = rows.int32(7);
      r.fares = {rows.int32(8), rows.int32(9), rows.int32(10)};
      if (!find(r.company) || !world_.isCity(r.ends[0].first) || !world_.isCity(r.ends[1].first))
        continue;
      routeAt_[{r.company, r.id}] = routes_.size();
      routes_.push_back(std::move(r));
    }
    for (std::size_t i = 0; i < planes_.size(); ++i) {
      const Plane& p = planes_[i];
      auto route = routeAt_.find({p.company, p.route});
      if (p.status == 0 && route != routeAt_.end()) routes_[route->second].planes.push_back(i);
    }
  }

  Company* find(std::int64_t id) {
    auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : &companies_[it->second];
  }

  // --- the month's flying ----------------------------------------------------------------------

  // Each route's seats, satisfaction and weight on its city pair, then its share of the pair's
  // demand, what it carried and earned.
  void flyRoutes() {
    std::map<std::tuple<std::int32_t, std::int32_t, std::int32_t>, double> pairWeights;
    for (Route& r : routes_) {
      const Company& company = *find(r.company);
      r.distance = world_.distance(r.ends[0].first, r.ends[1].first);
      std::vector<SeatedPlane> seated;
      double satisfaction = 0;
      for (std::size_t i : r.planes) {
        const Plane& p = planes_[i];
        const economy::Performance flies =
            economy::performance(world_.model(p.model).values, p.engine, p.coating);
        seated.push_back({getMaxScheduleForDistance(r.distance, flies.speed), p.seats});
        satisfaction += p.satisfaction;
      }
      if (!r.planes.empty()) satisfaction /= static_cast<double>(r.planes.size());
      const std::vector<std::int32_t> flown = weeklyFlightsFlown(r.schedule, seated);
      r.seats = monthlySeats(r.schedule, seated);
      for (std::size_t k = 0; k < r.planes.size(); ++k) {
        Plane& p = planes_[r.planes[k]];
        const AircraftModel& model = world_.model(p.model).values;
        p.litres = static_cast<double>(flown[k]) * kLegsPerMonth * r.distance *
                   month::litresPerKm(
                       model, economy::performance(model, p.engine, p.coating).fuelEfficiency);
      }

      std::int32_t shortages = company.staffContent() ? 0 : 1;
      for (const Place& end : r.ends) {
        const Holding* held = company.at(end);
        const bool desks =
            held && held->offices > 0 && (r.classify != kClassifyPassenger || held->counters > 0);
        if (!desks || held->overused) ++shortages;
      }
      r.satisfaction = month::routeSatisfaction(satisfaction, company.serviceIndex,
                                                company.nameValue, shortages);
      const std::int64_t seats = std::int64_t{r.seats[0]} + r.seats[1] + r.seats[2];
      r.weight = seats > 0 ? r.schedule * (0.5 + r.satisfaction / 100.0) : 0;
      pairWeights[pairOf(r)] += r.weight;
    }

    for (Route& r : routes_) {
      if (r.weight <= 0) continue;
      Company& company = *find(r.company);
      const City& a = world_.city(r.ends[0].first);
      const City& b = world_.city(r.ends[1].first);
      const bool passengers = r.classify == kClassifyPassenger;
      double demand = (passengers ? month::passengerDemand(a, b, travelerIndex_)
                                  : month::cargoDemand(a, b, travelerIndex_)) *
                      r.weight / pairWeights[pairOf(r)];
      for (const Place& end : r.ends) {
        if (company.holdsInCity(end.first, &Holding::agency)) demand *= kAgencyDemand;
      }
      const std::int32_t basic = getBasicFareForDistance(r.distance, r.classify);
      std::array<double, 3> shares{1, 0, 0};
      if (passengers) {
        const Holding* from = company.at(r.ends[0]);
        const Holding* to = company.at(r.ends[1]);
        const bool lounge = (from && from->lounge > 0) || (to && to->lounge > 0);
        shares = month::classShares(a, b, lounge, r.seats);
      }
      std::int64_t carried = 0;
      for (std::size_t k = 0; k < 3; ++k) {
        const double wanted = demand * shares[k] *
                              month::fareAppeal(r.fares[k], basic * economy::kClassFareFactors[k]);
        r.carried[k] = std::min<std::int64_t>(rounded(wanted), r.seats[k]);
        r.revenue += static_cast<double>(r.carried[k]) * r.fares[k] / 1000;
        carried += r.carried[k];
      }
      (passengers ? company.passengers : company.cargo) += carried;
      for (const Place& end : r.ends) {
        if (auto it = company.holdings.find(end); it != company.holdings.end()) {
          if (passengers) it->second.passengers += static_cast<double>(carried);
          it->second.load += static_cast<double>(carried);
        }
        if (auto it = airports_.find(end); it != airports_.end()) {
          (passengers ? it->second.passengers : it->second.cargo) += static_cast<double>(carried);
        }
      }
    }
  }

  std::tuple<std::int32_t, std::int32_t, std::int32_t> pairOf(const Route& r) const {
    return {std::min(r.ends[0].first, r.ends[1].first), std::max(r.ends[0].first, r.ends[1].first),
            r.classify};
  }

  // Fuel, maintenance and leases of every aircraft in service, charged to its route too.
  void chargeAircraft() {
    for (Plane& p : planes_) {
      if (p.status > 0) continue;
      Company& company = *find(p.company);
      const AircraftModel& model = world_.model(p.model).values;
      Route* route = nullptr;
      if (auto it = routeAt_.find({p.company, p.route}); it != routeAt_.end() && p.status == 0)
        route = &routes_[it->second];
      bool depot = false;
      if (route) {
        for (const Place& end : route->ends) {
          const Holding* held = company.at(end);
          depot = depot || (held && held->depot > 0);
        }
      }
      const double maintenance = month::maintenance(model, p.lifespan, depot);
      const double lease = p.value == 0 ? month::lease(model) : 0;
      company.lines[kMaintenance] += maintenance;
      company.lines[kLeases] += lease;
      company.litres += p.litres;
      if (depot)
        company.maintenanceSaved += month::maintenance(model, p.lifespan, false) - maintenance;
      if (route) route->costs += maintenance + lease + p.litres / 1e6 * fuelPrice_;
    }
    for (Route& r : routes_) {
      for (const Place& end : r.ends) {
        if (auto it = airports_.find(end); it != airports_.end())
          r.costs += static_cast<double>(r.schedule) * it->second.prices.slot;
      }
    }
  }

  // What each company pays at the airports, and what an airline's own airport takes from others.
  void takeAirportFees() {
    for (Company& company : companies_) {
      for (const auto& [place, held] : company.holdings) {
        auto it = airports_.find(place);
        if (it == airports_.end()) continue;
        Airport& airport = it->second;
        airport.slotsTaken += held.slots;
        const economy::AirportPrices& price = airport.prices;
        const std::array<double, 7> fees{
            1.0 * held.slots * price.slot,
            1.0 * held.offices * price.office,
            1.0 * held.counters * price.counter,
            1.0 * held.lounge * price.lounge,
            1.0 * held.cargoStorage * price.cargoStorage,
            1.0 * held.depot * price.maintenance,
            1.0 * held.fuelTanks * price.fuelTank,
        };
        if (airport.owner == company.id) continue;  // its own airport charges it nothing
        company.lines[kSlots] += fees[0];
        company.lines[kOffices] += fees[1];
        company.lines[kFacilities] += fees[2] + fees[3] + fees[4] + fees[5] + fees[6];
        if (airport.owner == 0) continue;
        for (std::size_t k = 0; k < fees.size(); ++k) airport.revenues[k] += fees[k];
      }
    }
    for (auto& [place, airport] : airports_) {
      Company* owner = find(airport.owner);
      if (!owner || airport.level < 0) continue;
      airport.revenues[7] = (airport.passengers + airport.cargo) / kPassengersPerTaxKilo;
      airport.profit = -static_cast<double>(kAirportUpkeepPerLevel * (airport.level + 1));
      for (double revenue : airport.revenues) airport.profit += revenue;
      owner->lines[kAirportProfit] += airport.profit;
    }
  }

  void closeBooks(Company& c) {
    StaffBasis staff;
    InvestmentBasis investment;
    std::vector<std::int32_t> flyingSeats;
    for (const Plane& p : planes_) {
      if (p.company != c.id) continue;
      const AircraftModel& model = world_.model(p.model).values;
      if (p.status <= 0) staff.planes.push_back({model.crew, model.classCount == 0});
      if (routeAt_.count({p.company, p.route})) flyingSeats.push_back(model.maxSeats);
    }
    std::map<std::int32_t, double> cityPassengers;
    for (const Route& r : routes_) {
      if (r.company != c.id) continue;
      staff.routeMonthlySeats.push_back(r.seats[0] + r.seats[1] + r.seats[2]);
      ++investment.routes;
      const double revenue = r.revenue;
      c.lines[r.classify == kClassifyPassenger ? kPassengerIncome : kCargoIncome] += revenue;
      if (r.classify != kClassifyPassenger) continue;
      const double carried = static_cast<double>(r.carried[0] + r.carried[1] + r.carried[2]);
      cityPassengers[r.ends[0].first] += carried;
      if (r.ends[1].first != r.ends[0].first) cityPassengers[r.ends[1].first] += carried;
    }
    for (auto& [place, held] : c.holdings) {
      if (held.slots > 0) ++staff.placesWithSlots;
      const double travellers = cityPassengers[place.first];
      const economy::CityBusinessPrices prices =
          economy::cityBusinessPrices(world_.city(place.first));
      held.businessProfits = {held.hotel * rounded(prices.hotel / 40.0),
                              held.agency * rounded(travellers / 20 - 100),
                              held.limousine * rounded(travellers / 25 - 150)};
      for (std::int64_t profit : held.businessProfits)
        c.lines[kCityBusinesses] += static_cast<double>(profit);
    }
    staff.ownedAirports = c.ownedAirports;
    staff.employeeLevel = c.employee;
    staff.salaryLevel = c.salary;
    c.lines[kPersonnel] = static_cast<double>(staffNeeds(staff).monthlyCost());
    investment.placesWithSlots = staff.placesWithSlots;
    investment.ownedAirports = c.ownedAirports;
    investment.routePlaneSeats = flyingSeats;
    c.lines[kInvestment] =
        advertisingCost(investment, c.adLevel) + customerServiceCost(investment, c.serviceLevel);

    // Fuel held is burnt first, at what it cost; the rest is bought at the month's price.
    const double burnt = c.litres / 1e6;
    const double fromStock = std::min(c.fuelHeld, burnt);
    c.stockCost = fromStock * static_cast<double>(c.fuelPrice);
    c.lines[kFuel] = (burnt - fromStock) * fuelPrice_ + c.stockCost;
    c.fuelSaved = fromStock * (fuelPrice_ - static_cast<double>(c.fuelPrice));
    c.fuelHeld -= fromStock;

    double before = 0;
    for (std::size_t line = 0; line < kStatementLines; ++line) {
      if (line == kAlliance) continue;
      before += line < kFirstExpense ? c.lines[line] : -c.lines[line];
    }
    c.lines[kAlliance] = c.alliance > 0 && before > 0 ? before * kAllianceFee : 0;
  }

  // --- writing ---------------------------------------------------------------------------------

  void writeRoutes() {
    Statement route = db_.query(
        "UPDATE routes SET satisfaction = ?, occupancy0 = ?, occupancy1 = ?, occupancy2 = ?, "
        "prev_fare0 = fare0, prev_fare1 = fare1, prev_fare2 = fare2, prev_schedule = schedule "
        "WHERE company_id = ? AND id = ?");
    Statement month = db_.query(
        "INSERT OR REPLACE INTO route_months (company_id, route_id, turn, occupancy, passengers, "
        "profit) VALUES (?, ?, ?, ?, ?, ?)");
    for (const Route& r : routes_) {
      std::array<std::int32_t, 3> occupancy{};
      std::int64_t carried = 0, seats = 0;
      for (std::size_t k = 0; k < 3; ++k) {
        occupancy[k] = percent(static_cast<double>(r.carried[k]), r.seats[k]);
        carried += r.carried[k];
        seats += r.seats[k];
      }
      route.runWith(r.satisfaction, occupancy[0], occupancy[1], occupancy[2], r.company, r.id);
      month.runWith(r.company, r.id, turn_, percent(static_cast<double>(carried), seats), carried,
                    rounded(r.revenue - r.costs));
    }

    Statement holding = db_.query(
        "UPDATE presence SET counter_usage = ?, office_usage = ?, hotel_profit = ?, "
        "travel_agency_profit = ?, limousine_profit = ? WHERE company_id = ? AND city = ? AND "
        "place = ?");
    for (const Company& c : companies_) {
      for (const auto& [place, held] : c.holdings) {
        const double counters = usage(held.passengers, held.counters * kCounterLoad);
        const double offices = usage(held.load, held.offices * kOfficeLoad);
        holding.runWith(counters, offices, held.businessProfits[0], held.businessProfits[1],
                        held.businessProfits[2], c.id, place.first, place.second);
        if (counters > kOverused) raiseAlarm(c.id, alarm::kCounters, place.first, place.second);
        if (offices > kOverused) raiseAlarm(c.id, alarm::kOffices, place.first, place.second);
      }
    }
  }

  static std::int32_t percent(double part, std::int64_t whole) {
    return whole > 0 ? static_cast<std::int32_t>(std::lround(part * 100 / whole)) : 0;
  }
  static double usage(double load, double capacity) {
    if (load <= 0) return 0;
    if (capacity <= 0) return kNoDesk;
    return std::round(load * 1000 / capacity) / 10;
  }

  void writeAirports() {
    db_.run("UPDATE airports SET passengers = 0, cargo = 0 WHERE channel = ?", channel_.number);
    Statement traffic = db_.query(
        "UPDATE airports SET passengers = ?, cargo = ? WHERE channel = ? AND city = ? AND "
        "place = ?");
    Statement owned = db_.query(
        "UPDATE airports SET slot_revenue = ?, office_revenue = ?, counter_revenue = ?, "
        "lounge_revenue = ?, cargo_storage_revenue = ?, maintenance_revenue = ?, "
        "fuel_tank_revenue = ?, airport_tax_revenue = ?, profit = ? WHERE channel = ? AND "
        "city = ? AND place = ?");
    Statement grown = db_.query(
        "UPDATE airports SET level = ?, slot_capacity = ?, slot_price = ?, office_price = ?, "
        "counter_price = ?, lounge_price = ?, fuel_tank_price = ?, maintenance_price = ?, "
        "cargo_storage_price = ? WHERE channel = ? AND city = ? AND place = ?");
    for (const auto& [place, a] : airports_) {
      if (a.passengers > 0 || a.cargo > 0) {
        traffic.runWith(rounded(a.passengers), rounded(a.cargo), channel_.number, place.first,
                        place.second);
      }
      if (a.owner > 0 && a.level >= 0) {
        const auto& v = a.revenues;
        owned.runWith(rounded(v[0]), rounded(v[1]), rounded(v[2]), rounded(v[3]), rounded(v[4]),
                      rounded(v[5]), rounded(v[6]), rounded(v[7]), rounded(a.profit),
                      channel_.number, place.first, place.second);
      }
      // A state airport whose slots are all taken is enlarged for the next month.
      if (a.owner == 0 && a.level >= 0 && a.level < economy::kTopLevel &&
          a.slotsTaken >= a.capacity) {
        const std::int32_t level = a.level + 1;
        const economy::AirportPrices p = economy::airportPrices(level);
        grown.runWith(level, economy::slotCapacity(level), p.slot, p.office, p.counter, p.lounge,
                      p.fuelTank, p.maintenance, p.cargoStorage, channel_.number, place.first,
                      place.second);
        addNews(news::kAirportEnlarged, place.first, place.second);
      }
    }
  }

  // A month older: lifespan, satisfaction and value fall; an offer on the used market runs out;
  // an idle aircraft past its lifespan is taken out of service.
  void agePlanes() {
    Statement update = db_.query(
        "UPDATE planes SET status = ?, value = ?, lifespan = ?, satisfaction = ?, asking_price = ? "
        "WHERE company_id = ? AND id = ?");
    Statement remove = db_.query("DELETE FROM planes WHERE company_id = ? AND id = ?");
    for (Plane& p : planes_) {
      if (p.status > 0) continue;
      const AircraftModel& model = world_.model(p.model).values;
      --p.lifespan;
      p.satisfaction = std::max(0, p.satisfaction - kSatisfactionLoss);
      if (p.value > 0) p.value = month::depreciated(model, p.value);
      if (p.status < 0 && ++p.status == 0) {
        p.askingPrice = 0;
        raiseAlarm(p.company, alarm::kOfferEnded, p.model);
      }
      if (p.lifespan == kLifespanWarning) raiseAlarm(p.company, alarm::kLifespanEnding, p.model);
      const bool flying = routeAt_.count({p.company, p.route}) > 0;
      if (p.lifespan <= 0 && !flying && p.status == 0) {
        remove.runWith(p.company, p.id);
        raiseAlarm(p.company, alarm::kDecommissioned, p.model);
        p.status = kGone;
        continue;
      }
      if (p.lifespan <= 0 && flying && p.lifespan % 12 == 0)
        raiseAlarm(p.company, alarm::kPastLifespan, p.model);
      update.runWith(p.status, p.value, p.lifespan, p.satisfaction, p.askingPrice, p.company, p.id);
    }
  }

  void writeCompanies() {
    Statement company = db_.query(
        "UPDATE companies SET cash = ?, value = ?, credits = ?, passengers = ?, cargo = ?, "
        "name_value = ?, service_index = ?, expected_salary_level = ?, fuel_held = ?, "
        "fuel_avg_price = ?, fuel_savings = ?, maintenance_savings = ?, airport_value = ?, "
        "turn_bonus = ?, aircraft_sales_income = 0, aircraft_purchase_cost = 0 WHERE id = ?");
    Statement line = db_.query(
        "INSERT OR REPLACE INTO statement_lines (company_id, line, value, change) VALUES (?, ?, "
        "?, ?)");
    Statement month = db_.query(
        "INSERT OR REPLACE INTO company_months (company_id, turn, value, passengers, cargo) "
        "VALUES (?, ?, ?, ?, ?)");
    std::map<std::int64_t, std::int64_t> fleetValue;
    for (const Plane& p : planes_) {
      if (p.status != kGone) fleetValue[p.company] += p.value;
    }
    const std::int32_t next = turn_ + 1;
    for (Company& c : companies_) {
      std::int64_t profit = 0, income = 0;
      for (std::size_t k = 0; k < kStatementLines; ++k) {
        const std::int64_t value = rounded(c.lines[k]);
        line.runWith(c.id, k, value, value - c.lastLines[k]);
        profit += k < kFirstExpense ? value : -value;
        if (k < kFirstExpense) income += value;
      }
      // The fuel burnt from the stock was paid for when it was bought.
      c.cash += profit + rounded(c.stockCost);

      std::int32_t bonus = 0;
      const std::int32_t age = next - c.founded;
      if (c.player && age >= 1 && age <= kCashBonusTurns) {
        c.cash += kBonusCash;
        bonus += 2;
      }
      if (c.player && age > 0 && age % kCreditBonusTurns == 0) {
        ++c.credits;
        bonus += 1;
      }

      const bool content = c.staffContent();
      const std::int32_t expected = month::expectedSalaryLevel(income);
      if (c.salary < expected) raiseAlarm(c.id, alarm::kSalaries);
      const bool fuelRanOut = c.fuelHeld <= 0 && rounded(c.stockCost) > 0;
      if (fuelRanOut) raiseAlarm(c.id, alarm::kFuelEmpty);
      const std::int64_t value = c.cash + fleetValue[c.id] + c.airportValue;
      company.runWith(c.cash, value, c.credits, c.passengers, c.cargo,
                      month::nextNameValue(c.nameValue, c.adLevel),
                      month::nextServiceIndex(c.serviceIndex, c.serviceLevel, c.employee, content),
                      expected, c.fuelHeld, c.fuelHeld > 0 ? c.fuelPrice : 0, rounded(c.fuelSaved),
                      rounded(c.maintenanceSaved), c.airportValue, bonus, c.id);
      month.runWith(c.id, turn_, value, c.passengers, c.cargo);
    }
  }

  // Last turn's places, for the change the next lists show, and in December a top-ten finish
  // for each company in the first ten of a list.
  void writeRanks(const RankingLists& before) {
    Statement place = db_.query(
        "INSERT INTO company_ranks (company_id, list, previous_rank) VALUES (?, ?, ?) "
        "ON CONFLICT (company_id, list) DO UPDATE SET previous_rank = excluded.previous_rank");
    for (std::size_t list = 0; list < before.size(); ++list) {
      for (const Ranked& r : before[list]) place.runWith(r.company, list, r.rank);
    }
    if (turnMonth(turn_) != 12) return;
    Statement star = db_.query(
        "INSERT INTO company_ranks (company_id, list, stars) VALUES (?, ?, 1) "
        "ON CONFLICT (company_id, list) DO UPDATE SET stars = stars + 1");
    constexpr std::size_t kTopTen = 10;
    const RankingLists after = rankings(db_, channel_.number);
    for (std::size_t list = 0; list < after.size(); ++list) {
      for (std::size_t e = 0; e < std::min(kTopTen, after[list].size()); ++e)
        star.runWith(after[list][e].company, list);
    }
  }

  void writeWorld() {
    const std::int32_t next = turn_ + 1;
    std::int64_t passengers = 0, cargo = 0;
    for (const Company& c : companies_) {
      passengers += c.passengers;
      cargo += c.cargo;
    }
    // The closed month has its record even where the control set the turn past a gap.
    db_.run(
        "INSERT INTO world_months (channel, turn, passengers, cargo, airlines, "
        "traveler_index, fuel_price) VALUES (?, ?, ?, ?, ?, ?, ?) ON CONFLICT (channel, turn) "
        "DO UPDATE SET passengers = excluded.passengers, cargo = excluded.cargo, airlines = "
        "excluded.airlines",
        channel_.number, turn_, passengers, cargo, companies_.size(), travelerIndex_, fuelPrice_);
    db_.run(
        "INSERT OR REPLACE INTO world_months (channel, turn, passengers, cargo, airlines, "
        "traveler_index, fuel_price) VALUES (?, ?, 0, 0, ?, ?, ?)",
        channel_.number, next, companies_.size(), month::nextTravelerIndex(travelerIndex_),
        month::nextFuelPrice(fuelPrice_, next));
    for (std::size_t i = 0; i < world_.models().size(); ++i) {
      const AircraftModel& m = world_.models()[i].values;
      if (m.firstSaleTurn == next + kTestFlightMonths) addNews(news::kTestFlight, i);
      if (m.firstSaleTurn == next) addNews(news::kOnSale, i);
      if (m.endSaleTurn == next) addNews(news::kProductionEnded, i);
    }
    for (const auto& [company, kind, subject, detail] : alarms_) {
      db_.run("INSERT INTO alarms (company_id, kind, subject, detail, turn) VALUES (?, ?, ?, ?, ?)",
              company, kind, subject, detail, turn_);
    }
    for (const auto& [kind, subject, detail] : news_) {
      db_.run("INSERT INTO news (channel, kind, subject, detail, turn) VALUES (?, ?, ?, ?, ?)",
              channel_.number, kind, subject, detail, next);
    }

    // Only what the replies show is kept.
    db_.run(
        "DELETE FROM route_months WHERE turn < ? AND company_id IN (SELECT id FROM companies "
        "WHERE channel = ?)",
        turn_ - kKeepRouteMonths, channel_.number);
    db_.run(
        "DELETE FROM company_months WHERE turn <= ? AND company_id IN (SELECT id FROM "
        "companies WHERE channel = ?)",
        next - static_cast<std::int32_t>(kHistoryMonths) - 1, channel_.number);
    db_.run("DELETE FROM world_months WHERE channel = ? AND turn <= ?", channel_.number,
            next - static_cast<std::int32_t>(kHistoryMonths));
    db_.run("DELETE FROM news WHERE channel = ? AND turn < ?", channel_.number,
            next - kKeepNewsMonths);
    for (const Company& c : companies_) {
      db_.run(
          "DELETE FROM alarms WHERE company_id = ?1 AND id NOT IN (SELECT id FROM alarms "
          "WHERE company_id = ?1 ORDER BY turn DESC, id DESC LIMIT ?2)",
          c.id, kMaxAlarms);
    }
    db_.run("UPDATE channels SET current_turn = ?, turn_started_at = ? WHERE number = ?", next,
            now_, channel_.number);
  }

  void raiseAlarm(std::int64_t company, std::int32_t kind, std::int32_t subject = 0,
                  std::int32_t detail = 0) {
    alarms_.emplace_back(company, kind, subject, detail);
  }
  void addNews(std::int32_t kind, std::size_t subject, std::int32_t detail = 0) {
    news_.emplace_back(kind, static_cast<std::int32_t>(subject), detail);
  }

  // An aircraft taken out of service during the settlement.
  static constexpr std::int32_t kGone = 1 << 30;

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

}  // namespace

void settleMonth(Database& db, const World& world, const Channel& channel, Moment now) {
  if (channel.ended()) return;
  Settler(db, world, channel, now).run();
}

}  // namespace vantorra::standin
