// The alliance mailbox under a stand-in for the alliance management, against a scripted server:
// the mail rows by kind, the master's answers to an application made from a fresh member table,
// writing to every member and to one, the sent tab, and the removals. The readers first.
#include "company/AllianceMailVC.h"

#include <filesystem>
#include <string>
#include <vector>

#include "../main/HubScreenFixture.h"
#include "account/SendMail.h"
#include "company/AllianceMailHost.h"
#include "company/AllianceMailList.h"
#include "company/AllianceMailRow.h"
#include "company/AllianceManageVC.h"
#include "company/AllianceMemberTable.h"
#include "core/state/MessageIds.h"
#include "core/ui/CustomScrollView.h"
#include "core/ui/Message.h"
#include "core/ui/MessageBox.h"
#include "core/ui/RecycledList.h"
#include "engine/EditBox.h"
#include "engine/Label.h"
#include "engine/MenuItemSprite.h"
#include "engine/Sprite.h"
#include "support/LoopbackServer.h"

namespace vantorra {
namespace {

constexpr char kList[] = "RU_Dodove/alliance/get_message_alliance.php";
constexpr char kRemove[] = "RU_Dodove/message/remove_message.php";
constexpr char kRemoveAll[] = "RU_Dodove/alliance/remove_message_alliance_all.php";
constexpr char kToMembers[] = "RU_Dodove/alliance/send_message_alliance.php";
constexpr char kToOne[] = "RU_Dodove/message/send_message_2.php";
constexpr char kMembers[] = "RU_Dodove/alliance/get_alliance_member.php";
constexpr char kAnswer[] = "RU_Dodove/alliance/approve_alliance_new_member.php";

// A message to every member, an application, a message to the player.
constexpr char kThreeMails[] =
    "3` 51` Jun` Jun Cargo` hi & all` 196501021304` 1` 4` 0` 1` -1"
    "` 52` Lee` Lee Lines` Lee Lines applies to join Star&Sky.` 196501021200` 1` 5` 0` 5` 0"
    "` 53` Kai` Kai Air` to you` 196501011000` 1` 6` 0` 1` 0` load_message_ok";
// The master, a member and the applicant, sent as member, applicant, master.
constexpr char kMembersWithLee[] =
    "3` 11` Jun Cargo` Jun` 2` 4000` 1` 50` 5` 12` Lee Lines` Lee` 3` 3000` -1` 70` 7"
    "` 10` Star Air` Mina` 1` 5000` 1` 100` 10` 1` load_alliance_member_ok";
constexpr char kMembersWithoutLee[] =
    "2` 11` Jun Cargo` Jun` 2` 4000` 1` 50` 5` 10` Star Air` Mina` 1` 5000` 1` 100` 10` 1"
    "` load_alliance_member_ok";

TEST(AllianceMailListTest, RecordsAreReadWholeUpToSixtyWithTheOperatorsNoteFirst) {
  const auto three = readAllianceMailList(kThreeMails, false);
  ASSERT_TRUE(three);
  ASSERT_EQ(three->size(), 3u);
  EXPECT_EQ((*three)[1].mailKind, AllianceMail::kApplication);
  EXPECT_EQ((*three)[1].senderCompany, "Lee Lines");
  EXPECT_EQ((*three)[0].routeId, AllianceMail::kToEveryMember);
  EXPECT_EQ((*three)[0].shown().recipientKind, ReceivedMail::kToEveryone);
  EXPECT_EQ((*three)[2].shown().recipientKind, 0);

  const auto note = readAllianceMailList(
      "1` Ch7` 5` A` B` c` 196501021304` 1` 0` 0` 1` 0` "
      "load_message_ok",
      true);
  ASSERT_TRUE(note);
  EXPECT_EQ((*note)[0].adminNote, "Ch7");
  EXPECT_EQ((*note)[0].dbIndex, 5);

  std::string many = "61";
  for (int i = 0; i < 61; ++i) many += "` " + std::to_string(i) + "` a` b` c` 1` 1` 0` 0` 1` 0";
  EXPECT_EQ(readAllianceMailList(many + "` load_message_ok", false)->size(), 60u);
  EXPECT_FALSE(readAllianceMailList("0` load_alliance_list_ok", false));
  EXPECT_FALSE(readAllianceMailList("Sorry. Now the turn is changing", false));
}

// The alliance management as far as the mailbox needs it.
class ManageStandIn : public VTLayer, public AllianceMailHost {
 public:
  static std::shared_ptr<ManageStandIn> create() { return createScreen<ManageStandIn>(); }
  void CloseAllianceMail() override { ++closed; }
  int closed = 0;
};

class AllianceMailScreenTest : public test::HubScreenFixture {
 protected:
  void SetUp() override {
    HubScreenFixture::SetUp();
    ASSERT_TRUE(server.ok());
    Global& g = global();
    g.serverUrlFormat = "http://127.0.0.1:" + std::to_string(server.port()) + "/%s";
    g.userId = "mina";
    g.userPassword = "pw";
    g.nickname = "Mina";
    g.companyNames[0] = "Star Air";
    g.companyIds[0] = 10;
    g.serverNow = 19650102150012;
    g.myAllianceId = 7;
    g.allianceCount = 1;
    g.alliances[0].id = 7;
    g.alliances[0].masterCompanyId = 10;
    g.allianceNames[0] = "Star&Sky";
    g.hasNewAllianceMail = true;
    server.answer(kList, kThreeMails);
  }

