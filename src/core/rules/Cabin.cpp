/*
 * Prices aircraft cabins and rates their satisfaction from a model's figures and the chosen seats.
 * The three cabin quotes share one path: a base price, seat costs, then pitch terms on top of the
 * maker's base; fullQuote and presentCabinRenovation also let seat types and options raise both
 * results. Freighters leave that path at once through freighterQuote. Only presentCabinRenovation
 * applies the 40 % share itself; the other two quotes leave it out. The functions share constant
 * tables but no changing state, and since each truncation and precision affects the figures, steps
 * cannot be merged or reordered freely.
 */
#include "core/rules/Cabin.h"

#include <algorithm>

#include "core/rules/Arithmetic.h"
#include "core/state/BuiltInTables.h"

namespace vantorra {
namespace {

constexpr std::array<float, kMakerCount> kMakerBase{1000, 1000, 1000, 1000, 900, 950,
                                                    870,  880,  920,  990,  930};
// Seat types and options arrive with the decades: a turn is a month from January 1960.
constexpr std::int32_t kTurnsPerNewSeatType = 120;
constexpr int kMostSeatTypes = 5;
// Indexed like SeatOption, so a power outlet can be fitted from turn 240 on.
constexpr std::array<std::int32_t, kSeatOptionCount> kOptionFirstTurn{120, 240, 360, 360};
constexpr std::array<std::array<float, kSeatOptionCount>, kClassCount> kOptionWeights{{
    {1.0f, 0.3f, 1.6f, 2.4f},
    {1.4f, 0.3f, 2.4f, 2.4f},
    {1.8f, 0.3f, 3.6f, 2.4f},
}};
constexpr int kTypeBits = 3;
constexpr std::int32_t kTypeMask = 7;

constexpr float kLeaseShare = 0.013f;
constexpr float kRenovationShare = 0.1f;
constexpr double kOldAircraftShare = 0.4;
constexpr std::int32_t kOldAircraftMonths = 180;
// A pitch's term: its stretch over the default 1.2 times the base, per mille of the class's share.
constexpr double kDefaultStretch = 1.2;
constexpr double kPerMille = 1000;
constexpr float kExtraWeight = 5000;

float modelBase(std::int32_t makerIndex) {
  return makerBaseSatisfaction(makerIndex);
}

float pitchQuotient(std::size_t c, std::int32_t pitch) {
  return static_cast<float>(pitchInUse(c, pitch)) / static_cast<float>(kClassBasePitch[c]);
}

// The base price the seats are added to: the model's price (a tenth of it in a renovation) less
// one K$ for each economy seat the model is priced with.
std::int32_t basePrice(const CabinModel& model, bool renovation) {
  const float share = renovation ? kRenovationShare : 1.0f;
  // Only the price is cut to a tenth; the seats come off in full either way. A model of 50000 with
  // 100 seats gives 49900 new and 4900 in a renovation.
  return truncateToInt(static_cast<float>(model.price) * share) - model.maxSeats;
}

std::int32_t leasePrice(std::int32_t price) {
  return truncateToInt(static_cast<float>(price) * kLeaseShare);
}

// Seat types and options: each term added to the price and to the extra, truncated step by step.
void addSeatTerms(const Cabin& cabin, std::int32_t& price, std::int32_t& extra) {
  for (std::size_t c = 0; c < kClassCount; ++c) {
    // Each type step adds 30 %, so type 2 costs 1.6 times the class's seat cost. Type 0 still
    // counts once, which means extra includes the plain seats' cost as well.
    const float m = static_cast<float>(cabin.seats[c]) * static_cast<float>(kClassSeatCost[c]) *
                    (static_cast<float>(cabin.types[c]) * 0.3f + 1.0f);
    // Both totals are carried separately because single precision may round the larger price
    // differently; extra cannot be recovered by subtracting the base from the price.
    price = truncateToInt(static_cast<float>(price) + m);
    extra = truncateToInt(static_cast<float>(extra) + m);
  }
  for (std::size_t c = 0; c < kClassCount; ++c) {
    for (std::size_t j = 0; j < kSeatOptionCount; ++j) {
      const float m = static_cast<float>(cabin.seats[c]) * (cabin.options[c][j] ? 1.0f : 0.0f) *
                      kOptionWeights[c][j];
      price = truncateToInt(static_cast<float>(price) + m);
      extra = truncateToInt(static_cast<float>(extra) + m);
    }
  }
}

// The seat screen's pitch terms: each quotient in single precision, the rest in double.
float pitchSatisfaction(float base, const ClassArray<std::int32_t>& pitches,
                        const ClassArray<float>& ratios) {
  ClassArray<double> t{};
  for (std::size_t c = 0; c < kClassCount; ++c) {
    t[c] = (static_cast<double>(pitchQuotient(c, pitches[c])) - kDefaultStretch) * kPerMille *
           static_cast<double>(ratios[c]);
  }
  // The grouping fixes the order of the additions, since another order could change the last
  // digits. Narrowing waits until the whole sum is done.
  return toSingle(static_cast<double>(base) + (((t[0] + t[1]) + t[2]) + 1.0));
}

float withExtra(float satisfaction, std::int32_t extra, std::int32_t modelPrice) {
  // A model without a price would divide by zero, so it gets no bonus. Otherwise an extra of 160
  // on a price of 50000 adds 16, which is 1.6 %.
  if (modelPrice == 0) return satisfaction;
  return satisfaction + static_cast<float>(extra) / static_cast<float>(modelPrice) * kExtraWeight;
}

CabinQuote freighterQuote(const CabinModel& model, CabinUse use) {
  const std::int32_t price = use == CabinUse::kRenovation
                                 ? truncateToInt(static_cast<float>(model.price) * kRenovationShare)
                                 : model.price;
  return {use == CabinUse::kLease ? leasePrice(price) : price, modelBase(model.makerIndex), 0};
}

}  // namespace

float makerBaseSatisfaction(std::int32_t makerIndex) {
  // An unknown maker index, negative or too large, falls back to the first maker's base instead of
  // reading outside the table.
  if (makerIndex < 0 || makerIndex >= static_cast<std::int32_t>(kMakerCount)) return kMakerBase[0];
  return kMakerBase[static_cast<std::size_t>(makerIndex)];
}

int seatTypesOnOffer(std::int32_t turn) {
  // This keeps the count at 1 even for negative turns. Later, turn 240 gives 3 types, and from
  // turn 480 on it stays at 5.
  if (turn < kTurnsPerNewSeatType) return 1;
  return std::min(kMostSeatTypes, 1 + turn / kTurnsPerNewSeatType);
}

bool seatOptionOffered(std::size_t option, std::int32_t turn) {
  return option < kSeatOptionCount && turn >= kOptionFirstTurn[option];
}

float seatOptionWeight(std::size_t travelClass, std::size_t option) {
  return kOptionWeights[travelClass][option];
}

// Type 2 with options 0 and 2 packs to 2 + 8 + 32 = 42; seatTypeOf and seatOptionsOf undo this.
// The mask keeps a type above 7 from spilling into the option bits.
std::int32_t packSeatCode(std::int32_t type, const SeatOptions& options) {
  std::int32_t code = type & kTypeMask;
  for (std::size_t j = 0; j < kSeatOptionCount; ++j) {
    if (options[j]) code |= 1 << (kTypeBits + static_cast<int>(j));
  }
  return code;
}

std::int32_t seatTypeOf(std::int32_t code) {
  return code & kTypeMask;
}

SeatOptions seatOptionsOf(std::int32_t code) {
  SeatOptions options{};
  for (std::size_t j = 0; j < kSeatOptionCount; ++j) {
    options[j] = (code >> (kTypeBits + static_cast<int>(j))) & 1;
  }
  return options;
}

std::int32_t defaultPitch(std::size_t travelClass) {
  return truncateToInt(static_cast<double>(kClassBasePitch[travelClass]) * kDefaultStretch);
}

std::int32_t pitchInUse(std::size_t travelClass, std::int32_t pitch) {
  return pitch > 0 ? pitch : defaultPitch(travelClass);
}

std::int32_t minimumPitch(std::size_t travelClass) {
  return kClassBasePitch[travelClass];
}

std::int32_t maximumPitch(std::size_t travelClass) {
  // The added fraction can lift the limit by an inch: a base of 62 gives 86.8, which becomes 87.08
  // and so 87 rather than 86.
  return truncateToInt(static_cast<double>(kClassBasePitch[travelClass]) * 1.4 + 1.0 / 3.6);
}

int pitchRating(std::size_t travelClass, std::int32_t pitch) {
  const float q = pitchQuotient(travelClass, pitch);
  if (q < 1.13f) return 0;
  if (q < 1.26f) return 1;
  return 2;
}

ClassArray<std::int32_t> defaultSeats(const CabinModel& model) {
  const double seats = model.maxSeats;
  const double business = kClassSeatSpace[1];
  const double first = kClassSeatSpace[2];
  switch (model.classCount) {
    case 1:
      return {model.maxSeats, 0, 0};
    case 2:
      return {truncateToInt(seats * 0.8), truncateToInt(seats * 0.2 / business), 0};
    case 3:
      return {truncateToInt(seats * 0.7), truncateToInt(seats * 0.2 / business),
              truncateToInt(seats * 0.1 / first)};
    default:
      return {};
  }
}

// The ratios stay at zero here. They have to be filled, for instance by ratiosFromSeats, before a
// quote, or the pitch terms drop out of the satisfaction.
Cabin defaultCabin(const CabinModel& model) {
  Cabin cabin;
  cabin.seats = defaultSeats(model);
  for (std::size_t c = 0; c < kClassCount; ++c) cabin.pitches[c] = defaultPitch(c);
  return cabin;
}

ClassArray<float> ratiosFromSeats(const ClassArray<std::int32_t>& seats,
                                  const ClassArray<std::int32_t>& pitches, std::int32_t maxSeats) {
  ClassArray<float> ratios{};
  // Without seats to divide by, every share is zero.
  if (maxSeats <= 0) return ratios;
  for (std::size_t c = 0; c < kClassCount; ++c) {
    ratios[c] = static_cast<float>(seats[c]) * kClassSeatSpace[c] * pitchQuotient(c, pitches[c]) /
                static_cast<float>(maxSeats);
  }
  return ratios;
}

ClassArray<std::int32_t> seatsFromRatios(const ClassArray<float>& ratios,
                                         const ClassArray<std::int32_t>& pitches,
                                         std::int32_t maxSeats) {
  ClassArray<std::int32_t> seats{};
  for (std::size_t c = 0; c < kClassCount; ++c) {
    // This inverts ratiosFromSeats except for the truncation: half of 100 places at a seat space
    // of 1 and a quotient of 1.2 is 41.67, so 41 seats, which convert back to a share of only
    // 0.492.
    seats[c] = truncateToInt(static_cast<float>(maxSeats) * ratios[c] / kClassSeatSpace[c] /
                             pitchQuotient(c, pitches[c]));
  }
  return seats;
}

float lifeFactor(std::int32_t lifespan) {
  // The value rises with the lifespan: up to 168 it is held at 0.8, 192 gives 0.9, and from 216 on
  // it is 1.
  const float factor = static_cast<float>(lifespan + 24) / 240.0f;
  return std::clamp(factor, 0.8f, 1.0f);
}

CabinQuote layoutQuote(const CabinModel& model, const Cabin& cabin, CabinUse use,
                       std::int32_t lifespan) {
  if (model.classCount == 0) return freighterQuote(model, use);
  CabinQuote quote;
  quote.price = basePrice(model, use == CabinUse::kRenovation);
  for (std::size_t c = 0; c < kClassCount; ++c) quote.price += cabin.seats[c] * kClassSeatCost[c];
  if (use == CabinUse::kLease) quote.price = leasePrice(quote.price);

  ClassArray<float> t{};
  for (std::size_t c = 0; c < kClassCount; ++c) {
    // Here the pitch terms are worked in single precision throughout, whereas pitchSatisfaction
    // uses double. The two can differ in the last digits, so one must not stand in for the other.
    t[c] = (pitchQuotient(c, cabin.pitches[c]) - 1.2f) * 1000.0f * cabin.ratios[c];
  }
  quote.satisfaction = modelBase(model.makerIndex) + (((t[0] + t[1]) + t[2]) + 1.0f);
  if (use == CabinUse::kRenovation) quote.satisfaction *= lifeFactor(lifespan);
  return quote;
}

CabinQuote fullQuote(const CabinModel& model, const Cabin& cabin, CabinUse use,
                     std::int32_t lifespan) {
  if (model.classCount == 0) return freighterQuote(model, use);
  CabinQuote quote;
  quote.price = basePrice(model, use == CabinUse::kRenovation);
  addSeatTerms(cabin, quote.price, quote.extra);
  // The lease share touches the price alone. extra keeps its full amount, so withExtra gives a
  // lease the same satisfaction as a purchase.
  if (use == CabinUse::kLease) quote.price = leasePrice(quote.price);
  quote.satisfaction = pitchSatisfaction(modelBase(model.makerIndex), cabin.pitches, cabin.ratios);
  quote.satisfaction = withExtra(quote.satisfaction, quote.extra, model.price);
  if (use == CabinUse::kRenovation) quote.satisfaction *= lifeFactor(lifespan);
  return quote;
}

std::int32_t singleRenovationPrice(std::int32_t price, std::int32_t lifespan) {
  // The boundary itself pays in full: a price of 1002 stays 1002 at 180 months and becomes 400 at
  // 181.
  if (lifespan <= kOldAircraftMonths) return price;
  return truncateToInt(static_cast<double>(price) * kOldAircraftShare);
}

bool passesRenovationFilter(const PlaneRecord& plane, std::int32_t model,
                            std::int32_t thresholdPercent, std::int32_t modelClassCount) {
  return plane.model == model && plane.status == 0 && plane.lifespan > 0 && plane.value > 0 &&
         plane.satisfaction <= thresholdPercent * 10 && modelClassCount != 0;
}

std::int32_t modelRenovationTotal(std::span<const PlaneRecord> planes, std::int32_t model,
                                  std::int32_t thresholdPercent, std::int32_t modelClassCount,
                                  std::int32_t unitPrice) {
  std::int32_t total = 0;
  for (const PlaneRecord& plane : planes) {
    if (!passesRenovationFilter(plane, model, thresholdPercent, modelClassCount)) continue;
    if (plane.lifespan <= kOldAircraftMonths) {
      total += unitPrice;
    } else {
      // The fraction is dropped after each aircraft, not once at the end. Two of them at a unit
      // price of 1002 make 400 and then 800, where 2 * 400.8 would truncate to 801.
      total = truncateToInt(static_cast<double>(total) +
                            static_cast<double>(unitPrice) * kOldAircraftShare);
    }
  }
  return total;
}

RenovationCharge chargeModelRenovation(std::int64_t cash, std::int32_t value,
                                       std::int32_t unitPrice, std::int32_t lifespan) {
  if (lifespan <= kOldAircraftMonths) return {cash - unitPrice, value + unitPrice / 2};
  const double share = static_cast<double>(unitPrice) * kOldAircraftShare;
  // Truncation comes after the share is applied: with a unit price of 1001 the share is 400.4, so
  // cash of 10000 becomes 9599 and a value of 1000 becomes 1200.
  return {static_cast<std::int64_t>(static_cast<double>(cash) - share),
          truncateToInt(static_cast<double>(value) + share * 0.5)};
}

CabinQuote presentCabinRenovation(const CabinModel& model, const PlaneRecord& plane) {
  if (model.classCount == 0) return freighterQuote(model, CabinUse::kRenovation);
  Cabin cabin;
  cabin.seats = plane.seats;
  cabin.pitches = plane.seatPitches;
  for (std::size_t c = 0; c < kClassCount; ++c) {
    cabin.types[c] = seatTypeOf(plane.seatCodes[c]);
    cabin.options[c] = seatOptionsOf(plane.seatCodes[c]);
  }
  cabin.ratios = ratiosFromSeats(cabin.seats, cabin.pitches, model.maxSeats);
  // Shares rebuilt from whole seats rarely add up to exactly 1, so a single class is set to the
  // full cabin. With two classes the unused first class is forced to zero.
  if (model.classCount == 1) cabin.ratios = {1, 0, 0};
  if (model.classCount == 2) cabin.ratios[2] = 0;

  CabinQuote quote;
  quote.price = basePrice(model, true);
  addSeatTerms(cabin, quote.price, quote.extra);
  quote.satisfaction = pitchSatisfaction(modelBase(model.makerIndex), cabin.pitches, cabin.ratios);
  quote.satisfaction = withExtra(quote.satisfaction, quote.extra, model.price);
  quote.satisfaction *= lifeFactor(plane.lifespan);
  // The cut comes last and on the price only, so extra and satisfaction reflect the full cabin.
  // Passing this price through singleRenovationPrice as well would reduce it twice.
  if (plane.lifespan > kOldAircraftMonths) {
    quote.price = truncateToInt(static_cast<float>(quote.price) * 0.4f);
  }
  return quote;
}

}  // namespace vantorra
