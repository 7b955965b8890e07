#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/rules/Calendar.h"

namespace vantorra {

class Global;

// The work that the server finishes at a fixed moment: the delivery of ordered aircraft, up to
// three slot requests and the construction or upgrade of an airport. The client counts each
// down in seconds on its copy of the server's clock; a countdown of 0 with its done time still
// set means due, and the done time stays set until the completion has been applied here.

// The countdown to `due`: one second more than the interval, so that it reaches 0 in the second
// the work falls due; 0 once that moment has passed.
std::int32_t countdownTo(DateTime now, DateTime due);

// The three countdowns again from Global::serverNow and the done times: the delivery from the
// first own aircraft on order (left as it is without one), each slot request and the airport
// work whose done time is set.
void recomputeCountdowns(Global& g);

// The first slot request (0, 1, 2) that is due, if any.
std::optional<int> firstDueSlotRequest(const Global& g);
bool airportWorkDue(const Global& g);

// The local half of the completions. With the delivery countdown at 0, every own aircraft with
// a delivery time is delivered (no delivery time, status 0).
void deliverOrderedPlanes(Global& g);
// Every due slot request is granted at its airport (the slots requested join those held) and
// its entry freed.
void grantDueSlotRequests(Global& g);

// The own aircraft on order (status 1) with a delivery time: how many, and the last of them in
// the table. One bought used waits for the next turn instead and is left out.
int planesOnOrder(const Global& g);
std::optional<int> lastPlaneOnOrder(const Global& g);
// A cancelled order: every own aircraft with a delivery time leaves the table, the others keep
// their order and take their delivery times and captain names along. How many left.
int removeOrderedPlanes(Global& g);

// A finished airport work's new level: slot capacity, level and its runway pictures.
void setAirportLevel(Global& g, int place, std::int32_t slotCapacity, std::int32_t level);

// The badges' countdowns: "%02d:%02d" of whole minutes and seconds for a delivery,
// "%02d:%02d:%02d" for airport work.
std::string deliveryCountdownText(std::int32_t seconds);
std::string workCountdownText(std::int32_t seconds);

// The second of the two-minute mail round at which this device polls: (r mod 100 + 30) mod 120,
// so that devices poll at different times.
inline constexpr std::int32_t kMailRoundSeconds = 120;
std::int32_t mailPhaseFrom(std::int32_t random);

// The maintenance warning comes exactly this long before the maintenance.
inline constexpr std::int64_t kMaintenanceWarningSeconds = 300;

}  // namespace vantorra
