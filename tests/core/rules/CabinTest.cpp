/*
 * Checks how a cabin's seats, pitches, shares, seat types and options turn into a price and a
 * satisfaction value, and how seats and shares convert into each other. Most tests start from one
 * two-class model and one cabin, change a single input and compare the new quote with the earlier
 * one. Many expected values depend on where a product is truncated and on its floating-point
 * precision, so reordering the arithmetic in the rules can break them by one.
 */
#include "core/rules/Cabin.h"

#include <gtest/gtest.h>

#include <vector>

namespace vantorra {
namespace {

constexpr CabinModel kTwoClass{.makerIndex = 0, .classCount = 2, .price = 50'000, .maxSeats = 150};

// The two-class cabin of 96 and 12 seats at the default pitches, with the shares its partitions
// give it on the screen.
Cabin twoClassCabin() {
  Cabin cabin;
  cabin.seats = {96, 12, 0};
  cabin.pitches = {33, 55, 74};
  cabin.ratios = {0.76087f, 0.23913f, 0};
  return cabin;
}

// Fractions are dropped for each class separately, so the classes need not add up to maxSeats: 90
// seats give 62, 7 and 1. A class count outside 1 to 3 gives no seats.
TEST(CabinTest, DefaultSeatsByClassCountInDoublePrecision) {
  struct Case {
    int classCount, maxSeats;
    ClassArray<std::int32_t> seats;
  } cases[] = {
      {1, 150, {150, 0, 0}}, {2, 150, {120, 12, 0}}, {3, 300, {210, 24, 6}},
      {3, 90, {62, 7, 1}},   {0, 40, {0, 0, 0}},     {4, 100, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(defaultSeats({.classCount = c.classCount, .maxSeats = c.maxSeats}), c.seats)
        << c.classCount << " classes, " << c.maxSeats;
  }
  // The double product falls just below the whole number for these economy cabins.
  for (int seats : {90, 170, 180, 330, 340, 350, 360}) {
    EXPECT_EQ(defaultSeats({.classCount = 3, .maxSeats = seats})[0], seats * 7 / 10 - 1) << seats;
  }
  const Cabin fresh = defaultCabin(kTwoClass);
  // The third pitch is filled in although this model has only two classes.
  EXPECT_EQ(fresh.pitches, (ClassArray<std::int32_t>{33, 55, 74}));
  EXPECT_EQ(fresh.types, (ClassArray<std::int32_t>{}));
}

TEST(CabinTest, QuotesOfOneCabinForEachUse) {
  const Cabin cabin = twoClassCabin();
  const CabinQuote layout = layoutQuote(kTwoClass, cabin, CabinUse::kPurchase, 0);
  EXPECT_EQ(layout.price, 50'162);
  EXPECT_NEAR(layout.satisfaction, 983.656, 0.001);
  // The full quote adds the extras to the layout's satisfaction, scaled by 5000 over the model's
  // price: 312 x 5000 / 50'000 = 31.2, which takes 983.656 to 1014.856.
  const CabinQuote full = fullQuote(kTwoClass, cabin, CabinUse::kPurchase, 0);
  EXPECT_EQ(full.price, 50'162);
  EXPECT_EQ(full.extra, 312);
  EXPECT_NEAR(full.satisfaction, 1014.856, 0.001);

  // A lease is 1.3 % of the purchase price, truncated: 50'162 gives 652.
  EXPECT_EQ(layoutQuote(kTwoClass, cabin, CabinUse::kLease, 0).price, 652);
  EXPECT_EQ(fullQuote(kTwoClass, cabin, CabinUse::kLease, 0).price, 652);

  // The factors fit (lifespan + 24) / 240, held between 0.8 and 1. A lifespan of 200 gives 224 /
  // 240, 100 would give about 0.52 and is raised to 0.8, and 240 would give 1.1 and is cut to 1.
  struct Case {
    int lifespan;
    float factor;
  } ages[] = {{200, 224.0f / 240}, {100, 0.8f}, {240, 1.0f}, {0, 0.8f}};
  for (const Case& c : ages) {
    const CabinQuote renovation = fullQuote(kTwoClass, cabin, CabinUse::kRenovation, c.lifespan);
    // A tenth of the model's price replaces the whole of it, while the cabin's own 162 stays:
    // 5'000 + 162. Lifespan does not touch this price.
    EXPECT_EQ(renovation.price, 5'162) << c.lifespan;
    EXPECT_FLOAT_EQ(renovation.satisfaction, full.satisfaction * c.factor) << c.lifespan;
  }
  // Above a lifespan of 180 only 40 % is charged: 5'162 x 0.4 = 2'064.8, truncated.
  EXPECT_EQ(singleRenovationPrice(5'162, 181), 2'064);
  EXPECT_EQ(singleRenovationPrice(5'162, 180), 5'162);

  // Makers start from their own base.
  for (auto [maker, base] : {std::pair{9, 990.0f}, {10, 930.0f}, {4, 900.0f}, {3, 1000.0f}}) {
    CabinModel model = kTwoClass;
    model.makerIndex = maker;
    // Taking off each base leaves the part that comes from the cabin, about 14.856, which must not
    // depend on the maker.
    EXPECT_NEAR(fullQuote(model, cabin, CabinUse::kPurchase, 0).satisfaction - base,
                full.satisfaction - 1000, 0.001)
        << maker;
  }
}

TEST(CabinTest, SeatTypesAndOptionsAddToPriceAndExtra) {
  Cabin cabin = twoClassCabin();
  const CabinQuote plain = fullQuote(kTwoClass, cabin, CabinUse::kPurchase, 0);
  cabin.options[0][kPersonalVideo] = true;  // 96 x 1.6 = 153.6
  const CabinQuote video = fullQuote(kTwoClass, cabin, CabinUse::kPurchase, 0);
  EXPECT_EQ(video.price - plain.price, 153);
  EXPECT_EQ(video.extra - plain.extra, 153);
  // Satisfaction grows by the truncated 153, not by 153.6, so the extra has to be cut to a whole
  // number before it is scaled.
  EXPECT_NEAR(video.satisfaction - plain.satisfaction, 153 * 5000.0 / 50'000, 0.001);

  cabin.types[1] = 4;  // 12 seats x 10 x 2.2 = 264, 144 more than type 0
  EXPECT_EQ(fullQuote(kTwoClass, cabin, CabinUse::kPurchase, 0).extra - video.extra, 144);

  // A class without seats adds nothing, whatever its type and options say.
  cabin.types[2] = 4;
  cabin.options[2] = {true, true, true, true};
  EXPECT_EQ(fullQuote(kTwoClass, cabin, CabinUse::kPurchase, 0).extra, 312 + 153 + 144);
}

// Shares and seats do not round-trip for economy. The other classes take about 0.24 and 0.12,
// economy is left with 0.64, and 100 / (33 / 28) x 0.64 is about 54.3, so the 70 seats become 54.
TEST(CabinTest, SharesAndSeatsOfAThreeClassCabin) {
  const ClassArray<std::int32_t> pitches{33, 55, 74};
  const ClassArray<float> ratios = ratiosFromSeats({70, 8, 2}, pitches, 100);
  EXPECT_EQ(static_cast<int>(ratios[2] * 100 + 0.5f), 12);
  EXPECT_EQ(static_cast<int>(ratios[1] * 100 + 0.5f), 24);
  // Opening the partition screen gives economy what the other two leave.
  const ClassArray<float> opened{1 - ratios[1] - ratios[2], ratios[1], ratios[2]};
  EXPECT_EQ(seatsFromRatios(opened, pitches, 100), (ClassArray<std::int32_t>{54, 8, 2}));
  // One class at any pitch: int(maxSeats / (pitch / 28)).
  EXPECT_EQ(seatsFromRatios({1, 0, 0}, {39, 0, 0}, 150)[0], 107);
}

TEST(CabinTest, APitchOfZeroIsTheDefaultPitch) {
  // An aircraft bought used carries pitch 0.
  const ClassArray<std::int32_t> none{0, 0, 0};
  const ClassArray<std::int32_t> defaults{33, 55, 74};
  EXPECT_EQ(ratiosFromSeats({96, 12, 0}, none, 150), ratiosFromSeats({96, 12, 0}, defaults, 150));
  EXPECT_EQ(seatsFromRatios({0.7f, 0.3f, 0}, none, 150),
            seatsFromRatios({0.7f, 0.3f, 0}, defaults, 150));
  PlaneRecord used{.status = 0, .value = 1, .lifespan = 100, .seats = {96, 12, 0}};
  // This quote must be taken before the pitches are filled in below, or both sides of the
  // comparison would use the same record.
  const CabinQuote quote = presentCabinRenovation(kTwoClass, used);
  used.seatPitches = defaults;
  EXPECT_EQ(quote.satisfaction, presentCabinRenovation(kTwoClass, used).satisfaction);
  // At a lifespan of 100 the factor is 0.8, so a result above 800 means that the cabin came out
  // above the base of 1000 before aging.
  EXPECT_GT(quote.satisfaction, 800);
}

// A class count of 0 switches the cabin off entirely: seats still present in it change neither the
// price nor the satisfaction, which stays at the base.
TEST(CabinTest, AFreighterIsPricedWithoutSeats) {
  const CabinModel freighter{.makerIndex = 0, .classCount = 0, .price = 80'000, .maxSeats = 100};
  Cabin leftOver = twoClassCabin();  // what an earlier order left in the workspace
  EXPECT_EQ(fullQuote(freighter, leftOver, CabinUse::kLease, 0).price, 1'040);
  EXPECT_EQ(layoutQuote(freighter, leftOver, CabinUse::kLease, 0).price, 1'040);
  EXPECT_EQ(fullQuote(freighter, leftOver, CabinUse::kPurchase, 0).price, 80'000);
  EXPECT_EQ(fullQuote(freighter, leftOver, CabinUse::kPurchase, 0).satisfaction, 1000);
}

// The type fills the low three bits and the four options follow as 8, 16, 32 and 64. Code 77 is 64
// + 8 + 5: type 5 with the first and the last option.
TEST(CabinTest, SeatCodesPackTypeAndOptions) {
  EXPECT_EQ(packSeatCode(0, {}), 0);
  EXPECT_EQ(packSeatCode(4, {true, false, true, true}), 4 + 8 + 32 + 64);
  for (int code : {0, 7, 8, 77, 127}) {
    EXPECT_EQ(packSeatCode(seatTypeOf(code), seatOptionsOf(code)), code) << code;
  }
  // Another seat type opens every 120 turns until there are five at turn 480. The rows sit on both
  // sides of these steps to catch an off-by-one comparison.
  struct Case {
    int turn, types;
    bool phone, outlet, video;
  } turns[] = {{0, 1, false, false, false},  {119, 1, false, false, false},
               {120, 2, true, false, false}, {240, 3, true, true, false},
               {360, 4, true, true, true},   {479, 4, true, true, true},
               {480, 5, true, true, true},   {900, 5, true, true, true}};
  for (const Case& c : turns) {
    EXPECT_EQ(seatTypesOnOffer(c.turn), c.types) << c.turn;
    EXPECT_EQ(seatOptionOffered(kSatellitePhone, c.turn), c.phone) << c.turn;
    EXPECT_EQ(seatOptionOffered(kPowerOutlet, c.turn), c.outlet) << c.turn;
    EXPECT_EQ(seatOptionOffered(kPersonalVideo, c.turn), c.video) << c.turn;
    EXPECT_EQ(seatOptionOffered(kInFlightInternet, c.turn), c.video) << c.turn;
  }
}

TEST(CabinTest, PitchRangeAndRatings) {
  EXPECT_EQ(maximumPitch(0), 39);
  EXPECT_EQ(maximumPitch(1), 64);
  EXPECT_EQ(maximumPitch(2), 87);
  // Ratings run 0, 1, 2 with rising pitch, and the default pitches 33, 55 and 74 fall in the
  // middle band.
  struct Case {
    std::size_t c;
    int lastPoor, lastGood;
  } cases[] = {{0, 31, 35}, {1, 51, 57}, {2, 70, 78}};
  for (const Case& c : cases) {
    EXPECT_EQ(pitchRating(c.c, minimumPitch(c.c)), 0) << c.c;
    EXPECT_EQ(pitchRating(c.c, c.lastPoor), 0) << c.c;
    EXPECT_EQ(pitchRating(c.c, c.lastPoor + 1), 1) << c.c;
    EXPECT_EQ(pitchRating(c.c, c.lastGood), 1) << c.c;
    EXPECT_EQ(pitchRating(c.c, c.lastGood + 1), 2) << c.c;
  }
}

TEST(CabinTest, RenovatingEveryAircraftOfAModel) {
  // The first two aircraft qualify, and each of the others fails exactly one condition, so
  // dropping any single check changes the total.
  std::vector<PlaneRecord> planes{
      {.model = 5, .status = 0, .value = 10, .lifespan = 100, .satisfaction = 500},
      {.model = 5, .status = 0, .value = 10, .lifespan = 200, .satisfaction = 300},
      {.model = 5, .status = 0, .value = 0, .lifespan = 100, .satisfaction = 300},   // leased
      {.model = 5, .status = 1, .value = 10, .lifespan = 100, .satisfaction = 300},  // on order
      {.model = 5, .status = 0, .value = 10, .lifespan = 0, .satisfaction = 300},    // worn out
      {.model = 5, .status = 0, .value = 10, .lifespan = 50, .satisfaction = 501},   // too good
      {.model = 6, .status = 0, .value = 10, .lifespan = 100, .satisfaction = 300},  // other model
  };
  // The threshold of 50 is compared with satisfaction on a scale ten times larger, so 500 still
  // counts and 501 does not. The second aircraft has a lifespan of 200 and pays 40 %: 1'001 x 0.4
  // = 400.4, truncated to 400.
  EXPECT_EQ(modelRenovationTotal(planes, 5, 50, 2, 1'001), 1'001 + 400);
  EXPECT_EQ(modelRenovationTotal(planes, 5, 50, 0, 1'001), 0);  // a freighter
  EXPECT_EQ(modelRenovationTotal(planes, 5, 10, 2, 1'001), 0);  // none under the threshold
}

TEST(CabinTest, RenovationWithThePresentCabin) {
  const PlaneRecord plane{.status = 0,
                          .value = 10,
                          .lifespan = 200,
                          .seats = {96, 12, 0},
                          .seatPitches = {33, 55, 74},
                          .seatCodes = {8, 0, 0}};
  Cabin cabin;
  cabin.seats = plane.seats;
  cabin.pitches = plane.seatPitches;
  cabin.options[0][kSatellitePhone] = true;
  cabin.ratios = ratiosFromSeats(cabin.seats, cabin.pitches, kTwoClass.maxSeats);
  // The model has two classes, so the third must not bring a share into the expected quote.
  cabin.ratios[2] = 0;
  const CabinQuote expected = fullQuote(kTwoClass, cabin, CabinUse::kRenovation, 200);
  const CabinQuote quote = presentCabinRenovation(kTwoClass, plane);
  // The single-precision product and the truncation mirror the rule, so that the prices can be
  // compared exactly.
  EXPECT_EQ(quote.price, static_cast<int>(static_cast<float>(expected.price) * 0.4f));
  EXPECT_EQ(quote.satisfaction, expected.satisfaction);
}

}  // namespace
}  // namespace vantorra
