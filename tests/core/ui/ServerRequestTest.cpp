/*
 * Sends requests from a small screen to a loopback server and checks the answers, the connecting
 * overlay and the alert after a failed transfer. A request goes out through the probe, the test
 * waits until the probe has noted enough answers, and then the notes, the server's record of
 * requests or the message box in the scene are compared. The URL pattern and the message texts
 * live in shared global state, so the set-up fills them in before a request is made. The later
 * tests need no server: they hand reply strings straight to the static reply checks and to the
 * splitter.
 */
#include <fstream>
#include <iterator>
#include <utility>

#include "UiFixture.h"
#include "core/ui/CVTLayer.h"
#include "core/ui/ConnectingVC.h"
#include "core/ui/Message.h"
#include "core/ui/MessageBox.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "support/LoopbackServer.h"
#include "support/TempDir.h"

namespace vantorra {
namespace {

using test::LoopbackServer;

// A screen that notes each answer with the tag it was handled under.
class Probe : public CVTLayer {
 public:
  static std::shared_ptr<Probe> make() { return createScreen<Probe>(); }
  // Reads requestTag during the call, so the pair shows which tag the screen had inside its
  // handler as well as which text arrived.
  void responseFromServer(const std::string& reply) override {
    texts.emplace_back(requestTag, reply);
  }
  // The width alone is kept; a 3 by 2 picture noted as 3 shows that the bytes were decoded into an
  // image.
  void responseFromServerImage(const Image& image) override {
    images.emplace_back(requestTag, image.width());
  }
  std::vector<std::pair<int, std::string>> texts;
  std::vector<std::pair<int, int>> images;
};

class ServerRequestTest : public test::UiFixture {
 protected:
  // The base set-up comes first because it fills all message texts with a filler, which would
  // otherwise wipe out the connection text set here.
  void SetUp() override {
    UiFixture::SetUp();
    ASSERT_TRUE(server.ok());
    // The port is known only from the running server, so the pattern is built per test. The
    // request path takes the place of %s: "echo" is asked for as /echo.
    global().serverUrlFormat = "http://127.0.0.1:" + std::to_string(server.port()) + "/%s";
    global().messageTexts[MSG_CONNECTION_FAILED] = "You are not able to connect.";
    probe = Probe::make();
    scene().addChild(probe);
  }
  // Counts texts and pictures together since the probe was made, so the second request of a test
  // waits for 2, not for 1 again.
  bool answered(size_t count) {
    return waitFor([&] { return probe->texts.size() + probe->images.size() >= count; });
  }

