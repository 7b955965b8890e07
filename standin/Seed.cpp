/*
 * Fills an empty database with two ready-made channels, each with its airports, rival airlines,
 * routes, aircraft, holdings, monthly figures and news. seedIfNew does nothing once a channel row
 * exists; otherwise a Seeder walks the constant plans, one channel after the other. Adding a route
 * writes its aircraft and its past month, and also adds to running totals in the Seeder's fields.
 * Those totals are written afterwards, per company at the end of each airline and per airport once
 * the channel's airlines are done. The order of the steps therefore matters: later ones read the
 * rows and company ids that earlier ones left.
 */
#include "standin/Seed.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/rules/Arithmetic.h"
#include "core/rules/Formulas.h"
#include "core/state/BuiltInTables.h"
#include "standin/Database.h"
#include "standin/Economy.h"
#include "standin/Happenings.h"
#include "standin/Logos.h"
#include "standin/Rankings.h"
#include "standin/Validation.h"
#include "standin/World.h"

namespace vantorra::standin {

namespace {

// Turns count months from January 1960 as 0, so a turn is (year - 1960) * 12 + month - 1; December
// 2019 is 59 * 12 + 11 = 719.
struct ChannelPlan {
  std::int32_t number = 0;
  std::int32_t startTurn = 0;
  std::int32_t endTurn = 0;
  double travelerIndex = 0;  // in the starting month
  // Base price to which addWorldMonths adds a monthly swing; the stored figure for turn 360 is 210
  // - 3 = 207.
  double fuelPrice = 0;      // K$ per megalitre in the starting month
  // An upper limit on passenger routes: an airline ends up with fewer when its destinations run
  // out first. The freight route is not counted.
  std::size_t routesPerRival = 0;
  bool pastRanks = false;  // the airlines have places from before the start
};

constexpr ChannelPlan kChannelPlans[] = {
    {kChannel1960, 0, 479, 100.0, 95.0, 4, false},    // January 1960 to December 1999
    {kChannel1990, 360, 719, 180.0, 210.0, 8, true},  // January 1990 to December 2019
};

constexpr std::size_t kDestinations = 10;

struct RivalPlan {
  std::string_view name;
  std::string_view code;
  std::string_view nickname;
  std::string_view hub;
  // A negative number makes addRival draw a ring picture and store it beside the number; with any
  // other value the picture column stays null.
  std::int32_t logo;  // below 0: a picture of its own
  std::int32_t style;
  // Red sits in the lowest byte, so in hexadecimal the pairs read blue, green, red: 0x3050a0 is
  // red 160, green 80, blue 48.
  std::array<std::int32_t, 3> colors;  // red + green * 256 + blue * 65536
  // In order of preference: addRival walks the list from the front and stops when the channel's
  // number of routes is reached. Each name must be a city of the world, or seeding throws when it
  // gets there.
  std::array<std::string_view, kDestinations> destinations;
  std::string_view cargoTo;  // one freight route, where a freighter of the time reaches
  bool offersUsed;           // one aircraft of its own on the used market
};

// The stand-in's own airlines, the same in every channel; each flies the first of its
// destinations that an aircraft of the channel's time reaches, as many as the channel gives.
// clang-format off
constexpr RivalPlan kRivals[] = {
    {"Cobaltwing Air", "CBWA", "wingleader", "London", 12, 1, {0x8a3a12, 0xffffff, 0},
     {"Paris", "New York", "Rome", "Madrid", "Berlin", "Cairo", "Mumbai", "Dubai", "Hong Kong",
      "Tokyo"}, "New York", false},
    {"Amberline", "AMBR", "amberfield", "New York", 27, 0, {0x1f9bff, 0, 0},
     {"Chicago", "Los Angeles", "London", "Paris", "Mexico City", "Havana", "Caracas", "Rome",
      "Tokyo", "Buenos Aires"}, "", true},
    {"Solvane Air", "SOLV", "solvane", "Paris", 41, 2, {0xffffff, 0xa02010, 0x603010},
     {"London", "Rome", "Madrid", "Algiers", "Cairo", "Dakar", "New York", "Berlin", "Abidjan",
      "Beirut"}, "", false},
    {"Keystrel", "KSTR", "kestrelnest", "Tokyo", 58, 1, {0x2020c0, 0xf0f0f0, 0},
     {"Seoul", "Taipei", "Hong Kong", "Manila", "Bangkok", "Singapore", "Sydney", "Los Angeles",
      "Shanghai", "Busan"}, "Los Angeles", false},
    {"Bluemarsh Air", "BLMR", "marshlight", "Chicago", 66, 0, {0x30a060, 0, 0},
     {"New York", "Los Angeles", "Mexico City", "Havana", "London", "Paris", "Tokyo", "Lima",
      "Bogotá", "Rome"}, "", true},
    {"Orvanta", "ORVT", "orvanta_ops", "Rome", 73, 2, {0xf4f4f4, 0x2a7a2a, 0xc03030},
     {"Paris", "London", "Madrid", "Vienna", "Istanbul", "Cairo", "Beirut", "Tehran", "New York",
      "Buenos Aires"}, "", false},
    {"Tessaly Air", "TSLY", "nilewind", "Cairo", 88, 1, {0xd8b060, 0x204060, 0},
     {"Beirut", "Istanbul", "Riyadh", "Khartoum", "Addis Ababa", "Nairobi", "Rome", "Paris",
      "London", "Dubai"}, "", true},
    {"Quillon Airways", "QLLN", "quillonchief", "Sydney", 95, 0, {0xe05010, 0, 0},
     {"Melbourne", "Auckland", "Perth", "Singapore", "Jakarta", "Manila", "Hong Kong", "Tokyo",
      "Los Angeles", "Bangkok"}, "", false},
    {"Rondale Air", "RNDL", "pampasflyer", "Buenos Aires", 107, 1, {0x70b0e0, 0xffffff, 0},
     {"São Paulo", "Rio de Janeiro", "Santiago", "Montevideo", "Lima", "Bogotá", "Caracas",
      "Mexico City", "Madrid", "New York"}, "", false},
    {"Saffra Airlines", "SFFR", "monsoonline", "Mumbai", 121, 2, {0xffd040, 0x903090, 0x202020},
     {"Karachi", "Delhi", "Chennai", "Kolkata", "Bangalore", "Dubai", "Dhaka", "Singapore",
      "Nairobi", "London"}, "Dubai", false},
    {"Veltrin Air", "VLTR", "taigapilot", "Moscow", -1, 1, {0x3050a0, 0xe0e0e0, 0},
     {"Saint Petersburg", "Kyiv", "Minsk", "Warsaw", "Tashkent", "Budapest", "Berlin",
      "Bucharest", "Tehran", "Beijing"}, "", true},
    {"Junoport Airways", "JNPT", "straitsflyer", "Singapore", 154, 0, {0xc01060, 0, 0},
     {"Kuala Lumpur", "Jakarta", "Bangkok", "Ho Chi Minh City", "Manila", "Hong Kong", "Yangon",
      "Sydney", "Tokyo", "Mumbai"}, "", false},
};
// clang-format on

// The 1990 alliance: its founder first.
constexpr std::string_view kAllianceName = "Aurelian Circle";
constexpr std::int32_t kAllianceLogo = 4;
// Positions in kRivals, which also index companies_. The first becomes the master company, so
// reordering kRivals means adjusting these numbers and kAirportBuilder as well.
constexpr std::array<std::size_t, 4> kAllianceMembers{0, 2, 5, 8};

// A second airport one of the airlines built in its hub city before 1990.
constexpr std::size_t kAirportBuilder = 3;
constexpr std::string_view kBuiltAirportName = "Keystrel Bay Airport";
constexpr std::string_view kBuiltAirportCode = "KSB";

// The satisfaction of a passenger route's cabin services and meals, on the game's scale (20 is a
// route without service): two services and simple meals.
constexpr std::int32_t kSeededServiceLevel = 30;

// The model that may share a route with no other; the stand-in's airlines leave it alone.
constexpr std::int32_t kSoloModel = 117;

// Big events of the two starting years, for the news.
struct EventPlan {
  // Must equal a plan's channel number; addNews passes over events of other channels.
  std::int32_t channel;
  std::int32_t kind;
  std::string_view city;
  // The month the event takes place, stored as the news detail. The news itself is dated to the
  // channel's starting turn.
  std::int32_t turn;
};
constexpr EventPlan kEvents[] = {
    {kChannel1960, news::kSummerGames, "Rome", 7},         // August 1960
    {kChannel1990, news::kWorldCup, "Rome", 365},          // June 1990
    {kChannel1990, news::kSummerGames, "Barcelona", 390},  // July 1992
};

// A fixed sequence of numbers (splitmix64), so that every seed comes out the same.
class Dice {
 public:
  explicit Dice(std::uint64_t seed) : state_(seed) {}

