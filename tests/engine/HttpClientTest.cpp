/*
 * Sends real requests to loopback servers and compares what they recorded with what was asked, and
 * the answers with what was expected. Answers are delivered inside poll(), so the helpers send a
 * request and then poll until nothing is pending. The shared client is the exception: the
 * director's frames poll it. Waits have deadlines, so a request that gets stuck fails its test
 * instead of hanging it.
 */
#include "engine/HttpClient.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/Director.h"
#include "support/LoopbackServer.h"

namespace vantorra {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using test::LoopbackServer;

class HttpClientTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(server.ok()); }

  // Polls until every request has answered, at most 10 seconds.
  void drain(HttpClient& c) {
    // The clock is steady, so a change of system time cannot stretch the wait. A failed assertion
    // below returns only from this helper, and the caller goes on.
    auto deadline = Clock::now() + 10s;
    while (c.pendingCount() > 0 && Clock::now() < deadline) c.poll(10ms);
    ASSERT_EQ(c.pendingCount(), 0u) << "requests still running";
  }

  // Sends one request and waits for it. The count catches a closure that runs twice as well as one
  // that never runs.
  HttpResponse fetch(HttpRequest request) {
    HttpResponse answer;
    int calls = 0;
    request.onComplete = [&](const HttpResponse& r) {
      answer = r;
      ++calls;
    };
    client.send(std::move(request));
    drain(client);
    EXPECT_EQ(calls, 1);
    return answer;
  }

  // Declared before the client and therefore destroyed after it, so the client goes while its
  // server still exists.
  LoopbackServer server;
  HttpClient client;
};

TEST_F(HttpClientTest, BodyReachesServerExactlyAsGiven) {
  std::string binary;
  // Each byte value twice, 512 bytes in all, so a zero byte or one above 127 shows any handling of
  // the body as text.
  for (int i = 0; i < 512; ++i) binary.push_back(static_cast<char>(i % 256));
  struct Case {
    const char* name;
    std::optional<std::string> body;
    std::optional<std::string> contentLength;  // what the server sees
  };
  // No body and an empty body differ on the wire: the first has no Content-Length, the second has
  // "0". The form body is 23 bytes and must arrive with its escapes untouched.
  const Case cases[] = {
      {"no body", std::nullopt, std::nullopt},
      {"empty body", std::string(), "0"},
      {"form body", std::string("userid=a%26b&passwd=x+y"), "23"},
      {"bytes with zeros", binary, "512"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    size_t before = server.seen().size();
    HttpResponse r = fetch(HttpRequest(server.url("/echo"), c.body));
    EXPECT_TRUE(r.succeeded) << r.error;
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.body, c.body.value_or(""));
    EXPECT_TRUE(r.error.empty());
    auto seen = server.seen();
    ASSERT_EQ(seen.size(), before + 1);
    // The request names no method, so this also pins the default to POST, even without a body.
    EXPECT_EQ(seen.back().method, "POST");
    EXPECT_EQ(seen.back().body, c.body.value_or(""));
    EXPECT_EQ(seen.back().header("Content-Length"), c.contentLength);
    // No header was given, so none but the transport's own may arrive.
    for (const auto& [name, value] : seen.back().headers)
      EXPECT_TRUE(name == "Host" || name == "Content-Length") << name << ": " << value;
  }
}

TEST_F(HttpClientTest, HeadersArriveExactlyAndNothingElse) {
  // The double space and the tab inside the last value must survive as they are.
  const std::vector<std::pair<std::string, std::string>> given = {
      {"Content-Type", "application/x-www-form-urlencoded; charset=utf-8"},
      {"User-Agent", "VantorraOnline"},
      {"X-Spacing", "a  b\tc"},
  };
  std::vector<std::string> lines;
  for (const auto& [name, value] : given) lines.push_back(name + ": " + value);
  // Long enough that a client might ask for "100 Continue" first.
  HttpRequest request(server.url("/echo"), std::string(2 << 20, 'b'));
  request.headers = lines;
  HttpResponse r = fetch(std::move(request));
  ASSERT_TRUE(r.succeeded) << r.error;

  auto seen = server.seen();
  ASSERT_EQ(seen.size(), 1u);
  auto headers = seen[0].headers;
  EXPECT_EQ(seen[0].header("Host"), "127.0.0.1:" + std::to_string(server.port()));
  // These two belong to the transport. The rest is sorted on both sides, so the order of headers
  // is not tested, but an extra one such as Expect fails the comparison.
  std::erase_if(headers,
                [](const auto& h) { return h.first == "Host" || h.first == "Content-Length"; });
  std::sort(headers.begin(), headers.end());
  auto expected = given;
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(headers, expected);
}

