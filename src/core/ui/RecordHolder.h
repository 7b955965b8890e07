#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace vantorra {

class Node;

// A screen that holds a row number of a table that a download replaces (aircraft, routes,
// alliances). After every download the hub asks each such screen under it to find its record
// again by id; a screen whose record is gone closes itself.
class RecordHolder {
 public:
  virtual ~RecordHolder() = default;
  virtual void findRecordsAgain() = 0;
};

// Asks every RecordHolder in the node's subtree, the node included, top-down.
void findRecordsAgainUnder(Node& node);

// The row whose id is `id` among the first `count` rows, or nothing.
template <class Row, class Id>
std::optional<int> rowWithId(std::span<const Row> rows, int count, Id Row::*field, Id id) {
  for (int i = 0; i < count && i < static_cast<int>(rows.size()); ++i) {
    if (rows[i].*field == id) return i;
  }
  return std::nullopt;
}

}  // namespace vantorra
