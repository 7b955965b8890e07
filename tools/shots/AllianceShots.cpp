// The alliances of a channel in its eighth year: five launched, three still recruiting; the player
// ranked twelfth by value, founding one, looking at another's members and applying, and running
// its own as master or as a member.
#include <fmt/format.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "ShotCatalogue.h"
#include "ShotMap.h"
#include "company/AllianceJoinVC.h"
#include "company/AllianceListVC.h"
#include "company/AllianceLogoSelectVC.h"
#include "company/AllianceManageVC.h"
#include "company/AllianceMemberVC.h"
#include "company/AllianceStartVC.h"
#include "core/state/Global.h"
#include "engine/EditBox.h"
#include "engine/MenuItemSprite.h"
#include "engine/Scene.h"
#include "engine/SpriteFrameCache.h"

namespace vantorra {
namespace {

// Builds the alliance screens from tables of invented alliances and members. The tables are turned
// into reply strings in the server's format by listReply() and memberReply(), and answer() feeds
// these to the screens, which fill themselves as if they had been online. The scenes build on each
// other: channel() writes the shared Global, list() opens the alliance list on it, and the
// founding, member and management scenes start from that list.
struct ShotAlliance {
  int id;
  const char* name;
  int logo;
  int master;
  const char* masterName;
  int members;
  long long passengers;
  long long cargo;
  int option0;
};
// The alliances with 3, 2 and 1 members are the ones still recruiting; the smallest launched one
// has 4. The position of a row matters: members() selects row 1 and expects id 11 there.
constexpr std::array<ShotAlliance, 8> kAlliances{{
    {3, "Aurelian Circle", 4, 101, "Aurora Air", 9, 18'420'300, 412'880, 1},
    {11, "Skybridge Union", 17, 104, "Meridian Airways", 6, 12'904'100, 301'220, 0},
    {7, "Northern Arc", 9, 107, "Borealis Jet", 5, 9'318'450, 255'010, 1},
    {15, "Pacific Relay", 22, 111, "Coral Express", 3, 4'120'600, 88'450, 1},
    {18, "Meridian Star", 12, 113, "Summit Wings", 4, 7'605'900, 190'330, 0},
    {21, "Cobalt Accord", 27, 118, "Cobalt Airways", 7, 10'250'700, 204'560, 1},
    {24, "Harbor League", 30, 120, "Harbor Jet", 2, 1'860'200, 41'200, 0},
    {26, "Tidal Compass", 1, 122, "Tidal Air", 1, 905'400, 12'800, 1},
}};

// Puts a backtick and a space between tokens, so "8" and "3" become "8` 3". The separator is left
// out while the reply is still empty, so the first token must not be empty; both callers start
// with a count.
std::string joined(const std::vector<std::string>& tokens) {
  std::string reply;
  for (const std::string& t : tokens) reply += (reply.empty() ? "" : "` ") + t;
  return reply;
}

// The count comes first, then eleven fields for each alliance, the last two fixed at 0, and the
// status word closes the reply: 1 + 8 * 11 + 1 = 90 tokens. The order of the fields is the format,
// so they cannot be rearranged.
std::string listReply() {
  std::vector<std::string> t{fmt::format("{}", kAlliances.size())};
  for (const ShotAlliance& a : kAlliances) {
    for (std::string v :
         {fmt::format("{}", a.id), std::string(a.name), fmt::format("{}", a.logo),
          fmt::format("{}", a.master), std::string(a.masterName), fmt::format("{}", a.members),
          fmt::format("{}", a.passengers), fmt::format("{}", a.cargo), fmt::format("{}", a.option0),
          std::string("0"), std::string("0")})
      t.push_back(v);
  }
  t.push_back("load_alliance_list_ok");
  return joined(t);
}

struct ShotMember {
  int company;
  const char* name;
  const char* nickname;
  int rank;
  long long value;
  int status;
  int passengers;
  int cargo;
};

// Eight fields for each member between the count and the two closing tokens, the alliance's option
// and the status word. The seven rows of Skybridge make 1 + 7 * 8 + 2 = 59 tokens.
std::string memberReply(const std::vector<ShotMember>& members, int option0) {
  std::vector<std::string> t{fmt::format("{}", members.size())};
  for (const ShotMember& m : members) {
    for (std::string v :
         {fmt::format("{}", m.company), std::string(m.name), std::string(m.nickname),
          fmt::format("{}", m.rank), fmt::format("{}", m.value), fmt::format("{}", m.status),
          fmt::format("{}", m.passengers), fmt::format("{}", m.cargo)})
      t.push_back(v);
  }
  t.push_back(fmt::format("{}", option0));
  t.push_back("load_alliance_member_ok");
  return joined(t);
}

// Six rows have status 1, which agrees with the 6 members in the alliance table. The seventh has
// status -1 and no traffic, and is not part of that number.
const std::vector<ShotMember> kSkybridge{
    {104, "Meridian Airways", "luca_r", 2, 162'400'000, 1, 3'204'100, 88'300},
    {131, "Falcon Express", "sora", 9, 88'120'000, 1, 2'180'400, 61'020},
    {140, "Lumen Air", "anya", 17, 61'930'000, 1, 1'640'800, 40'110},
    {152, "Vesper Wings", "eliot", 26, 40'250'000, 1, 1'102'300, 22'900},
    {160, "Kestrel Jet", "marit", 33, 31'880'000, 1, 905'200, 18'440},
    {171, "Orchid Airways", "yuki", 41, 24'600'000, 1, 712'400, 9'800},
    {188, "Granite Air", "hwang", 30000, 3'400'000, -1, 0, 0},
};

// An alliance of three, still short of the members that launch it.
const std::vector<ShotMember> kPacificRelay{
    {111, "Coral Express", "mei", 48, 19'800'000, 1, 1'904'300, 41'600},
    {183, "Reef Hopper", "ana_p", 57, 15'120'000, 1, 1'480'700, 30'050},
    {177, "Lagoon Air", "tavi", 62, 12'450'000, 1, 1'310'100, 28'410},
};

// The player is Kestrel Jet, company 160, with the same nickname and traffic as its row in
// kSkybridge, so that it can also appear as a member there. Callers pass 0 for a player without an
// alliance.
Global& channel(int myAlliance) {
  Global& g = useShotWorld();
  SpriteFrameCache::instance().addSpriteFramesWithFile("Image/Logo/logo_alliance.plist");
  g.channel = 3;
  g.currentTurn = 96;
  g.companyIds[0] = 160;
  g.companyNames[0] = "Kestrel Jet";
  g.nickname = "marit";
  g.credits = 42;
  g.myRanks[0] = 12;
  g.serverValue72 = 81;
  g.myAllianceId = myAlliance;
  g.passengerHistory[0] = 905'200;
  g.cargoHistory[0] = 18'440;
  return g;
}

// The screen's own pending replies are dropped before the canned one is delivered, and the tag is
// set before responseFromServer() is called. All replies in these scenes go out under tag 0.
template <class Screen>
void answer(Screen& screen, const std::string& reply) {
  screen.dropPendingReplies();
  screen.showConnectingVC(0);
  screen.requestTag = 0;
  screen.responseFromServer(reply);
}

std::shared_ptr<Scene> withMap(std::shared_ptr<Node> screen) {
  auto scene = Scene::create();
  addMapTiles(*scene, 0);
  scene->addChild(std::move(screen));
  return scene;
}

// channel() must run before the screen is created, and the reply then fills the list. The screen
// is returned without a scene, so callers can take it further before withMap() places it.
std::shared_ptr<AllianceListVC> list(int myAlliance) {
  channel(myAlliance);
  auto screen = AllianceListVC::create();
  screen->setOpacity(150);
  answer(*screen, listReply());
  return screen;
}

std::shared_ptr<Scene> allianceList() {
  return withMap(list(0));
}

std::shared_ptr<AllianceListVC> founding() {
  auto screen = list(0);
  // This has to come first: startScreen() is used straight afterwards without a check.
  screen->AllianceStart();
  AllianceStartVC* start = screen->startScreen();
  start->nameBox->setText("Polar Crossing");
  // Setting the text in code is followed by the call that reports an entered name, with the box as
  // its argument.
  start->nameEntered(*start->nameBox);
  start->chooseLogo(14);
  return screen;
}

std::shared_ptr<Scene> allianceStart() {
  return withMap(founding());
}

// Goes one step further than the founding form, with the name and logo already chosen, and opens
// the picker over it.
std::shared_ptr<Scene> logoPicker() {
  auto screen = founding();
  screen->startScreen()->AllianceLogo();
  return withMap(screen);
}

// Opens the member screen of Skybridge Union. The selected id 11 and the selected row 1 must point
// to the same alliance, and both are set after list(), which sets up the Global anew. The member
// screen is used right after delayLoadAllianceMemberVC(), so that call must have made it.
std::shared_ptr<AllianceListVC> members(int myAlliance) {
  auto screen = list(myAlliance);
  Global::sharedGlobal().selectedAllianceId = 11;
  screen->selectedRow = 1;
  screen->updateScrollList();
  screen->delayLoadAllianceMemberVC();
  answer(*screen->memberScreen(), memberReply(kSkybridge, 0));
  return screen;
}

std::shared_ptr<Scene> allianceMembers() {
  auto screen = members(0);
  // A company outside the top ten may apply.
  Global::sharedGlobal().myRanks[0] = 14;
  // The rank changes only after the member reply has been handled, so the button is made visible
  // by hand.
  screen->memberScreen()->joinButton->setVisible(true);
  return withMap(screen);
}

std::shared_ptr<Scene> allianceJoin() {
  auto screen = members(0);
  // Unlike above, the button is not needed: the handler is called directly, with the new rank
  // already in place.
  Global::sharedGlobal().myRanks[0] = 14;
  screen->memberScreen()->JoinAlliance();
  return withMap(screen);
}

std::shared_ptr<Scene> manage(int allianceId, const std::vector<ShotMember>& members, int companyId,
                              bool newMail) {
  // The own alliance as the list left it.
  auto listed = list(allianceId);
  Global& g = Global::sharedGlobal();
  // Must come after list(), because channel() sets the company to 160 each time. The id decides
  // whose view is shown: 104 is the master of alliance 11 and 111 of alliance 15, while 160 is an
  // ordinary member.
  g.companyIds[0] = companyId;
  g.hasNewAllianceMail = newMail;
  auto screen = AllianceManageVC::create();
  screen->setOpacity(150);
  answer(*screen, memberReply(members, 0));
  return withMap(screen);
}

// The three management entries differ in their arguments alone: master with new mail, member
// without, and master of an alliance of three.
const ShotRegistrar kShots[] = {
    ShotRegistrar{Shot{"AllianceListVC", allianceList}},
    ShotRegistrar{Shot{"AllianceStartVC", allianceStart}},
    ShotRegistrar{Shot{"AllianceLogoSelectVC", logoPicker}},
    ShotRegistrar{Shot{"AllianceMemberVC", allianceMembers}},
    ShotRegistrar{Shot{"AllianceJoinVC", allianceJoin}},
    ShotRegistrar{Shot{"AllianceManageVC", [] { return manage(11, kSkybridge, 104, true); }}},
    ShotRegistrar{
        Shot{"AllianceManageVC-member", [] { return manage(11, kSkybridge, 160, false); }}},
    ShotRegistrar{
        Shot{"AllianceManageVC-recruiting", [] { return manage(15, kPacificRelay, 111, false); }}},
};

}  // namespace
}  // namespace vantorra
