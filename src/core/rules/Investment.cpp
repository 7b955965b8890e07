/*
 * Computes monthly service costs by scaling a base sum by half the level.
 */
#include "core/rules/Investment.h"

#include "core/rules/Arithmetic.h"

namespace vantorra {
namespace {

std::int32_t atLevel(std::int32_t base, std::int32_t level) {
  return truncateToInt(
      static_cast<double>(static_cast<float>(base) * (static_cast<float>(level) * 0.5f)));
}

}  // namespace

std::int32_t advertisingCost(const InvestmentBasis& basis, std::int32_t level) {
  return atLevel(24 * basis.routes + 18 * basis.placesWithSlots + 200 * basis.ownedAirports, level);
}

std::int32_t customerServiceCost(const InvestmentBasis& basis, std::int32_t level) {
  std::int32_t base = 100 * basis.ownedAirports;
  // The division truncates for each aircraft: two with 100 seats add 6 + 6 = 12, not 200 / 15 =
  // 13.
  for (std::int32_t seats : basis.routePlaneSeats) base += seats / 15;
  return atLevel(base, level);
}

}  // namespace vantorra