  AllianceMailVC& open() {
    ManageStandIn& host = underHub(ManageStandIn::create(), 10001, TAG_SCREEN_1);
    auto screen = AllianceMailVC::create();
    AllianceMailVC& mail = *screen;
    host.addChild(std::move(screen), 1, TAG_SCREEN_2);
    EXPECT_TRUE(waitFor([&] { return mail.list()->scrollView()->isVisible(); }));
    return mail;
  }
  static Vec2 centreOf(Node* node) {
    const Size s = node->contentSize();
    return node->convertToWorldSpace(Vec2(s.width / 2, s.height / 2));
  }
  static AllianceMailRow* row(AllianceMailVC& mail, int r) {
    return static_cast<AllianceMailRow*>(mail.list()->nodeOfRow(r));
  }
  void press(AllianceMailVC& mail, int r, AllianceMailRow::Action action) {
    tap(centreOf(row(mail, r)->actionButtons[static_cast<std::size_t>(action)]));
    frames(2);
  }
  // The box shown once the requests are over.
  Message* boxAfterRequests(AllianceMailVC& mail) {
    waitFor([&] { return mail.pendingRequests() == 0 && sceneMessageBox(); });
    frames(12);
    return sceneMessageBox();
  }
  void yes() {
    ASSERT_NE(sceneMessageBox(), nullptr);
    global().messageYesHandler();
  }
  std::vector<std::string> bodiesTo(const std::string& path) {
    std::vector<std::string> bodies;
    for (const test::SeenRequest& r : server.seen()) {
      if (r.path == "/" + path) bodies.push_back(r.body);
    }
    return bodies;
  }

