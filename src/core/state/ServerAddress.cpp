#include "core/state/ServerAddress.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "engine/UserDefault.h"

namespace vantorra {

namespace {

std::string& hostOverride() {
  static std::string host;
  return host;
}

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(), [](char lower, char c) {
           return std::tolower(static_cast<unsigned char>(c)) == lower;
         });
}

// Letters, digits, '-' and '.' for a name or IPv4 address; hexadecimal digits, ':' and '.'
// inside the brackets of an IPv6 address. Nothing that could break the address format.
bool isHost(std::string_view host) {
  if (host.empty()) return false;
  if (host.front() == '[') {
    if (host.size() < 4 || host.back() != ']') return false;
    return std::all_of(host.begin() + 1, host.end() - 1, [](char c) {
      return std::isxdigit(static_cast<unsigned char>(c)) || c == ':' || c == '.';
    });
  }
  return std::all_of(host.begin(), host.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.';
  });
}

}  // namespace

std::string serverUrlFormatFor(std::string_view setting, std::int32_t serverIndex) {
  auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!setting.empty() && blank(setting.front())) setting.remove_prefix(1);
  while (!setting.empty() && blank(setting.back())) setting.remove_suffix(1);
  std::string_view scheme = "http";
  if (startsWithNoCase(setting, "https://")) {
    scheme = "https";
    setting.remove_prefix(8);
  } else if (startsWithNoCase(setting, "http://")) {
    setting.remove_prefix(7);
  }
  std::string_view host = setting.substr(0, setting.find_first_of("/?#"));
  // A port after the host (after the brackets of an IPv6 address) gives way to the server's own.
  std::size_t portFrom = !host.empty() && host.front() == '[' ? host.find(']') : 0;
  if (portFrom != std::string_view::npos) host = host.substr(0, host.find(':', portFrom));
  // Another scheme ("ftp://...") leaves "ftp" as the host and "//" right after it.
  bool otherScheme = setting.substr(host.size()).starts_with(":/");
  if (!isHost(host) || otherScheme) {
    scheme = "http";
    host = kDefaultServerHost;
  }
  return fmt::format("{}://{}:{}/%s", scheme, host, kGameServerBasePort + serverIndex);
}

std::string configuredServerHost() {
  if (!hostOverride().empty()) return hostOverride();
  return UserDefault::instance().getString(kServerHostKey, kDefaultServerHost);
}

void setServerHostOverride(std::string host) {
  hostOverride() = std::move(host);
}

std::string configuredServerUrlFormat(std::int32_t serverIndex) {
  return serverUrlFormatFor(configuredServerHost(), serverIndex);
}

}  // namespace vantorra
