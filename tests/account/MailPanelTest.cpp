// The mail panel under a recording hub, against a scripted server: the received list and the
// senders' logos, writing with its confirmations and the broadcast's credit, the sent tab from the
// archive, removals, and the panel's own box for every alert.
#include "account/Mail.h"

#include <filesystem>
#include <fstream>
#include <string>

#include "../main/HubScreenFixture.h"
#include "account/MailRow.h"
#include "account/SendMail.h"
#include "core/protocol/LogoCache.h"
#include "core/ui/CustomScrollView.h"
#include "core/ui/MessageBox.h"
#include "core/ui/MessageInMail.h"
#include "core/ui/RecycledList.h"
#include "engine/EditBox.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/MenuItemSprite.h"
#include "engine/SpriteFrameCache.h"
#include "support/LoopbackServer.h"
#include "support/PngBytes.h"

namespace vantorra {
namespace {

// Each path serves both as the key of a scripted answer and, with a slash before it, as the path
// bodiesTo looks for among the seen requests.
constexpr char kList[] = "RU_Dodove/message/get_message_5.php";
constexpr char kSend[] = "RU_Dodove/message/send_message_2.php";
constexpr char kRemove[] = "RU_Dodove/message/remove_message.php";
constexpr char kLogo[] = "RU_Dodove/message/get_other_company_logo2.php";

// Two mails: one to everyone from a sender with a custom logo on this server, one from a sender
// on server 1 with a custom logo, which is never fetched.
constexpr char kTwoMails[] =
    "2` 41` Jun` Jun Cargo` a&b+c% 안녕` 202612291530` 0` -1` 1` -1` 0"
    "` 42` Far` Far Lines` hello` 202612280905` 1` 0` 1001` -1` 0` load_message_ok";

// Gives each test a logged-in player "Mina" on server 0, whose requests go to a loopback server
// with scripted answers. The list and logo answers are set here; a test that sends or removes sets
// that answer itself before it confirms the box.
class MailPanelTest : public test::HubScreenFixture {
 protected:
  void SetUp() override {
    HubScreenFixture::SetUp();
    ASSERT_TRUE(server.ok());
    SpriteFrameCache::instance().addSpriteFramesWithFile("Image/Logo/logo.plist");
    SpriteFrameCache::instance().addSpriteFramesWithFile("Image/Logo/logo_alliance.plist");
    Global& g = global();
    // The %s is the place of the request path, so changing this one format redirects the panel's
    // requests. The failure test uses that to break the connection.
    g.serverUrlFormat = "http://127.0.0.1:" + std::to_string(server.port()) + "/%s";
    g.userId = "mina";
    g.userPassword = "pw";
    g.nickname = "Mina";
    g.companyNames[0] = "Mina Air";
    g.channel = 1;
    g.serverIndex = 0;
    // Two credits let the broadcast test see exactly one taken and one left.
    g.credits = 2;
    // Year to second in fourteen digits. A mail sent now is dated to the minute, so its row shows
    // 16:00.
    g.serverNow = 20261229160012;
    // Set beforehand so that a test can see the opened panel clear it.
    g.hasNewMail = true;
    server.answer(kList, kTwoMails);
    server.answer(kLogo, test::pngBytes(pictures, 200, 100));
  }

