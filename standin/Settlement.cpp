/*
 * Builds a Settler for this one call and runs it, unless the channel has ended.
 */
#include "standin/Settlement.h"

#include "standin/Players.h"
#include "standin/Settler.h"

namespace vantorra::standin {

void settleMonth(Database& db, const World& world, const Channel& channel, Moment now) {
  if (channel.ended()) return;
  Settler(db, world, channel, now).run();
}

}  // namespace vantorra::standin
