// A new airline plays its whole tutorial by touch, in English and in Japanese: it touches only
// where the pointer points, the panel's Next where the step only tells, and what the step leaves
// to its choice (the aircraft, the destination, the number of slots and facilities, the route's
// aircraft, service and meal, the notices of work done). It opens its first route, takes the
// tutorial's credits once, and a later login finds the tutorial done.
#include <cmath>

#include "JourneyFixture.h"
#include "airports/AirportVC.h"
#include "airports/OfficeVC.h"
#include "airports/SlotVC.h"
#include "core/rules/TableLookups.h"
#include "core/state/MessageIds.h"
#include "core/text/Translate.h"
#include "engine/Label.h"
#include "engine/MenuItemSprite.h"
#include "engine/Sprite.h"
#include "engine/UserDefault.h"
#include "fleet/BuyPlane.h"
#include "fleet/OrderPlane.h"
#include "main/GameMain.h"
#include "main/GameMainV.h"
#include "main/MapGeometry.h"
#include "main/TurnOver.h"
#include "main/TutorialVC.h"
#include "routes/EndMakeRoute.h"
#include "routes/MakeRoute.h"
#include "routes/OpenRoute.h"
#include "routes/SelectPlanes.h"
#include "routes/SelectService.h"

namespace vantorra::test {
namespace {

constexpr char kNextPicture[] = "Image/Tutorial/tutorial_next_btn.png";
constexpr char kPlus[] = "Image/Button/+_btn.png";
constexpr char kCheckBox[] = "Image/Route/check_btn.png";
constexpr int kLastStep = 45;
constexpr int kTutorialCredits = 10;

struct Language {
  int index;
  const char* name;
  // Step 44 goes on by the route opened screen's OK or by the panel's Next, which its text asks
  // for; the other is touched at step 45 and changes nothing.
  bool nextBeforeOk;
};

class TutorialJourney : public JourneyFixture, public ::testing::WithParamInterface<Language> {
 protected:
  TutorialJourney() : JourneyFixture(Start::kNotStarted) {}

  const Global& g() { return global(); }
  GameMain& hub() { return *root->gameMain(); }
  int step() { return global().tutorialStep; }

  // The game in the player's language, logged in by the title's own captions.
  void startInTheLanguage() {
    UserDefault::instance().setInt("CHECK_LANGUAGE", GetParam().index);
    ASSERT_TRUE(launch());
    ASSERT_EQ(global().language, GetParam().index);
    ASSERT_TRUE(player.waitFor([&] { return player.caption(tr("LOGIN")) != nullptr; }));
    player.play(1);
    ASSERT_TRUE(player.type(tr("User ID"), p.id));
    ASSERT_TRUE(player.type(tr("Password"), p.password));
    ASSERT_TRUE(player.tapCaption(tr("LOGIN")));
    ASSERT_TRUE(
        player.waitFor([&] { return root->dateTimerRunning() && !root->downloadRunning(); }, 60));
    if (TurnOver* card = root->turnOver()) {
      player.play(1);
      ASSERT_TRUE(player.tap(card->titleLabel));
      ASSERT_TRUE(player.waitFor([&] { return root->turnOver() == nullptr; }));
    }
  }

  bool reaches(int wanted, double seconds = 20) {
    return player.waitFor([&] { return step() == wanted; }, seconds);
  }

  // Where the pointer's tip is: it stands one pointer's width from its target, away from the
  // way it points.
  Vec2 pointerTarget() {
    const Node& pointer = *hub().tutorialPointer();
    const float angle = hub().pointerAngle();
    const float reach = static_cast<float>(g().tutorialPointerOffsetX);
    return pointer.position() + Vec2(-reach * std::cos(angle), reach * std::sin(angle));
  }

  // The step's target, touched once the pointer shows and the screens under it have settled.
  void touchWhereThePointerPoints() {
    const int now = step();
    ASSERT_TRUE(player.waitFor([&] { return hub().tutorialPointer()->isVisible(); }))
        << "no pointer at step " << now;
    player.play(0.8f);
    ASSERT_TRUE(player.tapAt(pointerTarget())) << "step " << now;
    player.play(0.3f);
  }
  void touchNext() {
    const int now = step();
    player.play(0.3f);
    ASSERT_TRUE(player.tapPicture(kNextPicture)) << "step " << now;
    ASSERT_TRUE(reaches(now + 1));
  }
  // The notice that work is done: a tap on it.
  void closeTheNotice(int id) {
    ASSERT_EQ(boxNow(), id) << "step " << step();
    ASSERT_TRUE(closeTheBox());
  }

