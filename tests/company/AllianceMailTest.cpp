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

// These paths serve twice: they name the script whose reply the server is given, and bodiesTo()
// puts a slash before them to find the requests that reached it.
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
// The same table without company 12, with the count in front lowered to 2. It lets an application
// arrive whose sender the member table does not know.
constexpr char kMembersWithoutLee[] =
    "2` 11` Jun Cargo` Jun` 2` 4000` 1` 50` 5` 10` Star Air` Mina` 1` 5000` 1` 100` 10` 1"
    "` load_alliance_member_ok";

// Replies are fields parted by a backquote and a blank: the count, ten fields for each mail, then
// the word load_message_ok. The flag given to the reader says whether an extra note stands before
// the ten.
TEST(AllianceMailListTest, RecordsAreReadWholeUpToSixtyWithTheOperatorsNoteFirst) {
  const auto three = readAllianceMailList(kThreeMails, false);
  ASSERT_TRUE(three);
  ASSERT_EQ(three->size(), 3u);
  EXPECT_EQ((*three)[1].mailKind, AllianceMail::kApplication);
  EXPECT_EQ((*three)[1].senderCompany, "Lee Lines");
  // The tenth field names a route in a code share mail. Jun's mail has -1 there, which marks it as
  // written to every member, and shown() turns that into the recipient kind the row needs.
  EXPECT_EQ((*three)[0].routeId, AllianceMail::kToEveryMember);
  EXPECT_EQ((*three)[0].shown().recipientKind, ReceivedMail::kToEveryone);
  EXPECT_EQ((*three)[2].shown().recipientKind, 0);

  // With the flag set, the field after the count is the note, so "Ch7" goes to adminNote and the
  // index 5 is read from the field behind it. Without the shift every later field would be off by
  // one.
  const auto note = readAllianceMailList(
      "1` Ch7` 5` A` B` c` 196501021304` 1` 0` 0` 1` 0` "
      "load_message_ok",
      true);
  ASSERT_TRUE(note);
  EXPECT_EQ((*note)[0].adminNote, "Ch7");
  EXPECT_EQ((*note)[0].dbIndex, 5);

  // The count says 61 and 61 full records follow, yet 60 come back: surplus records are dropped
  // and the reply is still accepted.
  std::string many = "61";
  for (int i = 0; i < 61; ++i) many += "` " + std::to_string(i) + "` a` b` c` 1` 1` 0` 0` 1` 0";
  EXPECT_EQ(readAllianceMailList(many + "` load_message_ok", false)->size(), 60u);
  // The closing word has to be this script's own. A success word of the alliance list is refused,
  // and so is a plain sentence from the server.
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

// Each test scripts the server, calls open(), touches rows through press() or tap(), and then
// compares boxes, request bodies and the global state. Scripts used after a press can be given
// after open(), but the mail list must be scripted before it.
class AllianceMailScreenTest : public test::HubScreenFixture {
 protected:
  void SetUp() override {
    HubScreenFixture::SetUp();
    ASSERT_TRUE(server.ok());
    Global& g = global();
    // The server is a member and is already listening when SetUp runs, so its port can be written
    // into the format. The %s takes a script path such as kList.
    g.serverUrlFormat = "http://127.0.0.1:" + std::to_string(server.port()) + "/%s";
    g.userId = "mina";
    g.userPassword = "pw";
    g.nickname = "Mina";
    // The player's company 10 is also the master of alliance 7 below, which makes the player the
    // one who answers applications. The names and the password come back word for word in the
    // expected request bodies.
    g.companyNames[0] = "Star Air";
    g.companyIds[0] = 10;
    g.serverNow = 19650102150012;
    g.myAllianceId = 7;
    g.allianceCount = 1;
    g.alliances[0].id = 7;
    g.alliances[0].masterCompanyId = 10;
    g.allianceNames[0] = "Star&Sky";
    // Set here so that a test can see the opening of the mailbox clear it.
    g.hasNewAllianceMail = true;
    server.answer(kList, kThreeMails);
  }

  // Puts the mailbox on a host under the hub, as the management would, and returns once the
  // downloaded list is on show. The host owns the screen, so the reference holds until the host or
  // the hub's children are removed. EXPECT is used because a gtest ASSERT cannot stand in a
  // function that returns a value.
  AllianceMailVC& open() {
    ManageStandIn& host = underHub(ManageStandIn::create(), 10001, TAG_SCREEN_1);
    auto screen = AllianceMailVC::create();
    AllianceMailVC& mail = *screen;
    host.addChild(std::move(screen), 1, TAG_SCREEN_2);
    EXPECT_TRUE(waitFor([&] { return mail.list()->scrollView()->isVisible(); }));
    return mail;
  }
  // Goes through world space, so a tap lands on the node wherever its parents have been moved or
  // scrolled to.
  static Vec2 centreOf(Node* node) {
    const Size s = node->contentSize();
    return node->convertToWorldSpace(Vec2(s.width / 2, s.height / 2));
  }
  // The list recycles its rows, so this is for rows in view. The cast holds because the mailbox's
  // list is made of AllianceMailRow nodes.
  static AllianceMailRow* row(AllianceMailVC& mail, int r) {
    return static_cast<AllianceMailRow*>(mail.list()->nodeOfRow(r));
  }
  // The action's value is also the index of its button: kGrey is the one captioned Reject or
  // Cancel, kYellow the one captioned Approve, Codeshare or OK.
  void press(AllianceMailVC& mail, int r, AllianceMailRow::Action action) {
    tap(centreOf(row(mail, r)->actionButtons[static_cast<std::size_t>(action)]));
    frames(2);
  }
  // The box shown once the requests are over.
  Message* boxAfterRequests(AllianceMailVC& mail) {
    // Both conditions are needed: a box can be up while a request is still out, and the last
    // request can end before its box appears. The result of the wait is not checked, so a timeout
    // shows as a null box, which the caller has to test for.
    waitFor([&] { return mail.pendingRequests() == 0 && sceneMessageBox(); });
    frames(12);
    return sceneMessageBox();
  }
  // Runs the handler stored in the global state, not the box's own button. A failed ASSERT here
  // leaves this helper alone; the calling test goes on.
  void yes() {
    ASSERT_NE(sceneMessageBox(), nullptr);
    global().messageYesHandler();
  }
  // Returns the bodies in the order of arrival, from the start of the test. A test that makes
  // several passes must therefore compare with the number seen before the pass.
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
  // 196501021304 is split into 1965, 01, 02, 13 and 04. Month and day lose their leading zero, the
  // time keeps its two digits.
  EXPECT_EQ(toAll->dateLabel->string(), "1965.1.2 - 13:04");
  EXPECT_EQ(toAll->contentLabel->string(), "hi & all");
  EXPECT_TRUE(toAll->replyButton->isVisible());
  EXPECT_TRUE(toAll->deleteEnabled());
  EXPECT_FALSE(toAll->actionButtons[0]->isVisible());

  AllianceMailRow* application = row(mail, 1);
  EXPECT_EQ(application->companyLabel->string(), "(Lee Lines)");
  EXPECT_EQ(application->requestLabel->string(), "Lee Lines applies to join Star&Sky.");
  // An application's text goes to the request label, and the content label is given a single blank
  // in its place.
  EXPECT_EQ(application->contentLabel->string(), " ");
  EXPECT_FALSE(application->replyButton->isVisible());
  // An application has to be answered, so neither reply nor delete is offered. Its third button
  // stays hidden, since there is no route to look at.
  EXPECT_FALSE(application->deleteEnabled());
  EXPECT_EQ(application->actionCaptions[0]->string(), "Reject");
  EXPECT_EQ(application->actionCaptions[1]->string(), "Approve");
  EXPECT_FALSE(application->actionButtons[2]->isVisible());

  // The disabled delete button asks nothing.
  tap(centreOf(application->deleteButton));
  frames(4);
  EXPECT_EQ(sceneMessageBox(), nullptr);
}

// One Yes sets off three requests in turn: the member table, the answer, and the removal of the
// mail. The box comes at the end of that chain.
TEST_F(AllianceMailScreenTest, ApprovingAsksThenAnswersForTheApplicantOfTheFreshMemberTable) {
  AllianceMailVC& mail = open();
  // A table left by another alliance's screen: Lee is not in it.
  global().allianceMemberCount = 1;
  // If the approval relied on this old table it would not find Lee, so the test passes just when
  // the table is fetched again first.
  global().allianceMembers[0] = AllianceMember{.companyId = 10, .status = 1};
  server.answer(kMembers, kMembersWithLee);
  server.answer(kAnswer, "approve_alliance_new_member_ok");
  server.answer(kRemove, "remove_message_ok");

  press(mail, 1, AllianceMailRow::Action::kYellow);
  ASSERT_NE(sceneMessageBox(), nullptr);
  EXPECT_EQ(sceneMessageBox()->id(), MSG_CONFIRM_APPROVE_MEMBER);
  // Nothing may go to the server before the player has confirmed.
  EXPECT_TRUE(bodiesTo(kMembers).empty());
  yes();
  Message* box = boxAfterRequests(mail);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->id(), MSG_ALLIANCE_APPLICATION_APPROVED);
  EXPECT_EQ(bodiesTo(kMembers), std::vector<std::string>{"userid=mina&passwd=pw&id=7"});
  // The mail holds no company id. The 12, the 70 passengers and the tonnage 7 come from Lee's
  // record in the member table that was just fetched.
  EXPECT_EQ(bodiesTo(kAnswer),
            std::vector<std::string>{"userid=mina&passwd=pw&alliance_id=7&member_idx=12&"
                                     "member_passenger=70&member_tonnage=7&approve=1"});
  EXPECT_EQ(bodiesTo(kRemove), std::vector<std::string>{"userid=mina&passwd=pw&db_index=52"});
  // The applicant is a member now; the master's row is as it was.
  const Global& g = global();
  // The server sent 11, 12, 10, but the table stands with the master first and the applicant last.
  // Index 2 is therefore Lee, whose status has gone from -1 to 1.
  ASSERT_EQ(g.allianceMemberCount, 3);
  EXPECT_EQ(g.allianceMemberNames[2], "Lee Lines");
  EXPECT_EQ(g.allianceMembers[2].status, 1);
  EXPECT_EQ(g.allianceMemberNames[0], "Star Air");
  EXPECT_EQ(g.allianceMembers[0].status, 1);
  // The 1 before the closing word of the member reply is the alliance's option, and loading the
  // table copies it into the alliance's record.
  EXPECT_EQ(g.alliances[0].option0, 1);
  ASSERT_EQ(mail.rowCount(), 2);
  // Mail 52 has left the list, so the mail to the player has moved up from row 2 to row 1.
  EXPECT_EQ(mail.received()[1].dbIndex, 53);
}

