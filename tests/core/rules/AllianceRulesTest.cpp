/*
 * Checks the alliance rules for money, eligibility and the order of table rows against fixed
 * results. The two row functions return one row number for each reply entry, in reply order, and
 * not a sorted list of entries; a caller that mixes up the two directions would show companies in
 * the wrong rows.
 */
#include "core/rules/AllianceRules.h"

#include <gtest/gtest.h>

#include <vector>

namespace vantorra {
namespace {

TEST(AllianceRulesTest, RefundsLevelsAndWhoMayFoundOrJoin) {
  struct Refund {
    std::int32_t members;
    bool applicant;
    std::int32_t credits;
  } refunds[] = {{3, false, 10}, {4, false, 0}, {12, false, 0}, {5, true, 10}, {1, true, 10}};
  for (const Refund& r : refunds) {
    EXPECT_EQ(allianceWithdrawalRefund(r.members, r.applicant), r.credits)
        << r.members << " " << r.applicant;
  }
  // The levels fit a third of the member count, rounded down, but stay at 0 below four members.
  const std::pair<std::int32_t, std::int32_t> levels[] = {{3, 0}, {4, 1}, {5, 1}, {6, 2}, {12, 4}};
  for (auto [members, level] : levels) EXPECT_EQ(allianceLevel(members), level) << members;

  struct Founder {
    std::int32_t rank, alliance, alliances;
    bool may;
  } founders[] = {{20, 0, 0, true},  {21, 0, 0, false}, {1, 0, 29, true},    {1, 0, 30, false},
                  {5, -3, 0, false}, {5, 7, 0, false},  {30001, 0, 0, false}};
  for (const Founder& f : founders) {
    EXPECT_EQ(mayFoundAlliance(f.rank, f.alliance, f.alliances, 30), f.may)
        << f.rank << " " << f.alliance << " " << f.alliances;
  }
  EXPECT_TRUE(joinBarredByRank(10, 81));
  EXPECT_FALSE(joinBarredByRank(10, 80));
  EXPECT_FALSE(joinBarredByRank(11, 81));
}

TEST(AllianceRulesTest, LaunchedAlliancesComeFirstEachInReplyOrder) {
  // Recruiting, launched, launched, recruiting, launched at exactly four.
  const std::vector<std::int32_t> members{3, 9, 5, 1, 4};
  // Entries 1, 2 and 4 have at least four members and take rows 0 to 2; entries 0 and 3 follow in
  // rows 3 and 4.
  EXPECT_EQ(allianceTableRows(members), (std::vector<std::int32_t>{3, 0, 1, 4, 2}));
}

TEST(AllianceRulesTest, TheMasterLeadsMembersFollowAndApplicantsFillFromTheEnd) {
  struct Case {
    std::vector<MemberPlace> reply;
    std::vector<std::int32_t> rows;
  } cases[] = {
      // Member, applicant, master, member.
      {{{11, 1}, {12, -1}, {10, 1}, {13, 1}}, {1, 3, 0, 2}},
      // Applicants A and B: A in the last row, B above it.
      {{{10, 1}, {20, -1}, {21, -1}, {11, 1}}, {0, 3, 2, 1}},
      // An applicant whose company is the master's id is still an applicant.
      {{{10, -1}, {11, 1}}, {1, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(allianceMemberRows(c.reply, 10), c.rows);
}

}  // namespace
}  // namespace vantorra