  // A city on screen: where the map draws it.
  Vec2 cityOnScreen(int city) {
    const MapView view{g().mapScale, g().mapCenter};
    for (Vec2 at : screenCopies(cityMapPoint(g().cities[city]), view))
      if (isOnScreen(at)) return at;
    return Vec2(-1, -1);
  }
  // The map has come to rest after a step's zoom, which starts a moment after the step.
  void mapAtRest() {
    player.play(1.5f);
    ASSERT_TRUE(player.waitFor([&] { return !g().mapZooming; }));
    player.play(0.5f);
  }
  void touchCity(int city) {
    ASSERT_NO_FATAL_FAILURE(mapAtRest());
    const Vec2 at = cityOnScreen(city);
    ASSERT_TRUE(isOnScreen(at)) << "city " << city << " is off the screen";
    ASSERT_TRUE(player.tapAt(at));
    player.play(0.3f);
  }
  // The nearest city on screen that the tutorial takes as the first route's other end.
  int aDestinationOnScreen() {
    const int hubCity = g().hubCities[0];
    const Vec2 from = cityOnScreen(hubCity);
    int best = -1;
    float nearest = 1e9f;
    for (int c = 0; c < static_cast<int>(kCityCount); ++c) {
      const AirportRecord& place = g().airports[c * kPlacesPerCity];
      const int km = getDistance(global(), hubCity, c);
      if (g().cities[c].hasAirport != 1 || km < 150 || km >= g().planes[0][0].range ||
          place.slotCapacity - place.slotsTaken <= 9)
        continue;
      const Vec2 at = cityOnScreen(c);
      // Clear of the bottom bar, the status bar and the panel's corner.
      if (!isOnScreen(at) || at.y < 120 || at.y > 520 || at.x < 60 || at.x > 1076) continue;
      const float d = std::hypot(at.x - from.x, at.y - from.y);
      if (d > 60 && d < nearest) {
        nearest = d;
        best = c;
      }
    }
    return best;
  }

  AirportVC* airport() { return hub().subScreen<AirportVC>(SubScreen::AirportVC); }

