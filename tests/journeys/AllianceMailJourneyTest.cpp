// Three players of one alliance by its mailbox: the master approves one application and rejects
// another, writes to every member; a member reads it, answers and removes it; the master removes
// all. The alliance and the applications come from the stand-in's control, and the mailbox opens
// over a stand-in for the alliance management screen. Each game ends holding what the server
// holds.
#include "JourneyFixture.h"
#include "account/SendMail.h"
#include "company/AllianceMailHost.h"
#include "company/AllianceMailRow.h"
#include "company/AllianceMailVC.h"
#include "core/state/Ids.h"
#include "core/state/MessageIds.h"
#include "core/ui/CustomScrollView.h"
#include "core/ui/RecycledList.h"
#include "core/ui/VTLayer.h"
#include "engine/Scene.h"

namespace vantorra::test {
namespace {

constexpr char kWriteAll[] = "Image/Mail/writeall_btn.png";
constexpr char kDeleteAll[] = "Image/Mail/deleteall_btn.png";
constexpr char kSentTab[] = "Image/Mail/send_btn_dn.png";
constexpr char kBack[] = "Image/Button/back_btn.png";
constexpr char kCounter[] = "0 / 210";

const std::string kToMembers = "Fuel & slots + lounges: 100% ours, 동맹!";
const std::string kAnswer = "Thanks & see you+";

// The alliance management as far as the mailbox needs it: the screen the mailbox opens over.
class ManageStandIn : public VTLayer, public AllianceMailHost {
 public:
  static std::shared_ptr<ManageStandIn> create() { return createScreen<ManageStandIn>(); }
  bool init() override {
    if (!VTLayer::init()) return false;
    setTag(TAG_SCREEN_1);
    return true;
  }
  void CloseAllianceMail() override {
    if (Node* mailbox = childByTag(TAG_SCREEN_2)) mailbox->removeFromParent();
  }
};

class AllianceMailJourney : public JourneyFixture {
 protected:
  void SetUp() override {
    JourneyFixture::SetUp();
    for (const TestPlayer* p : {&mina, &jun, &lee}) join(*p);
    const auto founded =
        tokensOf(control("alliance_found", "userid=mina01&name=Star%26Sky&logo=5"));
    ASSERT_EQ(founded.back(), "alliance_found_ok");
    for (const TestPlayer* p : {&jun, &lee}) {
      ASSERT_EQ(control("alliance_apply", "userid=" + p->id + "&alliance_id=" + founded[0]),
                "alliance_apply_ok");
    }
  }

  Node* hub() {
    Scene* scene = director().runningScene();
    return scene ? scene->childByTag(TAG_MAIN_SCREEN) : nullptr;
  }
  AllianceMailVC* mailbox() {
    Node* manage = hub() ? hub()->childByTag(TAG_SCREEN_1) : nullptr;
    return manage ? dynamic_cast<AllianceMailVC*>(manage->childByTag(TAG_SCREEN_2)) : nullptr;
  }
  // The management screen is not there yet: its mailbox button's work is done here.
  bool openMailbox() {
    auto manage = ManageStandIn::create();
    ManageStandIn* host = manage.get();
    hub()->addChild(std::move(manage), 10001);
    host->addChild(AllianceMailVC::create(), 1);
    return player.waitFor([&] {
      AllianceMailVC* mail = mailbox();
      return mail && mail->pendingRequests() == 0 && mail->list()->scrollView()->isVisible();
    });
  }
  bool closeMailbox() {
    if (!player.tapPicture(kBack)) return false;
    if (!player.waitFor([&] { return mailbox() == nullptr; })) return false;
    hub()->childByTag(TAG_SCREEN_1)->removeFromParent();
    return true;
  }
  AllianceMailRow* row(int r) {
    return static_cast<AllianceMailRow*>(mailbox()->list()->nodeOfRow(r));
  }
  // The row of the received mail from the company.
  int rowFrom(const std::string& company) {
    const auto& mails = mailbox()->received();
    for (std::size_t i = 0; i < mails.size(); ++i) {
      if (mails[i].senderCompany == company) return static_cast<int>(i);
    }
    return -1;
  }
  // The box with the id shows; its answer is touched and it goes.
  bool answerBox(int id, const std::string& answer = "") {
    if (boxNow() != id) {
      ADD_FAILURE() << "box " << id << " did not show";
      return false;
    }
    return answer.empty() ? closeTheBox() : confirm(answer);
  }
  bool send(const std::string& text) {
    if (!player.waitFor([&] { return player.caption(kCounter) != nullptr; })) return false;
    player.play(0.3f);
    return player.type(kCounter, text) && player.tapCaption("Send");
  }

