/*
 * Ranks a channel's companies in three lists from two queries: one reads each company with its
 * scores, the other its earlier ranks and stars. Each list sorts pointers to the same entries,
 * then copies them out with their own rank, score, change and stars.
 */
#include "standin/Rankings.h"

#include <algorithm>
#include <map>

#include "standin/Database.h"
#include "standin/Economy.h"

namespace vantorra::standin {

RankingLists rankings(Database& db, std::int32_t channel) {
  struct Entry {
    Ranked shown;
    std::array<std::int64_t, kRankingListCount> scores{};
  };
  std::vector<Entry> entries;
  Statement rows = db.query(
      "SELECT c.id, c.name, u.nickname, c.logo_index, c.alliance_id, c.value, c.passengers, "
      "c.cargo, (SELECT count(*) FROM routes r WHERE r.company_id = c.id), "
      "(SELECT count(*) FROM planes p WHERE p.company_id = c.id) "
      "FROM companies c JOIN users u ON u.id = c.user_id "
      "WHERE c.channel = ? AND c.hub_city IS NOT NULL ORDER BY c.id",
      channel);
  while (rows.step()) {
    Entry entry;
    entry.shown.company = rows.integer(0);
    entry.shown.name = rows.text(1);
    entry.shown.nickname = rows.text(2);
    entry.shown.logo = rows.int32(3);
    // An applicant carries its alliance's id negated, so -7 shows as 0 while a member's 7 stays 7.
    entry.shown.alliance = std::max(rows.int32(4), 0);
    // The position here is the list number, which also has to match company_ranks.list for the
    // lookup in `past`.
    entry.scores = {rows.integer(5), rows.integer(6), rows.integer(7)};
    entry.shown.routes = rows.int32(8);
    entry.shown.fleet = rows.int32(9);
    entries.push_back(std::move(entry));
  }

  std::map<std::pair<std::int64_t, std::int32_t>, std::pair<std::int64_t, std::int32_t>> past;
  Statement ranks = db.query(
      "SELECT k.company_id, k.list, ifnull(k.previous_rank, 0), k.stars FROM company_ranks k "
      "JOIN companies c ON c.id = k.company_id WHERE c.channel = ?",
      channel);
  while (ranks.step()) {
    past[{ranks.integer(0), ranks.int32(1)}] = {ranks.integer(2), ranks.int32(3)};
  }

  RankingLists lists;
  for (std::size_t list = 0; list < kRankingListCount; ++list) {
    std::vector<const Entry*> order;
    for (const Entry& entry : entries) order.push_back(&entry);
    // Entries arrive by ascending id, and a stable sort keeps that order for equal scores.
    std::stable_sort(order.begin(), order.end(), [list](const Entry* a, const Entry* b) {
      return a->scores[list] > b->scores[list];
    });
    for (std::size_t i = 0; i < order.size(); ++i) {
      Ranked ranked = order[i]->shown;
      ranked.rank = static_cast<std::int32_t>(i + 1);
      ranked.score = order[i]->scores[list];
      auto it = past.find({ranked.company, static_cast<std::int32_t>(list)});
      // 0 stands for no earlier place, whether the row is missing or its previous_rank is NULL.
      const std::int64_t previous = it == past.end() ? 0 : it->second.first;
      // From 5th to 2nd gives 5 - 2 = 3; from 2nd to 5th gives -3.
      ranked.change =
          previous > 0 ? static_cast<std::int32_t>(previous - ranked.rank) : economy::kNewEntry;
      ranked.stars = it == past.end() ? 0 : it->second.second;
      lists[list].push_back(std::move(ranked));
    }
  }
  return lists;
}

}  // namespace vantorra::standin
