#pragma once

#include <cstdint>
#include <span>

namespace vantorra {

// What decides the monthly cost of advertising and customer service.
struct InvestmentBasis {
  std::int32_t routes = 0;  // of any status
  std::int32_t placesWithSlots = 0;
  std::int32_t ownedAirports = 0;
  std::span<const std::int32_t> routePlaneSeats;  // the model's seats of every aircraft of a route
};

// K$ a month at a level 0..4: nothing at 0, twice the base at 4. Advertising's base is 24 a route,
// 18 a place with slots and 200 an owned airport; customer service's a fifteenth of the seats of
// every aircraft flying a route and 100 an owned airport.
std::int32_t advertisingCost(const InvestmentBasis& basis, std::int32_t level);
std::int32_t customerServiceCost(const InvestmentBasis& basis, std::int32_t level);

}  // namespace vantorra
