#pragma once

#include <cstdint>
#include <string>

#include "standin/GameClock.h"
#include "standin/Router.h"

namespace vantorra::standin {

class Database;

// A mail of the player's to one member of its alliance (send_message_2 with "alliance"): the
// recipient by nickname, a member of the same alliance.
Answer allianceMailToMember(Call& call);

// The application of a company to an alliance, as its master's mailbox receives it: a request
// (kind 5) from the applying company.
void mailApplication(Database& db, std::int64_t applicant, std::int64_t alliance, Moment now);

// A code share's request (kind 2, to the host) or answer (3 approved, 4 refused, to the guest),
// naming the recipient's own route.
void mailCodeShare(Database& db, std::int64_t from, std::int64_t to, const std::string& content,
                   std::int32_t kind, std::int64_t route, Moment now);

}  // namespace vantorra::standin
