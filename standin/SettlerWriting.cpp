// The month written back: routes and holdings, airports, the aircraft a month older, ranks, the
// world's next month, news and alarms, and the channel's next turn.
#include <algorithm>

#include "core/rules/Calendar.h"
#include "standin/Database.h"
#include "standin/Happenings.h"
#include "standin/MonthModel.h"
#include "standin/Players.h"
#include "standin/Settler.h"
#include "standin/World.h"

namespace vantorra::standin {

namespace {

// Compared with equality, so the alarm comes once: lifespan falls by one a month and meets 8 a
// single time.
constexpr std::int32_t kLifespanWarning = 8;
constexpr std::int32_t kTestFlightMonths = 12;

// A month's passengers one counter handles, and passengers and tons one office.
constexpr double kCounterLoad = 20'000;
constexpr double kOfficeLoad = 30'000;
constexpr double kNoDesk = 999;  // the usage shown where there is traffic and no counter or office
constexpr std::int32_t kSatisfactionLoss = 2;  // tenths of a percent a month

// Counted back from the closed turn, which stays as well: after turn 30 the rows of turns 18 to 30
// are left, thirteen in all.
constexpr std::int32_t kKeepRouteMonths = 12;
constexpr std::int32_t kKeepNewsMonths = 24;

// Rounded to a whole percent, so 45 of 60 gives 75. A class with no seats gives 0 rather than a
// division by zero.
std::int32_t percent(double part, std::int64_t whole) {
  return whole > 0 ? static_cast<std::int32_t>(std::lround(part * 100 / whole)) : 0;
}
// A percentage with one decimal: 25,000 passengers at one counter give 25,000 * 1000 / 20,000 =
// 1250, then 125.0. No load is tested first, so a place with neither traffic nor desks shows 0 and
// not kNoDesk.
double usage(double load, double capacity) {
  if (load <= 0) return 0;
  if (capacity <= 0) return kNoDesk;
  return std::round(load * 1000 / capacity) / 10;
}

}  // namespace

void Settler::writeRoutes() {
  // The right-hand sides read the row as it stands, so prev_fare and prev_schedule take the fares
  // and schedule still in the table when the month closes.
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
    // The month's occupancy comes from the summed passengers and seats, so bigger classes weigh
    // more: 50 of 100 and 20 of 20 give 70 of 120, 58 %, where the mean of the two percentages
    // would be 75.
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
      // The limit depends on the company's employee figure and holds for counters and offices
      // alike; usage exactly at the limit raises nothing.
      const double limit = month::deskLimit(c.employee);
      if (counters > limit) raiseAlarm(c.id, alarm::kCounters, place.first, place.second);
      if (offices > limit) raiseAlarm(c.id, alarm::kOffices, place.first, place.second);
    }
  }
}