TEST_F(HttpClientTest, MalformedRequestsAnswerLaterAndSendNothing) {
  struct Case {
    std::string url;
    HttpMethod method;
    std::string header;
    std::optional<std::string> body;
  };
  // A line break inside a header would turn it into two, so it is refused along with a missing
  // colon, a missing name, a GET with a body and schemes other than HTTP.
  const Case cases[] = {
      {server.url("/echo"), HttpMethod::kPost, "X-A: 1\r\nX-Injected: 2", std::nullopt},
      {server.url("/echo"), HttpMethod::kPost, "no colon here", std::nullopt},
      {server.url("/echo"), HttpMethod::kPost, ": no name", std::nullopt},
      {server.url("/echo"), HttpMethod::kGet, "", std::string("body")},
      {"file:///etc/hostname", HttpMethod::kGet, "", std::nullopt},
      {"ftp://127.0.0.1:" + std::to_string(server.port()) + "/", HttpMethod::kGet, "",
       std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url + " " + c.header);
    int calls = 0;
    HttpResponse answer;
    HttpRequest request(c.url, c.body);
    request.method = c.method;
    // The first header is well formed, which shows that one bad line rejects the whole request and
    // is not just left out.
    if (!c.header.empty()) request.headers = {"X-Fine: 1", c.header};
    request.onComplete = [&](const HttpResponse& r) {
      answer = r;
      ++calls;
    };
    client.send(std::move(request));
    // Even a request refused at once answers from a later poll, so callers can rely on send()
    // returning before their closure runs.
    EXPECT_EQ(calls, 0) << "answered inside send()";
    drain(client);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(answer.succeeded);
    EXPECT_EQ(answer.status, 0);
    EXPECT_TRUE(answer.body.empty());
    EXPECT_FALSE(answer.error.empty());
  }
  EXPECT_TRUE(server.seen().empty());
}

TEST_F(HttpClientTest, RequestsRunSideBySide) {
  constexpr int kCount = 4;
  std::vector<std::string> answers;
  auto start = Clock::now();
  for (int i = 0; i < kCount; ++i) {
    HttpRequest request(server.url("/together?n=" + std::to_string(kCount)));
    // Answers may come in any order; the expected bodies are all alike, so the comparison does not
    // depend on it.
    request.onComplete = [&](const HttpResponse& r) { answers.push_back(r.body); };
    client.send(std::move(request));
  }
  drain(client);
  EXPECT_EQ(answers, std::vector<std::string>(kCount, "together"));
  EXPECT_LT(Clock::now() - start, 2s);
}

