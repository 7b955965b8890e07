// The month's flying: each route's seats, satisfaction and share of its city pair's demand, what
// it carried and earned, and what its aircraft cost.
#include <algorithm>

#include "core/rules/Formulas.h"
#include "core/rules/Staff.h"
#include "standin/MonthModel.h"
#include "standin/Settler.h"
#include "standin/World.h"

namespace vantorra::standin {

namespace {

// Applied once for each end whose city has an agency, so agencies at both ends give 1.1 * 1.1 =
// 1.21.
constexpr double kAgencyDemand = 1.1;
constexpr std::int32_t kLegsPerMonth = 8;  // four weeks, out and back

}  // namespace

// Each route's seats, satisfaction and weight on its city pair, then its share of the pair's
// demand, what it carried and earned.
void Settler::flyRoutes() {
  // A route's share needs the weights of all routes on its city pair, those of other companies
  // included. The first loop therefore sums them and the second hands out the demand.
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
      // Pushed in the order of r.planes, so that entry k of the flown flights below belongs to
      // plane k of the route.
      seated.push_back({getMaxScheduleForDistance(r.distance, flies.speed), p.seats});
      satisfaction += p.satisfaction;
    }
    // Without planes the average stays 0 and the division by zero is avoided.
    if (!r.planes.empty()) satisfaction /= static_cast<double>(r.planes.size());
    const std::vector<std::int32_t> flown = weeklyFlightsFlown(r.schedule, seated);
    r.seats = monthlySeats(r.schedule, seated);
    for (std::size_t k = 0; k < r.planes.size(); ++k) {
      Plane& p = planes_[r.planes[k]];
      const AircraftModel& model = world_.model(p.model).values;
      // With 5 flights flown a week over 1,000 km, a plane covers 5 * 8 * 1,000 = 40,000 km in the
      // month. Planes on no route keep 0 litres.
      p.litres = static_cast<double>(flown[k]) * kLegsPerMonth * r.distance *
                 month::litresPerKm(
                     model, economy::performance(model, p.engine, p.coating).fuelEfficiency);
    }