  std::uint64_t next() {
    // The state advances by a fixed odd step and wraps modulo 2^64, which is well defined for
    // unsigned numbers; the lines below only mix a copy and never feed back into the state.
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
  }
  // In [low, high].
  std::int32_t between(std::int32_t low, std::int32_t high) {
    // Needs low <= high, since a span of zero would divide by zero. For between(12, 72) the span
    // is 61, the remainder runs from 0 to 60, and the result from 12 to 72.
    return low + static_cast<std::int32_t>(next() % static_cast<std::uint64_t>(high - low + 1));
  }

 private:
  std::uint64_t state_;
};

// What a company holds at an airport place, gathered from its routes.
struct Holding {
  std::int32_t slots = 0;
  std::int32_t counters = 0;
  std::int32_t offices = 0;
  // A flag rather than a sum: it is set to 1 by any freight route, while the other three grow with
  // each route.
  std::int32_t cargoStorage = 0;
};

using Place = std::pair<std::int32_t, std::int32_t>;

// A picture logo: rings of the airline's colours.
std::string ringLogo(const std::array<std::int32_t, 3>& colors) {
  // Width and height in pixels; at three bytes per pixel the buffer holds 30,000 bytes, row by row
  // from the top.
  constexpr std::uint32_t kSize = 100;
  std::vector<std::uint8_t> rgb;
  rgb.reserve(kSize * kSize * 3);
  for (std::uint32_t y = 0; y < kSize; ++y) {
    for (std::uint32_t x = 0; x < kSize; ++x) {
      // The middle of a 100-pixel side lies between pixels 49 and 50, so measuring from 49.5 keeps
      // the rings symmetrical.
      const double dx = x - 49.5, dy = y - 49.5;
      const double r = std::sqrt(dx * dx + dy * dy);
      // From the centre outwards: a disc of the second colour up to radius 20, a ring of the first
      // up to 34, a ring of the second up to 42, then the first colour to the corners. The third
      // colour is not drawn.
      const std::int32_t color = r < 20   ? colors[1]
                                 : r < 34 ? colors[0]
                                 : r < 42 ? colors[1]
                                          : colors[0];
      rgb.push_back(static_cast<std::uint8_t>(color & 0xff));
      rgb.push_back(static_cast<std::uint8_t>((color >> 8) & 0xff));
      rgb.push_back(static_cast<std::uint8_t>((color >> 16) & 0xff));
    }
  }
  return encodePng(kSize, kSize, rgb);
}

// Carries state at two levels: companies_ and the holdings and airport maps belong to the channel
// being seeded, the plain counters to the company being seeded. Each level is reset by a different
// method, so a new field needs its reset in the matching place.
class Seeder {
 public:
  Seeder(Database& db, const World& world, Moment now) : db_(db), world_(world), now_(now) {}

