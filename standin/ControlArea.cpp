// The control area, served with --control only: moving the clock, forcing or setting a channel's
// turn, filling an airline to the client's limits, setting its credits and spoiling the next
// reply. Each request is one transaction, a settlement it causes included.
#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "core/rules/Formulas.h"
#include "core/state/Capacities.h"
#include "standin/Areas.h"
#include "standin/Database.h"
#include "standin/Economy.h"
#include "standin/GameClock.h"
#include "standin/Players.h"
#include "standin/ReplyWriter.h"
#include "standin/RequestError.h"
#include "standin/Router.h"
#include "standin/Spoiler.h"
#include "standin/TurnKeeper.h"
#include "standin/World.h"

namespace vantorra::standin {

namespace {

std::string path(const char* name) {
  return std::string(kControlPrefix) + name;
}

// Ten years, far more than any test needs.
constexpr std::int64_t kLongestMove = 10LL * 366 * 24 * 3600;

Channel channelOf(const Call& call) {
  const std::optional<Channel> channel =
      findChannel(call.db, call.form.integer("channel", 0, INT32_MAX));
  if (!channel) throw RequestError("no_such_channel");
  return *channel;
}

// The channel's turn as get_turn tells it, after a change.
std::string turnAfter(const Call& call, std::int32_t number, std::string_view status) {
  return turnReply(*findChannel(call.db, number), call.services.options.turnSeconds, status);
}

// Forward by `seconds`: every turn that falls due on the way is settled, once for each channel.
Answer moveClock(Call& call) {
  const std::int64_t seconds = call.form.integer("seconds", 1, kLongestMove);
  GameClock& clock = call.services.clock;
  const std::int64_t before = clock.offset();
  call.db.run("INSERT OR REPLACE INTO meta (key, value) VALUES ('clock_offset', ?)",
              before + seconds);
  clock.setOffset(before + seconds);
  try {
    call.services.turns.settleDue(call.db);
  } catch (...) {
    clock.setOffset(before);
    throw;
  }
  call.services.turns.wake();
  return {ReplyWriter().add(clock.nowDateTime()).finish("clock_ok")};
}

// The channel's month settled now; the next turn begins now. `hold` milliseconds more of the
// refusal its server gives while it settles.
Answer forceTurn(Call& call) {
  constexpr std::int64_t kLongestHold = 10'000;
  const Channel channel = channelOf(call);
  const std::int64_t hold = call.form.optionalInteger("hold", 0, kLongestHold).value_or(0);
  if (channel.ended()) throw RequestError("channel_ended");
  call.services.turns.settle(call.db, channel, std::chrono::milliseconds(hold));
  call.services.turns.wake();
  return {turnAfter(call, channel.number, "turn_ok")};
}

// The channel moved to a turn without settling anything, the turn beginning now: its end turn
// ends it.
Answer setTurn(Call& call) {
  const Channel channel = channelOf(call);
  const std::int32_t turn = call.form.int32("turn", channel.startTurn, channel.endTurn);
  call.db.run("UPDATE channels SET current_turn = ?, turn_started_at = ? WHERE number = ?", turn,
              call.services.clock.now(), channel.number);
  call.services.turns.wake();
  return {turnAfter(call, channel.number, "set_turn_ok")};
}

// The airline of a player grown to `planes` aircraft and `routes` routes (8000 and 4000, the
// client's limits, unless fewer are asked for): passenger routes from the hub, then between other
// cities with an airport, each flown by two new aircraft of the longest-ranged passenger model
// on sale, with slots, a counter and an office at both ends. What it has already counts.
class Filler {
 public:
  Filler(Call& call, const Player& player) : call_(call), db_(call.db), player_(player) {}

