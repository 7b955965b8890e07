#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <type_traits>

#include "core/state/Capacities.h"
#include "engine/Geometry.h"

namespace vantorra {

// The records the shared tables hold: plain values, copied whole, without behaviour. Every field
// starts at zero. Money is in thousands of dollars (K$) unless a field says dollars; cities are
// 0..459, airport places 0..2 within a city, aircraft models 0..137.

// One aircraft of a company.
struct PlaneRecord {
  std::int32_t id = 0;  // unique within one fleet; "plane_idx"; a new one takes the last id + 1
  std::int32_t model = 0;
  std::int32_t status = 0;    // 0 in service, 1 on order, negative while offered on the used market
  std::int32_t value = 0;     // 0 marks a leased aircraft
  std::int32_t lifespan = 0;  // months left; 240 new
  std::int32_t satisfaction = 0;  // tenths of a percent
  std::int32_t engine = 0;        // 0 none, 1 fuel-efficient, 2 power-up, 3 super
  std::int32_t coating = 0;
  std::array<std::int32_t, kClassCount> seats{};        // a freighter's payload in tons in entry 0
  std::array<std::int32_t, kClassCount> seatPitches{};  // inches
  std::array<std::int32_t, kClassCount> seatCodes{};    // seat type in bits 0..2, option j in 3 + j
  std::int32_t routeId = 0;                             // -1 none
  std::int32_t captainFace = 0;                         // -1 none
  std::int32_t range = 0;                               // km
  float speed = 0;                                      // Mach
  float fuelEfficiency = 0;

  bool operator==(const PlaneRecord&) const = default;
};

// One route of a company.
struct RouteRecord {
  std::int32_t id = 0;        // "route_idx"; a new one takes the last id + 1
  std::int32_t classify = 0;  // 0 passenger, 1 cargo
  std::int32_t status = 0;    // a RouteStatus
  std::int32_t codeShareInfo1 = 0;
  std::int32_t codeShareInfo2 = 0;
  std::int32_t city0 = 0;
  std::int32_t city1 = 0;
  std::int32_t airport0 = 0;
  std::int32_t airport1 = 0;
  std::array<std::int32_t, kPlanesPerRoute> planeIds{};  // filled from entry 0; empty entries <= 0
  std::int32_t schedule = 0;                             // flights per week
  std::array<std::int32_t, kClassCount> fares{};         // dollars; cargo: per ton in entry 0
  std::int32_t cabinService = 0;                         // bit i: cabin service i
  std::int32_t meal = 0;                                 // six 5-bit meal codes
  std::int32_t serviceCost = 0;                          // dollars per passenger
  std::int32_t serviceLevel = 0;
  std::int32_t satisfaction = 0;  // percent, last turn
  std::array<std::int32_t, kClassCount> classOccupancy{};
  std::array<std::int32_t, kRecentTurns> recentOccupancy{};  // entry 0 the most recent turn
  std::array<std::int32_t, kRecentTurns> recentPassengers{};
  std::array<std::int32_t, kRecentTurns> recentProfits{};
  std::array<std::int32_t, kClassCount> monthlySeats{};  // computed by the client
  std::int32_t openedTurn = 0;

  bool operator==(const RouteRecord&) const = default;
};

// The previous turn's values of the route at the same index.
struct PrevTurnRoute {
  std::int32_t schedule = 0;
  std::array<std::int32_t, kClassCount> fares{};
  std::int32_t extra1 = 0;
  std::int32_t extra2 = 0;

  bool operator==(const PrevTurnRoute&) const = default;
};

struct CityRecord {
  std::int32_t countryIndex = 0;
  float mapX = 0;  // on the 2048 x 1024 world map at scale 1, origin bottom left
  float mapY = 0;
  float longitude = 0;  // radians
  float latitude = 0;   // radians
  std::int32_t hasAirport = 0;
  std::int32_t businessLevel = 0;
  std::int32_t tourLevel = 0;
  std::int32_t hotelPrice = 0;
  std::int32_t travelAgencyPrice = 0;
  std::int32_t limousinePrice = 0;
  std::int32_t userCount = 0;

