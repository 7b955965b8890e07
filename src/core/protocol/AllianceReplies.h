#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/state/Records.h"

namespace vantorra {

class Global;

// The alliance list ("load_alliance_list_ok" last): the count, then eleven tokens an alliance.
// The table has room for 30; alliances past it are read and dropped. Nothing when the reply does
// not have that layout.
inline constexpr std::string_view kAllianceListOk = "load_alliance_list_ok";
struct AllianceListRow {
  AllianceRecord record;
  std::string name;
  std::string masterName;
};
std::optional<std::vector<AllianceListRow>> readAllianceList(std::string_view reply);
// Rewrites the alliance table: the launched alliances first, then those still recruiting, each in
// the reply's order.
void applyAllianceList(Global& global, const std::vector<AllianceListRow>& rows);

// The member list ("load_alliance_member_ok" last): the count, eight tokens a member or applicant,
// then the alliance's route option. Rows past the table's 30 are read and dropped.
inline constexpr std::string_view kAllianceMembersOk = "load_alliance_member_ok";
struct AllianceMemberRow {
  AllianceMember member;
  std::string name;
  std::string nickname;
};
struct AllianceMemberList {
  std::vector<AllianceMemberRow> rows;
  std::int32_t option0 = 0;
};
std::optional<AllianceMemberList> readAllianceMembers(std::string_view reply);
// Rewrites the member table: the master (the member whose company is `masterCompanyId`) in row
// 0, the other members after it, the applicants from the last row upward.
void applyAllianceMembers(Global& global, const AllianceMemberList& list,
                          std::int32_t masterCompanyId);

// The founding's answer ("start_alliance_ok" last): the new alliance's id first.
inline constexpr std::string_view kAllianceFoundedOk = "start_alliance_ok";
std::optional<std::int32_t> readFoundedAlliance(std::string_view reply);

}  // namespace vantorra
