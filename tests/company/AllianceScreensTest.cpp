// The alliance screens under a recording hub over a scripted server: the list and its order,
// founding, the member list and an application, and the own alliance's option, withdrawal and
// closing.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "../main/HubScreenFixture.h"
#include "company/AllianceJoinVC.h"
#include "company/AllianceListVC.h"
#include "company/AllianceLogoSelectVC.h"
#include "company/AllianceManageVC.h"
#include "company/AllianceMemberVC.h"
#include "company/AllianceStartVC.h"
#include "core/state/MessageIds.h"
#include "core/text/Language.h"
#include "core/text/Translate.h"
#include "core/text/Translator.h"
#include "core/ui/Message.h"
#include "core/ui/MessageBox.h"
#include "core/ui/RecycledList.h"
#include "engine/EditBox.h"
#include "engine/Label.h"
#include "engine/MenuItemSprite.h"
#include "support/AppFixture.h"
#include "support/LoopbackServer.h"
#include "support/TestAddress.h"

namespace vantorra {
namespace {

// Paths without a leading slash, as the URL format supplies it; lastBody() adds it again when it
// compares.
constexpr char kList[] = "RU_Dodove/alliance/get_alliance_list.php";
constexpr char kMembers[] = "RU_Dodove/alliance/get_alliance_member.php";
constexpr char kJoin[] = "RU_Dodove/alliance/join_alliance_2.php";
constexpr char kStart[] = "RU_Dodove/alliance/start_alliance.php";
constexpr char kOption[] = "RU_Dodove/alliance/set_alliance_option_2.php";
constexpr char kClose[] = "RU_Dodove/alliance/close_alliance.php";
// The server's refusal while a turn is being worked out. It can come from any of the scripts here,
// in place of their own reply.
constexpr char kTurnChanging[] = "Sorry. Now the turn is changing";

// One record of the alliance list, with its separator in front so that records can be strung
// behind the count. For id 9 and 5 members it begins "` 9` Alliance 9` 3` 509` Master 9` 5": the
// master's company is 50 followed by the id.
std::string allianceTokens(int id, int members, int logo = 3) {
  const std::string n = std::to_string(id);
  return "` " + n + "` Alliance " + n + "` " + std::to_string(logo) + "` 50" + n + "` Master " + n +
         "` " + std::to_string(members) + "` 1000` 10` 0` 0` 0";
}

// The status is 1 for a member and -1 for an applicant.
struct Member {
  int company;
  int status;
};
// Builds the whole reply: the count, eight fields for each company, the alliance's option and the
// closing word. Company 12 is named "Company 12" and its owner "owner12".
std::string memberReply(const std::vector<Member>& members, int option0 = 0) {
  std::string reply = std::to_string(members.size());
  for (const Member& m : members) {
    const std::string n = std::to_string(m.company);
    reply += "` " + n + "` Company " + n + "` owner" + n + "` 7` 1000` " +
             std::to_string(m.status) + "` 20` 2";
  }
  return reply + "` " + std::to_string(option0) + "` load_alliance_member_ok";
}

// The boxes of the headings over a screen's table, left to right: the screen's own labels on the
// line of its Company heading.
std::vector<Rect> headingBoxes(const Node& screen) {
  // The heading is looked up in the current language, so the line is found whichever one is set.
  const std::string company = tr("Company");
  float line = -1;
  for (const auto& child : screen.children()) {
    const auto* label = dynamic_cast<const Label*>(child.get());
    if (label && label->string() == company) line = label->position().y;
  }
  std::vector<Rect> boxes;
  for (const auto& child : screen.children()) {
    const auto* label = dynamic_cast<const Label*>(child.get());
    // The heights are compared exactly, which works because headings on one line are given the
    // same y. If the Company heading is missing, the line stays at -1 and the caller's minimum
    // count fails.
    if (label && label->isVisible() && label->position().y == line)
      boxes.push_back(label->boundingBox());
  }
  // Children stand in the order they were added, which need not be their order on screen.
  std::sort(boxes.begin(), boxes.end(),
            [](const Rect& a, const Rect& b) { return a.origin.x < b.origin.x; });
  return boxes;
}

// The helpers script a reply before they open a screen, because the screens send their request on
// opening. The tests then compare the boxes, the last request body and the global tables.
class AllianceScreensTest : public test::HubScreenFixture {
 protected:
  void SetUp() override {
    HubScreenFixture::SetUp();
    ASSERT_TRUE(server.ok());
    Global& g = global();
    g.serverUrlFormat = "http://" + address + ":" + std::to_string(test::kFirstServerPort) + "/%s";
    g.userId = "mina";
    g.userPassword = "pw";
    g.companyIds[0] = 77;
    g.companyNames[0] = "Mina Air";
    // Enough for the 10 credits of an application and the 30 of a foundation; the tests lower it
    // to one short of each price.
    g.credits = 40;
    g.currentTurn = 70;
    g.myRanks = {15, 15, 15};
    // The sign carries the meaning: 0 is no alliance, -9 an application to alliance 9, and 9
    // membership of it.
    g.myAllianceId = 0;
  }

