/*
 * Fills company 0 of a Global with a repeatable airline for benchmarks. All values come from index
 * arithmetic, so each run sorts and looks up the same data.
 */
#include "Airline.h"

#include <string>

#include "core/state/Global.h"

namespace vantorra::bench {

void fillFleet(Global& g, int count) {
  for (int m = 0; m < static_cast<int>(kModelCount); ++m) {
    // The remainder is taken before the subtraction, so names run M1000, M993, M986 and so on, out
    // of step with the index.
    g.aircraftModelNames[m] = "M" + std::to_string(1000 - m * 7 % 500);
    g.aircraftModels[m].classCount = 2;
  }
  for (int c = 0; c < static_cast<int>(kCityCount); ++c) {
    g.cityNames[c] = "City " + std::to_string(c * 37 % kCityCount);
  }
  g.routeCount[0] = 4000;
  for (int r = 0; r < 4000; ++r) {
    // The two cities always differ: their indexes are 6r + 3 apart, an odd number and so no
    // multiple of 460.
    g.routes[0][r] = RouteRecord{.id = r + 1, .city0 = r % 460, .city1 = (r * 7 + 3) % 460};
  }
  g.planeCount[0] = count;
  for (int k = 0; k < count; ++k) {
    // Every fiftieth aircraft has status 1, and that test comes first: number 350 fits both and
    // gets 1, not -12. Route ids stay within 1 to 4000, the ids given above, or are -1.
    g.planes[0][k] = PlaneRecord{.id = k + 1,
                                 .model = k * 13 % static_cast<int>(kModelCount),
                                 .status = k % 50 == 0   ? 1
                                           : k % 70 == 0 ? -12
                                                         : 0,
                                 .value = k % 9 == 0 ? 0 : 20000 + k % 700 * 10,
                                 .lifespan = 240 - k % 200,
                                 .satisfaction = 300 + k % 600,
                                 .seats = {150, 12, 0},
                                 .routeId = k % 3 == 0 ? -1 : k % 4000 + 1,
                                 .range = 3000 + k % 900 * 10};
  }
  g.viewedCompany = 0;
  g.classifyMode = 0;
  g.planeListAll = true;
  g.planeListModel = -1;
}

}  // namespace vantorra::bench
