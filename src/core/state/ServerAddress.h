#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vantorra {

// Where the game server is. Its host is a setting, kServerHostKey, and may be overridden for the
// running process (from the command line). The setting holds one of:
//   a host name or address    "127.0.0.1", "game.example.org", "[::1]"   (spoken to over http)
//   the same with a scheme    "http://game.example.org", "https://game.example.org"
// A port, path, query or trailing "/" after the host is dropped: the port is always
// kGameServerBasePort + the server index. A setting that is empty or not of these forms gives
// kDefaultServerHost.
inline constexpr char kServerHostKey[] = "SERVER_HOST";
inline constexpr char kDefaultServerHost[] = "127.0.0.1";
inline constexpr std::int32_t kGameServerBasePort = 8084;

// The address format with one "%s" for the request path, e.g. "http://127.0.0.1:8085/%s" for
// server index 1.
std::string serverUrlFormatFor(std::string_view hostSetting, std::int32_t serverIndex);

// The override when one is set, else the stored setting, else the default.
std::string configuredServerHost();
// For this process only; an empty text removes the override.
void setServerHostOverride(std::string host);

// serverUrlFormatFor(configuredServerHost(), serverIndex).
std::string configuredServerUrlFormat(std::int32_t serverIndex);

}  // namespace vantorra
