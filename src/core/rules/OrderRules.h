#pragma once

#include <array>
#include <cstdint>

#include "core/state/Records.h"

namespace vantorra {

// Figures of ordering new aircraft. Prices in K$.

// On sale from its first sale turn up to the turn before its end of sale.
bool onSale(const AircraftModel& model, std::int32_t turn);
// Offered on lease: leasable and on sale.
bool leasableNow(const AircraftModel& model, std::int32_t turn);

// A lease's down payment, 15 % of the list price, and its list monthly cost, 1.3 %; single
// precision, truncated.
std::int32_t leaseDownPayment(std::int32_t listPrice);
std::int32_t leaseMonthlyCost(std::int32_t listPrice);

// Leasing stops once the leased aircraft would reach 40 % of the fleet (single precision): no
// fleet at all may lease nothing.
bool leaseLimitReached(std::int32_t fleet, std::int32_t leased);

// The most aircraft one order holds, and the fleet's room.
inline constexpr std::int32_t kMostPurchased = 10;
inline constexpr std::int32_t kMostLeased = 5;
inline constexpr std::int32_t kFleetCapacity = 8000;
bool fleetWouldOverflow(std::int32_t fleet, std::int32_t quantity);

// An urgent delivery: one credit up to five aircraft, two above, on top of the upgrades.
std::int32_t urgentDeliveryCredits(std::int32_t quantity);
std::int32_t orderCredits(std::int32_t quantity, std::int32_t creditsPerPlane, bool urgent);

// The upgrade credits of one aircraft: a unit of 1 below a list price of 100,000 K$, else 2; the
// fuel-efficient and power-up engines and the coating a unit each, the super engine two.
std::int32_t upgradeCredits(std::int32_t listPrice, std::int32_t engine, std::int32_t coating);

// What a new aircraft flies with its upgrades: a fuel-efficient or super engine adds a tenth of
// the model's range and fuel efficiency, the coating another tenth, a power-up or super engine a
// tenth of the speed; double precision, the range truncated at each step.
struct UpgradedPerformance {
  std::int32_t range = 0;
  float fuelEfficiency = 0;
  float speed = 0;
};
UpgradedPerformance upgradedPerformance(const AircraftModel& model, std::int32_t engine,
                                        std::int32_t coating);

// 1.2 times the base pitch of each class: 33, 55, 74 inches.
std::array<std::int32_t, kClassCount> defaultPitches();

}  // namespace vantorra
