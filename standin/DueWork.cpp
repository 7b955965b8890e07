/*
 * Settles work whose time has come, straight in the database. Deliveries and slot requests take
 * one UPDATE each, while airport work is read into a list and then written back row by row, each
 * with a news entry. Clearing the due time in the same UPDATE keeps a second call from repeating
 * the work.
 */
#include "standin/DueWork.h"

#include <algorithm>
#include <vector>

#include "standin/Database.h"
#include "standin/Economy.h"
#include "standin/Happenings.h"

namespace vantorra::standin {

namespace {

struct Work {
  std::int32_t channel = 0;
  std::int32_t city = 0;
  std::int32_t place = 0;
  std::int32_t level = 0;
  std::int32_t turn = 0;
};

}  // namespace

void finishDueWork(Database& db, Moment now) {
  // A "done" request that comes that much early finds its work done.
  const Moment upTo = now + kDoneEarlySeconds;
  db.run(
      "UPDATE planes SET status = 0, delivery_due = 0 WHERE delivery_due > 0 AND "
      "delivery_due <= ? AND status = 1",
      upTo);
  // The right-hand sides read the row as it was, so the request still counts although it is
  // cleared here: 5 slots with -8 requested end at 0.
  db.run(
      "UPDATE presence SET slots = max(0, slots + slots_requested), slots_requested = 0, "
      "slot_request_due = 0 WHERE slot_request_due > 0 AND slot_request_due <= ?",
      upTo);

  // Collected first, so that no airport row changes while the query still steps over that table.
  std::vector<Work> works;
  Statement due = db.query(
      "SELECT a.channel, a.city, a.place, a.level, c.current_turn FROM airports a JOIN channels c "
      "ON c.number = a.channel WHERE a.work_due > 0 AND a.work_due <= ?",
      upTo);
  while (due.step()) {
    works.push_back({due.int32(0), due.int32(1), due.int32(2), due.int32(3), due.int32(4)});
  }
  // A place under construction opens at level 0; a built one rises a level.
  for (const Work& work : works) {
    // Level 3 becomes 4, and 7 stays 7.
    const std::int32_t level = work.level < 0 ? 0 : std::min(work.level + 1, economy::kTopLevel);
    db.run(
        "UPDATE airports SET level = ?, slot_capacity = ?, work_due = 0 WHERE channel = ? AND "
        "city = ? AND place = ?",
        level, economy::slotCapacity(level), work.channel, work.city, work.place);
    // work.level still holds the level before the update, which tells an opening from an
    // enlargement.
    db.run("INSERT INTO news (channel, kind, subject, detail, turn) VALUES (?, ?, ?, ?, ?)",
           work.channel, work.level < 0 ? news::kAirportOpen : news::kAirportEnlarged, work.city,
           work.place, work.turn);
  }
}

}  // namespace vantorra::standin
