#pragma once

#include <cstdint>
#include <optional>

namespace vantorra {

// Selling an own aircraft: at once to the game for 60 % of its value, or on the used market at an
// asking price between just above 60 % and 80 % of it, in steps of 100 (thousand dollars). The
// percentages are taken in single precision and truncated, as the game has always shown them.

// An aircraft may be offered on the market from five years of age on (180 months or less left),
// and not at all with 35 months or less left.
inline constexpr std::int32_t kMarketAgeLifespan = 180;
inline constexpr std::int32_t kMarketLastLifespan = 35;
inline constexpr std::int32_t kAskingPriceStep = 100;

constexpr bool oldEnoughForMarket(std::int32_t lifespan) {
  return lifespan <= kMarketAgeLifespan;
}
constexpr bool marketRegistrationOpen(std::int32_t lifespan) {
  return lifespan > kMarketLastLifespan;
}

// (int)(value x 0.6): what a sale at once is shown to bring.
std::int32_t quickSalePrice(std::int32_t value);
// (int)(value x 0.8): the asking price the market pop-up opens at, and the bound Plus stays below.
std::int32_t openingAskingPrice(std::int32_t value);
// One step down or up from `price`, or nothing when the step would leave the range: down only
// while the result is above 60 % of the value, up only while it is below 80 %.
std::optional<std::int32_t> lowerAskingPrice(std::int32_t price, std::int32_t value);
std::optional<std::int32_t> raiseAskingPrice(std::int32_t price, std::int32_t value);

// Cash and company value after a sale at once, in double precision, truncated toward zero.
std::int64_t cashAfterQuickSale(std::int64_t cash, std::int32_t value);
std::int64_t companyValueAfterQuickSale(std::int64_t companyValue, std::int32_t value);

}  // namespace vantorra
