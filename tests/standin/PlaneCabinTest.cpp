// The renovation of one aircraft's cabin and its upgrades, over HTTP, read back by the download.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "StandinFixture.h"
#include "core/rules/Cabin.h"
#include "core/rules/Upgrades.h"
#include "standin/World.h"

namespace vantorra::test {
namespace {

using Tokens = std::vector<std::string>;

// Fields of reply 101, and of the first aircraft in reply 103.
constexpr std::size_t kCash = 9;
// These positions count from the start of the whole reply. An aircraft takes 24 tokens, so adding
// 24 gives the same field of the next one.
constexpr std::size_t kCredits = 11;
constexpr std::size_t kModel = 2;
constexpr std::size_t kValue = 4;
constexpr std::size_t kLifespan = 5;
constexpr std::size_t kSatisfaction = 6;
constexpr std::size_t kEngine = 7;
constexpr std::size_t kRange = 10;
// Three seat counts stand at 12 to 14, the three pitches at 15 to 17, and the seat codes begin at
// 18.
constexpr std::size_t kSeats = 12;
constexpr std::size_t kCodes = 18;

// Throws when the token does not begin with a number, so a reply of another shape fails the test
// instead of reading as zero.
std::int64_t number(const std::string& token) {
  return std::stoll(token);
}

class PlaneCabinTest : public StandinTest {
 protected:
  PlaneCabinTest()
      : StandinTest({"--control"}), world(standin::World::load(VANTORRA_BUILT_RESOURCES)) {}

  void SetUp() override {
    StandinTest::SetUp();
    join(player);
    ASSERT_EQ(control("fill", "userid=pilot01&planes=1&routes=0"), "1` 0` fill_ok");
    // The turn decides which seat types are on offer: at this one type 3 is accepted and type 4 is
    // not. Another turn could change the replies the cabin test expects.
    ASSERT_EQ(tokensOf(control("set_turn", "channel=1&turn=400")).back(), "set_turn_ok");
    // A snapshot from before any request. Tests take the old value and life from it and must
    // download again to see changes.
    plane = downloadTokens(player, 103);
    // The filled aircraft's model is known only from the reply, so its figures are looked up here
    // and not fixed as a constant.
    model = world.model(static_cast<std::int32_t>(number(plane[kModel]))).values;
  }

  std::string ask(const std::string& path, const std::string& more) {
    return post(player.server(), "plane/" + path, player.login() + more);
  }

  // The body of a renovation of aircraft 1 to the cabin, at the price.
  std::string renovation(const Cabin& cabin, std::int64_t price) const {
    // The order of the fields matters beyond this method: the model-wide test cuts its form out of
    // this one, from the model index up to the satisfaction.
    std::string body = fmt::format("&plane_idx=1&model_idx={}", plane[kModel]);
    // In the order of the class arrays: economy, business, first.
    const char* classes[] = {"e", "b", "f"};
    for (int c = 0; c < 3; ++c) body += fmt::format("&{}_seat_num={}", classes[c], cabin.seats[c]);
    for (int c = 0; c < 3; ++c) {
      body += fmt::format("&{}_seat_pitch={}", classes[c], cabin.pitches[c]);
    }
    for (int c = 0; c < 3; ++c) {
      body +=
          fmt::format("&{}_seat={}", classes[c], packSeatCode(cabin.types[c], cabin.options[c]));
    }
    // The satisfaction is a fixed 912, and the single renovation is expected to store it as sent.
    return body + fmt::format("&satisfaction=912&upgrade_price={}", price);
  }

  // Works the price out in two steps with the shared rules: the full quote for the cabin, then the
  // single-aircraft price from that. Both depend on the life the aircraft had at set-up.
  std::int32_t priceOf(const Cabin& cabin) const {
    const auto lifespan = static_cast<std::int32_t>(number(plane[kLifespan]));
    const CabinModel figures{model.makerIndex, model.classCount, model.price, model.maxSeats};
    return singleRenovationPrice(fullQuote(figures, cabin, CabinUse::kRenovation, lifespan).price,
                                 lifespan);
  }

