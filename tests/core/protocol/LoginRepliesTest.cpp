/*
 * Checks the replies read around the login: version, server choice, login, server time and turn.
 * The version tests compare two texts and expect a verdict, while the reply tests expect either a
 * filled value or nothing at all. The readers keep no state between calls, so each line stands
 * alone.
 */
#include <gtest/gtest.h>

#include "core/protocol/LoginReplies.h"

namespace vantorra {
namespace {

// A client ahead of the server counts as current. 0.0.0 means maintenance, and so does a text of
// another length, such as 1.00 or 1.0.00.
TEST(LoginRepliesTest, VersionsCompareByteByByteAndMaintenanceIsAnyOtherForm) {
  struct Case {
    const char* client;
    const char* server;
    VersionVerdict verdict;
  } cases[] = {
      {"1.0.1", "1.0.0", VersionVerdict::kCurrent},
      {"1.1.0", "1.0.0", VersionVerdict::kCurrent},
      {"1.0.0", "1.0.0", VersionVerdict::kCurrent},
      {"1.0.0", "1.0.1", VersionVerdict::kUpdate},
      {"1.0.0", "0.0.0", VersionVerdict::kMaintenance},
      {"1.0.0", "1.00", VersionVerdict::kMaintenance},
      {"1.0.0", "1.0.00", VersionVerdict::kMaintenance},
      {"1.0.0", "", VersionVerdict::kMaintenance},
  };
  for (const Case& c : cases)
    EXPECT_EQ(judgeVersion(c.client, c.server), c.verdict) << c.client << " " << c.server;
}

TEST(LoginRepliesTest, ARunningGameLeavesOnlyForAnUpdateOrMaintenance) {
  struct Case {
    const char* client;
    const char* server;
    // Nothing means the game goes on, 0 stands for an update and 1 for maintenance. Malformed
    // versions such as 1.0.10 or an empty text, which mean maintenance at the login, do not end a
    // running game.
    std::optional<std::int32_t> reason;
  } cases[] = {
      {"1.2.4", "1.2.3", std::nullopt},
      {"1.2.3", "1.2.3", std::nullopt},
      {"1.2.3", "1.2.4", 0},
      {"1.0.0", "0.0.0", 1},
      {"1.0.0", "1.0.10", std::nullopt},
      {"1.0.0", "1.1", std::nullopt},
      {"1.0.0", "", std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(versionLogoutReason(c.client, c.server), c.reason) << c.client << " " << c.server;
}

TEST(LoginRepliesTest, RepliesAreReadWholeOrNotAtAll) {
  EXPECT_EQ(readVersionReply("1.0.0` 20240613030000")->maintenanceTime, 20240613030000);
  // A maintenance time of 0 is accepted although it is no date, whereas 30 February below is
  // refused.
  EXPECT_EQ(readVersionReply("1.0.0` 0")->version, "1.0.0");
  EXPECT_FALSE(readVersionReply("1.0.0"));
  EXPECT_FALSE(readVersionReply("1.0.0` 20240230000000"));
  EXPECT_EQ(firstToken("1.00"), "1.00");

  // The index counts from 0 and must lie below the server count, so with three servers 2 is the
  // last one accepted.
  EXPECT_EQ(readServerCheck("3` 2` check_server_ok")->serverIndex, 2);
  EXPECT_FALSE(readServerCheck("3` 3` check_server_ok"));
  EXPECT_FALSE(readServerCheck("3` -1` check_server_ok"));
  EXPECT_FALSE(readServerCheck("0` 0` check_server_ok"));
  EXPECT_FALSE(readServerCheck("3` 1` 0` check_server_ok"));

  EXPECT_EQ(readLoginReply("5` login_ok_ch")->channel, 5);
  // Unlike the server check, the login reply may carry tokens after its status word.
  EXPECT_EQ(readLoginReply("5` login_ok_ch` extra")->status, "login_ok_ch");
  EXPECT_FALSE(readLoginReply("login_ok"));

  EXPECT_EQ(readServerTime("20231231235959` get_time_ok"), 20231231235959);
  // The form has the right fourteen digits, but 24:60:00 is no time of day.
  EXPECT_FALSE(readServerTime("20231231246000` get_time_ok"));
  EXPECT_FALSE(readServerTime("get_time_ok"));

  std::optional<TurnReply> turn = readTurnReply("184` 20240712210000` get_turn_ok");
  ASSERT_TRUE(turn);
  EXPECT_EQ(turn->turn, 184);
  EXPECT_EQ(turn->nextTurnTime, 20240712210000);
  EXPECT_FALSE(readTurnReply("184` get_turn_ok"));
  EXPECT_FALSE(readTurnReply("-1` 20240712210000` get_turn_ok"));
  EXPECT_FALSE(readTurnReply("184` 20240712210000` get_turn_no"));
}

}  // namespace
}  // namespace vantorra
