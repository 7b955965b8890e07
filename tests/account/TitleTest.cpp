/*
 * Runs the title screen inside the real root scene against a scripted server and checks the
 * requests it sends, what its boxes and panels show and what the device remembers afterwards.
 * Every test scripts the answer to the check for a previous channel before it starts the title,
 * because the start sends that check by itself. The tests then tap buttons or call the title's
 * actions, and use waitFor because answers and the removal of closed panels come some frames
 * later. UserDefault, Global and host are shared state, set before the step that reads them.
 */
#include "account/Credit.h"
#include "account/DeleteID.h"
#include "account/IDRegister.h"
#include "account/SearchPassword.h"
#include "account/Title.h"
#include "core/protocol/LoginReplies.h"
#include "core/state/MessageIds.h"
#include "core/ui/FadeCover.h"
#include "core/ui/LoginMemory.h"
#include "engine/EditBox.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/TextInputClient.h"
#include "support/RootFixture.h"

namespace vantorra {
namespace {

constexpr char kPreChannelPath[] = "RU_Dodove/login/check_pre_channel.php";
constexpr char kResetMailPath[] = "RU_Dodove/message/send_message_2.php";
constexpr char kRemoveIdPath[] = "RU_Dodove/change_user_info/remove_userid.php";

class TitleTest : public test::RootFixture {
 protected:
  // The root scene as the language choice starts it, on a device that remembers this login.
  Title& startTitle(const std::string& id = "", const std::string& password = "") {
    // Both stores are filled before startRoot, since the title fills its boxes from them while it
    // starts. An empty password leaves no entry at all for the ID, as on a device that never saved
    // one.
    UserDefault::instance().setString(kCheckUserIdKey, id);
    if (!password.empty()) host.passwords[id] = password;
    startRoot();
    EXPECT_NE(root->title(), nullptr);
    return *root->title();
  }
  // The same, once the check for a previous channel that follows the start has been answered,
  // so that it does not mix with what the test asks.
  Title& settledTitle(const std::string& id = "", const std::string& password = "") {
    Title& title = startTitle(id, password);
    // Waiting for the count alone would not do: the server may have seen the request while its
    // answer is still on the way to the title. Tests that count later checks rely on exactly one
    // having gone out by now.
    EXPECT_TRUE(
        waitFor([&] { return requestsTo(kPreChannelPath) == 1 && title.pendingRequests() == 0; }));
    return title;
  }
  // The server's answers to a path, changed as the test goes.
  void script(const std::string& path, std::string& reply) {
    // The handler holds a reference, so assigning to the test's string changes the next answer
    // without scripting the path again. The string must outlive the requests to that path.
    server->answer(path, [&reply](const test::SeenRequest&) { return reply; });
  }
  std::vector<std::string> bodiesTo(const std::string& path) const {
    std::vector<std::string> bodies;
    // The server records paths with a leading slash, which the path constants lack. Bodies keep
    // the order of the record, so back() is the latest request.
    for (const test::SeenRequest& seen : server->seen())
      if (seen.path == "/" + path) bodies.push_back(seen.body);
    return bodies;
  }
  // Taps the button's place on the screen instead of calling its callback, so a test can also show
  // that a button does not react.
  void tapButton(Node* button) { tap(button->convertToWorldSpace(centre(button))); }
  static Vec2 centre(Node* node) {
    return Vec2(node->contentSize().width / 2, node->contentSize().height / 2);
  }
  // OK on the confirmation now shown, which must be `id`.
  void confirm(int id) {
    ASSERT_EQ(shownBox(), id);
    ASSERT_EQ(sceneMessageBox()->kind(), BOX_CONFIRM);
    tapButton(sceneMessageBox()->okButton());
  }
  void closeBox() {
    showMessageVC(false, false);
    frames(1);
  }
};

TEST_F(TitleTest, StartShowsTheRememberedLoginAndAsksForAPreviousChannel) {
  server->answer(kPreChannelPath, "yes_pre_channel");
  // Values left over from another server, which the start has to replace: the index goes back to 0
  // and the format to port 8084 of the test's host.
  global().serverIndex = 2;
  global().serverUrlFormat = "http://elsewhere:8086/%s";
  Title& title = startTitle("mina", "p&ss+%60 w");
  EXPECT_TRUE(global().titleShowing);
  EXPECT_EQ(title.tag(), TAG_MAIN_SCREEN);
  EXPECT_GT(title.fadeCover->opacity(), 200) << "the title comes in from black";
  EXPECT_EQ(title.idBox->text(), "mina");
  EXPECT_EQ(title.passwordBox->text(), "p&ss+%60 w");
  EXPECT_EQ(global().serverIndex, 0);
  EXPECT_EQ(global().serverUrlFormat, "http://" + address + ":8084/%s");
  EXPECT_FALSE(title.moreGamesButton->isVisible());
  EXPECT_FALSE(title.previousGameButton->isVisible());

  // The network check at start leads to the check with what the boxes hold, escaped once.
  ASSERT_TRUE(waitFor([&] { return title.previousGameButton->isVisible(); }));
  // Here & becomes %26, + becomes %2b and % becomes %25, so the typed %60 travels as %2560, while
  // the space stays a space. Escaping twice would turn %26 into %2526.
  EXPECT_EQ(bodiesTo(kPreChannelPath),
            std::vector<std::string>{"userid=mina&passwd=p%26ss%2b%2560 w"});
  EXPECT_EQ(title.fadeCover->opacity(), 0);
  EXPECT_EQ(sceneMessageBox(), nullptr);
  EXPECT_EQ(title.newMark->opacity(), 0) << "no new entries of the other games";
  EXPECT_FALSE(title.moreGamesButton->isVisible());
}

TEST_F(TitleTest, ANewDeviceStartsEmptyAndItsNewEntriesMarkBlinks) {
  server->answer(kPreChannelPath, "no");
  UserDefault::instance().setInt(kNewGameCountKey, 2);
  Title& title = startTitle();
  EXPECT_EQ(title.idBox->text(), "");
  EXPECT_EQ(title.passwordBox->text(), "");
  // The two samples are 0.6 seconds apart and fall into opposite phases of the blink. The bounds
  // leave room for catching the fade a little off its turning point.
  runFor(0.6f);
  EXPECT_GT(title.newMark->opacity(), 200);
  runFor(0.6f);
  EXPECT_LT(title.newMark->opacity(), 50);
  EXPECT_FALSE(title.moreGamesButton->isVisible());
}

TEST_F(TitleTest, PreviousGameFollowsTheLastAnswerToTheBoxesAsEdited) {
  std::string reply = "no";
  script(kPreChannelPath, reply);
  Title& title = settledTitle("mina", "runway88");
  // Each answer flips the button compared with the one before, so a result left over from the
  // previous round cannot pass. Only the exact text counts: a trailing line break or a backtick
  // after it hides the button just as a refusal does.
  struct Case {
    const char* reply;
    bool shown;
  } cases[] = {
      {"yes_pre_channel", true},    {"yes_pre_channel\n", false}, {"yes_pre_channel", true},
      {"yes_pre_channel` ", false}, {"yes_pre_channel", true},    {"no_pre_channel", false},
  };
  int sent = 1;
  for (const Case& c : cases) {
    reply = c.reply;
    // The number makes each round's body different, so the body check below proves that the edited
    // ID was sent: the first round sends mina1, the sixth mina6.
    title.idBox->setText("mina" + std::to_string(sent));
    endEditing(*title.idBox);
    ASSERT_TRUE(waitFor([&] { return title.pendingRequests() == 0; })) << c.reply;
    EXPECT_EQ(requestsTo(kPreChannelPath), sent + 1u);
    EXPECT_EQ(title.previousGameButton->isVisible(), c.shown) << c.reply;
    EXPECT_EQ(bodiesTo(kPreChannelPath).back(),
              "userid=mina" + std::to_string(sent) + "&passwd=runway88");
    ++sent;
  }
  EXPECT_EQ(sceneMessageBox(), nullptr) << "the check never shows a box";

  // Without a network nothing is asked.
  reply = "yes_pre_channel";
  global().networkAvailable = 0;
  endEditing(*title.passwordBox);
  runFor(0.3f);
  // One check at the start and six rounds make 7, and the edit without a network adds none. The
  // button stays hidden although the scripted answer would show it.
  EXPECT_EQ(requestsTo(kPreChannelPath), static_cast<std::size_t>(sent));
  EXPECT_FALSE(title.previousGameButton->isVisible());

  // A check that gets no answer hides the button, under the transfer rule's alert.
  global().networkAvailable = 1;
  endEditing(*title.passwordBox);
  ASSERT_TRUE(waitFor([&] { return title.previousGameButton->isVisible(); }));
  global().serverUrlFormat = "http://127.0.0.1:1/%s";
  endEditing(*title.idBox);
  EXPECT_EQ(shownBox(), MSG_CONNECTION_FAILED);
  EXPECT_FALSE(title.previousGameButton->isVisible());
}

TEST_F(TitleTest, LoginButtonsHandTheBoxesToTheRootAndTheTitleLeavesOnSuccess) {
  server->answer(kPreChannelPath, "yes_pre_channel");
  // The answers a login needs to go through, with a backtick between fields. They are in place
  // from the start, so the missing version request further down shows that the empty ID stopped
  // the login on the device.
  server->answer(kVersionPath, "1.0.0` 0");
  server->answer(kServerCheckPath, "1` 0` check_server_ok");
  server->answer(kLoginPath, "0` login_ok");
  Title& title = startTitle("mina", "p&ss");
  ASSERT_TRUE(waitFor([&] { return title.previousGameButton->isVisible(); }));

  title.idBox->setText("");
  tapButton(title.loginButton);
  EXPECT_EQ(shownBox(), MSG_ENTER_ID_AND_PASSWORD);
  closeBox();
  EXPECT_EQ(requestsTo(kVersionPath), 0u);

  // Straight from typing the password to the button: the check that the end of the editing sends
  // takes no tap away from it.
  title.idBox->setText("mina");
  title.passwordBox->setText("");
  // No call ends this editing, so the tap itself has to end it, send the check that follows and
  // still press the button.
  title.passwordBox->beginEditing();
  title.passwordBox->insertText("p&ss");
  tapButton(title.previousGameButton);
  ASSERT_TRUE(waitFor([&] { return root->title() == nullptr; }));
  EXPECT_EQ(global().preChannel, 1);
  EXPECT_EQ(bodiesTo(kLoginPath), std::vector<std::string>{"userid=mina&passwd=p%26ss&pre_ch=1"});
  EXPECT_FALSE(global().titleShowing);
  EXPECT_EQ(rememberedId(), "mina");
}

TEST_F(TitleTest, TheTitleReturnsAfterTheNewIdScreenAndAfterLeavingTheGame) {
  server->answer(kPreChannelPath, "no");
  Title& title = settledTitle();
  tapButton(title.newUserButton);
  ASSERT_TRUE(waitFor([&] { return root->idRegister() && !root->title(); }));
  EXPECT_FALSE(global().titleShowing);

  root->CloseNewUser();
  ASSERT_NE(root->title(), nullptr);
  EXPECT_TRUE(global().titleShowing);
  // The screen goes some frames after it is told to. Without this wait, the next wait for
  // idRegister could be met by the old screen.
  ASSERT_TRUE(waitFor([&] { return root->idRegister() == nullptr; }));

  // The notice of a registered ID, closed, brings it back as well.
  root->NewUser();
  ASSERT_TRUE(waitFor([&] { return root->idRegister() && !root->title(); }));
  root->ChangeViewByMessageClose(MSG_ID_REGISTERED);
  ASSERT_NE(root->title(), nullptr);
  EXPECT_TRUE(global().titleShowing);
  ASSERT_TRUE(waitFor([&] { return root->idRegister() == nullptr; }));

  // Back before the title has finished going: the same title stays.
  root->NewUser();
  // Waits for the new screen only and not for the title to be gone, so the close below arrives
  // while the title is still on its way out.
  ASSERT_TRUE(waitFor([&] { return root->idRegister() != nullptr; }));
  Title* going = root->title();
  ASSERT_NE(going, nullptr);
  root->CloseNewUser();
  // Gives a removal still under way the time to strike. Comparing pointers then shows that the
  // title was kept and not replaced by a new one.
  runFor(1.2f);
  EXPECT_EQ(root->title(), going);
  EXPECT_EQ(going->fadeCover->opacity(), 0);
  tapButton(going->creditsButton);
  EXPECT_NE(going->credit(), nullptr) << "its buttons take taps again";
  going->CloseCredit();
  ASSERT_TRUE(waitFor([&] { return going->credit() == nullptr; }));

  // Leaving the game.
  root->showTitleVC(0);
  ASSERT_TRUE(waitFor([&] { return root->title() == nullptr; }));
  root->Exit();
  ASSERT_NE(root->title(), nullptr);
  EXPECT_TRUE(global().titleShowing);
}

TEST_F(TitleTest, DeletingTheIdAsksForItsPasswordThenForgetsTheLogin) {
  std::string reply;
  script(kRemoveIdPath, reply);
  server->answer(kPreChannelPath, "no");
  UserDefault::instance().setInt(kCheckIdCountKey, 1);
  Title& title = settledTitle("mina", "p&w");
  tapButton(title.deleteIdButton);
  ASSERT_NE(title.deleteId(), nullptr);
  // Kept to compare addresses later: a refused deletion must leave this same panel open. The
  // reference holds only until the deletion succeeds and the panel goes.
  DeleteID& panel = *title.deleteId();
  EXPECT_EQ(panel.tag(), TAG_TITLE_PANEL);
  EXPECT_EQ(panel.storedIdLabel->string(), "mina");
  EXPECT_EQ(panel.deletePasswordBox->maxLength(), 12);
  EXPECT_FALSE(title.menu->isEnabled());
  EXPECT_FALSE(title.idBox->isEnabled());
  runFor(0.5f);
  EXPECT_EQ(panel.opacity(), 150);

  struct Case {
    const char* reply;
    int box;
  } refused[] = {{"userinfo_mismatch", MSG_PASSWORD_NOT_CONFIRMED},
                 {"database down", MSG_COMMUNICATION_ERROR}};
  for (const Case& c : refused) {
    reply = c.reply;
    panel.deletePasswordBox->setText("p&w");
    tapButton(panel.okButton);
    confirm(MSG_CONFIRM_DELETE_ID);
    runFor(0.2f);
    EXPECT_EQ(shownBox(), c.box) << c.reply;
    if (c.box == MSG_COMMUNICATION_ERROR) {
      EXPECT_NE(boxText().find("[database down]"), std::string::npos);
    }
    closeBox();
    EXPECT_EQ(title.deleteId(), &panel) << "the panel stays for another try";
  }
  EXPECT_EQ(bodiesTo(kRemoveIdPath).back(), "userid=mina&passwd=p%26w");
  EXPECT_EQ(rememberedId(), "mina");

  // Only this answer makes the device forget. The remembered ID, the count, the stored password
  // and both boxes are checked one by one, as each is kept in its own place.
  reply = "remove_ok";
  tapButton(panel.okButton);
  confirm(MSG_CONFIRM_DELETE_ID);
  EXPECT_EQ(shownBox(), MSG_ID_DELETED);
  EXPECT_EQ(rememberedId(), "");
  EXPECT_EQ(registeredIdCount(), 0);
  EXPECT_EQ(host.passwords.count("mina"), 0u);
  EXPECT_EQ(title.idBox->text(), "");
  EXPECT_EQ(title.passwordBox->text(), "");
  ASSERT_TRUE(waitFor([&] { return title.deleteId() == nullptr; }));
  EXPECT_TRUE(title.menu->isEnabled());
  EXPECT_TRUE(title.idBox->isEnabled());
  closeBox();

  // The device may register an ID again.
  tapButton(title.newUserButton);
  EXPECT_TRUE(waitFor([&] { return root->idRegister() != nullptr; }));
}

TEST_F(TitleTest, TheResetMailCarriesTheRememberedIdAndTheTypedAddress) {
  std::string reply = "mail server down";
  script(kResetMailPath, reply);
  server->answer(kPreChannelPath, "no");
  Title& title = settledTitle("mina", "runway88");
  tapButton(title.resetPasswordButton);
  ASSERT_NE(title.searchPassword(), nullptr);
  SearchPassword& panel = *title.searchPassword();
  EXPECT_EQ(panel.storedIdLabel->string(), "mina");
  EXPECT_EQ(panel.emailBox->maxLength(), 31);
  // The plus sign must arrive as %2b, because a form body reads a bare plus as a space; the @ goes
  // out as it is.
  panel.emailBox->setText("mina+news@example.org");
  tapButton(panel.okButton);
  confirm(MSG_CONFIRM_SEND_MAIL);
  EXPECT_EQ(shownBox(), MSG_COMMUNICATION_ERROR);
  EXPECT_NE(boxText().find("[mail server down]"), std::string::npos);
  closeBox();
  EXPECT_EQ(title.searchPassword(), &panel);
  // The passwd field is the default of the mail's own setting, not the password in the title's
  // box, and the company name stays empty.
  EXPECT_EQ(bodiesTo(kResetMailPath).back(),
            "userid=mina&passwd=mellowpine42&from_nickname=ID: mina&from_companyname="
            "&to_nickname=admin&content=mina%2bnews@example.org");

  // The password the mail goes with is a setting.
  reply = "message_send_ok";
  // Changed while the panel is open, which shows that the setting is read when the mail is sent.
  UserDefault::instance().setString(kResetMailPasswordKey, "tide&pool");
  tapButton(panel.okButton);
  confirm(MSG_CONFIRM_SEND_MAIL);
  EXPECT_EQ(shownBox(), MSG_PASSWORD_MAIL_SENT);
  EXPECT_EQ(bodiesTo(kResetMailPath).back(),
            "userid=mina&passwd=tide%26pool&from_nickname=ID: mina&from_companyname="
            "&to_nickname=admin&content=mina%2bnews@example.org");
  ASSERT_TRUE(waitFor([&] { return title.searchPassword() == nullptr; }));
  EXPECT_TRUE(title.menu->isEnabled());
}

TEST_F(TitleTest, WithoutARememberedIdThePanelsShowNoneAndTheMailSaysSo) {
  server->answer(kResetMailPath, "message_send_ok");
  server->answer(kPreChannelPath, "no");
  Title& title = settledTitle();
  title.DeleteIDAction();
  EXPECT_EQ(title.deleteId()->storedIdLabel->string(), "");
  title.CloseDeleteID();
  ASSERT_TRUE(waitFor([&] { return title.deleteId() == nullptr; }));

  title.SearchID();
  EXPECT_EQ(title.searchPassword()->storedIdLabel->string(), "");
  title.searchPassword()->emailBox->setText("mina@example.org");
  title.OKFromSearchPW();
  confirm(MSG_CONFIRM_SEND_MAIL);
  EXPECT_EQ(shownBox(), MSG_PASSWORD_MAIL_SENT);
  EXPECT_EQ(bodiesTo(kResetMailPath).back(),
            "userid=&passwd=mellowpine42&from_nickname=ID: &from_companyname=&to_nickname=admin"
            "&content=mina@example.org");
}

TEST_F(TitleTest, TheCreditsRollCoversTheTitleAndRisesToItsEnd) {
  server->answer(kPreChannelPath, "no");
  Title& title = settledTitle("mina", "runway88");
  tapButton(title.creditsButton);
  ASSERT_NE(title.credit(), nullptr);
  Credit& roll = *title.credit();
  EXPECT_EQ(roll.versionLabel->string(), "V" + clientVersion() + " free");
  EXPECT_LE(roll.listBottom, roll.listPictureHeight) << "the list runs off its picture";
  const float height = roll.content->contentSize().height;
  // The tolerance covers the frames that have run since the tap, as the roll starts rising at once
  // by about a point a frame.
  EXPECT_NEAR(roll.scrollView->contentOffset().y, Credit::kStartTop - height, 4);
  runFor(0.7f);
  EXPECT_EQ(roll.opacity(), 150);

  // The title's buttons do not react under it.
  EXPECT_FALSE(title.menu->isEnabled());
  tapButton(title.deleteIdButton);
  tapButton(title.resetPasswordButton);
  EXPECT_EQ(title.deleteId(), nullptr);
  EXPECT_EQ(title.searchPassword(), nullptr);

  // Up a point a frame at 60 frames a second, until the end of the content is in view.
  float before = roll.scrollView->contentOffset().y;
  frames(30, 1.0f / 60);
  EXPECT_NEAR(roll.scrollView->contentOffset().y - before, 30, 0.5f);
  // From five points below the end, half a second would carry the roll to about 25 if nothing
  // stopped it. It has to halt at exactly 0.
  roll.scrollView->setContentOffset(Vec2(0, -5));
  runFor(0.5f);
  EXPECT_EQ(roll.scrollView->contentOffset().y, 0);

  tapButton(roll.menu->items().front());
  ASSERT_TRUE(waitFor([&] { return title.credit() == nullptr; }));
  EXPECT_TRUE(title.menu->isEnabled());
  tapButton(title.deleteIdButton);
  EXPECT_NE(title.deleteId(), nullptr);
  title.CloseDeleteID();
  ASSERT_TRUE(waitFor([&] { return title.deleteId() == nullptr; }));

  // Opened again, it starts from the top.
  title.CreditAction();
  EXPECT_FLOAT_EQ(title.credit()->scrollView->contentOffset().y, Credit::kStartTop - height);
}

TEST_F(TitleTest, LinkButtonsOpenThePagesOfTheSettings) {
  server->answer(kPreChannelPath, "no");
  Title& title = settledTitle();
  // The first two taps come before any page is set and open the defaults. The settings then change
  // under the same title, so they must be read at each tap.
  tapButton(title.twitterButton);
  tapButton(title.facebookButton);
  UserDefault::instance().setString(kNewsPageKey, "https://example.org/news");
  UserDefault::instance().setString(kCommunityPageKey, "https://example.org/players");
  tapButton(title.twitterButton);
  tapButton(title.facebookButton);
  EXPECT_EQ(host.webPages,
            (std::vector<std::string>{kDefaultNewsPage, kDefaultCommunityPage,
                                      "https://example.org/news", "https://example.org/players"}));
}

}  // namespace
}  // namespace vantorra
