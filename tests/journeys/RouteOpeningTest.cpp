// A player opens routes by touch: a passenger route from the London hub to New York with its
// fares, cabin services, a meal and duty-free; a cargo route to Manchester, which the overview
// refuses until London runs a cargo storage, built from the overview's icon. After each the game
// holds what a fresh download gives.
#include <memory>
#include <string>

#include "JourneyFixture.h"
#include "core/rules/Formulas.h"
#include "core/state/MessageIds.h"
#include "core/ui/Message.h"
#include "engine/MenuItemSprite.h"
#include "engine/Sprite.h"
#include "main/GameMain.h"
#include "main/TurnOver.h"
#include "routes/MakeRoute.h"
#include "routes/SelectPlanes.h"
#include "standin/Database.h"

namespace vantorra::test {
namespace {

constexpr int kLondon = 397;
constexpr int kManchester = 398;
constexpr int kNewYork = 403;
constexpr int kAirliner = 96;
constexpr int kFreighter = 90;

class RouteJourney : public JourneyFixture {
 protected:
  void SetUp() override {
    JourneyFixture::SetUp();
    p.hub = kLondon;
    join(p);
    // What the fleet and airport screens would have bought: two airliners and a freighter, and
    // slots and desks at New York and Manchester.
    ASSERT_EQ(standin.stop(), 0);
    {
      standin::Database db(data.file("standin.sqlite"));
      const auto company = db.single("SELECT id FROM companies WHERE name = ?", p.company);
      ASSERT_TRUE(company);
      auto plane = [&](int id, int model, int seats0, int seats1) {
        db.run(
            "INSERT INTO planes (company_id, id, model, value, lifespan, satisfaction, seats0, "
            "seats1, seats2, pitch0, pitch1, pitch2) VALUES (?, ?, ?, 30000, 240, 700, ?, ?, 0, "
            "31, 40, 0)",
            *company, id, model, seats0, seats1);
      };
      plane(1, kAirliner, 150, 12);
      plane(2, kAirliner, 150, 12);
      plane(3, kFreighter, 45, 0);
      db.run(
          "INSERT INTO presence (company_id, city, place, slots, counters, offices, cargo_storage) "
          "VALUES (?, ?, 0, 12, 1, 1, 0), (?, ?, 0, 12, 0, 1, 1)",
          *company, kNewYork, *company, kManchester);
    }
    ASSERT_TRUE(standin.start());
    ASSERT_TRUE(logIn(p));
    if (TurnOver* card = root->turnOver()) {
      player.play(1);
      ASSERT_TRUE(player.tap(card->titleLabel));
      ASSERT_TRUE(player.waitFor([&] { return root->turnOver() == nullptr; }));
    }
  }

  GameMain& hub() { return *root->gameMain(); }
  // The two cities marked on the map and the class chosen, as the map's chooser does.
  bool markRoute(int to, int classify) {
    global().routeCities = {kLondon, to};
    global().routeAirports = {0, 0};
    hub().SelectRouteType(classify);
    if (!player.waitFor([&] { return hub().subScreen(SubScreen::MakeRoute) != nullptr; }))
      return false;
    auto* overview = hub().subScreen<MakeRoute>(SubScreen::MakeRoute);
    return player.waitFor([&] { return overview->pendingRequests() == 0; }) &&
           (player.play(0.5f), true);
  }
  bool stepShown(SubScreen screen) {
    return player.waitFor([&] { return hub().subScreen(screen) != nullptr; }) &&
           (player.play(0.5f), true);
  }
  bool boxIs(int id) {
    return player.waitFor([&] { return sceneMessageBox() && sceneMessageBox()->id() == id; }) &&
           (player.play(0.6f), true);
  }

