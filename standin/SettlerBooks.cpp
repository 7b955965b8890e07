// The books of the month: airport fees and takings, the statement of each company, its cash,
// bonuses and figures.
#include <algorithm>
#include <map>
#include <set>

#include "core/rules/Investment.h"
#include "core/rules/Staff.h"
#include "standin/Database.h"
#include "standin/Happenings.h"
#include "standin/MonthModel.h"
#include "standin/Settler.h"
#include "standin/World.h"

namespace vantorra::standin {

namespace {

// What the tutorial promises: 10,000 K$ for each of a company's first 12 turns, a credit every 24.
constexpr std::int64_t kBonusCash = 10'000;
constexpr std::int32_t kCashBonusTurns = 12;
constexpr std::int32_t kCreditBonusTurns = 24;

// Taken from a profit only: 5,000 before the fee costs 100, and a loss costs nothing.
constexpr double kAllianceFee = 0.02;
constexpr std::int64_t kAirportUpkeepPerLevel = 100;
constexpr double kPassengersPerTaxKilo = 1000;  // an own airport's tax: 1 K$ a thousand passengers

}  // namespace

// What each company pays at the airports, and what an airline's own airport takes from others.
void Settler::takeAirportFees() {
  // All companies must have paid before the second loop adds up an airport's takings, so the two
  // loops cannot be merged.
  for (Company& company : companies_) {
    for (const auto& [place, held] : company.holdings) {
      auto it = airports_.find(place);
      if (it == airports_.end()) continue;
      Airport& airport = it->second;
      // Counted before the owner is checked, so the owner's own slots are included.
      airport.slotsTaken += held.slots;
      const economy::AirportPrices& price = airport.prices;
      // In the order of the first seven entries of Airport::revenues, since the loop below copies
      // them by index. The leading 1.0 makes each product a double, so large holdings cannot
      // overflow an integer.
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
      // At a state airport the company pays, but no one takes the money in.
      if (airport.owner == 0) continue;
      for (std::size_t k = 0; k < fees.size(); ++k) airport.revenues[k] += fees[k];
    }
  }
  for (auto& [place, airport] : airports_) {
    Company* owner = find(airport.owner);
    // A level below 0 is an airport not yet open: it has no tax, upkeep or profit.
    if (!owner || airport.level < 0) continue;
    // The eighth entry is the tax, on all traffic including the owner's. Tons count like
    // passengers: 30,000 passengers and 2,000 tons give 32 K$.
    airport.revenues[7] = (airport.passengers + airport.cargo) / kPassengersPerTaxKilo;
    // Starts from the upkeep, 300 at level 2, so a quiet airport can end with a loss. That loss
    // goes into an income line as a negative amount.
    airport.profit = -static_cast<double>(kAirportUpkeepPerLevel * (airport.level + 1));
    for (double revenue : airport.revenues) airport.profit += revenue;
    owner->lines[kAirportProfit] += airport.profit;
  }
}

// Completes the company's lines: fares, city businesses, personnel, investment and fuel, then the
// alliance fee. It collects the bases for staff and investment on the way, so their costs can be
// worked out only after the loops.
void Settler::closeBooks(Company& c) {
  StaffBasis staff;
  InvestmentBasis investment;
  std::vector<std::int32_t> flyingSeats;
  for (const Plane& p : planes_) {
    if (p.company != c.id) continue;
    const AircraftModel& model = world_.model(p.model).values;
    // The same test as in chargeAircraft: a plane with a status above 0 needs no staff and costs
    // nothing.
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
    // A passenger counts in the cities at both ends, but once if the route begins and ends in the
    // same city.
    cityPassengers[r.ends[0].first] += carried;
    if (r.ends[1].first != r.ends[0].first) cityPassengers[r.ends[1].first] += carried;
  }
  std::set<std::pair<std::int32_t, std::size_t>> countedBusinesses;
  for (auto& [place, held] : c.holdings) {
    if (held.slots > 0) ++staff.placesWithSlots;
    // A city without a passenger route of the company gets 0 here.
    const double travellers = cityPassengers[place.first];
    const economy::CityBusinessPrices prices =
        economy::cityBusinessPrices(world_.city(place.first));
    // The agency and limousine lose money below a certain traffic. With 3,000 travellers an agency
    // earns 3,000 / 20 - 100 = 50, while a limousine service loses 30; they break even at 2,000
    // and 3,750. A business not held is multiplied by 0.
    held.businessProfits = {held.hotel * rounded(prices.hotel / 40.0),
                            held.agency * rounded(travellers / 20 - 100),
                            held.limousine * rounded(travellers / 25 - 150)};
    // A business is the city's, told at each of its places: its profit counts once.
    for (std::size_t kind = 0; kind < held.businessProfits.size(); ++kind) {
      if (countedBusinesses.insert({place.first, kind}).second)
        c.lines[kCityBusinesses] += static_cast<double>(held.businessProfits[kind]);
    }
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
  // Amounts are in millions of litres. Burning 5 with 3 held at 80 and a month's price of 100
  // gives a stock cost of 240, a fuel line of 2 * 100 + 240 = 440 and a saving of 60. The saving
  // is negative if the stock was dearer than the month's price.
  const double fromStock = std::min(c.fuelHeld, burnt);
  c.stockCost = fromStock * static_cast<double>(c.fuelPrice);
  c.lines[kFuel] = (burnt - fromStock) * fuelPrice_ + c.stockCost;
  c.fuelSaved = fromStock * (fuelPrice_ - static_cast<double>(c.fuelPrice));
  c.fuelHeld -= fromStock;

  double before = 0;
  for (std::size_t line = 0; line < kStatementLines; ++line) {
    // The fee is worked out from this sum, so its own line must stay out of it.
    if (line == kAlliance) continue;
    before += line < kFirstExpense ? c.lines[line] : -c.lines[line];
  }
  c.lines[kAlliance] = c.alliance > 0 && before > 0 ? before * kAllianceFee : 0;
}

// Runs after agePlanes, so that planes marked kGone by then are left out of the fleet's value.
void Settler::writeCompanies() {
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
      // Each line is rounded before it is added, so the profit is exactly the sum of the figures
      // stored in the statement.
      const std::int64_t value = rounded(c.lines[k]);
      line.runWith(c.id, k, value, value - c.lastLines[k]);
      profit += k < kFirstExpense ? value : -value;
      if (k < kFirstExpense) income += value;
    }
    // The fuel burnt from the stock was paid for when it was bought.
    c.cash += profit + rounded(c.stockCost);

    // Stored as turn_bonus: 2 stands for the cash and 1 for the credit. The two cannot meet, as
    // the cash ends at age 12 and the first credit comes at 24.
    std::int32_t bonus = 0;
    // Counted to the turn being opened. A company founded in turn 10 gets its first cash when turn
    // 10 closes, its last when turn 21 closes, and a credit when turn 33 closes.
    const std::int32_t age = next - c.founded;
    if (c.player && age >= 1 && age <= kCashBonusTurns) {
      c.cash += kBonusCash;
      bonus += 2;
    }
    // Without the test for a positive age, an age of 0 would earn a credit, since 0 % 24 is 0.
    if (c.player && age > 0 && age % kCreditBonusTurns == 0) {
      ++c.credits;
      bonus += 1;
    }

    // Judged by the level expected during the closed month. The alarm below uses the new level,
    // drawn from this month's incomes without the expenses, which is stored for the next
    // settlement.
    const bool content = c.staffContent();
    const std::int32_t expected = month::expectedSalaryLevel(income);
    if (c.salary < expected) raiseAlarm(c.id, alarm::kSalaries);
    // Only a company that burnt fuel from its stock this month is told; one that held none is not.
    const bool fuelRanOut = c.fuelHeld <= 0 && rounded(c.stockCost) > 0;
    if (fuelRanOut) raiseAlarm(c.id, alarm::kFuelEmpty);
    const std::int64_t value = c.cash + fleetValue[c.id] + c.airportValue;
    company.runWith(c.cash, value, c.credits, c.passengers, c.cargo,
                    month::nextNameValue(c.nameValue, c.adLevel),
                    month::nextServiceIndex(c.serviceIndex, c.serviceLevel, c.employee, content),
                    expected, c.fuelHeld, c.fuelHeld > 0 ? c.fuelPrice : 0, rounded(c.fuelSaved),
                    rounded(c.maintenanceSaved), c.airportValue, bonus, c.id);
    // Filed under the month just closed, not the one being opened.
    month.runWith(c.id, turn_, value, c.passengers, c.cargo);
  }
}

}  // namespace vantorra::standin
