#pragma once

#include <cstdint>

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

}  // namespace vantorra::standin