  void run(std::int64_t planes, std::int64_t routes) {
    const World& world = call_.services.world;
    const std::int64_t company = *player_.company;
    std::int64_t planeCount =
        db_.count("SELECT count(*) FROM planes WHERE company_id = ?", company);
    std::int64_t routeCount =
        db_.count("SELECT count(*) FROM routes WHERE company_id = ?", company);
    planeId_ = db_.count("SELECT ifnull(max(id), 0) FROM planes WHERE company_id = ?", company);
    routeId_ = db_.count("SELECT ifnull(max(id), 0) FROM routes WHERE company_id = ?", company);
    const std::optional<std::int32_t> model = longestRanged();
    if (!model) throw RequestError("no_model");
    const AircraftModel& values = world.model(*model).values;

    std::vector<std::int32_t> cities;
    Statement rows = db_.query(
        "SELECT DISTINCT city FROM airports WHERE channel = ? AND place = 0 AND level >= 0 "
        "ORDER BY city",
        player_.channel->number);
    while (rows.step()) cities.push_back(rows.int32(0));
    // From the hub first, then between the other cities, until there are enough.
    const std::int32_t hub = *player_.hubCity;
    auto open = [&](std::int32_t from, std::int32_t to) {
      const std::int32_t distance = world.distance(from, to);
      if (from == to || distance > values.range || distance == 0) return;
      const std::int64_t flying = std::clamp<std::int64_t>(planes - planeCount, 0, kPlanesPerRoute);
      addRoute(*model, from, to, distance, flying);
      planeCount += flying;
      ++routeCount;
    };
    for (std::size_t i = 0; i < cities.size() && routeCount < routes; ++i) open(hub, cities[i]);
    for (std::size_t i = 0; i < cities.size() && routeCount < routes; ++i) {
      for (std::size_t j = i + 1; j < cities.size() && routeCount < routes; ++j) {
        if (cities[i] != hub && cities[j] != hub) open(cities[i], cities[j]);
      }
    }
    while (planeCount < planes) {
      addPlane(*model, -1);
      ++planeCount;
    }
  }

 private:
  static constexpr std::int64_t kPlanesPerRoute = 2;
  static constexpr std::int32_t kNewSatisfaction = 700;
  static constexpr std::int32_t kMostFlights = 7;

  std::optional<std::int32_t> longestRanged() const {
    std::optional<std::int32_t> best;
    const World& world = call_.services.world;
    for (std::size_t i = 0; i < world.models().size(); ++i) {
      const Model& m = world.models()[i];
      if (!m.carriesPassengers() || !m.onSaleAt(player_.channel->currentTurn)) continue;
      if (!best || m.values.range > world.model(*best).values.range)
        best = static_cast<std::int32_t>(i);
    }
    return best;
  }

  void addPlane(std::int32_t model, std::int64_t route) {
    const AircraftModel& values = call_.services.world.model(model).values;
    const economy::Cabin cabin = economy::defaultCabin(values);
    insertPlane_.runWith(*player_.company, ++planeId_, model, values.price, economy::kNewLifespan,
                         kNewSatisfaction, cabin.seats[0], cabin.seats[1], cabin.seats[2],
                         cabin.pitches[0], cabin.pitches[1], cabin.pitches[2], route);
  }

  void addRoute(std::int32_t model, std::int32_t from, std::int32_t to, std::int32_t distance,
                std::int64_t planes) {
    const AircraftModel& values = call_.services.world.model(model).values;
    const std::int64_t route = ++routeId_;
    for (std::int64_t k = 0; k < planes; ++k) addPlane(model, route);
    const std::int32_t schedule = static_cast<std::int32_t>(std::min<std::int64_t>(
        kMostFlights, planes * getMaxScheduleForDistance(distance, values.cruiseSpeed)));
    const economy::Cabin cabin = economy::defaultCabin(values);
    const std::array<std::int32_t, 3> fares =
        economy::basicFares(cabin, getBasicFareForDistance(distance, kClassifyPassenger));
    insertRoute_.runWith(*player_.company, route, from, to, fares[0], fares[1], fares[2], schedule,
                         player_.channel->currentTurn);
    for (std::int32_t end : {from, to}) holdAt_.runWith(*player_.company, end, schedule);
  }

