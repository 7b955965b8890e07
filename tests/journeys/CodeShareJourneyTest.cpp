// Two airlines of one alliance share routes by touch. Jun asks Mina for a share of her London -
// New York route from the airlines on the pair; Mina looks at the route from her mailbox, comes
// back to it and approves; Jun takes the share up; Mina cancels it from the route's detail. Then
// Jun asks for two more, Mina refuses the first and approves the second, and Jun's OK on the
// refusal takes out only that waiting route. Each game ends holding what a fresh download gives.
#include <string>

#include "JourneyFixture.h"
#include "company/AllianceMailRow.h"
#include "company/AllianceMailVC.h"
#include "company/AllianceManageVC.h"
#include "core/state/MessageIds.h"
#include "core/ui/CustomScrollView.h"
#include "core/ui/RecycledList.h"
#include "engine/Sprite.h"
#include "main/GameMain.h"
#include "routes/MakeRoute.h"
#include "routes/RouteDetail.h"
#include "routes/RouteList.h"
#include "routes/ViewCompetitor.h"
#include "standin/Database.h"

namespace vantorra::test {
namespace {

constexpr int kLondon = 397;
constexpr int kManchester = 398;
constexpr int kNewYork = 403;
constexpr int kParis = 157;
constexpr int kAirliner = 96;
constexpr char kAllianceFan[] = "Image/GameMain/icon_bottom_5.png";
constexpr char kManageItem[] = "Image/GameMain/icon_bottom_5_3.png";
constexpr char kMailbox[] = "Image/Alliance/mail_btn.png";
constexpr char kRouteListButton[] = "Image/GameMain/icon_bottom_3route.png";

class CodeShareJourney : public JourneyFixture {
 protected:
  void SetUp() override {
    JourneyFixture::SetUp();
    join(mina);
    join(jun);
    ASSERT_EQ(tokensOf(control("set_turn", "channel=1&turn=60")).back(), "set_turn_ok");
    foundAllianceOfTwo(mina, jun, "Ring");
    // Mina flies from her London hub to New York, Manchester and Paris, an airliner each; Jun's
    // application, answered, has left her mailbox.
    writeForCompany(mina, [](standin::Database& db, std::int64_t company) {
      db.run("DELETE FROM mails WHERE to_company_id = ?", company);
      int id = 0;
      for (int to : {kNewYork, kManchester, kParis}) {
        ++id;
        db.run(
            "INSERT INTO planes (company_id, id, model, value, lifespan, satisfaction, seats0, "
            "seats1, seats2, pitch0, pitch1, pitch2, route_id) VALUES (?, ?, ?, 30000, 240, 700, "
            "150, 12, 0, 31, 40, 0, ?)",
            company, id, kAirliner, id);
        db.run(
            "INSERT INTO routes (company_id, id, classify, city0, airport0, city1, airport1, "
            "fare0, fare1, fare2, schedule, cabin_service, meal, prev_fare0, prev_fare1, "
            "prev_fare2, prev_schedule, opened_turn) VALUES (?, ?, 0, ?, 0, ?, 0, 400 + ?, 900, "
            "0, 5 + ?, 3, 0, 0, 0, 0, 0, 59)",
            company, id, kLondon, to, id, id);
        db.run(
            "INSERT INTO presence (company_id, city, place, slots, counters, offices) VALUES "
            "(?, ?, 0, 20, 1, 1) ON CONFLICT (company_id, city, place) DO UPDATE SET slots = 60",
            company, to);
      }
    });
  }

