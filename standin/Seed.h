#pragma once

#include <cstdint>

#include "standin/GameClock.h"

namespace vantorra::standin {

class Database;
class World;

// The channels a new data file starts with. Channel 1 on server 0 starts in January 1960,
// channel 1001 on server 1 in January 1990, so that alliances and later aircraft can be reached
// at once.
inline constexpr std::int32_t kChannel1960 = 1;
inline constexpr std::int32_t kChannel1990 = 1001;

// Fills a file that has no channels yet: the two channels with their airports, world months and
// news, a dozen of the stand-in's own airlines in each with fleets, routes, ranks and a few
// aircraft on the used market, and an alliance in 1990. The same world data give the same
// state; only the moments follow the clock at the first start. A file already seeded is left
// alone. Runs inside the caller's transaction.
void seedIfNew(Database& db, const World& world, Moment now);

}  // namespace vantorra::standin