  void run() {
    // One user per airline, created once and shared by both channels: the same user owns the
    // airline's company in each.
    std::vector<std::int64_t> owners;
    for (const RivalPlan& rival : kRivals) {
      db_.run("INSERT INTO users (nickname, created_at) VALUES (?, ?)", rival.nickname, now_);
      owners.push_back(db_.lastInsertId());
    }
    for (const ChannelPlan& plan : kChannelPlans) {
      addChannel(plan);
      // Must run in the order of kRivals, because the alliance and the built airport find their
      // companies by position.
      for (std::size_t i = 0; i < std::size(kRivals); ++i) addRival(plan, i, owners[i]);
      if (plan.number == kChannel1990) {
        addAlliance(plan);
        addBuiltAirport(plan);
      }
      // Comes after all airlines, since several of them add to the same airport, and after
      // addChannel, since the airport totals are updates that need existing rows.
      writeHoldings();
      if (plan.pastRanks) addPastRanks(plan);
      // Sums the company totals from the database, so the airlines must be complete by now.
      addWorldMonths(plan);
      addNews(plan);
    }
  }

 private:
  // Turns a name from the plans into a city index and stops the seeding on an unknown one, so that
  // a misspelt hub or destination does not pass silently. News events are handled more leniently
  // in addNews.
  std::int32_t city(std::string_view name) const {
    const auto index = world_.cityNamed(name);
    if (!index)
      throw std::runtime_error("the seed names a city the world lacks: " + std::string(name));
    return *index;
  }

