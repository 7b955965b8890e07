// Code shares over HTTP: the guest's waiting route and the host's mail, the host's approval and
// the guest's take-up, a refusal whose route goes with its mail, and the requests refused.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "StandinFixture.h"

namespace vantorra::test {
namespace {

using Tokens = std::vector<std::string>;

// The mailbox: the count, then ten tokens a mail.
constexpr std::size_t kKind = 8;
constexpr std::size_t kRoute = 9;
// The host's route: passengers between two cities the guest does not fly.
constexpr int kCityA = 10;
constexpr int kCityB = 20;

class CodeShareTest : public StandinTest {
 protected:
  CodeShareTest() : StandinTest({"--control"}) {}

  void SetUp() override {
    StandinTest::SetUp();
    for (const TestPlayer* p : {&mina, &jun, &kai}) join(*p);
    foundAllianceOfTwo(mina, jun, "Ring");
    // Mina flies B to A, her mailbox emptied of the application; Jun has a route of his own, so
    // that his next id is 4.
    writeForCompany(mina, [](standin::Database& db, std::int64_t company) {
      db.run("DELETE FROM mails WHERE to_company_id = ?", company);
      db.run(
          "INSERT INTO routes (company_id, id, classify, city0, airport0, city1, airport1, fare0, "
          "fare1, fare2, schedule, cabin_service, meal, prev_fare0, prev_fare1, prev_fare2, "
          "prev_schedule, opened_turn) VALUES (?, 7, 0, ?, 1, ?, 0, 100, 200, 300, 9, 3, 5, 0, 0, "
          "0, 0, 0)",
          company, kCityB, kCityA);
    });
    writeForCompany(jun, [](standin::Database& db, std::int64_t company) {
      db.run(
          "INSERT INTO routes (company_id, id, classify, city0, airport0, city1, airport1, fare0, "
          "fare1, fare2, schedule, prev_fare0, prev_fare1, prev_fare2, prev_schedule, "
          "opened_turn) VALUES (?, 3, 0, 1, 0, 2, 0, 1, 1, 1, 1, 0, 0, 0, 0, 0)",
          company);
    });
  }

  std::string ask(const TestPlayer& p, const std::string& script, const std::string& fields) {
    return post(p.server(), "alliance/" + script, p.login() + fields);
  }
  std::string request(const TestPlayer& p, const std::string& host, int classify = 0) {
    return ask(p, "request_code_share.php",
               "&company_name=" + escapeFormValue(host) +
                   fmt::format("&city0={}&city1={}&classify={}", kCityA, kCityB, classify));
  }
  Tokens mailbox(const TestPlayer& p) { return tokensOf(ask(p, "get_message_alliance.php", "")); }
  // A route as the server holds it: status, ends, schedule, fares, service and meal; "none".
  std::string route(const TestPlayer& p, int id) {
    standin::Database db(data.file("standin.sqlite"));
    standin::Statement row = db.query(
        "SELECT r.status, r.city0, r.airport0, r.city1, r.airport1, r.schedule, r.fare0, r.fare1, "
        "r.fare2, r.cabin_service, r.meal FROM routes r JOIN companies c ON c.id = r.company_id "
        "WHERE c.name = ? AND r.id = ?",
        p.company, id);
    if (!row.step()) return "none";
    std::string line;
    for (int k = 0; k < 11; ++k) line += (k ? " " : "") + std::to_string(row.integer(k));
    return line;
  }

