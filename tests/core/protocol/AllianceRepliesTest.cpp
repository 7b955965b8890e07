/*
 * Checks how the alliance replies are read and then written into Global. The helpers build rows in
 * the reply's own form, tokens parted by a backquote and a blank, and the tests put a count before
 * them and a status word after them. Reading gives a value or nothing and takes no Global; a
 * separate apply step stores the rows and decides their order. A reply whose tokens do not match
 * its layout is refused as a whole.
 */
#include "core/protocol/AllianceReplies.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/state/Global.h"

namespace vantorra {
namespace {

// Each row begins with its own separator, so it can be appended straight to the count or to
// another row. alliance(5, "Arc", 2) begins with "` 5` Arc` 3` 505" and holds eleven tokens.
std::string alliance(int id, const std::string& name, int members) {
  return "` " + std::to_string(id) + "` " + name + "` 3` 50" + std::to_string(id) + "` Master " +
         name + "` " + std::to_string(members) + "` 9000000000` 42` 1` 70` 0";
}

// The eight tokens are company, name, nickname, value rank, member value, status, passengers and
// cargo. The member value of 5000000000 needs more than 32 bits.
std::string member(int company, const std::string& name, int status) {
  return "` " + std::to_string(company) + "` " + name + "` nick" + std::to_string(company) +
         "` 30000` 5000000000` " + std::to_string(status) + "` 1200` 30";
}

TEST(AllianceRepliesTest, TheListIsReadWholeAndWrittenLaunchedFirst) {
  const auto rows = readAllianceList("3" + alliance(5, "Arc", 2) + alliance(6, "Bay", 4) +
                                     alliance(8, "Cove", 7) + "` load_alliance_list_ok");
  ASSERT_TRUE(rows);
  ASSERT_EQ(rows->size(), 3u);
  EXPECT_EQ((*rows)[0].record, (AllianceRecord{.id = 5,
                                               .logoIndex = 3,
                                               .masterCompanyId = 505,
                                               .memberCount = 2,
                                               .passengers = 9'000'000'000,
                                               .cargo = 42,
                                               .option0 = 1,
                                               .option1 = 70}));
  const auto owned = std::make_unique<Global>();
  Global& g = *owned;
  // A count left from an earlier list has to be replaced by 3, not added to.
  g.allianceCount = 9;
  applyAllianceList(g, *rows);
  EXPECT_EQ(g.allianceCount, 3);
  // Bay with 4 members and Cove with 7 move ahead of Arc with 2, and the two keep the order they
  // had in the reply.
  EXPECT_EQ(g.alliances[0].id, 6);
  EXPECT_EQ(g.alliances[1].id, 8);
  EXPECT_EQ(g.alliances[2].id, 5);
  EXPECT_EQ(g.allianceNames[2], "Arc");
  EXPECT_EQ(g.allianceMasterNames[2], "Master Arc");

  // Thirty fit; the rest are read and dropped.
  std::string many = "31";
  for (int i = 0; i < 31; ++i) many += alliance(i + 1, "A" + std::to_string(i), 4);
  const auto cut = readAllianceList(many + "` load_alliance_list_ok");
  ASSERT_TRUE(cut);
  EXPECT_EQ(cut->size(), 30u);

  // In turn: a count of 2 with one row, a stray token before the status word, a refusal in place
  // of the status word, and a count with no status word at all.
  for (const std::string& bad :
       {"2" + alliance(5, "Arc", 2) + "` load_alliance_list_ok",
        "1" + alliance(5, "Arc", 2) + "` 7` load_alliance_list_ok",
        std::string("0` Sorry. Now the turn is changing"), std::string("0")}) {
    EXPECT_FALSE(readAllianceList(bad)) << bad;
  }
}

TEST(AllianceRepliesTest, MembersTakeTheirRowsAndTheOptionComesAfterThem) {
  // The lone 1 after the last member is the alliance's option. It belongs to no row, so it can be
  // found only after all three members have been read.
  const auto list = readAllianceMembers("3" + member(11, "Jet", 1) + member(12, "Wing", -1) +
                                        member(10, "Lead", 1) + "` 1` load_alliance_member_ok");
  ASSERT_TRUE(list);
  EXPECT_EQ(list->option0, 1);
  const auto owned = std::make_unique<Global>();
  Global& g = *owned;
  applyAllianceMembers(g, *list, 10);
  EXPECT_EQ(g.allianceMemberCount, 3);
  // Company 10, named in the call above, moves from the last place in the reply to row 0; Jet and
  // Wing follow in reply order. Names, nicknames and records must move together.
  EXPECT_EQ(g.allianceMemberNames[0], "Lead");
  EXPECT_EQ(g.allianceMemberNames[1], "Jet");
  EXPECT_EQ(g.allianceMemberNames[2], "Wing");
  EXPECT_EQ(g.allianceMemberNicknames[2], "nick12");
  EXPECT_EQ(g.allianceMembers[2], (AllianceMember{.companyId = 12,
                                                  .valueRank = 30000,
                                                  .memberValue = 5'000'000'000,
                                                  .passengers = 1200,
                                                  .cargo = 30,
                                                  .status = -1}));
  // Without the option token the layout is wrong.
  EXPECT_FALSE(readAllianceMembers("1" + member(10, "Lead", 1) + "` load_alliance_member_ok"));
}

TEST(AllianceRepliesTest, TheFoundingGivesTheNewId) {
  EXPECT_EQ(readFoundedAlliance("41` start_alliance_ok"), 41);
  // An id is required, it may not be 0, and no further token may stand between it and the status
  // word.
  for (const char* bad : {"start_alliance_ok", "0` start_alliance_ok", "41` 2` start_alliance_ok",
                          "Sorry. The alliance name is already used by another users. Please try "
                          "another one."}) {
    EXPECT_FALSE(readFoundedAlliance(bad)) << bad;
  }
}

}  // namespace
}  // namespace vantorra