  // Opens the channel at its starting turn and gives each city that has an airport name its main
  // airport, always as place 0. Level, capacity and prices are derived from the city through the
  // economy functions.
  void addChannel(const ChannelPlan& plan) {
    channel_ = plan.number;
    // Without this the 1990 alliance would pick up companies of the 1960 channel, whose ids would
    // still hold the first positions.
    companies_.clear();
    db_.run(
        "INSERT INTO channels (number, start_turn, current_turn, end_turn, turn_started_at) "
        "VALUES (?, ?, ?, ?, ?)",
        plan.number, plan.startTurn, plan.startTurn, plan.endTurn, now_);
    for (std::size_t c = 0; c < world_.cities().size(); ++c) {
      const City& place = world_.cities()[c];
      // Such a city gets no airport row, so traffic totals later written for it would match
      // nothing.
      if (place.airportName.empty()) continue;
      const std::int32_t level = economy::airportLevel(place);
      const economy::AirportPrices prices = economy::airportPrices(level);
      db_.run(
          "INSERT INTO airports (channel, city, place, owner_label, name, code, background, "
          "level, slot_capacity, slot_price, office_price, counter_price, lounge_price, "
          "fuel_tank_price, maintenance_price, cargo_storage_price) "
          "VALUES (?, ?, 0, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
          plan.number, c, place.airportOwnerLabel, place.airportName, place.airportCode,
          place.airportBackground, level, economy::slotCapacity(level), prices.slot, prices.office,
          prices.counter, prices.lounge, prices.fuelTank, prices.maintenance, prices.cargoStorage);
    }
  }

  // The model of the time whose size is nearest to what the route wants and that reaches.
  std::optional<std::int32_t> chooseModel(std::int32_t classify, std::int32_t distance,
                                          std::int32_t wantedSize, std::int32_t turn) const {
    // Stays empty when no model passes the filters, and callers then leave the route or the offer
    // out.
    std::optional<std::int32_t> best;
    std::int32_t bestGap = 0;
    for (std::size_t i = 0; i < world_.models().size(); ++i) {
      const Model& model = world_.models()[i];
      if (static_cast<std::int32_t>(i) == kSoloModel || !model.onSaleAt(turn)) continue;
      // Keeps passenger models for passenger routes and the others for freight: the model is
      // dropped when the two answers differ.
      if (model.carriesPassengers() != (classify == kClassifyPassenger)) continue;
      if (model.values.range < distance) continue;
      const std::int32_t gap = std::abs(model.values.maxSeats - wantedSize);
      // A strict comparison, so on equal gaps the model listed first wins. For a wanted size of
      // 150, models of 140 and 160 seats both have gap 10, and the earlier one stays.
      if (!best || gap < bestGap) {
        best = static_cast<std::int32_t>(i);
        bestGap = gap;
      }
    }
    return best;
  }

  std::int64_t addPlane(std::int64_t company, std::int32_t model, std::int32_t status,
                        std::int32_t lifespan, std::int32_t satisfaction, std::int64_t route,
                        std::int64_t askingPrice) {
    const AircraftModel& values = world_.model(model).values;
    const economy::Cabin cabin = economy::defaultCabin(values);
    // Value falls in proportion to the remaining lifespan. The price is widened to 64 bits first
    // so that the product cannot overflow 32 bits.
    const std::int64_t value = std::int64_t{values.price} * lifespan / economy::kNewLifespan;
    db_.run(
        "INSERT INTO planes (company_id, id, model, status, value, lifespan, satisfaction, "
        "seats0, seats1, seats2, pitch0, pitch1, pitch2, route_id, asking_price) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        company, ++planes_, model, status, value, lifespan, satisfaction, cabin.seats[0],
        cabin.seats[1], cabin.seats[2], cabin.pitches[0], cabin.pitches[1], cabin.pitches[2], route,
        askingPrice);
    // Every aircraft counts here, including one offered for sale; addRival adds the sum to the
    // cash to get the company's value.
    fleetValue_ += value;
    return value;
  }

