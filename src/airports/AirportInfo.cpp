/*
 * Builds the airport information request and turns its two kinds of reply into structs. Both
 * readers use infoTokens to check and strip the closing status word, then read the numbers in
 * reply order. A reply that fails any check gives nullopt, not a half-filled struct.
 */
#include "airports/AirportInfo.h"

#include <limits>
#include <vector>

#include "core/protocol/FormBody.h"
#include "core/protocol/Reply.h"
#include "core/protocol/ReplyReader.h"
#include "core/state/Global.h"

namespace vantorra {
namespace {

constexpr std::int32_t kMost = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kTopLevel = 7;
constexpr std::string_view kInfoOk = "get_airport_info_ok";

// The tokens before the status word, when it is last and at least `least` come before it.
std::optional<std::vector<std::string_view>> infoTokens(std::string_view reply, std::size_t least) {
  std::vector<std::string_view> tokens = splitReply(reply);
  // With `least` at 4 the reply needs five tokens or more. The size test runs first, so back() is
  // not called on an empty vector.
  if (tokens.size() < least + 1 || tokens.back() != kInfoOk) return std::nullopt;
  tokens.pop_back();
  return tokens;
}

}  // namespace

FormBody airportInfoBody(bool upgrade) {
  const Global& g = Global::sharedGlobal();
  return FormBody::login(g)
      .add("city", g.selectedCity)
      .add("airport", g.selectedAirport)
      .add("build", upgrade ? 1 : 0);
}

std::optional<AirportPrice> readAirportPrice(std::string_view reply) {
  auto tokens = infoTokens(reply, 4);
  if (!tokens) return std::nullopt;
  ReplyReader read(*tokens);
  AirportPrice info;
  // Each read belongs to the next field of the reply, so these lines can't be reordered. Errors
  // are checked once, after the last read.
  info.price = read.int32Within(0, kMost);
  info.slotCapacity = read.int32Within(0, kMost);
  info.level = read.int32Within(0, kTopLevel);
  info.credits = read.int32Within(0, kMost);
  if (!read.ok()) return std::nullopt;
  return info;
}

std::optional<AirportUpgradeCost> readAirportUpgradeCost(std::string_view reply) {
  auto tokens = infoTokens(reply, 2);
  if (!tokens) return std::nullopt;
  ReplyReader read(*tokens);
  AirportUpgradeCost info;
  info.cost = read.int32Within(0, kMost);
  info.slotCapacity = read.int32Within(0, kMost);
  if (!read.ok()) return std::nullopt;
  return info;
}

}  // namespace vantorra
