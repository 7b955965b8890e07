// The plane area: an order of new aircraft, its end, its cancelling and its express delivery, the
// renovation of one aircraft's cabin and its upgrades. An order is the company's aircraft with
// status 1 and a delivery time; only one is open at a time.
#include <array>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "core/rules/Arithmetic.h"
#include "core/rules/Cabin.h"
#include "core/rules/OrderRules.h"
#include "core/rules/Upgrades.h"
#include "standin/Areas.h"
#include "standin/Database.h"
#include "standin/Economy.h"
#include "standin/FormFields.h"
#include "standin/GameClock.h"
#include "standin/Players.h"
#include "standin/ReplyWriter.h"
#include "standin/RequestError.h"
#include "standin/Router.h"
#include "standin/Services.h"
#include "standin/World.h"

namespace vantorra::standin {

namespace {

std::string path(const char* script) {
  return std::string(kPathPrefix) + "plane/" + script;
}

constexpr std::int32_t kMaxPlaneId = 1'000'000'000;
constexpr std::int32_t kMostPrice = 2'000'000'000;

constexpr char kOnOrder[] = "company_id = ? AND status = 1 AND delivery_due > 0";

std::int64_t company(const Call& call) {
  return *requirePlayer(call, Needs::kHub).company;
}

std::int64_t planesOnOrder(const Call& call, std::int64_t company) {
  return call.db.count(std::string("SELECT count(*) FROM planes WHERE ") + kOnOrder, company);
}

// What fell due has been delivered before the handler runs (a second early too), so the answer
// only tells whether anything is still on its way; asked again, it says the same.
Answer orderDone(Call& call) {
  if (planesOnOrder(call, company(call)) > 0) return {"order_not_due"};
  return {"order_done_ok"};
}

// The aircraft on order leave the fleet and what was paid for them comes back; a leased one
// cost nothing.
Answer cancelOrder(Call& call) {
  const std::int64_t id = company(call);
  if (planesOnOrder(call, id) == 0) throw RequestError("no_order");
  const std::int64_t refund = call.db.count(
      std::string("SELECT coalesce(sum(value), 0) FROM planes WHERE ") + kOnOrder, id);
  call.db.run(std::string("DELETE FROM planes WHERE ") + kOnOrder, id);
  call.db.run("UPDATE companies SET cash = cash + ? WHERE id = ?", refund, id);
  Statement row = call.db.query("SELECT cash, credits FROM companies WHERE id = ?", id);
  row.step();
  return {ReplyWriter().add(row.integer(0)).add(row.integer(1)).finish("cancel_order_ok")};
}

// The whole order arrives a second from now, for a credit or two.
Answer expressDelivery(Call& call) {
  const std::int64_t id = company(call);
  const std::int64_t planes = planesOnOrder(call, id);
  if (planes == 0) throw RequestError("no_order");
  const std::int32_t price = urgentDeliveryCredits(planes);
  if (call.db.count("SELECT credits FROM companies WHERE id = ?", id) < price) {
    throw RequestError("not_enough_credits");
  }
  call.db.run("UPDATE companies SET credits = credits - ? WHERE id = ?", price, id);
  call.db.run(std::string("UPDATE planes SET delivery_due = ? WHERE ") + kOnOrder,
              call.services.clock.now() + 1, id);
  return {"order_change_express_ok"};
}

// One of the company's own aircraft, as a renovation or an upgrade needs it.
struct OwnPlane {
  std::int64_t company = 0;
  std::int32_t id = 0;
  std::int32_t model = 0;
  std::int32_t status = 0;
  std::int32_t lifespan = 0;
  std::int32_t engine = 0;
  std::int32_t coating = 0;
};

OwnPlane ownPlane(Call& call, Needs needs = Needs::kHub) {
  OwnPlane plane;
  plane.company = *requirePlayer(call, needs).company;
  plane.id = call.form.int32("plane_idx", 1, kMaxPlaneId);
  Statement row = call.db.query(
      "SELECT model, status, lifespan, engine, coating FROM planes WHERE company_id = ? AND id = ?",
      plane.company, plane.id);
  if (!row.step()) throw RequestError("no_plane");
  plane.model = row.int32(0);
  plane.status = row.int32(1);
  plane.lifespan = row.int32(2);
  plane.engine = row.int32(3);
  plane.coating = row.int32(4);
  return plane;
}

std::int32_t currentTurn(Call& call) {
  return requirePlayer(call, Needs::kChannel).channel->currentTurn;
}

constexpr std::array<const char*, 3> kSeatKeys{"e_seat_num", "b_seat_num", "f_seat_num"};
constexpr std::array<const char*, 3> kPitchKeys{"e_seat_pitch", "b_seat_pitch", "f_seat_pitch"};
constexpr std::array<const char*, 3> kCodeKeys{"e_seat", "b_seat", "f_seat"};
constexpr std::int32_t kMostSeatCode = 127;
constexpr std::int32_t kMostSatisfaction = 2000;
constexpr float kShareSlack = 1e-4f;
constexpr std::int32_t kMostThreshold = 1000;

// The cabin a request asks for, refused "invalid_cabin" unless the model has the classes it
// fills, each at a pitch the pitch editor allows, with seat types and options on offer this
// month, all within the cabin's length.
Cabin requestedCabin(Call& call, const AircraftModel& model) {
  Cabin cabin;
  const std::int32_t turn = currentTurn(call);
  for (std::size_t c = 0; c < 3; ++c) {
    cabin.seats[c] = call.form.int32(kSeatKeys[c], 0, model.maxSeats);
    cabin.pitches[c] = call.form.int32(kPitchKeys[c], 0, maximumPitch(c));
    const std::int32_t code = call.form.int32(kCodeKeys[c], 0, kMostSeatCode);
    cabin.types[c] = seatTypeOf(code);
    cabin.options[c] = seatOptionsOf(code);
    if (cabin.seats[c] == 0) continue;
    bool offered = static_cast<std::int32_t>(c) < model.classCount &&
                   cabin.pitches[c] >= minimumPitch(c) && cabin.types[c] < seatTypesOnOffer(turn);
    for (std::size_t j = 0; j < kSeatOptionCount; ++j) {
      if (cabin.options[c][j] && !seatOptionOffered(j, turn)) offered = false;
    }
    if (!offered) throw RequestError("invalid_cabin");
  }
  // The partition screen truncates each class's seats, so its shares never add up to more.
  float shares = 0;
  for (float share : ratiosFromSeats(cabin.seats, cabin.pitches, model.maxSeats)) shares += share;
  if (shares > 1.0f + kShareSlack) throw RequestError("invalid_cabin");
  return cabin;
}

CabinModel cabinModel(const AircraftModel& model) {
  return {model.makerIndex, model.classCount, model.price, model.maxSeats};
}

std::int64_t cashOf(Call& call, std::int64_t company) {
  return call.db.count("SELECT cash FROM companies WHERE id = ?", company);
}

// A new cabin for one aircraft in service, at the price the cabin model gives it.
Answer renovatePlane(Call& call) {
  const OwnPlane plane = ownPlane(call);
  if (plane.status != 0) throw RequestError("not_in_service");
  const AircraftModel& model = call.services.world.model(plane.model).values;
  if (call.form.int32("model_idx", 0, kModelCount - 1) != plane.model) {
    throw RequestError("wrong_model");
  }
  if (model.classCount == 0) throw RequestError("freighter");
  const Cabin cabin = requestedCabin(call, model);
  const std::int32_t price = singleRenovationPrice(
      fullQuote(cabinModel(model), cabin, CabinUse::kRenovation, plane.lifespan).price,
      plane.lifespan);
  if (call.form.int32("upgrade_price", 0, kMostPrice) != price) throw RequestError("wrong_price");
  const std::int32_t satisfaction = call.form.int32("satisfaction", 0, kMostSatisfaction);
  if (cashOf(call, plane.company) < price) throw RequestError("not_enough_cash");
  call.db.run(
      "UPDATE planes SET seats0 = ?, seats1 = ?, seats2 = ?, pitch0 = ?, pitch1 = ?, pitch2 = ?, "
      "seat_code0 = ?, seat_code1 = ?, seat_code2 = ?, satisfaction = ?, value = value + ? "
      "WHERE company_id = ? AND id = ?",
      cabin.seats[0], cabin.seats[1], cabin.seats[2], cabin.pitches[0], cabin.pitches[1],
      cabin.pitches[2], packSeatCode(cabin.types[0], cabin.options[0]),
      packSeatCode(cabin.types[1], cabin.options[1]),
      packSeatCode(cabin.types[2], cabin.options[2]), satisfaction, price / 2, plane.company,
      plane.id);
  call.db.run("UPDATE companies SET cash = cash - ? WHERE id = ?", price, plane.company);
  return {"renovate_ok"};
}

// The same new cabin for every aircraft of a model in service, owned and at or under the
// satisfaction threshold (per mille), each at the cabin's price, 40 % of it past 180 months of
// life; half of what each pays goes onto its value. The request carries no satisfaction: every
// renovated aircraft gets the cabin model's, from the shares its seats take and the life of the
// model's first aircraft, renovated or not, which is the one the game's cabin screens price.
Answer renovateModel(Call& call) {
  const std::int64_t company = *requirePlayer(call, Needs::kHub).company;
  const std::int32_t modelIndex = call.form.int32("model_idx", 0, kModelCount - 1);
  const AircraftModel& model = call.services.world.model(modelIndex).values;
  if (model.classCount == 0) throw RequestError("freighter");
  Cabin cabin = requestedCabin(call, model);
  const std::int32_t threshold = call.form.int32("satisfaction_th", 0, kMostThreshold);
  if (threshold % 10 != 0) throw RequestError("bad_value:satisfaction_th");

  struct Renovated {
    std::int32_t id, lifespan, value;
  };
  std::vector<Renovated> planes;
  std::optional<std::int32_t> firstLifespan;
  Statement rows = call.db.query(
      "SELECT id, status, value, lifespan, satisfaction FROM planes WHERE company_id = ? AND "
      "model = ? ORDER BY id",
      company, modelIndex);
  while (rows.step()) {
    const PlaneRecord plane{.id = rows.int32(0),
                            .model = modelIndex,
                            .status = rows.int32(1),
                            .value = rows.int32(2),
                            .lifespan = rows.int32(3),
                            .satisfaction = rows.int32(4)};
    if (!firstLifespan) firstLifespan = plane.lifespan;
    if (passesRenovationFilter(plane, modelIndex, threshold / 10, model.classCount)) {
      planes.push_back({plane.id, plane.lifespan, plane.value});
    }
  }
  if (planes.empty()) throw RequestError("nothing_to_renovate");

  cabin.ratios = ratiosFromSeats(cabin.seats, cabin.pitches, model.maxSeats);
  const CabinQuote quote =
      fullQuote(cabinModel(model), cabin, CabinUse::kRenovation, firstLifespan.value_or(0));
  std::int64_t cash = cashOf(call, company);
  for (Renovated& plane : planes) {
    const RenovationCharge charge =
        chargeModelRenovation(cash, plane.value, quote.price, plane.lifespan);
    cash = charge.cash;
    plane.value = charge.value;
  }
  if (cash < 0) throw RequestError("not_enough_cash");
  for (const Renovated& plane : planes) {
    call.db.run(
        "UPDATE planes SET seats0 = ?, seats1 = ?, seats2 = ?, pitch0 = ?, pitch1 = ?, "
        "pitch2 = ?, seat_code0 = ?, seat_code1 = ?, seat_code2 = ?, satisfaction = ?, value = ? "
        "WHERE company_id = ? AND id = ?",
        cabin.seats[0], cabin.seats[1], cabin.seats[2], cabin.pitches[0], cabin.pitches[1],
        cabin.pitches[2], packSeatCode(cabin.types[0], cabin.options[0]),
        packSeatCode(cabin.types[1], cabin.options[1]),
        packSeatCode(cabin.types[2], cabin.options[2]), truncateToInt(quote.satisfaction),
        plane.value, company, plane.id);
  }
  call.db.run("UPDATE companies SET cash = ? WHERE id = ?", cash, company);
  return {"renovate_ok"};
}

// Upgrades added to what an aircraft has, for the credits they cost on its model; nothing fitted
// comes off.
Answer upgradePlane(Call& call) {
  const OwnPlane plane = ownPlane(call);
  const std::int32_t engine = call.form.int32("engine", kNoEngineUpgrade, kSuperEngine);
  const std::int32_t coating = call.form.int32("coating", 0, 1);
  const bool keepsEngine =
      engine == plane.engine || engine == kSuperEngine || plane.engine == kNoEngineUpgrade;
  if (!keepsEngine || coating < plane.coating) throw RequestError("cannot_remove_upgrade");
  const std::int32_t units = upgradeUnits(engine, coating, plane.engine, plane.coating);
  if (units <= 0) throw RequestError("nothing_to_upgrade");
  const std::int32_t credits =
      units * upgradeCreditUnit(call.services.world.model(plane.model).values.price);
  if (call.db.count("SELECT credits FROM companies WHERE id = ?", plane.company) < credits) {
    throw RequestError("not_enough_credits");
  }
  call.db.run("UPDATE planes SET engine = ?, coating = ? WHERE company_id = ? AND id = ?", engine,
              coating, plane.company, plane.id);
  call.db.run("UPDATE companies SET credits = credits - ? WHERE id = ?", credits, plane.company);
  return {"upgrade_ok"};
}

// What the game's order request carries, each within what the game can send.
struct Order {
  std::int32_t model = 0;
  std::int32_t quantity = 0;
  bool purchase = true;
  bool urgent = false;
  std::int32_t price = 0;
  std::int32_t satisfaction = 0;
  std::int32_t engine = 0;
  std::int32_t coating = 0;
  std::array<std::int32_t, 3> seats{};
  std::array<std::int32_t, 3> pitches{};
  std::array<std::int32_t, 3> seatCodes{};
};

constexpr std::int32_t kMostPitch = 200;
constexpr std::int32_t kMostSeats = 10'000;

Order readOrder(const Call& call) {
  const FormFields& form = call.form;
  Order order;
  order.model = form.int32("model_idx", 0, kModelCount - 1);
  if (!call.services.world.isModel(order.model)) throw RequestError("bad_value:model_idx");
  const std::int32_t type = form.int32("order_type", 0, 3);
  order.purchase = type % 2 == 0;
  order.urgent = type >= 2;
  order.quantity = form.int32("plane_num", 1, order.purchase ? kMostPurchased : kMostLeased);
  order.price = form.int32("price", 0, std::numeric_limits<std::int32_t>::max());
  order.satisfaction = form.int32("satisfaction", 0, kMostSatisfaction);
  order.engine = form.int32("engine", 0, 3);
  order.coating = form.int32("coating", 0, 1);
  const char* classes[] = {"e", "b", "f"};
  for (std::size_t c = 0; c < 3; ++c) {
    order.seats[c] = form.int32(std::string(classes[c]) + "_seat_num", 0, kMostSeats);
    order.pitches[c] = form.int32(std::string(classes[c]) + "_seat_pitch", 0, kMostPitch);
    order.seatCodes[c] = form.int32(std::string(classes[c]) + "_seat", 0, kMostSeatCode);
  }
  return order;
}

// New aircraft, bought or leased, on order until their delivery: half an hour, or a second for
// an urgent one. The game prices the cabin; what it may not do is pay less than the least cabin
// of the model, nor go past its fleet's room, the lease limit or its money.
Answer orderPlane(Call& call) {
  const Player player = requirePlayer(call, Needs::kHub);
  const std::int64_t id = *player.company;
  const Order order = readOrder(call);
  const AircraftModel& model = call.services.world.model(order.model).values;
  if (!onSale(model, player.channel->currentTurn)) throw RequestError("not_on_sale");
  if (!order.purchase && !model.leasable) throw RequestError("not_leasable");
  const std::int32_t leastCabin = model.price - model.maxSeats;
  if (order.price < (order.purchase ? leastCabin : leaseMonthlyCost(leastCabin))) {
    throw RequestError("bad_value:price");
  }
  if (planesOnOrder(call, id) > 0) return {"now_ordering"};
  const std::int64_t fleet = call.db.count("SELECT count(*) FROM planes WHERE company_id = ?", id);
  if (fleetWouldOverflow(static_cast<std::int32_t>(fleet), order.quantity)) {
    throw RequestError("plane_limit");
  }
  if (!order.purchase) {
    const std::int64_t leased =
        call.db.count("SELECT count(*) FROM planes WHERE company_id = ? AND value = 0", id);
    // The game lets the quantity rise while the leased aircraft with the quantity so far stay
    // under 40 % of the fleet.
    if (leaseLimitReached(static_cast<std::int32_t>(fleet),
                          static_cast<std::int32_t>(leased + order.quantity - 1))) {
      throw RequestError("lease_limit");
    }
  }
  const std::int64_t each = order.purchase ? order.price : leaseDownPayment(model.price);
  const std::int64_t cash = each * order.quantity;
  const std::int32_t credits = orderCredits(
      order.quantity, upgradeCredits(model.price, order.engine, order.coating), order.urgent);
  Statement money = call.db.query("SELECT cash, credits FROM companies WHERE id = ?", id);
  money.step();
  if (money.integer(0) < cash) throw RequestError("not_enough_cash");
  if (money.integer(1) < credits) throw RequestError("not_enough_credits");

  const bool cargo = model.classCount == 0;
  const std::array<std::int32_t, 3> seats =
      cargo ? std::array<std::int32_t, 3>{model.maxSeats, 0, 0} : order.seats;
  const std::array<std::int32_t, 3> pitches = cargo ? std::array<std::int32_t, 3>{} : order.pitches;
  const std::array<std::int32_t, 3> codes = cargo ? std::array<std::int32_t, 3>{} : order.seatCodes;
  const Moment due = call.services.clock.now() + (order.urgent ? 1 : 1801);
  std::int64_t planeId =
      call.db.count("SELECT ifnull(max(id), 0) FROM planes WHERE company_id = ?", id);
  for (std::int32_t k = 0; k < order.quantity; ++k) {
    call.db.run(
        "INSERT INTO planes (company_id, id, model, status, value, lifespan, satisfaction, "
        "engine, "
        "coating, seats0, seats1, seats2, pitch0, pitch1, pitch2, seat_code0, seat_code1, "
        "seat_code2, route_id, captain_face, delivery_due) "
        "VALUES (?, ?, ?, 1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, -1, -1, ?)",
        id, ++planeId, order.model, order.purchase ? model.price : 0, economy::kNewLifespan,
        order.satisfaction, order.engine, order.coating, seats[0], seats[1], seats[2], pitches[0],
        pitches[1], pitches[2], codes[0], codes[1], codes[2], due);
  }
  call.db.run("UPDATE companies SET cash = cash - ?, credits = credits - ? WHERE id = ?", cash,
              credits, id);
  return {"order_ok"};
}

}  // namespace

void addPlaneArea(Router& router) {
  router.add(path("order_plane_3.php"), Access::kPassword, orderPlane);
  router.add(path("order_done.php"), Access::kPassword, orderDone);
  router.add(path("cancel_plane_order.php"), Access::kPassword, cancelOrder);
  router.add(path("order_change_express_2.php"), Access::kPassword, expressDelivery);
  router.add(path("renovate_plane_2.php"), Access::kPassword, renovatePlane);
  router.add(path("renovate_plane_model.php"), Access::kPassword, renovateModel);
  router.add(path("upgrade_plane.php"), Access::kPassword, upgradePlane);
}

}  // namespace vantorra::standin
