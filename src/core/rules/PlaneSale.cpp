/*
 * Prices an immediate sale and a market offer of an aircraft, and works out the company's figures
 * after the immediate sale. An asking price starts at openingAskingPrice and then moves in fixed
 * steps, strictly between the two shares.
 */
#include "core/rules/PlaneSale.h"

namespace vantorra {
namespace {

constexpr float kQuickShare = 0.6f;
constexpr float kAskingShare = 0.8f;
constexpr double kQuickShareExact = 0.6;
constexpr double kValueLost = 0.4;

}  // namespace

std::int32_t quickSalePrice(std::int32_t value) {
  return static_cast<std::int32_t>(static_cast<float>(value) * kQuickShare);
}

std::int32_t openingAskingPrice(std::int32_t value) {
  return static_cast<std::int32_t>(static_cast<float>(value) * kAskingShare);
}

std::optional<std::int32_t> lowerAskingPrice(std::int32_t price, std::int32_t value) {
  const std::int32_t candidate = price - kAskingPriceStep;
  // For a value of 1,000 the bounds are 600 and 800: 800 steps down to 700, but 600 is refused.
  if (candidate > quickSalePrice(value)) return candidate;
  return std::nullopt;
}

std::optional<std::int32_t> raiseAskingPrice(std::int32_t price, std::int32_t value) {
  const std::int32_t candidate = price + kAskingPriceStep;
  if (candidate < openingAskingPrice(value)) return candidate;
  return std::nullopt;
}

std::int64_t cashAfterQuickSale(std::int64_t cash, std::int32_t value) {
  // The sum is truncated, not the proceeds: cash -10 and value 7 give -5.8, stored as -5.
  return static_cast<std::int64_t>(static_cast<double>(cash) +
                                   static_cast<double>(value) * kQuickShareExact);
}

std::int64_t companyValueAfterQuickSale(std::int64_t companyValue, std::int32_t value) {
  return static_cast<std::int64_t>(static_cast<double>(companyValue) -
                                   static_cast<double>(value) * kValueLost);
}

}  // namespace vantorra