    // Runs from 0 to 3: one for a salary below the expected level and one for each end that lacks
    // its desks or overused them.
    std::int32_t shortages = company.staffContent() ? 0 : 1;
    for (const Place& end : r.ends) {
      // Passengers need a counter and an office at each end, freight an office and storage.
      const Holding* held = company.at(end);
      const bool desks =
          held && held->offices > 0 &&
          (r.classify == kClassifyPassenger ? held->counters > 0 : held->cargoStorage > 0);
      // Without a holding desks is false, so the null pointer is not followed.
      if (!desks || held->overused) ++shortages;
    }
    r.satisfaction = month::routeSatisfaction(satisfaction, company.serviceIndex, company.nameValue,
                                              r.serviceLevel, shortages);
    const std::int64_t seats = std::int64_t{r.seats[0]} + r.seats[1] + r.seats[2];
    // Ten flights at a satisfaction of 70 weigh 10 * 1.2 = 12. The fixed half lets a route with a
    // satisfaction of 0 still draw some demand.
    r.weight = seats > 0 ? r.schedule * (0.5 + r.satisfaction / 100.0) : 0;
    pairWeights[pairOf(r)] += r.weight;
  }

  for (Route& r : routes_) {
    // Such a route carries and earns nothing. Skipping it also avoids dividing by the zero weight
    // of a pair on which nobody flies.
    if (r.weight <= 0) continue;
    Company& company = *find(r.company);
    const City& a = world_.city(r.ends[0].first);
    const City& b = world_.city(r.ends[1].first);
    const bool passengers = r.classify == kClassifyPassenger;
    // Two routes of weights 12 and 6 on one pair get two thirds and one third of its demand,
    // before the factors below.
    double demand = (passengers ? month::passengerDemand(a, b, travelerIndex_)
                                : month::cargoDemand(a, b, travelerIndex_)) *
                    r.weight / pairWeights[pairOf(r)];
    for (const Place& end : r.ends) {
      // An agency at any of the company's places in the city counts, not just at the airport flown
      // to.
      if (company.holdsInCity(end.first, &Holding::agency)) demand *= kAgencyDemand;
    }
    if (company.alliance > 0) demand *= month::frequentFlyerFactor(company.allianceMembers);
    const std::int32_t basic = getBasicFareForDistance(r.distance, r.classify);
    // Freight has no classes, so all of its demand goes to the first entry.
    std::array<double, 3> shares{1, 0, 0};
    if (passengers) {
      const Holding* from = company.at(r.ends[0]);
      const Holding* to = company.at(r.ends[1]);
      const bool lounge = (from && from->lounge > 0) || (to && to->lounge > 0);
      shares = month::classShares(a, b, lounge, r.seats);
    }
    std::int64_t carried = 0;
    for (std::size_t k = 0; k < 3; ++k) {
      const double wanted =
          demand * shares[k] * month::fareAppeal(r.fares[k], basic * economy::kClassFareFactors[k]);
      // Demand beyond the seats is lost: it passes neither to another class nor to a competing
      // route. Fares are in dollars and revenue in K$, so 300 passengers at 250 bring 75.
      r.carried[k] = std::min<std::int64_t>(rounded(wanted), r.seats[k]);
      r.revenue += static_cast<double>(r.carried[k]) * r.fares[k] / 1000;
      carried += r.carried[k];
    }
    // The cabin services and meals are paid for each passenger carried.
    if (passengers) r.revenue -= static_cast<double>(carried) * r.serviceCost / 1000;
    (passengers ? company.passengers : company.cargo) += carried;
    for (const Place& end : r.ends) {
      // Looked up with find, since indexing would create a holding at a place where the company
      // has none.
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

// The lower city comes first, so routes from 3 to 7 and from 7 to 3 compete for the same demand,
// whichever airports they use. The classify value keeps passengers and freight apart.
std::tuple<std::int32_t, std::int32_t, std::int32_t> Settler::pairOf(const Route& r) const {
  return {std::min(r.ends[0].first, r.ends[1].first), std::max(r.ends[0].first, r.ends[1].first),
          r.classify};
}

// Fuel, maintenance and leases of every aircraft in service, charged to its route too.
void Settler::chargeAircraft() {
  for (Plane& p : planes_) {
    if (p.status > 0) continue;
    Company& company = *find(p.company);
    const AircraftModel& model = world_.model(p.model).values;
    Route* route = nullptr;
    // A plane with a status below 0 finds no route here, but its maintenance and any lease are
    // still charged to the company.
    if (auto it = routeAt_.find({p.company, p.route}); it != routeAt_.end() && p.status == 0)
      route = &routes_[it->second];
    bool depot = false;
    if (route) {
      for (const Place& end : route->ends) {
        const Holding* held = company.at(end);
        // A depot at one end is enough.
        depot = depot || (held && held->depot > 0);
      }
    }
    const double maintenance = month::maintenance(model, p.lifespan, depot);
    // A lease is due only for a plane whose value is 0.
    const double lease = p.value == 0 ? month::lease(model) : 0;
    company.lines[kMaintenance] += maintenance;
    company.lines[kLeases] += lease;
    company.litres += p.litres;
    if (depot)
      company.maintenanceSaved += month::maintenance(model, p.lifespan, false) - maintenance;
    // The route's fuel is counted at the month's price, even if the company burns cheaper stock;
    // closeBooks works out what the company really pays.
    if (route) route->costs += maintenance + lease + p.litres / 1e6 * fuelPrice_;
  }
  // This goes into the route's own costs only. The company's slot line is charged in
  // takeAirportFees, by the slots held and not by the flights scheduled.
  for (Route& r : routes_) {
    for (const Place& end : r.ends) {
      if (auto it = airports_.find(end); it != airports_.end())
        r.costs += static_cast<double>(r.schedule) * it->second.prices.slot;
    }
  }
}

}  // namespace vantorra::standin