  // From the overview of a new route London - `to`, the list of airlines on it, by the overview's
  // code-share button.
  ViewCompetitor* openAirlinesOnThePair(int to) {
    global().routeCities = {kLondon, to};
    global().routeAirports = {0, 0};
    hub().SelectRouteType(0);
    if (!player.waitFor([&] { return hub().subScreen(SubScreen::MakeRoute) != nullptr; })) {
      return nullptr;
    }
    auto* overview = hub().subScreen<MakeRoute>(SubScreen::MakeRoute);
    if (!player.waitFor([&] { return overview->pendingRequests() == 0; })) return nullptr;
    player.play(0.5f);
    if (!player.tap(overview->codeShareButton)) return nullptr;
    if (!player.waitFor([&] {
          return overview->viewCompetitor() && overview->viewCompetitor()->opacity() == 150;
        })) {
      return nullptr;
    }
    return overview->viewCompetitor();
  }
  // Asks Mina's airline, among those on the pair, for a share of the route; the others are not
  // of the alliance and offer none.
  void askForTheShare(int to) {
    ViewCompetitor* list = openAirlinesOnThePair(to);
    ASSERT_NE(list, nullptr);
    const Global& g = global();
    int partner = -1;
    for (int row = 0; row < g.competitorCount; ++row) {
      const bool mine = g.competitorNames[static_cast<std::size_t>(row)] == mina.company;
      if (mine) partner = row;
      EXPECT_EQ(list->slotOfRow(row).buttons[ViewCompetitor::kCodeShare]->isVisible(), mine);
    }
    ASSERT_GE(partner, 0);
    EXPECT_TRUE(list->shareCaption()->isVisible());
    ASSERT_TRUE(player.tap(list->slotOfRow(partner).buttons[ViewCompetitor::kCodeShare]));
    ASSERT_TRUE(answer(MSG_CONFIRM_APPLY_CODESHARE));
    ASSERT_TRUE(answer(MSG_CODESHARE_APPLICATION_SENT));
    // The notice's close ends the route opening.
    ASSERT_TRUE(player.waitFor([&] { return hub().subScreen(SubScreen::MakeRoute) == nullptr; }));
    EXPECT_FALSE(global().competitorFromMakeRoute);
  }

  AllianceMailVC* mailbox() {
    auto* manage = hub().subScreen<AllianceManageVC>(SubScreen::AllianceManageVC);
    return manage ? dynamic_cast<AllianceMailVC*>(manage->childByTag(TAG_SCREEN_2)) : nullptr;
  }
  bool mailboxReady() {
    return player.waitFor([&] {
      AllianceMailVC* mail = mailbox();
      return mail && mail->pendingRequests() == 0 && mail->list()->scrollView()->isVisible();
    });
  }
  bool openMailbox() {
    if (!player.tapPicture(kAllianceFan)) return false;
    player.play(0.5f);
    if (!player.tapPicture(kManageItem) || !onScreen("Alliance Management")) return false;
    return player.tapPicture(kMailbox) && mailboxReady() && (player.play(0.5f), true);
  }
  bool closeMailbox() {
    if (!player.tapPicture("Image/Button/back_btn.png")) return false;
    if (!player.waitFor([&] { return mailbox() == nullptr; })) return false;
    player.play(0.5f);
    return player.tapPicture("Image/Button/back_btn.png") &&
           player.waitFor([&] { return hub().subScreen(SubScreen::AllianceManageVC) == nullptr; });
  }
  // The action button of the mail in row `r`.
  Sprite* action(int r, AllianceMailRow::Action which) {
    auto* row = static_cast<AllianceMailRow*>(mailbox()->list()->nodeOfRow(r));
    return row->actionButtons[static_cast<std::size_t>(which)];
  }
  int rowNaming(int routeId) {
    const auto& mails = mailbox()->received();
    for (std::size_t i = 0; i < mails.size(); ++i) {
      if (mails[i].routeId == routeId) return static_cast<int>(i);
    }
    return -1;
  }
  const RouteRecord* ownRoute(int id) {
    for (int i = 0; i < global().routeCount[0]; ++i) {
      if (global().routes[0][static_cast<std::size_t>(i)].id == id) {
        return &global().routes[0][static_cast<std::size_t>(i)];
      }
    }
    return nullptr;
  }
  // What the game holds equals the server's and what a fresh download brings.
  void expectAFreshDownloadAgrees(const TestPlayer& p) {
    expectClientHoldsWhatServerHolds(p);
    const std::vector<std::string> held = clientHoldings(global());
    root->Exit();
    ASSERT_TRUE(enter(p));
    EXPECT_EQ(clientHoldings(global()), held);
  }

