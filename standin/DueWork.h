#pragma once

#include "standin/GameClock.h"

namespace vantorra::standin {

class Database;

// A "done" request may come this much before its due time: the client counts down on a copy of
// the clock that can be a second's rounding ahead.
inline constexpr Moment kDoneEarlySeconds = 1;

// What finishes by time alone, everything due by `now` or kDoneEarlySeconds after it: aircraft
// on order are delivered, slot requests granted (or released, when negative), airports built or
// enlarged with their news. What has finished is not finished again, so a "done" request that is
// repeated changes nothing. Runs in the caller's transaction.
void finishDueWork(Database& db, Moment now);

}  // namespace vantorra::standin