  test::LoopbackServer server;
};

TEST_F(AllianceMailScreenTest, RowsShowEachKindWithItsButtons) {
  AllianceMailVC& mail = open();
  EXPECT_FALSE(global().hasNewAllianceMail);
  ASSERT_EQ(mail.rowCount(), 3);
  AllianceMailRow* toAll = row(mail, 0);
  EXPECT_EQ(toAll->companyLabel->string(), "(Jun Cargo)  to all");
  EXPECT_EQ(toAll->dateLabel->string(), "1965.1.2 - 13:04");
  EXPECT_EQ(toAll->contentLabel->string(), "hi & all");
  EXPECT_TRUE(toAll->replyButton->isVisible());
  EXPECT_TRUE(toAll->deleteEnabled());
  EXPECT_FALSE(toAll->actionButtons[0]->isVisible());

  AllianceMailRow* application = row(mail, 1);
  EXPECT_EQ(application->companyLabel->string(), "(Lee Lines)");
  EXPECT_EQ(application->requestLabel->string(), "Lee Lines applies to join Star&Sky.");
  EXPECT_EQ(application->contentLabel->string(), " ");
  EXPECT_FALSE(application->replyButton->isVisible());
  EXPECT_FALSE(application->deleteEnabled());
  EXPECT_EQ(application->actionCaptions[0]->string(), "Reject");
  EXPECT_EQ(application->actionCaptions[1]->string(), "Approve");
  EXPECT_FALSE(application->actionButtons[2]->isVisible());

  // The disabled delete button asks nothing.
  tap(centreOf(application->deleteButton));
  frames(4);
  EXPECT_EQ(sceneMessageBox(), nullptr);
}

TEST_F(AllianceMailScreenTest, ApprovingAsksThenAnswersForTheApplicantOfTheFreshMemberTable) {
  AllianceMailVC& mail = open();
  // A table left by another alliance's screen: Lee is not in it.
  global().allianceMemberCount = 1;
  global().allianceMembers[0] = AllianceMember{.companyId = 10, .status = 1};
  server.answer(kMembers, kMembersWithLee);
  server.answer(kAnswer, "approve_alliance_new_member_ok");
  server.answer(kRemove, "remove_message_ok");

  press(mail, 1, AllianceMailRow::Action::kYellow);
  ASSERT_NE(sceneMessageBox(), nullptr);
  EXPECT_EQ(sceneMessageBox()->id(), MSG_CONFIRM_APPROVE_MEMBER);
  EXPECT_TRUE(bodiesTo(kMembers).empty());
  yes();
  Message* box = boxAfterRequests(mail);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->id(), MSG_ALLIANCE_APPLICATION_APPROVED);
  EXPECT_EQ(bodiesTo(kMembers), std::vector<std::string>{"userid=mina&passwd=pw&id=7"});
  EXPECT_EQ(bodiesTo(kAnswer),
            std::vector<std::string>{"userid=mina&passwd=pw&alliance_id=7&member_idx=12&"
                                     "member_passenger=70&member_tonnage=7&approve=1"});
  EXPECT_EQ(bodiesTo(kRemove), std::vector<std::string>{"userid=mina&passwd=pw&db_index=52"});
  // The applicant is a member now; the master's row is as it was.
  const Global& g = global();
  ASSERT_EQ(g.allianceMemberCount, 3);
  EXPECT_EQ(g.allianceMemberNames[2], "Lee Lines");
  EXPECT_EQ(g.allianceMembers[2].status, 1);
  EXPECT_EQ(g.allianceMemberNames[0], "Star Air");
  EXPECT_EQ(g.allianceMembers[0].status, 1);
  EXPECT_EQ(g.alliances[0].option0, 1);
  ASSERT_EQ(mail.rowCount(), 2);
  EXPECT_EQ(mail.received()[1].dbIndex, 53);
}

TEST_F(AllianceMailScreenTest, RejectingAnswersAtOnceAndEachOutcomeKeepsOrRemovesTheMail) {
  struct Case {
    const char* members;
    const char* answer;  // null: no answer is to be sent
    int box;
    const char* extra;
    bool removed;
  };
  const Case cases[] = {
      {kMembersWithLee, "approve_alliance_new_member_ok", MSG_ALLIANCE_APPLICATION_REJECTED, "",
       true},
      {kMembersWithoutLee, nullptr, MSG_COMMUNICATION_ERROR, "[Lee Lines]", true},
      {kMembersWithLee, "aliance_id_mismatch", MSG_COMMUNICATION_ERROR, "[aliance_id_mismatch]",
       true},
      {kMembersWithLee, "Sorry. Now the turn is changing", MSG_TURNOVER_RUNNING, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer ? c.answer : c.extra);
    hub->removeAllChildren();
    server.answer(kMembers, c.members);
    server.answer(kAnswer, c.answer ? c.answer : "unexpected");
    server.answer(kRemove, "remove_message_ok");
    const std::size_t answersBefore = bodiesTo(kAnswer).size();
    const std::size_t removalsBefore = bodiesTo(kRemove).size();
    AllianceMailVC& mail = open();
    press(mail, 1, AllianceMailRow::Action::kGrey);
    Message* box = boxAfterRequests(mail);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->id(), c.box);
    if (*c.extra) {
      EXPECT_NE(box->textLabel()->string().find(c.extra), std::string::npos);
    }
    const std::vector<std::string> answers = bodiesTo(kAnswer);
    if (c.answer) {
      ASSERT_EQ(answers.size(), answersBefore + 1);
      EXPECT_NE(answers.back().find("&member_idx=12&"), std::string::npos);
      EXPECT_NE(answers.back().find("&approve=0"), std::string::npos);
    } else {
      EXPECT_EQ(answers.size(), answersBefore);
    }
    EXPECT_EQ(bodiesTo(kRemove).size(), removalsBefore + (c.removed ? 1 : 0));
    EXPECT_EQ(mail.rowCount(), c.removed ? 2 : 3);
    // Only a rejection that went through takes the applicant out of the member table.
    const bool rejected = c.box == MSG_ALLIANCE_APPLICATION_REJECTED;
    EXPECT_EQ(global().allianceMemberCount, c.members == kMembersWithLee && !rejected ? 3 : 2);
    EXPECT_EQ(global().allianceMemberNames[1], "Jun Cargo");
    showMessageVC(false, false);
  }
}