void Settler::writeAirports() {
  // Every airport of the channel is set to zero first, because the loop writes traffic only where
  // there was some; without this a place that lost its traffic would keep the figures of an
  // earlier month.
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
                    rounded(v[5]), rounded(v[6]), rounded(v[7]), rounded(a.profit), channel_.number,
                    place.first, place.second);
    }
    // A state airport whose slots are all taken is enlarged for the next month.
    if (a.owner == 0 && a.level >= 0 && a.level < economy::kTopLevel &&
        a.slotsTaken >= a.capacity) {
      // Capacity and all prices are taken for the new level together, so the row stays consistent.
      // The test against kTopLevel above keeps the level from passing the top, and an airport
      // grows by one level a month at most.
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
void Settler::agePlanes() {
  Statement update = db_.query(
      "UPDATE planes SET status = ?, value = ?, lifespan = ?, satisfaction = ?, asking_price = ? "
      "WHERE company_id = ? AND id = ?");
  Statement remove = db_.query("DELETE FROM planes WHERE company_id = ? AND id = ?");
  for (Plane& p : planes_) {
    // Aircraft on order have a positive status and do not age, lose value or use up lifespan until
    // they are in service.
    if (p.status > 0) continue;
    const AircraftModel& model = world_.model(p.model).values;
    --p.lifespan;
    p.satisfaction = std::max(0, p.satisfaction - kSatisfactionLoss);
    // A value of 0 marks a leased aircraft, and must stay 0.
    if (p.value > 0) p.value = month::depreciated(model, p.value);
    // A negative status counts the offer's remaining turns up to 0: an offer registered at -12
    // ends in the twelfth settlement, and the aircraft is then in service again. The first test
    // keeps a status of 0 from being raised to 1, which would mean on order.
    if (p.status < 0 && ++p.status == 0) {
      p.askingPrice = 0;
      raiseAlarm(p.company, alarm::kOfferEnded, p.model);
    }
    if (p.lifespan == kLifespanWarning) raiseAlarm(p.company, alarm::kLifespanEnding, p.model);
    const bool flying = routeAt_.count({p.company, p.route}) > 0;
    // Tested after the offer's countdown, so an aircraft whose offer ran out this month can be
    // taken out in the same pass, while one still on offer stays.
    if (p.lifespan <= 0 && !flying && p.status == 0) {
      remove.runWith(p.company, p.id);
      raiseAlarm(p.company, alarm::kDecommissioned, p.model);
      // The row is deleted but the entry stays in planes_, since erasing it would upset the loop;
      // the status marks it as no longer there.
      p.status = kGone;
      continue;
    }
    // Past its lifespan but still on a route, the aircraft flies on and the alarm returns once a
    // year: at 0, -12, -24 and so on, as the remainder of a negative multiple of 12 is also 0.
    if (p.lifespan <= 0 && flying && p.lifespan % 12 == 0)
      raiseAlarm(p.company, alarm::kPastLifespan, p.model);
    update.runWith(p.status, p.value, p.lifespan, p.satisfaction, p.askingPrice, p.company, p.id);
  }
}

// Last turn's places, for the change the next lists show, and in December a top-ten finish
// for each company in the first ten of a list.
void Settler::writeRanks(const RankingLists& before) {
  // On a conflict only previous_rank is replaced, so the stars collected in the same row survive.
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
  // Read from the database again, unlike the lists passed in, so the stars follow the figures
  // stored by now; the month's results that the rankings use have to be written before this call.
  const RankingLists after = rankings(db_, channel_.number);
  for (std::size_t list = 0; list < after.size(); ++list) {
    // Counted by position in the list, and a list with fewer than ten entries ends early.
    for (std::size_t e = 0; e < std::min(kTopTen, after[list].size()); ++e)
      star.runWith(after[list][e].company, list);
  }
}

// Alarms and news gathered in memory are stored here, so the steps that raise them, such as
// writeRoutes, writeAirports and agePlanes, have to come first. The model news below joins the
// same list before it is written out.
void Settler::writeWorld() {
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
  // The new month opens with zero traffic but with its traveler index and fuel price fixed. When
  // it closes, the statement above fills in the totals and leaves those two as they are.
  db_.run(
      "INSERT OR REPLACE INTO world_months (channel, turn, passengers, cargo, airlines, "
      "traveler_index, fuel_price) VALUES (?, ?, 0, 0, ?, ?, ?)",
      channel_.number, next, companies_.size(), month::nextTravelerIndex(travelerIndex_),
      month::nextFuelPrice(fuelPrice_, next));
  for (std::size_t i = 0; i < world_.models().size(); ++i) {
    const AircraftModel& m = world_.models()[i].values;
    // With next at 40, a model first sold in turn 52 has its test flight news now, and its sale
    // news when next reaches 52.
    if (m.firstSaleTurn == next + kTestFlightMonths) addNews(news::kTestFlight, i);
    if (m.firstSaleTurn == next) addNews(news::kOnSale, i);
    if (m.endSaleTurn == next) addNews(news::kProductionEnded, i);
  }
  // Alarms carry the turn that just closed, as they tell of its results, whereas news is dated
  // with the month that begins.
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
  // Cut one turn later than company_months, because the newest row here is already that of the
  // next month: the turns from next - kHistoryMonths + 1 up to next remain, kHistoryMonths of
  // them.
  db_.run("DELETE FROM world_months WHERE channel = ? AND turn <= ?", channel_.number,
          next - static_cast<std::int32_t>(kHistoryMonths));
  db_.run("DELETE FROM news WHERE channel = ? AND turn < ?", channel_.number,
          next - kKeepNewsMonths);
  // Trimmed after the new alarms are in, so they count towards the limit and push out the oldest;
  // within one turn the higher id is taken as the newer.
  for (const Company& c : companies_) {
    db_.run(
        "DELETE FROM alarms WHERE company_id = ?1 AND id NOT IN (SELECT id FROM alarms "
        "WHERE company_id = ?1 ORDER BY turn DESC, id DESC LIMIT ?2)",
        c.id, kMaxAlarms);
  }
  // The next turn is timed from this settlement and not from the moment the old one was due, so a
  // late settlement does not shorten the month that follows.
  db_.run("UPDATE channels SET current_turn = ?, turn_started_at = ? WHERE number = ?", next, now_,
          channel_.number);
}

// Only queued here; writeWorld stores it.
void Settler::raiseAlarm(std::int64_t company, std::int32_t kind, std::int32_t subject,
                         std::int32_t detail) {
  alarms_.emplace_back(company, kind, subject, detail);
}

// The subject is a size_t so that a model's index can be passed as it is; it is narrowed to the 32
// bits that the table row is written from.
void Settler::addNews(std::int32_t kind, std::size_t subject, std::int32_t detail) {
  news_.emplace_back(kind, static_cast<std::int32_t>(subject), detail);
}

}  // namespace vantorra::standin
