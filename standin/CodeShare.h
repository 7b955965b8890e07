#pragma once

#include <cstdint>

namespace vantorra::standin {

class Database;

// Before a mail of the company's is removed: when it is the refusal of a code share, the route
// that waited for it goes too.
void dropRefusedShare(Database& db, std::int64_t company, std::int64_t mail);

// A guest's route closed: the host's route it shared flies on alone.
void endShareWithGuest(Database& db, std::int64_t guest, std::int64_t route);

}  // namespace vantorra::standin
