/*
 * Decides alliance refunds and who may found or join, and gives reply entries their table rows.
 * The two table functions turn each entry into a sort key, and rowsByKey ranks the keys with the
 * smallest first and ties in reply order. Element i of a result is the row of entry i, not the
 * entry shown in row i.
 */
#include "core/rules/AllianceRules.h"

#include "core/rules/ListOrder.h"

namespace vantorra {

std::int32_t allianceWithdrawalRefund(std::int32_t memberCount, bool applicant) {
  // The condition groups as (applicant or not launched): a member gets 10 back from an alliance of
  // 3 but 0 from one of 4, an applicant 10 from either.
  return applicant || !allianceLaunched(memberCount) ? kAllianceApplicationCredits : 0;
}

bool mayFoundAlliance(std::int32_t valueRank, std::int32_t myAllianceId, std::int32_t alliances,
                      std::int32_t maxAlliances) {
  return valueRank <= kAllianceFounderRankLimit && myAllianceId == 0 && alliances < maxAlliances;
}

bool joinBarredByRank(std::int32_t valueRank, std::int32_t joinValue) {
  return valueRank <= kAllianceJoinRankLimit && joinValue >= kAllianceJoinBarValue;
}

namespace {

std::vector<std::int32_t> rowsByKey(std::span<const std::int32_t> keys) {
  std::vector<int> listed(keys.size());
  for (std::size_t i = 0; i < listed.size(); ++i) listed[i] = static_cast<int>(i);
  std::vector<std::int32_t> rows(keys.size(), 0);
  rankListOrder<std::int32_t>(rows, listed, keys, KeyDirection::kSmallestFirst,
                              TieOrder::kIndexOrder, false);
  return rows;
}

}  // namespace

std::vector<std::int32_t> allianceTableRows(std::span<const std::int32_t> memberCounts) {
  std::vector<std::int32_t> keys;
  keys.reserve(memberCounts.size());
  for (std::int32_t count : memberCounts) keys.push_back(allianceLaunched(count) ? 0 : 1);
  return rowsByKey(keys);
}

std::vector<std::int32_t> allianceMemberRows(std::span<const MemberPlace> members,
                                             std::int32_t masterCompanyId) {
  // The master, then the members, then the applicants, the later applicant of the reply first.
  const auto n = static_cast<std::int32_t>(members.size());
  std::vector<std::int32_t> keys;
  keys.reserve(members.size());
  for (std::int32_t i = 0; i < n; ++i) {
    const MemberPlace& m = members[static_cast<std::size_t>(i)];
    if (m.status < 0) {
      // Later applicants get smaller keys, yet all stay above the master's 0 and the members' 1:
      // in a reply of 4, applicants at 1 and 3 get 5 and 3.
      keys.push_back(2 + n - i);
    } else {
      keys.push_back(m.companyId == masterCompanyId ? 0 : 1);
    }
  }
  return rowsByKey(keys);
}

}  // namespace vantorra