// No confirmation here: the press itself starts the chain of member table, answer and removal.
// What differs by outcome is the box and whether the mail survives.
TEST_F(AllianceMailScreenTest, RejectingAnswersAtOnceAndEachOutcomeKeepsOrRemovesTheMail) {
  struct Case {
    // Must be one of the two constants themselves, because the check of the member count below
    // compares the pointers.
    const char* members;
    const char* answer;  // null: no answer is to be sent
    int box;
    // Words the box has to contain, or an empty string when its text is not looked at.
    const char* extra;
    bool removed;
  };
  // In order: a rejection that goes through; an applicant missing from the table, where no answer
  // is sent but the mail still goes; an error word, told to the player before the mail goes; and a
  // turn change, which can be tried again later and so keeps the mail.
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
    // Drops the mailbox of the pass before, along with its host, so that open() starts from a
    // fresh download of three mails.
    hub->removeAllChildren();
    server.answer(kMembers, c.members);
    // For the missing applicant this replaces the reply of the earlier pass; the unchanged number
    // of answers below is what shows that none was sent.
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
      // The ampersands on both sides keep 12 from matching inside a longer number.
      EXPECT_NE(answers.back().find("&member_idx=12&"), std::string::npos);
      EXPECT_NE(answers.back().find("&approve=0"), std::string::npos);
    } else {
      EXPECT_EQ(answers.size(), answersBefore);
    }
    EXPECT_EQ(bodiesTo(kRemove).size(), removalsBefore + (c.removed ? 1 : 0));
    EXPECT_EQ(mail.rowCount(), c.removed ? 2 : 3);
    // Only a rejection that went through takes the applicant out of the member table.
    const bool rejected = c.box == MSG_ALLIANCE_APPLICATION_REJECTED;
    // Three stay when Lee was listed and is still there. Two stay when Lee was taken out by the
    // rejection or was not in the reply at all.
    EXPECT_EQ(global().allianceMemberCount, c.members == kMembersWithLee && !rejected ? 3 : 2);
    EXPECT_EQ(global().allianceMemberNames[1], "Jun Cargo");
    // Without this the next pass could take the old box for its own.
    showMessageVC(false, false);
  }
}

