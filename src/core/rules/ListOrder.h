#pragma once

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <span>
#include <vector>

namespace vantorra {

// Which way a list's key runs before the descending flag is applied.
enum class KeyDirection : std::uint8_t { kSmallestFirst, kLargestFirst };

// How entries whose keys are equal are shown.
enum class TieOrder : std::uint8_t {
  kIndexOrder,    // the earlier entry of the table first
  kReverseIndex,  // the later entry first
};

// The display rows of a list, as counting pairs gives them: every listed entry starts at row 0
// and, for each pair, the one that goes later gets one row added. One sort on keys computed
// beforehand gives the same rows. `listed` names the entries shown, in table order; `keys[k]` is
// the key of entry `listed[k]`; `order[listed[k]]` receives its row. Rows of entries not listed
// are left alone. With `descending`, row r becomes count - r - 1: the whole list turns round,
// ties included.
template <class Key>
void rankListOrder(std::span<std::int32_t> order, std::span<const int> listed,
                   std::span<const Key> keys, KeyDirection direction, TieOrder ties,
                   bool descending) {
  const int count = static_cast<int>(std::min(listed.size(), keys.size()));
  // Each key beside its place, so that the sort reads one contiguous array; a stable sort on the
  // key alone keeps equal keys in the order they were laid out, the later first when asked.
  struct Entry {
    Key key;
    int position;
  };
  std::vector<Entry> entries(static_cast<std::size_t>(count));
  const bool laterFirst = ties == TieOrder::kReverseIndex;
  for (int i = 0; i < count; ++i) {
    const int position = laterFirst ? count - 1 - i : i;
    entries[static_cast<std::size_t>(i)] = {keys[static_cast<std::size_t>(position)], position};
  }
  if (direction == KeyDirection::kLargestFirst) {
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return b.key < a.key; });
  } else {
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.key < b.key; });
  }
  for (int row = 0; row < count; ++row) {
    const int entry =
        listed[static_cast<std::size_t>(entries[static_cast<std::size_t>(row)].position)];
    order[static_cast<std::size_t>(entry)] = descending ? count - row - 1 : row;
  }
}

// The entries by display row, the inverse of rankListOrder: [row] is the listed entry shown there
// (the first in table order when rows repeat), -1 for a row that no entry holds.
inline std::vector<int> entriesByRow(std::span<const std::int32_t> order,
                                     std::span<const int> listed) {
  std::vector<int> entries(listed.size(), -1);
  for (int entry : listed) {
    const std::int32_t row = order[static_cast<std::size_t>(entry)];
    if (row >= 0 && row < static_cast<std::int32_t>(entries.size()) &&
        entries[static_cast<std::size_t>(row)] < 0)
      entries[static_cast<std::size_t>(row)] = entry;
  }
  return entries;
}

}  // namespace vantorra
