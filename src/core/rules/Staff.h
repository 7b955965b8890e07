#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "core/state/Capacities.h"

namespace vantorra {

// One aircraft of a route as the schedule sees it: the flights it can fly a week, and its seats
// (a freighter's payload in tons in entry 0).
struct SeatedPlane {
  std::int32_t maxWeeklyFlights = 0;
  std::array<std::int32_t, kClassCount> seats{};
};

// The weekly flights each aircraft of a route flies: they fill the schedule in their order, each
// with at most what it can fly; flights beyond what they can fly are flown by none.
std::vector<std::int32_t> weeklyFlightsFlown(std::int32_t schedule,
                                             std::span<const SeatedPlane> planes);

// Seats a month per class of a route, a week counting four times a month.
std::array<std::int32_t, kClassCount> monthlySeats(std::int32_t schedule,
                                                   std::span<const SeatedPlane> planes);

// The staff kinds, in the order they are counted and shown.
enum StaffKind : std::size_t {
  kStaffCrew,
  kStaffGround,
  kStaffTechnical,
  kStaffOffice,
  kStaffMarketing
};

// What decides the staff a company needs.
struct StaffBasis {
  struct Plane {
    std::int32_t crew = 0;  // its model's staff per aircraft
    bool freighter = false;
  };
  std::vector<Plane> planes{};  // in service or offered on the used market, not on order
  std::int32_t placesWithSlots = 0;
  std::vector<std::int32_t> routeMonthlySeats{};  // per route, all classes together
  std::int32_t ownedAirports = 0;
  std::int32_t employeeLevel = 0;  // 0..4
  std::int32_t salaryLevel = 0;    // 0..4
};

struct StaffNeeds {
  std::array<std::int32_t, kStaffKinds> counts{};
  std::array<std::int32_t, kStaffKinds> salaries{};  // dollars a month per head
  std::int32_t total = 0;

  // The month's salaries in K$, each kind's cost truncated before they are added.
  std::int64_t monthlyCost() const;
};

// The staff of each kind the company needs and their salaries, worked in single precision and
// truncated toward zero as the staff screen shows them.
StaffNeeds staffNeeds(const StaffBasis& basis);

}  // namespace vantorra
