/*
 * Sends requests through HttpClient to a server on the loopback address and checks both ends: what
 * the server saw and which Completion came back. send() queues a request whose callback appends to
 * done, and drain() polls until nothing is pending, so done is in order of completion and not of
 * sending. The tag ties an answer to its request and also decides whether it is read as text or as
 * a picture.
 */
#include "core/protocol/Request.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <vector>

#include "core/protocol/FormBody.h"
#include "engine/Image.h"
#include "support/LoopbackServer.h"

namespace vantorra {
namespace {

using namespace std::chrono_literals;

class RequestTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(server.ok()); }

  void send(const Request& request, std::string format = {}) {
    if (format.empty()) format = server.url("/") + "%s";
    client.send(toHttpRequest(request, format, [this](const Completion& c) { done.push_back(c); }));
  }
  // The deadline keeps a lost answer from hanging the run. A failed assertion here leaves this
  // helper and not the test, so the tests check the size of done before they index it.
  void drain() {
    auto deadline = std::chrono::steady_clock::now() + 10s;
    while (client.pendingCount() > 0 && std::chrono::steady_clock::now() < deadline)
      client.poll(10ms);
    ASSERT_EQ(client.pendingCount(), 0u);
  }

  test::LoopbackServer server;
  HttpClient client;
  std::vector<Completion> done;
};

TEST(Request, AddressIsTheFormatWithThePath) {
  EXPECT_EQ(requestAddress("http://127.0.0.1:8085/%s", "RU_Dodove/login/check_server.php"),
            "http://127.0.0.1:8085/RU_Dodove/login/check_server.php");
}

TEST_F(RequestTest, OverlappingRequestsEachAnswerUnderTheirOwnTag) {
  // The slow one is sent first and answers last.
  send({.path = "slow?ms=400", .body = std::string("userid=a"), .tag = 300});
  // The form escapes "&" as %26 and "%" as %25 but leaves the blank, and the echo shows the body
  // as it was sent.
  send({.path = "echo", .body = FormBody().add("name", "A&B 5%").text(), .tag = 330});
  drain();
  ASSERT_EQ(done.size(), 2u);
  EXPECT_EQ(done[0].tag, 330);
  EXPECT_EQ(done[0].text, "name=A%26B 5%25");
  EXPECT_EQ(done[1].tag, 300);
  EXPECT_EQ(done[1].text, "slow");
  for (const auto& seen : server.seen()) {
    EXPECT_EQ(seen.method, "POST");
    EXPECT_EQ(seen.header("Content-Type"), "application/x-www-form-urlencoded; charset=utf-8");
    EXPECT_EQ(seen.header("User-Agent"), "VantorraOnline");
  }
}

// A body of nullopt sends no Content-Length at all, while an empty string sends "0".
TEST_F(RequestTest, NoBodyIsNotAnEmptyBody) {
  // One after the other: the server's record must not depend on which connection wins.
  send({.path = "echo", .body = std::nullopt, .tag = 500});
  drain();
  send({.path = "echo", .body = std::string(), .tag = 95});
  drain();
  auto seen = server.seen();
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].header("Content-Length"), std::nullopt);
  EXPECT_EQ(seen[1].header("Content-Length"), "0");
}

TEST_F(RequestTest, TagsAbove999AnswerWithAPicture) {
  std::ifstream in(VANTORRA_TEST_DATA "/Image/Test/quadrants.png", std::ios::binary);
  std::string png{std::istreambuf_iterator<char>(in), {}};
  ASSERT_FALSE(png.empty());
  // The same PNG goes out under 1000 and 999 to pin the border between picture and text. Tag 1001
  // shows that succeeded speaks of the transfer: bytes that do not decode still arrive as a
  // success with an empty picture.
  send({.path = "echo", .body = png, .tag = 1000});
  send({.path = "echo", .body = png, .tag = 999});
  send({.path = "echo", .body = std::string("not a picture"), .tag = 1001});
  drain();
  ASSERT_EQ(done.size(), 3u);
  for (const Completion& c : done) {
    EXPECT_TRUE(c.succeeded);
    if (c.tag == 1000) {
      EXPECT_EQ(c.picture.width(), Image::decode(png).width());
      EXPECT_FALSE(c.picture.empty());
    } else if (c.tag == 999) {
      // The text ends at the first zero byte, inside the PNG's header.
      EXPECT_EQ(c.text, png.substr(0, png.find('\0')));
      EXPECT_TRUE(c.picture.empty());
    } else {
      EXPECT_TRUE(c.picture.empty());  // handed over all the same
    }
  }
}

TEST_F(RequestTest, AFailedTransferKeepsItsTag) {
  int port = 0;
  {
    // The server is destroyed at the end of this block, which leaves a port number with no
    // listener behind it.
    test::LoopbackServer gone;
    port = gone.port();
  }
  send({.path = "echo", .body = std::string("x"), .tag = 97},
       "http://127.0.0.1:" + std::to_string(port) + "/%s");
  drain();
  ASSERT_EQ(done.size(), 1u);
  EXPECT_EQ(done[0].tag, 97);
  EXPECT_FALSE(done[0].succeeded);
  EXPECT_FALSE(done[0].error.empty());
}

}  // namespace
}  // namespace vantorra
