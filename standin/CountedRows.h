#pragma once

#include <cstddef>
#include <utility>

#include "standin/Database.h"
#include "standin/ReplyWriter.h"

namespace vantorra::standin {

// Runs a query and writes the number of its rows, then each row as `row` writes it: the count
// comes before the records it counts.
template <typename Row>
ReplyWriter& addCounted(ReplyWriter& reply, Statement rows, Row row) {
  ReplyWriter records;
  std::size_t count = 0;
  while (rows.step()) {
    ++count;
    row(records, rows);
  }
  return reply.add(count).append(std::move(records));
}

}  // namespace vantorra::standin