// Both ways of writing share the compose panel but not the script: the whole alliance is addressed
// by its id, a single member by nickname.
TEST_F(AllianceMailScreenTest, AMailToEveryMemberGoesAtOnceAndOneToAMemberIsConfirmed) {
  AllianceMailVC& mail = open();
  server.answer(kToMembers, "message_send_ok");
  server.answer(kToOne, "message_send_ok");

  mail.SendMailToMembers();
  frames(8);
  SendMail* panel = mail.composePanel();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->recipientBox->text(), "Star&Sky Members");
  // The recipient stands for the whole alliance, so the player may not type over it.
  EXPECT_FALSE(panel->recipientBox->isEnabled());
  // The backquote would part fields in the server's replies, so it is dropped. The other three
  // signs have a meaning in a form body and are escaped: & becomes %26, + becomes %2b and %
  // becomes %25, which makes a%26b%2bcd%25.
  panel->contentBox->setText("a&b+c`d%");
  // Text set from code is followed by an update, so that the panel has taken it up before the
  // button is touched.
  panel->updateView();
  tap(centreOf(panel->sendButton));
  Message* box = boxAfterRequests(mail);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->id(), MSG_MAIL_SENT);
  EXPECT_EQ(bodiesTo(kToMembers),
            std::vector<std::string>{"userid=mina&passwd=pw&from_nickname=Mina&from_companyname="
                                     "Star Air&to_alliance_id=7&content=a%26b%2bcd%25"});
  showMessageVC(false, false);
  // The panel goes once the notice is closed. Waiting for that keeps the reply below from meeting
  // the old panel.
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
  // The box is still asking, so the mail must not have left yet.
  EXPECT_TRUE(bodiesTo(kToOne).empty());
  yes();
  ASSERT_NE(boxAfterRequests(mail), nullptr);
  // This script also serves mail outside the alliance mailbox; alliance=1 marks the mail as
  // belonging to this one.
  EXPECT_EQ(bodiesTo(kToOne),
            std::vector<std::string>{"userid=mina&passwd=pw&from_nickname=Mina&from_companyname="
                                     "Star Air&to_nickname=Kai&content=thanks&alliance=1"});
  showMessageVC(false, false);

  // The sent tab shows both as written; the mail to every member cannot be answered.
  mail.SentMessagses();
  frames(2);
  // The newest stands first, so Kai's mail is row 0 although it was sent second.
  ASSERT_EQ(mail.rowCount(), 2);
  EXPECT_EQ(row(mail, 0)->nicknameLabel->string(), "To. Kai");
  EXPECT_TRUE(row(mail, 0)->replyEnabled());
  EXPECT_EQ(row(mail, 1)->nicknameLabel->string(), "To. Star&Sky Members");
  EXPECT_EQ(row(mail, 1)->contentLabel->string(), "a&b+cd%");
  EXPECT_FALSE(row(mail, 1)->replyEnabled());
  // The archive keeps the escaped text as it was sent, and the row turns it back for display.
  // Escaping or unescaping in one more place would show the player wrong signs.
  EXPECT_EQ(SentMailArchive::allianceMail(global()).read()[1].content, "a%26b%2bcd%25");
  // Kai's mail went through the script for single players, yet it is filed with the alliance's
  // mail and not with the player's.
  EXPECT_EQ(SentMailArchive::playerMail(global()).read().size(), 0u);
}