  bool operator==(const CityRecord&) const = default;
};

// One airport place, index city * 3 + place.
struct AirportRecord {
  std::int32_t ownerCompanyId = 0;  // 0 state-owned
  std::int32_t level = 0;  // -3 no airport, -2 or -1 under construction, 0..7 (shown plus 1)
  std::int32_t style = 0;
  std::int32_t backgroundImage = 0;  // 0..18
  std::int32_t runways = 0;
  std::int32_t slotCapacity = 0;
  std::int32_t slotsTaken = 0;
  std::int32_t totalPassengers = 0;
  std::int32_t totalCargo = 0;
  std::int32_t totalRoutes = 0;
  std::int32_t slotPrice = 0;  // monthly prices
  std::int32_t serverValue44 = 0;
  std::int32_t officePrice = 0;
  std::int32_t counterPrice = 0;
  std::int32_t loungePrice = 0;
  std::int32_t fuelTankPrice = 0;
  std::int32_t maintenancePrice = 0;
  std::int32_t cargoStoragePrice = 0;
  std::int32_t slotCostNext = 0;  // an own airport's prices for the next month
  std::int32_t officeCostNext = 0;
  std::int32_t counterCostNext = 0;
  std::int32_t loungeCostNext = 0;
  std::int32_t warehouseCostNext = 0;
  std::int32_t slotRevenue = 0;  // an own airport's monthly revenues
  std::int32_t officeRevenue = 0;
  std::int32_t counterRevenue = 0;
  std::int32_t loungeRevenue = 0;
  std::int32_t cargoStorageRevenue = 0;
  std::int32_t maintenanceRevenue = 0;
  std::int32_t fuelTankRevenue = 0;
  std::int32_t airportTaxRevenue = 0;
  std::int32_t profit = 0;  // monthly profit of an airport another company owns

  bool operator==(const AirportRecord&) const = default;
};

// The player's own holdings at one airport place.
struct AirportPresence {
  std::int32_t slotsHeld = 0;
  std::int32_t slotsUsed = 0;
  std::int32_t slotsRequested = 0;  // pending; negative releases
  std::int32_t counters = 0;
  float counterUsage = 0;  // percent
  std::int32_t offices = 0;
  float officeUsage = 0;  // percent
  std::int32_t lounge = 0;
  std::int32_t fuelTanks = 0;
  std::int32_t maintenanceDepot = 0;
  std::int32_t cargoStorage = 0;
  std::int32_t hotel = 0;  // the city's side businesses
  std::int32_t limousine = 0;
  std::int32_t travelAgency = 0;
  std::int32_t hotelProfit = 0;
  std::int32_t limousineProfit = 0;
  std::int32_t travelAgencyProfit = 0;

  bool operator==(const AirportPresence&) const = default;
};

// One aircraft model of the world data file; the server may replace the sale turns, price, lease
// flag, seats, range, speed and fuel efficiency per channel.
struct AircraftModel {
  std::int32_t makerIndex = 0;   // 0..10
  std::int32_t familyIndex = 0;  // 0..8 within the maker
  std::int32_t dataColumn3 = 0;
  std::int32_t firstSaleTurn = 0;  // on sale while firstSaleTurn <= currentTurn < endSaleTurn
  std::int32_t endSaleTurn = 0;
  bool leasable = false;
  std::int32_t classCount = 0;  // 0 freighter, 1..3 cabin classes
  std::int32_t price = 0;
  std::int32_t maxSeats = 0;  // a freighter's payload in tons
  float fuelEfficiency = 0;
  std::int32_t dataColumn11 = 0;
  std::int32_t range = 0;  // km
  float cruiseSpeed = 0;   // Mach
  float length = 0;        // metres
  float wingSpan = 0;
  float height = 0;
  std::int32_t crew = 0;                      // staff per aircraft, derived when the file is read
  std::array<std::int32_t, 5> imageLayout{};  // where the livery and logo go on the picture

  bool operator==(const AircraftModel&) const = default;
};

struct AllianceRecord {
  std::int32_t id = 0;  // "alliance_id"
  std::int32_t logoIndex = 0;
  std::int32_t masterCompanyId = 0;
  std::int32_t memberCount = 0;  // fewer than 4: not launched yet
  std::int64_t passengers = 0;
  std::int64_t cargo = 0;
  std::int32_t option0 = 0;  // 1: members may open the same routes
  std::int32_t option1 = 0;  // the turn until which option0 is locked
  std::int32_t option2 = 0;

  bool operator==(const AllianceRecord&) const = default;
};

// One member or applicant of the alliance on screen.
struct AllianceMember {
  std::int32_t companyId = 0;
  std::int32_t valueRank = 0;  // 30000 or more: not ranked
  std::int64_t memberValue = 0;
  std::int32_t passengers = 0;
  std::int32_t cargo = 0;
  std::int32_t status = 0;  // negative: an applicant

