// The used market (selling at once, returning a lease and withdrawing an offer are the owned
// fleet's). An offer is an aircraft of its owner with a negative status (the
// turns it has left) and an asking price; it flies nothing meanwhile. A bought one changes hands
// at once, on order (status 1, no delivery time) until the next month.
#include "standin/UsedMarket.h"

#include <cstdint>
#include <limits>
#include <string>

#include "core/rules/PlaneSale.h"
#include "core/state/Capacities.h"
#include "standin/Areas.h"
#include "standin/Database.h"
#include "standin/FormFields.h"
#include "standin/Players.h"
#include "standin/ReplyWriter.h"
#include "standin/RequestError.h"
#include "standin/Router.h"

namespace vantorra::standin {

namespace {

std::string path(const char* script) {
  return std::string(kPathPrefix) + "plane/" + script;
}

constexpr std::int32_t kOfferTurns = 12;
constexpr std::size_t kListedOffers = 100;
constexpr std::int32_t kLargestId = 2'000'000'000;

struct OwnPlane {
  std::int32_t id = 0;
  std::int32_t status = 0;
  std::int32_t value = 0;
  std::int32_t lifespan = 0;
  std::int32_t route = -1;
};

// The aircraft of the request's plane_idx in the company's fleet: "no_plane" when there is none.
OwnPlane ownPlane(const Call& call, std::int64_t company) {
  const std::int32_t id = call.form.int32("plane_idx", 1, kLargestId);
  Statement row = call.db.query(
      "SELECT status, value, lifespan, route_id FROM planes WHERE company_id = ? AND id = ?",
      company, id);
  if (!row.step()) throw RequestError("no_plane");
  return {id, row.int32(0), row.int32(1), row.int32(2), row.int32(3)};
}

// One in service and idle: on order, on the market or on a route it is "plane_busy".
void requireIdle(const OwnPlane& plane) {
  if (plane.status != 0 || plane.route != -1) throw RequestError("plane_busy");
}

// Offered for twelve turns at an asking price above 60 % and at most 80 % of the value.
Answer registerUsedPlane(Call& call) {
  const std::int64_t company = *requirePlayer(call, Needs::kHub).company;
  const OwnPlane plane = ownPlane(call, company);
  requireIdle(plane);
  if (plane.value == 0) throw RequestError("leased_plane");
  if (!oldEnoughForMarket(plane.lifespan)) throw RequestError("plane_too_new");
  if (!marketRegistrationOpen(plane.lifespan)) throw RequestError("plane_too_old");
  const std::int32_t price = call.form.int32("sell_price", quickSalePrice(plane.value) + 1,
                                             openingAskingPrice(plane.value));
  call.db.run("UPDATE planes SET status = ?, asking_price = ? WHERE company_id = ? AND id = ?",
              -kOfferTurns, price, company, plane.id);
  return {"register_used_plane_ok"};
}

constexpr char kOffers[] =
    "FROM planes p JOIN companies c ON c.id = p.company_id WHERE c.channel = ? AND p.status < 0 "
    "AND p.asking_price > 0";

// The channel's offers, the player's own among them, oldest airline first.
Answer usedPlaneList(Call& call) {
  const Player player = requirePlayer(call, Needs::kHub);
  Statement rows = call.db.query(
      std::string("SELECT c.id, c.name, p.id, p.model, p.value, p.lifespan, p.satisfaction, "
                  "p.seats0, p.seats1, p.seats2, p.asking_price ") +
          kOffers + " ORDER BY c.id, p.id LIMIT ?",
      player.channel->number, static_cast<std::int64_t>(kListedOffers));
  ReplyWriter offers;
  std::int32_t count = 0;
  while (rows.step()) {
    offers.add(rows.integer(0)).addText(rows.text(1));
    for (int column = 2; column <= 10; ++column) offers.add(rows.integer(column));
    ++count;
  }
  return {ReplyWriter().add(count).append(std::move(offers)).finish("used_plane_list_ok")};
}

// The offer changes hands: the buyer pays the asking price to the seller and gets the aircraft
// with its figures but nothing of its cabin's pitches, seat types, upgrades or captain, under its
// own next id.
Answer buyUsedPlane(Call& call) {
  const Player player = requirePlayer(call, Needs::kHub);
  const std::int64_t buyer = *player.company;
  const std::int64_t seller =
      call.form.integer("seller_id", 1, std::numeric_limits<std::int64_t>::max());
  const std::int32_t id = call.form.int32("plane_idx", 1, kLargestId);
  Statement offer = call.db.query(
      std::string("SELECT p.model, p.value, p.lifespan, p.satisfaction, p.seats0, p.seats1, "
                  "p.seats2, p.asking_price ") +
          kOffers + " AND p.company_id = ? AND p.id = ?",
      player.channel->number, seller, id);
  if (!offer.step()) throw RequestError("no_offer");
  if (seller == buyer) throw RequestError("own_offer");
  const std::int64_t price = offer.integer(7);
  if (call.db.count("SELECT cash FROM companies WHERE id = ?", buyer) < price) {
    throw RequestError("not_enough_cash");
  }
  if (call.db.count("SELECT count(*) FROM planes WHERE company_id = ?", buyer) >=
      static_cast<std::int64_t>(kMaxPlanes)) {
    throw RequestError("plane_limit");
  }
  const std::int64_t value = offer.integer(1);
  const std::int64_t next =
      call.db.count("SELECT coalesce(max(id), 0) + 1 FROM planes WHERE company_id = ?", buyer);
  call.db.run(
      "INSERT INTO planes (company_id, id, model, status, value, lifespan, satisfaction, seats0, "
      "seats1, seats2, pitch0, pitch1, pitch2) VALUES (?, ?, ?, 1, ?, ?, ?, ?, ?, ?, 0, 0, 0)",
      buyer, next, offer.integer(0), value, offer.integer(2), offer.integer(3), offer.integer(4),
      offer.integer(5), offer.integer(6));
  call.db.run("DELETE FROM planes WHERE company_id = ? AND id = ?", seller, id);
  call.db.run("UPDATE companies SET cash = cash - ? WHERE id = ?", price, buyer);
  call.db.run("UPDATE companies SET cash = cash + ?, value = value + ? - ? WHERE id = ?", price,
              price, value, seller);
  return {"buy_used_plane_ok"};
}

}  // namespace

void addUsedMarket(Router& router) {
  router.add(path("register_used_plane.php"), Access::kPassword, registerUsedPlane);
  router.add(path("get_used_plane_list.php"), Access::kPassword, usedPlaneList);
  router.add(path("buy_used_plane.php"), Access::kPassword, buyUsedPlane);
}

void deliverBoughtPlanes(Database& db, std::int64_t channel) {
  db.run(
      "UPDATE planes SET status = 0 WHERE status = 1 AND delivery_due = 0 AND company_id IN "
      "(SELECT id FROM companies WHERE channel = ?)",
      channel);
}

}  // namespace vantorra::standin
