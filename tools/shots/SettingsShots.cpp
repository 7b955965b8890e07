// The hub's setting panels, the help panel and the credit screen over the map, each as a player
// finds it.
#include <memory>
#include <string>

#include "ShotCatalogue.h"
#include "ShotMap.h"
#include "account/ChangeNickName.h"
#include "account/ChangePassword.h"
#include "account/ChangeUserInfo.h"
#include "account/ChannelInfo.h"
#include "account/Help.h"
#include "account/InAppVC.h"
#include "account/MoreGames.h"
#include "account/Option.h"
#include "core/state/Global.h"
#include "engine/Scene.h"
#include "engine/SpriteFrameCache.h"
#include "main/Money.h"

namespace vantorra {
namespace {

// Refills the shared Global before a panel is created, so a value that an earlier shot changed,
// such as the map style 2 of options(), is put back. A field that is not listed here keeps
// whatever the shots before it left there.
Global& player() {
  Global& g = useShotWorld();
  SpriteFrameCache::instance().addSpriteFramesWithFile("Image/Logo/logo.plist");
  g.viewedCompany = 0;
  g.channel = 12;
  g.userId = "mina_k";
  g.nickname = "Mina";
  g.companyNames = {"Skyline Air", "Nordic Jet"};
  g.companyCodes = {"SKY", "NRJ"};
  g.logoIds = {7, 42};
  g.cash = 2'345'678;
  g.credits = 86;
  g.exchangeableCredits = 14;
  g.companyValue = {18'345'678, 7'654'321};
  g.currentTurn = 163;
  g.endTurn = 600;
  g.serverNow = 20240612205900;
  g.nextTurnTime = 20240612221500;
  g.mapStyle = 0;
  return g;
}

// The map and the status bar under the screen, which comes in as the hub brings it.
std::shared_ptr<Scene> overMap(std::shared_ptr<VTLayer> screen, int z) {
  auto scene = Scene::create();
  addMapTiles(*scene, Global::sharedGlobal().mapStyle);
  auto bar = Money::create();
  scene->addChild(bar, Money::kZOrder, TAG_MONEY_BAR);
  screen->fadeIn(0.1f);
  scene->addChild(std::move(screen), z);
  return scene;
}

// A balance as the server would send it, in place of the request the screen made.
template <class Screen>
void answer(Screen& screen, int tag, const std::string& reply) {
  // What the screen asked for itself is dropped first, so that the text below is the one reply it
  // handles.
  screen.dropPendingReplies();
  screen.showConnectingVC(0);
  // responseFromServer() is given only the text, so the tag set here tells the screen which
  // request is being answered.
  screen.requestTag = tag;
  screen.responseFromServer(reply);
}

// Presses Up() `chosen` times once the balance is in; 0 leaves the screen as the reply left it.
// The reply's first three figures repeat the cash, credits and exchangeable credits of player(),
// so change them together or the screen and the status bar will disagree.
std::shared_ptr<Scene> credits(int chosen) {
  player();
  auto screen = InAppVC::create();
  answer(*screen, InAppVC::kBalanceTag, "2345678` 86` 14` 4` 1000` 10` 0` get_cash_credit_ok");
  for (int i = 0; i < chosen; ++i) screen->Up();
  return overMap(screen, 0);
}

// The settings are written after player(), which would reset the map style, and before overMap(),
// which picks its tiles by that style.
std::shared_ptr<Scene> options() {
  Global& g = player();
  g.musicOn = true;
  g.soundOn = false;
  g.musicVolume = 0.7f;
  g.mapStyle = 2;
  return overMap(Option::create(), 10001);
}

// The topic goes into Global before the panel is created, as create() takes no argument.
std::shared_ptr<Scene> help(int topic) {
  Global& g = player();
  g.helpTopic = topic;
  return overMap(Help::create(), 10002);
}

std::shared_ptr<Scene> channel() {
  player();
  auto panel = ChannelInfo::create();
  answer(*panel, ChannelInfo::kCountTag, "1284");
  return overMap(panel, 10001);
}

// A three-colour livery: a night-blue belly under an amber cheat line and a white crown.
std::shared_ptr<ChangeUserInfo> account() {
  Global& g = player();
  g.planeStyle = 2;
  g.planeColors = {{{16, 42, 92}, {255, 176, 0}, {238, 243, 247}}};
  g.userInfoOpen = true;
  return ChangeUserInfo::create();
}

// With `painting`, opens the colour editor and then its second part before the panel joins the
// scene. That shot settles for 0.8 s instead of the default 0.5 s.
std::shared_ptr<Scene> accountPanel(bool painting) {
  auto panel = account();
  if (painting) {
    panel->ColorEdit();
    panel->Part2();
  }
  return overMap(panel, 10001);
}

// The sub-panel is a child of the account panel, not of the scene, and is found there by its tag.
// It gets its own fade here because overMap() fades in only the panel it is given.
template <class SubPanel>
std::shared_ptr<Scene> accountSubPanel() {
  auto panel = account();
  auto sub = SubPanel::create();
  sub->fadeIn(0.1f);
  panel->addChild(sub, 20, TAG_ACCOUNT_PANEL);
  return overMap(panel, 10001);
}

// Constructing each element adds its shot to the catalogue before main() runs. The names also
// serve as prefixes for --only: "Help" takes "Help-short" too.
const ShotRegistrar kShots[] = {
    ShotRegistrar{Shot{"MoreGames",
                       [] {
                         // This entry does not go through player(), so it has to set the language
                         // itself.
                         useShotLanguage();
                         return MoreGames::scene();
                       }}},
    ShotRegistrar{Shot{"ChangeUserInfo", [] { return accountPanel(false); }}},
    ShotRegistrar{Shot{"ChangeUserInfo-painting", [] { return accountPanel(true); }, 0.8f}},
    ShotRegistrar{Shot{"ChangeNickName", accountSubPanel<ChangeNickName>}},
    ShotRegistrar{Shot{"ChangePassword", accountSubPanel<ChangePassword>}},
    ShotRegistrar{Shot{"ChannelInfo", channel}},
    ShotRegistrar{Shot{"Option", options}},
    ShotRegistrar{Shot{"Help", [] { return help(2); }}},
    ShotRegistrar{Shot{"Help-short", [] { return help(4); }}},
    ShotRegistrar{Shot{"InAppVC", [] { return credits(0); }}},
    ShotRegistrar{Shot{"InAppVC-chosen", [] { return credits(4); }}},
};

}  // namespace
}  // namespace vantorra