// Delete All works on the tab that is open: on the received tab it asks the server, on the sent
// tab it deletes the local file.
TEST_F(AllianceMailScreenTest, RemovingAllKeepsTheApplicationAndEmptiesTheSentTab) {
  AllianceMailVC& mail = open();
  server.answer(kRemoveAll, "remove_message_all_ok");
  server.answer(kRemove, "remove_message_ok");
  // One message goes by its own button first, the rows above it staying.
  tap(centreOf(row(mail, 2)->deleteButton));
  ASSERT_NE(sceneMessageBox(), nullptr);
  EXPECT_EQ(sceneMessageBox()->id(), MSG_CONFIRM_DELETE_MAIL);
  yes();
  // Rows change when the server has confirmed the removal, hence the wait.
  ASSERT_TRUE(waitFor([&] { return mail.rowCount() == 2; }));
  EXPECT_EQ(bodiesTo(kRemove), std::vector<std::string>{"userid=mina&passwd=pw&db_index=53"});

  mail.DeleteAllMail();
  EXPECT_EQ(sceneMessageBox()->id(), MSG_CONFIRM_DELETE_ALL_MAIL);
  yes();
  ASSERT_TRUE(waitFor([&] { return mail.rowCount() == 1 && mail.pendingRequests() == 0; }));
  // Two mails were left and one goes. The application stays because it still needs an answer, so
  // the empty label must stay hidden.
  EXPECT_EQ(mail.received()[0].mailKind, AllianceMail::kApplication);
  EXPECT_FALSE(mail.emptyLabel()->isVisible());

  const SentMailArchive archive = SentMailArchive::allianceMail(global());
  // Written straight to the archive before the tab is opened, which reads it from there.
  ASSERT_TRUE(archive.add({"Kai", "hello", 196501011000}));
  mail.SentMessagses();
  frames(2);
  ASSERT_EQ(mail.rowCount(), 1);
  mail.DeleteAllMail();
  yes();
  frames(2);
  EXPECT_EQ(mail.rowCount(), 0);
  // The file itself is removed, not just emptied.
  EXPECT_FALSE(std::filesystem::exists(archive.path()));
  EXPECT_TRUE(mail.emptyLabel()->isVisible());
  EXPECT_FALSE(mail.deleteAllButton()->isEnabled());
  // Still the single request from the received tab: clearing the sent tab sends nothing.
  EXPECT_EQ(bodiesTo(kRemoveAll).size(), 1u);
}

