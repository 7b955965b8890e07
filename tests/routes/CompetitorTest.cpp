// The airlines on a city pair under the real hub: over the route detail with the own route first,
// over the first step of opening a route with the code share it offers; fares as amounts or
// ratios, the stripes, and what the code-share request sends and changes.
#include <fmt/printf.h>
#include <gtest/gtest.h>

#include "RouteFixture.h"
#include "account/SendMail.h"
#include "core/rules/TableLookups.h"
#include "engine/EditBox.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/UserDefault.h"
#include "routes/MakeRoute.h"
#include "routes/ViewCompetitor.h"

namespace vantorra {
namespace {

constexpr char kListPath[] = "RU_Dodove/route/get_competitor_4.php";
constexpr char kSharePath[] = "RU_Dodove/alliance/request_code_share.php";
// The own alliance's id. A record with this number belongs to a fellow member.
constexpr int kMine = 9;

// One airline's record as the server sends it. Each value ends with a backquote and a space, so
// records can be joined behind the leading count. The nickname comes from the first two letters:
// "Sky 100%" gives nick_Sk. The fares are 500, 1200 and 2500, and the 70 is shown as the
// satisfaction.
std::string airline(const std::string& name, int alliance, int status, int model = 3) {
  return name + "` nick_" + name.substr(0, 2) + "` " + std::to_string(alliance) + "` " +
         std::to_string(status) + "` " + std::to_string(model) +
         "` 3` -1` -1` -1` 14` 500` 1200` 2500` 70` 80` 9000` -120` ";
}

class CompetitorTest : public RouteFixture {
 protected:
  void SetUp() override {
    RouteFixture::SetUp();
    Global& g = global();
    addPlane(1);
    RouteRecord& rome = addRoute(kLondon, kRome);
    rome.planeIds[0] = 1;
    // Shown in the own row as "$ 40K".
    rome.recentProfits[0] = 40;
    g.companyNames[0] = "Mina Air";
    g.myAllianceId = kMine;
    g.allianceCount = 1;
    // The seal of a member is looked up through this alliance entry, so its id must match the
    // records.
    g.alliances[0].id = kMine;
    g.alliances[0].logoIndex = 4;
    // The fare display is a stored preference, so it is reset here lest one test change what the
    // next one sees.
    UserDefault::instance().setInt(RouteList::kFareTypeKey, 0);
  }

