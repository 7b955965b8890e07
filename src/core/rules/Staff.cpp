/*
 * Turns schedules into flown flights and monthly seats, and a company's size into staff counts and
 * salaries. weeklyFlightsFlown shares out a schedule and monthlySeats builds on it; staffNeeds
 * takes seat totals per route through its basis. Its steps run in a fixed order with truncation in
 * between, so regrouping the sums changes the results.
 */
#include "core/rules/Staff.h"

#include <algorithm>

#include "core/rules/Arithmetic.h"

namespace vantorra {
namespace {

constexpr std::array<std::int32_t, kStaffKinds> kBaseSalaries{8200, 3800, 5900, 4300, 5800};

constexpr std::int32_t kGroundBase = 10;
constexpr std::int32_t kGroundPerPlace = 6;
constexpr float kGroundPerSeat = 0.001f;
constexpr std::int32_t kMarketingPerRoute = 5;
constexpr std::int32_t kOfficePerAirport = 50;
constexpr std::int32_t kMarketingPerAirport = 10;

// The larger the company, the more staff each one needs: the factor for a total below each bound.
struct SizeStep {
  std::int32_t below;
  float factor;
};
constexpr SizeStep kSizeSteps[] = {
    {500, 1.0f},  {1000, 1.06f},  {2000, 1.16f},  {4000, 1.3f},
    {7000, 1.5f}, {10000, 1.75f}, {15000, 2.05f}, {20000, 2.4f},
};
constexpr float kLargestFactor = 2.8f;

float sizeFactor(std::int32_t total) {
  // The first bound above the total decides, so the steps must stay in ascending order. A total of
  // 500 is not below 500 and takes 1.06.
  for (const SizeStep& step : kSizeSteps) {
    if (total < step.below) return step.factor;
  }
  return kLargestFactor;
}

std::int32_t truncated(float value) {
  return truncateToInt(static_cast<double>(value));
}

}  // namespace

std::vector<std::int32_t> weeklyFlightsFlown(std::int32_t schedule,
                                             std::span<const SeatedPlane> planes) {
  std::vector<std::int32_t> flown;
  std::int32_t remaining = std::max(schedule, 0);
  for (const SeatedPlane& plane : planes) {
    // The remainder starts at 0 or more and no aircraft takes more than is left, so the clamp's
    // bounds stay in order. A schedule of 10 over two aircraft able to fly 7 each gives 7 and 3.
    const std::int32_t flights = std::clamp(plane.maxWeeklyFlights, 0, remaining);
    flown.push_back(flights);
    remaining -= flights;
  }
  return flown;
}

std::array<std::int32_t, kClassCount> monthlySeats(std::int32_t schedule,
                                                   std::span<const SeatedPlane> planes) {
  constexpr std::int32_t kWeeksPerMonth = 4;
  std::array<std::int32_t, kClassCount> seats{};
  const std::vector<std::int32_t> flown = weeklyFlightsFlown(schedule, planes);
  for (std::size_t p = 0; p < planes.size(); ++p) {
    for (std::size_t c = 0; c < kClassCount; ++c) {
      seats[c] += flown[p] * planes[p].seats[c] * kWeeksPerMonth;
    }
  }
  return seats;
}

StaffNeeds staffNeeds(const StaffBasis& basis) {
  StaffNeeds needs;
  const float salaryFactor = static_cast<float>(basis.salaryLevel) * 0.1f + 1.0f;
  for (std::size_t k = 0; k < kStaffKinds; ++k) {
    needs.salaries[k] = truncated(static_cast<float>(kBaseSalaries[k]) * salaryFactor);
  }

  std::array<std::int32_t, kStaffKinds>& n = needs.counts;
  for (const StaffBasis::Plane& plane : basis.planes) {
    const float crew = static_cast<float>(plane.crew);
    // The running count is truncated after each aircraft, not once at the end: two freighters with
    // a crew of 4 give 1, then 2, although 3.2 would truncate to 3.
    n[kStaffCrew] = plane.freighter ? truncated(static_cast<float>(n[kStaffCrew]) + crew * 0.4f)
                                    : n[kStaffCrew] + plane.crew;
    n[kStaffTechnical] = truncated(static_cast<float>(n[kStaffTechnical]) + crew * 0.8f);
  }
  n[kStaffGround] = kGroundBase + kGroundPerPlace * basis.placesWithSlots;
  for (std::int32_t seats : basis.routeMonthlySeats) {
    // Truncation happens per route here too, so two routes of 1500 seats add 1 each rather than 3
    // together.
    n[kStaffGround] =
        truncated(static_cast<float>(n[kStaffGround]) + static_cast<float>(seats) * kGroundPerSeat);
    n[kStaffMarketing] += kMarketingPerRoute;
  }
  // Office staff are a tenth of the other four kinds, taken before the airports add their
  // marketing staff below; swapping these steps would raise the count.
  n[kStaffOffice] = truncated(static_cast<float>(n[kStaffCrew] + n[kStaffGround] +
                                                 n[kStaffTechnical] + n[kStaffMarketing]) *
                              0.1f);
  n[kStaffOffice] += kOfficePerAirport * basis.ownedAirports;
  n[kStaffMarketing] += kMarketingPerAirport * basis.ownedAirports;

  std::int32_t total = 0;
  for (std::int32_t count : n) total += count;
  // The factor is chosen from the unscaled total, so the scaling cannot push a company into a
  // higher step.
  const float factor = sizeFactor(total);
  const float levelFactor = static_cast<float>(basis.employeeLevel) * 0.15f + 0.85f;
  needs.total = 0;
  for (std::int32_t& count : n) {
    count = truncated(static_cast<float>(count) * levelFactor * factor);
    // Summing the truncated counts keeps the total equal to the kinds added up.
    needs.total += count;
  }
  return needs;
}

std::int64_t StaffNeeds::monthlyCost() const {
  std::int64_t cost = 0;
  for (std::size_t k = 0; k < kStaffKinds; ++k) {
    // Widening before the multiplication keeps a large payroll from overflowing 32 bits. Three
    // heads at 8200 cost 24, from 24.6.
    cost += std::int64_t{counts[k]} * salaries[k] / 1000;
  }
  return cost;
}

}  // namespace vantorra
