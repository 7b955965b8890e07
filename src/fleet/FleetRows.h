#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/state/Global.h"

namespace vantorra {

// What the fleet lists show and how they order it: plain functions over the shared state.

// Whether aircraft of the model belong to the list's mode: 0 passenger (the model has cabin
// classes), 1 cargo (a freighter).
bool modelOfMode(const AircraftModel& model, int classifyMode);

// One row of the fleet by model.
struct ModelGroup {
  std::int32_t model = 0;
  std::int32_t inService = 0;  // in service or offered on the market: "Total"
  std::int32_t idle = 0;       // of those, without a route: "Unused"
  std::int32_t onOrder = 0;    // ordered, not delivered: "Order"

  bool operator==(const ModelGroup&) const = default;
};

// The viewed company's aircraft of the current mode grouped by model, the groups in ascending
// byte order of the model's name (equal names in the order of their first aircraft). Leaves the
// aircraft's positions in name order in Global::listOrder.
std::vector<ModelGroup> groupPlanesByModel(Global& global);

// Whether aircraft k of the viewed company is in the fleet list: every aircraft of the current
// mode when listing all, else the aircraft of the listed model.
bool planeListed(const Global& global, int k);
// The listed aircraft, in table order.
std::vector<int> listedPlanes(const Global& global);

// The list's sort keys, as the header buttons are numbered.
enum PlaneSortKey : std::int32_t {
  kSortByModel = 1,
  kSortByRoute = 2,
  kSortByRange = 3,
  kSortByLife = 4,
  kSortByValue = 5,
  kSortBySatisfaction = 6,
};

// The display rows of the listed aircraft by the key and the descending flag, written into
// Global::listOrder (every aircraft of the viewed slot is reset to 0 first). Returns the listed
// aircraft in table order.
std::vector<int> orderPlaneList(Global& global, std::int32_t key, bool descending);
// The ready keys of one sort: what a single sort of the listed aircraft compares.
std::vector<std::int32_t> planeSortKeys(const Global& global, const std::vector<int>& listed,
                                        std::int32_t key);

// The route or state column: "Ordered", "On Sale", "Unused Plane" or the route's two cities.
enum class PlaneUse : std::uint8_t { kOnOrder, kOnMarket, kIdle, kOnRoute };
PlaneUse planeUse(const PlaneRecord& plane);

// An own aircraft that a renovation of all below the threshold takes: of the listed model (any
// model when listing all), in service, with life left, owned (not leased), a passenger model,
// and at or below the threshold (a percentage; satisfaction counts tenths of a percent).
bool renovationEligible(const Global& global, int k);

// The own aircraft at table index i leaves the fleet: the rows after it move up with their
// captain names and delivery times, and the display rows after its own close the gap.
void removeOwnPlane(Global& global, int i);

// The table index of the listed aircraft shown at list position `position`, or -1.
int planeAtListPosition(const Global& global, int position);

}  // namespace vantorra
