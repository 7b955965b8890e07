#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/protocol/Request.h"
#include "core/state/Records.h"

namespace vantorra {

class Global;

// The members and applicants of one alliance, as get_alliance_member answers, in the rows the
// alliance screens show them: the master first, the other members in the reply's order, the
// applicants from the last row upward.
struct AllianceMemberTable {
  struct Row {
    AllianceMember member;
    std::string company;
    std::string nickname;
    bool operator==(const Row&) const = default;
  };
  std::vector<Row> rows;
  std::int32_t option0 = 0;  // the alliance's route option, sent after the rows

  // The count, eight tokens a row, the option, "load_alliance_member_ok". Nothing when the
  // status word is another or a row is cut short; rows beyond the table's size are dropped.
  static std::optional<AllianceMemberTable> read(std::string_view reply,
                                                 std::int32_t masterCompanyId);
  // Into the member table of Global, every row of it rewritten.
  void store(Global& global) const;
};

Request allianceMemberRequest(const Global& global, std::int32_t allianceId, std::int32_t tag);

// The row of the member table that waits with this company name for the master's answer, or -1.
int applicantRow(const Global& global, std::string_view companyName);

// The row taken out of the member table, the rows after it moving up.
void removeAllianceMemberRow(Global& global, int row);

// The master's answer to an application, by the applicant's row of the member table.
Request applicationAnswerRequest(const Global& global, int row, bool approve, std::int32_t tag);

}  // namespace vantorra