  void playTheTutorial() {
    ASSERT_TRUE(g().tutorialMode);
    ASSERT_EQ(step(), 0);
    EXPECT_EQ(hub().tutorialVC()->textLabel()->string().substr(0, 12),
              g().tutorialTexts[0].substr(0, 12))
        << "the welcome in the player's language";
    EXPECT_TRUE(player.picture("Image/Tutorial/tutorial_bg1.png") != nullptr);
    for (int s = 0; s < 6; ++s) ASSERT_NO_FATAL_FAILURE(touchNext());

    // The first aircraft: the order item, BUY, then a passenger model of the player's choice.
    ASSERT_NO_FATAL_FAILURE(touchWhereThePointerPoints());
    ASSERT_TRUE(reaches(7)) << "the order screen opens";
    ASSERT_NO_FATAL_FAILURE(touchWhereThePointerPoints());
    ASSERT_TRUE(reaches(8)) << "the catalogue opens";
    ASSERT_NO_FATAL_FAILURE(touchNext());
    BuyPlane* catalogue = OrderPlane::running()->buyPlane();
    ASSERT_NE(catalogue, nullptr);
    ASSERT_TRUE(player.tap(catalogue->familyButtons[0]));
    player.play(0.5f);
    ASSERT_TRUE(player.tap(catalogue->modelButtons[0]));
    player.play(0.3f);
    EXPECT_EQ(g().aircraftModelNames[g().selectedModel], "B707-120");
    ASSERT_TRUE(player.tap(catalogue->buyButton));
    ASSERT_TRUE(reaches(10)) << "the class screen opens";
    ASSERT_NO_FATAL_FAILURE(touchWhereThePointerPoints());
    ASSERT_TRUE(reaches(11)) << "the seat screen opens";
    ASSERT_NO_FATAL_FAILURE(touchNext());
    ASSERT_NO_FATAL_FAILURE(touchWhereThePointerPoints());
    ASSERT_TRUE(reaches(13)) << "the upgrade centre opens";
    ASSERT_NO_FATAL_FAILURE(touchWhereThePointerPoints());
    ASSERT_TRUE(reaches(14)) << "the order's confirmation opens";
    ASSERT_NO_FATAL_FAILURE(touchWhereThePointerPoints());
    ASSERT_TRUE(reaches(15)) << "the urgent order asks";
    ASSERT_EQ(boxNow(), MSG_CONFIRM_URGENT_DELIVERY);
    ASSERT_NO_FATAL_FAILURE(touchWhereThePointerPoints());
    ASSERT_NO_FATAL_FAILURE(closeTheNotice(MSG_PLANE_DELIVERED));
    ASSERT_TRUE(reaches(16));
    ASSERT_EQ(g().planeCount[0], 1);
    ASSERT_NO_FATAL_FAILURE(touchWhereThePointerPoints());
    ASSERT_TRUE(reaches(17)) << "Back leaves the order screen";
    EXPECT_EQ(OrderPlane::running(), nullptr);

    // The main airport.
    ASSERT_NO_FATAL_FAILURE(touchCity(g().hubCities[0]));
    ASSERT_TRUE(reaches(18));
    ASSERT_NO_FATAL_FAILURE(touchWhereThePointerPoints());
    ASSERT_TRUE(reaches(19)) << "the main airport opens";
    ASSERT_NE(airport(), nullptr);
    ASSERT_NO_FATAL_FAILURE(touchNext());
    ASSERT_NO_FATAL_FAILURE(touchNext());
    ASSERT_NO_FATAL_FAILURE(touchWhereThePointerPoints());
    ASSERT_TRUE(reaches(22)) << "Back leaves the airport";

    // The destination, the player's choice among the cities the tutorial takes.
    const int destination = aDestinationOnScreen();
    ASSERT_GE(destination, 0) << "no destination on screen";
    destination_ = destination;
    ASSERT_NO_FATAL_FAILURE(touchCity(destination));
    ASSERT_TRUE(reaches(23));
    EXPECT_EQ(g().tutorialCity, destination);
    ASSERT_NO_FATAL_FAILURE(touchWhereThePointerPoints());
    ASSERT_TRUE(reaches(24)) << "the destination's airport opens";
    ASSERT_NO_FATAL_FAILURE(touchNext());

    // Ten slots, urgently; a counter; an office.
    ASSERT_NO_FATAL_FAILURE(touchWhereThePointerPoints());
    ASSERT_TRUE(reaches(26)) << "the slot panel opens";
    player.play(0.5f);
    ASSERT_TRUE(taps(kPlus, 10));
    ASSERT_EQ(g().requestCount, 10);
    ASSERT_NO_FATAL_FAILURE(touchWhereThePointerPoints());
    // Each box the urgent request asks (the urgency, the credits it costs) holds the step and
    // points at its OK.
    for (int asked = 0; asked < 3 && step() == 26; ++asked) {
      if (!player.waitFor([&] { return sceneMessageBox() != nullptr || step() == 27; })) break;
      if (!sceneMessageBox()) break;
      const int id = boxNow();
      EXPECT_TRUE(id == MSG_CONFIRM_URGENT_SLOT || id == MSG_CONFIRM_CREDIT_COST) << id;
      ASSERT_EQ(step(), 26) << "the box holds the step";
      ASSERT_NO_FATAL_FAILURE(touchWhereThePointerPoints());
    }
    ASSERT_TRUE(reaches(27)) << "the request is taken";
    ASSERT_NO_FATAL_FAILURE(closeTheNotice(MSG_SLOT_REQUEST_APPROVED));
    ASSERT_TRUE(reaches(28));
    for (int facility : {29, 31}) {
      ASSERT_NO_FATAL_FAILURE(touchWhereThePointerPoints());
      ASSERT_TRUE(reaches(facility)) << "the facility's panel opens";
      player.play(0.5f);
      ASSERT_TRUE(taps(kPlus, 1));
      ASSERT_NO_FATAL_FAILURE(touchWhereThePointerPoints());
      // The request is told as submitted.
      ASSERT_EQ(boxNow(), MSG_REQUEST_SUBMITTED);
      ASSERT_TRUE(closeTheBox());
      ASSERT_TRUE(reaches(facility + 1)) << "the facility is requested";
    }
    const AirportPresence& there = g().myAirports[destination][0];
    EXPECT_EQ(there.slotsHeld, 10);
    EXPECT_EQ(there.counters, 1);
    EXPECT_EQ(there.offices, 1);
    ASSERT_NO_FATAL_FAILURE(touchWhereThePointerPoints());
    ASSERT_TRUE(reaches(33)) << "Back leaves the airport";

    // The route between the two: the hub marked, then the destination, then the passenger class.
    ASSERT_NO_FATAL_FAILURE(touchCity(g().hubCities[0]));
    ASSERT_TRUE(reaches(34));
    ASSERT_NO_FATAL_FAILURE(touchWhereThePointerPoints());
    ASSERT_TRUE(reaches(35));
    ASSERT_NO_FATAL_FAILURE(touchCity(destination));
    ASSERT_TRUE(reaches(36));
    ASSERT_NO_FATAL_FAILURE(touchWhereThePointerPoints());
    ASSERT_TRUE(reaches(37));
    EXPECT_EQ(g().routeCities[0], g().hubCities[0]);
    EXPECT_EQ(g().routeCities[1], destination);
    ASSERT_NO_FATAL_FAILURE(touchWhereThePointerPoints());
    EXPECT_EQ(g().classifyMode, 0) << "the passenger icon was touched";
    ASSERT_NO_FATAL_FAILURE(openTheRoute());
    ASSERT_NO_FATAL_FAILURE(theLastSteps());
  }

