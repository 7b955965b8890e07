#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace vantorra::standin {

class Database;

// One company's place in a ranking list.
struct Ranked {
  std::int64_t company = 0;
  std::int32_t rank = 0;    // 1 first
  std::int32_t change = 0;  // up is positive; economy::kNewEntry without a place last turn
  std::string name;
  std::string nickname;
  std::int64_t score = 0;
  std::int32_t routes = 0;
  std::int32_t fleet = 0;
  std::int32_t logo = 0;
  std::int32_t alliance = 0;  // a member's alliance, else 0
  std::int32_t stars = 0;
};

// Company value, passengers, cargo.
inline constexpr std::size_t kRankingListCount = 3;
using RankingLists = std::array<std::vector<Ranked>, kRankingListCount>;

// Every company of the channel that has a main hub, in each list by its score, the higher first;
// an equal score goes by the older company.
RankingLists rankings(Database& db, std::int32_t channel);

}  // namespace vantorra::standin
