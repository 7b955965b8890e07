#pragma once

#include <string>

namespace vantorra::standin {

struct Call;
struct Player;

// The seven replies of the download of a player's data, in the token layouts the client reads.
// Each ends in "load_ok".
std::string companyHeadReply(const Call& call, const Player& player);       // 101
std::string presenceReply(const Call& call, const Player& player);          // 102
std::string planesReply(const Call& call, const Player& player);            // 103
std::string routesReply(const Call& call, const Player& player);            // 104
std::string cityNewsReply(const Call& call, const Player& player);          // 105
std::string airportsRankingsReply(const Call& call, const Player& player);  // 106
std::string cityPairsReply(const Call& call, const Player& player);         // 107

}  // namespace vantorra::standin