  const TestPlayer mina{.id = "mina01", .nickname = "Mina", .company = "Mina Air", .code = "MIN"};
  const TestPlayer jun{
      .id = "jun001", .nickname = "준", .company = "Jun Cargo", .code = "JUN", .hub = 157};
  const TestPlayer lee{.id = "lee001", .nickname = "Lee", .company = "Lee Lines", .code = "LEE"};
};

TEST_F(AllianceMailJourney, TheMasterAnswersApplicationsAndTheMembersWriteAndRemove) {
  const Global& g = global();
  ASSERT_TRUE(enter(mina));
  ASSERT_GT(g.myAllianceId, 0);
  EXPECT_TRUE(g.hasNewAllianceMail);
  ASSERT_TRUE(openMailbox());
  EXPECT_FALSE(g.hasNewAllianceMail);
  ASSERT_EQ(mailbox()->rowCount(), 2);

  // Jun is approved after the question; Lee is rejected at once.
  ASSERT_TRUE(player.tap(row(rowFrom(jun.company))->actionButtons[1]));
  ASSERT_TRUE(answerBox(MSG_CONFIRM_APPROVE_MEMBER, "Yes"));
  ASSERT_TRUE(answerBox(MSG_ALLIANCE_APPLICATION_APPROVED));
  ASSERT_TRUE(player.waitFor([&] { return mailbox()->rowCount() == 1; }));
  ASSERT_TRUE(player.tap(row(rowFrom(lee.company))->actionButtons[0]));
  ASSERT_TRUE(answerBox(MSG_ALLIANCE_APPLICATION_REJECTED));
  ASSERT_TRUE(player.waitFor([&] { return mailbox()->rowCount() == 0; }));
  EXPECT_NE(player.caption("No Messages!"), nullptr);
  // The member table the answers were made from: Jun a member, Lee gone.
  ASSERT_EQ(g.allianceMemberCount, 2);
  EXPECT_EQ(g.allianceMemberNames[1], jun.company);
  EXPECT_GT(g.allianceMembers[1].status, 0);

  // A mail to every member, sent without a question.
  ASSERT_TRUE(player.tapPicture(kWriteAll));
  ASSERT_TRUE(send(kToMembers));
  ASSERT_TRUE(answerBox(MSG_MAIL_SENT));
  ASSERT_TRUE(player.waitFor([&] { return mailbox()->composePanel() == nullptr; }));
  ASSERT_TRUE(closeMailbox());
  expectClientHoldsWhatServerHolds(mina);

  // Jun is a member now: he reads it as it was written, answers it and removes it.
  root->Exit();
  ASSERT_TRUE(enter(jun));
  EXPECT_EQ(g.myAllianceId, g.alliances[0].id);
  ASSERT_TRUE(openMailbox());
  ASSERT_EQ(mailbox()->rowCount(), 1);
  EXPECT_NE(player.caption(kToMembers), nullptr);
  EXPECT_NE(player.caption("(Mina Air)  to all"), nullptr);
  ASSERT_TRUE(player.tap(row(0)->replyButton));
  ASSERT_TRUE(send(kAnswer));
  ASSERT_TRUE(answerBox(MSG_CONFIRM_SEND_MAIL, "OK"));
  ASSERT_TRUE(answerBox(MSG_MAIL_SENT));
  ASSERT_TRUE(player.tap(row(0)->deleteButton));
  ASSERT_TRUE(answerBox(MSG_CONFIRM_DELETE_MAIL, "OK"));
  ASSERT_TRUE(player.waitFor([&] { return mailbox()->rowCount() == 0; }));
  ASSERT_TRUE(player.tapPicture(kSentTab));
  ASSERT_TRUE(player.waitFor([&] { return player.caption(kAnswer) != nullptr; }));
  EXPECT_NE(player.caption("To. Mina"), nullptr);
  ASSERT_TRUE(closeMailbox());
  expectClientHoldsWhatServerHolds(jun);

  // Lee has his application's credits back and no alliance.
  root->Exit();
  ASSERT_TRUE(enter(lee));
  EXPECT_EQ(g.myAllianceId, 0);
  expectClientHoldsWhatServerHolds(lee);

  // Mina has the answer, and removes all; her sent tab shows her mail as she wrote it.
  root->Exit();
  ASSERT_TRUE(enter(mina));
  ASSERT_TRUE(openMailbox());
  EXPECT_NE(player.caption(kAnswer), nullptr);
  ASSERT_TRUE(player.tapPicture(kDeleteAll));
  ASSERT_TRUE(answerBox(MSG_CONFIRM_DELETE_ALL_MAIL, "OK"));
  ASSERT_TRUE(player.waitFor([&] { return player.caption("No Messages!") != nullptr; }));
  ASSERT_TRUE(player.tapPicture(kSentTab));
  ASSERT_TRUE(player.waitFor([&] { return player.caption(kToMembers) != nullptr; }));
  EXPECT_NE(player.caption("To. Star&Sky Members"), nullptr);
  ASSERT_TRUE(closeMailbox());
  expectClientHoldsWhatServerHolds(mina);
}

}  // namespace
}  // namespace vantorra::test