  bool answered(const ServerRequester& screen) {
    return waitFor([&] { return screen.pendingRequests() == 0; });
  }
  // 0 stands for no box, so that it can be compared with an expected alert of 0.
  int boxId() { return sceneMessageBox() ? sceneMessageBox()->id() : 0; }
  bool boxShown(int id) {
    return waitFor([&] { return boxId() == id; });
  }
  // Yes on the confirmation, or a touch on the notice, that is shown.
  void answerBox(int id) {
    ASSERT_TRUE(boxShown(id));
    // A confirmation goes on through Yes, while a notice goes on by being closed. Both may start
    // further requests or close screens, and the frames below give them time.
    if (sceneMessageBox()->kind() == BOX_CONFIRM) {
      sceneMessageBox()->Yes(nullptr);
    } else {
      sceneMessageBox()->Quit(nullptr);
    }
    frames(12);
  }
  // Keeps the latest match, so a script called twice yields its second body. An empty string means
  // it was not called.
  std::string lastBody(const std::string& path) {
    std::string body;
    for (const test::SeenRequest& r : server.seen()) {
      if (r.path == "/" + path) body = r.body;
    }
    return body;
  }
  AllianceListVC& openList(const std::string& reply) {
    server.answer(kList, reply);
    AllianceListVC& list = underHub(AllianceListVC::create(), 0, TAG_SCREEN_1);
    EXPECT_TRUE(answered(list));
    return list;
  }
  // The player's company 77 masters alliance 9, "Skyline".
  void ownAlliance(int memberCount) {
    Global& g = global();
    g.myAllianceId = 9;
    g.allianceCount = 1;
    // option1 is set to the current turn 70, so the option may be changed now. Fields not named
    // here take their defaults.
    g.alliances[0] = {
        .id = 9, .masterCompanyId = 77, .memberCount = memberCount, .option0 = 0, .option1 = 70};
    g.allianceNames[0] = "Skyline";
  }
  AllianceManageVC& openManage(const std::string& members) {
    server.answer(kMembers, members);
    AllianceManageVC& manage = underHub(AllianceManageVC::create(), 0, TAG_SCREEN_1);
    EXPECT_TRUE(answered(manage));
    frames(2);
    return manage;
  }

