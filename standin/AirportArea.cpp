// The airport area: slot requests and their ends, the holdings at an airport place, the city
// businesses, the ends of airport work, an airport's figures and the check of an empty place
// before building there; founding, upgrading, buying, selling and renaming an airport, and the
// airlines at one.
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "core/rules/AirportRules.h"
#include "core/rules/EntryRules.h"
#include "standin/Areas.h"
#include "standin/Database.h"
#include "standin/Economy.h"
#include "standin/GameClock.h"
#include "standin/Players.h"
#include "standin/ReplyWriter.h"
#include "standin/RequestError.h"
#include "standin/Router.h"
#include "standin/Validation.h"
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

// --- holdings at a place ---------------------------------------------------------------------

// The figures of the company at a place, the row made when it has none.
struct Held {
  std::int32_t slots = 0;
  std::int32_t requested = 0;
  std::int64_t due = 0;
  std::int32_t counters = 0;
  double counterUsage = 0;
  std::int32_t offices = 0;
  double officeUsage = 0;
  std::int32_t lounge = 0;
  std::int32_t tanks = 0;
  std::int32_t depot = 0;
  std::int32_t storage = 0;
};

void ensurePresence(Call& call, std::int64_t company, Place at) {
  call.db.run(
      "INSERT INTO presence (company_id, city, place) VALUES (?, ?, ?) ON CONFLICT DO NOTHING",
      company, at.city, at.place);
}

Held heldAt(Call& call, std::int64_t company, Place at) {
  ensurePresence(call, company, at);
  Statement row = call.db.query(
      "SELECT slots, slots_requested, slot_request_due, counters, counter_usage, offices, "
      "office_usage, lounge, fuel_tanks, maintenance_depot, cargo_storage FROM presence WHERE "
      "company_id = ? AND city = ? AND place = ?",
      company, at.city, at.place);
  row.step();
  return {row.int32(0), row.int32(1), row.integer(2), row.int32(3), row.real(4),  row.int32(5),
          row.real(6),  row.int32(7), row.int32(8),   row.int32(9), row.int32(10)};
}

// A place with a finished airport; its slot capacity.
std::int32_t requireAirport(Call& call, const Player& player, Place at) {
  Statement row = call.db.query(
      "SELECT level, slot_capacity FROM airports WHERE channel = ? AND city = ? AND place = ?",
      player.channel->number, at.city, at.place);
  if (!row.step() || row.int32(0) < 0) throw RequestError("no_airport");
  return row.int32(1);
}

// Weekly flights of the company's routes from and to the place, of one class or of both.
std::int64_t flightsAt(Call& call, std::int64_t company, Place at, int classify) {
  return call.db.count(
      "SELECT ifnull(sum(schedule), 0) FROM routes WHERE company_id = ? AND (classify = ? OR ? < "
      "0) AND ((city0 = ? AND airport0 = ?) OR (city1 = ? AND airport1 = ?))",
      company, classify, classify, at.city, at.place, at.city, at.place);
}

// Routes flown by the company itself (not waiting for a code share, not a guest's) at the place.
std::int64_t runningRoutesAt(Call& call, std::int64_t company, Place at, int classify) {
  return call.db.count(
      "SELECT count(*) FROM routes WHERE company_id = ? AND (classify = ? OR ? < 0) AND status "
      "NOT IN (1, 2) AND ((city0 = ? AND airport0 = ?) OR (city1 = ? AND airport1 = ?))",
      company, classify, classify, at.city, at.place, at.city, at.place);
}

std::int32_t creditsOf(Call& call, std::int64_t company) {
  return static_cast<std::int32_t>(
      call.db.count("SELECT credits FROM companies WHERE id = ?", company));
}

void takeCredits(Call& call, std::int64_t company, std::int32_t credits) {
  if (credits <= 0) return;
  if (creditsOf(call, company) < credits) throw RequestError("not_enough_credits");
  call.db.run("UPDATE companies SET credits = credits - ? WHERE id = ?", credits, company);
}

// --- slot requests ---------------------------------------------------------------------------

// At most this many requests wait over all the company's airports, as the client's queue holds.
constexpr std::int64_t kMaxWaitingRequests = 3;

