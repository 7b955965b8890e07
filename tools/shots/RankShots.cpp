// The leader board of a busy channel: a hundred airlines in each list, the player seventh by
// value, a few alliances among them.
#include <fmt/format.h>

#include <array>
#include <memory>

#include "ShotCatalogue.h"
#include "ShotMap.h"
#include "company/Rank.h"
#include "core/state/Global.h"
#include "core/ui/CustomScrollView.h"
#include "core/ui/RecycledList.h"
#include "engine/Scene.h"

namespace vantorra {
namespace {

// Fills the shared game state with three invented ranking lists and builds the leader board from
// it over the map. List 0 ranks by value, list 1 by passengers and list 2 by cargo, and the same
// index is used for counts, ranks, entries and names. The state has to be complete before the
// screen is created, and the list is switched and scrolled only afterwards.
constexpr std::array<const char*, 20> kFirst{
    "Aurora", "Polaris",  "Meridian", "Cobalt",  "Harbor", "Summit",  "Coral",
    "Falcon", "Borealis", "Sierra",   "Lumen",   "Tidal",  "Granite", "Vesper",
    "Orchid", "Zephyr",   "Atlas",    "Kestrel", "Amber",  "Solstice"};
constexpr std::array<const char*, 5> kSecond{"Air", "Airways", "Jet", "Express", "Wings"};
constexpr std::array<const char*, 10> kOwners{"mina",  "jkim",  "luca_r", "sora",  "anya",
                                              "pedro", "hwang", "eliot",  "marit", "yuki"};

Global& board(int mine) {
  Global& g = useShotWorld();
  g.channel = 3;
  g.currentTurn = 214;
  g.endTurn = 479;
  g.companyNames[0] = "Polaris Air";
  g.companyValue[0] = 96'420'000;
  g.passengerHistory[0] = 1'284'300;
  g.cargoHistory[0] = 36'420;
  g.routeCount[0] = 48;
  g.planeCount[0] = 71;
  g.allianceCount = 3;
  g.alliances[0] = {.id = 4, .logoIndex = 3};
  g.alliances[1] = {.id = 9, .logoIndex = 17};
  g.alliances[2] = {.id = 12, .logoIndex = 25};
  for (int list = 0; list < 3; ++list) {
    g.rankingCounts[list] = 100;
    // The player's rank is 1-based and differs by list: with mine at 7 the lists give 7, 10 and
    // 13.
    g.myRanks[list] = list == 0 ? mine : mine + 3 * list;
    g.myRankChanges[list] = list == 0 ? -1 : 2;
    for (int i = 0; i < 100; ++i) {
      // Since 7 and 100 share no factor, k takes each value from 0 to 99 once per list, so the
      // generated names don't repeat within it. In list 0, row 3 gives k = 21, hence "Polaris
      // Airways" owned by "jkim21".
      const int k = (i * 7 + list * 3) % 100;
      RankEntry& e = g.rankings[list][i];
      e.row = i;
      e.rank = i + 1;
      e.rankChange = i % 9 == 4 ? 30001 : (i % 5) - 2;
      // The top four rows get 12, 3, 2 and 1 stars; below them each row divisible by 17 gets one.
      e.stars = i < 4 ? 4 - i + (i == 0 ? 8 : 0) : i % 17 == 0 ? 1 : 0;
      const std::int64_t base = list == 0 ? 180'000'000 : list == 1 ? 2'400'000 : 62'000;
      // The division comes first and is whole, so scores fall by an equal step: 1,500,000 a row in
      // list 0, down to 31,500,000 in row 99.
      e.score = base - base / 120 * i;
      e.routesOperated = 90 - (i * 4) / 5;
      e.fleetSize = 130 - i;
      e.logoIndex = (k * 37) % 200;
      // The tests run in order and the first match wins: row 9 fits both of the first two and gets
      // alliance 4. The ids are those of the three alliances set above, and 0 stands for none.
      e.allianceId = i % 4 == 1 ? 4 : i % 7 == 2 ? 9 : i % 11 == 3 ? 12 : 0;
      g.rankingCompanyNames[list][i] =
          fmt::format("{} {}", kFirst[k % kFirst.size()], kSecond[(k / 20) % kSecond.size()]);
      g.rankingNicknames[list][i] = fmt::format("{}{}", kOwners[k % kOwners.size()], k);
    }
    // The rank becomes a row index, and only the names are replaced; the row keeps its generated
    // score, stars and alliance.
    const int own = g.myRanks[list] - 1;
    g.rankingCompanyNames[list][own] = "Polaris Air";
    g.rankingNicknames[list][own] = "mina";
  }
  return g;
}

std::shared_ptr<Scene> leaderBoard(int list, float scrolledRows) {
  board(7);
  auto scene = Scene::create();
  addMapTiles(*scene, 0);
  auto rank = Rank::create();
  if (list == 1) rank->Passenger(nullptr);
  if (list == 2) rank->Cargo(nullptr);
  if (scrolledRows > 0) {
    CustomScrollView* view = rank->scrollList->scrollView();
    // The shift is added to the offset the chosen list opened with, so it must follow the switch
    // of list.
    view->setContentOffset(view->contentOffset() + Vec2(0, scrolledRows * Rank::kRowHeight));
  }
  rank->fadeIn(0.1f);
  scene->addChild(rank);
  return scene;
}

const ShotRegistrar kShots[] = {
    ShotRegistrar{Shot{"Rank", [] { return leaderBoard(0, 0); }}},
    ShotRegistrar{Shot{"Rank-passengers", [] { return leaderBoard(1, 0); }}},
    ShotRegistrar{Shot{"Rank-scrolled", [] { return leaderBoard(2, 40); }}},
};

}  // namespace
}  // namespace vantorra
