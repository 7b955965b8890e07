/*
 * Feeds hand-built mailbox replies to readMailList and checks which whole records come back, when
 * the reply is refused, and how the operators' layout differs from the players'. A reply is a
 * count, the records and a closing word, joined by "` ". The packed dates a mail carries are then
 * checked as mailDateText shows them.
 */
#include "account/MailList.h"

#include <gtest/gtest.h>

#include <string>

namespace vantorra {
namespace {

// Gives the ten fields of one player-view mail without a separator at either end, so the caller
// puts "` " between records.
std::string record(int id, const char* nickname, int server, int logo) {
  return std::to_string(id) + "` " + nickname + "` Co` text` 202612291530` " +
         std::to_string(server) + "` 0` 1` " + std::to_string(logo) + "` 0";
}

TEST(MailListTest, TheMailboxReplyIsReadWholeCutToSixtyAndRefusedWithoutItsWord) {
  const auto two = readMailList(
      "2` " + record(7, "Jun", 0, -1) + "` " + record(8, "Far", 1, -1) + "` load_message_ok", false,
      0);
  ASSERT_TRUE(two);
  ASSERT_EQ(two->size(), 2u);
  EXPECT_EQ((*two)[0].dbIndex, 7);
  EXPECT_EQ((*two)[0].senderLogo, -1) << "a custom logo of this server is fetched";
  // The same logo value -1 is kept for the sender on server 0, the reader's own, but replaced for
  // the one on server 1.
  EXPECT_EQ((*two)[1].senderLogo, ReceivedMail::kOtherServerLogo);
  EXPECT_EQ((*two)[0].sentAt, 202612291530);

  // More announced than sent, or than the panel holds: the whole records, at most sixty.
  const auto cut = readMailList("3` " + record(1, "A", 0, 2) + "` 2` B` load_message_ok", false, 0);
  ASSERT_TRUE(cut);
  // Three are announced, but the second stops after its nickname, so one whole record remains.
  EXPECT_EQ(cut->size(), 1u);
  std::string many = "61";
  for (int i = 1; i <= 61; ++i) many += "` " + record(i, "A", 0, 2);
  EXPECT_EQ(readMailList(many + "` load_message_ok", false, 0)->size(), kMailboxLimit);
  EXPECT_TRUE(readMailList("0` load_message_ok", false, 0)->empty());

  // The last of these is a whole record that lacks the closing word.
  for (const char* refused : {"Sorry. Now the turn over process is on going.", "",
                              "1` 7` Jun` Co` text` 202612291530` 0` 0` 1` 3` 0"}) {
    EXPECT_FALSE(readMailList(refused, false, 0)) << refused;
  }

  // The operators' view: a note first and an amount between the channel and the logo.
  const auto admin = readMailList(
      "1` refund` 7` Jun` Co` text` 202612291530` 1` -1` 1001` 250` 5` 3` load_message_ok", true,
      0);
  ASSERT_TRUE(admin);
  ASSERT_EQ(admin->size(), 1u);
  EXPECT_EQ((*admin)[0].adminNote, "refund");
  EXPECT_EQ((*admin)[0].adminAmount, 250);
  EXPECT_EQ((*admin)[0].senderLogo, 5);
  EXPECT_EQ((*admin)[0].senderAllianceId, 3);
  EXPECT_EQ((*admin)[0].recipientKind, ReceivedMail::kToEveryone);
}

TEST(MailListTest, DatesShowWithoutLeadingZerosButTheMinute) {
  // The digits are year, month, day, hour and minute: 0102 gives 1.2 and 0905 gives 9:05.
  EXPECT_EQ(mailDateText(202601020905), "2026.1.2 - 9:05");
  EXPECT_EQ(mailDateText(202612312359), "2026.12.31 - 23:59");
}

}  // namespace
}  // namespace vantorra
