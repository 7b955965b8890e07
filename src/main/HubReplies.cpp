/*
 * Turns the server's text replies into typed values, or into nullopt when a reply doesn't fit.
 * Each reader first has the status word and the token count checked, then takes the fields
 * strictly in the order they stand in the reply. Success is asked for once, after the last field,
 * so a caller never gets a partly filled result.
 */
#include "main/HubReplies.h"

#include <limits>
#include <vector>

#include "core/protocol/Reply.h"
#include "core/protocol/ReplyReader.h"

namespace vantorra {
namespace {

constexpr std::int32_t kTopAirportLevel = 7;
constexpr std::int32_t kMost = std::numeric_limits<std::int32_t>::max();

// The tokens before the status word, when the last token is it and at least `least` come before.
std::optional<std::vector<std::string_view>> tokensBefore(std::string_view reply,
                                                          std::string_view statusWord,
                                                          std::size_t least) {
  // The extra one is the status word itself; testing the size first also keeps back() off an empty
  // list. Longer replies pass this test.
  std::vector<std::string_view> tokens = splitReply(reply);
  if (tokens.size() < least + 1 || tokens.back() != statusWord) return std::nullopt;
  tokens.pop_back();
  return tokens;
}

}  // namespace

std::optional<MailCheck> readMailCheck(std::string_view reply) {
  auto tokens = tokensBefore(reply, "mail_check_ok", 5);
  if (!tokens) return std::nullopt;
  ReplyReader read(*tokens);
  MailCheck check;
  check.newMail = read.int32();
  check.newAllianceMail = read.int32();
  check.serverNow = read.dateTime();
  // The tokens are views, so the version is copied into a string of its own that stays valid after
  // the reply's text is gone.
  check.version = std::string(read.text());
  check.maintenanceTime = read.dateTimeOrNone();
  if (!read.ok()) return std::nullopt;
  return check;
}

std::optional<CancelledOrder> readCancelledOrder(std::string_view reply) {
  auto tokens = tokensBefore(reply, "cancel_order_ok", 2);
  if (!tokens) return std::nullopt;
  ReplyReader read(*tokens);
  CancelledOrder order;
  order.cash = read.int64();
  // Credits below 0 fail the whole reply, while cash is read in 64 bits with no range given.
  order.credits = read.int32Within(0, kMost);
  if (!read.ok()) return std::nullopt;
  return order;
}

std::optional<AirportLevel> readAirportLevel(std::string_view reply) {
  auto tokens = tokensBefore(reply, "get_airport_info_ok", 3);
  if (!tokens) return std::nullopt;
  ReplyReader read(*tokens);
  // The first token isn't used, but it must be stepped over and is counted in the minimum of 3.
  read.skip(1);
  AirportLevel airport;
  airport.slotCapacity = read.int32Within(0, kMost);
  airport.level = read.int32Within(0, kTopAirportLevel);
  if (!read.ok()) return std::nullopt;
  return airport;
}

std::optional<BuildCost> readBuildCost(std::string_view reply) {
  auto tokens = tokensBefore(reply, "empty", 2);
  if (!tokens) return std::nullopt;
  ReplyReader read(*tokens);
  BuildCost cost;
  cost.cash = read.int32Within(0, kMost);
  cost.credits = read.int32Within(0, kMost);
  if (!read.ok()) return std::nullopt;
  return cost;
}

}  // namespace vantorra
