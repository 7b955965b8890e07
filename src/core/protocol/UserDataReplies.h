#pragma once

// The token maps of the seven download replies, one reader each. Every reader checks the whole
// payload (the tokens before the status word) into a staging copy, then writes Global only when
// the reader ended ok at the last token. They return false, with Global untouched, otherwise.

#include <span>
#include <string_view>

#include "core/protocol/ReplyReader.h"
#include "core/protocol/UserData.h"
#include "core/state/Records.h"

namespace vantorra {

class Global;

namespace userdata {

bool applyCompanyHead(Global& global, ReplyReader& reader, UserDataOutcome& outcome);    // 101
bool applyAirportPresence(Global& global, ReplyReader& reader);                          // 102
bool applyPlanes(Global& global, ReplyReader& reader);                                   // 103
bool applyRoutes(Global& global, ReplyReader& reader);                                   // 104
bool applyCityNewsAlliances(Global& global, ReplyReader& reader, UserDataOutcome& out);  // 105
bool applyAirportsModelsRankings(Global& global, ReplyReader& reader);                   // 106
bool applyCityPairs(Global& global, ReplyReader& reader);                                // 107

// The token runs that another airline's data shares with the player's own.
// An aircraft's 22 tokens, from its id to its captain's face.
void readPlaneRecord(ReplyReader& reader, PlaneRecord& plane);
// A route's 42 tokens after its head (id, class, status and a code share's fields): its cities
// and airports to its recent profits, the previous turn's fares and schedule among them.
void readRouteBody(ReplyReader& reader, RouteRecord& route, PrevTurnRoute& previous);

}  // namespace userdata
}  // namespace vantorra
