/*
 * Turns the countdowns in Global into the notices to be posted when the game is left, without
 * changing any state. Each group has its own switch and its own format: 0 for slots, 1 for planes,
 * 2 for airport work and 3 for the turn. The arguments are passed in a fixed order that the
 * formats must follow.
 */
#include "app/LocalNotifications.h"

#include <fmt/printf.h>

#include <algorithm>
#include <cstdint>

#include "core/rules/Calendar.h"
#include "core/rules/TableLookups.h"
#include "core/state/Global.h"

namespace vantorra {

std::vector<LocalNotification> dueNotifications(const Global& global) {
  std::vector<LocalNotification> due;
  const auto& formats = global.pushMessageFormats;
  if (global.pushSlotOn) {
    for (std::size_t k = 0; k < kMaxSlotRequests; ++k) {
      int seconds = global.slotRequestSecondsLeft[k];
      if (seconds <= 0) continue;
      auto [city, place] = global.slotRequestAirports[k];
      due.push_back(
          {fmt::sprintf(formats[0], airportNameOf(global, city, place), cityNameOf(global, city)),
           seconds});
    }
  }
  if (global.pushAirplaneOn && global.planeDeliverySecondsLeft > 0) {
    // The clamp keeps the loop inside the plane array whatever the stored count is.
    int count = std::clamp(global.planeCount[0], 0, static_cast<int>(kMaxPlanes));
    for (int i = 0; i < count; ++i) {
      const PlaneRecord& plane = global.planes[0][i];
      if (plane.status != 1) continue;
      due.push_back({fmt::sprintf(formats[1], modelNameOf(global, plane.model)),
                     global.planeDeliverySecondsLeft});
      // One countdown serves all deliveries, so only the first plane with status 1 gives a notice.
      break;
    }
  }
  if (global.pushAirportOn && global.airportWorkSecondsLeft > 0) {
    int city = global.airportWorkCity;
    due.push_back({fmt::sprintf(formats[2], airportNameOf(global, city, global.airportWorkAirport),
                                cityNameOf(global, city)),
                   global.airportWorkSecondsLeft});
  }
  if (global.pushTurnoverOn) {
    std::int64_t untilTurn = getTimeInterval(global.serverNow, global.nextTurnTime);
    std::int64_t delay = untilTurn + kTurnNoticeDelay;
    // The sum is kept in 64 bits and narrowed only once it is known to be positive and to fit.
    if (delay > 0 && delay <= INT32_MAX) due.push_back({formats[3], static_cast<int>(delay)});
  }
  return due;
}

}  // namespace vantorra
