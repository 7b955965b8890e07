#pragma once

#include <cstdint>
#include <string_view>

#include "core/protocol/FormBody.h"
#include "core/state/Records.h"

namespace vantorra {

class Global;

// The requests of opening a route and what their answers change, as free functions that the
// wizard's steps share and a test calls without a window.

// A city pair in one class, as the list of airlines on it is asked for.
struct CompetitorPair {
  std::int32_t cityA = 0;
  std::int32_t cityB = 0;
  std::int32_t classify = 0;
};
// The pair of the edit buffer (Global::routeCities, of the class Global::classifyMode).
CompetitorPair editedPair(const Global& global);

// The reply of the airlines on the city pair shown: the competitor rows from `firstRow` on (1 when
// the own route stands in row 0; the table keeps the first 20 - firstRow airlines and leaves the
// others out), and both directions of the pair in cityPairOthers of the viewed slot. False,
// changing nothing, when the reply is short of its rows or its numbers do not read.
bool readCompetitorReply(Global& global, std::string_view reply, const CompetitorPair& shown,
                         std::int32_t firstRow = 0);

// Airlines in the reply (from `firstRow` on) that belong to the own alliance and fly the pair
// normally: they offer a code share.
int countPartnerRoutes(const Global& global, std::int32_t firstRow = 0);

// Row 0 of the competitor table: the own route, as the list of airlines on its pair shows it.
void showOwnRouteFirst(Global& global, const RouteRecord& route);

// After "request_code_share_ok": the own route that waits for the partner's approval, appended as
// a new record (the next id, no aircraft, no flights) from the edit buffer's pair and class.
// False, changing nothing, when the table is full.
bool appendCodeShareRoute(Global& global);

// Whether a member of the own alliance flies the pair while the alliance keeps its members off
// each other's routes.
bool alliancePartnerBlocks(const Global& global);

// The body of add_route_1 from the edit buffer; a cargo route sends no service.
FormBody addRouteBody(const Global& global);

// Appends the route the edit buffer describes to the own route table after "add_route_ok": the
// next id, its aircraft, the schedule counted at both airports and on the pair. Global::
// currentRoute names it afterwards.
void appendOpenedRoute(Global& global);

}  // namespace vantorra
