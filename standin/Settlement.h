#pragma once

#include "standin/GameClock.h"

namespace vantorra::standin {

class Database;
class World;
struct Channel;

// Closes the channel's current month and opens the next one, in the caller's transaction: what
// fell due is finished, every route flies its month, every company of the channel gets its
// statement, histories, ageing, ranks, news and alarms, and the channel moves to its next turn,
// which begins `now`. docs/SETTLEMENT.md gives the model. A channel at its end turn is left as it
// is.
void settleMonth(Database& db, const World& world, const Channel& channel, Moment now);

}  // namespace vantorra::standin
