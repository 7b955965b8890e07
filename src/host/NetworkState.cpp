/*
 * Decides whether a game server is worth trying, without contacting it. The server text is cut
 * down to a bare host, then the cheap answers come first: a loopback host is reachable, and so is
 * any host once some interface has a usable address. Name resolution is left for last, since it
 * can block. networkStateFor takes the interfaces and the resolver as arguments, and networkState
 * supplies the real ones.
 */
#include "host/NetworkState.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <map>

#include "host/Host.h"

namespace vantorra {

namespace {

std::string lowered(std::string s) {
  for (char& c : s) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return s;
}

// The host part of "name", "name:port", "1.2.3.4:port", "[v6]:port", a bare IPv6 address or a
// URL with any of these.
std::string hostOf(std::string server) {
  if (auto scheme = server.find("://"); scheme != std::string::npos) {
    server.erase(0, scheme + 3);
    server = server.substr(0, server.find_first_of("/?#"));
    if (auto at = server.rfind('@'); at != std::string::npos) server.erase(0, at + 1);
  }
  if (!server.empty() && server.front() == '[') {
    auto close = server.find(']');
    // "[::1]:80" has its bracket at index 4 and gives "::1". An unclosed bracket gives an empty
    // host.
    return close == std::string::npos ? std::string() : server.substr(1, close - 1);
  }
  // Exactly one colon means a port follows; a bare IPv6 address has at least two and stays whole.
  if (std::count(server.begin(), server.end(), ':') == 1) server.erase(server.find(':'));
  while (!server.empty() && server.back() == '.') server.pop_back();
  return lowered(server);
}

bool isLoopbackIpv4(const in_addr& a) {
  return (ntohl(a.s_addr) >> 24) == 127;
}

bool isLoopbackIpv6(const in6_addr& a) {
  if (IN6_IS_ADDR_LOOPBACK(&a)) return true;
  // An IPv4 address mapped into IPv6 keeps its first octet in byte 12, as in ::ffff:127.0.0.1.
  if (IN6_IS_ADDR_V4MAPPED(&a)) return a.s6_addr[12] == 127;
  return false;
}

enum class Literal { kNone, kLoopback, kOther };

Literal classifyLiteral(const std::string& host) {
  in_addr v4{};
  if (::inet_pton(AF_INET, host.c_str(), &v4) == 1) {
    return isLoopbackIpv4(v4) ? Literal::kLoopback : Literal::kOther;
  }
  in6_addr v6{};
  if (::inet_pton(AF_INET6, host.c_str(), &v6) == 1) {
    return isLoopbackIpv6(v6) ? Literal::kLoopback : Literal::kOther;
  }
  return Literal::kNone;
}

bool isLocalhostName(const std::string& host) {
  static const std::string kName = "localhost";
  static const std::string kSuffix = ".localhost";
  return host == kName ||
         (host.size() > kSuffix.size() &&
          host.compare(host.size() - kSuffix.size(), kSuffix.size(), kSuffix) == 0);
}

bool isRoutable(const sockaddr* address) {
  if (address->sa_family == AF_INET) {
    uint32_t a = ntohl(reinterpret_cast<const sockaddr_in*>(address)->sin_addr.s_addr);
    bool linkLocal = (a >> 16) == ((169u << 8) | 254u);
    return a != 0 && !linkLocal && (a >> 24) != 127;
  }
  if (address->sa_family == AF_INET6) {
    const in6_addr& a = reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr;
    return !IN6_IS_ADDR_LINKLOCAL(&a) && !IN6_IS_ADDR_LOOPBACK(&a) && !IN6_IS_ADDR_UNSPECIFIED(&a);
  }
  return false;
}

}  // namespace

std::vector<NetworkInterface> listNetworkInterfaces() {
  ifaddrs* list = nullptr;
  if (::getifaddrs(&list) != 0) return {};
  std::map<std::string, NetworkInterface> byName;
  for (ifaddrs* entry = list; entry; entry = entry->ifa_next) {
    if (!entry->ifa_name) continue;
    // getifaddrs gives an entry per address, so entries of one interface are merged by name. One
    // routable address is enough, and later entries never reset the flag.
    NetworkInterface& i = byName[entry->ifa_name];
    i.name = entry->ifa_name;
    i.up = (entry->ifa_flags & IFF_UP) && (entry->ifa_flags & IFF_RUNNING);
    i.loopback = (entry->ifa_flags & IFF_LOOPBACK) != 0;
    if (entry->ifa_addr && isRoutable(entry->ifa_addr)) i.routable = true;
  }
  ::freeifaddrs(list);
  std::vector<NetworkInterface> result;
  result.reserve(byName.size());
  for (auto& [name, i] : byName) result.push_back(i);
  return result;
}

std::vector<std::string> resolveHost(const std::string& host) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  // Fixing one socket type keeps the resolver from listing the same address once for each type.
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (host.empty() || ::getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0) return {};
  std::vector<std::string> result;
  for (addrinfo* a = found; a; a = a->ai_next) {
    char text[INET6_ADDRSTRLEN] = {};
    bool named = false;
    if (a->ai_family == AF_INET) {
      const in_addr& v4 = reinterpret_cast<const sockaddr_in*>(a->ai_addr)->sin_addr;
      named = ::inet_ntop(AF_INET, &v4, text, sizeof text) != nullptr;
    } else if (a->ai_family == AF_INET6) {
      const in6_addr& v6 = reinterpret_cast<const sockaddr_in6*>(a->ai_addr)->sin6_addr;
      named = ::inet_ntop(AF_INET6, &v6, text, sizeof text) != nullptr;
    }
    if (named) result.emplace_back(text);
  }
  ::freeaddrinfo(found);
  return result;
}

int networkStateFor(const std::string& server, const std::vector<NetworkInterface>& interfaces,
                    const HostResolver& resolve) {
  std::string host = hostOf(server);
  Literal literal = classifyLiteral(host);
  if (literal == Literal::kLoopback || isLocalhostName(host)) return Host::kNetworkReachable;
  bool outside = std::any_of(interfaces.begin(), interfaces.end(), [](const NetworkInterface& i) {
    return i.up && !i.loopback && i.routable;
  });
  if (outside) return Host::kNetworkReachable;
  // A literal address that isn't loopback can't turn out to be this machine by lookup, so
  // resolving it would gain nothing.
  if (literal == Literal::kOther || host.empty() || !resolve) return Host::kNoNetwork;
  // Without a network only a name that stands for this machine (in the hosts file) can work.
  for (const auto& address : resolve(host)) {
    if (classifyLiteral(lowered(address)) == Literal::kLoopback) return Host::kNetworkReachable;
  }
  return Host::kNoNetwork;
}

int networkState(const std::string& server) {
  return networkStateFor(server, listNetworkInterfaces(), resolveHost);
}

}  // namespace vantorra