  // One route with its aircraft and its last month; false where no aircraft of the time fits.
  bool addRoute(const ChannelPlan& plan, std::int64_t company, std::int32_t from, std::int32_t to,
                std::int32_t classify, Dice& dice) {
    const std::int32_t distance = world_.distance(from, to);
    const City& a = world_.city(from);
    const City& b = world_.city(to);
    // The size to look for grows with both cities' ratings: if the four passenger ratings add up
    // to 20, the wanted size is 40 + 8 * 20 = 200. Freight leaves tourism out and grows half as
    // fast.
    const std::int32_t wanted = classify == kClassifyPassenger
                                    ? 40 + 8 * (a.business + b.business + a.tour + b.tour)
                                    : 20 + 4 * (a.business + b.business);
    const auto model = chooseModel(classify, distance, wanted, plan.startTurn);
    if (!model) return false;
    const AircraftModel& values = world_.model(*model).values;
    const std::int32_t perPlane = getMaxScheduleForDistance(distance, values.cruiseSpeed);
    // Also protects the division below. Both early returns come before any row is written, number
    // taken or die rolled, so a failed route leaves no trace and the next destination can be
    // tried.
    if (perPlane <= 0) return false;
    const std::int32_t wantedFlights = distance < 1500 ? 14 : distance < 5000 ? 7 : 4;
    // Rounds up, with at most three aircraft. With 14 flights wanted and 5 per aircraft it takes
    // (14 + 4) / 5 = 3 aircraft, and the schedule stays 14; with 4 per aircraft the limit of three
    // cuts the schedule to 12.
    const std::int32_t planeCount = std::min(3, (wantedFlights + perPlane - 1) / perPlane);
    const std::int32_t schedule = std::min(wantedFlights, planeCount * perPlane);

    // Taken before the aircraft are added, because each of them stores the route's number.
    const std::int64_t route = ++routes_;
    for (std::int32_t k = 0; k < planeCount; ++k) {
      addPlane(company, *model, 0, economy::kNewLifespan - dice.between(12, 72),
               dice.between(600, 800), route, 0);
    }
    const economy::Cabin cabin = economy::defaultCabin(values);
    const std::int32_t basic = getBasicFareForDistance(distance, classify);
    const std::array<std::int32_t, 3> fares = economy::basicFares(cabin, basic);
    const std::int32_t occupancy = dice.between(55, 85);
    // Seats offered in one week in one figure, all three cabins together; widened so that the
    // later products stay in 64 bits.
    const std::int64_t capacity =
        std::int64_t{cabin.seats[0] + cabin.seats[1] + cabin.seats[2]} * schedule;
    // With 200 seats, 14 flights and 70 percent, 2800 * 4 * 70 / 100 = 7840. Multiplying before
    // dividing keeps the integer rounding small.
    const std::int64_t carried = capacity * 4 * occupancy / 100;  // about four weeks
    const std::int64_t revenue = carried * basic / 1000;          // K$
    // Break-even is set at 50 percent: at 70 percent, a fifth of the revenue is profit. Occupancy
    // is drawn from 55 to 85, so no seeded route starts with a loss.
    const std::int64_t profit = revenue * (occupancy - 50) / 100;
    // The month before the start, so the channel opens with one finished month to show; in the
    // channel that starts at turn 0 this is turn -1.
    const std::int32_t turn = plan.startTurn - 1;
    // The previous fares and schedule get the same values as the current ones, so the route starts
    // as if nothing had just been changed. A cabin without seats gets occupancy 0.
    db_.run(
        "INSERT INTO routes (company_id, id, classify, city0, airport0, city1, airport1, fare0, "
        "fare1, fare2, schedule, cabin_service, prev_fare0, prev_fare1, prev_fare2, "
        "prev_schedule, service_cost, service_level, satisfaction, occupancy0, occupancy1, "
        "occupancy2, opened_turn) VALUES (?, ?, ?, ?, 0, ?, 0, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
        "?, ?, ?, ?, ?)",
        company, route, classify, from, to, fares[0], fares[1], fares[2], schedule,
        classify == kClassifyPassenger ? 3 : 0, fares[0], fares[1], fares[2], schedule,
        classify == kClassifyPassenger ? 5 + distance / 500 : 0,
        classify == kClassifyPassenger ? kSeededServiceLevel : 0, dice.between(55, 85), occupancy,
        cabin.seats[1] > 0 ? std::min(100, occupancy + 5) : 0,
        cabin.seats[2] > 0 ? std::max(0, occupancy - 10) : 0, turn);
    db_.run(
        "INSERT INTO route_months (company_id, route_id, turn, occupancy, passengers, profit) "
        "VALUES (?, ?, ?, ?, ?, ?)",
        company, route, turn, occupancy, carried, profit);

    // Both ends need the full schedule in slots and one office per route. A hub with schedules of
    // 14, 14, 7 and 7 thus reaches 42 slots, besides the spare ones from addRival.
    for (const std::int32_t end : {from, to}) {
      Holding& held = holdings_[{company, {end, 0}}];
      held.slots += schedule;
      held.offices += 1;
      if (classify == kClassifyPassenger) {
        held.counters += 1;
      } else {
        held.cargoStorage = 1;
      }
      (classify == kClassifyPassenger ? airportPassengers_ : airportCargo_)[{end, 0}] += carried;
    }
    (classify == kClassifyPassenger ? passengers_ : cargo_) += carried;
    return true;
  }

