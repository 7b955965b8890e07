// The tutorial cannot be left after its first steps, so the stand-in's world must let every new
// airline finish it: whatever hub it chose and whatever passenger aircraft on sale it bought,
// there is a destination at least 150 km away, within the aircraft's range, with ten free slots,
// and the aircraft is within the start cash.
#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "StandinFixture.h"
#include "core/rules/Cabin.h"
#include "standin/Cities.h"
#include "standin/Database.h"
#include "standin/Economy.h"
#include "standin/Seed.h"
#include "standin/Store.h"
#include "standin/World.h"
#include "support/TempDir.h"

namespace vantorra::standin {
namespace {

constexpr Moment kSeeded = 1'700'000'000;
constexpr std::int32_t kShortestRoute = 150;
constexpr std::int64_t kSlotsAsked = 10;

class TutorialRouteTest : public ::testing::Test {
 protected:
  TutorialRouteTest() : world(World::load(VANTORRA_BUILT_RESOURCES)), store(files.path()) {
    store.transaction([&](Database& db) { seedIfNew(db, world, kSeeded); });
  }

  test::TempDir files;
  World world;
  Store store;
};

TEST_F(TutorialRouteTest, EveryHubOnOfferHasADestinationForEveryAircraftOnSale) {
  store.transaction([&](Database& db) {
    Statement channels = db.query("SELECT number, current_turn FROM channels");
    int checked = 0;
    while (channels.step()) {
      const auto channel = static_cast<std::int32_t>(channels.integer(0));
      const auto turn = static_cast<std::int32_t>(channels.integer(1));
      SCOPED_TRACE(testing::Message() << "channel " << channel);
      // Free slots at each city's first place, as the game's download counts them.
      std::map<std::int32_t, std::int64_t> free;
      Statement places = db.query(
          "SELECT city, slot_capacity FROM airports WHERE channel = ? AND place = 0 AND "
          "level >= 0",
          channel);
      while (places.step()) free[static_cast<std::int32_t>(places.integer(0))] = places.integer(1);
      Statement held = db.query(
          "SELECT p.city, sum(p.slots + p.slots_requested) FROM presence p JOIN companies c ON "
          "c.id = p.company_id WHERE c.channel = ? AND p.place = 0 GROUP BY p.city",
          channel);
      while (held.step()) free[static_cast<std::int32_t>(held.integer(0))] -= held.integer(1);

      const std::vector<std::int32_t> hubs = citiesWithAirport(db, world, channel);
      for (std::size_t m = 0; m < world.models().size(); ++m) {
        const Model& model = world.models()[m];
        if (!model.onSaleAt(turn) || !model.carriesPassengers()) continue;
        SCOPED_TRACE(model.name);
        for (std::size_t hub = 0; hub < hubs.size(); ++hub) {
          if (hubs[hub] != 1) continue;
          const auto from = static_cast<std::int32_t>(hub);
          bool found = false;
          for (const auto& [city, slots] : free) {
            const std::int32_t km = world.distance(from, city);
            if (city != from && km >= kShortestRoute && km < model.values.range &&
                slots >= kSlotsAsked) {
              found = true;
              break;
            }
          }
          EXPECT_TRUE(found) << "no destination from " << world.city(from).name;
          ++checked;
        }
      }
    }
    EXPECT_GT(checked, 0);
  });
}

// A new company of either starting month, as the stand-in founds it, can pay for any new
// passenger aircraft then on sale with the cabin an order starts from.
class TutorialCashTest : public test::StandinTest {};

TEST_F(TutorialCashTest, ANewCompanyAffordsEveryPassengerAircraftOnSale) {
  const World world = World::load(VANTORRA_BUILT_RESOURCES);
  for (int channel : {1, 1001}) {
    SCOPED_TRACE(channel);
    test::TestPlayer p{.id = "new" + std::to_string(channel),
                       .nickname = "New " + std::to_string(channel),
                       .channel = channel,
                       .company = "Air " + std::to_string(channel),
                       .code = channel == 1 ? "AAA" : "BBB"};
    join(p);
    const std::vector<std::string> head = test::tokensOf(download(p, 101));
    ASSERT_GT(head.size(), 9u);
    const std::int32_t turn = std::stoi(head[2]);
    const std::int64_t cash = std::stoll(head[9]);
    int models = 0;
    for (const Model& model : world.models()) {
      if (!model.onSaleAt(turn) || !model.carriesPassengers()) continue;
      const CabinModel cabin{model.values.makerIndex, model.values.classCount, model.values.price,
                             model.values.maxSeats};
      EXPECT_LE(
          fullQuote(cabin, defaultCabin(cabin), CabinUse::kPurchase, economy::kNewLifespan).price,
          cash)
          << model.name;
      ++models;
    }
    EXPECT_GT(models, 0);
  }
}

}  // namespace
}  // namespace vantorra::standin
