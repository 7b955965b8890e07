#include "core/rules/Formulas.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/rules/Arithmetic.h"

namespace vantorra {
namespace {

constexpr double kGlobeDiameterKm = 12756.0;
constexpr double kMachKmPerHour = 1224.0;
constexpr double kGroundMinutes = 25.0;
// An aircraft works 126 hours a week; each leg takes its flying time and 1.5 hours on the ground,
// and a weekly flight is two legs, out and back.
constexpr double kWeeklyHours = 126.0;
constexpr double kTurnaroundHours = 1.5;
constexpr float kFareExponent = 0.8f;
constexpr double kFareBase = 250.0;
constexpr double kPassengerFareDivisor = 2.3;
constexpr double kCargoFareDivisor = 0.41;

// No distance takes no time, whatever the speed; an aircraft without a positive speed (a model
// whose speed is not known yet) never arrives.
double hoursInFlight(int distance, float mach) {
  if (distance == 0) return 0;
  if (!(mach > 0)) return std::numeric_limits<double>::infinity();
  return static_cast<double>(distance) / (static_cast<double>(mach) * kMachKmPerHour);
}

}  // namespace

int getDistance(Coordinates a, Coordinates b) {
  const float halfLatitude = std::sin(std::fabs(a.latitude - b.latitude) * 0.5f);
  const float halfLongitude = std::sin(std::fabs(a.longitude - b.longitude) * 0.5f);
  float s = halfLatitude * halfLatitude +
            std::cos(a.latitude) * std::cos(b.latitude) * (halfLongitude * halfLongitude);
  // Rounding lifts s a little above 1 for nearly opposite points; held at 1 so that no maths
  // library can take the arcsine out of its domain.
  s = std::min(s, 1.0f);
  const float halfAngle = std::asin(std::pow(s, 0.5f));
  return truncateToInt(static_cast<double>(halfAngle) * kGlobeDiameterKm);
}

int getFlightTimeForDistance(int distance, float mach) {
  const double minutes = hoursInFlight(distance, mach) * 60.0 + kGroundMinutes;
  return truncateToInt(toSingle(minutes));
}

int getMaxScheduleForDistance(int distance, float mach) {
  const double flights =
      kWeeklyHours / (hoursInFlight(distance, mach) + kTurnaroundHours) * 0.5 + 0.5;
  return truncateToInt(flights);
}

int getBasicFareForDistance(int distance, int classify) {
  const float scaled = std::pow(static_cast<float>(distance), kFareExponent);
  const double divisor = classify == kClassifyPassenger ? kPassengerFareDivisor : kCargoFareDivisor;
  return truncateToInt((static_cast<double>(scaled) + kFareBase) / divisor);
}

}  // namespace vantorra