// A request of `request_slot` slots, or a release of as many unused ones when negative: granted
// 901 seconds later, or a second later for a release or an urgent request (a credit for slots
// asked for). Refused when one waits at the place or three elsewhere, beyond twenty slots or the
// hundred unused, and with the slots the airport has left ("N lack_of_slot", N those taken).
Answer requestSlot(Call& call, bool urgent) {
  const Player player = requirePlayer(call, Needs::kHub);
  const std::int64_t company = *player.company;
  const Place at = placeOf(call);
  const std::int32_t capacity = requireAirport(call, player, at);
  const std::int32_t n = call.form.int32("request_slot", -kMaxSpareSlots, kMaxSlotsPerRequest);
  const Held held = heldAt(call, company, at);
  const auto used = static_cast<std::int32_t>(flightsAt(call, company, at, -1));
  if (n == 0 || held.due > 0) throw RequestError("max_requested");
  if (call.db.count("SELECT count(*) FROM presence WHERE company_id = ? AND slot_request_due > 0",
                    company) >= kMaxWaitingRequests)
    throw RequestError("max_requested");
  if (n < 0 && -n > held.slots - used) throw RequestError("bad_value:request_slot");
  if (n > 0 && held.slots - used + n > kMaxSpareSlots) throw RequestError("max_requested");
  const std::int64_t taken = call.db.count(
      "SELECT ifnull(sum(p.slots + p.slots_requested), 0) FROM presence p JOIN companies c ON "
      "c.id = p.company_id WHERE c.channel = ? AND p.city = ? AND p.place = ?",
      player.channel->number, at.city, at.place);
  if (n > 0 && taken + n > capacity) {
    return {ReplyWriter().add(taken).finish("lack_of_slot")};
  }
  if (urgent && n >= 1) takeCredits(call, company, 1);
  const bool quick = urgent || n < 1;
  call.db.run(
      "UPDATE presence SET slots_requested = ?, slot_request_due = ? WHERE company_id = ? AND "
      "city = ? AND place = ?",
      n, call.services.clock.now() + (quick ? 1 : 901), company, at.city, at.place);
  return {"request_ok"};
}

Answer requestSlotNormal(Call& call) {
  return requestSlot(call, false);
}

Answer requestSlotExpress(Call& call) {
  return requestSlot(call, true);
}

Answer cancelSlot(Call& call) {
  const Player player = requirePlayer(call, Needs::kHub);
  const Place at = placeOf(call);
  const Held held = heldAt(call, *player.company, at);
  if (held.due == 0) throw RequestError("no_request");
  call.db.run(
      "UPDATE presence SET slots_requested = 0, slot_request_due = 0 WHERE company_id = ? AND "
      "city = ? AND place = ?",
      *player.company, at.city, at.place);
  return {"request_cancel_ok"};
}

// --- facilities ------------------------------------------------------------------------------

enum Facility : std::int32_t {
  kCounters = 1,
  kOffices = 2,
  kLounge = 3,
  kFuelTanks = 4,
  kCargoStorage = 5,
  kMaintenance = 6,
};

// The new usage of counters or offices at the same traffic.
double usageFor(double usage, std::int32_t before, std::int32_t after) {
  return after > 0 ? usage * before / after : 0;
}

