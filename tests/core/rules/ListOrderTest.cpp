/*
 * Compares the ranking of list rows with a slow pair-counting model, over random lists in both key
 * directions, tie rules and senses. An order array is indexed by table entry and holds the display
 * row; the inverse lookup must lead back from each row to its entry.
 */
#include "core/rules/ListOrder.h"

#include <gtest/gtest.h>

#include <random>

namespace vantorra {
namespace {

// The rows by counting pairs, written the slow way the order is defined.
std::vector<std::int32_t> countPairs(const std::vector<int>& listed, const std::vector<int>& keys,
                                     KeyDirection direction, TieOrder ties, bool descending,
                                     std::size_t tableSize) {
  // Entries that are not listed keep -7, which is no valid row, so comparing whole arrays also
  // shows a write to a wrong slot.
  std::vector<std::int32_t> order(tableSize, -7);
  const int n = static_cast<int>(listed.size());
  std::vector<int> rank(listed.size(), 0);
  for (int i = 0; i < n; ++i) {
    for (int j = i + 1; j < n; ++j) {
      const int a = keys[static_cast<std::size_t>(i)];
      const int b = keys[static_cast<std::size_t>(j)];
      bool iLater = direction == KeyDirection::kSmallestFirst ? a > b : a < b;
      if (a == b) iLater = ties == TieOrder::kReverseIndex;
      // One side of each pair moves down by one, so a rank ends as the number of entries ahead and
      // no two ranks are equal.
      ++rank[static_cast<std::size_t>(iLater ? i : j)];
    }
  }
  for (int k = 0; k < n; ++k) {
    const int r = rank[static_cast<std::size_t>(k)];
    order[static_cast<std::size_t>(listed[static_cast<std::size_t>(k)])] =
        descending ? n - r - 1 : r;
  }
  return order;
}

TEST(ListOrderTest, OneSortGivesTheRowsOfCountingPairs) {
  std::mt19937 random(7);
  for (int round = 0; round < 40; ++round) {
    const std::size_t tableSize = 60;
    std::vector<int> listed;
    for (int i = 0; i < static_cast<int>(tableSize); ++i) {
      if (random() % 4 != 0) listed.push_back(i);
    }
    std::vector<int> keys;
    // Nine possible keys for some 45 listed entries give plenty of ties.
    for (std::size_t k = 0; k < listed.size(); ++k) keys.push_back(static_cast<int>(random() % 9));
    for (KeyDirection direction : {KeyDirection::kSmallestFirst, KeyDirection::kLargestFirst}) {
      for (TieOrder ties : {TieOrder::kIndexOrder, TieOrder::kReverseIndex}) {
        for (bool descending : {false, true}) {
          std::vector<std::int32_t> order(tableSize, -7);
          rankListOrder<int>(order, listed, keys, direction, ties, descending);
          EXPECT_EQ(order, countPairs(listed, keys, direction, ties, descending, tableSize));
          const std::vector<int> entries = entriesByRow(order, listed);
          for (std::size_t row = 0; row < entries.size(); ++row)
            EXPECT_EQ(order[static_cast<std::size_t>(entries[row])], static_cast<int>(row));
        }
      }
    }
  }
}

TEST(ListOrderTest, DescendingTurnsTiesRoundToo) {
  const std::vector<int> listed{0, 1, 2};
  const std::vector<int> keys{5, 5, 1};
  std::vector<std::int32_t> order(3);
  // Ascending, the entries would take rows 1, 2 and 0; each row r becomes 2 - r, so the tied pair
  // swaps as well.
  rankListOrder<int>(order, listed, keys, KeyDirection::kSmallestFirst, TieOrder::kIndexOrder,
                     true);
  EXPECT_EQ(order, (std::vector<std::int32_t>{1, 0, 2}));
}

}  // namespace
}  // namespace vantorra