  bool operator==(const AllianceMember&) const = default;
};

struct RankEntry {
  std::int32_t row = 0;         // display row: a stable ascending order by rank
  std::int32_t rank = 0;        // 1 first; 30000 or more leaves the row blank
  std::int32_t rankChange = 0;  // above 30000: a new entry
  std::int32_t stars = 0;
  std::int64_t score = 0;
  std::int32_t routesOperated = 0;
  std::int32_t fleetSize = 0;
  std::int32_t logoIndex = 0;  // >= 0 built in, < 0 a custom picture
  std::int32_t allianceId = 0;

  bool operator==(const RankEntry&) const = default;
};

struct FinanceLine {
  std::int32_t value = 0;
  std::int32_t change = 0;  // against the month before

  bool operator==(const FinanceLine&) const = default;
};

// One ordered city pair, by transport kind (passenger, cargo).
struct CityPairStat {
  std::array<std::int32_t, kTransportKinds> routeCounts{};
  std::array<std::int32_t, kTransportKinds> scheduleSums{};

  bool operator==(const CityPairStat&) const = default;
};

// One airline's route on the city pair being viewed.
struct CompetitorRoute {
  std::array<std::int32_t, kPlanesPerRoute> models{};  // -1 none
  std::int32_t schedule = 0;
  std::array<std::int32_t, kClassCount> fares{};
  std::int32_t satisfaction = 0;
  std::int32_t occupancy = 0;
  std::int32_t passengers = 0;
  std::int32_t profit = 0;
  std::int32_t allianceId = 0;
  std::int32_t status = 0;  // a RouteStatus

  bool operator==(const CompetitorRoute&) const = default;
};

struct NewsItem {
  std::int32_t kind = 0;  // 0..15
  std::int32_t subject = 0;
  std::int32_t detail = 0;
  std::int32_t extra = 0;
  std::int32_t turn = 0;

  bool operator==(const NewsItem&) const = default;
};

struct AlarmItem {
  std::int32_t dbIndex = 0;  // "db_index"
  std::int32_t kind = 0;     // 0..14
  std::int32_t subject = 0;
  std::int32_t detail = 0;
  std::int32_t extra = 0;
  std::int32_t turn = 0;

  bool operator==(const AlarmItem&) const = default;
};

// The offer picked in the used-aircraft market. It carries the seller's name by value, so unlike
// the table records it is not trivially copyable; there is only one of it.
struct UsedPlaneOffer {
  std::int32_t sellerId = 0;  // "seller_id"
  std::int32_t planeId = 0;
  std::int32_t model = 0;
  std::int32_t value = 0;
  std::int32_t lifespan = 0;
  std::int32_t satisfaction = 0;
  std::array<std::int32_t, kClassCount> seats{};
  std::int32_t price = 0;
  std::string sellerName;

  bool operator==(const UsedPlaneOffer&) const = default;
};

struct ListSortState {
  std::int32_t key = 0;  // 0 the natural order (route list only)
  bool descending = false;

  // A sort button touched: its key again turns the list round; another key keeps the direction.
  void choose(std::int32_t touched) {
    if (touched == key) descending = !descending;
    key = touched;
  }

  bool operator==(const ListSortState&) const = default;
};

struct ListScrollState {
  std::int32_t firstRow = 0;
  Vec2 offset;  // y == kListOpensAtTop: nothing remembered

  bool operator==(const ListScrollState&) const = default;
};

// A remembered scroll offset whose y is this value means: open the list at the top.
inline constexpr float kListOpensAtTop = 1000;

static_assert(
    std::is_trivially_copyable_v<PlaneRecord> && std::is_trivially_copyable_v<RouteRecord> &&
    std::is_trivially_copyable_v<PrevTurnRoute> && std::is_trivially_copyable_v<CityRecord> &&
    std::is_trivially_copyable_v<AirportRecord> && std::is_trivially_copyable_v<AirportPresence> &&
    std::is_trivially_copyable_v<AircraftModel> && std::is_trivially_copyable_v<AllianceRecord> &&
    std::is_trivially_copyable_v<AllianceMember> && std::is_trivially_copyable_v<RankEntry> &&
    std::is_trivially_copyable_v<FinanceLine> && std::is_trivially_copyable_v<CityPairStat> &&
    std::is_trivially_copyable_v<CompetitorRoute> && std::is_trivially_copyable_v<NewsItem> &&
    std::is_trivially_copyable_v<AlarmItem> && std::is_trivially_copyable_v<ListSortState> &&
    std::is_trivially_copyable_v<ListScrollState>);

}  // namespace vantorra
