/*
 * Checks the answers to the version, server, login, time and turn requests and turns them into
 * small value types. The server, time and turn readers demand an exact token count with the
 * success word last, while the version and login readers take their first two tokens and allow
 * more after them. Version judgement is kept apart from the reading: judgeVersion gives the
 * verdict, and versionLogoutReason turns it into a logout reason for a game already running.
 */
#include "core/protocol/LoginReplies.h"

#include <vector>

#include "core/protocol/Reply.h"
#include "core/protocol/ReplyReader.h"
#include "core/state/ServerAddress.h"
#include "engine/PropertyList.h"

namespace vantorra {
namespace {

constexpr std::string_view kServerCheckOk = "check_server_ok";
constexpr std::string_view kTimeOk = "get_time_ok";
constexpr std::string_view kTurnOk = "get_turn_ok";
constexpr std::string_view kMaintenanceVersion = "0.0.0";
constexpr std::size_t kVersionLength = 5;

// The payload of a reply whose last token is the success word and which holds exactly
// `payload` tokens before it; empty otherwise.
std::optional<std::vector<std::string_view>> payloadOf(std::string_view reply,
                                                       std::string_view successWord,
                                                       std::size_t payload) {
  std::vector<std::string_view> tokens = splitReply(reply);
  // The count includes the success word, so a payload of 2 needs exactly 3 tokens. A longer reply
  // is refused just like a shorter one.
  if (tokens.size() != payload + 1 || tokens.back() != successWord) return std::nullopt;
  tokens.pop_back();
  return tokens;
}

}  // namespace

std::optional<VersionReply> readVersionReply(std::string_view reply) {
  std::vector<std::string_view> tokens = splitReply(reply);
  if (tokens.size() < 2) return std::nullopt;
  ReplyReader read(tokens);
  VersionReply version{.version = std::string(read.text())};
  version.maintenanceTime = read.dateTimeOrNone();
  if (!read.ok()) return std::nullopt;
  return version;
}

std::string firstToken(std::string_view reply) {
  return std::string(splitReply(reply).front());
}

VersionVerdict judgeVersion(std::string_view clientVersion, std::string_view serverVersion) {
  // This test comes first because "0.0.0" would otherwise sort below a normal client version and
  // pass as current.
  if (serverVersion.size() != kVersionLength || serverVersion == kMaintenanceVersion)
    return VersionVerdict::kMaintenance;
  // Byte order agrees with version order while both sides have the same one-digit layout: "1.2.9"
  // is below "1.3.0".
  return clientVersion < serverVersion ? VersionVerdict::kUpdate : VersionVerdict::kCurrent;
}

std::optional<std::int32_t> versionLogoutReason(std::string_view clientVersion,
                                                std::string_view serverVersion) {
  switch (judgeVersion(clientVersion, serverVersion)) {
    case VersionVerdict::kUpdate:
      return 0;
    case VersionVerdict::kMaintenance:
      if (serverVersion == kMaintenanceVersion) return 1;
      // A version of another length is also judged as maintenance, but it does not end a running
      // game.
      return std::nullopt;
    case VersionVerdict::kCurrent:
      break;
  }
  return std::nullopt;
}

// Empty when the list cannot be loaded. An empty version sorts below any other, so judgeVersion
// then asks for an update unless the server is in maintenance.
std::string clientVersion() {
  std::optional<PlistValue> info = PropertyList::load("Info.plist");
  return info ? (*info)["CFBundleVersion"].asString() : std::string();
}

// The highest count accepted is 65536 - 8084 = 57452; its last index, 57451, gives port 65535.
std::optional<ServerCheck> readServerCheck(std::string_view reply) {
  auto tokens = payloadOf(reply, kServerCheckOk, 2);
  if (!tokens) return std::nullopt;
  ReplyReader read(*tokens);
  ServerCheck check;
  // Every server's port, 8084 + its index, must be a port.
  check.serverCount = read.int32Within(1, 65536 - kGameServerBasePort);
  // The upper bound depends on the count, which must therefore be read first: with 3 servers the
  // index may be 0, 1 or 2.
  check.serverIndex = read.int32Within(0, check.serverCount - 1);
  if (!read.ok()) return std::nullopt;
  return check;
}

std::optional<LoginReply> readLoginReply(std::string_view reply) {
  std::vector<std::string_view> tokens = splitReply(reply);
  // The status is the second token here, not the last, so payloadOf does not fit and a longer
  // reply is accepted.
  if (tokens.size() < 2) return std::nullopt;
  ReplyReader read(tokens);
  LoginReply login;
  login.channel = read.int32();
  login.status = std::string(read.text());
  return login;
}

std::optional<DateTime> readServerTime(std::string_view reply) {
  auto tokens = payloadOf(reply, kTimeOk, 1);
  if (!tokens) return std::nullopt;
  ReplyReader read(*tokens);
  DateTime now = read.dateTime();
  if (!read.ok()) return std::nullopt;
  return now;
}

std::optional<TurnReply> readTurnReply(std::string_view reply) {
  auto tokens = payloadOf(reply, kTurnOk, 2);
  if (!tokens) return std::nullopt;
  ReplyReader read(*tokens);
  TurnReply turn;
  // A negative turn is out of range; turn 0 is accepted.
  turn.turn = read.int32Within(0, INT32_MAX);
  turn.nextTurnTime = read.dateTime();
  if (!read.ok()) return std::nullopt;
  return turn;
}

}  // namespace vantorra