// Here the real management screen is the host. It downloads the member table on opening, so that
// script has to be answered and finished before the mailbox is opened.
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
  // Closing leaves this view id behind, which tells the hub to bring its news mark up to date now
  // that the mail has been seen.
  EXPECT_EQ(global().viewId, VIEW_REFRESH_NEWS_MARK);
}

// --- code shares ------------------------------------------------------------------------------

constexpr char kAccept[] = "RU_Dodove/alliance/accept_code_share.php";
constexpr char kDeny[] = "RU_Dodove/alliance/deny_code_share.php";
// Called for the company that asked for the share, after the approval has reached it. The reply
// brings the host's figures for the route.
constexpr char kTakeUp[] = "RU_Dodove/alliance/accept_code_share_receive.php";
// A request for the player's route 8, an approval and a refusal naming routes 9 and 12, and a
// request naming route 40, which the player does not have.
constexpr char kShareMails[] =
    "4` 61` Jun` Jun Cargo` Jun Cargo asks to share your route.` 196501021304` 1` 4` 0` 2` 8"
    "` 62` Lee` Lee Lines` Lee Lines approves.` 196501021300` 1` 5` 0` 3` 9"
    "` 63` Kai` Kai Air` Kai Air refuses.` 196501021200` 1` 6` 0` 4` 12"
    "` 64` Ola` Ola Air` Ola Air asks.` 196501021100` 1` 6` 0` 2` 40` load_message_ok";