  LoopbackServer server;
  std::shared_ptr<Probe> probe;
};

TEST_F(ServerRequestTest, PostsTheBodyAsGivenWithTheTwoHeadersInOrder) {
  // The percent sign and the plus would change if anything form-encoded the body on its way, so
  // their arrival unchanged shows that the caller must do any escaping.
  probe->requestToServer("echo", std::string("userid=a%b&passwd=c+d"));
  // Waiting for each answer before the next request keeps the server's list in the order of the
  // calls, which the indexes below rely on.
  ASSERT_TRUE(answered(1));
  probe->requestToServer("echo", std::nullopt);
  ASSERT_TRUE(answered(2));
  probe->requestToServer("echo", std::string());
  ASSERT_TRUE(answered(3));

  auto seen = server.seen();
  ASSERT_EQ(seen.size(), 3u);
  const auto& first = seen[0];
  EXPECT_EQ(first.method, "POST");
  EXPECT_EQ(first.path, "/echo");
  EXPECT_EQ(first.body, "userid=a%b&passwd=c+d");
  std::vector<std::string> ours;
  // Picks out the two headers in the order they arrived and passes over others the transfer adds.
  // Comparing the whole list then checks names, values and order at once.
  for (const auto& [name, value] : first.headers) {
    if (name == "Content-Type" || name == "User-Agent") ours.push_back(name + ": " + value);
  }
  EXPECT_EQ(ours, (std::vector<std::string>{
                      "Content-Type: application/x-www-form-urlencoded; charset=utf-8",
                      "User-Agent: VantorraOnline"}));
  // No body sends no length at all; an empty one sends a length of 0.
  EXPECT_FALSE(seen[1].header("Content-Length").has_value());
  // With the fallback word, a missing header shows up as a readable mismatch.
  EXPECT_EQ(seen[2].header("Content-Length").value_or("absent"), "0");
}

TEST_F(ServerRequestTest, TagsAboveNineNineNineGetPicturesTheRestText) {
  test::TempDir dir;
  // Four bytes for each of the six pixels.
  ASSERT_TRUE(Image(3, 2, std::vector<uint8_t>(3 * 2 * 4, 200)).savePng(dir.file("p.png")));
  std::ifstream file(dir.file("p.png"), std::ios::binary);
  // The extra parentheses around the first argument keep this line from being read as a function
  // declaration.
  std::string png((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());

  // The echo sends the same PNG bytes back for tags 1000 and 999, so the tag alone, not the
  // content, decides which handler gets them.
  probe->requestToServer(1000, "echo", png);
  ASSERT_TRUE(answered(1));
  probe->requestToServer(999, "echo", png);
  ASSERT_TRUE(answered(2));
  // The explicit length of 7 keeps the zero byte and the four letters after it; built from the
  // bare literal, the string would already end at "ok".
  probe->requestToServer(5, "echo", std::string("ok\0rest", 7));
  ASSERT_TRUE(answered(3));

  ASSERT_EQ(probe->images.size(), 1u);
  EXPECT_EQ(probe->images[0], std::make_pair(1000, 3));
  ASSERT_EQ(probe->texts.size(), 2u);
  EXPECT_EQ(probe->texts[0].first, 999);
  // The text ends at the first zero byte.
  EXPECT_EQ(probe->texts[0].second, png.substr(0, png.find('\0')));
  EXPECT_EQ(probe->texts[1], std::make_pair(5, std::string("ok")));
}

TEST_F(ServerRequestTest, OverlappingRequestsEachReachTheirOwnTagAndTheOverlayWaitsForBoth) {
  // The slow request goes first, so the answers come back in the opposite order. By the time the
  // slow one arrives the screen's tag has long been 2, yet it must be handled under 1.
  probe->requestToServer(1, "slow?ms=600", std::string());
  probe->requestToServer(2, "echo", std::string("second"));
  ASSERT_TRUE(answered(1));
  EXPECT_EQ(probe->texts[0], std::make_pair(2, std::string("second")));
  EXPECT_NE(probe->connecting(), nullptr) << "the slow request still runs";
  EXPECT_EQ(probe->childByTag(TAG_CONNECTING), probe->connecting());

  ASSERT_TRUE(answered(2));
  EXPECT_EQ(probe->texts[1], std::make_pair(1, std::string("slow")));
  EXPECT_EQ(probe->connecting(), nullptr);
  // Outside the handlers the tag is the one the screen set last.
  EXPECT_EQ(probe->requestTag, 2);
}

TEST_F(ServerRequestTest, AQuietRequestShowsNoOverlayAndLeavesTheOthersTheirs) {
  probe->requestQuietly({.path = "slow?ms=600", .body = std::string(), .tag = 1});
  // No overlay although a request is under way.
  EXPECT_EQ(probe->connecting(), nullptr);
  probe->requestToServer(2, "echo", std::string("second"));
  EXPECT_NE(probe->connecting(), nullptr);
  ASSERT_TRUE(answered(1));
  // The answered request was the only one with a claim on the overlay. It must go now, though one
  // request is still pending, so the overlay cannot simply follow the number of pending requests.
  EXPECT_EQ(probe->connecting(), nullptr) << "the quiet request still runs, uncovered";
  EXPECT_EQ(probe->pendingRequests(), 1);
  ASSERT_TRUE(answered(2));
  EXPECT_EQ(probe->texts[1], std::make_pair(1, std::string("slow")));
}

TEST_F(ServerRequestTest, FailedTransferShowsTheDelayedAlertWithTheErrorInBrackets) {
  // Points away from the test's server to a port where no answer is expected, so the transfer
  // itself fails and the screen gets no reply to handle.
  global().serverUrlFormat = "http://127.0.0.1:1/%s";
  probe->requestToServer(3, "echo", std::string("x"));
  ASSERT_TRUE(waitFor([] { return sceneMessageBox() != nullptr; }));
  EXPECT_TRUE(probe->texts.empty());
  EXPECT_EQ(probe->connecting(), nullptr);
  Message* box = sceneMessageBox();
  EXPECT_EQ(box->id(), MSG_CONNECTION_FAILED);
  EXPECT_EQ(box->kind(), BOX_ALERT);
  const std::string& text = box->textLabel()->string();
  // A search that may only start at position 0 is a prefix test. The error text inside the
  // brackets depends on the system, so only what surrounds it is checked.
  EXPECT_EQ(text.rfind("You are not able to connect.\n[", 0), 0u) << text;
  EXPECT_EQ(text.back(), ']');
  EXPECT_EQ(box->opacity(), 0) << "the alert waits 0.3 s";
  // At 30 frames a second this is 0.8 s: the wait of 0.3 s and the fade after it.
  frames(24);
  EXPECT_EQ(box->opacity(), Message::kShownOpacity);
}

TEST_F(ServerRequestTest, ASilentRequestFailsWithoutAWordAndAnswersLikeAnyOther) {
  global().serverUrlFormat = "http://127.0.0.1:1/%s";
  probe->requestSilently({.path = "echo", .body = std::string("x"), .tag = 4});
  EXPECT_EQ(probe->connecting(), nullptr);
  // Neither an answer nor an alert will come, so the falling count is the sign that the transfer
  // has ended.
  ASSERT_TRUE(waitFor([&] { return probe->pendingRequests() == 0; }));
  // Gives a delayed alert time to turn up before its absence is checked.
  frames(24);
  EXPECT_EQ(sceneMessageBox(), nullptr);
  EXPECT_TRUE(probe->texts.empty());

  global().serverUrlFormat = "http://127.0.0.1:" + std::to_string(server.port()) + "/%s";
  probe->requestSilently({.path = "echo", .body = std::string("heard"), .tag = 4});
  ASSERT_TRUE(answered(1));
  EXPECT_EQ(probe->texts[0], std::make_pair(4, std::string("heard")));
}

TEST_F(ServerRequestTest, OverlayTakesEveryTouchAndTheNextSpinnerGoesOnFromTheLastAngle) {
  int taps = 0;
  auto menu = Menu::create();
  menu->setPosition(0, 0);
  auto button = MenuItem::create([&](MenuItem*) { ++taps; });
  button->setContentSize(Size(200, 100));
  button->setPosition(300, 300);
  menu->addItem(button);
  // The menu lies below the probe. The first tap proves that the button can be reached there, so a
  // tap lost later is the overlay's doing.
  scene().addChild(menu, -1);
  frames(1);
  tap({300, 300});
  ASSERT_EQ(taps, 1);

  probe->requestToServer(1, "slow?ms=1500", std::string());
  frames(1);
  ConnectingVC* overlay = probe->connecting();
  ASSERT_NE(overlay, nullptr);
  EXPECT_EQ(overlay->zOrder(), CVTLayer::kConnectingZ);
  tap({300, 300});
  EXPECT_EQ(taps, 1) << "the overlay must take the tap";
  frames(15);  // half a second more: a tenth of a turn
  float angle = overlay->spinner()->rotation();
  // A tenth of a turn is 36 degrees; the lower bound leaves some room.
  EXPECT_GT(angle, 30);

  ASSERT_TRUE(answered(1));
  frames(1);
  // The closing overlay leaves its angle in the global state. The spinner went on turning after
  // the angle was read, so the stored one may not be smaller.
  EXPECT_GE(global().spinnerRotation, angle);
  tap({300, 300});
  EXPECT_EQ(taps, 2);

  probe->requestToServer(1, "slow?ms=300", std::string());
  frames(1);
  EXPECT_GE(probe->connecting()->spinner()->rotation(), global().spinnerRotation);
  ASSERT_TRUE(answered(2));
}

TEST_F(ServerRequestTest, APendingRequestKeepsItsScreenUntilTheAnswer) {
  std::weak_ptr<Probe> watch = probe;
  probe->requestToServer(1, "slow?ms=200", std::string());
  // Drops the scene's share and then the fixture's, so the pending request is what still holds the
  // screen.
  probe->removeFromParent();
  probe.reset();
  frames(2);
  ASSERT_FALSE(watch.expired());
  // The answer and the release of the screen may fall between two looks, so an expired pointer
  // ends the wait too. It is tested first because locking it would then give null.
  ASSERT_TRUE(waitFor([&] { return watch.expired() || !watch.lock()->texts.empty(); }));
  // The lock lives only inside this block; held any longer, it would itself keep the screen from
  // going.
  if (auto alive = watch.lock()) {
    EXPECT_EQ(alive->texts.front().second, "slow");
  }
  frames(2);
  EXPECT_TRUE(watch.expired());
}

// One reply that must be refused, with the id and the full text of the message it brings up.
struct FailedReply {
  std::string reply;
  int messageId;
  std::string text;
};

class ReplyRuleTest : public test::UiFixture, public ::testing::WithParamInterface<FailedReply> {};

// The check returns false and puts up the message in the same call, so no frame has to pass before
// the box is looked for.
TEST_P(ReplyRuleTest, ShowsTheTurnChangeOrTheBracketedReply) {
  EXPECT_FALSE(CVTLayer::checkReply(GetParam().reply, "check_server_ok"));
  Message* box = sceneMessageBox();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->id(), GetParam().messageId);
  EXPECT_EQ(box->textLabel()->string(), GetParam().text);
}

// "Sorry. Now" is enough for the turn-over message, while "Sorry. No" is one letter short and a
// small s does not match. The success word followed by another token is refused, so its presence
// somewhere in the reply is not enough. An empty reply still gets its pair of brackets.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReplyRuleTest,
    ::testing::Values(
        FailedReply{"Sorry. Now the turn over process is on going.", MSG_TURNOVER_RUNNING,
                    "Sorry. Now the turn over process is on going. Please try it later."},
        FailedReply{"Sorry. No", MSG_COMMUNICATION_ERROR, "Communication Error!\n[Sorry. No]"},
        FailedReply{"", MSG_COMMUNICATION_ERROR, "Communication Error!\n[]"},
        FailedReply{"sorry. now", MSG_COMMUNICATION_ERROR, "Communication Error!\n[sorry. now]"},
        FailedReply{"Sorry. Now` ", MSG_TURNOVER_RUNNING,
                    "Sorry. Now the turn over process is on going. Please try it later."},
        FailedReply{"check_server_ok` x", MSG_COMMUNICATION_ERROR,
                    "Communication Error!\n[check_server_ok` x]"}));

// A plain test on the parameterised fixture: there is no parameter here, so GetParam must not be
// called.
TEST_F(ReplyRuleTest, TheSuccessWordShowsNothing) {
  // The success word counts as the last token after others as well as on its own.
  EXPECT_TRUE(CVTLayer::checkReply("8085` check_server_ok", "check_server_ok"));
  EXPECT_TRUE(CVTLayer::checkReply("check_server_ok", "check_server_ok"));
  EXPECT_TRUE(CVTLayer::checkWholeReply("remove_ok", "remove_ok"));
  EXPECT_EQ(sceneMessageBox(), nullptr);
  CVTLayer::replyFailed("");
  ASSERT_NE(sceneMessageBox(), nullptr);
  EXPECT_EQ(sceneMessageBox()->id(), MSG_COMMUNICATION_ERROR);
  showMessageVC(false, false);
  // A whole-reply word must stand alone.
  EXPECT_FALSE(CVTLayer::checkWholeReply("1` remove_ok", "remove_ok"));
  ASSERT_NE(sceneMessageBox(), nullptr);
  EXPECT_EQ(sceneMessageBox()->id(), MSG_COMMUNICATION_ERROR);
}

// The cut needs the backtick and the blank together: "a`b ` c" is cut once, into "a`b " and "c".
// Empty tokens are kept, so two separators with nothing around them give three.
TEST(SplitTest, CutsAtEveryBacktickBlank) {
  struct Case {
    std::string text;
    std::vector<std::string> tokens;
  };
  const Case cases[] = {
      {"a` b` ok", {"a", "b", "ok"}}, {"plain", {"plain"}},
      {"a` b` ", {"a", "b", ""}},     {"", {""}},
      {"a`b ` c", {"a`b ", "c"}},     {"` ` ", {"", "", ""}},
  };
  for (const Case& c : cases) {
    // Starts with a token already in the list to show that split appends and does not clear.
    std::vector<std::string> out{"kept"};
    CVTLayer::split(out, c.text, CVTLayer::kSeparator);
    std::vector<std::string> expected{"kept"};
    expected.insert(expected.end(), c.tokens.begin(), c.tokens.end());
    EXPECT_EQ(out, expected) << c.text;
  }
}

}  // namespace
}  // namespace vantorra
