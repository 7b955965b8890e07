#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/rules/Calendar.h"

namespace vantorra {

// The replies of the root scene's own requests, read whole and checked before anything is
// applied. Each reader gives nothing for a reply that is short, out of range or of another status
// word; the caller then shows its alert and changes nothing.

inline constexpr std::int32_t kVersionTag = 95;
inline constexpr std::int32_t kServerCheckTag = 97;
inline constexpr std::int32_t kLoginTag = 100;
inline constexpr std::int32_t kTurnTag = 300;
inline constexpr std::int32_t kServerTimeTag = 330;
inline constexpr std::int32_t kResumeVersionTag = 500;

inline constexpr char kVersionPath[] = "RU_Dodove/login/check_version_2.php";
inline constexpr char kServerCheckPath[] = "RU_Dodove/login/check_server.php";
inline constexpr char kLoginPath[] = "RU_Dodove/login/check_login_2.php";
inline constexpr char kServerTimePath[] = "RU_Dodove/login/get_server_time.php";
inline constexpr char kTurnPath[] = "RU_Dodove/info/get_turn.php";

// The version answer: the server's version, then the next maintenance (0 when none is planned).
struct VersionReply {
  std::string version;
  DateTime maintenanceTime = 0;
};
std::optional<VersionReply> readVersionReply(std::string_view reply);
// The first token alone, as the resume check reads it.
std::string firstToken(std::string_view reply);

enum class VersionVerdict {
  kMaintenance,  // the server's version is not five characters, or it is "0.0.0"
  kUpdate,       // the client is older (compared byte by byte)
  kCurrent,
};
VersionVerdict judgeVersion(std::string_view clientVersion, std::string_view serverVersion);
// What a running game makes of the server's version (the resume check and the mail poll): the
// logout reason, 0 for an update and 1 for "0.0.0" (maintenance), or nothing when play goes on,
// as it does for a version of another length.
std::optional<std::int32_t> versionLogoutReason(std::string_view clientVersion,
                                                std::string_view serverVersion);
// The client's version: "CFBundleVersion" of the resource "Info.plist".
std::string clientVersion();

// "check_server_ok": how many game servers there are and which one holds the player; the index
// must name one of them.
struct ServerCheck {
  std::int32_t serverCount = 0;
  std::int32_t serverIndex = 0;
};
std::optional<ServerCheck> readServerCheck(std::string_view reply);

// The login answer: the channel and the status word (token 1, whatever follows). Nothing for
// fewer than two tokens.
struct LoginReply {
  std::int32_t channel = 0;
  std::string status;
};
std::optional<LoginReply> readLoginReply(std::string_view reply);

// "get_time_ok": the server's date-time.
std::optional<DateTime> readServerTime(std::string_view reply);

// "get_turn_ok": the current turn and when the next one begins.
struct TurnReply {
  std::int32_t turn = 0;
  DateTime nextTurnTime = 0;
};
std::optional<TurnReply> readTurnReply(std::string_view reply);

}  // namespace vantorra