// Gives the player five routes that the four code share mails refer to by id, so that each test
// can tell the right route from its neighbours.
class CodeShareMailTest : public AllianceMailScreenTest {
 protected:
  void SetUp() override {
    AllianceMailScreenTest::SetUp();
    Global& g = global();
    // Replaces the three mails that the base SetUp scripted for the same path.
    server.answer(kList, kShareMails);
    server.answer(kRemove, "remove_message_ok");
    // Route 5 stands first, where a stale id would land; 8 is shared out, 9 and 12 wait for
    // partners, 13 came after them.
    g.routeCount[0] = 5;
    // Array index and id differ on purpose: route 9 is at index 2, route 12 at index 3, route 13
    // at index 4.
    const std::array<std::int32_t, 5> ids{5, 8, 9, 12, 13};
    for (std::size_t i = 0; i < ids.size(); ++i) {
      g.routes[0][i] = RouteRecord{.id = ids[i], .city0 = 397, .city1 = 403, .schedule = 7};
      // Last turn's record carries the route's id as its schedule, so a test can see which route
      // the record belongs to after the arrays have been shifted.
      g.prevTurnRoutes[0][i] = PrevTurnRoute{.schedule = ids[i]};
    }
    // Routes 9 and 12 have no flights of their own while they wait, hence the schedule of 0.
    for (std::size_t i : {2u, 3u}) {
      g.routes[0][i].status = ROUTE_STATUS_CODESHARE_PENDING;
      g.routes[0][i].schedule = 0;
    }
    // Marks route 13, the one that has to move when route 12 is taken out.
    g.routes[0][4].classify = 1;
  }
  // Looks a mail up by the route it names, and gives -1 when there is none.
  int rowNaming(const AllianceMailVC& mail, std::int32_t route) {
    for (std::size_t i = 0; i < mail.received().size(); ++i) {
      if (mail.received()[i].routeId == route) return static_cast<int>(i);
    }
    return -1;
  }
  // The ids in table order up to the player's route count, so both a removal and a change of order
  // show.
  std::vector<std::int32_t> routeIds() {
    std::vector<std::int32_t> ids;
    for (int i = 0; i < global().routeCount[0]; ++i) ids.push_back(global().routes[0][i].id);
    return ids;
  }
};

TEST_F(CodeShareMailTest, EachKindShowsItsButtons) {
  AllianceMailVC& mail = open();
  struct Case {
    int row;
    std::array<const char*, 3> captions;  // "" for a hidden button
  };
  // A request can be refused, approved or looked at. An approval and a refusal are mere news, so
  // the middle button alone is left, to take note of them.
  for (const Case& c : {Case{0, {"Cancel", "Codeshare", "Check Route"}}, Case{1, {"", "OK", ""}},
                        Case{2, {"", "OK", ""}}}) {
    AllianceMailRow* unit = row(mail, c.row);
    EXPECT_FALSE(unit->replyButton->isVisible()) << c.row;
    EXPECT_FALSE(unit->deleteEnabled()) << c.row;
    for (std::size_t b = 0; b < 3; ++b) {
      const bool shown = *c.captions[b] != '\0';
      EXPECT_EQ(unit->actionButtons[b]->isVisible(), shown) << c.row << " " << b;
      if (shown) {
        EXPECT_EQ(unit->actionCaptions[b]->string(), c.captions[b]);
      }
    }
  }
}

// The route changes when the server accepts, but the mail is removed when the player closes the
// notice. That order is checked in two steps.
TEST_F(CodeShareMailTest, ApprovingSharesTheRouteCountsThePartnerAndRemovesTheMailOnItsNotice) {
  Global& g = global();
  server.answer(kAccept, "accept_code_share_ok");
  AllianceMailVC& mail = open();
  press(mail, 0, AllianceMailRow::Action::kYellow);
  ASSERT_EQ(sceneMessageBox()->id(), MSG_CONFIRM_APPROVE_CODESHARE);
  yes();
  Message* box = boxAfterRequests(mail);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->id(), MSG_CODESHARE_APPROVED);
  EXPECT_EQ(bodiesTo(kAccept), (std::vector<std::string>{"userid=mina&passwd=pw&route_idx=8"}));
  EXPECT_EQ(g.routes[0][1].status, ROUTE_STATUS_CODESHARE_HOST);
  EXPECT_EQ(g.routes[0][0].status, ROUTE_STATUS_NORMAL);
  // The partner is counted on the pair of cities in both directions, from 397 to 403 and back.
  EXPECT_EQ(g.cityPairOthers[0][397][403].routeCounts[0], 1);
  EXPECT_EQ(g.cityPairOthers[0][403][397].routeCounts[0], 1);
  EXPECT_TRUE(bodiesTo(kRemove).empty()) << "the mail goes when the notice closes";
  // Closing the notice is what sends the removal of mail 61.
  box->Quit(nullptr);
  ASSERT_TRUE(waitFor([&] { return mail.rowCount() == 3; }));
  EXPECT_EQ(bodiesTo(kRemove), (std::vector<std::string>{"userid=mina&passwd=pw&db_index=61"}));
}

