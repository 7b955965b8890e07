// The airport area: the ends of slot requests and of airport work, an airport's figures and the
// check of an empty place before building there.
#include <algorithm>
#include <string>

#include "standin/Areas.h"
#include "standin/Database.h"
#include "standin/Economy.h"
#include "standin/Players.h"
#include "standin/ReplyWriter.h"
#include "standin/RequestError.h"
#include "standin/Router.h"
#include "standin/World.h"

namespace vantorra::standin {

namespace {

std::string path(const char* script) {
  return std::string(kPathPrefix) + "airport/" + script;
}

constexpr std::int32_t kLastPlace = 2;

// A place of the request: its city and which of the city's three places.
struct Place {
  std::int32_t city = 0;
  std::int32_t place = 0;
};

Place placeOf(const Call& call) {
  const auto cities = static_cast<std::int32_t>(call.services.world.cities().size());
  return {call.form.int32("city", 0, cities - 1), call.form.int32("airport", 0, kLastPlace)};
}

// The granted requests are finished before the handler runs, by time; up to three may run with
// different due times, so the answer cannot tell one from another and confirms what is done.
Answer slotRequestDone(Call& call) {
  requirePlayer(call, Needs::kHub);
  return {"request_done_ok"};
}

// A company builds or enlarges one airport at a time.
Answer buildDone(Call& call) {
  const Player player = requirePlayer(call, Needs::kHub);
  if (call.db.count("SELECT count(*) FROM airports WHERE owner_company_id = ? AND work_due > 0",
                    *player.company) > 0) {
    return {"build_not_due"};
  }
  return {"build_airport_done_ok"};
}

// With build=0: price, slot capacity, level, credits. With build=1: what the next level costs
// and the slot capacity it brings.
Answer airportInfo(Call& call) {
  const Player player = requirePlayer(call, Needs::kChannel);
  const Place at = placeOf(call);
  const std::int32_t build = call.form.int32("build", 0, 1);
  Statement row = call.db.query(
      "SELECT level, slot_capacity FROM airports WHERE channel = ? AND city = ? AND place = ?",
      player.channel->number, at.city, at.place);
  if (!row.step()) throw RequestError("no_airport");
  // A place under construction is priced as the airport it becomes.
  const std::int32_t level = std::max(row.int32(0), 0);
  ReplyWriter reply;
  if (build == 0) {
    reply.add(economy::airportPrice(level)).add(row.int32(1)).add(level);
    reply.add(economy::airportCredits(level));
  } else {
    if (level >= economy::kTopLevel) throw RequestError("top_level");
    reply.add(economy::upgradeCost(level)).add(economy::slotCapacity(level + 1));
  }
  return {reply.finish("get_airport_info_ok")};
}

// An empty place tells what building there costs; a place with an airport, built or being
// built, is "occupied".
Answer checkNewAirport(Call& call) {
  const Player player = requirePlayer(call, Needs::kHub);
  const Place at = placeOf(call);
  if (call.db.single("SELECT 1 FROM airports WHERE channel = ? AND city = ? AND place = ?",
                     player.channel->number, at.city, at.place)) {
    return {"occupied"};
  }
  return {ReplyWriter()
              .add(economy::buildCost(call.services.world.city(at.city)))
              .add(economy::kBuildCredits)
              .finish("empty")};
}

}  // namespace

void addAirportArea(Router& router) {
  router.add(path("request_slot_done.php"), Access::kPassword, slotRequestDone);
  router.add(path("build_airport_done.php"), Access::kPassword, buildDone);
  router.add(path("get_airport_info.php"), Access::kPassword, airportInfo);
  // The game's script has no ".php".
  router.add(path("check_new_airport_2"), Access::kPassword, checkNewAirport);
}

}  // namespace vantorra::standin