// A facility set to its new total: counters and offices up to three more at once, down to what
// the routes need; up to three fuel tanks, which must still hold the company's fuel; the single
// lounge, maintenance depot and cargo storage built (the lounge 2 credits, the depot 3, each new
// tank 3) or given up. Adding needs slots at the place.
Answer requestFacility(Call& call) {
  const Player player = requirePlayer(call, Needs::kHub);
  const std::int64_t company = *player.company;
  const Place at = placeOf(call);
  requireAirport(call, player, at);
  const std::int32_t kind = call.form.int32("facility", kCounters, kMaintenance);
  const Held held = heldAt(call, company, at);
  const std::array<std::int32_t, 7> now{0,          held.counters, held.offices, held.lounge,
                                        held.tanks, held.storage,  held.depot};
  const std::int32_t highest = kind == kCounters || kind == kOffices
                                   ? now[kind] + kMaxUnitsAddedAtOnce
                               : kind == kFuelTanks ? kMaxTanksAtPlace
                                                    : 1;
  const std::int32_t n = call.form.int32("facility_num", 0, highest);
  if (n > now[kind] && held.slots == 0) throw RequestError("no_slots");
  const auto where = [&](const char* set) {
    return std::string("UPDATE presence SET ") + set +
           " WHERE company_id = ? AND city = ? AND place = ?";
  };
  switch (kind) {
    case kCounters:
    case kOffices: {
      const bool counters = kind == kCounters;
      const bool needed = runningRoutesAt(call, company, at, counters ? 0 : -1) > 0;
      const double usage = counters ? held.counterUsage : held.officeUsage;
      if (needed && (n < 1 || usageFor(usage, now[kind], n) >= 100) && n < now[kind])
        throw RequestError("facility_in_use");
      call.db.run(where(counters ? "counters = ?, counter_usage = ?"
                                 : "offices = ?, "
                                   "office_usage = ?"),
                  n, usageFor(usage, now[kind], n), company, at.city, at.place);
      break;
    }
    case kFuelTanks: {
      const std::int64_t total = call.db.count(
          "SELECT ifnull(sum(fuel_tanks), 0) FROM presence WHERE company_id = ?", company);
      Statement stock = call.db.query("SELECT fuel_held FROM companies WHERE id = ?", company);
      const double fuel = stock.step() ? stock.real(0) : 0;
      if (n < now[kind] &&
          std::ceil(fuel / kFuelPerTank) > static_cast<double>(total - now[kind] + n))
        throw RequestError("fuel_in_tanks");
      takeCredits(call, company, fuelTankCredits(now[kind], n));
      call.db.run(where("fuel_tanks = ?"), n, company, at.city, at.place);
      break;
    }
    case kCargoStorage:
      if (n == 0 && now[kind] > 0 && runningRoutesAt(call, company, at, 1) > 0)
        throw RequestError("facility_in_use");
      call.db.run(where("cargo_storage = ?"), n, company, at.city, at.place);
      break;
    case kLounge:
    case kMaintenance:
      if (n > now[kind])
        takeCredits(call, company, kind == kLounge ? kLoungeCredits : kMaintenanceCredits);
      call.db.run(where(kind == kLounge ? "lounge = ?" : "maintenance_depot = ?"), n, company,
                  at.city, at.place);
      break;
    default:
      break;
  }
  return {"request_ok"};
}

// --- city businesses -------------------------------------------------------------------------

constexpr std::array<const char*, 3> kBusinessColumns{"hotel", "limousine", "travel_agency"};

std::int32_t businessPrice(Call& call, std::int32_t city, std::int32_t kind) {
  const economy::CityBusinessPrices prices =
      economy::cityBusinessPrices(call.services.world.city(city));
  if (kind == 0) return prices.hotel;
  if (kind == 1) return prices.limousine;
  return prices.travelAgency;
}

// A business is the city's: one of each kind per company, told at all three places of the
// city, so that whichever airport of the city shows it shows it owned.
Answer tradeBusiness(Call& call, bool selling) {
  const Player player = requirePlayer(call, Needs::kHub);
  const std::int64_t company = *player.company;
  const Place at = placeOf(call);
  requireAirport(call, player, at);
  const std::int32_t kind = call.form.int32("subbiz", 0, 2);
  const std::string column = kBusinessColumns[kind];
  const bool owned =
      call.db.count(
          "SELECT count(*) FROM presence WHERE company_id = ? AND city = ? AND " + column + " > 0",
          company, at.city) > 0;
  const std::int32_t price = businessPrice(call, at.city, kind);
  if (selling) {
    if (!owned) throw RequestError("not_owned");
    call.db.run("UPDATE companies SET cash = cash + ? WHERE id = ?", businessSalePrice(price),
                company);
  } else {
    if (owned) throw RequestError("already_owned");
    if (call.db.count("SELECT cash FROM companies WHERE id = ?", company) < price)
      throw RequestError("not_enough_cash");
    call.db.run("UPDATE companies SET cash = cash - ? WHERE id = ?", price, company);
  }
  for (std::int32_t place = 0; place <= kLastPlace; ++place)
    ensurePresence(call, company, {at.city, place});
  const std::string profit = column + "_profit";
  call.db.run("UPDATE presence SET " + column + " = ?, " + profit +
                  " = 0 WHERE company_id = ? AND city = ?",
              selling ? 0 : 1, company, at.city);
  return {selling ? "sell_ok" : "buy_ok"};
}

Answer buyBusiness(Call& call) {
  return tradeBusiness(call, false);
}