TEST_F(CodeShareMailTest, RefusingAsksFirstAndKeepsTheRoutesCount) {
  Global& g = global();
  // A known status to start from, so that the check after the refusal shows that nothing was
  // changed.
  g.routes[0][1].status = ROUTE_STATUS_NORMAL;
  server.answer(kDeny, "deny_code_share_ok");
  AllianceMailVC& mail = open();
  press(mail, 0, AllianceMailRow::Action::kGrey);
  ASSERT_EQ(sceneMessageBox()->id(), MSG_CONFIRM_REJECT_CODESHARE);
  yes();
  Message* box = boxAfterRequests(mail);
  ASSERT_EQ(box->id(), MSG_CODESHARE_REJECTED);
  EXPECT_EQ(g.routes[0][1].status, ROUTE_STATUS_NORMAL);
  // No partner was won, so the pair of cities keeps its empty record.
  EXPECT_EQ(g.cityPairOthers[0][397][403], CityPairStat{});
  box->Quit(nullptr);
  ASSERT_TRUE(waitFor([&] { return mail.rowCount() == 3; }));
}

// There is nothing to decide here, so neither a question nor a notice is shown.
TEST_F(CodeShareMailTest, TakingUpCopiesTheHostsSixFiguresAndRemovesTheMailAtOnce) {
  Global& g = global();
  server.answer(kTakeUp, "11` 450` 980` 2100` 5` 4242` accept_code_share_receive_ok");
  AllianceMailVC& mail = open();
  press(mail, 1, AllianceMailRow::Action::kYellow);
  ASSERT_TRUE(waitFor([&] { return mail.rowCount() == 3; }));
  EXPECT_EQ(sceneMessageBox(), nullptr);
  // The mail names route 9, which is index 2. The reply is read in order: schedule 11, the fares
  // 450, 980 and 2100, cabin service 5 and meal 4242.
  const RouteRecord& r = g.routes[0][2];
  EXPECT_EQ(r.id, 9);
  EXPECT_EQ(r.status, ROUTE_STATUS_CODESHARE_GUEST);
  EXPECT_EQ(r.schedule, 11);
  EXPECT_EQ(r.fares, (std::array<std::int32_t, 3>{450, 980, 2100}));
  EXPECT_EQ(r.cabinService, 5);
  EXPECT_EQ(r.meal, 4242);
  EXPECT_EQ(g.routes[0][0].schedule, 7) << "the first route is left alone";
}

// The server's error words are told and the mail goes; a turn change, a short answer or a failed
// removal leave mail and route as they were.
TEST_F(CodeShareMailTest, AnswersThatCannotBeCarriedOutRemoveTheMailAndOthersKeepIt) {
  struct Case {
    const char* path;
    const char* reply;
    int row;
    AllianceMailRow::Action button;
    bool confirmFirst;
    int box;
    bool removed;
  };
  // An error word means the share can no longer be carried out, so the mail is of no more use. A
  // reply with two figures instead of six, or a turn change, says nothing final, and the mail is
  // kept for another try.
  const Case cases[] = {
      {kTakeUp, "cannot_find_route", 1, AllianceMailRow::Action::kYellow, false,
       MSG_COMMUNICATION_ERROR, true},
      {kTakeUp, "11` 450` accept_code_share_receive_ok", 1, AllianceMailRow::Action::kYellow, false,
       MSG_COMMUNICATION_ERROR, false},
      {kAccept, "wrong_slave_route_info", 0, AllianceMailRow::Action::kYellow, true,
       MSG_COMMUNICATION_ERROR, true},
      {kAccept, "Sorry. Now the turn is changing", 0, AllianceMailRow::Action::kYellow, true,
       MSG_TURNOVER_RUNNING, false},
      {kDeny, "cannot_deny_codeshare", 0, AllianceMailRow::Action::kGrey, true,
       MSG_COMMUNICATION_ERROR, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply);
    // A copy of all five routes, taken before the press, since none of these replies may alter any
    // of them.
    const std::vector<RouteRecord> before(global().routes[0].begin(),
                                          global().routes[0].begin() + 5);
    server.answer(c.path, c.reply);
    AllianceMailVC& mail = open();
    press(mail, c.row, c.button);
    if (c.confirmFirst) yes();
    Message* box = boxAfterRequests(mail);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->id(), c.box);
    showMessageVC(false, false);
    // Closing the box can itself send a removal, so the rows are counted after that has ended.
    waitFor([&] { return mail.pendingRequests() == 0; });
    EXPECT_EQ(mail.rowCount(), c.removed ? 3 : 4);
    EXPECT_EQ(std::vector<RouteRecord>(global().routes[0].begin(), global().routes[0].begin() + 5),
              before);
    mail.parent()->removeFromParent();
    frames(2);
  }
}