  TestPlayer p;
};

TEST_F(RouteJourney, APassengerRouteWithFaresServicesAMealAndDutyFree) {
  const std::int32_t credits = global().credits;
  ASSERT_TRUE(markRoute(kNewYork, kClassifyPassenger));
  ASSERT_TRUE(player.tapCaption("Open Route"));
  ASSERT_TRUE(stepShown(SubScreen::SelectPlanes));
  // Both airliners are chosen by their boxes.
  for (int k = 0; k < 2; ++k) {
    ASSERT_TRUE(player.tapPicture("Image/Route/check_btn.png")) << k;
    player.play(0.2f);
  }
  EXPECT_EQ(global().routePlaneCount, 2);
  ASSERT_TRUE(player.tapPicture("Image/Button/next_btn.png"));

  ASSERT_TRUE(stepShown(SubScreen::OpenRoute));
  const std::int32_t economy = global().routeFares[0];
  // Middle's fares, then the economy fare a few dollars lower by its minus.
  Node* minus = nullptr;
  for (const auto& child : hub().subScreen(SubScreen::OpenRoute)->children()) {
    auto* sprite = dynamic_cast<Sprite*>(child.get());
    if (sprite && sprite->position().y == 260 && sprite->position().x == 732) minus = sprite;
  }
  ASSERT_NE(minus, nullptr);
  for (int k = 0; k < 3; ++k) {
    ASSERT_TRUE(player.tap(minus));
    player.play(0.1f);
  }
  EXPECT_EQ(global().routeFares[0], economy - 3);
  ASSERT_TRUE(player.tapPicture("Image/Button/next_btn.png"));
  // New York's 12 slots are fewer than the two airliners fly.
  ASSERT_TRUE(boxIs(MSG_MORE_FLIGHTS_POSSIBLE));
  ASSERT_TRUE(closeTheBox());

  ASSERT_TRUE(stepShown(SubScreen::SelectService));
  ASSERT_TRUE(player.tapPicture("Image/Route/service1_btn_dn.png"));
  ASSERT_TRUE(player.tapPicture("Image/Route/service3_btn_dn.png"));
  ASSERT_TRUE(player.tapPicture("Image/Route/service0_btn_dn.png"));
  ASSERT_TRUE(boxIs(MSG_CONFIRM_DUTY_FREE));
  ASSERT_TRUE(confirm());
  ASSERT_TRUE(player.tapPicture("Image/Route/meal_0.png"));
  ASSERT_TRUE(player.waitFor([&] { return player.caption("Snacks") != nullptr; }));
  player.play(0.5f);
  ASSERT_TRUE(player.tapPicture("Image/Route/meal_13.png"));
  player.play(0.5f);
  ASSERT_TRUE(player.tapPicture("Image/Button/next_btn.png"));
  ASSERT_TRUE(boxIs(MSG_CONFIRM_OPEN_ROUTE));
  ASSERT_TRUE(confirm());

  ASSERT_TRUE(stepShown(SubScreen::EndMakeRoute));
  EXPECT_EQ(global().credits, credits - 1);
  player.play(4);
  ASSERT_TRUE(player.tapCaption("OK"));
  ASSERT_TRUE(player.waitFor([&] { return hub().subScreen(SubScreen::EndMakeRoute) == nullptr; }));
  EXPECT_TRUE(global().mapInputEnabled);
  ASSERT_EQ(global().routeCount[0], 1);
  const RouteRecord& route = global().routes[0][0];
  EXPECT_EQ(route.cabinService, 0b1011);
  EXPECT_NE(route.meal, 0);
  expectClientHoldsWhatServerHolds(p);

  // The month's turn flies it: the new download shows its passengers, and it is the same route.
  const RouteRecord opened = route;
  ASSERT_EQ(tokensOf(control("turn", "channel=1"))[0], "1");
  playUntilTheTurnIsAsked();
  ASSERT_TRUE(
      player.waitFor([&] { return global().currentTurn == 1 && !root->downloadRunning(); }));
  const RouteRecord& flown = global().routes[0][0];
  EXPECT_GT(flown.recentPassengers[0], 0);
  EXPECT_EQ(flown.serviceLevel, opened.serviceLevel);
  EXPECT_EQ(flown.planeIds, opened.planeIds);
  expectClientHoldsWhatServerHolds(p);
}

TEST_F(RouteJourney, ACargoRouteIsRefusedWithoutStorageAndOpensOnceLondonBuildsIt) {
  ASSERT_TRUE(markRoute(kManchester, kClassifyCargo));
  auto* overview = hub().subScreen<MakeRoute>(SubScreen::MakeRoute);
  EXPECT_EQ(overview->valueLabels[MakeRoute::kCounterA]->string(), "Not yet");
  EXPECT_EQ(overview->valueLabels[MakeRoute::kCounterB]->string(), "Running");
  player.tapCaption("Open Route");
  player.play(1);
  EXPECT_EQ(hub().subScreen(SubScreen::SelectPlanes), nullptr) << "Open Route is off";

  // The storage icon leads to London's airport, where the storage is built.
  ASSERT_TRUE(player.tapPicture("Image/Route/icon_cargo_off.png"));
  ASSERT_TRUE(stepShown(SubScreen::AirportVC));
  EXPECT_FALSE(global().makingNewRoute);
  ASSERT_TRUE(player.tapPicture("Image/Airport/icon2_cargo_off.png"));
  ASSERT_TRUE(player.waitFor([&] { return player.caption("Build Cargo Storage") != nullptr; }));
  player.play(0.5f);
  ASSERT_TRUE(player.tapCaption("Build"));
  ASSERT_TRUE(boxIs(MSG_REQUEST_SUBMITTED));
  ASSERT_TRUE(closeTheBox());
  ASSERT_TRUE(player.tapPicture("Image/Button/back_btn.png"));
  ASSERT_TRUE(player.waitFor([&] { return hub().subScreen(SubScreen::AirportVC) == nullptr; }));

  ASSERT_TRUE(markRoute(kManchester, kClassifyCargo));
  ASSERT_TRUE(player.tapCaption("Open Route"));
  ASSERT_TRUE(stepShown(SubScreen::SelectPlanes));
  ASSERT_TRUE(player.tapPicture("Image/Route/check_btn.png"));
  player.play(0.2f);
  ASSERT_TRUE(player.tapPicture("Image/Button/next_btn.png"));
  ASSERT_TRUE(stepShown(SubScreen::OpenRoute));
  ASSERT_TRUE(player.tapPicture("Image/Button/next_btn.png"));
  if (boxIs(MSG_MORE_FLIGHTS_POSSIBLE)) {
    ASSERT_TRUE(closeTheBox());
  }
  ASSERT_TRUE(boxIs(MSG_CONFIRM_OPEN_ROUTE));
  ASSERT_TRUE(confirm());
  ASSERT_TRUE(stepShown(SubScreen::EndMakeRoute));
  player.play(4);
  ASSERT_TRUE(player.tapCaption("OK"));
  ASSERT_TRUE(player.waitFor([&] { return hub().subScreen(SubScreen::EndMakeRoute) == nullptr; }));
  ASSERT_EQ(global().routeCount[0], 1);
  EXPECT_EQ(global().routes[0][0].classify, kClassifyCargo);
  EXPECT_EQ(global().planes[0][2].routeId, global().routes[0][0].id);
  expectClientHoldsWhatServerHolds(p);
}

}  // namespace
}  // namespace vantorra::test
