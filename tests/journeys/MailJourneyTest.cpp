// Two players write to each other: a mail with "&", "+" and "%" and Korean text, its answer, a
// mail to everyone for a credit, removals on both tabs, and the sent tab after a restart. Each
// game ends holding what the server holds.
#include "JourneyFixture.h"
#include "account/Mail.h"
#include "account/MailRow.h"
#include "account/SendMail.h"
#include "core/state/Ids.h"
#include "core/ui/CustomScrollView.h"
#include "core/ui/MessageInMail.h"
#include "core/ui/RecycledList.h"
#include "engine/MenuItemSprite.h"
#include "engine/Scene.h"
#include "main/TurnOver.h"

namespace vantorra::test {
namespace {

constexpr char kMailButton[] = "Image/GameMain/icon_top_mail.png";
constexpr char kWrite[] = "Image/Mail/write_btn.png";
constexpr char kWriteAll[] = "Image/Mail/writeall_btn.png";
constexpr char kReply[] = "Image/Mail/reply_btn.png";
constexpr char kDelete[] = "Image/Mail/delete_btn.png";
constexpr char kSentTab[] = "Image/Mail/send_btn_dn.png";
constexpr char kBack[] = "Image/Button/back_btn.png";
constexpr char kCounter[] = "0 / 210";

const std::string kFirstMail = "a&b+c% 안녕하세요, 준!";
const std::string kAnswer = "답장: got it & thanks+ 100%";

class MailJourney : public JourneyFixture {
 protected:
  void SetUp() override {
    JourneyFixture::SetUp();
    join(mina);
    join(jun);
  }

  Mail* mailPanel() {
    Scene* scene = director().runningScene();
    Node* hub = scene ? scene->childByTag(TAG_MAIN_SCREEN) : nullptr;
    return hub ? dynamic_cast<Mail*>(hub->childByTag(TAG_INBOX)) : nullptr;
  }
  // Logged in, past the month's card that stands over the hub.
  bool openMail() {
    if (!player.tapPicture(kMailButton)) return false;
    return player.waitFor([&] {
      Mail* mail = mailPanel();
      return mail && mail->pendingRequests() == 0 && mail->list()->scrollView()->isVisible() &&
             mail->opacity() == 150;
    });
  }
  // The panel's own box shows `id`; its first button is touched and the box goes.
  bool answerBox(int id) {
    MessageInMail* box = nullptr;
    if (!player.waitFor([&] {
          box = mailPanel() ? mailPanel()->messageBox() : nullptr;
          return box && box->opacity() == 150;
        })) {
      ADD_FAILURE() << "box " << id << " did not show";
      return false;
    }
    EXPECT_EQ(box->id(), id);
    // The reply to a confirmed send may bring the next box within the frame of the touch: what
    // must go is this box, not whatever box the panel shows.
    std::weak_ptr<Node> shown = box->self();
    Node* button = box->okButton() ? box->okButton() : box->closeButton();
    if (!player.tap(button)) {
      ADD_FAILURE() << "the button of box " << id << " could not be touched";
      return false;
    }
    if (!player.waitFor([&] {
          std::shared_ptr<Node> still = shown.lock();
          return !still || still->parent() == nullptr;
        })) {
      ADD_FAILURE() << "box " << id << " stayed after its button was touched";
      return false;
    }
    return true;
  }
  // Writes the text into the open compose panel and sends it through its confirmation; true
  // once the panel has faded away.
  bool send(const std::string& text, int confirmation = MSG_CONFIRM_SEND_MAIL) {
    if (!player.waitFor([&] { return player.caption(kCounter) != nullptr; })) {
      ADD_FAILURE() << "no empty compose panel";
      return false;
    }
    player.play(0.3f);
    if (!player.type(kCounter, text) || !player.tapCaption("Send")) {
      ADD_FAILURE() << "the text was not typed and sent";
      return false;
    }
    if (!answerBox(confirmation) || !answerBox(MSG_MAIL_SENT)) return false;
    if (!player.waitFor([&] { return mailPanel()->childByTag(TAG_SEND_MAIL) == nullptr; })) {
      ADD_FAILURE() << "the compose panel stayed";
      return false;
    }
    return true;
  }
  bool closeMail() {
    if (!player.tapPicture(kBack)) return false;
    return player.waitFor([&] { return mailPanel() == nullptr; });
  }

