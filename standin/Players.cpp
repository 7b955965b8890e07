/*
 * Works out who a request speaks for, going from the user's row to a channel and then to the
 * company held there. findPlayer leaves empty whatever it can't find, and requirePlayer turns the
 * first gap that matters to the request into a RequestError.
 */
#include "standin/Players.h"

#include "standin/Database.h"
#include "standin/ReplyWriter.h"
#include "standin/RequestError.h"
#include "standin/Router.h"

namespace vantorra::standin {

std::int32_t Channel::server() const {
  // Integer division: channels 0 to kChannelsPerServer - 1 belong to server 0, the next block to
  // server 1.
  return number / kChannelsPerServer;
}

std::optional<Channel> findChannel(Database& db, std::int64_t number) {
  Statement row = db.query(
      "SELECT number, start_turn, current_turn, end_turn, turn_started_at FROM channels "
      "WHERE number = ?",
      number);
  if (!row.step()) return std::nullopt;
  // Filled by position, so the SELECT's columns must keep the order of Channel's fields.
  return Channel{row.int32(0), row.int32(1), row.int32(2), row.int32(3), row.integer(4)};
}

std::string turnReply(const Channel& channel, int turnSeconds, std::string_view statusWord) {
  return ReplyWriter()
      .add(channel.currentTurn)
      .add(GameClock::toDateTime(channel.nextTurnAt(turnSeconds)))
      .finish(statusWord);
}

Player findPlayer(Database& db, std::int64_t user, std::int32_t game) {
  Player player;
  player.user = user;
  const auto channel =
      db.single(game == kPreviousGame ? "SELECT pre_channel FROM users WHERE id = ?"
                                      : "SELECT channel FROM users WHERE id = ?",
                user);
  if (!channel) return player;
  player.channel = findChannel(db, *channel);
  Statement company = db.query(
      "SELECT id, hub_city FROM companies WHERE user_id = ? AND channel = ?", user, *channel);
  if (company.step()) {
    player.company = company.integer(0);
    // A NULL hub leaves hubCity empty rather than 0, since 0 is a valid city index.
    if (!company.isNull(1)) player.hubCity = company.int32(1);
  }
  return player;
}

std::int32_t playedGame(Database& db, std::int64_t user) {
  return db.count("SELECT playing FROM users WHERE id = ?", user) == kPreviousGame ? kPreviousGame
                                                                                   : kCurrentGame;
}

Player requirePlayer(const Call& call, Needs needs, std::optional<std::int32_t> game) {
  // Tests whether a game was given, not its value: kCurrentGame is 0 and must still override the
  // game last logged in to.
  Player player = findPlayer(call.db, call.user(), game ? *game : playedGame(call.db, call.user()));
  if (!player.channel) throw RequestError("no_channel");
  if (player.channel->server() != call.server) throw RequestError("wrong_server");
  if (needs == Needs::kChannel) return player;
  if (!player.company) throw RequestError("no_company");
  if (needs == Needs::kHub && !player.hubCity) throw RequestError("no_hub");
  return player;
}

}  // namespace vantorra::standin