  // The route-opening screens, each holding the player to the way forward.
  void openTheRoute() {
    ASSERT_TRUE(reaches(38)) << "the route overview opens";
    auto* overview = hub().subScreen<MakeRoute>(SubScreen::MakeRoute);
    ASSERT_NE(overview, nullptr);
    ASSERT_TRUE(player.waitFor([&] { return overview->pendingRequests() == 0; }));
    EXPECT_FALSE(overview->backButton->isEnabled());
    EXPECT_FALSE(overview->competitorButton->isEnabled());
    for (MenuItemSprite* icon : overview->icons) EXPECT_FALSE(icon->isEnabled());
    ASSERT_NO_FATAL_FAILURE(touchWhereThePointerPoints());

    ASSERT_TRUE(reaches(39)) << "the aircraft choice opens";
    auto* planes = hub().subScreen<SelectPlanes>(SubScreen::SelectPlanes);
    ASSERT_NE(planes, nullptr);
    player.play(0.5f);
    // The first aircraft, by its box; the aircraft's details shown do not give back what the
    // step holds.
    ASSERT_TRUE(player.tapPicture(kCheckBox));
    player.play(0.3f);
    ASSERT_EQ(g().routePlaneCount, 1);
    EXPECT_FALSE(planes->cancelButton->isEnabled());
    EXPECT_FALSE(planes->renovationButton->isEnabled());
    EXPECT_FALSE(planes->upgradeButton->isEnabled());
    ASSERT_NO_FATAL_FAILURE(touchWhereThePointerPoints());

    ASSERT_TRUE(reaches(40)) << "the schedule and fares open";
    auto* fares = hub().subScreen<OpenRoute>(SubScreen::OpenRoute);
    ASSERT_NE(fares, nullptr);
    EXPECT_FALSE(fares->backButton->isEnabled());
    EXPECT_FALSE(fares->cancelButton->isEnabled());
    ASSERT_NO_FATAL_FAILURE(touchWhereThePointerPoints());
    // The aircraft could fly more than ten slots allow: the notice says so and is closed.
    ASSERT_TRUE(player.waitFor([&] { return step() == 41 || sceneMessageBox() != nullptr; }));
    if (step() == 40) {
      ASSERT_EQ(boxNow(), MSG_MORE_FLIGHTS_POSSIBLE);
      ASSERT_TRUE(closeTheBox());
    }

    ASSERT_TRUE(reaches(41)) << "the cabin service opens";
    auto* service = hub().subScreen<SelectService>(SubScreen::SelectService);
    ASSERT_NE(service, nullptr);
    EXPECT_FALSE(service->backButton->isEnabled());
    EXPECT_FALSE(service->cancelButton->isEnabled());
    player.play(0.5f);
    // A service of the strip, and a meal. The panel lies over the meals: folded, it shows them,
    // and it steps aside while the chooser is open.
    ASSERT_TRUE(player.tapPicture("Image/Route/service1_btn_dn.png"));
    player.play(0.3f);
    ASSERT_TRUE(player.tap(hub().tutorialVC()->miniButton()));
    player.play(0.3f);
    EXPECT_FALSE(g().tutorialPanelExpanded);
    ASSERT_TRUE(player.tap(service->mealButtons[0]));
    ASSERT_TRUE(player.waitFor([&] { return !hub().tutorialVC()->isVisible(); }))
        << "the panel hides while the meals are chosen";
    player.play(0.5f);
    ASSERT_TRUE(player.tapPicture("Image/Route/meal_3.png"));
    ASSERT_TRUE(player.waitFor([&] { return hub().tutorialVC()->isVisible(); }));
    player.play(0.5f);
    ASSERT_NO_FATAL_FAILURE(touchWhereThePointerPoints());

    ASSERT_TRUE(reaches(42)) << "the route's opening is asked";
    ASSERT_EQ(boxNow(), MSG_CONFIRM_OPEN_ROUTE);
    EXPECT_FALSE(sceneMessageBox()->cancelButton()->isEnabled());
    ASSERT_NO_FATAL_FAILURE(touchWhereThePointerPoints());
    ASSERT_TRUE(reaches(44)) << "the route is opened";
    ASSERT_NE(hub().subScreen(SubScreen::EndMakeRoute), nullptr);
    ASSERT_EQ(g().routeCount[0], 1);
    const RouteRecord& route = g().routes[0][0];
    EXPECT_EQ(route.city1, destination_);
    EXPECT_EQ(route.cabinService, 0b10);
    EXPECT_EQ(route.meal >> 25, 3) << "a sandwich at the first meal";
  }