  const TestPlayer mina{.id = "mina01",
                        .nickname = "Mina",
                        .company = "Mina 100% Air",
                        .code = "MIN",
                        .hub = kLondon};
  const TestPlayer jun{
      .id = "jun001", .nickname = "준", .company = "Jun Cargo 준", .code = "JUN", .hub = kParis};
};

TEST_F(CodeShareJourney, ARequestCheckedApprovedTakenUpAndCancelled) {
  const Global& g = global();
  // Jun asks: his waiting route is the first he has.
  ASSERT_TRUE(enter(jun));
  askForTheShare(kNewYork);
  ASSERT_EQ(g.routeCount[0], 1);
  EXPECT_EQ(g.routes[0][0].status, ROUTE_STATUS_CODESHARE_PENDING);
  expectAFreshDownloadAgrees(jun);

  // Mina looks at the route the request names and comes back to her mailbox.
  root->Exit();
  ASSERT_TRUE(enter(mina));
  ASSERT_TRUE(openMailbox());
  ASSERT_EQ(mailbox()->rowCount(), 1);
  EXPECT_EQ(mailbox()->received()[0].routeId, 1);
  ASSERT_TRUE(player.tap(action(0, AllianceMailRow::Action::kGreen)));
  ASSERT_TRUE(player.waitFor([&] { return shown<RouteDetail>(SubScreen::RouteDetail); }));
  EXPECT_EQ(shown<RouteDetail>(SubScreen::RouteDetail)->shownRouteId(), 1);
  EXPECT_EQ(hub().subScreen(SubScreen::AllianceManageVC), nullptr);
  ASSERT_TRUE(player.tapPicture("Image/Button/back_btn.png"));
  ASSERT_TRUE(mailboxReady());
  ASSERT_TRUE(player.waitFor([&] { return hub().subScreen(SubScreen::RouteDetail) == nullptr; }));

  // ... and approves: her route is shared, and the request goes.
  player.play(0.5f);
  ASSERT_TRUE(player.tap(action(0, AllianceMailRow::Action::kYellow)));
  ASSERT_TRUE(answer(MSG_CONFIRM_APPROVE_CODESHARE));
  ASSERT_TRUE(answer(MSG_CODESHARE_APPROVED));
  ASSERT_TRUE(player.waitFor([&] { return mailbox()->rowCount() == 0; }));
  EXPECT_EQ(ownRoute(1)->status, ROUTE_STATUS_CODESHARE_HOST);
  ASSERT_TRUE(closeMailbox());
  expectAFreshDownloadAgrees(mina);

  // Jun takes the share up: his route flies Mina's schedule and fares.
  root->Exit();
  ASSERT_TRUE(enter(jun));
  ASSERT_TRUE(openMailbox());
  ASSERT_EQ(mailbox()->rowCount(), 1);
  EXPECT_EQ(mailbox()->received()[0].mailKind, AllianceMail::kCodeshareApproved);
  ASSERT_TRUE(player.tap(action(0, AllianceMailRow::Action::kYellow)));
  ASSERT_TRUE(player.waitFor([&] { return mailbox()->rowCount() == 0; }));
  EXPECT_EQ(g.routes[0][0].status, ROUTE_STATUS_CODESHARE_GUEST);
  EXPECT_EQ(g.routes[0][0].schedule, 6);
  EXPECT_EQ(g.routes[0][0].fares[0], 401);
  ASSERT_TRUE(closeMailbox());
  expectAFreshDownloadAgrees(jun);

  // Mina cancels the share from her route's detail; the route flies on, her own.
  root->Exit();
  ASSERT_TRUE(enter(mina));
  ASSERT_TRUE(player.tapPicture(kRouteListButton));
  ASSERT_TRUE(player.waitFor([&] { return shown<RouteList>(SubScreen::RouteList) != nullptr; }));
  RouteList& routes = *shown<RouteList>(SubScreen::RouteList);
  int shared = 0;
  while (shared < 3 && g.routes[0][static_cast<std::size_t>(routes.routeAtRow(shared))].id != 1) {
    ++shared;
  }
  ASSERT_LT(shared, 3);
  ASSERT_TRUE(player.tap(routes.slotOfRow(shared).labels[RouteList::kCities]));
  ASSERT_TRUE(player.waitFor([&] { return shown<RouteDetail>(SubScreen::RouteDetail); }));
  ASSERT_EQ(shown<RouteDetail>(SubScreen::RouteDetail)->shownRouteId(), 1);
  ASSERT_TRUE(player.tapCaption("Cancel Code-Share"));
  ASSERT_TRUE(answer(MSG_CONFIRM_CANCEL_CODESHARE));
  ASSERT_TRUE(answer(MSG_CODESHARE_CANCELLED));
  ASSERT_TRUE(player.waitFor([&] { return ownRoute(1)->status == ROUTE_STATUS_NORMAL; }));
  EXPECT_EQ(g.routeCount[0], 3);
  expectAFreshDownloadAgrees(mina);
}

TEST_F(CodeShareJourney, ARefusalTakesOutOnlyTheWaitingRoute) {
  const Global& g = global();
  ASSERT_TRUE(enter(jun));
  askForTheShare(kManchester);
  askForTheShare(kNewYork);
  ASSERT_EQ(g.routeCount[0], 2);
  EXPECT_EQ(g.routes[0][0].city1, kManchester);
  EXPECT_EQ(g.routes[0][1].city1, kNewYork);

  // Mina refuses Manchester and approves New York.
  root->Exit();
  ASSERT_TRUE(enter(mina));
  ASSERT_TRUE(openMailbox());
  ASSERT_EQ(mailbox()->rowCount(), 2);
  ASSERT_TRUE(player.tap(action(rowNaming(2), AllianceMailRow::Action::kGrey)));
  ASSERT_TRUE(answer(MSG_CONFIRM_REJECT_CODESHARE));
  ASSERT_TRUE(answer(MSG_CODESHARE_REJECTED));
  ASSERT_TRUE(player.waitFor([&] { return mailbox()->rowCount() == 1; }));
  EXPECT_EQ(ownRoute(2)->status, ROUTE_STATUS_NORMAL);
  player.play(0.5f);
  ASSERT_TRUE(player.tap(action(rowNaming(1), AllianceMailRow::Action::kYellow)));
  ASSERT_TRUE(answer(MSG_CONFIRM_APPROVE_CODESHARE));
  ASSERT_TRUE(answer(MSG_CODESHARE_APPROVED));
  ASSERT_TRUE(player.waitFor([&] { return mailbox()->rowCount() == 0; }));
  ASSERT_TRUE(closeMailbox());
  expectAFreshDownloadAgrees(mina);

  // Jun's OK on the refusal: the Manchester route goes, New York waits on in its place.
  root->Exit();
  ASSERT_TRUE(enter(jun));
  ASSERT_TRUE(openMailbox());
  ASSERT_EQ(mailbox()->rowCount(), 2);
  const int refusal = rowNaming(1);
  ASSERT_GE(refusal, 0);
  EXPECT_EQ(mailbox()->received()[refusal].mailKind, AllianceMail::kCodeshareRefused);
  ASSERT_TRUE(player.tap(action(refusal, AllianceMailRow::Action::kYellow)));
  ASSERT_TRUE(player.waitFor([&] { return mailbox()->rowCount() == 1; }));
  ASSERT_EQ(g.routeCount[0], 1);
  EXPECT_EQ(g.routes[0][0].id, 2);
  EXPECT_EQ(g.routes[0][0].city1, kNewYork);
  EXPECT_EQ(g.routes[0][0].status, ROUTE_STATUS_CODESHARE_PENDING);
  ASSERT_TRUE(closeMailbox());
  expectAFreshDownloadAgrees(jun);
}

}  // namespace
}  // namespace vantorra::test