TEST_F(CodeShareMailTest, OkOnARefusalTakesOutOnlyThatWaitingRouteOnceTheMailIsRemoved) {
  Global& g = global();
  AllianceMailVC& mail = open();
  // A removal that fails keeps the route as well as the mail.
  server.answer(kRemove, "no_message");
  press(mail, 2, AllianceMailRow::Action::kYellow);
  ASSERT_EQ(boxAfterRequests(mail)->id(), MSG_COMMUNICATION_ERROR);
  showMessageVC(false, false);
  EXPECT_EQ(routeIds(), (std::vector<std::int32_t>{5, 8, 9, 12, 13}));

  server.answer(kRemove, "remove_message_ok");
  // The same mail can be pressed again because the failed removal left it in its row.
  press(mail, 2, AllianceMailRow::Action::kYellow);
  ASSERT_TRUE(waitFor([&] { return mail.rowCount() == 3; }));
  // Route 12 leaves index 3 and route 13 moves there from index 4. Its record of last turn and its
  // classify value have to move by the same step.
  EXPECT_EQ(routeIds(), (std::vector<std::int32_t>{5, 8, 9, 13}));
  EXPECT_EQ(g.prevTurnRoutes[0][3].schedule, 13) << "the later route's last turn moves with it";
  EXPECT_EQ(g.routes[0][3].classify, 1);
}

// The refusal names a route by id; one that no longer waits for its partner is not the one.
TEST_F(CodeShareMailTest, OkOnARefusalLeavesARouteThatNoLongerWaits) {
  for (std::int32_t status : {ROUTE_STATUS_NORMAL, ROUTE_STATUS_CODESHARE_GUEST}) {
    SCOPED_TRACE(status);
    // Index 3 is route 12, the one the refusal names.
    global().routes[0][3].status = status;
    AllianceMailVC& mail = open();
    press(mail, 2, AllianceMailRow::Action::kYellow);
    // The mail goes all the same; it is the route that must stay.
    ASSERT_TRUE(waitFor([&] { return mail.rowCount() == 3; }));
    EXPECT_EQ(routeIds(), (std::vector<std::int32_t>{5, 8, 9, 12, 13}));
    EXPECT_EQ(global().routes[0][3].status, status);
    mail.parent()->removeFromParent();
    frames(2);
  }
}

TEST_F(CodeShareMailTest, AStaleRouteIdTouchesNoRoute) {
  Global& g = global();
  server.answer(kAccept, "accept_code_share_ok");
  AllianceMailVC& mail = open();
  // The mail is found by its route id, and the handlers below take the row number that results.
  const int stale = rowNaming(mail, 40);
  ASSERT_GE(stale, 0);
  // Check Route opens nothing for it. (Its row lies below the view: the buttons' handlers.)
  mail.GoRouteDetail(stale);
  ASSERT_EQ(sceneMessageBox()->id(), MSG_COMMUNICATION_ERROR);
  showMessageVC(false, false);
  EXPECT_FALSE(g.routeDetailFromAllianceMail);
  // An approval the server accepts changes no route of the player's.
  mail.Codeshare(stale);
  yes();
  ASSERT_EQ(boxAfterRequests(mail)->id(), MSG_CODESHARE_APPROVED);
  // The server's word is not enough: with no route 40 in the table, the lookup must not fall back
  // to another index, such as the first.
  for (int i = 0; i < 5; ++i) {
    EXPECT_NE(g.routes[0][i].status, ROUTE_STATUS_CODESHARE_HOST) << i;
  }
  EXPECT_EQ(g.cityPairOthers[0][397][403], CityPairStat{});
}

}  // namespace
}  // namespace vantorra
