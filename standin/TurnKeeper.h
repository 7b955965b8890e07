#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "standin/GameClock.h"
#include "standin/Services.h"

namespace vantorra::standin {

class Database;
struct Channel;

// What every request to a server gets while one of its channels settles its month.
inline constexpr char kTurnOverReply[] = "Sorry. Now the turn over process is on going.";

// The turns of every channel. A turn is settled when it falls due (one that fell due while the
// stand-in was stopped, or while the clock was moved past several, is settled once), or when the
// control asks; the next turn begins at that moment. Each settlement is one transaction, the
// caller's. While a server's channel settles, every game request to that server is answered
// kTurnOverReply.
class TurnKeeper {
 public:
  TurnKeeper(Store& store, const World& world, GameClock& clock, const Options& options);
  ~TurnKeeper();
  TurnKeeper(const TurnKeeper&) = delete;
  TurnKeeper& operator=(const TurnKeeper&) = delete;

  // Settles the turns as they fall due, on a thread of its own, until stop().
  void start();
  void stop();
  // The clock or a channel's turn was moved: the next due time is found again.
  void wake();

  // Each channel whose turn is due on the clock, settled in the caller's transaction.
  void settleDue(Database& db);
  // The channel's month, settled now in the caller's transaction; `hold` keeps the server
  // answering kTurnOverReply that much longer, so that the control can show the refusal.
  void settle(Database& db, const Channel& channel,
              std::chrono::milliseconds hold = std::chrono::milliseconds(0));

  bool settling(int server) const;

 private:
  void loop();
  // The earliest moment a turn of a channel still played falls due.
  std::optional<Moment> nextDue(Database& db) const;

  Store& store_;
  const World& world_;
  GameClock& clock_;
  const Options& options_;
  std::array<std::atomic<int>, kServerCount> settling_{};
  std::mutex mutex_;
  std::condition_variable changed_;
  bool stopping_ = false;
  bool woken_ = false;
  std::thread thread_;
};

}  // namespace vantorra::standin
