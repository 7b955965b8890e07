// The channel and main-hub choices of a new player, filled from replies as the servers send them.
#include <string>
#include <vector>

#include "ShotCatalogue.h"
#include "account/SelectChannel.h"
#include "account/SelectMainHub.h"
#include "core/state/Global.h"
#include "core/state/WorldData.h"
#include "core/text/TextTables.h"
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

std::shared_ptr<Scene> mainHub() {
  useShotLanguage();
  Global& g = Global::sharedGlobal();
  DataInit(g);
  fillTextTables(g);
  auto scene = Scene::create();
  auto screen = SelectMainHub::create();
  forgetRequests(*screen);
  answer(*screen, SelectMainHub::kFiguresTag, cityFigures());
  scene->addChild(screen);
  return scene;
}

const ShotRegistrar kShots[] = {
    ShotRegistrar{Shot{"SelectChannel", channels}},
    ShotRegistrar{Shot{"SelectMainHub", mainHub}},
};

}  // namespace
}  // namespace vantorra
