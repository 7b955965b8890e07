#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "account/CompanyRegister.h"
#include "account/HubChoice.h"
#include "account/SelectMainHub.h"
#include "core/protocol/UserData.h"
#include "core/state/MessageIds.h"
#include "core/state/WorldData.h"
#include "core/ui/CustomScrollView.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/MenuItemSprite.h"
#include "engine/Sprite.h"
#include "support/RootFixture.h"

namespace vantorra {
namespace {

constexpr char kFiguresPath[] = "RU_Dodove/initial_set/get_city_info.php";
constexpr char kChoicePath[] = "RU_Dodove/initial_set/set_main_city.php";
constexpr char kTurnover[] = "Sorry. Now the turn over process is on going.";

// A figures reply for every city: each with an airport in service, levels 2 and 1, and as many
// players as its index.
std::string allFigures() {
  std::string reply = "0";
  for (std::size_t city = 0; city < kCityCount; ++city)
    reply += "` 1` 1` 0.5` 2` " + std::to_string(city);
  return reply + "` load_ok";
}

TEST(HubChoiceTest, ReadsFiguresAsFarAsTheReplyGoes) {
  auto figures = readCityFigures("x` 1` 1.5` 2` 3.3` 12` 0` 9` 9` 9` 3` 1` 1` load_ok");
  ASSERT_TRUE(figures);
  ASSERT_EQ(figures->size(), 2u) << "the third entry is not whole";
  // 1.5 x 3.3 is 4.95 in single precision; 2 x 3.3 is 6.6.
  EXPECT_EQ((*figures)[0], (CityFigures{1, 4, 6, 12}));
  EXPECT_EQ((*figures)[1], (CityFigures{0, 81, 81, 3}));
  EXPECT_FALSE(readCityFigures("x` 1` 1.5` 2` 3.3` 12` load_failed"));
  EXPECT_EQ(cityLevel(1e30f, 1e10f), 0) << "past the integer's range";

  auto held = std::make_unique<Global>();
  held->cities[5].userCount = 77;
  applyCityFigures(*held, *figures);
  EXPECT_EQ(held->cities[0].businessLevel, 4);
  EXPECT_EQ(held->cities[5].userCount, 77) << "cities the reply does not reach keep their data";
}

TEST(HubChoiceTest, RanksByNameAndLeavesOutWhatCannotBeAHub) {
  auto g = std::make_unique<Global>();
  // Area 2: countries 10 "Peru" and 11 "Chile"; area 3: country 12 "Fiji", whose only city has
  // no airport in service.
  g->countryAreas[10] = 2;
  g->countryAreas[11] = 2;
  g->countryAreas[12] = 3;
  g->countryNames[10] = "Peru";
  g->countryNames[11] = "Chile";
  g->countryNames[12] = "Fiji";
  struct City {
    int index, country, hasAirport;
    const char* name;
  } cities[] = {{40, 10, 1, "Lima"},     {41, 10, 1, "Cusco"}, {42, 10, 1, "Cusco"},
                {43, 11, 1, "Santiago"}, {44, 11, 2, "Arica"}, {45, 12, 0, "Nadi"}};
  for (const City& c : cities) {
    g->cities[c.index].countryIndex = c.country;
    g->cities[c.index].hasAirport = c.hasAirport;
    g->cityNames[c.index] = c.name;
  }
  HubOrder order = rankHubChoices(*g);
  EXPECT_EQ(order.countries[2], (std::vector<std::int32_t>{11, 10}));
  EXPECT_TRUE(order.countries[3].empty()) << "an area without a hub-eligible city lists nothing";
  EXPECT_EQ(order.cities[10], (std::vector<std::int32_t>{41, 42, 40})) << "equal names keep order";
  EXPECT_EQ(order.cities[11], (std::vector<std::int32_t>{43})) << "only an airport in service";
  EXPECT_EQ(order.countryRank(10), 1);
  EXPECT_EQ(order.cityRank(40), 2);
  EXPECT_EQ(order.cityRank(45), -1);
}

class SelectMainHubTest : public test::RootFixture {
 protected:
  // The main-hub choice as the login opens it for a player with a company and no hub.
  SelectMainHub& openHub() {
    startRoot();
    // The login that leads here takes the title away, and its check at start with it.
    root->showTitleVC(0);
    EXPECT_TRUE(waitFor([&] { return root->title() == nullptr; }));
    // A fresh start holds no figures: the world files do not say which airports are in service.
    for (CityRecord& city : global().cities) city.hasAirport = 0;
    global().userId = "mina";
    global().userPassword = "p&ss w";
    root->loadSelectMainHubVC();
    root->showSelectMainHubVC(1);
    return *root->selectMainHub();
  }
  bool built(SelectMainHub& hub) {
    return waitFor([&] { return hub.listsBuilt && hub.pendingRequests() == 0; });
  }
  // The point of the screen where a list shows a row (from 0 at its top) as it is scrolled.
  Vec2 rowPoint(SelectMainHub& hub, SelectMainHub::ListKind list, int row) {
    CustomScrollView* view = hub.lists[list];
    float contentTop =
        view->position().y + view->contentOffset().y + view->container()->contentSize().height;
    return Vec2(view->position().x + view->viewSize().width / 2,
                contentTop - SelectMainHub::kRowHeight * (row + 0.5f));
  }
  std::string caption(SelectMainHub& hub, int list) { return hub.captions[list]->string(); }
};

// The background is painted for the map the screen plots its cities on: known cities far from
// any coast fall on land and the middle of seas on water, judged against colours taken from the
// background itself.
TEST_F(SelectMainHubTest, TheMapBackgroundPutsCitiesOnLand) {
  const Image background =
      Image::load(std::string(VANTORRA_BUILT_RESOURCES) + "/Image/Background/select_city_bg.jpg");
  ASSERT_EQ(background.width(), 1136);
  ASSERT_EQ(background.height(), 640);
  auto world = std::make_unique<Global>();
  DataInit(*world);

  // Where the screen puts a place, and the background's colour there.
  auto colourAt = [&](const CityRecord& place) {
    Vec2 at = hubMapPosition(place);
    int x = static_cast<int>(std::floor(at.x)), y = 639 - static_cast<int>(std::floor(at.y));
    return background.pixel(x, y);
  };
  auto placeAt = [](double lon, double lat) {
    CityRecord place;
    place.mapX = static_cast<float>((lon + 180) / 360 * 2048);
    place.mapY = static_cast<float>((lat + 90) / 180 * 1024);
    return place;
  };
  auto distance = [](Color4B a, Color4B b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
  };
  // Wide plains and open seas, off the map's grid lines.
  std::vector<Color4B> land, water;
  for (auto [lon, lat] : {std::array{13.0, 23.0},
                          {-58.0, -6.0},
                          {73.0, 62.0},
                          {133.0, -24.0},
                          {-102.0, 57.0},
                          {27.0, 52.0},
                          {113.0, 31.0}})
    land.push_back(colourAt(placeAt(lon, lat)));
  for (auto [lon, lat] :
       {std::array{-142.0, 2.0}, {-22.0, -32.0}, {-47.0, 32.0}, {82.0, -37.0}, {152.0, 12.0}})
    water.push_back(colourAt(placeAt(lon, lat)));
  auto isLand = [&](Color4B c) {
    int toLand = 1 << 30, toWater = 1 << 30;
    for (Color4B r : land) toLand = std::min(toLand, distance(c, r));
    for (Color4B r : water) toWater = std::min(toWater, distance(c, r));
    return toLand < toWater;
  };

  for (const char* name :
       {"Madrid", "Paris", "Berlin", "Moscow", "Denver", "Chicago", "Brasília", "Bogotá", "La Paz",
        "Nairobi", "Kinshasa", "Johannesburg", "Kabul", "Delhi", "Tehran", "Almaty", "Ulaanbaatar",
        "Beijing", "Alice Springs"}) {
    auto found = std::find(world->cityNames.begin(), world->cityNames.end(), name);
    ASSERT_NE(found, world->cityNames.end()) << name;
    const CityRecord& city = world->cities[found - world->cityNames.begin()];
    EXPECT_TRUE(isLand(colourAt(city))) << name;
  }
  // Seas, and both sides of coasts two degrees or so away from them, so that a map a few points
  // out of line fails.
  struct Place {
    const char* name;
    double lon, lat;
    bool land;
  } places[] = {
      {"Gulf of Mexico", -90, 25, false},
      {"Mediterranean", 18, 34, false},
      {"Black Sea", 34, 43.5, false},
      {"Bay of Bengal", 88, 14, false},
      {"Hudson Bay", -85, 60, false},
      {"Sea of Japan", 135, 40, false},
      {"off Portugal", -11.5, 39.5, false},
      {"off Somalia", 53, 10, false},
      {"off Jalisco", -108, 20, false},
      {"off Pernambuco", -33, -8, false},
      {"Great Australian Bight", 135, -37.5, false},
      {"Gulf of Guinea", 3, 3, false},
      {"inland Pernambuco", -37.5, -8.5, true},
      {"inland Senegal", -14.5, 13.5, true},
      {"inland Tanzania", 37, -8, true},
      {"Eyre", 135, -31, true},
      {"inland California", -120, 38, true},
  };
  for (const Place& place : places)
    EXPECT_EQ(isLand(colourAt(placeAt(place.lon, place.lat))), place.land) << place.name;
}

TEST_F(SelectMainHubTest, OpensOnTheHubCityAndRegistersTheChoiceByTouch) {
  server->answer(kFiguresPath, allFigures());
  server->answer(kChoicePath, "set_hub_ok");
  SelectMainHub& hub = openHub();
  EXPECT_FALSE(hub.nextIsLive()) << "inert until the figures are in";
  ASSERT_TRUE(built(hub));
  EXPECT_EQ(server->seen()[0].body, "userid=mina&passwd=p%26ss w");

  // After the login state was reset the hub is city 403, New York.
  Global& g = global();
  const int newYork = 403;
  EXPECT_EQ(hub.chosenCity, newYork);
  EXPECT_EQ(hub.chosenCountry, g.cities[newYork].countryIndex);
  EXPECT_EQ(hub.chosenArea, g.countryAreas[hub.chosenCountry]);
  EXPECT_EQ(caption(hub, SelectMainHub::kCityList), "New York");
  EXPECT_EQ(caption(hub, SelectMainHub::kAreaList), g.areaNames[hub.chosenArea]);
  ASSERT_TRUE(hub.marker->isVisible());
  EXPECT_EQ(hub.marker->position(), hubMapPosition(g.cities[newYork]));
  EXPECT_EQ(hub.markerUsers->string(), "403 Users");
  EXPECT_EQ(hub.markerLevels->string(), "Business:2  Tour:1");
  for (CustomScrollView* list : hub.lists) {
    EXPECT_EQ(list->contentOffset().y,
              list->viewSize().height - list->container()->contentSize().height)
        << "each list opens at its top";
  }
  EXPECT_TRUE(hub.nextIsLive());

  // The second city of the country by touch; a touch that moves 11 points chooses nothing.
  tap(rowPoint(hub, SelectMainHub::kCityList, 1));
  const int second = hub.order.cities[hub.chosenCountry][1];
  EXPECT_EQ(hub.chosenCity, second);
  EXPECT_EQ(g.hubCities[0], second);
  Vec2 first = rowPoint(hub, SelectMainHub::kCityList, 0);
  drag(first, first + Vec2(0, 11));
  frames(10);
  EXPECT_EQ(hub.chosenCity, second);

  // Another area: its first country by name and that country's first city.
  const int area = hub.chosenArea == 1 ? 2 : 1;
  tap(rowPoint(hub, SelectMainHub::kAreaList, area));
  ASSERT_EQ(hub.chosenArea, area);
  const int country = hub.order.countries[area].front();
  const int city = hub.order.cities[country].front();
  EXPECT_EQ(hub.chosenCountry, country);
  EXPECT_EQ(hub.chosenCity, city);
  EXPECT_EQ(g.hubCities[0], city);
  EXPECT_EQ(hub.marker->position(), hubMapPosition(g.cities[city]));
  EXPECT_EQ(caption(hub, SelectMainHub::kCountryList), g.countryNames[country]);

  // A hidden list takes no touches.
  hub.Area();
  EXPECT_FALSE(hub.lists[SelectMainHub::kAreaList]->isVisible());
  tap(rowPoint(hub, SelectMainHub::kAreaList, area == 1 ? 2 : 1));
  EXPECT_EQ(hub.chosenArea, area);
  hub.Area();

  tap(hub.nextButton->position());
  ASSERT_EQ(shownBox(), MSG_CONFIRM_MAIN_HUB);
  g.messageYesHandler();
  ASSERT_EQ(shownBox(), MSG_MAIN_HUB_REGISTERED);
  EXPECT_EQ(server->seen().back().body, "userid=mina&main_city=" + std::to_string(city));
  EXPECT_FALSE(hub.nextIsLive());
  for (CustomScrollView* list : hub.lists) EXPECT_FALSE(list->isVisible());
  for (MenuItemSprite* toggle : hub.toggles) EXPECT_FALSE(toggle->isEnabled());
  Message* notice = sceneMessageBox();
  hub.Next();
  frames(2);
  EXPECT_EQ(sceneMessageBox(), notice) << "Next does nothing once the hub is registered";

  // Closing the notice removes the choice at once and starts the download.
  notice->Quit(nullptr);
  EXPECT_EQ(root->selectMainHub(), nullptr);
  EXPECT_TRUE(root->downloadRunning());
  EXPECT_TRUE(waitFor([&] { return requestsTo(userDataPath(kFirstUserDataTag)) == 1; }));
}

// Each row keeps to one line inside its list, the longest country name of all too: a name that
// wrapped would run into the rows beside it.
TEST_F(SelectMainHubTest, LongNamesShrinkToTheirRow) {
  server->answer(kFiguresPath, allFigures());
  startRoot();
  Global& g = global();
  auto kinshasa = std::find(g.cityNames.begin(), g.cityNames.end(), "Kinshasa");
  ASSERT_NE(kinshasa, g.cityNames.end());
  g.hubCities[0] = static_cast<std::int32_t>(kinshasa - g.cityNames.begin());
  root->loadSelectMainHubVC();
  SelectMainHub& hub = *root->selectMainHub();
  ASSERT_TRUE(built(hub));
  const std::string& country = g.countryNames[hub.chosenCountry];
  EXPECT_EQ(country, "Democratic Republic of the Congo");
  bool listed = false;
  for (CustomScrollView* list : hub.lists) {
    for (const auto& child : list->container()->children()) {
      auto* row = dynamic_cast<Label*>(child.get());
      if (!row) continue;
      listed |= row->string() == country;
      // Laid out on one line (no box to wrap in), and drawn no wider than the list.
      EXPECT_EQ(row->dimensions().width, 0) << row->string();
      EXPECT_LE(row->boundingBox().size.width, list->viewSize().width) << row->string();
    }
  }
  EXPECT_TRUE(listed);
}

// The marker's card stands above its city, or below it where it would reach into the heading
// band; either way the texts stay on the card.
TEST_F(SelectMainHubTest, TheMarkerKeepsClearOfTheHeading) {
  server->answer(kFiguresPath, allFigures());
  SelectMainHub& hub = openHub();
  ASSERT_TRUE(built(hub));
  Global& g = global();
  constexpr float kHeadingBandBottom = 576;
  for (const char* name : {"New York", "Lima", "Paris", "Oslo", "Tromsø"}) {
    auto found = std::find(g.cityNames.begin(), g.cityNames.end(), name);
    ASSERT_NE(found, g.cityNames.end()) << name;
    hub.chosenCity = static_cast<int>(found - g.cityNames.begin());
    hub.chosenCountry = g.cities[hub.chosenCity].countryIndex;
    hub.updateView();
    Rect card = hub.marker->boundingBox();
    EXPECT_LE(card.origin.y + card.size.height, kHeadingBandBottom) << name;
    // The pointer's tip is on the city; the card, 24 to 84 points away from it, holds the texts.
    const Vec2 tip = hub.marker->position();
    EXPECT_EQ(tip, hubMapPosition(g.cities[hub.chosenCity])) << name;
    const float away = hub.marker->isFlippedY() ? -1 : 1;
    for (Label* text : {hub.markerUsers, hub.markerLevels}) {
      float fromTip = (card.origin.y + text->position().y - tip.y) * away;
      EXPECT_TRUE(fromTip > 30 && fromTip < 78) << name << " " << fromTip;
    }
  }
}

TEST_F(SelectMainHubTest, TheCompanyNoticeLeadsHereAndBackLeadsToTheCompany) {
  server->answer(kFiguresPath, allFigures());
  startRoot();
  root->loadCompanyRegisterVC();
  root->showCompanyRegisterVC(1);
  showMessageBox(BOX_NOTICE, MSG_COMPANY_REGISTERED);
  sceneMessageBox()->Quit(nullptr);
  ASSERT_NE(root->selectMainHub(), nullptr);
  EXPECT_TRUE(built(*root->selectMainHub()));
  EXPECT_TRUE(waitFor([&] { return root->companyRegister() == nullptr; }));

  root->BackSelectMainHub();
  EXPECT_EQ(root->selectMainHub(), nullptr) << "removed at once";
  EXPECT_NE(root->companyRegister(), nullptr);
}

struct FiguresFailure {
  const char* name;
  const char* reply;  // null: the request fails
  int alert;
};

class FiguresFailureTest : public SelectMainHubTest,
                           public ::testing::WithParamInterface<FiguresFailure> {};

// A new player holds no figures of its own: a refused or failed figures request leaves nothing to
// choose. The lists stay empty and harmless, Next stays inert, and closing the alert asks again.
TEST_P(FiguresFailureTest, AsksAgainWhenItsAlertCloses) {
  const FiguresFailure& c = GetParam();
  if (c.reply) server->answer(kFiguresPath, c.reply);
  SelectMainHub& hub = openHub();
  ASSERT_EQ(shownBox(), c.alert);
  EXPECT_EQ(hub.listsBuilt, c.reply != nullptr);
  EXPECT_FALSE(hub.nextIsLive());
  EXPECT_FALSE(hub.nextButton->isEnabled());
  EXPECT_FALSE(hub.marker->isVisible());
  // Touches on the lists, empty or not built, choose nothing.
  hub.touchCountry(rowPoint(hub, SelectMainHub::kCountryList, 0));
  hub.touchCity(rowPoint(hub, SelectMainHub::kCityList, 0));
  hub.touchArea(rowPoint(hub, SelectMainHub::kAreaList, 4));
  hub.Next();
  EXPECT_FALSE(hub.nextIsLive());
  EXPECT_EQ(global().hubCities[0], 403);

  server->answer(kFiguresPath, allFigures());
  sceneMessageBox()->Quit(nullptr);
  ASSERT_TRUE(waitFor([&] { return hub.nextIsLive(); }));
  EXPECT_EQ(requestsTo(kFiguresPath), 2u);
  EXPECT_EQ(sceneMessageBox(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Failures, FiguresFailureTest,
    ::testing::Values(FiguresFailure{"NoAnswer", nullptr, MSG_CONNECTION_FAILED},
                      FiguresFailure{"Turnover", kTurnover, MSG_TURNOVER_RUNNING},
                      FiguresFailure{"Refused", "database busy", MSG_COMMUNICATION_ERROR}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SelectMainHubTest, ARefusalWithFiguresAtHandLeavesTheChoiceOpen) {
  server->answer(kFiguresPath, kTurnover);
  startRoot();
  root->showTitleVC(0);
  ASSERT_TRUE(waitFor([&] { return root->title() == nullptr; }));
  // The figures of an earlier download.
  for (CityRecord& city : global().cities) city.hasAirport = 1;
  root->loadSelectMainHubVC();
  SelectMainHub& hub = *root->selectMainHub();
  ASSERT_EQ(shownBox(), MSG_TURNOVER_RUNNING);
  EXPECT_TRUE(hub.nextIsLive());
  sceneMessageBox()->Quit(nullptr);
  runFor(0.5f);
  EXPECT_EQ(requestsTo(kFiguresPath), 1u) << "nothing to ask again for";

  struct Case {
    const char* reply;
    int alert;
  } refusals[] = {{kTurnover, MSG_TURNOVER_RUNNING}, {"no_city", MSG_COMMUNICATION_ERROR}};
  for (const Case& c : refusals) {
    server->answer(kChoicePath, c.reply);
    hub.Next();
    global().messageYesHandler();
    EXPECT_EQ(shownBox(), c.alert) << c.reply;
    showMessageVC(false, false);
    EXPECT_TRUE(hub.nextIsLive());
    EXPECT_TRUE(hub.lists[SelectMainHub::kCityList]->isVisible());
  }
}

struct LoginOpening {
  const char* name;
  const char* login;
  bool channelChoice;  // else the main-hub choice
};

class LoginOpeningTest : public SelectMainHubTest,
                         public ::testing::WithParamInterface<LoginOpening> {};

TEST_P(LoginOpeningTest, TheLoginAnswerOpensItsChoice) {
  const LoginOpening& c = GetParam();
  const char* channels = "RU_Dodove/initial_set/channel_info_2.php";
  server->answer("RU_Dodove/login/check_version_2.php", "1.0.0` 0");
  server->answer("RU_Dodove/login/check_server.php", "1` 0` check_server_ok");
  server->answer("RU_Dodove/login/check_login_2.php", c.login);
  server->answer(kFiguresPath, allFigures());
  server->answer(channels, "0` get_channel_info_ok");
  startRoot();
  root->RequestLogin(0, LoginForm{"mina", "runway88"});
  ASSERT_TRUE(waitFor([&] { return requestsTo(c.channelChoice ? channels : kFiguresPath) == 1; }));
  EXPECT_EQ(root->selectChannel() != nullptr, c.channelChoice);
  EXPECT_EQ(root->selectMainHub() != nullptr, !c.channelChoice);
  EXPECT_EQ(server->seen().back().body, c.channelChoice ? "" : "userid=mina&passwd=runway88");
}

INSTANTIATE_TEST_SUITE_P(Logins, LoginOpeningTest,
                         ::testing::Values(LoginOpening{"NoChannel", "-1` login_ok", true},
                                           LoginOpening{"NoHub", "5` login_ok_ch_co", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vantorra