  // Opens the detail of route 0 and the list over it. The answer must be set before the list asks
  // for it. The pointer returned is good only while the list is open.
  ViewCompetitor* overDetail(const std::string& airlines) {
    server->answer(kListPath, airlines + "load_competitor_ok");
    global().currentRoute = 0;
    global().routeDetailFromMap = true;
    main->open(SubScreen::RouteDetail);
    runFor(0.5f);
    detail()->ViewCompetitorAction();
    ViewCompetitor* list = detail()->viewCompetitor();
    EXPECT_TRUE(list && settled(*list));
    runFor(0.5f);
    return list;
  }
  // Starts opening a route from London to Paris and shows the list over the first step. Here the
  // step itself loads the airlines, so the wait is for the step, and the list opens on data
  // already there.
  ViewCompetitor* overWizard(const std::string& airlines) {
    Global& g = global();
    server->answer(kListPath, airlines + "load_competitor_ok");
    g.routeCities = {kLondon, kParis};
    // Airport 2 of Paris turns up again in the route record that a code share creates.
    g.routeAirports = {0, 2};
    g.classifyMode = 0;
    main->SelectRouteType(0);
    auto* overview = main->subScreen<MakeRoute>(SubScreen::MakeRoute);
    EXPECT_TRUE(overview && settled(*overview));
    runFor(0.5f);
    overview->ViewCompetitorAction();
    runFor(0.5f);
    return overview->viewCompetitor();
  }
  bool shareOffered(const ViewCompetitor& list, int row) const {
    return list.slotOfRow(row).buttons[ViewCompetitor::kCodeShare]->isVisible();
  }
};

TEST_F(CompetitorTest, OverTheDetailTheOwnRouteComesFirstUnlessItWaitsForItsPartner) {
  struct Case {
    std::int32_t status;
    int rows;
    std::string first;
  };
  for (const Case& c :
       {Case{ROUTE_STATUS_NORMAL, 2, "Mina Air"}, Case{ROUTE_STATUS_CODESHARE_HOST, 2, "Mina Air"},
        Case{ROUTE_STATUS_CODESHARE_PENDING, 1, "Nordic"}}) {
    // The status is set before the detail opens, because the list is put together from it.
    global().routes[0][0].status = c.status;
    ViewCompetitor* list = overDetail("1` " + airline("Nordic", kMine, 0));
    ASSERT_NE(list, nullptr);
    // Counts the own route as well: one airline from the server gives 2 rows, or 1 while the own
    // route waits for its partner.
    EXPECT_EQ(global().competitorCount, c.rows) << c.status;
    EXPECT_EQ(global().competitorNames[0], c.first) << c.status;
    // No row offers a code share but over the opening of a route.
    for (int row = 0; row < c.rows; ++row) EXPECT_FALSE(shareOffered(*list, row));
    if (c.rows == 2) {
      const ViewCompetitor::RowSlot& own = list->slotOfRow(0);
      // There is nobody to view, write to or share with in the own row.
      for (Sprite* button : own.buttons) EXPECT_FALSE(button->isVisible());
      EXPECT_EQ(own.texts[ViewCompetitor::kProfit]->string(), "$ 40K");
      EXPECT_EQ(own.texts[ViewCompetitor::kPlane]->string(), global().aircraftModelNames[3]);
      EXPECT_TRUE(list->slotOfRow(1).buttons[ViewCompetitor::kView]->isVisible());
    }
    // The count for the city pair takes in only the other airlines, so it stays 1 even when the
    // list has two rows.
    EXPECT_EQ(global().cityPairOthers[0][kRome][kLondon].routeCounts[0], 1);
    // Closed so that the next case opens the detail afresh with its own status.
    main->CloseRouteDetail();
    runFor(0.5f);
  }
}

TEST_F(CompetitorTest, AnOwnRouteOpenedThisTurnIsNewAndTheSlotsPastTheListAreBlank) {
  // Makes the route from SetUp count as opened this turn. It has no results yet, so the row says
  // "New" and leaves the figures empty.
  global().currentTurn = 90;
  ViewCompetitor* list = overDetail("1` " + airline("Nordic", kMine, 0));
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->ownRow(), 0);
  const ViewCompetitor::RowSlot& own = list->slotOfRow(0);
  EXPECT_EQ(own.texts[ViewCompetitor::kName]->color(), (Color3B{0, 255, 0}));
  EXPECT_EQ(own.texts[ViewCompetitor::kSatisfaction]->string(), "New");
  for (int k : {ViewCompetitor::kOccupancy, ViewCompetitor::kTraffic, ViewCompetitor::kProfit}) {
    EXPECT_EQ(own.texts[k]->string(), "") << k;
  }
  // The airline's row keeps its colour and figures.
  const ViewCompetitor::RowSlot& other = list->slotOfRow(1);
  EXPECT_EQ(other.texts[ViewCompetitor::kName]->color(), (Color3B{255, 255, 0}));
  EXPECT_EQ(other.texts[ViewCompetitor::kSatisfaction]->string(), "70%");
  // The list has two rows, so slot 2 has no airline and must show nothing.
  const ViewCompetitor::RowSlot& past = list->slotOfRow(2);
  for (Label* text : past.texts) EXPECT_EQ(text->string(), "");
  for (Sprite* sprite : {past.stripe, past.shareIcon, past.logo}) EXPECT_FALSE(sprite->isVisible());
  for (Sprite* button : past.buttons) EXPECT_FALSE(button->isVisible());
}

TEST_F(CompetitorTest, OverTheOpeningOnlyANormalRouteOfTheOwnAllianceOffersACodeShare) {
  // One row for each case: a member's normal route, a member's route already shared, another
  // alliance's, and an airline in no alliance, which has the number 0.
  ViewCompetitor* list =
      overWizard("4` " + airline("Member", kMine, 0) + airline("Shared", kMine, 4) +
                 airline("Other", 3, 0) + airline("Alone", 0, 0));
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(global().competitorCount, 4);
  EXPECT_EQ(sentTo(kListPath).size(), 1u) << "the list shows what the first step loaded";
  // -1 means that the list has no own row.
  EXPECT_EQ(list->ownRow(), -1);
  EXPECT_TRUE(shareOffered(*list, 0));
  for (int row : {1, 2, 3}) EXPECT_FALSE(shareOffered(*list, row)) << row;
  EXPECT_TRUE(list->shareCaption()->isVisible());
  // The member's seal, an airline without one none; the shared route's mark.
  EXPECT_TRUE(list->slotOfRow(0).logo->isVisible());
  EXPECT_FALSE(list->slotOfRow(3).logo->isVisible());
  EXPECT_TRUE(list->slotOfRow(1).shareIcon->isVisible());
  // The record names two aircraft, so the first model is followed by "+1".
  EXPECT_EQ(list->slotOfRow(0).texts[ViewCompetitor::kPlane]->string(),
            global().aircraftModelNames[3] + " +1");
  // The last row is striped, and every other one above it.
  for (int row = 0; row < 4; ++row) {
    // Stripes are counted from the bottom: with four rows they fall on 1 and 3, with a single row
    // on 0.
    EXPECT_EQ(list->slotOfRow(row).stripe->isVisible(), row % 2 == 1) << row;
  }
}

TEST_F(CompetitorTest, FaresShowAsRatiosAfterOneTapAndAsAmountsAfterTheNextRemembered) {
  ViewCompetitor* list = overWizard("1` " + airline("Nordic", 0, 0));
  ASSERT_NE(list, nullptr);
  Label* fares = list->slotOfRow(0).texts[ViewCompetitor::kFares];
  EXPECT_EQ(fares->string(), "500/1200/2500");
  EXPECT_TRUE(list->slotOfRow(0).stripe->isVisible()) << "one row, striped";
  // The ratios compare each class with its own basic fare, which is 1, 2.5 and 5 times this one.
  // With a base of 400, the fares 500, 1200 and 2500 would read 1.25/1.20/1.25.
  const float base = static_cast<float>(getBasicFare(global(), kLondon, kParis, 0));
  list->Fare();
  EXPECT_EQ(fares->string(),
            fmt::sprintf("%.2f/%.2f/%.2f", 500 / base, 1200 / (2.5f * base), 2500 / (5 * base)));
  // The fallback differs from the value expected, here and below, so a preference that was never
  // stored would fail.
  EXPECT_EQ(UserDefault::instance().getInt(RouteList::kFareTypeKey, 0), 1);
  list->Fare();
  EXPECT_EQ(fares->string(), "500/1200/2500");
  EXPECT_EQ(UserDefault::instance().getInt(RouteList::kFareTypeKey, 1), 0);
}

TEST_F(CompetitorTest, ACodeShareRequestSendsTheNameOnceEscapedAndWaitsWithANewRoute) {
  Global& g = global();
  // The plus and percent signs have a meaning of their own in a request body, so they show whether
  // the name was escaped.
  ViewCompetitor* list = overWizard("1` " + airline("Sky+Sea 100%", kMine, 0));
  ASSERT_NE(list, nullptr);
  // A refusal changes nothing.
  server->answer(kSharePath, "no_route");
  list->codeShare(0);
  yes(MSG_CONFIRM_APPLY_CODESHARE);
  ASSERT_TRUE(settled(*list));
  EXPECT_EQ(shownBox(), MSG_COMMUNICATION_ERROR);
  // The error box is closed before the second attempt brings up its own question.
  showMessageVC(false, false);
  EXPECT_EQ(g.routeCount[0], 1);

  server->answer(kSharePath, "request_code_share_ok");
  list->codeShare(0);
  yes(MSG_CONFIRM_APPLY_CODESHARE);
  ASSERT_TRUE(settled(*list));
  const std::vector<SeenRequest> sent = sentTo(kSharePath);
  // The refused request counts too, so the accepted one is at index 1.
  ASSERT_EQ(sent.size(), 2u);
  // Escaping once turns + into %2b and % into %25; a second pass would give %252b. The space is
  // sent as it is.
  EXPECT_NE(sent[1].body.find("&company_name=Sky%2bSea 100%25&city0=397&city1=129&classify=0"),
            std::string::npos)
      << sent[1].body;
  // Stops here if no route was added, as the next checks read the record at index 1.
  ASSERT_EQ(g.routeCount[0], 2);
  EXPECT_EQ(g.routes[0][1].id, 2);
  // The route stays pending until the partner agrees.
  EXPECT_EQ(g.routes[0][1].status, ROUTE_STATUS_CODESHARE_PENDING);
  EXPECT_EQ(g.routes[0][1].airport1, 2);
  // Its notice's close ends the opening of the route.
  ASSERT_EQ(shownBox(), MSG_CODESHARE_APPLICATION_SENT);
  frames(10);
  sceneMessageBox()->Quit(nullptr);
  runFor(0.5f);
  EXPECT_EQ(main->subScreen(SubScreen::MakeRoute), nullptr);
  EXPECT_FALSE(g.makingNewRoute);
  EXPECT_FALSE(g.competitorFromMakeRoute);
}

TEST_F(CompetitorTest, AFullRouteTableAsksForNoCodeShare) {
  Global& g = global();
  ViewCompetitor* list = overWizard("1` " + airline("Member", kMine, 0));
  ASSERT_NE(list, nullptr);
  // Filled only after the list is open, so the limit is met by the code share request and not by
  // the opening of the route.
  g.routeCount[0] = static_cast<std::int32_t>(kMaxRoutes);
  list->codeShare(0);
  // The limit is checked ahead of the question, so there is nothing to confirm and no request is
  // sent.
  EXPECT_EQ(shownBox(), MSG_ROUTE_LIMIT);
  showMessageVC(false, false);
  runFor(0.5f);
  EXPECT_TRUE(sentTo(kSharePath).empty());
  EXPECT_EQ(g.routeCount[0], static_cast<std::int32_t>(kMaxRoutes));
}

TEST_F(CompetitorTest, ARowsViewLoadsThatAirlineAfterTheListGoesAndItsMailGoesToItsOwner) {
  Global& g = global();
  ViewCompetitor* list = overDetail("2` " + airline("Nordic", 0, 0) + airline("Sky 100%", 3, 0));
  ASSERT_NE(list, nullptr);
  // The mail: to the owner's nickname, which cannot be changed, confirmed, sent once escaped.
  server->answer("RU_Dodove/message/send_message_2.php", "message_send_ok");
  // Row 0 is the own route and row 1 Nordic, so row 2 is "Sky 100%".
  list->sendMail(2);
  ASSERT_NE(list->composePanel(), nullptr);
  EXPECT_EQ(list->composePanel()->recipientBox->text(), "nick_Sk");
  list->composePanel()->contentBox->setText("Slots & fuel + 5%");
  list->Send();
  yes(MSG_CONFIRM_SEND_MAIL);
  ASSERT_TRUE(settled(*list));
  const std::vector<SeenRequest> mail = sentTo("RU_Dodove/message/send_message_2.php");
  ASSERT_EQ(mail.size(), 1u);
  // An unescaped & would end the content field early, so it becomes %26.
  EXPECT_NE(mail[0].body.find("&to_nickname=nick_Sk&content=Slots %26 fuel %2b 5%25"),
            std::string::npos)
      << mail[0].body;
  EXPECT_EQ(shownBox(), MSG_MAIL_SENT);
  showMessageVC(false, false);
  runFor(0.5f);
  // Sending closes the panel but leaves the list open, which the next step needs.
  EXPECT_EQ(list->composePanel(), nullptr);

  // The view: the list closes, the detail stays, the hub asks for the airline.
  list->viewRoute(2);
  EXPECT_EQ(g.viewId, VIEW_COMPETITOR);
  runFor(0.5f);
  EXPECT_EQ(detail()->viewCompetitor(), nullptr);
  EXPECT_NE(detail(), nullptr);
  const std::vector<SeenRequest> asked = sentTo("RU_Dodove/info/get_other_company_data_4.php");
  // One request only, and the airline is named in it with the percent sign escaped.
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_NE(asked[0].body.find("Sky 100%25"), std::string::npos) << asked[0].body;
}

}  // namespace
}  // namespace vantorra
