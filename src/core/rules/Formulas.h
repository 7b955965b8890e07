#pragma once

namespace vantorra {

// A place on the globe, in radians, in single precision as the city table holds it.
struct Coordinates {
  float latitude = 0;
  float longitude = 0;
};

// What a route carries, as routes and the route editor number it.
inline constexpr int kClassifyPassenger = 0;
inline constexpr int kClassifyCargo = 1;

// Great-circle distance in whole kilometres on a sphere 12756 km across. Worked in single
// precision like the rest of the game's geography, so that every player sees the same figure;
// points at opposite ends of the globe give half its circumference rather than nothing.
int getDistance(Coordinates a, Coordinates b);

// Minutes a flight of that many kilometres takes at a Mach number (Mach 1 is 1224 km/h); every
// flight takes at least 25. A speed that is not positive never arrives: the largest int.
int getFlightTimeForDistance(int distance, float mach);

// The most flights a week one aircraft of that speed flies over that many kilometres (none for a
// speed that is not positive).
int getMaxScheduleForDistance(int distance, float mach);

// The basic fare over that many kilometres, in dollars per passenger for kClassifyPassenger and
// per ton for any other classify.
int getBasicFareForDistance(int distance, int classify);

}  // namespace vantorra
