#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace vantorra {

// What founding an alliance and applying to one cost in credits.
inline constexpr std::int32_t kAllianceFoundingCredits = 30;
inline constexpr std::int32_t kAllianceApplicationCredits = 10;
// An alliance is launched from this many member companies on, and holds at most kMaxAllianceSize.
inline constexpr std::int32_t kAllianceLaunchSize = 4;
inline constexpr std::int32_t kMaxAllianceSize = 12;
// Turns for which a changed route option stays as it is (five years).
inline constexpr std::int32_t kAllianceOptionLockTurns = 60;
// The founder's place in the company-value ranking must be at most this.
inline constexpr std::int32_t kAllianceFounderRankLimit = 20;
// Top-ten companies may found an alliance but not join one, while the server's join value says so.
inline constexpr std::int32_t kAllianceJoinRankLimit = 10;
inline constexpr std::int32_t kAllianceJoinBarValue = 81;
// An alliance name: 2 to 20 characters.
inline constexpr std::size_t kAllianceNameMin = 2;
inline constexpr std::size_t kAllianceNameMax = 20;

inline bool allianceLaunched(std::int32_t memberCount) {
  return memberCount >= kAllianceLaunchSize;
}
// The level the management screen shows: a third of the members, 0 while recruiting.
inline std::int32_t allianceLevel(std::int32_t memberCount) {
  return allianceLaunched(memberCount) ? memberCount / 3 : 0;
}

// The credits a withdrawal gives back: the application's when the player only applied, or when
// the alliance was never launched.
std::int32_t allianceWithdrawalRefund(std::int32_t memberCount, bool applicant);

// Whether the player may see the found button: in the top 20 by value, in no alliance (nor
// applying to one), while the channel has room for another alliance.
bool mayFoundAlliance(std::int32_t valueRank, std::int32_t myAllianceId, std::int32_t alliances,
                      std::int32_t maxAlliances);
// Whether Join is hidden from a top-ten company.
bool joinBarredByRank(std::int32_t valueRank, std::int32_t joinValue);

// The rows of the alliance table, by reply order: the launched alliances first, then the ones
// still recruiting, each in the order they came.
std::vector<std::int32_t> allianceTableRows(std::span<const std::int32_t> memberCounts);

// One member row of the member reply, as its placement sees it.
struct MemberPlace {
  std::int32_t companyId = 0;
  std::int32_t status = 0;  // negative: an applicant
};
// The rows of the member table, by reply order: the master first, the other members in reply
// order, and the applicants from the last row upward (the first applicant of the reply last).
std::vector<std::int32_t> allianceMemberRows(std::span<const MemberPlace> members,
                                             std::int32_t masterCompanyId);

}  // namespace vantorra
