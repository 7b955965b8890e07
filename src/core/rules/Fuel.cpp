/*
 * Prices fuel purchases, works out the stock they leave and bounds the amount a buyer may choose.
 * The bounds and the cash paid share fuelWholesalePrice, while the average price uses its own
 * single-precision product.
 */
#include "core/rules/Fuel.h"

#include <algorithm>
#include <limits>

#include "core/rules/Arithmetic.h"

namespace vantorra {
namespace {

constexpr double kWholesaleShare = 0.75;

std::int64_t truncateToInt64(double value) {
  using Limits = std::numeric_limits<std::int64_t>;
  // Only NaN differs from itself; it and values beyond the range are caught before the cast, which
  // is undefined for them.
  if (value != value) return 0;
  if (value >= 9.2e18) return Limits::max();
  if (value <= -9.2e18) return Limits::min();
  return static_cast<std::int64_t>(value);
}

}  // namespace

double fuelWholesalePrice(float worldPrice) {
  return static_cast<double>(worldPrice) * kWholesaleShare;
}

std::int32_t fuelTotalPrice(float worldPrice, std::int32_t amount) {
  return truncateToInt(fuelWholesalePrice(worldPrice) * amount);
}

FuelStock fuelAfterPurchase(const FuelStock& before, std::int32_t amount, float worldPrice) {
  FuelStock after = before;
  const float stored = before.held * static_cast<float>(before.avgPrice);
  const float bought = static_cast<float>(amount) * worldPrice * 0.75f;
  const double total = static_cast<double>(before.held) + amount;
  // 100 held at 80 and 100 bought at a world price of 120 give (8000 + 9000 + 0.5) / 200, so 85.
  // An empty total gives 0 rather than a division by zero.
  after.avgPrice =
      total > 0 ? truncateToInt((static_cast<double>(stored) + bought + 0.5) / total) : 0;
  after.held = before.held + static_cast<float>(amount);
  after.cash =
      truncateToInt64(static_cast<double>(before.cash) - fuelWholesalePrice(worldPrice) * amount);
  return after;
}

bool fuelMayAddUnit(const FuelStock& stock, std::int32_t capacity, std::int32_t amount,
                    float worldPrice) {
  return static_cast<float>(amount) < static_cast<float>(capacity) - stock.held &&
         fuelWholesalePrice(worldPrice) * (amount + 1) <= static_cast<double>(stock.cash);
}

bool fuelStepAddsUnit(const FuelStock& stock, std::int32_t capacity, std::int32_t amount,
                      float worldPrice) {
  // At a unit price of 90 with 900 in cash, the tenth megalitre is refused here but allowed by
  // fuelMayAddUnit.
  return static_cast<float>(amount) < static_cast<float>(capacity) - stock.held &&
         fuelWholesalePrice(worldPrice) * (amount + 1) < static_cast<double>(stock.cash);
}

std::int32_t fuelRoomToBuy(const FuelStock& stock, std::int32_t capacity) {
  // With 99.5 stored of 100, the room is 1.
  return capacity - truncateToInt(static_cast<double>(stock.held));
}

std::int32_t fuelFillUpAmount(const FuelStock& stock, std::int32_t capacity, float worldPrice) {
  const std::int32_t room = fuelRoomToBuy(stock, capacity);
  const double unit = fuelWholesalePrice(worldPrice);
  // A price of 0 would buy without end; the tanks bound it then.
  const std::int32_t affordable =
      unit > 0 ? truncateToInt(static_cast<double>(stock.cash) / unit) : room;
  // The floor of 0 covers stock above the capacity and negative cash.
  return std::max(std::min(room, affordable), 0);
}

}  // namespace vantorra