  // Inserts the company before its routes, because they need its id, with the value first set to
  // the cash alone. The closing update then puts in the fleet value and traffic collected on the
  // way.
  void addRival(const ChannelPlan& plan, std::size_t index, std::int64_t owner) {
    const RivalPlan& rival = kRivals[index];
    // The stand-in's own names keep to the rules players keep to.
    if (!isValidCompanyName(rival.name) || !isValidCompanyCode(rival.code) ||
        !isValidNickname(rival.nickname)) {
      throw std::runtime_error("the seed breaks the naming rules: " + std::string(rival.name));
    }
    // Each airline gets its own sequence per channel, so changing one airline's plan does not
    // shift the numbers drawn for the others.
    Dice dice(static_cast<std::uint64_t>(plan.number) * 1000 + index);
    const std::int32_t hub = city(rival.hub);
    const std::int64_t cash = 30'000 + 4'000 * static_cast<std::int64_t>(index);
    const std::optional<std::string> picture =
        rival.logo < 0 ? std::optional<std::string>(ringLogo(rival.colors)) : std::nullopt;
    db_.run(
        "INSERT INTO companies (channel, user_id, name, code, logo_index, logo, plane_style, "
        "color0, color1, color2, hub_city, founded_turn, cash, value, credits, name_value, "
        "service_index) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?, ?)",
        plan.number, owner, rival.name, rival.code, rival.logo,
        picture ? std::optional<Blob>(Blob{*picture}) : std::nullopt, rival.style, rival.colors[0],
        rival.colors[1], rival.colors[2], hub, plan.startTurn, cash, cash,
        20.0 + static_cast<double>(index), 15.0 + static_cast<double>(index % 5));
    const std::int64_t company = db_.lastInsertId();
    companies_.push_back(company);
    // These five belong to one company; left standing, they would carry the previous airline's
    // fleet and traffic into this one's figures.
    planes_ = 0;
    routes_ = 0;
    fleetValue_ = 0;
    passengers_ = 0;
    cargo_ = 0;
    holdings_[{company, {hub, 0}}].slots += 6;  // a few to spare at home

    std::size_t made = 0;
    for (std::string_view destination : rival.destinations) {
      // Only successful routes count, so a destination out of reach is passed over in favour of
      // the next one in the list.
      if (made == plan.routesPerRival) break;
      const std::int32_t to = city(destination);
      if (to != hub && addRoute(plan, company, hub, to, kClassifyPassenger, dice)) ++made;
    }
    if (!rival.cargoTo.empty())
      addRoute(plan, company, hub, city(rival.cargoTo), kClassifyCargo, dice);
    if (rival.offersUsed) addUsedOffer(plan, company, dice);

    db_.run("UPDATE companies SET value = cash + ?, passengers = ?, cargo = ? WHERE id = ?",
            fleetValue_, passengers_, cargo_, company);
  }

  // An older aircraft offered on the used market for a few turns yet.
  void addUsedOffer(const ChannelPlan& plan, std::int64_t company, Dice& dice) {
    const auto model =
        chooseModel(kClassifyPassenger, 2000, 120 + dice.between(0, 60), plan.startTurn);
    if (!model) return;
    const std::int32_t lifespan = dice.between(100, 180);
    // Repeats the formula of addPlane, since the asking price must be known before the insert; the
    // two have to stay the same for the price to be a tenth above the value.
    const std::int64_t value =
        std::int64_t{world_.model(*model).values.price} * lifespan / economy::kNewLifespan;
    // The negative status marks the offer, with a size of 4 to 12, and -1 stands for no route.
    // Aircraft on routes have status 0 and asking price 0.
    addPlane(company, *model, -dice.between(4, 12), lifespan, dice.between(450, 650), -1,
             value * 11 / 10);
  }

