// A player looks at rival airlines of London, chosen in the rankings, among the airlines at the
// home airport, among the members of the player's alliance and among the airlines on a city pair.
// Each comes onto the map by the bottom bar's switch; a credit opens their fleets for the rest of
// the month, and the next month locks them again. The player's own airline is untouched
// throughout and equals a fresh download at the end.
#include "JourneyFixture.h"
#include "airports/AirportUserListVC.h"
#include "airports/AirportVC.h"
#include "company/AllianceManageVC.h"
#include "company/Rank.h"
#include "core/state/MessageIds.h"
#include "core/ui/CustomScrollView.h"
#include "core/ui/RecycledList.h"
#include "engine/Label.h"
#include "engine/MenuItemSprite.h"
#include "engine/MenuItemToggle.h"
#include "engine/Sprite.h"
#include "fleet/PlaneList.h"
#include "main/GameMain.h"
#include "main/GameMainV.h"
#include "main/MapGeometry.h"
#include "main/Money.h"
#include "main/TurnOver.h"
#include "routes/MakeRoute.h"
#include "routes/ViewCompetitor.h"

namespace vantorra::test {
namespace {

constexpr int kLondon = 397;
constexpr char kPlaneFan[] = "Image/GameMain/icon_bottom_4plane.png";
constexpr char kRanking[] = "Image/GameMain/icon_bottom_ranking.png";
constexpr char kBack[] = "Image/Button/back_btn.png";
constexpr char kAllianceFan[] = "Image/GameMain/icon_bottom_5.png";
constexpr char kManageItem[] = "Image/GameMain/icon_bottom_5_3.png";

class OtherAirlineJourney : public JourneyFixture {
 protected:
  GameMain& hub() { return *root->gameMain(); }
  bool shown(SubScreen screen) {
    VTLayer* s = hub().subScreen(screen);
    return s && s->opacity() == 150;
  }
  void passTheMonthsCard() {
    ASSERT_TRUE(player.waitFor([&] { return root->turnOver() != nullptr; }));
    player.play(1);
    ASSERT_TRUE(player.tap(root->turnOver()->titleLabel));
    ASSERT_TRUE(player.waitFor([&] { return root->turnOver() == nullptr; }));
  }
  static TestPlayer rival(const char* id, const char* company, const char* code) {
    TestPlayer r;
    r.id = id;
    r.nickname = std::string("Owner ") + code;
    r.company = company;
    r.code = code;
    r.hub = kLondon;
    return r;
  }
  // The airline's view button in the rankings, the list scrolled until it shows.
  void viewFromTheRankings(const std::string& company) {
    ASSERT_TRUE(player.tapPicture(kRanking));
    ASSERT_TRUE(player.waitFor([&] { return shown(SubScreen::Rank); }));
    Rank& board = *hub().subScreen<Rank>(SubScreen::Rank);
    const Global& g = global();
    for (int stroke = 0; stroke < 10; ++stroke) {
      for (int row = 0; row < board.scrollList->rowCount(); ++row) {
        const Rank::RowSlot& slot = board.slotOfRow(row);
        if (slot.entry < 0 || g.rankingCompanyNames[0][slot.entry] != company) continue;
        if (!board.scrollList->scrollView()->isWorldPointInView(Player::centreOf(*slot.viewButton)))
          continue;
        ASSERT_TRUE(player.tap(slot.viewButton));
        return;
      }
      drag(Vec2(560, 120), Vec2(560, 300), 8);
      player.play(0.3f);
    }
    FAIL() << company << " not found in the rankings";
  }
  // The member's view button in the alliance management, which goes before the airline comes.
  void viewFromTheAlliance(const std::string& company) {
    ASSERT_TRUE(player.tapPicture(kAllianceFan));
    player.play(0.5f);
    ASSERT_TRUE(player.tapPicture(kManageItem));
    const Global& g = global();
    ASSERT_TRUE(player.waitFor([&] { return g.allianceMemberCount >= 2; }));
    player.play(1);
    auto* manage = hub().subScreen<AllianceManageVC>(SubScreen::AllianceManageVC);
    ASSERT_NE(manage, nullptr);
    int row = -1;
    for (int m = 0; m < g.allianceMemberCount; ++m)
      if (g.allianceMemberNames[static_cast<std::size_t>(m)] == company) row = m;
    ASSERT_GE(row, 0) << company << " not among the members";
    ASSERT_TRUE(player.tap(manage->slotOfRow(row).viewButton));
    ASSERT_TRUE(
        player.waitFor([&] { return hub().subScreen(SubScreen::AllianceManageVC) == nullptr; }));
  }
  // From the overview of a new route London - `to`, the airline button's list of the airlines on
  // the pair and the airline's view button there. The overview stays until the player leaves it.
  void viewFromTheCityPair(int to, const std::string& company) {
    Global& g = global();
    g.routeCities = {kLondon, to};
    g.routeAirports = {0, 0};
    hub().SelectRouteType(0);
    ASSERT_TRUE(player.waitFor([&] { return hub().subScreen(SubScreen::MakeRoute) != nullptr; }));
    auto* overview = hub().subScreen<MakeRoute>(SubScreen::MakeRoute);
    ASSERT_TRUE(player.waitFor([&] { return overview->pendingRequests() == 0; }));
    player.play(0.5f);
    ASSERT_TRUE(player.tap(overview->competitorButton));
    ASSERT_TRUE(player.waitFor([&] {
      return overview->viewCompetitor() && overview->viewCompetitor()->opacity() == 150 &&
             overview->viewCompetitor()->pendingRequests() == 0;
    }));
    player.play(0.5f);
    ViewCompetitor& list = *overview->viewCompetitor();
    int row = -1;
    for (int r = 0; r < g.competitorCount; ++r)
      if (g.competitorNames[static_cast<std::size_t>(r)] == company) row = r;
    ASSERT_GE(row, 0) << company << " not on the pair";
    ASSERT_TRUE(player.tap(list.slotOfRow(row).buttons[ViewCompetitor::kView]));
    ASSERT_EQ(boxNow(), MSG_COMPANY_DATA_LOADED);
    ASSERT_TRUE(closeTheBox());
    EXPECT_EQ(overview->viewCompetitor() ? overview->viewCompetitor()->opacity() : 0, 0)
        << "the list went before the airline came";
    ASSERT_TRUE(player.tap(overview->backButton));
    ASSERT_TRUE(player.waitFor([&] { return hub().subScreen(SubScreen::MakeRoute) == nullptr; }));
    player.play(0.5f);
  }
  // The notice that the airline came, and the switch that then shows it.
  void switchToIt(const std::string& company) {
    ASSERT_EQ(boxNow(), MSG_COMPANY_DATA_LOADED);
    ASSERT_TRUE(closeTheBox());
    switchToTheNoticed(company);
  }
  void switchToTheNoticed(const std::string& company) {
    ASSERT_TRUE(hub().companyToggle()->isVisible());
    EXPECT_EQ(hub().companyLabel()->string(), "      " + company);
    EXPECT_EQ(global().viewedCompany, 0);
    ASSERT_TRUE(player.tap(hub().companyToggle()));
    ASSERT_EQ(global().viewedCompany, 1);
    EXPECT_EQ(global().companyNames[1], company);
    EXPECT_EQ(hub().money()->companyNameLabel->string(), company);
  }
  // The aircraft fan button opens the viewed airline's fleet, after the unlock when it asks.
  void openItsFleet(bool asksForACredit) {
    ASSERT_TRUE(player.tapPicture(kPlaneFan));
    if (asksForACredit) {
      ASSERT_EQ(boxNow(), MSG_CONFIRM_COMPANY_DETAILS);
      ASSERT_TRUE(confirm("OK"));
    }
    ASSERT_TRUE(player.waitFor([&] { return shown(SubScreen::PlaneList); }));
    EXPECT_EQ(sceneMessageBox(), nullptr);
    ASSERT_TRUE(player.tapPicture(kBack));
    ASSERT_TRUE(player.waitFor([&] { return hub().subScreen(SubScreen::PlaneList) == nullptr; }));
  }
  Vec2 londonOnScreen() {
    const Global& g = global();
    return mapToScreen(cityMapPoint(g.cities[kLondon]), MapView{g.mapScale, g.mapCenter});
  }
  // The home airport: a double tap on London zooms in until the cities can be chosen, a tap on
  // it opens its popup, whose airport button leads there.
  void openTheHomeAirport() {
    const Global& g = global();
    GameMainV& map = *hub().worldMap();
    for (int zoom = 0; zoom < 4 && !g.cityLabelsShown; ++zoom) {
      tap(londonOnScreen());
      tap(londonOnScreen());
      player.play(1.5f);
    }
    ASSERT_TRUE(g.cityLabelsShown);
    tap(londonOnScreen());
    ASSERT_TRUE(player.waitFor([&] { return g.cityInfoShown; }));
    ASSERT_EQ(g.mapSelectedCity, kLondon);
    player.play(0.5f);
    ASSERT_TRUE(player.tap(map.goAirportButton));
    ASSERT_TRUE(player.waitFor([&] { return hub().subScreen(SubScreen::AirportVC) != nullptr; }));
    player.play(1);
  }
};

TEST_F(OtherAirlineJourney, RivalsFromTheRankingsAndTheHomeAirportAreUnlockedForTheMonth) {
  TestPlayer p;
  p.hub = kLondon;
  join(p);
  join(rival("sunair01", "Sun Air", "SUN"));
  join(rival("moonair1", "Moon Air", "MON"));
  ASSERT_EQ(control("fill", "userid=sunair01&planes=4&routes=2"), "4` 2` fill_ok");
  ASSERT_EQ(control("fill", "userid=moonair1&planes=3&routes=1"), "3` 1` fill_ok");
  ASSERT_TRUE(logIn(p));
  passTheMonthsCard();
  Global& g = global();
  const std::vector<std::string> own = clientHoldings(g);
  const std::int32_t credits = g.credits;
  EXPECT_FALSE(hub().companyToggle()->isVisible());

  // From the rankings: the board goes, Sun Air comes onto the map by the switch.
  viewFromTheRankings("Sun Air");
  ASSERT_TRUE(player.waitFor([&] { return hub().subScreen(SubScreen::Rank) == nullptr; }));
  switchToIt("Sun Air");
  EXPECT_EQ(g.routeCount[1], 2);
  EXPECT_EQ(g.planeCount[1], 4);
  EXPECT_FALSE(hub().reportButton()->isEnabled());
  // Its fleet costs a credit, once.
  openItsFleet(true);
  EXPECT_EQ(g.credits, credits - 1);
  EXPECT_EQ(hub().money()->creditsLabel->string(), "") << "not the rival's to show";
  openItsFleet(false);
  ASSERT_TRUE(player.tap(hub().companyToggle()));
  ASSERT_EQ(g.viewedCompany, 0);
  EXPECT_EQ(hub().money()->creditsLabel->string(), std::to_string(credits - 1));

  // From the airlines at London: the list goes, the airport stays until the player leaves it.
  openTheHomeAirport();
  ASSERT_TRUE(player.tap(hub().subScreen<AirportVC>(SubScreen::AirportVC)->userListButton));
  AirportVC& airport = *hub().subScreen<AirportVC>(SubScreen::AirportVC);
  ASSERT_TRUE(player.waitFor(
      [&] { return airport.userListPanel() && airport.userListPanel()->userCount() >= 3; }));
  player.play(0.5f);
  AirportUserListVC& users = *airport.userListPanel();
  int moon = -1;
  for (int row = 0; row < users.userCount(); ++row)
    if (users.users[static_cast<std::size_t>(row)].company == "Moon Air") moon = row;
  ASSERT_GE(moon, 0);
  ASSERT_TRUE(player.tap(users.slotOfRow(moon).viewButton));
  ASSERT_TRUE(player.waitFor([&] { return airport.userListPanel() == nullptr; }));
  ASSERT_EQ(boxNow(), MSG_COMPANY_DATA_LOADED);
  ASSERT_TRUE(closeTheBox());
  ASSERT_TRUE(player.tapPicture(kBack));
  ASSERT_TRUE(player.waitFor([&] { return hub().subScreen(SubScreen::AirportVC) == nullptr; }));
  player.play(0.5f);
  // The box was read over the airport; the switch now names Moon Air.
  ASSERT_TRUE(hub().companyToggle()->isVisible());
  EXPECT_EQ(hub().companyLabel()->string(), "      Moon Air");
  ASSERT_TRUE(player.tap(hub().companyToggle()));
  ASSERT_EQ(g.viewedCompany, 1);
  EXPECT_EQ(g.planeCount[1], 3);
  // Still this month: no second credit.
  openItsFleet(false);
  EXPECT_EQ(g.credits, credits - 1);

  // The next month: the switch goes, the own airline is in view, and the lists are locked again.
  ASSERT_EQ(tokensOf(control("turn", "channel=1")).size(), 3u);
  playUntilTheTurnIsAsked();
  ASSERT_TRUE(player.waitFor([&] { return g.currentTurn == 1 && !root->downloadRunning(); }));
  passTheMonthsCard();
  EXPECT_EQ(g.viewedCompany, 0);
  EXPECT_FALSE(g.competitorDetailUnlocked);
  EXPECT_FALSE(hub().companyToggle()->isVisible());
  EXPECT_TRUE(hub().reportButton()->isEnabled());
  expectClientHoldsWhatServerHolds(p);
  viewFromTheRankings("Sun Air");
  switchToIt("Sun Air");
  ASSERT_TRUE(player.tapPicture(kPlaneFan));
  ASSERT_EQ(boxNow(), MSG_CONFIRM_COMPANY_DETAILS);
  ASSERT_TRUE(confirm("Cancel"));
  EXPECT_EQ(hub().subScreen(SubScreen::PlaneList), nullptr);
  ASSERT_TRUE(player.tap(hub().companyToggle()));

  // The player's own airline is what a fresh download brings.
  const std::vector<std::string> held = clientHoldings(g);
  ASSERT_TRUE(restartTheGame());
  ASSERT_TRUE(logIn(p));
  EXPECT_EQ(clientHoldings(global()), held);
  expectClientHoldsWhatServerHolds(p);
  EXPECT_NE(held, own) << "a month was flown";
}

TEST_F(OtherAirlineJourney, RivalsFromTheAllianceAndACityPairAreUnlockedForTheMonth) {
  TestPlayer p;
  p.hub = kLondon;
  const TestPlayer sun = rival("sunair01", "Sun Air", "SUN");
  join(p);
  join(sun);
  join(rival("moonair1", "Moon Air", "MON"));
  // Both rivals fly from London to the same first city.
  ASSERT_EQ(control("fill", "userid=sunair01&planes=4&routes=2"), "4` 2` fill_ok");
  ASSERT_EQ(control("fill", "userid=moonair1&planes=3&routes=1"), "3` 1` fill_ok");
  ASSERT_EQ(tokensOf(control("set_turn", "channel=1&turn=60")).back(), "set_turn_ok");
  ASSERT_NO_FATAL_FAILURE(foundAllianceOfTwo(p, sun, "Ring"));
  ASSERT_TRUE(enter(p));
  Global& g = global();
  const std::int32_t credits = g.credits;
  const int turn = g.currentTurn;

  // From the alliance's members: the management goes, Sun Air comes by the switch.
  ASSERT_NO_FATAL_FAILURE(viewFromTheAlliance("Sun Air"));
  ASSERT_NO_FATAL_FAILURE(switchToIt("Sun Air"));
  ASSERT_EQ(g.routeCount[1], 2);
  EXPECT_EQ(g.planeCount[1], 4);
  const int pairEnd = g.routes[1][0].city1;
  ASSERT_EQ(g.routes[1][0].city0, kLondon);
  ASSERT_NO_FATAL_FAILURE(openItsFleet(true));
  EXPECT_EQ(g.credits, credits - 1);
  ASSERT_TRUE(player.tap(hub().companyToggle()));
  ASSERT_EQ(g.viewedCompany, 0);

  // From the airlines on that pair: Moon Air, still within the month.
  ASSERT_NO_FATAL_FAILURE(viewFromTheCityPair(pairEnd, "Moon Air"));
  ASSERT_NO_FATAL_FAILURE(switchToTheNoticed("Moon Air"));
  EXPECT_EQ(g.routeCount[1], 1);
  EXPECT_EQ(g.planeCount[1], 3);
  ASSERT_NO_FATAL_FAILURE(openItsFleet(false));
  EXPECT_EQ(g.credits, credits - 1);
  ASSERT_TRUE(player.tap(hub().companyToggle()));

  // The next month locks both screens' airlines again.
  ASSERT_EQ(tokensOf(control("turn", "channel=1")).size(), 3u);
  playUntilTheTurnIsAsked();
  ASSERT_TRUE(
      player.waitFor([&] { return g.currentTurn == turn + 1 && !root->downloadRunning(); }));
  ASSERT_NO_FATAL_FAILURE(passTheMonthsCard());
  EXPECT_EQ(g.viewedCompany, 0);
  EXPECT_FALSE(g.competitorDetailUnlocked);
  EXPECT_FALSE(hub().companyToggle()->isVisible());
  for (const bool fromTheAlliance : {true, false}) {
    if (fromTheAlliance) {
      ASSERT_NO_FATAL_FAILURE(viewFromTheAlliance("Sun Air"));
      ASSERT_NO_FATAL_FAILURE(switchToIt("Sun Air"));
    } else {
      ASSERT_NO_FATAL_FAILURE(viewFromTheCityPair(pairEnd, "Moon Air"));
      ASSERT_NO_FATAL_FAILURE(switchToTheNoticed("Moon Air"));
    }
    ASSERT_TRUE(player.tapPicture(kPlaneFan));
    ASSERT_EQ(boxNow(), MSG_CONFIRM_COMPANY_DETAILS);
    ASSERT_TRUE(confirm("Cancel"));
    EXPECT_EQ(hub().subScreen(SubScreen::PlaneList), nullptr);
    ASSERT_TRUE(player.tap(hub().companyToggle()));
    ASSERT_EQ(g.viewedCompany, 0);
  }
  EXPECT_EQ(g.credits, credits - 1);

  // The player's own airline is what a fresh download brings.
  const std::vector<std::string> held = clientHoldings(g);
  ASSERT_TRUE(restartTheGame());
  ASSERT_TRUE(logIn(p));
  EXPECT_EQ(clientHoldings(global()), held);
  expectClientHoldsWhatServerHolds(p);
}

}  // namespace
}  // namespace vantorra::test
