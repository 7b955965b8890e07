#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "core/state/Capacities.h"
#include "core/state/Records.h"

namespace vantorra {

// The cabin of an aircraft: its price and its passengers' satisfaction (in tenths of a percent)
// from its classes' shares of the cabin, seats, pitches, seat types and options. Classes are
// indexed economy, business, first. Where the game's figures depend on it, each function works in
// the precision it states (single or double) and every conversion to an integer is toward zero.

template <typename T>
using ClassArray = std::array<T, kClassCount>;
using SeatOptions = std::array<bool, kSeatOptionCount>;

// The options in the order of their bits: satellite phone, power outlet, personal video,
// in-flight internet.
enum SeatOption : std::size_t { kSatellitePhone, kPowerOutlet, kPersonalVideo, kInFlightInternet };

// The figures of a model that the cabin depends on.
struct CabinModel {
  std::int32_t makerIndex = 0;
  std::int32_t classCount = 0;  // 0 freighter, 1..3 cabin classes
  std::int32_t price = 0;       // K$
  std::int32_t maxSeats = 0;    // economy seats at the base pitch; a freighter's payload in tons
};

struct Cabin {
  ClassArray<float> ratios{};  // share of the usable cabin length
  ClassArray<std::int32_t> seats{};
  ClassArray<std::int32_t> pitches{};  // inches
  ClassArray<std::int32_t> types{};    // seat type index 0..4
  ClassArray<SeatOptions> options{};
};

// What the price is of: the purchase of a new aircraft, its monthly lease, or a renovation.
enum class CabinUse { kPurchase, kLease, kRenovation };

struct CabinQuote {
  std::int32_t price = 0;  // K$
  float satisfaction = 0;
  std::int32_t extra = 0;  // what seat types and options add, before a lease's factor
};

// The satisfaction a cabin of the maker starts from.
float makerBaseSatisfaction(std::int32_t makerIndex);

// Seat types on offer in the turn (1 to 5: one more every ten years from 1970), and whether the
// option may be fitted in it.
int seatTypesOnOffer(std::int32_t turn);
bool seatOptionOffered(std::size_t option, std::int32_t turn);
// K$ a seat of the class, single precision.
float seatOptionWeight(std::size_t travelClass, std::size_t option);

// A class's seat code: the type in bits 0..2, option j in bit 3 + j.
std::int32_t packSeatCode(std::int32_t type, const SeatOptions& options);
std::int32_t seatTypeOf(std::int32_t code);
SeatOptions seatOptionsOf(std::int32_t code);

// The pitch a new cabin gets: 1.2 times the base, double precision (33, 55, 74 inches).
std::int32_t defaultPitch(std::size_t travelClass);
// The pitch to work with: an aircraft bought used may carry 0, which stands for the default.
std::int32_t pitchInUse(std::size_t travelClass, std::int32_t pitch);
// The pitch range the pitch editor allows: base to int(base * 1.4 + 1 / 3.6).
std::int32_t minimumPitch(std::size_t travelClass);
std::int32_t maximumPitch(std::size_t travelClass);
// 0 "Poor" below 1.13 times the base, 1 "Good" below 1.26, else 2 "Best".
int pitchRating(std::size_t travelClass, std::int32_t pitch);

// The seats of a new cabin by the model's class count, double precision; a freighter has none.
ClassArray<std::int32_t> defaultSeats(const CabinModel& model);
// The cabin a new order starts from: default seats and pitches, type 0, no options.
Cabin defaultCabin(const CabinModel& model);

// Each class's share of the cabin from its seats and pitch, single precision.
ClassArray<float> ratiosFromSeats(const ClassArray<std::int32_t>& seats,
                                  const ClassArray<std::int32_t>& pitches, std::int32_t maxSeats);
// The seats each share holds at its pitch, single precision.
ClassArray<std::int32_t> seatsFromRatios(const ClassArray<float>& ratios,
                                         const ClassArray<std::int32_t>& pitches,
                                         std::int32_t maxSeats);

// How an aircraft's age spoils a renovation: (lifespan + 24) / 240 within [0.8, 1].
float lifeFactor(std::int32_t lifespan);

// The price and satisfaction of the class layout alone (the partition screen's figures). In a
// renovation the satisfaction is scaled by the aircraft's life factor. A freighter's cabin is
// the model's price (a lease's share of it), whatever seats the cabin holds.
CabinQuote layoutQuote(const CabinModel& model, const Cabin& cabin, CabinUse use,
                       std::int32_t lifespan);
// The same with seat types and options (the seat screen's figures).
CabinQuote fullQuote(const CabinModel& model, const Cabin& cabin, CabinUse use,
                     std::int32_t lifespan);

// A one-aircraft renovation's price: 40 % of it for an aircraft with more than 180 months left.
std::int32_t singleRenovationPrice(std::int32_t price, std::int32_t lifespan);

// Whether an own aircraft is renovated with its model's: the model, in service, with life left,
// owned (not leased), at or under the threshold (percent) and not a freighter.
bool passesRenovationFilter(const PlaneRecord& plane, std::int32_t model,
                            std::int32_t thresholdPercent, std::int32_t modelClassCount);
// What renovating every aircraft that passes the filter costs at the unit price: the full price
// for those under 181 months left, 40 % for the others (double precision).
std::int32_t modelRenovationTotal(std::span<const PlaneRecord> planes, std::int32_t model,
                                  std::int32_t thresholdPercent, std::int32_t modelClassCount,
                                  std::int32_t unitPrice);

// One aircraft's share of a renovation of its model at the unit price: the cash left and the
// aircraft's new value. Under 181 months of life it pays the price and gains half of it; older,
// it pays 40 % and gains half of that, each worked in double precision and truncated.
struct RenovationCharge {
  std::int64_t cash = 0;
  std::int32_t value = 0;
};
RenovationCharge chargeModelRenovation(std::int64_t cash, std::int32_t value,
                                       std::int32_t unitPrice, std::int32_t lifespan);

// Renovating one aircraft with the cabin it has: price and satisfaction, single precision but the
// pitch terms (no lease factor; 40 % of the price past 180 months left).
CabinQuote presentCabinRenovation(const CabinModel& model, const PlaneRecord& plane);

}  // namespace vantorra