  // Returns once the list's scroll view is visible, which is the sign used here that the mails
  // have arrived. Rows must not be read before that.
  Mail& open() {
    Mail& mail = underHub(Mail::create(), 10001);
    EXPECT_TRUE(waitFor([&] { return mail.list()->scrollView()->isVisible(); }));
    return mail;
  }
  // Taps take world coordinates, so the middle of the node's own box is converted from node space.
  static Vec2 centreOf(Node* node) {
    const Size s = node->contentSize();
    return node->convertToWorldSpace(Vec2(s.width / 2, s.height / 2));
  }
  MailRow* row(Mail& mail, int r) { return static_cast<MailRow*>(mail.list()->nodeOfRow(r)); }
  // The panel's own box, once it shows.
  MessageInMail* box(Mail& mail) {
    // The result of the wait is dropped, so a box that doesn't show comes back as null and callers
    // assert on it. The box is read again after the twelve frames, because a confirm that was just
    // tapped may have given way to the next box by then.
    waitFor([&] { return mail.messageBox() != nullptr; });
    frames(12);
    return mail.messageBox();
  }
  // The box's first button: OK of a confirm, the closing button of a notice or alert.
  static Node* firstButton(MessageInMail* box) {
    // The OK button may be absent or merely hidden, and both cases fall back to the closing
    // button.
    if (box->okButton() && box->okButton()->isVisible()) return box->okButton();
    return box->closeButton();
  }
  // Fills the open compose panel as a player would. An empty recipient leaves the box as it is,
  // which a reply and a write-to-all need because they have filled it already. The texts are set
  // from code, so updateView follows by hand before the counter or the send button is used.
  SendMail& compose(Mail& mail, const std::string& to, const std::string& text) {
    SendMail* panel = mail.composePanel();
    EXPECT_NE(panel, nullptr);
    if (!to.empty()) panel->recipientBox->setText(to);
    panel->contentBox->setText(text);
    panel->updateView();
    frames(8);
    return *panel;
  }
  // The bodies come in the order the server saw the requests, so a comparison with a one-element
  // vector also proves that nothing was sent twice.
  std::vector<std::string> bodiesTo(const std::string& path) {
    std::vector<std::string> bodies;
    for (const test::SeenRequest& r : server.seen()) {
      if (r.path == "/" + path) bodies.push_back(r.body);
    }
    return bodies;
  }

