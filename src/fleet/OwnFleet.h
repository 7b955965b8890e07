#pragma once

#include <cstdint>

#include "core/state/Records.h"

namespace vantorra {

class Global;

// Changes to the own fleet's table (slot 0) that the server has confirmed, kept dense: the
// records, captain names, delivery times and list order move together.

// Appends a bought used aircraft, on order until the next turn: the last id + 1 (1 in an empty
// fleet), the offer's figures, the model's range, speed and fuel efficiency, no pitches, seat
// codes, upgrades, route or captain, and no delivery time of its own. False, with nothing
// changed, when the table is full.
bool appendUsedPlane(Global& g, const UsedPlaneOffer& offer);

}  // namespace vantorra