  // The address has to be declared before the server, because members are built in this order and
  // the server is built from it.
  const std::string address = test::testAddress(4);
  test::LoopbackServer server{address, test::kFirstServerPort};
};

TEST_F(AllianceScreensTest, TheListPutsLaunchedAlliancesFirstAndOffersFoundingToTheEligible) {
  // Alliance 5 has three members, the others four and five. With three it is not launched yet, so
  // it drops from first to last and shows New in green where the others have a rank.
  AllianceListVC& list = openList("3" + allianceTokens(5, 3) + allianceTokens(6, 4) +
                                  allianceTokens(8, 5) + "` load_alliance_list_ok");
  const Global& g = global();
  EXPECT_EQ(g.allianceCount, 3);
  EXPECT_EQ(g.alliances[0].id, 6);
  EXPECT_EQ(g.alliances[2].id, 5);
  EXPECT_EQ(list.slots[0].labels[AllianceListVC::kRank]->string(), "     1");
  EXPECT_EQ(list.slots[1].labels[AllianceListVC::kRank]->string(), "     2");
  EXPECT_EQ(list.slots[2].labels[AllianceListVC::kRank]->string(), "    New");
  EXPECT_EQ(list.slots[2].labels[AllianceListVC::kName]->color(), (Color3B{0, 255, 0}));
  EXPECT_TRUE(list.foundButton->isVisible());
  EXPECT_TRUE(list.scrollList->isVisible());

  // A tap below the last row selects nothing and opens nothing.
  tap(Vec2(600, 526 - 52 * 5));
  frames(10);
  EXPECT_EQ(list.memberScreen(), nullptr);

  // An applicant does not see the found button; a failed download changes nothing.
  global().myAllianceId = -6;
  server.answer(kList, kTurnChanging);
  // The failed download leaves the old table in place but hides the list. The update that follows
  // is run by hand, to see the found button judged by the new, negative alliance id.
  list.requestAllianceData();
  ASSERT_TRUE(answered(list));
  EXPECT_TRUE(boxShown(MSG_TURNOVER_RUNNING));
  EXPECT_EQ(g.alliances[0].id, 6);
  EXPECT_FALSE(list.scrollList->isVisible());
  list.updateScrollList();
  EXPECT_FALSE(list.foundButton->isVisible());
}

// The alliance's row is found again by its id after a download, so Join applies to the alliance
// on screen.
TEST_F(AllianceScreensTest, AnApplicationGoesToTheAllianceShownAfterADownload) {
  AllianceListVC& list =
      openList("2" + allianceTokens(6, 4) + allianceTokens(9, 5) + "` load_alliance_list_ok");
  // The master of alliance 9 is company 509. It is sent third but must end up first, and the
  // applicant 12, sent second, must end up last.
  server.answer(kMembers, memberReply({{11, 1}, {12, -1}, {509, 1}, {13, 1}}));
  // Row 1 reaches from 474 down to 422, and this is its middle, 448.
  tap(Vec2(600, 526 - 52 - 26));  // row 1: alliance 9
  ASSERT_TRUE(waitFor([&] { return list.memberScreen() != nullptr; }));
  AllianceMemberVC& members = *list.memberScreen();
  ASSERT_TRUE(answered(members));
  EXPECT_NE(lastBody(kMembers).find("&id=9"), std::string::npos);
  Global& g = global();
  EXPECT_EQ(g.allianceMembers[0].companyId, 509);
  EXPECT_EQ(g.allianceMembers[3].companyId, 12);
  frames(1);
  EXPECT_EQ(members.slots[3].labels[AllianceMemberVC::kPassengers]->string(), "Requested");
  EXPECT_TRUE(members.joinButton->isVisible());

  // A turn's download puts the alliances in another order.
  std::swap(g.alliances[0], g.alliances[1]);
  std::swap(g.allianceNames[0], g.allianceNames[1]);
  std::swap(g.allianceMasterNames[0], g.allianceMasterNames[1]);
  // The open screen keeps a row number, which points at another alliance after the swap. This call
  // finds alliance 9 by id and moves the number from 1 to 0.
  members.findRecordsAgain();
  EXPECT_EQ(members.allianceRow, 0);
  members.JoinAlliance();
  ASSERT_NE(members.joinScreen(), nullptr);
  EXPECT_EQ(g.joinAllianceId, 9);
  EXPECT_EQ(g.joinAllianceMasterName, "Master 9");

  server.answer(kJoin, "join_alliance_ok");
  members.joinScreen()->Join();
  answerBox(MSG_CONFIRM_APPLY_ALLIANCE);
  ASSERT_TRUE(boxShown(MSG_ALLIANCE_APPLICATION_SENT));
  EXPECT_NE(lastBody(kJoin).find("alliance_id=9&join=1"), std::string::npos);
  // The minus sign marks the application as pending. Ten of the 40 credits are gone, and the
  // applicant is counted at once, taking the alliance from 5 to 6.
  EXPECT_EQ(g.myAllianceId, -9);
  EXPECT_EQ(g.credits, 30);
  EXPECT_EQ(g.alliances[0].memberCount, 6);
  EXPECT_EQ(hub->count("updateMoneyView"), 1);
  answerBox(MSG_ALLIANCE_APPLICATION_SENT);
  EXPECT_EQ(members.joinScreen(), nullptr);
  EXPECT_FALSE(members.joinButton->isVisible());

  // When the alliance is gone, its members close.
  g.allianceCount = 1;
  g.alliances[0].id = 6;
  members.findRecordsAgain();
  frames(2);
  EXPECT_EQ(list.memberScreen(), nullptr);
}

TEST_F(AllianceScreensTest, JoinRefusesAFullAllianceAndAsksForCreditsFirst) {
  AllianceListVC& list = openList("1" + allianceTokens(9, 5) + "` load_alliance_list_ok");
  std::vector<Member> twelve;
  // Eleven members and one applicant: applicants fill places too, so twelve entries make the
  // alliance full.
  for (int i = 0; i < 12; ++i) twelve.push_back({100 + i, i == 11 ? -1 : 1});
  server.answer(kMembers, memberReply(twelve));
  global().selectedAllianceId = 9;
  // Opens the screen for the id selected above directly, without a touch on the row.
  list.delayLoadAllianceMemberVC();
  AllianceMemberVC& members = *list.memberScreen();
  ASSERT_TRUE(answered(members));
  members.JoinAlliance();
  EXPECT_TRUE(boxShown(MSG_ALLIANCE_FULL));
  EXPECT_EQ(members.joinScreen(), nullptr);
  showMessageVC(false, false);

  // One place is free now, so the form opens. The credits are checked later, on Join, where 9 is
  // one short of the price.
  global().allianceMemberCount = 11;
  global().credits = 9;
  members.JoinAlliance();
  ASSERT_NE(members.joinScreen(), nullptr);
  members.joinScreen()->Join();
  answerBox(MSG_NOT_ENOUGH_CREDITS);
  EXPECT_EQ(hub->count("changeView"), 2);
  EXPECT_EQ(global().viewId, VIEW_CREDIT_SCREEN);
  EXPECT_EQ(global().myAllianceId, 0);
}

TEST_F(AllianceScreensTest, FoundingChecksTheNameAndLogoAndMakesTheFounderMaster) {
  // Logo 2 belongs to alliance 6 here, so the picker has to refuse it.
  AllianceListVC& list = openList("1" + allianceTokens(6, 4, 2) + "` load_alliance_list_ok");
  list.AllianceStart();
  AllianceStartVC& start = *list.startScreen();
  EXPECT_FALSE(start.startButton->isEnabled());

  struct Name {
    const char* typed;
    int alert;  // 0: none
    const char* kept;
  } names[] = {{"A", MSG_ALLIANCE_NAME_TOO_SHORT, "A"},
               {"Sky+Way", MSG_ILLEGAL_TEXT_CHARACTERS, ""},
               {"北斗", 0, "北斗"}};
  // A name that is too short stays in the box to be completed, one with a forbidden sign is
  // cleared, and two Chinese characters are long enough. The last one remains for the foundation
  // below.
  for (const Name& n : names) {
    start.nameBox->setText(n.typed);
    // Text set from code is followed by the box's handler, which does the checking.
    start.nameEntered(*start.nameBox);
    frames(2);
    EXPECT_EQ(boxId(), n.alert) << n.typed;
    EXPECT_EQ(start.nameBox->text(), n.kept) << n.typed;
    EXPECT_FALSE(start.startButton->isEnabled()) << n.typed;  // no logo yet
    showMessageVC(false, false);
  }
  start.AllianceLogo();
  ASSERT_NE(start.logoPicker(), nullptr);
  EXPECT_FALSE(start.logoPicker()->logos[2]->isEnabled());  // alliance 6's
  start.logoPicker()->selectLogo(5);
  EXPECT_EQ(start.logoPicker(), nullptr);
  // The button needs both a valid name and a logo, and the logo was the last thing missing.
  EXPECT_TRUE(start.startButton->isEnabled());
  // One touch on the option; the request below then carries option0=0.
  start.Option0();

  global().credits = 29;
  start.Start();
  EXPECT_TRUE(boxShown(MSG_NOT_ENOUGH_CREDITS));
  showMessageVC(false, false);

  global().credits = 30;
  // A name that is taken is found out by the server, after the confirmation. No credits may be
  // lost for it.
  const char* taken =
      "Sorry. The alliance name is already used by another users. Please try another one.";
  server.answer(kStart, taken);
  start.Start();
  answerBox(MSG_CONFIRM_START_ALLIANCE);
  ASSERT_TRUE(boxShown(MSG_COMMUNICATION_ERROR));
  EXPECT_EQ(global().credits, 30);
  showMessageVC(false, false);

  // The server gives out the id and puts it before the closing word.
  server.answer(kStart, "41` start_alliance_ok");
  start.Start();
  answerBox(MSG_CONFIRM_START_ALLIANCE);
  ASSERT_TRUE(boxShown(MSG_ALLIANCE_ESTABLISHED));
  const std::string body = lastBody(kStart);
  EXPECT_NE(body.find("alliance_name=北斗&logo_idx=5&option0=0&option1=0&option2=0"),
            std::string::npos)
      << body;
  const Global& g = global();
  EXPECT_EQ(g.myAllianceId, 41);
  EXPECT_EQ(g.credits, 0);
  ASSERT_EQ(g.allianceCount, 2);
  // The new alliance is entered locally with the founder as its one member, before any list has
  // been downloaded.
  EXPECT_EQ(g.alliances[1],
            (AllianceRecord{.id = 41, .logoIndex = 5, .masterCompanyId = 77, .memberCount = 1}));
  // Closing the notice closes the form and asks for the list again.
  server.answer(
      kList, "2" + allianceTokens(6, 4, 2) + allianceTokens(41, 1, 5) + "` load_alliance_list_ok");
  answerBox(MSG_ALLIANCE_ESTABLISHED);
  EXPECT_EQ(list.startScreen(), nullptr);
  ASSERT_TRUE(answered(list));
  // The scripted list calls it "Alliance 41", so this name shows that the download took the place
  // of the local entry.
  EXPECT_EQ(g.allianceNames[1], "Alliance 41");
  EXPECT_FALSE(list.foundButton->isVisible());
}

// A refused change leaves the option as it was, and trying again asks for the same change.
TEST_F(AllianceScreensTest, TheMasterChangesTheOptionOnceInFiveYears) {
  Global& g = global();
  ownAlliance(2);
  AllianceManageVC& manage = openManage(memberReply({{77, 1}, {80, 1}}, 0));
  EXPECT_TRUE(manage.isMaster);
  EXPECT_TRUE(manage.optionBox->isVisible());
  EXPECT_FALSE(manage.optionOn->isVisible());
  // The master can close the alliance when no other company is in it, and company 80 still is.
  EXPECT_FALSE(manage.leaveButton->isEnabled());  // another company is listed

  server.answer(kOption, kTurnChanging);
  // Were the option flipped before the server agreed, the second attempt would ask for option0=0.
  for (int attempt = 0; attempt < 2; ++attempt) {
    manage.Option0();
    answerBox(MSG_CONFIRM_ALLIANCE_OPTION);
    ASSERT_TRUE(answered(manage));
    EXPECT_NE(lastBody(kOption).find("option0=1&"), std::string::npos) << attempt;
    EXPECT_TRUE(boxShown(MSG_TURNOVER_RUNNING));
    EXPECT_EQ(g.alliances[0].option0, 0);
    showMessageVC(false, false);
  }
  server.answer(kOption, "set_alliance_option_ok");
  // The member reply carries the option as well and is copied into the alliance's record, so it
  // has to agree with the change.
  server.answer(kMembers, memberReply({{77, 1}, {80, 1}}, 1));
  manage.Option0();
  answerBox(MSG_CONFIRM_ALLIANCE_OPTION);
  ASSERT_TRUE(
      waitFor([&] { return g.alliances[0].option1 == 130 && manage.pendingRequests() == 0; }));
  EXPECT_EQ(g.alliances[0].option0, 1);
  manage.Option0();
  EXPECT_TRUE(boxShown(MSG_ALLIANCE_OPTION_LOCKED));
}

TEST_F(AllianceScreensTest, AnApplicantWithdrawsForItsCreditsAndAMasterAloneCloses) {
  Global& g = global();
  g.myAllianceId = -9;
  g.allianceCount = 1;
  g.alliances[0] = {.id = 9, .masterCompanyId = 50, .memberCount = 6};
  // The player's company 77 is listed as an applicant. It sees the members but gets no access to
  // the mailbox.
  AllianceManageVC& manage = openManage(memberReply({{50, 1}, {77, -1}}));
  EXPECT_FALSE(manage.isMaster);
  EXPECT_FALSE(manage.mailboxButton->isEnabled());
  EXPECT_EQ(manage.slots[1].labels[AllianceManageVC::kCompany]->color(), (Color3B{0, 255, 0}));
  EXPECT_FALSE(manage.slots[1].buttonsEnabled);  // its own row
  EXPECT_TRUE(manage.slots[0].buttonsEnabled);
  // The id is sent with its sign, which tells the server that an applicant is asking.
  EXPECT_NE(lastBody(kMembers).find("&id=-9"), std::string::npos);

  server.answer(kJoin, "join_alliance_ok");
  manage.CancelAlliance();
  answerBox(MSG_CONFIRM_LEAVE_ALLIANCE);
  ASSERT_TRUE(boxShown(MSG_ALLIANCE_LEFT));
  // Withdrawing uses the script of the application with join=0. The 10 credits come back, 40 to
  // 50, and the member count falls from 6 to 5.
  EXPECT_NE(lastBody(kJoin).find("alliance_id=-9&join=0"), std::string::npos);
  EXPECT_EQ(g.credits, 50);
  EXPECT_EQ(g.myAllianceId, 0);
  EXPECT_EQ(g.alliances[0].memberCount, 5);
  answerBox(MSG_ALLIANCE_LEFT);
  EXPECT_EQ(hub->count("CloseAllianceManage"), 1);
  // The next management screen takes the same tag, so this one has to go first.
  manage.removeFromParent();

  g.myAllianceId = 9;
  g.alliances[0] = {.id = 9, .masterCompanyId = 77, .memberCount = 1};
  g.hasNewAllianceMail = true;
  AllianceManageVC& own = openManage(memberReply({{77, 1}}));
  // The master is alone now, and leaving means closing the alliance.
  EXPECT_TRUE(own.leaveButton->isEnabled());
  EXPECT_TRUE(own.newMailMark->isVisible());
  server.answer(kClose, "close_alliance_ok");
  own.CancelAlliance();
  answerBox(MSG_CONFIRM_CLOSE_ALLIANCE);
  ASSERT_TRUE(boxShown(MSG_ALLIANCE_CLOSED));
  EXPECT_NE(lastBody(kClose).find("alliance_id=9"), std::string::npos);
  // The 30 credits of the foundation are given back on top of the 50. The mark for new mail is
  // cleared, as there is no mailbox left.
  EXPECT_EQ(g.credits, 80);
  EXPECT_EQ(g.myAllianceId, 0);
  EXPECT_FALSE(g.hasNewAllianceMail);
  EXPECT_EQ(g.allianceCount, 0) << "a closed alliance is in no table";
}

}  // namespace
}  // namespace vantorra

