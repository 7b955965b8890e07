#pragma once

#include <cstdint>
#include <string>

namespace vantorra::standin {

struct Call;
struct Player;
class ReplyWriter;

// The seven replies of the download of a player's data, in the token layouts the client reads.
// Each ends in "load_ok".
std::string companyHeadReply(const Call& call, const Player& player);       // 101
std::string presenceReply(const Call& call, const Player& player);          // 102
std::string planesReply(const Call& call, const Player& player);            // 103
std::string routesReply(const Call& call, const Player& player);            // 104
std::string cityNewsReply(const Call& call, const Player& player);          // 105
std::string airportsRankingsReply(const Call& call, const Player& player);  // 106
std::string cityPairsReply(const Call& call, const Player& player);         // 107

// A company's aircraft and routes, each counted: as the player's own download has them, or as
// another airline viewed has them (an aircraft without its captain's name and delivery, a route
// without its code share's fields and the month it opened).
enum class FleetLayout { kOwn, kViewed };
void addPlanes(ReplyWriter& reply, const Call& call, std::int64_t company, FleetLayout layout);
void addRoutes(ReplyWriter& reply, const Call& call, std::int64_t company, FleetLayout layout);

}  // namespace vantorra::standin
