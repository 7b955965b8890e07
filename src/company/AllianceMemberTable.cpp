/*
 * Builds the requests for an alliance's member list and for the answer to an applicant, and finds
 * or removes rows of the member table in Global, where three parallel arrays share one count.
 */
#include "company/AllianceMemberTable.h"

#include <algorithm>

#include "core/protocol/FormBody.h"
#include "core/state/Global.h"

namespace vantorra {
Request allianceMemberRequest(const Global& global, std::int32_t allianceId, std::int32_t tag) {
  return Request{.path = "RU_Dodove/alliance/get_alliance_member.php",
                 .body = FormBody::login(global).add("id", allianceId),
                 .tag = tag};
}

int applicantRow(const Global& global, std::string_view companyName) {
  const int count =
      std::clamp(global.allianceMemberCount, 0, static_cast<int>(kMaxAllianceMembers));
  for (int i = 0; i < count; ++i) {
    // A negative status marks an applicant, so a full member with the same company name is passed
    // over.
    if (global.allianceMembers[i].status < 0 && global.allianceMemberNames[i] == companyName) {
      return i;
    }
  }
  return -1;
}

void removeAllianceMemberRow(Global& global, int row) {
  const int count =
      std::clamp(global.allianceMemberCount, 0, static_cast<int>(kMaxAllianceMembers));
  if (row < 0 || row >= count) return;
  // With 4 rows and row 1 removed, rows 2 and 3 move to 1 and 2, the last is emptied and the count
  // becomes 3. The arrays must shift together to keep names beside their companies.
  for (int i = row; i + 1 < count; ++i) {
    global.allianceMembers[i] = global.allianceMembers[i + 1];
    global.allianceMemberNames[i] = std::move(global.allianceMemberNames[i + 1]);
    global.allianceMemberNicknames[i] = std::move(global.allianceMemberNicknames[i + 1]);
  }
  global.allianceMembers[count - 1] = AllianceMember{};
  global.allianceMemberNames[count - 1].clear();
  global.allianceMemberNicknames[count - 1].clear();
  global.allianceMemberCount = count - 1;
}

Request applicationAnswerRequest(const Global& global, int row, bool approve, std::int32_t tag) {
  // The row is not checked here, so a -1 from applicantRow must be caught first.
  const AllianceMember& applicant = global.allianceMembers[row];
  return Request{.path = "RU_Dodove/alliance/approve_alliance_new_member.php",
                 .body = FormBody::login(global)
                             .add("alliance_id", global.myAllianceId)
                             .add("member_idx", applicant.companyId)
                             .add("member_passenger", applicant.passengers)
                             .add("member_tonnage", applicant.cargo)
                             .add("approve", approve ? 1 : 0),
                 .tag = tag};
}

}  // namespace vantorra