Answer sellBusiness(Call& call) {
  return tradeBusiness(call, true);
}

// --- the owner's prices ------------------------------------------------------------------------

// What an owner may ask a month for a slot, an office, a counter, the lounge or the warehouse.
constexpr std::int32_t kHighestPrice = 99'999;
constexpr std::size_t kLongestBanner = 50;

// The owner's prices for the next month and its banner, which other players see: at most 50
// characters of UTF-8 without a backtick or a control character, which would split the replies.
Answer manageAirport(Call& call) {
  const Player player = requirePlayer(call, Needs::kHub);
  const Place at = placeOf(call);
  const auto owner = call.db.single(
      "SELECT owner_company_id FROM airports WHERE channel = ? AND city = ? AND place = ?",
      player.channel->number, at.city, at.place);
  if (!owner || *owner != *player.company) throw RequestError("not_owner");
  const std::string& banner = call.form.text("banner");
  const std::optional<std::size_t> length = utf8Length(banner);
  const bool plain = std::none_of(banner.begin(), banner.end(), [](char c) {
    return c == '`' || static_cast<unsigned char>(c) < 0x20;
  });
  if (!length || *length > kLongestBanner || !plain) throw RequestError("bad_value:banner");
  auto price = [&](const char* key) { return call.form.int32(key, 0, kHighestPrice); };
  call.db.run(
      "UPDATE airports SET slot_cost_next = ?, office_cost_next = ?, counter_cost_next = ?, "
      "lounge_cost_next = ?, warehouse_cost_next = ?, banner = ? WHERE channel = ? AND city = ? "
      "AND place = ?",
      price("slot_cost_next"), price("office_cost_next"), price("counter_cost_next"),
      price("lounge_cost_next"), price("warehouse_cost_next"), banner, player.channel->number,
      at.city, at.place);
  return {"manage_airport_ok"};
}

// --- owning an airport ---------------------------------------------------------------------------

// The owner's row of a place: its owner (0 the state's), level and running work.
struct Owned {
  std::int64_t owner = 0;
  std::int32_t level = 0;
  std::int64_t workDue = 0;
};

std::optional<Owned> airportAt(Call& call, const Player& player, Place at) {
  Statement row = call.db.query(
      "SELECT ifnull(owner_company_id, 0), level, work_due FROM airports WHERE channel = ? AND "
      "city = ? AND place = ?",
      player.channel->number, at.city, at.place);
  if (!row.step()) return std::nullopt;
  return Owned{row.integer(0), row.int32(1), row.integer(2)};
}

Owned requireOwner(Call& call, const Player& player, Place at) {
  const std::optional<Owned> airport = airportAt(call, player, at);
  if (!airport) throw RequestError("no_airport");
  if (airport->owner != *player.company) throw RequestError("not_owner");
  return *airport;
}

// One construction or upgrade at a time over all the company's airports.
bool workRunning(Call& call, std::int64_t company) {
  return call.db.count("SELECT count(*) FROM airports WHERE owner_company_id = ? AND work_due > 0",
                       company) > 0;
}

// A company holds at most two of a city's three places.
constexpr std::int64_t kMostPlacesInCity = 2;

bool cityFull(Call& call, const Player& player, std::int32_t city) {
  return call.db.count(
             "SELECT count(*) FROM airports WHERE channel = ? AND city = ? AND "
             "owner_company_id = ?",
             player.channel->number, city, *player.company) >= kMostPlacesInCity;
}

void takeCash(Call& call, std::int64_t company, std::int64_t amount) {
  if (call.db.count("SELECT cash FROM companies WHERE id = ?", company) < amount)
    throw RequestError("not_enough_cash");
  call.db.run("UPDATE companies SET cash = cash - ? WHERE id = ?", amount, company);
}

std::string companyName(Call& call, std::int64_t company) {
  Statement row = call.db.query("SELECT name FROM companies WHERE id = ?", company);
  return row.step() ? std::string(row.text(0)) : std::string();
}

// The name (4 to 40 characters of UTF-8, no backtick or control character, which would split the
// replies), the code (three capitals or digits), style and backdrop of
// a new or renamed airport.
struct Naming {
  std::string name;
  std::string code;
  std::int32_t style = 0;
  std::int32_t background = 0;
};

