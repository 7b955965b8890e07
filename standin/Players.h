#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "standin/GameClock.h"

namespace vantorra::standin {

class Database;
struct Call;

struct Channel {
  std::int32_t number = 0;
  std::int32_t startTurn = 0;
  std::int32_t currentTurn = 0;
  std::int32_t endTurn = 0;
  Moment turnStartedAt = 0;

  std::int32_t server() const;
  // Played to its end: no player joins it any more.
  bool ended() const { return currentTurn >= endTurn; }
  Moment nextTurnAt(int turnSeconds) const { return turnStartedAt + turnSeconds; }
};

std::optional<Channel> findChannel(Database& db, std::int64_t number);

// The channel's turn as get_turn tells it: the current turn, the next turn's date-time and the
// status word.
std::string turnReply(const Channel& channel, int turnSeconds, std::string_view statusWord);

// A player in one of its games: its current one or its previous, finished one.
struct Player {
  std::int64_t user = 0;
  std::optional<Channel> channel;
  std::optional<std::int64_t> company;
  std::optional<std::int32_t> hubCity;
};

// The game a request's `pre_ch` names: 0 the current one, 1 the previous one.
inline constexpr std::int32_t kCurrentGame = 0;
inline constexpr std::int32_t kPreviousGame = 1;

Player findPlayer(Database& db, std::int64_t user, std::int32_t game);

// The game the player logged in to last: the one that the requests without a `pre_ch` speak of
// (the turn, the logos, and what a game in progress asks).
std::int32_t playedGame(Database& db, std::int64_t user);

// What a request needs of its player, each refused with its own word: a channel ("no_channel")
// held by the server the request came to ("wrong_server"), a company in it ("no_company") and
// its main hub ("no_hub"). Without a game named, the one the player logged in to last.
enum class Needs { kChannel, kCompany, kHub };
Player requirePlayer(const Call& call, Needs needs,
                     std::optional<std::int32_t> game = std::nullopt);

}  // namespace vantorra::standin
