/*
 * Keeps the waiting slot requests in parallel arrays of Global, where one index ties together a
 * request's due time, place and seconds left. Queueing writes the due time and place;
 * searchSlotRequest works out the seconds left.
 */
#include "airports/SlotQueue.h"

#include <algorithm>

#include "core/rules/Calendar.h"
#include "core/state/Global.h"

namespace vantorra {

std::optional<int> firstFreeSlotRequest(const Global& g) {
  for (std::size_t k = 0; k < kMaxSlotRequests; ++k) {
    if (g.slotRequestDoneTimes[k] == 0) return static_cast<int>(k);
  }
  return std::nullopt;
}

bool slotRequestWaitsAt(const Global& g, int city, int place) {
  for (std::size_t k = 0; k < kMaxSlotRequests; ++k) {
    // The due time is tested first because a free entry's stored place means nothing and could
    // match by accident.
    if (g.slotRequestDoneTimes[k] != 0 && g.slotRequestAirports[k][0] == city &&
        g.slotRequestAirports[k][1] == place)
      return true;
  }
  return false;
}

bool queueSlotRequest(Global& g, std::int32_t count, bool urgent) {
  std::optional<int> free = firstFreeSlotRequest(g);
  if (!free) return false;
  // A count of -2 or 0 is quick even when not urgent; a normal request for 5 waits the full 901
  // seconds.
  const bool quick = count < 1 || urgent;
  g.slotRequestDoneTimes[*free] =
      getTimeSince(g.serverNow, quick ? kQuickSlotRequestSeconds : kSlotRequestSeconds);
  g.slotRequestAirports[*free] = {g.selectedCity, g.selectedAirport};
  return true;
}

void searchSlotRequest(Global& g) {
  for (std::size_t k = 0; k < kMaxSlotRequests; ++k) {
    if (g.slotRequestDoneTimes[k] == 0) continue;
    const std::int64_t left = getTimeInterval(g.serverNow, g.slotRequestDoneTimes[k]);
    // The difference is clamped in 64 bits before it is narrowed, so an entry 30 seconds overdue
    // shows 0.
    g.slotRequestSecondsLeft[k] = static_cast<std::int32_t>(std::max<std::int64_t>(left, 0));
  }
}

}  // namespace vantorra