  // Requires all airlines of the channel in companies_. The alliance is dated six turns before the
  // start, but its news appears on the starting turn.
  void addAlliance(const ChannelPlan& plan) {
    const std::int64_t master = companies_[kAllianceMembers[0]];
    db_.run(
        "INSERT INTO alliances (channel, name, logo_index, master_company_id, founded_turn) "
        "VALUES (?, ?, ?, ?, ?)",
        plan.number, kAllianceName, kAllianceLogo, master, plan.startTurn - 6);
    const std::int64_t alliance = db_.lastInsertId();
    for (std::size_t member : kAllianceMembers) {
      db_.run("UPDATE companies SET alliance_id = ? WHERE id = ?", alliance, companies_[member]);
    }
    db_.run("INSERT INTO news (channel, kind, subject, turn) VALUES (?, ?, ?, ?)", plan.number,
            news::kNewAlliance, alliance, plan.startTurn);
  }

  // Adds the airport as place 1 beside the city's main airport at place 0. Seeded routes use place
  // 0 at both ends, so this one gets no traffic or holdings here.
  void addBuiltAirport(const ChannelPlan& plan) {
    const std::int64_t owner = companies_[kAirportBuilder];
    const std::int32_t at = city(kRivals[kAirportBuilder].hub);
    constexpr std::int32_t kLevel = 3;
    const economy::AirportPrices prices = economy::airportPrices(kLevel);
    db_.run(
        "INSERT INTO airports (channel, city, place, owner_company_id, owner_label, name, code, "
        "background, banner, style, level, slot_capacity, slot_price, office_price, "
        "counter_price, lounge_price, fuel_tank_price, maintenance_price, cargo_storage_price, "
        "profit) VALUES (?, ?, 1, ?, '', ?, ?, 7, ?, 1, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1200)",
        plan.number, at, owner, kBuiltAirportName, kBuiltAirportCode, kRivals[kAirportBuilder].name,
        kLevel, economy::slotCapacity(kLevel), prices.slot, prices.office, prices.counter,
        prices.lounge, prices.fuelTank, prices.maintenance, prices.cargoStorage);
  }

  void writeHoldings() {
    for (const auto& [key, held] : holdings_) {
      // The usage figures are fixed starting values, 45 for counters and 40 for offices, and 0
      // where the company has none, as at the ends of a pure freight presence for counters.
      db_.run(
          "INSERT INTO presence (company_id, city, place, slots, counters, counter_usage, "
          "offices, office_usage, cargo_storage) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
          key.first, key.second.first, key.second.second, held.slots, held.counters,
          held.counters > 0 ? 45.0 : 0.0, held.offices, held.offices > 0 ? 40.0 : 0.0,
          held.cargoStorage);
    }
    holdings_.clear();
    for (const auto& [place, carried] : airportPassengers_) {
      db_.run("UPDATE airports SET passengers = ? WHERE channel = ? AND city = ? AND place = ?",
              carried, channel_, place.first, place.second);
    }
    for (const auto& [place, carried] : airportCargo_) {
      db_.run("UPDATE airports SET cargo = ? WHERE channel = ? AND city = ? AND place = ?", carried,
              channel_, place.first, place.second);
    }
    // Airports are keyed by city and place without the channel, so totals left here would be added
    // to the next channel's airports.
    airportPassengers_.clear();
    airportCargo_.clear();
  }

  // Places from the month before the start: neighbours swapped, stars for the first three.
  void addPastRanks(const ChannelPlan& plan) {
    const RankingLists lists = rankings(db_, plan.number);
    for (std::size_t list = 0; list < lists.size(); ++list) {
      const auto& entries = lists[list];
      for (std::size_t i = 0; i < entries.size(); ++i) {
        // Pairs positions 0 and 1, 2 and 3, and so on: the first entry was second and the second
        // was first. In a list of five the last has no partner and keeps its rank.
        const std::size_t partner = i % 2 == 0 ? i + 1 : i - 1;
        const std::int32_t previous =
            partner < entries.size() ? static_cast<std::int32_t>(partner + 1) : entries[i].rank;
        // Only the first list gives stars: 3, 2 and 1 for its top three entries.
        const std::int32_t stars = list == 0 && i < 3 ? static_cast<std::int32_t>(3 - i) : 0;
        db_.run(
            "INSERT INTO company_ranks (company_id, list, previous_rank, stars) VALUES (?, ?, ?, "
            "?)",
            entries[i].company, list, previous, stars);
      }
    }
  }

