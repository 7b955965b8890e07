/*
 * Checks the readers that turn the hub's text replies into typed values. A reply is a row of
 * fields, each closed by a backquote, with a word at the end that tells its outcome; a reader
 * returns nothing unless the fields and that word fit.
 */
#include "main/HubReplies.h"

#include <gtest/gtest.h>

namespace vantorra {
namespace {

TEST(HubRepliesTest, TheMailPollIsReadWholeOrNotAtAll) {
  std::optional<MailCheck> check =
      readMailCheck("1` 0` 20240613000102` 1.0.1` 20240614030000` mail_check_ok");
  ASSERT_TRUE(check);
  EXPECT_EQ(check->newMail, 1);
  EXPECT_EQ(check->newAllianceMail, 0);
  EXPECT_EQ(check->serverNow, 20240613000102);
  EXPECT_EQ(check->version, "1.0.1");
  EXPECT_EQ(check->maintenanceTime, 20240614030000);
  // A maintenance time of 0 passes although it is no date.
  EXPECT_EQ(readMailCheck("0` 1` 20240613000102` 1.0.0` 0` mail_check_ok")->maintenanceTime, 0);

  // In turn: no closing word, a field too few, a month 13, and a plain sentence.
  for (const char* bad : {"0` 0` 20240613000102` 1.0.0` 0", "0` 0` 20240613000102` mail_check_ok",
                          "0` 0` 20241313000102` 1.0.0` 0` mail_check_ok",
                          "Sorry. Now the turn over process is on going."}) {
    EXPECT_FALSE(readMailCheck(bad)) << bad;
  }
}

TEST(HubRepliesTest, FiguresOfTheOrderTheAirportAndTheEmptyPlace) {
  // Cash must hold more than 32 bits and may be negative; negative credits reject the whole reply.
  EXPECT_EQ(readCancelledOrder("9000000000` 41` cancel_order_ok")->cash, 9000000000);
  EXPECT_EQ(readCancelledOrder("-5` 41` cancel_order_ok")->credits, 41);
  EXPECT_FALSE(readCancelledOrder("5` -1` cancel_order_ok"));
  EXPECT_FALSE(readCancelledOrder("5` 1` no_order"));

  std::optional<AirportLevel> airport = readAirportLevel("125000` 950` 5` 10` get_airport_info_ok");
  ASSERT_TRUE(airport);
  EXPECT_EQ(airport->slotCapacity, 950);
  EXPECT_EQ(airport->level, 5);
  EXPECT_FALSE(readAirportLevel("125000` 950` 8` 10` get_airport_info_ok")) << "no level 8";
  EXPECT_FALSE(readAirportLevel("125000` 950` get_airport_info_ok"));

  // Here "empty" is the word of success: the place is free to build on.
  EXPECT_EQ(readBuildCost("80000` 5` empty")->cash, 80000);
  EXPECT_EQ(readBuildCost("80000` 5` empty")->credits, 5);
  EXPECT_FALSE(readBuildCost("occupied"));
  EXPECT_FALSE(readBuildCost("80000` empty"));
}

}  // namespace
}  // namespace vantorra
