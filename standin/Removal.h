#pragma once

#include <cstdint>

namespace vantorra::standin {

class Database;
class World;

// Everything of a company goes: its fleet, routes and their months, holdings, airports (a state
// airport it bought goes back to the state), books, ranks and alarms. An alliance it leads
// passes to its next best member, by company value; one left without members is closed and its
// applicants apply no more. No other company changes otherwise.
void removeCompany(Database& db, const World& world, std::int64_t company);

// An account and everything that is the player's own: its companies in every channel, a logo
// waiting for its company and the password-reset requests made for its ID. The ID and the
// nickname are free again afterwards.
void removeAccount(Database& db, const World& world, std::int64_t user);

}  // namespace vantorra::standin