TEST_F(AllianceMailScreenTest, AMailToEveryMemberGoesAtOnceAndOneToAMemberIsConfirmed) {
  AllianceMailVC& mail = open();
  server.answer(kToMembers, "message_send_ok");
  server.answer(kToOne, "message_send_ok");

  mail.SendMailToMembers();
  frames(8);
  SendMail* panel = mail.composePanel();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->recipientBox->text(), "Star&Sky Members");
  EXPECT_FALSE(panel->recipientBox->isEnabled());
  panel->contentBox->setText("a&b+c`d%");
  panel->updateView();
  tap(centreOf(panel->sendButton));
  Message* box = boxAfterRequests(mail);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->id(), MSG_MAIL_SENT);
  EXPECT_EQ(bodiesTo(kToMembers),
            std::vector<std::string>{"userid=mina&passwd=pw&from_nickname=Mina&from_companyname="
                                     "Star Air&to_alliance_id=7&content=a%26b%2bcd%25"});
  showMessageVC(false, false);
  ASSERT_TRUE(waitFor([&] { return mail.composePanel() == nullptr; }));

  // Kai's mail is answered with a confirmation, to Kai alone.
  tap(centreOf(row(mail, 2)->replyButton));
  frames(8);
  ASSERT_NE(mail.composePanel(), nullptr);
  EXPECT_EQ(mail.composePanel()->recipientBox->text(), "Kai");
  mail.composePanel()->contentBox->setText("thanks");
  mail.composePanel()->updateView();
  tap(centreOf(mail.composePanel()->sendButton));
  ASSERT_NE(sceneMessageBox(), nullptr);
  EXPECT_EQ(sceneMessageBox()->id(), MSG_CONFIRM_SEND_MAIL);
  EXPECT_TRUE(bodiesTo(kToOne).empty());
  yes();
  ASSERT_NE(boxAfterRequests(mail), nullptr);
  EXPECT_EQ(bodiesTo(kToOne),
            std::vector<std::string>{"userid=mina&passwd=pw&from_nickname=Mina&from_companyname="
                                     "Star Air&to_nickname=Kai&content=thanks&alliance=1"});
  showMessageVC(false, false);

  // The sent tab shows both as written; the mail to every member cannot be answered.
  mail.SentMessagses();
  frames(2);
  ASSERT_EQ(mail.rowCount(), 2);
  EXPECT_EQ(row(mail, 0)->nicknameLabel->string(), "To. Kai");
  EXPECT_TRUE(row(mail, 0)->replyEnabled());
  EXPECT_EQ(row(mail, 1)->nicknameLabel->string(), "To. Star&Sky Members");
  EXPECT_EQ(row(mail, 1)->contentLabel->string(), "a&b+cd%");
  EXPECT_FALSE(row(mail, 1)->replyEnabled());
  EXPECT_EQ(SentMailArchive::allianceMail(global()).read()[1].content, "a%26b%2bcd%25");
  EXPECT_EQ(SentMailArchive::playerMail(global()).read().size(), 0u);
}

