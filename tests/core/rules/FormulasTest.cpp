#include "core/rules/Formulas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/rules/Arithmetic.h"

namespace vantorra {
namespace {

constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();

TEST(FormulasTest, RealsBecomeIntegersTowardZeroAndSaturate) {
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    double value;
    int expected;
  };
  const std::vector<Case> cases{
      {0.9, 0},
      {-0.9, 0},
      {41.999999, 41},
      {-41.999999, -41},
      {2147483647.9, kIntMax},
      {2147483648.0, kIntMax},
      {1e300, kIntMax},
      {inf, kIntMax},
      {-2147483648.9, kIntMin},
      {-2147483649.0, kIntMin},
      {-inf, kIntMin},
      {std::nan(""), 0},
  };
  for (const auto& c : cases) EXPECT_EQ(truncateToInt(c.value), c.expected) << c.value;
}

// Coordinates as the shipped city table gives them, in radians.
struct City {
  const char* name;
  Coordinates at;
};
const City kLondon{"London", {.latitude = 0.898993f, .longitude = -0.002195f}};
const City kParis{"Paris", {.latitude = 0.852653f, .longitude = 0.040994f}};
const City kNewYork{"New York", {.latitude = 0.710598f, .longitude = -1.291648f}};
const City kTokyo{"Tokyo", {.latitude = 0.622899f, .longitude = 2.438080f}};
const City kSeoul{"Seoul", {.latitude = 0.655650f, .longitude = 2.216191f}};
const City kSydney{"Sydney", {.latitude = -0.591105f, .longitude = 2.639066f}};
const City kLosAngeles{"Los Angeles", {.latitude = 0.594324f, .longitude = -2.063742f}};

TEST(FormulasTest, DistancesBetweenRealCitiesMatchKnownGreatCircles) {
  struct Case {
    City a;
    City b;
    double knownKm;  // on the mean Earth, 12742 km across
  };
  const std::vector<Case> cases{
      {kLondon, kParis, 344},    {kLondon, kNewYork, 5570},
      {kParis, kTokyo, 9713},    {kTokyo, kSeoul, 1153},
      {kLondon, kSydney, 16994}, {kSydney, kLosAngeles, 12074},  // across the date line
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.a.name) + " to " + c.b.name);
    // The game's globe is slightly larger than the mean Earth.
    const double expected = c.knownKm * 12756.0 / 12742.0;
    const int distance = getDistance(c.a.at, c.b.at);
    EXPECT_NEAR(distance, expected, 2 + expected * 0.002);
    EXPECT_EQ(getDistance(c.b.at, c.a.at), distance);
    EXPECT_EQ(getDistance(c.a.at, c.a.at), 0);
  }
}

TEST(FormulasTest, DistancesAcrossTheGlobe) {
  const float halfPi = 1.5707964f;
  // A quarter of the circumference, pi x 12756 / 4.
  EXPECT_EQ(getDistance({0, 0}, {halfPi, 0}), 10018);
  EXPECT_EQ(getDistance({0, 0}, {0, halfPi}), 10018);
  // Half the circumference; rounding puts these points just over the opposite end.
  EXPECT_EQ(getDistance({.latitude = 0.3f, .longitude = 0},
                        {.latitude = -0.3f, .longitude = -3.14159265f}),
            20037);
}

TEST(FormulasTest, FlightTimesAndWeeklyFlights) {
  struct Case {
    int distance;
    float mach;
    int minutes;
    int flights;
  };
  const std::vector<Case> cases{
      {0, 1.0f, 25, 42},
      {0, 0.8f, 25, 42},
      {1000, 1.0f, 74, 27},
      {1000, 0.8f, 86, 25},
      {1224, 1.0f, 85, 25},
      {5000, 1.0f, 270, 11},
      {10000, 1.0f, 515, 7},
      // The time is narrowed to single precision before it is truncated: 989.99999... in double
      // becomes 990.
      {9843, 0.5f, 990, 4},
      // A speed that is not known yet flies nowhere.
      {1000, 0.0f, kIntMax, 0},
      {1000, -1.0f, kIntMax, 0},
      {0, 0.0f, 25, 42},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.distance << " km at Mach " << c.mach);
    EXPECT_EQ(getFlightTimeForDistance(c.distance, c.mach), c.minutes);
    EXPECT_EQ(getMaxScheduleForDistance(c.distance, c.mach), c.flights);
  }
  EXPECT_EQ(getMaxScheduleForDistance(10000, 0.8f), 5);
}

TEST(FormulasTest, BasicFaresForPassengersAndCargo) {
  struct Case {
    int distance;
    int passenger;
    int cargo;
  };
  const std::vector<Case> cases{
      {0, 108, 609},
      {1000, 217, 1222},
      {5000, 504, 2829},
      {10000, 797, 4475},
      // The power is taken in single precision, where these land on the next dollar.
      {7773, 672, 3769},
      {5509, 536, 3009},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.distance << " km");
    EXPECT_EQ(getBasicFareForDistance(c.distance, kClassifyPassenger), c.passenger);
    EXPECT_EQ(getBasicFareForDistance(c.distance, kClassifyCargo), c.cargo);
    EXPECT_EQ(getBasicFareForDistance(c.distance, 2), c.cargo) << "any classify but 0 is cargo";
  }
}

}  // namespace
}  // namespace vantorra
