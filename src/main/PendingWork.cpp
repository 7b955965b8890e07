/*
 * Keeps the local books of timed work: countdowns are derived from the server's clock, and due
 * work is then applied to the aircraft and airport tables. A done time of 0 marks an entry without
 * work, so it is tested along with the countdown. Recompute the countdowns before asking what is
 * due, as the completions trust the stored seconds.
 */
#include "main/PendingWork.h"

#include <fmt/format.h>
#include <algorithm>
#include <limits>

#include "core/state/Global.h"

namespace vantorra {
namespace {

constexpr std::int32_t kOnOrder = 1;
constexpr std::int32_t kInService = 0;
constexpr int kMostRunways = 3;

// Row 0 is the player's company; the clamp keeps the loops below inside the tables.
int ownPlaneCount(const Global& g) {
  return std::clamp(g.planeCount[0], 0, static_cast<std::int32_t>(kMaxPlanes));
}

// On order with a delivery time: an aircraft bought used is on order too, but comes with the
// next turn, so no delivery hurries it or tells of it.
bool awaitsDelivery(const Global& g, int i) {
  return g.planes[0][i].status == kOnOrder && g.planeDeliveryTimes[i] != 0;
}

bool slotRequestDue(const Global& g, std::size_t k) {
  return g.slotRequestDoneTimes[k] != 0 && g.slotRequestSecondsLeft[k] == 0;
}

}  // namespace

// An interval of 90 seconds gives 91, and one too long for 32 bits is capped.
std::int32_t countdownTo(DateTime now, DateTime due) {
  const std::int64_t t = getTimeInterval(now, due);
  if (t <= 0) return 0;
  return static_cast<std::int32_t>(
      std::min<std::int64_t>(t + 1, std::numeric_limits<std::int32_t>::max()));
}

void recomputeCountdowns(Global& g) {
  const int count = ownPlaneCount(g);
  for (int i = 0; i < count; ++i) {
    if (g.planeDeliveryTimes[i] == 0) continue;
    g.planeDeliverySecondsLeft = countdownTo(g.serverNow, g.planeDeliveryTimes[i]);
    // One countdown serves all deliveries, so only the first delivery time found counts.
    break;
  }
  for (std::size_t k = 0; k < g.slotRequestDoneTimes.size(); ++k) {
    if (g.slotRequestDoneTimes[k] != 0)
      g.slotRequestSecondsLeft[k] = countdownTo(g.serverNow, g.slotRequestDoneTimes[k]);
  }
  if (g.airportWorkDoneTime != 0)
    g.airportWorkSecondsLeft = countdownTo(g.serverNow, g.airportWorkDoneTime);
}

std::optional<int> firstDueSlotRequest(const Global& g) {
  for (std::size_t k = 0; k < g.slotRequestDoneTimes.size(); ++k) {
    if (slotRequestDue(g, k)) return static_cast<int>(k);
  }
  return std::nullopt;
}

bool airportWorkDue(const Global& g) {
  return g.airportWorkSecondsLeft == 0 && g.airportWorkDoneTime != 0;
}

// Aircraft bought used have no delivery time, so they are passed over and stay on order.
void deliverOrderedPlanes(Global& g) {
  if (g.planeDeliverySecondsLeft != 0) return;
  const int count = ownPlaneCount(g);
  for (int i = 0; i < count; ++i) {
    if (g.planeDeliveryTimes[i] == 0) continue;
    g.planeDeliveryTimes[i] = 0;
    g.planes[0][i].status = kInService;
  }
}

void grantDueSlotRequests(Global& g) {
  for (std::size_t k = 0; k < g.slotRequestDoneTimes.size(); ++k) {
    if (!slotRequestDue(g, k)) continue;
    // Freed before the airport is checked, or an entry with an invalid airport would stay due for
    // ever.
    g.slotRequestDoneTimes[k] = 0;
    const auto [city, place] = g.slotRequestAirports[k];
    if (city < 0 || city >= static_cast<int>(kCityCount) || place < 0 ||
        place >= static_cast<int>(kPlacesPerCity))
      continue;
    AirportPresence& presence = g.myAirports[city][place];
    presence.slotsHeld += presence.slotsRequested;
    // Cleared once added: 4 held and 3 requested become 7 and 0, and a second due entry for the
    // same airport adds nothing.
    presence.slotsRequested = 0;
  }
}

int planesOnOrder(const Global& g) {
  int planes = 0;
  for (int i = 0; i < ownPlaneCount(g); ++i) {
    if (awaitsDelivery(g, i)) ++planes;
  }
  return planes;
}

std::optional<int> lastPlaneOnOrder(const Global& g) {
  for (int i = ownPlaneCount(g) - 1; i >= 0; --i) {
    if (awaitsDelivery(g, i)) return i;
  }
  return std::nullopt;
}

// Closes the gaps in place. With delivery times {0, T, 0} the third aircraft moves to index 1,
// index 2 is blanked, and 1 is returned.
int removeOrderedPlanes(Global& g) {
  const int count = ownPlaneCount(g);
  int kept = 0;
  for (int i = 0; i < count; ++i) {
    if (g.planeDeliveryTimes[i] != 0) continue;
    // Skips an aircraft already in its place, which also avoids moving a name onto itself.
    if (kept != i) {
      g.planes[0][kept] = g.planes[0][i];
      g.planeDeliveryTimes[kept] = g.planeDeliveryTimes[i];
      g.captainNames[kept] = std::move(g.captainNames[i]);
    }
    ++kept;
  }
  // What lay beyond the new end is no aircraft any more.
  for (int i = kept; i < count; ++i) {
    g.planes[0][i] = PlaneRecord{};
    g.planeDeliveryTimes[i] = 0;
    g.captainNames[i].clear();
  }
  g.planeCount[0] = kept;
  return count - kept;
}

void setAirportLevel(Global& g, int place, std::int32_t slotCapacity, std::int32_t level) {
  if (place < 0 || place >= static_cast<int>(kAirportCount)) return;
  AirportRecord& airport = g.airports[place];
  airport.slotCapacity = slotCapacity;
  airport.level = level;
  // Integer division gives levels 0 and 1 one runway, 2 and 3 two, and from 4 on three.
  airport.runways = std::min((level + 2) / 2, kMostRunways);
}

// Minutes are not carried into hours: 3725 seconds give "62:05", where workCountdownText gives
// "01:02:05".
std::string deliveryCountdownText(std::int32_t seconds) {
  return fmt::format("{:02d}:{:02d}", seconds / 60, seconds % 60);
}

std::string workCountdownText(std::int32_t seconds) {
  return fmt::format("{:02d}:{:02d}:{:02d}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

// For a random number of 0 or more the result lies in 30..119 or 0..9: 95 gives 125, which wraps
// to 5.
std::int32_t mailPhaseFrom(std::int32_t random) {
  return (random % 100 + 30) % kMailRoundSeconds;
}

}  // namespace vantorra