  Call& call_;
  Database& db_;
  const Player& player_;
  std::int64_t planeId_ = 0;
  std::int64_t routeId_ = 0;
  Statement insertPlane_ = db_.query(
      "INSERT INTO planes (company_id, id, model, value, lifespan, satisfaction, seats0, seats1, "
      "seats2, pitch0, pitch1, pitch2, route_id) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
  Statement insertRoute_ = db_.query(
      "INSERT INTO routes (company_id, id, classify, city0, airport0, city1, airport1, fare0, "
      "fare1, fare2, schedule, prev_fare0, prev_fare1, prev_fare2, prev_schedule, opened_turn) "
      "VALUES (?1, ?2, 0, ?3, 0, ?4, 0, ?5, ?6, ?7, ?8, ?5, ?6, ?7, ?8, ?9)");
  Statement holdAt_ = db_.query(
      "INSERT INTO presence (company_id, city, place, slots, counters, offices) VALUES (?1, ?2, 0, "
      "?3, 1, 1) ON CONFLICT (company_id, city, place) DO UPDATE SET slots = slots + ?3, "
      "counters = max(counters, 1), offices = max(offices, 1)");
};

constexpr std::int64_t kMostFuelTanks = 100;

Answer fill(Call& call) {
  const std::int64_t planes =
      call.form.optionalInteger("planes", 0, kMaxPlanes).value_or(kMaxPlanes);
  const std::int64_t routes =
      call.form.optionalInteger("routes", 0, kMaxRoutes).value_or(kMaxRoutes);
  const auto user =
      call.db.single("SELECT id FROM users WHERE userid = ?", call.form.text("userid"));
  if (!user) throw RequestError("userinfo_mismatch");
  const Player player = findPlayer(call.db, *user, kCurrentGame);
  if (!player.channel || !player.company) throw RequestError("no_company");
  if (!player.hubCity) throw RequestError("no_hub");
  Filler(call, player).run(planes, routes);
  const std::int64_t company = *player.company;
  // Until the airport screens build them: fuel tanks at the hub, for the fuel to be bought.
  if (const auto tanks = call.form.optionalInteger("fuel_tanks", 0, kMostFuelTanks)) {
    call.db.run(
        "UPDATE presence SET fuel_tanks = ? WHERE rowid = (SELECT rowid FROM presence WHERE "
        "company_id = ? AND city = ? ORDER BY place LIMIT 1)",
        *tanks, company, *player.hubCity);
  }
  return {ReplyWriter()
              .add(call.db.count("SELECT count(*) FROM planes WHERE company_id = ?", company))
              .add(call.db.count("SELECT count(*) FROM routes WHERE company_id = ?", company))
              .finish("fill_ok")};
}

constexpr std::int64_t kMostCredits = 1000000;

// The player's credits set outright, for the paths that want fewer than a new airline has.
Answer setCredits(Call& call) {
  const std::int64_t credits = call.form.integer("credits", 0, kMostCredits);
  const auto user =
      call.db.single("SELECT id FROM users WHERE userid = ?", call.form.text("userid"));
  if (!user) throw RequestError("userinfo_mismatch");
  const Player player = findPlayer(call.db, *user, kCurrentGame);
  if (!player.company) throw RequestError("no_company");
  call.db.run("UPDATE companies SET credits = ? WHERE id = ?", credits, *player.company);
  return {ReplyWriter().add(credits).finish("set_credits_ok")};
}

Answer spoil(Call& call) {
  const std::string& how = call.form.text("how");
  Spoil spoiled = Spoil::kCut;
  if (how == "sorry") {
    spoiled = Spoil::kSorry;
  } else if (how == "http_error") {
    spoiled = Spoil::kHttpError;
  } else if (how != "cut") {
    throw RequestError("bad_value:how");
  }
  const std::string* target = call.form.find("path");
  call.services.spoiler.arm(spoiled, target ? *target : std::string());
  return {"spoil_ok"};
}

}  // namespace

void addControlArea(Router& router) {
  router.add(path("clock"), Access::kOpen, moveClock);
  router.add(path("turn"), Access::kOpen, forceTurn);
  router.add(path("set_turn"), Access::kOpen, setTurn);
  router.add(path("fill"), Access::kOpen, fill);
  router.add(path("spoil"), Access::kOpen, spoil);
  router.add(path("set_credits"), Access::kOpen, setCredits);
}

}  // namespace vantorra::standin