  // Folder handed to pngBytes for making the logo picture. It is declared before the server and so
  // outlives it.
  test::TempDir pictures;
  test::LoopbackServer server;
};

// Of the two custom logos, Jun's is requested and then found in the cache under channel 1 and the
// company name. Far's sender is on server 1, so it is marked instead of requested.
TEST_F(MailPanelTest, TheReceivedListShowsItsMailsAndFetchesOnlyTheMissingLogosOfThisServer) {
  Mail& mail = open();
  EXPECT_FALSE(global().hasNewMail);
  ASSERT_EQ(mail.rowCount(), 2);
  EXPECT_EQ(bodiesTo(kLogo), std::vector<std::string>{"userid=mina&passwd=pw&nickname=Jun"});
  EXPECT_TRUE(LogoCache::inWritableFolder().contains(1, "Jun Cargo"));
  EXPECT_EQ(mail.received()[1].senderLogo, ReceivedMail::kOtherServerLogo);

  MailRow* first = row(mail, 0);
  EXPECT_EQ(first->nicknameLabel->string(), "Jun");
  // The recipient field -1 in the first mail is what adds "to all" after the company.
  EXPECT_EQ(first->companyLabel->string(), "(Jun Cargo)  to all");
  EXPECT_EQ(first->dateLabel->string(), "2026.12.29 - 15:30");
  EXPECT_EQ(first->contentLabel->string(), "a&b+c% 안녕");
  EXPECT_TRUE(first->logo->isVisible());
  EXPECT_FALSE(mail.emptyLabel()->isVisible());
  EXPECT_TRUE(mail.deleteAllButton()->isEnabled());

  // Opened again, the cached logo is not asked for again.
  hub->removeAllChildren();
  Mail& again = open();
  EXPECT_EQ(again.rowCount(), 2);
  // Still the one request from the first opening: the second panel found the logo in the writable
  // folder.
  EXPECT_EQ(bodiesTo(kLogo).size(), 1u);
}

// Follows one reply from the row's button through the confirmation, the request, the notice and
// the archive to the sent tab. The text holds the characters that the form body and the field
// separator would trip over.
TEST_F(MailPanelTest, AMailIsConfirmedSentEscapedOnceArchivedAndShownAsWritten) {
  Mail& mail = open();
  tap(centreOf(row(mail, 0)->replyButton));
  frames(8);
  ASSERT_NE(mail.composePanel(), nullptr);
  EXPECT_FALSE(mail.composePanel()->sendButton->isEnabled()) << "no text yet";
  SendMail& panel = compose(mail, "", "a&b+c% 안녕`");
  EXPECT_EQ(panel.recipientBox->text(), "Jun");
  EXPECT_FALSE(panel.recipientBox->isEnabled());
  // Ten characters, not bytes: seven up to the space, two Korean ones and the backtick, which
  // still counts here although it is dropped on sending.
  EXPECT_EQ(panel.counterLabel->string(), "10 / 210");

  server.answer(kSend, "message_send_ok");
  tap(centreOf(panel.sendButton));
  ASSERT_NE(box(mail), nullptr);
  EXPECT_EQ(mail.messageBox()->id(), MSG_CONFIRM_SEND_MAIL);
  tap(centreOf(firstButton(mail.messageBox())));
  ASSERT_TRUE(waitFor([&] { return mail.composePanel() == nullptr; }));
  // The backtick is gone, since it separates fields in the replies. The signs &, + and % are
  // escaped, while spaces and Korean text go out as they are.
  EXPECT_EQ(bodiesTo(kSend),
            std::vector<std::string>{"userid=mina&passwd=pw&from_nickname=Mina&from_companyname="
                                     "Mina Air&to_nickname=Jun&content=a%26b%2bc%25 안녕"});
  ASSERT_NE(box(mail), nullptr);
  EXPECT_EQ(mail.messageBox()->id(), MSG_MAIL_SENT);
  // A mail to one player is free, so the two credits remain.
  EXPECT_EQ(global().credits, 2);
  tap(centreOf(firstButton(mail.messageBox())));
  ASSERT_TRUE(waitFor([&] { return mail.messageBox() == nullptr; }));

  tap(centreOf(mail.sentTabButton()));
  frames(2);
  ASSERT_EQ(mail.tab(), Mail::Tab::kSent);
  ASSERT_EQ(mail.rowCount(), 1);
  EXPECT_EQ(row(mail, 0)->nicknameLabel->string(), "To. Jun");
  EXPECT_EQ(row(mail, 0)->contentLabel->string(), "a&b+c% 안녕");
  EXPECT_EQ(row(mail, 0)->dateLabel->string(), "2026.12.29 - 16:00");
  // The archive keeps the escaped form that was sent; the row above shows it decoded. Whoever
  // reads the archive directly must decode it too.
  EXPECT_EQ(SentMailArchive::playerMail(global()).read()[0].content, "a%26b%2bc%25 안녕");

  // Back on the received tab, the mails are there without asking again.
  tap(centreOf(mail.receivedTabButton()));
  frames(2);
  EXPECT_EQ(mail.rowCount(), 2);
  EXPECT_EQ(bodiesTo(kList).size(), 1u);
}

// The recipient text "all" decides that a mail is a broadcast, whichever way it was entered. It
// brings its own confirmation and costs a credit, here from 2 to 1.
TEST_F(MailPanelTest, AllAsRecipientIsTheBroadcastThatAsksForCreditsAndCostsOne) {
  Mail& mail = open();
  server.answer(kSend, "message_send_ok");
  // Typed by hand rather than through the write-to-all button.
  mail.SendMailAction();
  frames(8);
  SendMail& panel = compose(mail, "all", "hello everyone");
  tap(centreOf(panel.sendButton));
  ASSERT_NE(box(mail), nullptr);
  EXPECT_EQ(mail.messageBox()->id(), MSG_CONFIRM_MAIL_TO_ALL);
  tap(centreOf(firstButton(mail.messageBox())));
  ASSERT_TRUE(waitFor([&] { return global().credits == 1; }));
  EXPECT_TRUE(bodiesTo(kSend).at(0).find("&to_nickname=all&") != std::string::npos);
  ASSERT_NE(box(mail), nullptr);
  tap(centreOf(firstButton(mail.messageBox())));
  ASSERT_TRUE(waitFor([&] { return mail.messageBox() == nullptr; }));

  // Without credits: the credit screen is offered instead.
  global().credits = 0;
  mail.SendMailToAll();
  frames(8);
  SendMail& again = compose(mail, "", "once more");
  // Write-to-all has filled in the recipient, which is why compose was given an empty one.
  EXPECT_EQ(again.recipientBox->text(), "all");
  tap(centreOf(again.sendButton));
  ASSERT_NE(box(mail), nullptr);
  EXPECT_EQ(mail.messageBox()->id(), MSG_NOT_ENOUGH_CREDITS);
  tap(centreOf(firstButton(mail.messageBox())));
  frames(2);
  EXPECT_EQ(global().viewId, VIEW_CREDIT_SCREEN);
  EXPECT_EQ(hub->count("changeView"), 1);
  // The count still stands at the first broadcast: without credits, nothing reached the server.
  EXPECT_EQ(bodiesTo(kSend).size(), 1u);
}

// Goes through two kinds of failure on the same compose panel: an answer without the expected
// word, then a transfer that doesn't come about. Each time the alert belongs to the mail panel and
// the scene has no box of its own.
TEST_F(MailPanelTest, FailuresShowOnThePanelsOwnBoxWhichCloses) {
  // A refused send keeps the panel open and changes nothing.
  Mail& mail = open();
  server.answer(kSend, "Sorry. Now the turn over process is on going.");
  mail.SendMailAction();
  frames(8);
  SendMail& panel = compose(mail, "Jun", "hi");
  tap(centreOf(panel.sendButton));
  ASSERT_NE(box(mail), nullptr);
  tap(centreOf(firstButton(mail.messageBox())));
  ASSERT_NE(box(mail), nullptr);
  EXPECT_EQ(mail.messageBox()->id(), MSG_COMMUNICATION_ERROR);
  EXPECT_EQ(global().messageExtraText, "");  // shown, then forgotten
  EXPECT_EQ(sceneMessageBox(), nullptr);
  EXPECT_NE(mail.composePanel(), nullptr);
  EXPECT_TRUE(SentMailArchive::playerMail(global()).read().empty());
  tap(centreOf(firstButton(mail.messageBox())));
  ASSERT_TRUE(waitFor([&] { return mail.messageBox() == nullptr; }));

  // A transfer that fails: alert 69, over the panel where it can be closed.
  global().serverUrlFormat = "http://127.0.0.1:1/%s";
  // The panel stayed open with its text after the refusal, so the same mail can be sent again
  // without composing.
  tap(centreOf(panel.sendButton));
  ASSERT_NE(box(mail), nullptr);
  tap(centreOf(firstButton(mail.messageBox())));
  ASSERT_NE(box(mail), nullptr);
  EXPECT_EQ(mail.messageBox()->id(), MSG_CONNECTION_FAILED);
  EXPECT_EQ(sceneMessageBox(), nullptr);
  tap(centreOf(firstButton(mail.messageBox())));
  EXPECT_TRUE(waitFor([&] { return mail.messageBox() == nullptr; }));
}

// The received tab asks the server to remove a mail, while the sent tab edits the local archive.
// Both ask for confirmation first.
TEST_F(MailPanelTest, RemovingARowOrAllRows) {
  Mail& mail = open();
  server.answer(kRemove, "remove_message_ok");
  // Near its top edge, a button is still its own row's.
  Node* second = row(mail, 1)->deleteButton;
  tap(second->convertToWorldSpace(
      Vec2(second->contentSize().width / 2, second->contentSize().height - 3)));
  ASSERT_NE(box(mail), nullptr);
  EXPECT_EQ(mail.messageBox()->id(), MSG_CONFIRM_DELETE_MAIL);
  tap(centreOf(firstButton(mail.messageBox())));
  ASSERT_TRUE(waitFor([&] { return mail.rowCount() == 1; }));
  // Row 1 is translated to the mail's database index, 42. The row number itself would mean nothing
  // to the server.
  EXPECT_EQ(bodiesTo(kRemove), std::vector<std::string>{"userid=mina&passwd=pw&db_index=42"});
  EXPECT_EQ(mail.received()[0].dbIndex, 41);

  // The sent tab removes from the archive alone; removing all deletes the file.
  const SentMailArchive archive = SentMailArchive::playerMail(global());
  // Sent rows keep the file's order, so row 1 is the mail to "all", and deleting row 0 below takes
  // the one to Jun.
  ASSERT_TRUE(archive.write({{"Jun", "one", 202601010000}, {"all", "two", 202601010001}}));
  mail.SentMessagses();
  frames(2);
  EXPECT_FALSE(row(mail, 1)->replyEnabled()) << "no reply to a mail to everyone";
  mail.DeleteMail(0);
  ASSERT_NE(box(mail), nullptr);
  tap(centreOf(firstButton(mail.messageBox())));
  frames(2);
  EXPECT_EQ(archive.read(), (std::vector<SentMailEntry>{{"all", "two", 202601010001}}));
  mail.DeleteAllMail();
  ASSERT_NE(box(mail), nullptr);
  tap(centreOf(firstButton(mail.messageBox())));
  frames(2);
  EXPECT_EQ(mail.rowCount(), 0);
  EXPECT_TRUE(mail.emptyLabel()->isVisible());
  EXPECT_FALSE(mail.deleteAllButton()->isEnabled());
  EXPECT_FALSE(std::filesystem::exists(archive.path()));
}

}  // namespace
}  // namespace vantorra
