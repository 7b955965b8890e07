// Replies 105 (city values, news, notices, bonus, alarms, alliances), 106 (airports, the
// channel's aircraft models, the rankings) and 107 (routes per city pair).
#include <algorithm>
#include <map>
#include <utility>

#include "core/state/Capacities.h"
#include "standin/Cities.h"
#include "standin/CountedRows.h"
#include "standin/Database.h"
#include "standin/Download.h"
#include "standin/Economy.h"
#include "standin/GameClock.h"
#include "standin/Players.h"
#include "standin/Rankings.h"
#include "standin/ReplyWriter.h"
#include "standin/Router.h"
#include "standin/World.h"

namespace vantorra::standin {

// Builds the reply in a fixed order: two blocks over the cities, then news, notices, the turn
// bonus, alarms and alliances. The city blocks carry no count, so the reader has to know the
// number of cities and their order; the lists after them are counted.
std::string cityNewsReply(const Call& call, const Player& player) {
  Database& db = call.db;
  const World& world = call.services.world;
  const std::int32_t channel = player.channel->number;
  ReplyWriter reply;
  reply.add(0);  // not read
  for (const City& city : world.cities()) {
    const economy::CityBusinessPrices prices = economy::cityBusinessPrices(city);
    reply.add(prices.hotel).add(prices.travelAgency).add(prices.limousine);
  }
  // Read by position below, so it must hold one entry per city in the order of world.cities().
  const std::vector<std::int32_t> withAirport = citiesWithAirport(db, world, channel);
  // A second pass over the same cities, because the prices of the whole world come before the
  // first city's levels.
  for (std::size_t c = 0; c < world.cities().size(); ++c) {
    const economy::CityLevels levels = economy::cityLevels(world.cities()[c]);
    reply.add(withAirport[c]).addReal(levels.business).addReal(levels.tour);
    reply.addReal(levels.multiplier);
  }

  // The newest entries survive the limit. Within one turn the higher id goes first, which keeps
  // the order the same from one download to the next.
  addCounted(reply,
             db.query("SELECT kind, subject, detail, extra, turn FROM news WHERE channel = ? "
                      "ORDER BY turn DESC, id DESC LIMIT ?",
                      channel, kMaxNews),
             [](ReplyWriter& out, Statement& row) {
               for (int column = 0; column < 5; ++column) out.add(row.integer(column));
             });
  addCounted(reply,
             db.query("SELECT text, time FROM notices WHERE channel = ? ORDER BY time DESC, id "
                      "DESC LIMIT ?",
                      channel, kMaxNotices),
             [](ReplyWriter& out, Statement& row) {
               out.addText(row.text(0)).add(GameClock::toDateTime(row.integer(1)));
             });
  // A NULL bonus or a missing row is sent as 0, so the token is there in either case.
  reply.add(db.count("SELECT turn_bonus FROM companies WHERE id = ?", *player.company));
  addCounted(reply,
             db.query("SELECT id, kind, subject, detail, extra, turn FROM alarms WHERE "
                      "company_id = ? ORDER BY turn DESC, id DESC LIMIT ?",
                      *player.company, kMaxAlarms),
             [](ReplyWriter& out, Statement& row) {
               for (int column = 0; column < 6; ++column) out.add(row.integer(column));
             });
  // The member count takes in companies that hold the alliance's id with either sign: for alliance
  // 4, companies holding 4, 4 and -4 count as three. An alliance without members is still listed,
  // with 0.
  addCounted(
      reply,
      db.query(
          "SELECT a.id, a.logo_index, a.master_company_id, a.name, "
          "(SELECT count(*) FROM companies c WHERE c.alliance_id IN (a.id, -a.id)), a.option0, "
          "a.option1, a.option2 FROM alliances a WHERE a.channel = ? ORDER BY a.id "
          "LIMIT ?",
          channel, kMaxAlliances),
      [](ReplyWriter& out, Statement& row) {
        out.add(row.integer(0)).add(row.integer(1)).add(row.integer(2));
        out.addText(row.text(3));
        for (int column = 4; column < 8; ++column) out.add(row.integer(column));
      });
  return reply.finish("load_ok");
}

namespace {

using Place = std::pair<std::int64_t, std::int64_t>;  // city, place

// The SQL must select city, place and value in that order and take the channel as its one
// parameter. It should group by city and place, since a later row for the same place would replace
// the earlier one.
std::map<Place, std::int64_t> perPlace(Database& db, std::string_view sql, std::int32_t channel) {
  std::map<Place, std::int64_t> values;
  Statement rows = db.query(sql, channel);
  while (rows.step()) values[{rows.integer(0), rows.integer(1)}] = rows.integer(2);
  return values;
}

// The grouped queries return no row for an airport that nobody uses, so a missing entry stands for
// 0.
std::int64_t at(const std::map<Place, std::int64_t>& values, Place place) {
  auto it = values.find(place);
  return it == values.end() ? 0 : it->second;
}

// Every airport of the channel. Place 0 without an owner is a state airport, whose name, code
// and picture the client knows from its own file; any other is owned and carries them. Only the
// player's own airports carry a running construction and their revenues.
void addAirports(ReplyWriter& reply, Database& db, std::int32_t channel, std::int64_t own) {
  // Slots asked for count as taken together with those held: companies with 10 held and 2
  // requested, and 5 held and none requested, make 17.
  const auto slotsTaken =
      perPlace(db,
               "SELECT p.city, p.place, sum(p.slots + p.slots_requested) FROM presence p JOIN "
               "companies c ON c.id = p.company_id WHERE c.channel = ?1 "
               "GROUP BY p.city, p.place",
               channel);
  // A route counts at both of its ends. UNION ALL is needed because a plain UNION would merge
  // equal rows, and three routes from one airport would count as one. Writing ?1 twice lets a
  // single bound value serve both halves.
  const auto routesAt = perPlace(db,
                                 "SELECT city, place, count(*) FROM ("
                                 "SELECT r.city0 AS city, r.airport0 AS place FROM routes r "
                                 "JOIN companies c ON c.id = r.company_id WHERE c.channel = ?1 "
                                 "UNION ALL SELECT r.city1, r.airport1 FROM routes r JOIN "
                                 "companies c ON c.id = r.company_id WHERE c.channel = ?1) "
                                 "GROUP BY city, place",
                                 channel);
  // The LEFT JOIN keeps airports that no company owns; their owner becomes 0 and the owner's name
  // falls back to the airport's own label.
  Statement rows = db.query(
      "SELECT a.city, a.place, ifnull(a.owner_company_id, 0), ifnull(o.name, a.owner_label), "
      "a.name, a.code, a.background, a.banner, a.style, a.level, a.slot_capacity, a.passengers, "
      "a.cargo, a.slot_price, a.value44, a.office_price, a.counter_price, a.lounge_price, "
      "a.fuel_tank_price, a.maintenance_price, a.cargo_storage_price, a.work_due, "
      "a.slot_cost_next, a.office_cost_next, a.counter_cost_next, a.lounge_cost_next, "
      "a.warehouse_cost_next, a.slot_revenue, a.office_revenue, a.counter_revenue, "
      "a.lounge_revenue, a.cargo_storage_revenue, a.maintenance_revenue, a.fuel_tank_revenue, "
      "a.airport_tax_revenue, a.profit "
      "FROM airports a LEFT JOIN companies o ON o.id = a.owner_company_id "
      "WHERE a.channel = ? ORDER BY a.city, a.place",
      channel);
  addCounted(reply, std::move(rows), [&](ReplyWriter& out, Statement& row) {
    const Place place{row.integer(0), row.integer(1)};
    const std::int64_t owner = row.integer(2);
    // The reader can work this out from the three tokens sent next, so no separate mark says
    // whether the names follow. An airport at place 0 that a company owns is not a state airport
    // and does carry them.
    const bool state = place.second == 0 && owner <= 0;
    out.add(place.first).add(place.second).add(owner);
    if (!state) {
      out.addText(row.text(3)).addText(row.text(4)).addText(row.text(5));
      out.add(row.integer(6)).addText(row.text(7));
    }
    const std::int32_t level = row.int32(9);
    // The number of runways is derived from the level, not stored.
    out.add(row.integer(8)).add(level).add(economy::runways(level)).add(row.integer(10));
    out.add(at(slotsTaken, place)).add(row.integer(11)).add(row.integer(12));
    out.add(at(routesAt, place));
    for (int column = 13; column <= 20; ++column) out.add(row.integer(column));
    // Records come in three lengths: a state airport ends here, another owner's airport adds two
    // tokens, and the player's own adds fourteen.
    if (state) return;
    const bool mine = owner == own;
    // For another owner's airport a 0 stands in for the due time, so the token keeps its place
    // without telling that work is under way.
    out.add(GameClock::toDateTimeOrNone(mine ? row.integer(21) : 0));
    if (!mine) {
      // Another owner's airport shows its profit alone. The player's own gets the next costs and
      // the separate revenues below instead, without this total.
      out.add(row.integer(35));
      return;
    }
    for (int column = 22; column <= 34; ++column) out.add(row.integer(column));
  });
}

// The models come from the world held in memory, so their number is known at once and addCounted
// is not needed. A model is identified by its position in the list, which makes the order of
// world.models() part of the reply.
void addModels(ReplyWriter& reply, const World& world) {
  reply.add(world.models().size());
  for (std::size_t i = 0; i < world.models().size(); ++i) {
    const AircraftModel& m = world.models()[i].values;
    reply.add(i).add(m.dataColumn3).add(m.firstSaleTurn).add(m.endSaleTurn).add(m.price);
    reply.add(m.leasable).add(m.maxSeats).add(m.range).addReal(m.cruiseSpeed);
    reply.addReal(m.fuelEfficiency);
  }
}

// The top hundred of each list; the score comes fifth in list 0 and last in the others.
void addRankings(ReplyWriter& reply, const RankingLists& lists) {
  for (std::size_t list = 0; list < lists.size(); ++list) {
    // The count must be the number of entries written, not the length of the list, or the reader
    // would take the next list's tokens for entries.
    const std::size_t shown = std::min(lists[list].size(), kRankingEntries);
    reply.add(shown);
    for (std::size_t e = 0; e < shown; ++e) {
      const Ranked& r = lists[list][e];
      reply.add(r.rank).add(r.change).addText(r.name).addText(r.nickname);
      if (list == 0) reply.add(r.score);
      reply.add(r.routes).add(r.fleet).add(r.logo).add(r.alliance).add(r.stars);
      if (list != 0) reply.add(r.score);
    }
  }
}

}  // namespace

// The lists are fetched once and used twice: first cut to the top entries, then searched for the
// player's own place.
std::string airportsRankingsReply(const Call& call, const Player& player) {
  const std::int32_t channel = player.channel->number;
  ReplyWriter reply;
  addAirports(reply, call.db, channel, *player.company);
  addModels(reply, call.services.world);
  const RankingLists lists = rankings(call.db, channel);
  addRankings(reply, lists);
  // One pair per list, in the order of the lists. The search runs over the whole list, so a
  // company ranked 140th gets its rank here although the top hundred leave it out.
  for (const auto& list : lists) {
    auto own = std::find_if(list.begin(), list.end(),
                            [&](const Ranked& r) { return r.company == *player.company; });
    // A company absent from a list still sends two tokens, so the pairs of the later lists stay in
    // position.
    if (own == list.end()) {
      reply.add(economy::kNewEntry).add(0);
    } else {
      reply.add(own->rank).add(own->change);
    }
  }
  return reply.finish("load_ok");
}

// Counts the channel's routes between two cities regardless of direction: min and max turn both 7
// to 3 and 3 to 7 into the pair 3, 7. A comparison yields 1 or 0 in SQLite, so summing it counts
// the matching routes. Two routes of class 0 with schedules 7 and 14 and one of class 1 with 5
// give 3, 7, 2, 21, 1, 5. Routes with a schedule of 0 are left out, and so is a pair that has no
// others.
std::string cityPairsReply(const Call& call, const Player& player) {
  ReplyWriter reply;
  addCounted(reply,
             call.db.query(
                 "SELECT min(r.city0, r.city1) AS a, max(r.city0, r.city1) AS b, "
                 "sum(r.classify = 0), sum(CASE WHEN r.classify = 0 THEN r.schedule ELSE 0 END), "
                 "sum(r.classify = 1), sum(CASE WHEN r.classify = 1 THEN r.schedule ELSE 0 END) "
                 "FROM routes r JOIN companies c ON c.id = r.company_id "
                 "WHERE c.channel = ? AND r.schedule > 0 GROUP BY a, b ORDER BY a, b",
                 player.channel->number),
             [](ReplyWriter& out, Statement& row) {
               for (int column = 0; column < 6; ++column) out.add(row.integer(column));
             });
  return reply.finish("load_ok");
}

}  // namespace vantorra::standin