  TestPlayer mina{.id = "mina01", .nickname = "Mina", .company = "Mina 100% Air", .code = "MIN"};
  TestPlayer jun{.id = "jun001", .nickname = "준", .company = "Jun Cargo", .code = "JUN"};
  TestPlayer kai{.id = "kai001", .nickname = "Kai", .company = "Kai Air", .code = "KAI"};
};

TEST_F(CodeShareTest, ARequestApprovedAndTakenUpFliesTheHostsRouteUntilTheGuestCloses) {
  ASSERT_EQ(request(jun, mina.company), "request_code_share_ok");
  // Waiting, without aircraft or flights, at the host's airports in the guest's order.
  EXPECT_EQ(route(jun, 4), fmt::format("1 {} 0 {} 1 0 0 0 0 0 0", kCityA, kCityB));
  Tokens host = mailbox(mina);
  ASSERT_EQ(host[0], "1");
  EXPECT_EQ(host[1 + kKind], "2");
  EXPECT_EQ(host[1 + kRoute], "7");
  // Asked twice, the pair is the guest's already.
  EXPECT_EQ(request(jun, mina.company), "route_exists");

  EXPECT_EQ(ask(mina, "accept_code_share.php", "&route_idx=7"), "accept_code_share_ok");
  EXPECT_EQ(route(mina, 7).substr(0, 2), "4 ");
  Tokens guest = mailbox(jun);
  ASSERT_EQ(guest[0], "1");
  EXPECT_EQ(guest[1 + kKind], "3");
  EXPECT_EQ(guest[1 + kRoute], "4");
  // The host's route is shared now: a second answer finds nothing to answer.
  EXPECT_EQ(ask(mina, "accept_code_share.php", "&route_idx=7"), "cannot_deny_codeshare");

  EXPECT_EQ(ask(jun, "accept_code_share_receive.php", "&route_idx=4"),
            "9` 100` 200` 300` 3` 5` accept_code_share_receive_ok");
  EXPECT_EQ(route(jun, 4), fmt::format("2 {} 0 {} 1 9 100 200 300 3 5", kCityA, kCityB));
  EXPECT_EQ(ask(jun, "accept_code_share_receive.php", "&route_idx=4"), "cannot_find_route");

  // The guest closing its route ends the share; the host flies on.
  EXPECT_EQ(post(0, "route/close_route_2.php", jun.login() + "&route_idx=4"), "close_route_ok");
  EXPECT_EQ(route(jun, 4), "none");
  EXPECT_EQ(route(mina, 7).substr(0, 2), "0 ");
}

TEST_F(CodeShareTest, ARefusalsRouteGoesWithItsMailOnly) {
  ASSERT_EQ(request(jun, mina.company), "request_code_share_ok");
  EXPECT_EQ(ask(mina, "deny_code_share.php", "&route_idx=7"), "deny_code_share_ok");
  EXPECT_EQ(route(mina, 7).substr(0, 2), "0 ");
  // No approval stands behind the refused route.
  EXPECT_EQ(ask(jun, "accept_code_share_receive.php", "&route_idx=4"), "cannot_find_route");
  const Tokens guest = mailbox(jun);
  ASSERT_EQ(guest[0], "1");
  EXPECT_EQ(guest[1 + kKind], "4");
  EXPECT_EQ(guest[1 + kRoute], "4");
  EXPECT_EQ(route(jun, 4).substr(0, 2), "1 ");
  EXPECT_EQ(post(0, "message/remove_message.php", jun.login() + "&db_index=" + guest[1]),
            "remove_message_ok");
  EXPECT_EQ(route(jun, 4), "none");
  EXPECT_NE(route(jun, 3), "none");
  // The host's request mail goes alone: its route stays.
  const Tokens host = mailbox(mina);
  EXPECT_EQ(post(0, "message/remove_message.php", mina.login() + "&db_index=" + host[1]),
            "remove_message_ok");
  EXPECT_NE(route(mina, 7), "none");
}

TEST_F(CodeShareTest, RequestsThatCannotBeAreRefusedAndChangeNothing) {
  struct Case {
    const char* what;
    std::string reply;
    const char* expected;
  };
  const Case cases[] = {
      {"outside the alliance", request(kai, mina.company), "no_alliance"},
      {"a company outside it", request(jun, kai.company), "no_partner"},
      {"the own company", request(mina, mina.company), "no_partner"},
      {"a class the host does not fly", request(jun, mina.company, 1), "no_route"},
      {"an answer to no route", ask(mina, "accept_code_share.php", "&route_idx=99"),
       "cannot_find_route"},
      {"an answer nobody waits for", ask(mina, "deny_code_share.php", "&route_idx=7"),
       "wrong_slave_route_info"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.reply, c.expected) << c.what;
  EXPECT_EQ(route(jun, 4), "none");
  EXPECT_EQ(mailbox(mina)[0], "0");
}

}  // namespace
}  // namespace vantorra::test
