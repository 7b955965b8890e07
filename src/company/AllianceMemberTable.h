#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/protocol/Request.h"

namespace vantorra {

class Global;

Request allianceMemberRequest(const Global& global, std::int32_t allianceId, std::int32_t tag);

// The row of the member table that waits with this company name for the master's answer, or -1.
int applicantRow(const Global& global, std::string_view companyName);

// The row taken out of the member table, the rows after it moving up.
void removeAllianceMemberRow(Global& global, int row);

// The master's answer to an application, by the applicant's row of the member table.
Request applicationAnswerRequest(const Global& global, int row, bool approve, std::int32_t tag);

}  // namespace vantorra