  const TestPlayer mina{.id = "mina01", .nickname = "Mina", .company = "Mina Air", .code = "MIN"};
  const TestPlayer jun{.id = "jun001",
                       .password = "hidden9",
                       .nickname = "준",
                       .company = "Jun Cargo",
                       .code = "JUN",
                       .hub = 157};
};

TEST_F(MailJourney, TwoPlayersWriteAnswerAndRemoveAndTheSentTabOutlivesARestart) {
  const Global& g = global();
  ASSERT_TRUE(enter(mina));
  const int credits = g.credits;
  ASSERT_GE(credits, 1);

  // Mina writes to Jun, then to everyone.
  ASSERT_TRUE(openMail());
  EXPECT_NE(player.caption("No messages!"), nullptr);
  ASSERT_TRUE(player.tapPicture(kWrite));
  ASSERT_TRUE(player.waitFor([&] { return player.caption("To:") != nullptr; }));
  ASSERT_TRUE(player.type("To:", jun.nickname));
  ASSERT_TRUE(send(kFirstMail));
  ASSERT_TRUE(player.tapPicture(kWriteAll));
  ASSERT_TRUE(send("Hello, everyone!", MSG_CONFIRM_MAIL_TO_ALL));
  EXPECT_EQ(g.credits, credits - 1);
  // Her own mail to everyone reaches her too.
  ASSERT_TRUE(closeMail());
  ASSERT_TRUE(openMail());
  EXPECT_NE(player.caption("Hello, everyone!"), nullptr);
  ASSERT_TRUE(player.tapPicture(kSentTab));
  ASSERT_TRUE(player.waitFor([&] { return player.caption(kFirstMail) != nullptr; }));
  EXPECT_NE(player.caption("To. 준"), nullptr);
  ASSERT_TRUE(closeMail());
  expectClientHoldsWhatServerHolds(mina);

  // Jun reads it as it was written, answers it and removes it.
  root->Exit();
  ASSERT_TRUE(enter(jun));
  ASSERT_TRUE(openMail());
  ASSERT_EQ(mailPanel()->rowCount(), 2);
  EXPECT_NE(player.caption(kFirstMail), nullptr);
  EXPECT_EQ(mailPanel()->received()[1].senderNickname, "Mina");
  auto* minas = static_cast<MailRow*>(mailPanel()->list()->nodeOfRow(1));
  ASSERT_TRUE(player.tap(minas->replyButton));
  ASSERT_TRUE(send(kAnswer));
  for (int left : {1, 0}) {
    auto* row = static_cast<MailRow*>(mailPanel()->list()->nodeOfRow(0));
    ASSERT_TRUE(player.tap(row->deleteButton));
    ASSERT_TRUE(answerBox(MSG_CONFIRM_DELETE_MAIL));
    ASSERT_TRUE(player.waitFor([&] { return mailPanel()->rowCount() == left; }));
  }
  EXPECT_NE(player.caption("No messages!"), nullptr);
  ASSERT_TRUE(closeMail());
  expectClientHoldsWhatServerHolds(jun);

  // Mina's game starts again: her sent tab still holds both mails, her mailbox the answer.
  ASSERT_TRUE(restartTheGame());
  ASSERT_TRUE(enter(mina));
  ASSERT_TRUE(openMail());
  EXPECT_NE(player.caption(kAnswer), nullptr);
  ASSERT_TRUE(player.tapPicture(kSentTab));
  ASSERT_TRUE(player.waitFor([&] { return mailPanel()->rowCount() == 2; }));
  EXPECT_NE(player.caption(kFirstMail), nullptr);
  EXPECT_EQ(mailPanel()->sent()[0].recipient, "all");
  // Removing a sent mail leaves the other.
  auto* top = static_cast<MailRow*>(mailPanel()->list()->nodeOfRow(0));
  ASSERT_TRUE(player.tap(top->deleteButton));
  ASSERT_TRUE(answerBox(MSG_CONFIRM_DELETE_MAIL));
  EXPECT_EQ(mailPanel()->rowCount(), 1);
  EXPECT_NE(player.caption(kFirstMail), nullptr);
  ASSERT_TRUE(closeMail());
  expectClientHoldsWhatServerHolds(mina);
}

}  // namespace
}  // namespace vantorra::test
