#pragma once

#include <cstdint>

namespace vantorra {

// Fuel is bought by whole megalitres (Mℓ) at three quarters of the month's world price (K$ a
// megalitre) and stored in the fuel tanks held at airports, 20 Mℓ a tank.
inline constexpr std::int32_t kMegalitresPerTank = 20;

// K$ a megalitre bought: the world price less a quarter, in double precision.
double fuelWholesalePrice(float worldPrice);
// What `amount` megalitres cost, truncated toward zero.
std::int32_t fuelTotalPrice(float worldPrice, std::int32_t amount);

// What the buyer has: fuel stored, what it cost on average, cash.
struct FuelStock {
  float held = 0;             // Mℓ
  std::int32_t avgPrice = 0;  // K$ a megalitre
  std::int64_t cash = 0;      // K$

  bool operator==(const FuelStock&) const = default;
};

// The stock after `amount` megalitres were bought: the average price weighs the stored fuel and
// the new (products in single precision, their sum and quotient in double, rounded by adding a
// half before truncating), cash pays the wholesale price.
FuelStock fuelAfterPurchase(const FuelStock& before, std::int32_t amount, float worldPrice);

// The amount choice of the purchase panel. One more megalitre may be chosen while it fits in the
// tanks and costs no more than the cash; a step up needs the cash to be greater than that cost.
bool fuelMayAddUnit(const FuelStock& stock, std::int32_t capacity, std::int32_t amount,
                    float worldPrice);
bool fuelStepAddsUnit(const FuelStock& stock, std::int32_t capacity, std::int32_t amount,
                      float worldPrice);
// The most the panel lets the tanks take: the capacity less the stored fuel's whole megalitres,
// so a fraction stored may be topped up slightly beyond the capacity. The seller accepts as much.
std::int32_t fuelRoomToBuy(const FuelStock& stock, std::int32_t capacity);
// The fill-up: the room to buy or what the cash buys, whichever is less.
std::int32_t fuelFillUpAmount(const FuelStock& stock, std::int32_t capacity, float worldPrice);

}  // namespace vantorra
