// The channel and main-hub choices of a new player, filled from replies as the servers send them.
#include <algorithm>
#include <string>
#include <vector>

#include "ShotCatalogue.h"
#include "account/SelectChannel.h"
#include "account/SelectMainHub.h"
#include "core/state/Global.h"
#include "core/state/WorldData.h"
#include "core/text/TextTables.h"
#include "core/ui/CustomScrollView.h"
#include "engine/HttpClient.h"
#include "engine/Scene.h"

namespace vantorra {
namespace {

// The screens ask the servers as soon as they are built; a shot answers in their place and
// drops the requests themselves.
void forgetRequests(ServerRequester& screen) {
  HttpClient::instance().cancelAll();
  screen.showConnectingVC(0);
}

void answer(ServerRequester& screen, int tag, const std::string& reply) {
  screen.requestTag = tag;
  screen.responseFromServer(reply);
  forgetRequests(screen);
}

std::shared_ptr<Scene> channels() {
  useShotLanguage();
  Global& g = Global::sharedGlobal();
  g.serverCount = 2;
  g.serverIndex = 0;
  auto scene = Scene::create();
  auto screen = SelectChannel::create();
  forgetRequests(*screen);
  answer(*screen, SelectChannel::kChannelListTag,
         "4` 1` 1284` 744` 2` 962` 748` 5` 310` 752` 7` 58` 755` get_channel_info_ok");
  answer(*screen, SelectChannel::kChannelListTag,
         "3` 1001` 1530` 741` 1002` 1103` 746` 1004` 215` 754` get_channel_info_ok");
  scene->addChild(screen);
  return scene;
}

// Every city with its airport in service, the busier ones with more players.
std::string cityFigures() {
  std::string reply = "0";
  for (int city = 0; city < 460; ++city) {
    int players = (city * 37) % 90 + (city % 7 == 0 ? 200 : 12);
    reply += "` 1` " + std::to_string(1.5 + (city % 9) * 0.75) + "` " +
             std::to_string(1 + (city % 5) * 0.9) + "` " + std::to_string(2.0 + (city % 4)) + "` " +
             std::to_string(players);
  }
  return reply + "` load_ok";
}

// The choice opening on a city, as after the login state was reset (New York) or as a player
// left it.
std::shared_ptr<SelectMainHub> mainHubOn(Scene& scene, const std::string& cityName) {
  useShotLanguage();
  Global& g = Global::sharedGlobal();
  DataInit(g);
  fillTextTables(g);
  auto found = std::find(g.cityNames.begin(), g.cityNames.end(), cityName);
  if (found != g.cityNames.end())
    g.hubCities[0] = static_cast<std::int32_t>(found - g.cityNames.begin());
  auto screen = SelectMainHub::create();
  forgetRequests(*screen);
  answer(*screen, SelectMainHub::kFiguresTag, cityFigures());
  scene.addChild(screen);
  return screen;
}

std::shared_ptr<Scene> mainHub() {
  auto scene = Scene::create();
  mainHubOn(*scene, "New York");
  return scene;
}

// The longest country name of all, its row scrolled into view.
std::shared_ptr<Scene> mainHubLongNames() {
  auto scene = Scene::create();
  auto screen = mainHubOn(*scene, "Kinshasa");
  CustomScrollView* list = screen->lists[SelectMainHub::kCountryList];
  const int rank = screen->order.countryRank(screen->chosenCountry);
  const float top = list->viewSize().height - list->container()->contentSize().height;
  list->setContentOffset(Vec2(0, std::min(0.0f, top + SelectMainHub::kRowHeight * rank)));
  return scene;
}

// A city of the far north: the marker's card hangs below it, clear of the heading band.
std::shared_ptr<Scene> mainHubNorth() {
  auto scene = Scene::create();
  mainHubOn(*scene, "Oslo");
  return scene;
}

const ShotRegistrar kShots[] = {
    ShotRegistrar{Shot{"SelectChannel", channels}},
    ShotRegistrar{Shot{"SelectMainHub", mainHub}},
    ShotRegistrar{Shot{"SelectMainHub-long", mainHubLongNames}},
    ShotRegistrar{Shot{"SelectMainHub-north", mainHubNorth}},
};

}  // namespace
}  // namespace vantorra
