/*
 * Answers questions about cities, routes, aircraft and alliances by scanning the tables in Global.
 * City functions resolve a distance first and hand it to the distance formulas. Row lookups narrow
 * a table to its filled part with filledRows and then search it with firstRow or countRoutes, so
 * rows left beyond the count are not matched. Each search is linear and takes the first match.
 * Results for a missing row differ between functions (-1, 0, null or an empty string), so check
 * which one applies before using a result as an index.
 */
#include "core/rules/TableLookups.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

#include "core/rules/Formulas.h"

namespace vantorra {
namespace {

// Rows 0 to count - 1 of a table; a count below 0 gives none and one beyond the capacity all.
template <typename T, std::size_t N>
std::span<const T> filledRows(const std::array<T, N>& table, std::int32_t count) {
  // The count is clamped while still signed; cast first, a negative count would become a huge
  // size.
  const auto filled = std::clamp<std::int32_t>(count, 0, static_cast<std::int32_t>(N));
  return std::span<const T>(table).first(static_cast<std::size_t>(filled));
}

bool isSlot(int slot) {
  return slot >= 0 && static_cast<std::size_t>(slot) < kCompanySlots;
}

bool isCity(int city) {
  return city >= 0 && static_cast<std::size_t>(city) < kCityCount;
}

std::span<const PlaneRecord> viewedPlanes(const Global& global) {
  const int slot = global.viewedCompany;
  // The slot is checked before it indexes the tables, so an invalid viewed company yields an empty
  // span and its searches find nothing.
  if (!isSlot(slot)) return {};
  return filledRows(global.planes[slot], global.planeCount[slot]);
}

std::span<const RouteRecord> slotRoutes(const Global& global, int slot) {
  if (!isSlot(slot)) return {};
  return filledRows(global.routes[slot], global.routeCount[slot]);
}

// The first row that matches, -1 when none does.
template <typename T, typename Match>
int firstRow(std::span<const T> rows, Match match) {
  const auto found = std::ranges::find_if(rows, match);
  return found == rows.end() ? -1 : static_cast<int>(found - rows.begin());
}

template <typename Match>
int countRoutes(const Global& global, int slot, Match match) {
  return static_cast<int>(std::ranges::count_if(slotRoutes(global, slot), match));
}

template <typename Field>
int memberFieldByName(const Global& global, std::string_view companyName, Field field) {
  const int row = firstRow(filledRows(global.allianceMemberNames, global.allianceMemberCount),
                           [companyName](const std::string& name) { return name == companyName; });
  // Names and members are parallel tables: the row found among the names is used to read the
  // member, so both must keep the same order.
  return row < 0 ? 0 : global.allianceMembers[row].*field;
}

}  // namespace

int getDistance(const Global& global, int cityA, int cityB) {
  // One bad index is enough to give 0, which is also the distance from a city to itself. The
  // flight time, schedule and fare functions below pass that 0 on to their formulas.
  if (!isCity(cityA) || !isCity(cityB)) return 0;
  const CityRecord& a = global.cities[cityA];
  const CityRecord& b = global.cities[cityB];
  return getDistance(Coordinates{.latitude = a.latitude, .longitude = a.longitude},
                     Coordinates{.latitude = b.latitude, .longitude = b.longitude});
}

int getFlightTime(const Global& global, int cityA, int cityB, float mach) {
  return getFlightTimeForDistance(getDistance(global, cityA, cityB), mach);
}

int getMaxSchedule(const Global& global, int cityA, int cityB, float mach) {
  return getMaxScheduleForDistance(getDistance(global, cityA, cityB), mach);
}

int getBasicFare(const Global& global, int cityA, int cityB, int classify) {
  return getBasicFareForDistance(getDistance(global, cityA, cityB), classify);
}

int getRouteNuminCity(const Global& global, int slot, int city, int classify) {
  return countRoutes(global, slot, [=](const RouteRecord& r) {
    // Each route is counted once, even if both of its ends match.
    return r.classify == classify && (r.city0 == city || r.city1 == city);
  });
}

int getRouteNuminAirport(const Global& global, int slot, int city, int airport, int classify) {
  return countRoutes(global, slot, [=](const RouteRecord& r) {
    // City and airport must match at the same end, because a place number has meaning only within
    // its city.
    return r.classify == classify && ((r.city0 == city && r.airport0 == airport) ||
                                      (r.city1 == city && r.airport1 == airport));
  });
}

int getPlaneArrayIndex(const Global& global, int planeId) {
  return firstRow(viewedPlanes(global),
                  [planeId](const PlaneRecord& p) { return p.id == planeId; });
}

int getRouteArrayIndex(const Global& global, int routeId) {
  const int row = firstRow(slotRoutes(global, global.viewedCompany),
                           [routeId](const RouteRecord& r) { return r.id == routeId; });
  // Row 0 can mean a match or no match, and it is returned even when no rows are filled. Use
  // routeWithId where the route may be gone.
  return std::max(row, 0);
}

const RouteRecord* routeWithId(const Global& global, int slot, int routeId) {
  const std::span<const RouteRecord> routes = slotRoutes(global, slot);
  const int row = firstRow(routes, [routeId](const RouteRecord& r) { return r.id == routeId; });
  // The pointer leads into Global's own table, so it stays owned by Global and shows whatever that
  // row holds later.
  return row < 0 ? nullptr : &routes[static_cast<std::size_t>(row)];
}

int getAllianceArrayIndex(const Global& global, int allianceId) {
  return firstRow(filledRows(global.alliances, global.allianceCount),
                  [allianceId](const AllianceRecord& a) { return a.id == allianceId; });
}

int getAllianceMemberArrayIndex(const Global& global, int companyId) {
  const int row =
      firstRow(filledRows(global.allianceMembers, global.allianceMemberCount),
               [companyId](const AllianceMember& m) { return m.companyId == companyId; });
  // As with routes, 0 does not prove that the company was found.
  return std::max(row, 0);
}

int getAllianceMemberIdx(const Global& global, std::string_view companyName) {
  return memberFieldByName(global, companyName, &AllianceMember::companyId);
}

int getAllianceMemberPassenger(const Global& global, std::string_view companyName) {
  return memberFieldByName(global, companyName, &AllianceMember::passengers);
}

int getAllianceMemberCargo(const Global& global, std::string_view companyName) {
  return memberFieldByName(global, companyName, &AllianceMember::cargo);
}

namespace {

template <class Table>
std::string nameAt(const Table& names, int index) {
  // The negative test comes before the cast, which would otherwise turn -1 into a very large
  // index.
  if (index < 0 || static_cast<std::size_t>(index) >= names.size()) return {};
  return names[static_cast<std::size_t>(index)];
}

}  // namespace

std::string cityNameOf(const Global& global, int city) {
  return nameAt(global.cityNames, city);
}

std::string countryNameOfCity(const Global& global, int city) {
  if (city < 0 || city >= static_cast<int>(kCityCount)) return {};
  // The city is checked here because it indexes the city table directly; nameAt then checks the
  // country index read from that row.
  return nameAt(global.countryNames, global.cities[static_cast<std::size_t>(city)].countryIndex);
}

std::string airportNameOf(const Global& global, int city, int place) {
  const int places = static_cast<int>(kPlacesPerCity);
  // Names lie in one flat table, city by city. With three places, city 4 place 2 is entry 14; an
  // unchecked place 3 would name the first airport of city 5.
  if (city < 0 || city >= static_cast<int>(kCityCount) || place < 0 || place >= places) return {};
  return nameAt(global.airportNames, city * places + place);
}

std::string modelNameOf(const Global& global, int model) {
  return nameAt(global.aircraftModelNames, model);
}

}  // namespace vantorra