  standin::World world;
  TestPlayer player;
  Tokens plane;
  AircraftModel model;
};

TEST_F(PlaneCabinTest, ARenovationAtTheCabinsPriceChangesTheAircraftAndTheCash) {
  // A cabin as the partition screen leaves it: the shares fill the cabin at the default pitches.
  Cabin cabin = defaultCabin({model.makerIndex, model.classCount, model.price, model.maxSeats});
  // Indexed by the number of classes, so entry 0 is only there to fill the place. A two-class
  // model takes the third entry, 80 % economy and 20 % business.
  const ClassArray<float> shares[] = {{1, 0, 0}, {1, 0, 0}, {0.8f, 0.2f, 0}, {0.7f, 0.2f, 0.1f}};
  cabin.seats = seatsFromRatios(shares[model.classCount], cabin.pitches, model.maxSeats);
  cabin.types[0] = 3;
  cabin.options[0][kPowerOutlet] = true;
  const std::int32_t price = priceOf(cabin);
  const std::int64_t cash = number(downloadTokens(player, 101)[kCash]);

  // Refused, nothing changes: a price of its own, a seat type not on offer yet, a cabin too long.
  const std::vector<std::string> before = everything(player);
  // One above the right price is refused, so the price must match exactly and paying more does not
  // help.
  EXPECT_EQ(ask("renovate_plane_2.php", renovation(cabin, price + 1)), "wrong_price");
  Cabin newer = cabin;
  newer.types[0] = 4;
  // Priced for its own seats, so the price is right and only the seat type can be the reason. The
  // longer cabin below is priced the same way.
  EXPECT_EQ(ask("renovate_plane_2.php", renovation(newer, priceOf(newer))), "invalid_cabin");
  Cabin longer = cabin;
  longer.seats[0] = model.maxSeats;
  EXPECT_EQ(ask("renovate_plane_2.php", renovation(longer, priceOf(longer))), "invalid_cabin");
  // Compares all the player's downloads, not only the aircraft, so a refusal that had taken cash
  // would show.
  EXPECT_EQ(everything(player), before);

  EXPECT_EQ(ask("renovate_plane_2.php", renovation(cabin, price)), "renovate_ok");
  const Tokens after = downloadTokens(player, 103);
  EXPECT_EQ(after[kSatisfaction], "912");
  // Half of the price, rounded down, goes onto the value, while the cash pays the whole of it.
  EXPECT_EQ(number(after[kValue]), number(plane[kValue]) + price / 2);
  for (int c = 0; c < 3; ++c) {
    EXPECT_EQ(number(after[kSeats + c]), cabin.seats[c]) << c;
    EXPECT_EQ(number(after[kSeats + 3 + c]), cabin.pitches[c]) << c;
  }
  EXPECT_EQ(after[kCodes], "19");  // type 3 and the power outlet, bit 4
  EXPECT_EQ(number(downloadTokens(player, 101)[kCash]), cash - price);
}

TEST_F(PlaneCabinTest, AModelsRenovationChargesEveryAircraftUnderTheThreshold) {
  // An aircraft of another model, which the renovation leaves alone.
  ASSERT_EQ(control("fill", "userid=pilot01&planes=2&routes=0"), "2` 0` fill_ok");
  // Ahead of it in the table, a worn leased one of the model: never renovated, but the cabin
  // screens price the model's cabin with its life.
  constexpr std::int32_t kWornLife = 100;
  // Id 0 puts the row ahead of the filled aircraft, and its value of 0 makes it a lease.
  writeForCompany(player, [&](standin::Database& db, std::int64_t company) {
    db.run(
        "INSERT INTO planes (company_id, id, model, status, value, lifespan, satisfaction, "
        "seats0, seats1, seats2, pitch0, pitch1, pitch2) "
        "VALUES (?, 0, ?, 0, 0, ?, 100, 0, 0, 0, 0, 0, 0)",
        company, number(plane[kModel]), kWornLife);
  });
  // Drops 24 tokens, the count and all but the last token of the leased aircraft. What remains
  // again has one token before the first aircraft, so the field positions above fit it unchanged.
  const Tokens fleet = [&] {
    const Tokens all = downloadTokens(player, 103);
    return Tokens(all.begin() + 24, all.end());
  }();
  // Without two different models the closing check that the other aircraft was left alone would
  // prove nothing.
  ASSERT_NE(fleet[kModel], fleet[kModel + 24]);
  Cabin cabin = defaultCabin({model.makerIndex, model.classCount, model.price, model.maxSeats});
  cabin.seats = seatsFromRatios({1, 0, 0}, cabin.pitches, model.maxSeats);
  const std::int64_t cash = number(downloadTokens(player, 101)[kCash]);
  std::string body = renovation(cabin, 0);
  // Turns the single form into the model-wide one: first the aircraft id in front goes, then the
  // satisfaction and price behind. No price is sent, so the server has to work it out.
  body = body.substr(body.find("&model_idx"));
  body = body.substr(0, body.find("&satisfaction"));
  // Rounds down to tens and goes ten lower: 705 gives 700, then 690. The aircraft lies above that,
  // so at most the leased one falls under it, and it does not count.
  const std::string belowIt =
      fmt::format("&satisfaction_th={}", number(fleet[kSatisfaction]) / 10 * 10 - 10);
  EXPECT_EQ(ask("renovate_plane_model.php", body + belowIt), "nothing_to_renovate");

  EXPECT_EQ(ask("renovate_plane_model.php", body + "&satisfaction_th=1000"), "renovate_ok");
  // New, so past 180 months of life: 40 % of the price, half of that onto the value.
  cabin.ratios = ratiosFromSeats(cabin.seats, cabin.pitches, model.maxSeats);
  // Two different lives enter the expected figures. The quote uses the worn aircraft's 100, and
  // the charge after it uses the renovated aircraft's own.
  const CabinQuote quote =
      fullQuote({model.makerIndex, model.classCount, model.price, model.maxSeats}, cabin,
                CabinUse::kRenovation, kWornLife);
  const RenovationCharge charge =
      chargeModelRenovation(cash, static_cast<std::int32_t>(number(fleet[kValue])), quote.price,
                            static_cast<std::int32_t>(number(fleet[kLifespan])));
  EXPECT_EQ(number(downloadTokens(player, 101)[kCash]), charge.cash);
  const Tokens all = downloadTokens(player, 103);
  EXPECT_EQ(all[kSatisfaction], "100") << "the leased one is not renovated";
  const Tokens after(all.begin() + 24, all.end());
  EXPECT_EQ(number(after[kValue]), charge.value);
  // The form carried no satisfaction this time, so the figure comes from the quote, cut to a whole
  // number.
  EXPECT_EQ(number(after[kSatisfaction]), static_cast<int>(quote.satisfaction));
  EXPECT_EQ(number(after[kSeats]), cabin.seats[0]);
  // Position 0 is the leftover token and 1 to 24 are the renovated aircraft, so from 25 on comes
  // the other model's aircraft, which must be token for token the same.
  EXPECT_EQ(Tokens(after.begin() + 25, after.end()), Tokens(fleet.begin() + 25, fleet.end()));
}

TEST_F(PlaneCabinTest, UpgradesAreAddedForTheirCreditsAndNeverTakenOff) {
  const std::int64_t credits = number(downloadTokens(player, 101)[kCredits]);
  // What one upgrade costs depends on the model's price, so the checks count in units and not in
  // fixed credits.
  const std::int32_t unit = upgradeCreditUnit(model.price);
  EXPECT_EQ(ask("upgrade_plane.php", "&plane_idx=1&engine=1&coating=1"), "upgrade_ok");
  const Tokens after = downloadTokens(player, 103);
  EXPECT_EQ(after[kEngine], "1");
  EXPECT_EQ(
      number(after[kRange]),
      upgradedPerformance({model.range, model.cruiseSpeed, model.fuelEfficiency}, 1, 1).range);
  // The first engine and the coating cost one unit each.
  EXPECT_EQ(number(downloadTokens(player, 101)[kCredits]), credits - 2 * unit);

  const std::vector<std::string> before = everything(player);
  // Engine 1 cannot be exchanged for engine 2, though 3 is accepted further down; the reply treats
  // the change as taking an upgrade off.
  EXPECT_EQ(ask("upgrade_plane.php", "&plane_idx=1&engine=2&coating=1"), "cannot_remove_upgrade");
  EXPECT_EQ(ask("upgrade_plane.php", "&plane_idx=1&engine=1&coating=0"), "cannot_remove_upgrade");
  EXPECT_EQ(ask("upgrade_plane.php", "&plane_idx=1&engine=1&coating=1"), "nothing_to_upgrade");
  EXPECT_EQ(ask("upgrade_plane.php", "&plane_idx=2&engine=3&coating=1"), "no_plane");
  EXPECT_EQ(everything(player), before);

  // The super engine over the fuel-efficient one costs the difference.
  EXPECT_EQ(ask("upgrade_plane.php", "&plane_idx=1&engine=3&coating=1"), "upgrade_ok");
  // Two units were paid before and the change of engine adds one, so the super engine and the
  // coating come to three in all, whichever way they are reached.
  EXPECT_EQ(number(downloadTokens(player, 101)[kCredits]), credits - 3 * unit);
}

}  // namespace
}  // namespace vantorra::test
