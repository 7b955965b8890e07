#pragma once

#include <cstdint>
#include <string_view>

#include "core/rules/Calendar.h"
#include "core/state/Records.h"

namespace vantorra {

// The arithmetic of an airport place's screens: its local hour, the panels' limits and
// projections, and the city businesses' sale price. Money in K$.

// The local hour at the airport (0..24) from the server's clock, which runs eight hours ahead of
// universal time, and the city's longitude in radians; whole hours by truncation.
std::int32_t airportLocalHour(DateTime serverNow, float longitude);
// Night from before 6 to after 17 o'clock.
bool airportNight(DateTime serverNow, float longitude);
// The size of the fuel tanks, warehouse and maintenance shop drawn for a level: 0, 1 or 2.
std::int32_t facilitySizeVariant(std::int32_t level);

// How full a counter or office usage bar is drawn: high above 80 + 5 per staff level, middle
// above 60 + 5 per level, low otherwise.
enum class UsageBand : std::uint8_t { kLow, kMiddle, kHigh };
UsageBand usageBand(float usage, std::int32_t employeeLevel);

// --- slot requests
// At most this many slots in one request, and unused slots (held - used + requested) at most.
inline constexpr std::int32_t kMaxSlotsPerRequest = 20;
inline constexpr std::int32_t kMaxSpareSlots = 100;
enum class SlotStep : std::uint8_t { kTaken, kRefused, kSpareLimit };
// One + step of the request `n` given the slots held, used and still free at the airport: at
// the request or airport limit nothing happens; at the spare limit message 101 is due.
SlotStep slotPlusStep(std::int32_t& n, std::int32_t held, std::int32_t used,
                      std::int32_t freeSlots);
// One - step: a release gives back at most the unused slots.
bool slotMinusStep(std::int32_t& n, std::int32_t held, std::int32_t used);

// --- counters and offices: usage u % of c units, n units asked for
inline constexpr std::int32_t kMaxUnitsAddedAtOnce = 3;
// The usage that n units would have; nothing for no units.
float projectedOfficeUsage(float usage, float count, std::int32_t n);
// Whether n may go down by one: never below 0, and while a route needs the facility it keeps
// one unit and stays below 100 % usage.
bool officeCanLower(bool needed, float usage, float count, std::int32_t n);

// --- fuel tanks: T tanks in the company, t at this place, n asked for, F units of fuel held
inline constexpr std::int32_t kMaxTanksAtPlace = 3;
inline constexpr std::int32_t kFuelPerTank = 20;
inline constexpr std::int32_t kCreditsPerTank = 3;
// The fill of all the company's tanks in %; 0 without tanks.
float fuelFill(float fuelHeld, std::int32_t totalTanks);
// The fill of the company's tanks once this place has n of them; 0 when none would be left.
float projectedFuelFill(float fill, std::int32_t totalTanks, std::int32_t here, std::int32_t n);
// n may go down while the tanks left still hold the fuel, never below 0.
bool fuelCanLower(float fuelHeld, std::int32_t totalTanks, std::int32_t here, std::int32_t n);
// Credits for the tanks added.
std::int32_t fuelTankCredits(std::int32_t here, std::int32_t n);

// --- facilities built for credits
inline constexpr std::int32_t kLoungeCredits = 2;
inline constexpr std::int32_t kMaintenanceCredits = 3;

// A city business sells for 90 % of its price, truncated to whole K$.
std::int32_t businessSalePrice(std::int32_t price);

// --- owned airports
// An airport sells back to the state for 90 % of its price, computed in single precision and
// truncated toward zero.
std::int32_t airportSalePrice(std::int32_t price);
// The month's revenue of an own airport: slots, offices, counters, lounge, cargo storage,
// maintenance, fuel tanks and airport tax.
std::int64_t airportRevenueTotal(const AirportRecord& airport);
// The characters of a UTF-8 text: the bytes that do not continue a character.
std::int32_t utf8CharacterCount(std::string_view text);
// A name of more than 3 characters and a code of exactly 3 bytes, as building and renaming an
// airport ask.
bool airportNameAndCodeAcceptable(std::string_view name, std::string_view code);

}  // namespace vantorra
