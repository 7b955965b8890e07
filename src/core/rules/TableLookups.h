#pragma once

#include <string>
#include <string_view>

#include "core/state/Global.h"

namespace vantorra {

// The game's formulas on cities of the shared world table, and the lookups that turn an id or a
// company name into a row of a shared table. They read only the filled rows of a table (rows 0 to
// its count - 1, a count beyond the capacity taken as the capacity) and write nothing. An index
// outside its table matches nothing: a city outside the world table lies at distance 0, a company
// slot that does not exist has no rows.

// Great-circle distance in whole kilometres between two cities of the world table.
int getDistance(const Global& global, int cityA, int cityB);
// The distance forms of Formulas.h, over the distance between two cities.
int getFlightTime(const Global& global, int cityA, int cityB, float mach);
int getMaxSchedule(const Global& global, int cityA, int cityB, float mach);
int getBasicFare(const Global& global, int cityA, int cityB, int classify);

// Routes of a company slot carrying `classify` with either end in the city, or at the airport
// place (0..2) of the city.
int getRouteNuminCity(const Global& global, int slot, int city, int classify);
int getRouteNuminAirport(const Global& global, int slot, int city, int airport, int classify);

// The first row with the id among the viewed company's aircraft, -1 when none.
int getPlaneArrayIndex(const Global& global, int planeId);
// The first row with the id among the viewed company's routes. Callers use the row directly and
// ask only for routes that exist, so none gives row 0 rather than -1.
int getRouteArrayIndex(const Global& global, int routeId);
// The route with the id among the filled rows of the company slot, null when none: for an id that
// may name a route a change or a download took.
const RouteRecord* routeWithId(const Global& global, int slot, int routeId);
// The first row of alliances with the id, -1 when none.
int getAllianceArrayIndex(const Global& global, int allianceId);
// The first row of allianceMembers with the company id, 0 when none.
int getAllianceMemberArrayIndex(const Global& global, int companyId);

// A member's company id, passengers or cargo, found by its company name compared byte for byte;
// 0 when no member has the name.
int getAllianceMemberIdx(const Global& global, std::string_view companyName);
int getAllianceMemberPassenger(const Global& global, std::string_view companyName);
int getAllianceMemberCargo(const Global& global, std::string_view companyName);

// Names of table rows; an index outside its table names nothing rather than reading past it.
std::string cityNameOf(const Global& global, int city);
std::string countryNameOfCity(const Global& global, int city);
std::string airportNameOf(const Global& global, int city, int place);
std::string modelNameOf(const Global& global, int model);

}  // namespace vantorra