constexpr std::size_t kLongestAirportName = 40;
constexpr std::int32_t kLastStyle = 1;
constexpr std::int32_t kLastBackground = 18;

Naming namingOf(const Call& call) {
  Naming n;
  n.name = call.form.text("airport_name");
  n.code = call.form.text("airport_code");
  const std::optional<std::size_t> length = utf8Length(n.name);
  const bool plain = std::none_of(n.name.begin(), n.name.end(), [](char c) {
    return c == '`' || static_cast<unsigned char>(c) < 0x20;
  });
  if (!length || *length > kLongestAirportName || !plain ||
      !airportNameAndCodeAcceptable(n.name, n.code))
    throw RequestError("bad_value:airport_name");
  if (!checkValidCode(n.code)) throw RequestError("bad_value:airport_code");
  n.style = call.form.int32("airport_style", 0, kLastStyle);
  n.background = call.form.int32("background_img", 0, kLastBackground);
  return n;
}

// A new airport on an empty place: its cost and credits, twelve hours of construction.
constexpr std::int64_t kBuildSeconds = 43'200;
constexpr std::int64_t kUpgradeSeconds = 7'200;

Answer buildAirport(Call& call) {
  const Player player = requirePlayer(call, Needs::kHub);
  const std::int64_t company = *player.company;
  const Place at = placeOf(call);
  const Naming naming = namingOf(call);
  if (airportAt(call, player, at) || workRunning(call, company) || cityFull(call, player, at.city))
    return {"build_airport_fail"};
  takeCredits(call, company, economy::kBuildCredits);
  takeCash(call, company, economy::buildCost(call.services.world.city(at.city)));
  const economy::AirportPrices prices = economy::airportPrices(0);
  call.db.run(
      "INSERT INTO airports (channel, city, place, owner_company_id, owner_label, name, code, "
      "background, style, level, slot_capacity, slot_price, office_price, counter_price, "
      "lounge_price, fuel_tank_price, maintenance_price, cargo_storage_price, work_due) VALUES "
      "(?, ?, ?, ?, ?, ?, ?, ?, ?, -2, 0, ?, ?, ?, ?, ?, ?, ?, ?)",
      player.channel->number, at.city, at.place, company, companyName(call, company), naming.name,
      naming.code, naming.background, naming.style, prices.slot, prices.office, prices.counter,
      prices.lounge, prices.fuelTank, prices.maintenance, prices.cargoStorage,
      call.services.clock.now() + kBuildSeconds);
  return {"build_airport_ok"};
}

// An own airport raised a level in two hours, in the terminal style chosen.
Answer upgradeAirport(Call& call) {
  const Player player = requirePlayer(call, Needs::kHub);
  const std::int64_t company = *player.company;
  const Place at = placeOf(call);
  const Owned airport = requireOwner(call, player, at);
  const std::int32_t style = call.form.int32("airport_style", 0, kLastStyle);
  if (airport.level < 0 || workRunning(call, company)) throw RequestError("work_running");
  if (airport.level >= economy::kTopLevel) throw RequestError("top_level");
  takeCash(call, company, economy::upgradeCost(airport.level));
  call.db.run(
      "UPDATE airports SET style = ?, work_due = ? WHERE channel = ? AND city = ? AND place = ?",
      style, call.services.clock.now() + kUpgradeSeconds, player.channel->number, at.city,
      at.place);
  return {"upgrade_airport_ok"};
}

// A state airport bought at its price in cash and credits; the owner's next prices start at
// the airport's prices, its banner empty.
Answer buyAirport(Call& call) {
  const Player player = requirePlayer(call, Needs::kHub);
  const std::int64_t company = *player.company;
  const Place at = placeOf(call);
  const std::optional<Owned> airport = airportAt(call, player, at);
  if (!airport) throw RequestError("no_airport");
  if (airport->owner != 0 || airport->level < 0) return {"buy_airport_fail"};
  if (cityFull(call, player, at.city)) throw RequestError("too_many_in_city");
  takeCredits(call, company, economy::airportCredits(airport->level));
  takeCash(call, company, economy::airportPrice(airport->level));
  call.db.run(
      "UPDATE airports SET owner_company_id = ?, owner_label = ?, banner = '', slot_cost_next = "
      "slot_price, counter_cost_next = counter_price, office_cost_next = office_price, "
      "lounge_cost_next = lounge_price, warehouse_cost_next = cargo_storage_price WHERE channel = "
      "? AND city = ? AND place = ?",
      company, companyName(call, company), player.channel->number, at.city, at.place);
  return {"buy_airport_ok"};
}