TEST_F(AllianceMailScreenTest, RemovingAllKeepsTheApplicationAndEmptiesTheSentTab) {
  AllianceMailVC& mail = open();
  server.answer(kRemoveAll, "remove_message_all_ok");
  server.answer(kRemove, "remove_message_ok");
  // One message goes by its own button first, the rows above it staying.
  tap(centreOf(row(mail, 2)->deleteButton));
  ASSERT_NE(sceneMessageBox(), nullptr);
  EXPECT_EQ(sceneMessageBox()->id(), MSG_CONFIRM_DELETE_MAIL);
  yes();
  ASSERT_TRUE(waitFor([&] { return mail.rowCount() == 2; }));
  EXPECT_EQ(bodiesTo(kRemove), std::vector<std::string>{"userid=mina&passwd=pw&db_index=53"});

  mail.DeleteAllMail();
  EXPECT_EQ(sceneMessageBox()->id(), MSG_CONFIRM_DELETE_ALL_MAIL);
  yes();
  ASSERT_TRUE(waitFor([&] { return mail.rowCount() == 1 && mail.pendingRequests() == 0; }));
  EXPECT_EQ(mail.received()[0].mailKind, AllianceMail::kApplication);
  EXPECT_FALSE(mail.emptyLabel()->isVisible());

  const SentMailArchive archive = SentMailArchive::allianceMail(global());
  ASSERT_TRUE(archive.add({"Kai", "hello", 196501011000}));
  mail.SentMessagses();
  frames(2);
  ASSERT_EQ(mail.rowCount(), 1);
  mail.DeleteAllMail();
  yes();
  frames(2);
  EXPECT_EQ(mail.rowCount(), 0);
  EXPECT_FALSE(std::filesystem::exists(archive.path()));
  EXPECT_TRUE(mail.emptyLabel()->isVisible());
  EXPECT_FALSE(mail.deleteAllButton()->isEnabled());
  EXPECT_EQ(bodiesTo(kRemoveAll).size(), 1u);
}

TEST_F(AllianceMailScreenTest, TheManagementOpensTheMailboxOverItselfAndItsBackClosesIt) {
  server.answer(kMembers, kMembersWithLee);
  AllianceManageVC& manage = underHub(AllianceManageVC::create(), 10001, TAG_SCREEN_1);
  ASSERT_TRUE(waitFor([&] { return manage.pendingRequests() == 0; }));
  manage.AllianceMail();
  AllianceMailVC* mail = manage.mailbox();
  ASSERT_NE(mail, nullptr);
  EXPECT_EQ(mail->tag(), TAG_SCREEN_2);
  ASSERT_TRUE(waitFor([&] { return mail->list()->scrollView()->isVisible(); }));
  EXPECT_EQ(mail->rowCount(), 3);
  EXPECT_FALSE(global().hasNewAllianceMail);
  tap(Vec2(1078, 584));  // Back
  frames(2);
  EXPECT_EQ(manage.mailbox(), nullptr);
  EXPECT_EQ(manage.childByTag(TAG_SCREEN_2), nullptr);
  EXPECT_EQ(global().viewId, VIEW_REFRESH_NEWS_MARK);
}

}  // namespace
}  // namespace vantorra
