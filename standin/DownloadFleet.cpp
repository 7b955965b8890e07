// Replies 103 (the aircraft) and 104 (the routes).
#include <array>
#include <map>
#include <vector>

#include "core/state/Capacities.h"
#include "standin/CountedRows.h"
#include "standin/Database.h"
#include "standin/Download.h"
#include "standin/Economy.h"
#include "standin/GameClock.h"
#include "standin/Players.h"
#include "standin/ReplyWriter.h"
#include "standin/Router.h"
#include "standin/World.h"

namespace vantorra::standin {

// Serves both the player's own download and the view of another airline, so a change to the common
// part of the record alters both replies.
void addPlanes(ReplyWriter& reply, const Call& call, std::int64_t company, FleetLayout layout) {
  const World& world = call.services.world;
  addCounted(reply,
             call.db.query("SELECT id, model, status, value, lifespan, satisfaction, engine, "
                           "coating, seats0, seats1, seats2, pitch0, pitch1, pitch2, seat_code0, "
                           "seat_code1, seat_code2, route_id, captain_face, captain_name, "
                           "delivery_due FROM planes WHERE company_id = ? ORDER BY id",
                           company),
             [&](ReplyWriter& out, Statement& row) {
               // Speed, range and fuel efficiency are not read from the aircraft's row but
               // computed from its model together with its engine and coating (columns 1, 6 and
               // 7). They go between the coating and the seats.
               const economy::Performance flies = economy::performance(
                   world.model(row.int32(1)).values, row.int32(6), row.int32(7));
               for (int column = 0; column <= 7; ++column) out.add(row.integer(column));
               out.addReal(flies.speed).add(flies.range).addReal(flies.fuelEfficiency);
               for (int column = 8; column <= 18; ++column) out.add(row.integer(column));
               // This return ends the record of one aircraft, not the list: addCounted has already
               // counted the row and goes on to the next.
               if (layout == FleetLayout::kViewed) return;
               out.addText(row.text(19)).add(GameClock::toDateTimeOrNone(row.integer(20)));
             });
}

std::string planesReply(const Call& call, const Player& player) {
  ReplyWriter reply;
  addPlanes(reply, call, *player.company, FleetLayout::kOwn);
  return reply.finish("load_ok");
}

namespace {

using Recent = std::array<std::array<std::int64_t, kRecentTurns>, 3>;  // occupancy, pax, profit

// The last five settled months of each route, the latest first.
std::map<std::int64_t, Recent> recentMonths(Database& db, std::int64_t company) {
  // Indexed by figure, then by age, with 0 for the latest month. A route's entry starts out as
  // zeros, so a route with three settled months sends those three and then two zeros.
  std::map<std::int64_t, Recent> recent;
  std::map<std::int64_t, std::size_t> filled;
  // The descending turn makes the fill position mean age: rows of turns 12, 11 and 10 land in
  // places 0, 1 and 2.
  Statement rows = db.query(
      "SELECT route_id, occupancy, passengers, profit FROM route_months WHERE company_id = ? "
      "ORDER BY route_id, turn DESC",
      company);
  while (rows.step()) {
    const std::int64_t route = rows.integer(0);
    // A route met for the first time starts at 0. The reference lets the increment below update
    // the map itself.
    std::size_t& at = filled[route];
    // The query has no limit per route, so older months do arrive and are passed over here.
    if (at >= kRecentTurns) continue;
    for (std::size_t k = 0; k < 3; ++k) recent[route][k][at] = rows.integer(1 + int(k));
    ++at;
  }
  return recent;
}

// The aircraft of each route, by id.
std::map<std::int64_t, std::vector<std::int64_t>> routePlanes(Database& db, std::int64_t company) {
  std::map<std::int64_t, std::vector<std::int64_t>> planes;
  // Aircraft whose route_id is zero or below are left out. route_place sets the order in which a
  // route's aircraft are sent, and the id settles ties.
  Statement rows = db.query(
      "SELECT route_id, id FROM planes WHERE company_id = ? AND route_id > 0 "
      "ORDER BY route_place, id",
      company);
  while (rows.step()) planes[rows.integer(0)].push_back(rows.integer(1));
  return planes;
}

}  // namespace

void addRoutes(ReplyWriter& reply, const Call& call, std::int64_t company, FleetLayout layout) {
  // Both lookups are built once, before the routes are read, so that a route costs two map
  // searches instead of two more queries.
  const auto recent = recentMonths(call.db, company);
  const auto planesOf = routePlanes(call.db, company);
  addCounted(
      reply,
      call.db.query(
          "SELECT id, classify, status, share_info1, share_info2, share_text, city0, airport0, "
          "city1, airport1, fare0, fare1, fare2, schedule, cabin_service, meal, prev_fare0, "
          "prev_fare1, prev_fare2, prev_schedule, prev_extra1, prev_extra2, service_cost, "
          "service_level, satisfaction, occupancy0, occupancy1, occupancy2, opened_turn "
          "FROM routes WHERE company_id = ? ORDER BY id",
          company),
      [&](ReplyWriter& out, Statement& row) {
        const std::int64_t id = row.integer(0);
        // The status is sent ahead of the optional code-share values because the reader needs it
        // to know whether they follow.
        const std::int64_t status = row.integer(2);
        out.add(id).add(row.integer(1)).add(status);
        // A code share carries two more values and a text in its head, for the own routes.
        if (layout == FleetLayout::kOwn && status >= 1)
          out.add(row.integer(3)).add(row.integer(4)).addText(row.text(5));
        for (int column = 6; column <= 9; ++column) out.add(row.integer(column));
        const auto planes = planesOf.find(id);
        // The number of places is fixed, and free ones hold -1: a route flown by aircraft 31 and
        // 48 sends 31, 48 and then -1 for the rest. Aircraft beyond kPlanesPerRoute are not sent.
        for (std::size_t k = 0; k < kPlanesPerRoute; ++k) {
          // The test against end() has to come first, since a route without aircraft has no entry
          // to look into.
          const bool flown = planes != planesOf.end() && k < planes->second.size();
          out.add(flown ? planes->second[k] : -1);
        }
        for (int column = 10; column <= 27; ++column) out.add(row.integer(column));
        const auto months = recent.find(id);
        // Grouped by figure, not by month: five occupancies, five passenger counts, five profits.
        // A route with no settled month sends fifteen zeros, which keeps the record's length the
        // same.
        for (std::size_t k = 0; k < 3; ++k) {
          for (std::size_t m = 0; m < kRecentTurns; ++m) {
            out.add(months == recent.end() ? 0 : months->second[k][m]);
          }
        }
        if (layout == FleetLayout::kOwn) out.add(row.integer(28));
      });
}

std::string routesReply(const Call& call, const Player& player) {
  ReplyWriter reply;
  addRoutes(reply, call, *player.company, FleetLayout::kOwn);
  return reply.finish("load_ok");
}

}  // namespace vantorra::standin
