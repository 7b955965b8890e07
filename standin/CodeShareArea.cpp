// Code shares between two airlines of one alliance. The guest asks for a share of the host's route
// on a city pair and has a route of its own waiting (status 1, no aircraft) at once; the host is
// mailed with its own route's id and approves it (its route becomes status 4) or refuses it; the
// guest is mailed with its waiting route's id and takes an approval up (its route flies the host's
// schedule, fares and service, status 2). The refusal's route goes when the guest removes that
// mail. Each side's route names the other in its share fields: the partner's company and route.
#include <string>

#include "core/state/Capacities.h"
#include "core/state/Ids.h"
#include "standin/AllianceMail.h"
#include "standin/Areas.h"
#include "standin/CodeShare.h"
#include "standin/Database.h"
#include "standin/Players.h"
#include "standin/ReplyWriter.h"
#include "standin/RequestError.h"
#include "standin/World.h"

namespace vantorra::standin {

namespace {

std::string path(const char* script) {
  return std::string(kPathPrefix) + "alliance/" + script;
}

constexpr std::int64_t kNormal = ROUTE_STATUS_NORMAL;
constexpr std::int64_t kWaiting = ROUTE_STATUS_CODESHARE_PENDING;
constexpr std::int64_t kGuest = ROUTE_STATUS_CODESHARE_GUEST;
constexpr std::int64_t kHosting = ROUTE_STATUS_CODESHARE_HOST;
constexpr std::int64_t kLargestId = 1'000'000'000;
constexpr std::int32_t kRequestKind = 2;
constexpr std::int32_t kApprovedKind = 3;
constexpr std::int32_t kRefusedKind = 4;
constexpr char kNoRoute[] = "cannot_find_route";
constexpr char kNoGuest[] = "wrong_slave_route_info";
constexpr char kNotOpen[] = "cannot_deny_codeshare";

std::int64_t allianceOf(Database& db, std::int64_t company) {
  return db.count("SELECT alliance_id FROM companies WHERE id = ?", company);
}

std::string companyName(Database& db, std::int64_t company) {
  Statement row = db.query("SELECT name FROM companies WHERE id = ?", company);
  return row.step() ? row.text(0) : std::string();
}

std::string pairText(const Call& call, std::int64_t cityA, std::int64_t cityB) {
  const auto& cities = call.services.world.cities();
  return cities[static_cast<std::size_t>(cityA)].name + " - " +
         cities[static_cast<std::size_t>(cityB)].name;
}

// The guest names the host by its company and the pair by its cities and class, as the list of
// airlines on the pair showed them.
Answer requestCodeShare(Call& call) {
  const Player player = requirePlayer(call, Needs::kCompany);
  const std::int64_t guest = *player.company;
  const auto cities = static_cast<std::int32_t>(call.services.world.cities().size());
  const std::int32_t cityA = call.form.int32("city0", 0, cities - 1);
  const std::int32_t cityB = call.form.int32("city1", 0, cities - 1);
  const std::int32_t classify = call.form.int32("classify", 0, 1);
  const std::int64_t alliance = allianceOf(call.db, guest);
  if (alliance <= 0) throw RequestError("no_alliance");
  const std::optional<std::int64_t> host = call.db.single(
      "SELECT id FROM companies WHERE name = ? AND channel = ? AND alliance_id = ? AND id <> ?",
      call.form.text("company_name"), player.channel->number, alliance, guest);
  if (!host) throw RequestError("no_partner");
  Statement hosted = call.db.query(
      "SELECT id, airport0, airport1, city0 FROM routes WHERE company_id = ? AND classify = ? AND "
      "status = 0 AND ((city0 = ? AND city1 = ?) OR (city0 = ? AND city1 = ?)) ORDER BY id",
      *host, classify, cityA, cityB, cityB, cityA);
  if (!hosted.step()) throw RequestError("no_route");
  const std::int64_t hostRoute = hosted.integer(0);
  // The guest's flights are the host's: its ends are the host's airports, in its own order.
  const bool sameWay = hosted.integer(3) == cityA;
  const std::int64_t airportA = sameWay ? hosted.integer(1) : hosted.integer(2);
  const std::int64_t airportB = sameWay ? hosted.integer(2) : hosted.integer(1);
  if (call.db.count("SELECT count(*) FROM routes WHERE company_id = ? AND classify = ? AND "
                    "((city0 = ? AND city1 = ?) OR (city0 = ? AND city1 = ?))",
                    guest, classify, cityA, cityB, cityB, cityA) > 0) {
    throw RequestError("route_exists");
  }
  if (call.db.count("SELECT count(*) FROM routes WHERE company_id = ?", guest) >=
      static_cast<std::int64_t>(kMaxRoutes)) {
    throw RequestError("route_limit");
  }
  const std::int64_t id =
      call.db.count("SELECT ifnull(max(id), 0) FROM routes WHERE company_id = ?", guest) + 1;
  call.db.run(
      "INSERT INTO routes (company_id, id, classify, status, share_info1, share_info2, share_text, "
      "city0, airport0, city1, airport1, fare0, fare1, fare2, schedule, prev_fare0, prev_fare1, "
      "prev_fare2, prev_schedule, opened_turn) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0, 0, "
      "0, 0, 0, 0, 0, ?)",
      guest, id, classify, kWaiting, *host, hostRoute, companyName(call.db, *host), cityA, airportA,
      cityB, airportB, player.channel->currentTurn);
  mailCodeShare(call.db, guest, *host,
                companyName(call.db, guest) + " asks to share your route " +
                    pairText(call, cityA, cityB) + ".",
                kRequestKind, hostRoute, call.services.clock.now());
  return {"request_code_share_ok"};
}

struct Request {
  std::int64_t hostRoute = 0;
  std::int64_t guest = 0;
  std::int64_t guestRoute = 0;
  std::int64_t cityA = 0;
  std::int64_t cityB = 0;
};

// The host's answer in the guest's mailbox, naming the guest's waiting route.
void mailAnswer(Call& call, std::int64_t host, const Request& r, const char* verb,
                std::int32_t kind) {
  mailCodeShare(call.db, host, r.guest,
                companyName(call.db, host) + " " + verb + " your code share on " +
                    pairText(call, r.cityA, r.cityB) + ".",
                kind, r.guestRoute, call.services.clock.now());
}

// The host's route named by the answer and the earliest guest waiting for it.
Request waitingRequest(Call& call, std::int64_t host) {
  Request r;
  r.hostRoute = call.form.integer("route_idx", 1, kLargestId);
  Statement route = call.db.query(
      "SELECT status, city0, city1 FROM routes WHERE company_id = ? AND id = ?", host, r.hostRoute);
  if (!route.step()) throw RequestError(kNoRoute);
  if (route.integer(0) != kNormal) throw RequestError(kNotOpen);
  r.cityA = route.integer(1);
  r.cityB = route.integer(2);
  Statement guest = call.db.query(
      "SELECT company_id, id FROM routes WHERE status = ? AND share_info1 = ? AND share_info2 = ? "
      "ORDER BY opened_turn, company_id LIMIT 1",
      kWaiting, host, r.hostRoute);
  if (!guest.step()) throw RequestError(kNoGuest);
  r.guest = guest.integer(0);
  r.guestRoute = guest.integer(1);
  return r;
}

Answer acceptCodeShare(Call& call) {
  const Player player = requirePlayer(call, Needs::kCompany);
  const std::int64_t host = *player.company;
  const Request r = waitingRequest(call, host);
  call.db.run(
      "UPDATE routes SET status = ?, share_info1 = ?, share_info2 = ?, share_text = ? WHERE "
      "company_id = ? AND id = ?",
      kHosting, r.guest, r.guestRoute, companyName(call.db, r.guest), host, r.hostRoute);
  mailAnswer(call, host, r, "approves", kApprovedKind);
  return {"accept_code_share_ok"};
}

// The guest's route waits on until the guest has read the answer.
Answer denyCodeShare(Call& call) {
  const Player player = requirePlayer(call, Needs::kCompany);
  const std::int64_t host = *player.company;
  const Request r = waitingRequest(call, host);
  call.db.run("UPDATE routes SET share_info1 = 0, share_info2 = 0 WHERE company_id = ? AND id = ?",
              r.guest, r.guestRoute);
  mailAnswer(call, host, r, "refuses", kRefusedKind);
  return {"deny_code_share_ok"};
}

// The guest takes an approved share up: its route flies as the host's does.
Answer takeUpCodeShare(Call& call) {
  const Player player = requirePlayer(call, Needs::kCompany);
  const std::int64_t guest = *player.company;
  const std::int64_t route = call.form.integer("route_idx", 1, kLargestId);
  Statement hosted = call.db.query(
      "SELECT h.schedule, h.fare0, h.fare1, h.fare2, h.cabin_service, h.meal FROM routes g JOIN "
      "routes h ON h.company_id = g.share_info1 AND h.id = g.share_info2 WHERE g.company_id = ? "
      "AND g.id = ? AND g.status = ? AND h.status = ? AND h.share_info1 = g.company_id AND "
      "h.share_info2 = g.id",
      guest, route, kWaiting, kHosting);
  if (!hosted.step()) throw RequestError(kNoRoute);
  ReplyWriter reply;
  for (int column = 0; column < 6; ++column) reply.add(hosted.integer(column));
  call.db.run(
      "UPDATE routes SET status = ?, schedule = ?, fare0 = ?, fare1 = ?, fare2 = ?, cabin_service "
      "= ?, meal = ? WHERE company_id = ? AND id = ?",
      kGuest, hosted.integer(0), hosted.integer(1), hosted.integer(2), hosted.integer(3),
      hosted.integer(4), hosted.integer(5), guest, route);
  return {reply.finish("accept_code_share_receive_ok")};
}

}  // namespace

void dropRefusedShare(Database& db, std::int64_t company, std::int64_t mail) {
  const std::optional<std::int64_t> route = db.single(
      "SELECT route_id FROM mails WHERE id = ? AND to_company_id = ? AND alliance_mail = 1 AND "
      "kind = ?",
      mail, company, kRefusedKind);
  if (!route) return;
  // Only a route still waiting: the id may have been taken again since.
  db.run("DELETE FROM routes WHERE company_id = ? AND id = ? AND status = ?", company, *route,
         kWaiting);
}

void endShareWithGuest(Database& db, std::int64_t guest, std::int64_t route) {
  db.run(
      "UPDATE routes SET status = ?, share_info1 = 0, share_info2 = 0, share_text = '' WHERE "
      "status = ? AND share_info1 = ? AND share_info2 = ?",
      kNormal, kHosting, guest, route);
}

void addCodeShareArea(Router& router) {
  router.add(path("request_code_share.php"), Access::kPassword, requestCodeShare);
  router.add(path("accept_code_share.php"), Access::kPassword, acceptCodeShare);
  router.add(path("deny_code_share.php"), Access::kPassword, denyCodeShare);
  router.add(path("accept_code_share_receive.php"), Access::kPassword, takeUpCodeShare);
}

}  // namespace vantorra::standin
