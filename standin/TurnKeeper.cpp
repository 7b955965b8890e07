/*
 * Settles each channel's month when it falls due. A background thread settles what is due, finds
 * the next due moment in the same transaction and sleeps until then, or until wake() or stop()
 * rouses it. The mutex guards the two flags of that sleep; the settling counters are atomic, so
 * requests can read them without it.
 */
#include "standin/TurnKeeper.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <vector>

#include "standin/Database.h"
#include "standin/Players.h"
#include "standin/Settlement.h"
#include "standin/Store.h"

namespace vantorra::standin {

namespace {

// The channels are collected before any is settled, so the query is finished when settlements
// change the table.
std::vector<Channel> playedChannels(Database& db) {
  std::vector<Channel> channels;
  Statement rows = db.query("SELECT number FROM channels WHERE current_turn < end_turn");
  while (rows.step()) {
    if (auto channel = findChannel(db, rows.integer(0))) channels.push_back(*channel);
  }
  return channels;
}

// After a settlement that failed, the next try waits this long.
constexpr std::chrono::seconds kRetry{1};
constexpr std::chrono::hours kIdle{1};

}  // namespace

TurnKeeper::TurnKeeper(Store& store, const World& world, GameClock& clock, const Options& options)
    : store_(store), world_(world), clock_(clock), options_(options) {}

TurnKeeper::~TurnKeeper() {
  stop();
}

void TurnKeeper::start() {
  if (thread_.joinable()) return;
  thread_ = std::thread([this] { loop(); });
}

void TurnKeeper::stop() {
  {
    // Set under the mutex, so the change cannot slip in between the loop's check and its sleep and
    // be missed.
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void TurnKeeper::wake() {
  {
    std::lock_guard lock(mutex_);
    woken_ = true;
  }
  changed_.notify_all();
}

bool TurnKeeper::settling(int server) const {
  return server >= 0 && server < kServerCount && settling_[static_cast<std::size_t>(server)] > 0;
}

void TurnKeeper::settleDue(Database& db) {
  const Moment now = clock_.now();
  for (const Channel& channel : playedChannels(db)) {
    if (channel.nextTurnAt(options_.turnSeconds) <= now) settle(db, channel);
  }
}

void TurnKeeper::settle(Database& db, const Channel& channel, std::chrono::milliseconds hold) {
  // A count per server and not a flag, so overlapping settlements do not clear each other's mark;
  // the destructor lowers it even when settleMonth throws.
  std::atomic<int>& flag = settling_.at(static_cast<std::size_t>(channel.server()));
  struct Mark {
    std::atomic<int>& flag;
    explicit Mark(std::atomic<int>& f) : flag(f) { ++flag; }
    ~Mark() { --flag; }
  } mark(flag);
  settleMonth(db, world_, channel, clock_.now());
  // Sleeps with the mark still set and the caller's transaction still open.
  if (hold.count() > 0) std::this_thread::sleep_for(hold);
}

std::optional<Moment> TurnKeeper::nextDue(Database& db) const {
  std::optional<Moment> next;
  for (const Channel& channel : playedChannels(db)) {
    const Moment due = channel.nextTurnAt(options_.turnSeconds);
    if (!next || due < *next) next = due;
  }
  return next;
}

void TurnKeeper::loop() {
  using std::chrono::system_clock;
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    // Cleared before the work, so a wake() that comes during it ends the wait below at once.
    woken_ = false;
    // Released so that wake() and stop() need not wait for a settlement.
    lock.unlock();
    // With no channel left to play, a look now and then is enough.
    system_clock::time_point wakeAt = system_clock::now() + kIdle;
    try {
      const std::optional<Moment> due = store_.transaction([&](Database& db) {
        settleDue(db);
        return nextDue(db);
      });
      // The clock runs at the real time's pace, a fixed offset apart.
      if (due) wakeAt = system_clock::time_point(std::chrono::seconds(*due - clock_.offset()));
    } catch (const std::exception& fault) {
      // The failed transaction is rolled back, so the turn is still due at the next try.
      std::fprintf(stderr, "vantorra-standin: settling a turn: %s\n", fault.what());
      wakeAt = system_clock::now() + kRetry;
    }
    lock.lock();
    changed_.wait_until(lock, wakeAt, [this] { return stopping_ || woken_; });
  }
}

}  // namespace vantorra::standin