// An own airport goes to the state for 90 % of its price, as the game computes it; not while
// its construction or upgrade runs.
Answer sellAirport(Call& call) {
  const Player player = requirePlayer(call, Needs::kHub);
  const Place at = placeOf(call);
  const Owned airport = requireOwner(call, player, at);
  if (airport.workDue > 0) throw RequestError("work_running");
  const std::int32_t level = std::max(airport.level, 0);
  call.db.run("UPDATE companies SET cash = cash + ? WHERE id = ?",
              airportSalePrice(economy::airportPrice(level)), *player.company);
  call.db.run(
      "UPDATE airports SET owner_company_id = NULL, owner_label = 'National' WHERE channel = ? "
      "AND city = ? AND place = ?",
      player.channel->number, at.city, at.place);
  return {"sell_airport_ok"};
}

Answer renameAirport(Call& call) {
  const Player player = requirePlayer(call, Needs::kHub);
  const Place at = placeOf(call);
  requireOwner(call, player, at);
  const Naming naming = namingOf(call);
  call.db.run(
      "UPDATE airports SET name = ?, code = ?, style = ?, background = ? WHERE channel = ? AND "
      "city = ? AND place = ?",
      naming.name, naming.code, naming.style, naming.background, player.channel->number, at.city,
      at.place);
  return {"rename_ok"};
}

// The airlines holding slots at a place: nickname, company, slots held and used, in the order
// of their companies.
Answer airportUsers(Call& call) {
  const Player player = requirePlayer(call, Needs::kChannel);
  const Place at = placeOf(call);
  Statement rows = call.db.query(
      "SELECT c.id, u.nickname, c.name, p.slots FROM presence p JOIN companies c ON c.id = "
      "p.company_id JOIN users u ON u.id = c.user_id WHERE c.channel = ? AND p.city = ? AND "
      "p.place = ? AND p.slots > 0 ORDER BY c.id",
      player.channel->number, at.city, at.place);
  struct User {
    std::int64_t company;
    std::string nickname;
    std::string name;
    std::int64_t slots;
  };
  std::vector<User> users;
  while (rows.step()) {
    users.push_back(
        {rows.integer(0), std::string(rows.text(1)), std::string(rows.text(2)), rows.integer(3)});
  }
  ReplyWriter reply;
  reply.add(users.size());
  for (const User& u : users) {
    reply.addText(u.nickname).addText(u.name).add(u.slots).add(flightsAt(call, u.company, at, -1));
  }
  return {reply.finish("get_airport_users_ok")};
}

}  // namespace

void addAirportArea(Router& router) {
  router.add(path("request_slot_3.php"), Access::kPassword, requestSlotNormal);
  router.add(path("request_slot_express.php"), Access::kPassword, requestSlotExpress);
  router.add(path("request_cancel_slot.php"), Access::kPassword, cancelSlot);
  router.add(path("request_facility.php"), Access::kPassword, requestFacility);
  router.add(path("manage_airport.php"), Access::kPassword, manageAirport);
  router.add(path("buy_subbiz.php"), Access::kPassword, buyBusiness);
  router.add(path("sell_subbiz_1.php"), Access::kPassword, sellBusiness);
  router.add(path("request_slot_done.php"), Access::kPassword, slotRequestDone);
  router.add(path("build_airport_done.php"), Access::kPassword, buildDone);
  router.add(path("get_airport_info.php"), Access::kPassword, airportInfo);
  router.add(path("get_airport_users.php"), Access::kPassword, airportUsers);
  router.add(path("build_airport_2.php"), Access::kPassword, buildAirport);
  router.add(path("upgrade_airport_3.php"), Access::kPassword, upgradeAirport);
  router.add(path("buy_airport.php"), Access::kPassword, buyAirport);
  router.add(path("sell_airport.php"), Access::kPassword, sellAirport);
  router.add(path("rename_airport_2.php"), Access::kPassword, renameAirport);
  // The game's script has no ".php".
  router.add(path("check_new_airport_2"), Access::kPassword, checkNewAirport);
}

}  // namespace vantorra::standin