  // The route opened, its OK, and the last word: the tutorial ends with its credits.
  void theLastSteps() {
    auto* opened = hub().subScreen<EndMakeRoute>(SubScreen::EndMakeRoute);
    ASSERT_NE(opened, nullptr);
    player.play(4);
    if (GetParam().nextBeforeOk) {
      ASSERT_NO_FATAL_FAILURE(touchNext());
      ASSERT_TRUE(player.tap(opened->okButton));
      player.play(0.5f);
      EXPECT_EQ(step(), kLastStep) << "the OK goes on only from step 44";
    } else {
      ASSERT_TRUE(player.tap(opened->okButton));
      ASSERT_TRUE(reaches(kLastStep)) << "the route opened screen's OK";
    }
    EXPECT_EQ(hub().subScreen(SubScreen::EndMakeRoute), nullptr);
    const std::int32_t credits = g().credits;
    ASSERT_NO_FATAL_FAILURE(touchNext());
    EXPECT_FALSE(g().tutorialMode);
    EXPECT_EQ(g().credits, credits + kTutorialCredits);
    ASSERT_NO_FATAL_FAILURE(closeTheNotice(MSG_TUTORIAL_BONUS));
    EXPECT_EQ(hub().tutorialVC(), nullptr);
    EXPECT_FALSE(hub().tutorialPointer()->isVisible());
    EXPECT_TRUE(g().mapInputEnabled);
    // What the tutorial held is the player's again.
    EXPECT_TRUE(hub().reportButton()->isEnabled());
    EXPECT_TRUE(hub().settingButton()->isEnabled());
    EXPECT_TRUE(hub().worldMap()->goAirportButton->isEnabled());
    EXPECT_TRUE(hub().worldMap()->markingButton->isEnabled());
    EXPECT_TRUE(hub().worldMap()->cargoIcon->isEnabled());
  }

  int destination_ = -1;
  TestPlayer p{.id = "learner",
               .password = "first-flight",
               .nickname = "Learner",
               .company = "Dawn Air",
               .code = "DWN",
               .hub = 397};
};

TEST_P(TutorialJourney, TheWholeTutorialIsPlayedByTouchAndNotShownAgain) {
  StandinClient::join(p);
  ASSERT_NO_FATAL_FAILURE(startInTheLanguage());
  ASSERT_NO_FATAL_FAILURE(playTheTutorial());
  // The server counted the credits when it heard of the end at step 16, the game at the end:
  // once on each side, so that both hold the same.
  ASSERT_TRUE(player.waitFor([&] { return hub().pendingRequests() == 0; }));
  expectClientHoldsWhatServerHolds(p);
  const std::int32_t credits = g().credits;

  // The next login finds no tutorial.
  ASSERT_TRUE(restartTheGame());
  ASSERT_NO_FATAL_FAILURE(startInTheLanguage());
  EXPECT_EQ(g().tutorialDone, 1);
  EXPECT_FALSE(g().tutorialMode);
  EXPECT_EQ(hub().tutorialVC(), nullptr);
  EXPECT_EQ(player.picture("Image/Tutorial/tutorial_bg1.png"), nullptr);
  EXPECT_EQ(g().credits, credits);
  expectClientHoldsWhatServerHolds(p);
}

INSTANTIATE_TEST_SUITE_P(Languages, TutorialJourney,
                         ::testing::Values(Language{0, "English", false},
                                           Language{5, "Japanese", true}),
                         [](const ::testing::TestParamInfo<Language>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace vantorra::test