TEST_F(HttpClientTest, FailuresAreReportedWithReadableText) {
  int refusedPort = 0;
  {
    // The server lives only for this block. Its port is free again afterwards, so connecting to it
    // is refused.
    LoopbackServer gone;
    refusedPort = gone.port();
  }
  struct Case {
    const char* name;
    std::string url;
    size_t maxBytes;
    std::chrono::milliseconds timeout;
    bool succeeded;
    long status;
    std::string body;
    std::string errorMentions;
  };
  const std::chrono::milliseconds kLong = 10s;
  // Three kinds of failure: an error status keeps its status and body, a reply over the bound
  // keeps status 200 but loses its body, and a transport failure has status 0. The bound is
  // inclusive: 10000 bytes pass and 10001 fail. The chunked case has no announced length, so it
  // must be caught while the bytes arrive.
  const Case cases[] = {
      {"not found", server.url("/status/404"), 1000, kLong, false, 404, "status 404", "404"},
      {"server error", server.url("/status/500"), 1000, kLong, false, 500, "status 500", "500"},
      {"no content is a success", server.url("/status/204"), 1000, kLong, true, 204, "", ""},
      {"refused", "http://127.0.0.1:" + std::to_string(refusedPort) + "/echo", 1000, kLong, false,
       0, "", "connect"},
      {"time-out", server.url("/slow?ms=5000"), 1000, 300ms, false, 0, "", "timed out"},
      {"reply at the bound", server.url("/big?bytes=10000"), 10000, kLong, true, 200,
       std::string(10000, 'x'), ""},
      {"reply over the bound", server.url("/big?bytes=10001"), 10000, kLong, false, 200, "",
       "10000"},
      {"unannounced reply over the bound", server.url("/big?bytes=50000&chunked=1"), 10000, kLong,
       false, 200, "", "10000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    client.setMaxReplyBytes(c.maxBytes);
    client.setTimeout(c.timeout);
    auto start = Clock::now();
    HttpResponse r = fetch(HttpRequest(c.url));
    EXPECT_EQ(r.succeeded, c.succeeded) << r.error;
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.body, c.body);
    EXPECT_EQ(r.error.empty(), c.succeeded) << r.error;
    // Successful cases mention an empty string, which find() locates at 0, so this check passes
    // for them.
    EXPECT_NE(r.error.find(c.errorMentions), std::string::npos) << r.error;
    // Less than the 5000 ms asked of the slow path, so the time-out case passes only if its 300 ms
    // limit really cut the wait short.
    EXPECT_LT(Clock::now() - start, 3s);
  }
}

TEST_F(HttpClientTest, CompletesOnThePollingThreadOnlyWhenPolled) {
  int calls = 0;
  // True only while this test is inside a poll, so the closure can tell whether it was called from
  // one.
  bool polling = false;
  std::thread::id where;
  HttpRequest request(server.url("/slow?ms=200"), "ping");
  request.onComplete = [&](const HttpResponse& r) {
    EXPECT_TRUE(r.succeeded) << r.error;
    EXPECT_TRUE(polling);
    where = std::this_thread::get_id();
    ++calls;
  };
  client.send(std::move(request));
  EXPECT_EQ(calls, 0);
  // Polled until the server holds the request, then left alone while the answer arrives.
  auto deadline = Clock::now() + 5s;
  while (server.seen().empty() && Clock::now() < deadline) {
    polling = true;
    client.poll(5ms);
    polling = false;
  }
  // Longer than the 200 ms the server was asked to wait. The answer has time to arrive, yet the
  // request has to stay pending because nobody polls.
  std::this_thread::sleep_for(500ms);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(client.pendingCount(), 1u);
  polling = true;
  drain(client);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(where, std::this_thread::get_id());
}

TEST_F(HttpClientTest, SharedClientAnswersDuringFrames) {
  auto& shared = HttpClient::instance();
  int calls = 0;
  bool inFrame = false;
  HttpRequest request(server.url("/echo"));
  request.onComplete = [&](const HttpResponse& r) {
    EXPECT_TRUE(r.succeeded) << r.error;
    EXPECT_TRUE(inFrame);
    ++calls;
  };
  shared.send(std::move(request));
  auto deadline = Clock::now() + 10s;
  while (calls == 0 && Clock::now() < deadline) {
    inFrame = true;
    // Nothing here polls the shared client directly, so an answer shows that stepping a frame does
    // it, even with a time step of 0.
    Director::instance().stepFrame(0);
    inFrame = false;
    std::this_thread::sleep_for(5ms);
  }
  EXPECT_EQ(calls, 1);
}

