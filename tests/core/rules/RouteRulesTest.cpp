/*
 * Checks the arithmetic and the yes-or-no rules behind a route: its fares, weekly schedule,
 * eligible aircraft, cabin services and meals. The steps build on one another: a basic fare
 * becomes a base fare, which gives the default fares and their ranges, while services and meals
 * each yield a cost and a score that end in one stored cost and one level. Several tests loop over
 * a table of cases placed on the bounds where truncation or a limit changes the result. The tests
 * share no state, so they can run in any order.
 */
#include "core/rules/RouteRules.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/rules/Formulas.h"

namespace vantorra {
namespace {

TEST(RouteRulesTest, FaresStartAtTheirDefaultsAndStayWithinTheirRanges) {
  struct Case {
    std::int32_t basicFare;
    bool supersonic;
    FareArray<std::int32_t> defaults;
    // Each range is taken from the fare after its truncation, not from the exact product: 542 x
    // 1.7 = 921.4 gives 921, where 542.5 x 1.7 would give 922.
    FareArray<FareRange> ranges;
  };
  const std::vector<Case> cases{
      {100, false, {100, 250, 500}, {{{30, 170}, {75, 425}, {150, 850}}}},
      // 217 x 2.5 = 542.5 and 217 x 1.7 = 368.9 are truncated.
      {217, false, {217, 542, 1085}, {{{65, 368}, {162, 921}, {325, 1844}}}},
      // The supersonic route: three times the fares and three times as wide a range.
      {217, true, {651, 1627, 3255}, {{{195, 1106}, {488, 2765}, {976, 5533}}}},
      {1, false, {1, 2, 5}, {{{0, 1}, {0, 3}, {1, 8}}}},
  };
  for (const auto& c : cases) {
    // The supersonic factor enters here, 217 becoming 651, so the fares and ranges below depend on
    // the base alone.
    const std::int32_t base = getRouteBaseFare(c.basicFare, c.supersonic);
    EXPECT_EQ(getDefaultFares(base), c.defaults) << c.basicFare << " " << c.supersonic;
    EXPECT_EQ(getFareRanges(base), c.ranges) << c.basicFare << " " << c.supersonic;
  }
  const FareRange economy{30, 170};
  EXPECT_EQ(clampFare(29, economy), 30);
  EXPECT_EQ(clampFare(171, economy), 170);
  EXPECT_EQ(clampFare(100, economy), 100);
}

TEST(RouteRulesTest, TheScheduleIsBoundByTheScarcerSlotsAndByWhatTheAircraftFly) {
  // Changing a route that flies 7 a week with 2 free slots at one end and 5 at the other.
  EXPECT_EQ(getSlotCap(2, 5, 7), 9);
  // With no flights held yet, the smaller number of free slots is the whole cap. In the case
  // above, the 7 flights already flown are added to the smaller number: 2 + 7 = 9.
  EXPECT_EQ(getSlotCap(5, 2, 0), 2);
  EXPECT_EQ(getSlotCap(0, 8, 0), 0);

  const std::int32_t distance = 1200;
  const std::int32_t one = getMaxScheduleForDistance(distance, 0.8f);
  const std::int32_t fast = getMaxScheduleForDistance(distance, 2.0f);
  // The two speeds must give different schedules, or the sum below could not tell one aircraft
  // counted twice from both counted once.
  ASSERT_GT(fast, one);
  const std::vector<float> pair{0.8f, 2.0f};
  EXPECT_EQ(getPlaneCap(distance, pair), one + fast);
  EXPECT_EQ(getPlaneCap(distance, {}), 0);
}

TEST(RouteRulesTest, OnlyFreeAircraftInServiceOfTheRightKindThatReachAreEligible) {
  // The baseline passes each condition, two of them at the very edge: its range equals the 3000
  // asked for below, and one unit of lifespan is left.
  PlaneRecord free{};
  free.range = 3000;
  free.routeId = -1;
  free.status = 0;
  free.lifespan = 1;
  const AircraftModel airliner{.classCount = 2};
  const AircraftModel freighter{.classCount = 0};
  struct Case {
    const char* what;
    PlaneRecord plane;
    // A reference to one of the two models above, which therefore have to outlive the cases.
    const AircraftModel& model;
    std::int32_t classify;
    bool eligible;
  };
  // Works on a copy of the baseline, so each case built with it differs in one field and a refusal
  // can be put down to that field.
  auto with = [&](auto change) {
    PlaneRecord p = free;
    change(p);
    return p;
  };
  const std::vector<Case> cases{
      {"range equal to the distance", free, airliner, kClassifyPassenger, true},
      {"freighter on cargo", free, freighter, kClassifyCargo, true},
      {"freighter on passengers", free, freighter, kClassifyPassenger, false},
      {"airliner on cargo", free, airliner, kClassifyCargo, false},
      {"short of range", with([](auto& p) { p.range = 2999; }), airliner, 0, false},
      {"on a route", with([](auto& p) { p.routeId = 4; }), airliner, 0, false},
      {"on order", with([](auto& p) { p.status = 1; }), airliner, 0, false},
      {"on the used market", with([](auto& p) { p.status = -1; }), airliner, 0, false},
      {"life spent", with([](auto& p) { p.lifespan = 0; }), airliner, 0, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(isEligibleForRoute(c.plane, c.model, 3000, c.classify), c.eligible) << c.what;
  }
}

TEST(RouteRulesTest, ServicesCostByTakeUpAndScoreByPointsOverTheRoutesLength) {
  // Service number s is bit s of the mask: {1, 3} gives 2 + 8 = 10.
  auto mask = [](std::initializer_list<int> services) {
    std::int32_t m = 0;
    for (int s : services) m |= 1 << s;
    return m;
  };
  const std::int32_t all = (1 << kCabinServiceCount) - 1;
  struct Case {
    std::int32_t mask;
    float distance;
    float cost;
    float score;
  };
  const std::vector<Case> cases{
      {0, 3000, 0, 0},
      {mask({1, 3}), 9000, 12.0f, 9.0f},
      // 5 + 1 + 2 points on a 1000 km route, where a fifth of the points please as much.
      {mask({1, 2, 4}), 1000, 9.45f, 40.0f},
      {mask({1, 2, 4}), 9000, 9.45f, 8.0f},
      // Every service gives 40 points in all; beyond 9000 km the points count as they are.
      {all, 9000, 40.45f, 40.0f},
      {all, 14000, 40.45f, 40.0f},
      {mask({kDutyFreeService}), 4000, 0, 6.0f},
      {mask({12}), 4000, 2.4f, 4.0f},
  };
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(getCabinServiceCost(c.mask), c.cost) << c.mask;
    // Distance changes the score but not the cost: services 1, 2 and 4 cost 9.45 on both routes,
    // while their 8 points count five times at 1000 km (40) and once at 9000 km (8).
    EXPECT_FLOAT_EQ(getServiceScore(c.mask, c.distance), c.score) << c.mask << " " << c.distance;
  }
}

TEST(RouteRulesTest, MealTimesFollowTheRoutesLength) {
  // The upper bounds belong to the shorter class: 5000 still has one meal time, 5001 has two.
  const std::vector<std::pair<float, std::int32_t>> cases{{150, 1},   {5000, 1},  {5001, 2},
                                                          {10000, 2}, {10001, 3}, {19000, 3}};
  for (const auto& [distance, times] : cases) EXPECT_EQ(getMealTimes(distance), times) << distance;
}

TEST(RouteRulesTest, EachMealTimeCostsItsOneMealOrTheMeanOfBoth) {
  constexpr std::int32_t kCracker = 1, kOmelet = 5, kPancake = 6, kPasta = 7, kCurry = 10;
  struct Case {
    // Two neighbouring codes make one meal time, so the six cover three of them. A 0 leaves its
    // place empty and out of the mean, whereas an unknown code is averaged in at price 0: {99,
    // kPasta} costs (0 + 8) / 2 = 4.
    MealCodes codes;
    std::int32_t cost;
  };
  const std::vector<Case> cases{
      {{kPasta, 0, 0, 0, 0, 0}, 8},
      {{0, kPasta, 0, 0, 0, 0}, 8},
      {{kPasta, kCurry, 0, 0, 0, 0}, 10},
      {{kCracker, kOmelet, 0, 0, 0, 0}, 6},
      {{kCracker, kPancake, 0, 0, 0, 0}, 5},  // 11 / 2
      {{0, 0, 0, 0, 0, 0}, 0},
      {{kPasta, kCurry, kCracker, 0, 0, 19}, 10 + 4 + 16},
      {{99, kPasta, -1, 0, 0, 0}, 4},  // unknown codes count as "None" by price
  };
  for (const auto& c : cases) EXPECT_EQ(getMealCost(c.codes), c.cost) << c.cost;
}

TEST(RouteRulesTest, TheMealScoreGrowsWithTheCostUpToItsNorm) {
  const float norm = getMealNorm(15000);
  EXPECT_FLOAT_EQ(norm, 50.0f);
  // The score is the cost's share of the norm times 40, held at 40 from the norm upwards: 25 / 50
  // x 40 = 20.
  EXPECT_FLOAT_EQ(getMealScore(25, norm), 20.0f);
  EXPECT_FLOAT_EQ(getMealScore(50, norm), 40.0f);
  EXPECT_FLOAT_EQ(getMealScore(80, norm), 40.0f);
  EXPECT_FLOAT_EQ(getMealScore(0, norm), 0.0f);
  EXPECT_FLOAT_EQ(getMealScore(8, getMealNorm(1500)), 40.0f);
  EXPECT_FLOAT_EQ(getMealScore(4, getMealNorm(3000)), 16.0f);
}

TEST(RouteRulesTest, MealCodesPackIntoFiveBitsEachFirstChoiceHighest) {
  const MealCodes codes{3, 0, 7, 7, 19, 1};
  // The second code is 0, so its field at bit 20 adds nothing to the sum. Six fields of five bits
  // take 30 bits, which keeps the packed value positive in 32 bits.
  const std::int32_t packed = (3 << 25) + (7 << 15) + (7 << 10) + (19 << 5) + 1;
  EXPECT_EQ(packMeals(codes), packed);
  EXPECT_EQ(unpackMeals(packed), codes);
  const MealCodes highest{19, 19, 19, 19, 19, 19};
  EXPECT_EQ(unpackMeals(packMeals(highest)), highest);
  EXPECT_EQ(packMeals({}), 0);
}

TEST(RouteRulesTest, TheStoredServiceCostAndLevelAreTruncatedSums) {
  EXPECT_EQ(getServiceCost(10, 9.45f), 19);
  EXPECT_EQ(getServiceCost(0, 0.0f), 0);
  EXPECT_EQ(getServiceLevel(0, 0), 20);
  EXPECT_EQ(getServiceLevel(40, 40), 100);
  // A fixed 20 is added to the two scores: 20 + 12.9 + 3.05 = 35.95, which is cut to 35 and not
  // rounded to 36.
  EXPECT_EQ(getServiceLevel(12.9f, 3.05f), 35);
}

}  // namespace
}  // namespace vantorra