namespace vantorra {
namespace {

constexpr int kLanguages = 8;

// Long translations shrink to their columns: no heading runs into the next one in any language.
TEST_F(AllianceScreensTest, TheTablesHeadingsStandApartInEveryLanguage) {
  Global& g = global();
  ownAlliance(5);
  const std::string list =
      "2" + allianceTokens(9, 5) + allianceTokens(6, 2) + "` load_alliance_list_ok";
  const std::string members = memberReply({{77, 1}, {80, 1}});
  for (int language = 0; language < kLanguages; ++language) {
    // The texts, the labels' language and the font adjustment all bear on the width of a heading,
    // so they are set before the screens are built.
    ASSERT_TRUE(Translator::instance().setLanguage(language)) << language;
    Label::setLanguage(languageCode(language));
    g.language = language;
    g.fontSizeAdjust = fontSizeAdjustFor(language);
    // A braced list is evaluated from left to right, so the list screen is opened before the
    // management.
    const std::vector<std::pair<const char*, Node*>> screens{{"list", &openList(list)},
                                                             {"manage", &openManage(members)}};
    for (const auto& [name, screen] : screens) {
      const std::vector<Rect> boxes = headingBoxes(*screen);
      // Without a minimum, a screen whose headings were not found would pass with nothing
      // compared.
      ASSERT_GE(boxes.size(), 5u) << languageCode(language);
      for (std::size_t k = 1; k < boxes.size(); ++k) {
        // The right edge of each heading may touch the left edge of the next but not cross it.
        EXPECT_LE(boxes[k - 1].origin.x + boxes[k - 1].size.width, boxes[k].origin.x)
            << languageCode(language) << " " << name << " heading " << k;
      }
      // Takes the screen away so that the next language starts with newly built labels.
      screen->removeFromParent(true);
      frames(1);
    }
  }
  // The translator and the labels' language outlive this test, so they are put back for the tests
  // that follow.
  Translator::instance().setLanguage(0);
  Label::setLanguage(languageCode(0));
}

}  // namespace
}  // namespace vantorra