TEST_F(HttpClientTest, ClosureKeepsItsOwnerAliveUntilAnswered) {
  struct Screen {};
  auto screen = std::make_shared<Screen>();
  std::weak_ptr<Screen> watch = screen;
  bool answered = false;
  HttpRequest request(server.url("/slow?ms=200"));
  // The closure holds its own reference. After the reset below it is the only owner, and the
  // screen goes once the answered request lets go of its closure.
  request.onComplete = [&answered, screen](const HttpResponse&) { answered = true; };
  client.send(std::move(request));
  screen.reset();
  client.poll();
  EXPECT_FALSE(watch.expired());
  drain(client);
  EXPECT_TRUE(answered);
  EXPECT_TRUE(watch.expired());
}

TEST_F(HttpClientTest, CancelledRequestsNeverAnswer) {
  auto pollUntilSeen = [&](size_t count) {
    auto deadline = Clock::now() + 5s;
    while (server.seen().size() < count && Clock::now() < deadline) client.poll(5ms);
  };
  struct Screen {};
  auto screen = std::make_shared<Screen>();
  std::weak_ptr<Screen> watch = screen;
  int calls = 0;
  for (const char* path : {"/slow?ms=300", "/slow?ms=300"}) {
    HttpRequest request(server.url(path));
    request.onComplete = [&calls, screen](const HttpResponse&) { ++calls; };
    client.send(std::move(request));
  }
  // Leaves the closures as the only owners, so the expiry check after cancelAll() proves that they
  // are destroyed at once and not merely silenced.
  screen.reset();
  pollUntilSeen(2);
  client.cancelAll();
  EXPECT_TRUE(watch.expired());
  EXPECT_EQ(client.pendingCount(), 0u);
  // Polls for longer than the 300 ms the server was asked to wait, so that a late answer would
  // show.
  auto until = Clock::now() + 500ms;
  while (Clock::now() < until) client.poll(10ms);
  EXPECT_EQ(calls, 0);

  // Cancelling from inside a closure stops the answers that arrived in the same poll.
  for (int i = 0; i < 3; ++i) {
    HttpRequest request(server.url("/together?n=3"));
    request.onComplete = [&](const HttpResponse&) {
      ++calls;
      // Called while the client is delivering answers, so it has to cope with its list of requests
      // being emptied under it.
      client.cancelAll();
    };
    client.send(std::move(request));
  }
  // Two requests from the first half and three from this one.
  pollUntilSeen(5);
  // Gives all three answers time to arrive before the next poll. The first closure then cancels
  // two that are ready, and the count goes from 0 to 1.
  std::this_thread::sleep_for(200ms);
  drain(client);
  EXPECT_EQ(calls, 1);
}

TEST_F(HttpClientTest, GoesOnlyToTheAddressGiven) {
  LoopbackServer proxy;
  ASSERT_TRUE(proxy.ok());
  // The variables set below are where HTTP libraries commonly look for a proxy. They point to a
  // second server, which would record any request sent its way.
  std::string proxyUrl = proxy.url("");
  for (const char* name : {"http_proxy", "HTTP_PROXY", "https_proxy", "ALL_PROXY", "all_proxy"})
    setenv(name, proxyUrl.c_str(), 1);
  HttpResponse r = fetch(HttpRequest(server.url("/echo")));
  for (const char* name : {"http_proxy", "HTTP_PROXY", "https_proxy", "ALL_PROXY", "all_proxy"})
    unsetenv(name);
  EXPECT_TRUE(r.succeeded) << r.error;
  EXPECT_EQ(server.seen().size(), 1u);
  EXPECT_TRUE(proxy.seen().empty());
}

TEST_F(HttpClientTest, UntrustedCertificateIsRefused) {
  // The flag makes the server speak TLS with a certificate the client has no reason to trust.
  LoopbackServer tls(true);
  ASSERT_TRUE(tls.ok());
  HttpResponse r = fetch(HttpRequest(tls.url("/echo")));
  EXPECT_FALSE(r.succeeded);
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.error.find("certificate"), std::string::npos) << r.error;
  // The refusal comes before the request is sent, so neither headers nor body reach such a server.
  EXPECT_TRUE(tls.seen().empty());
}

}  // namespace
}  // namespace vantorra
