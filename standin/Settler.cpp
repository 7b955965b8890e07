// The settlement's reading of the channel: its world month, companies, holdings, airports, aircraft
// and routes.
#include "standin/Settler.h"

#include "standin/Database.h"
#include "standin/DueWork.h"
#include "standin/MonthModel.h"
#include "standin/Players.h"
#include "standin/Rankings.h"
#include "standin/UsedMarket.h"
#include "standin/World.h"

namespace vantorra::standin {

namespace {

// Fewer than four companies sharing an alliance number count as no alliance: with three,
// readCompanies leaves both the alliance and its member count at 0.
constexpr std::int64_t kAllianceLaunched = 4;
constexpr std::int64_t kAirportValuePerLevel = 20'000;

}  // namespace

// Holds the database, world and channel by reference, so all three must outlive the object. The
// turn is copied, and stays the number of the month being closed.
Settler::Settler(Database& db, const World& world, const Channel& channel, Moment now)
    : db_(db), world_(world), channel_(channel), now_(now), turn_(channel.currentTurn) {}

// The order matters: each step uses what the earlier ones left in the members. Run it once per
// object, since the readers append to the vectors and the flying and fees add to running sums.
void Settler::run() {
  finishDueWork(db_, now_);
  readWorld();
  // Taken before this month's figures are written, so that writeRanks has the old lists to work
  // from.
  const RankingLists before = rankings(db_, channel_.number);
  readCompanies();
  // Needs the companies, because each airport is credited to its owner through find.
  readAirports();
  readPlanes();
  // Comes after readPlanes, as it hangs the planes on their routes by index.
  readRoutes();
  flyRoutes();
  // Needs the litres that flyRoutes worked out for each plane.
  chargeAircraft();
  takeAirportFees();
  // The alliance fee is a share of the profit, so the fares, aircraft costs and airport fees must
  // be in the lines by now.
  for (Company& company : companies_) closeBooks(company);
  writeRoutes();
  writeAirports();
  agePlanes();
  deliverBoughtPlanes(db_, channel_.number);
  writeCompanies();
  writeRanks(before);
  writeWorld();
}

void Settler::readWorld() {
  // The latest row not after this turn counts: with rows for turns 5 and 9, turn 7 uses that of
  // turn 5. With no such row both figures keep their default of 100.
  Statement row = db_.query(
      "SELECT traveler_index, fuel_price FROM world_months WHERE channel = ? AND turn <= ? "
      "ORDER BY turn DESC LIMIT 1",
      channel_.number, turn_);
  if (row.step()) {
    travelerIndex_ = row.real(0);
    fuelPrice_ = row.real(1);
  }
}

// Companies without a hub are left out, and so take no part in the month. Everything read later
// reaches its company through byId_, filled here.
void Settler::readCompanies() {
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
    c.allianceMembers = c.alliance > 0 ? rows.integer(15) : 0;
    c.adLevel = rows.int32(6);
    c.serviceLevel = rows.int32(7);
    c.expectedSalary = rows.int32(8);
    c.salary = rows.int32(9);
    c.employee = rows.int32(10);
    c.nameValue = rows.real(11);
    c.serviceIndex = rows.real(12);
    c.fuelHeld = rows.real(13);
    c.fuelPrice = rows.integer(14);
    // The size before the push is the new company's index. An index is kept because a pointer
    // would dangle when the vector grows.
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
    // This query does not ask for a hub, so it can return rows of companies that were not read.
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
    // The limit depends on the company's employee level, so the company has to be read first. One
    // of the two usages above it is enough; a usage equal to it is not.
    const double limit = month::deskLimit(company->employee);
    h.overused = held.real(13) > limit || held.real(14) > limit;
  }

  Statement lines = db_.query(
      "SELECT s.company_id, s.line, s.value FROM statement_lines s JOIN companies c ON c.id = "
      "s.company_id WHERE c.channel = ?",
      channel_.number);
  while (lines.step()) {
    Company* company = find(lines.integer(0));
    // A negative line number turns into a huge one here, so the single upper bound below rejects
    // it too. A line without a stored row stays 0, and its change is then its whole value.
    const auto line = static_cast<std::size_t>(lines.integer(1));
    if (company && line < kStatementLines) company->lastLines[line] = lines.integer(2);
  }
}

void Settler::readAirports() {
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
    // The prices are given by position, so this list and the query's columns must change together.
    a.prices = {rows.int32(5), rows.int32(6),  rows.int32(7), rows.int32(8),
                rows.int32(9), rows.int32(10), rows.int32(11)};
    Company* owner = find(a.owner);
    // An airport without a company read here still charges fees and counts traffic, but adds to
    // nobody's figures.
    if (!owner) continue;
    // Staff and investment count an airport from the day it is the company's, under construction
    // too, as the game's screens count it; its value only once it is open.
    ++owner->ownedAirports;
    // Levels start at 0, so level 0 adds 20,000 and level 2 adds 60,000.
    if (a.level >= 0) owner->airportValue += kAirportValuePerLevel * (a.level + 1);
  }
}

// Ordered by company and id, which readRoutes relies on to keep each route's planes in id order.
void Settler::readPlanes() {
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
    // Later steps look up the model without checking it, so a plane of an unknown model is dropped
    // here. It then neither flies nor costs anything, nor counts in the fleet's value.
    if (!world_.isModel(p.model)) continue;
    planes_.push_back(p);
  }
}

void Settler::readRoutes() {
  Statement rows = db_.query(
      "SELECT r.company_id, r.id, r.classify, r.city0, r.airport0, r.city1, r.airport1, "
      "r.schedule, r.fare0, r.fare1, r.fare2, r.service_level, r.service_cost FROM routes r "
      "JOIN companies c ON c.id = "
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
    r.serviceLevel = rows.int32(11);
    r.serviceCost = rows.int32(12);
    // The flying dereferences the company and looks up both cities unchecked, so a route lacking
    // one of them must not get in.
    if (!find(r.company) || !world_.isCity(r.ends[0].first) || !world_.isCity(r.ends[1].first))
      continue;
    routeAt_[{r.company, r.id}] = routes_.size();
    routes_.push_back(std::move(r));
  }
  for (std::size_t i = 0; i < planes_.size(); ++i) {
    const Plane& p = planes_[i];
    // Route numbers are looked up together with the company, so two companies may use the same
    // number.
    auto route = routeAt_.find({p.company, p.route});
    // A plane with another status keeps its route number but gives the route no seats.
    if (p.status == 0 && route != routeAt_.end()) routes_[route->second].planes.push_back(i);
  }
}

// Gives null for a company that was not read. The pointer goes into companies_, so it holds only
// while that vector does not grow, which is the case once readCompanies is done.
Settler::Company* Settler::find(std::int64_t id) {
  auto it = byId_.find(id);
  return it == byId_.end() ? nullptr : &companies_[it->second];
}

}  // namespace vantorra::standin