  // A year of the world before the start and the starting month.
  void addWorldMonths(const ChannelPlan& plan) {
    const std::int64_t passengers = db_.count(
        "SELECT ifnull(sum(passengers), 0) FROM companies WHERE channel = ?", plan.number);
    const std::int64_t cargo =
        db_.count("SELECT ifnull(sum(cargo), 0) FROM companies WHERE channel = ?", plan.number);
    for (std::int32_t back = 12; back >= 0; --back) {
      const std::int32_t turn = plan.startTurn - back;
      // Rises by 0.4 percent of the starting value each month: from 180 * 0.952 = 171.4 a year
      // before the start to 180 at the start.
      const double traveler = plan.travelerIndex * (1.0 - 0.004 * back);
      // A repeating pattern instead of dice. From turn 0 on the remainder is 0 to 4, so the price
      // moves between 3 below and 3 above the base.
      const double fuel = plan.fuelPrice + static_cast<double>((turn * 7) % 5 - 2) * 1.5;
      // Only this month gets traffic, the same one for which the routes have figures; the other
      // twelve rows hold 0.
      const bool lastMonth = back == 1;
      db_.run(
          "INSERT INTO world_months (channel, turn, passengers, cargo, airlines, "
          "traveler_index, fuel_price) VALUES (?, ?, ?, ?, ?, ?, ?)",
          plan.number, turn, lastMonth ? passengers : 0, lastMonth ? cargo : 0, std::size(kRivals),
          std::round(traveler * 10) / 10, std::round(fuel * 10) / 10);
    }
  }

  // The aircraft new on the market or about to be, and the year's events.
  void addNews(const ChannelPlan& plan) {
    for (std::size_t i = 0; i < world_.models().size(); ++i) {
      const std::int32_t first = world_.models()[i].values.firstSaleTurn;
      std::int32_t kind = -1;
      if (first == plan.startTurn) kind = news::kOnSale;
      // Covers models first sold within the twelve turns after the start. Models already on sale
      // earlier get no news.
      if (first > plan.startTurn && first <= plan.startTurn + 12) kind = news::kTestFlight;
      if (kind < 0) continue;
      db_.run("INSERT INTO news (channel, kind, subject, turn) VALUES (?, ?, ?, ?)", plan.number,
              kind, i, plan.startTurn);
    }
    for (const EventPlan& event : kEvents) {
      if (event.channel != plan.number) continue;
      const auto at = world_.cityNamed(event.city);
      // An unknown event city only loses its news item, whereas an unknown city in an airline's
      // plan stops the seeding.
      if (!at) continue;
      db_.run("INSERT INTO news (channel, kind, subject, detail, turn) VALUES (?, ?, ?, ?, ?)",
              plan.number, event.kind, *at, event.turn, plan.startTurn);
    }
  }

  Database& db_;
  const World& world_;
  const Moment now_;
  std::int32_t channel_ = 0;
  std::vector<std::int64_t> companies_;  // of the channel being seeded, in the order of kRivals
  // Keyed by company, then city and place, so the routes of one airline that meet at an airport
  // end up in a single presence row.
  std::map<std::pair<std::int64_t, Place>, Holding> holdings_;
  std::map<Place, std::int64_t> airportPassengers_;
  std::map<Place, std::int64_t> airportCargo_;
  std::int64_t planes_ = 0;
  std::int64_t routes_ = 0;
  std::int64_t fleetValue_ = 0;
  std::int64_t passengers_ = 0;
  std::int64_t cargo_ = 0;
};

}  // namespace

// The caller can run this on every start: the channel rows written by the first run keep later
// runs from adding anything.
void seedIfNew(Database& db, const World& world, Moment now) {
  if (db.count("SELECT count(*) FROM channels") > 0) return;
  Seeder(db, world, now).run();
}

}  // namespace vantorra::standin
