/*
 * Turns the figures behind an airport's screens into local time, drawing bands, step limits,
 * projections, prices and name checks. No state is kept: the two slot steps change only the count
 * passed by reference, and the other functions just return a value. officeCanLower and
 * fuelCanLower judge the situation one unit lower, so they must be asked before the count is
 * reduced.
 */
#include "core/rules/AirportRules.h"

#include <cmath>

namespace vantorra {
namespace {

constexpr std::int32_t kServerHoursAhead = 8;
constexpr std::int32_t kDayHours = 24;
constexpr std::int32_t kDawn = 6;
constexpr std::int32_t kDusk = 17;
constexpr float kDegreesPerHour = 15;
constexpr double kPi = 3.141592653589793;
// The western longitudes are counted from this offset.
constexpr double kWestOffset = 0.6366197723675814;

}  // namespace

std::int32_t airportLocalHour(DateTime serverNow, float longitude) {
  // The clock is a decimal number ending in HHMMSS: 153000 / 10000 gives 15, and less 8 that is 7.
  // Early hours go negative, so 3 becomes -5 and then 19.
  std::int32_t hour = static_cast<std::int32_t>((serverNow % 1000000) / 10000) - kServerHoursAhead;
  if (hour < 0) hour += kDayHours;
  const float degrees = longitude * 180 / static_cast<float>(kPi);
  std::int32_t offset = 0;
  if (degrees > kPi) {
    offset = -static_cast<std::int32_t>((kWestOffset - degrees) / kDegreesPerHour);
  } else {
    offset = static_cast<std::int32_t>(degrees / kDegreesPerHour);
  }
  hour += offset;
  // One correction suffices while the offset stays under 24 hours. An exact 24 is left standing,
  // and airportNight counts it as night just as it does 0.
  if (hour < 0) {
    hour += kDayHours;
  } else if (hour > kDayHours) {
    hour -= kDayHours;
  }
  return hour;
}

bool airportNight(DateTime serverNow, float longitude) {
  const std::int32_t hour = airportLocalHour(serverNow, longitude);
  return hour < kDawn || hour > kDusk;
}

std::int32_t facilitySizeVariant(std::int32_t level) {
  if (level <= 1) return 0;
  if (level <= 3) return 1;
  return 2;
}

UsageBand usageBand(float usage, std::int32_t employeeLevel) {
  const float bonus = 5.0f * static_cast<float>(employeeLevel);
  if (usage > 80 + bonus) return UsageBand::kHigh;
  if (usage > 60 + bonus) return UsageBand::kMiddle;
  return UsageBand::kLow;
}

SlotStep slotPlusStep(std::int32_t& n, std::int32_t held, std::int32_t used,
                      std::int32_t freeSlots) {
  if (n >= freeSlots || n >= kMaxSlotsPerRequest) return SlotStep::kRefused;
  // The spare slots are tested before the step, so the last one ends at exactly 100: with 150 held
  // and 60 used, n may go from 9 to 10 but not to 11.
  if (n + held - used >= kMaxSpareSlots) return SlotStep::kSpareLimit;
  ++n;
  return SlotStep::kTaken;
}

bool slotMinusStep(std::int32_t& n, std::int32_t held, std::int32_t used) {
  // n may turn negative, which is a release: with 5 held and 3 used it stops at -2.
  if (n + held - used <= 0) return false;
  --n;
  return true;
}

float projectedOfficeUsage(float usage, float count, std::int32_t n) {
  if (n <= 0) return 0;
  return usage * (count / static_cast<float>(n));
}

bool officeCanLower(bool needed, float usage, float count, std::int32_t n) {
  if (n <= 0) return false;
  if (!needed) return true;
  // Testing n > 1 first keeps the divisor above zero. Four units at 50 % carry 200, so 3 may not
  // drop to 2, which would make exactly 100 %.
  return n > 1 && usage * count / static_cast<float>(n - 1) < 100;
}

float fuelFill(float fuelHeld, std::int32_t totalTanks) {
  if (totalTanks < 1) return 0;
  return fuelHeld / static_cast<float>(totalTanks * kFuelPerTank) * 100;
}

float projectedFuelFill(float fill, std::int32_t totalTanks, std::int32_t here, std::int32_t n) {
  const std::int32_t left = totalTanks - here + n;
  if (left < 1) return 0;
  return fill * static_cast<float>(totalTanks) / static_cast<float>(left);
}

bool fuelCanLower(float fuelHeld, std::int32_t totalTanks, std::int32_t here, std::int32_t n) {
  if (n <= 0) return false;
  // A partly filled tank counts as a whole one: 41 units need 3 tanks.
  const auto needed = static_cast<std::int32_t>(std::ceil(fuelHeld / kFuelPerTank));
  return needed <= totalTanks + (n - 1) - here;
}

std::int32_t fuelTankCredits(std::int32_t here, std::int32_t n) {
  return n > here ? kCreditsPerTank * (n - here) : 0;
}

std::int32_t businessSalePrice(std::int32_t price) {
  // The product is formed in 64 bits because price * 9 outgrows 32 bits above about 238 million.
  return static_cast<std::int32_t>(static_cast<std::int64_t>(price) * 9 / 10);
}

std::int32_t airportSalePrice(std::int32_t price) {
  return static_cast<std::int32_t>(static_cast<float>(price) * 0.9f);
}

std::int64_t airportRevenueTotal(const AirportRecord& a) {
  return std::int64_t{a.slotRevenue} + a.officeRevenue + a.counterRevenue + a.loungeRevenue +
         a.cargoStorageRevenue + a.maintenanceRevenue + a.fuelTankRevenue + a.airportTaxRevenue;
}

std::int32_t utf8CharacterCount(std::string_view text) {
  std::int32_t n = 0;
  for (const char c : text) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

bool airportNameAndCodeAcceptable(std::string_view name, std::string_view code) {
  return code.size() == 3 && utf8CharacterCount(name) > 3;
}

}  // namespace vantorra
