#pragma once

#include <string_view>

#include "core/protocol/FormBody.h"

namespace vantorra {

class Global;

// The requests of opening a route and what their answers change, as free functions that the
// wizard's steps share and a test calls without a window.

// The reply of the airlines on the city pair in the edit buffer (Global::routeCities, of the class
// Global::classifyMode): the competitor rows (the table keeps the first 20; the others are left
// out), and both directions of the pair in cityPairOthers of the viewed slot. False, changing
// nothing, when the reply is short of its rows or its numbers do not read.
bool readCompetitorReply(Global& global, std::string_view reply);

// Airlines in the reply that belong to the own alliance and fly the pair normally: they offer a
// code share.
int countPartnerRoutes(const Global& global);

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
