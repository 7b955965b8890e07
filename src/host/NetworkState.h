#pragma once

#include <functional>
#include <string>
#include <vector>

namespace vantorra {

// One network interface of this machine, as far as reaching a server goes.
struct NetworkInterface {
  std::string name;
  bool up = false;  // up and running (a cable in, a radio linked)
  bool loopback = false;
  bool routable = false;  // holds an address beyond link-local
};

std::vector<NetworkInterface> listNetworkInterfaces();
// Addresses of a name, written out; empty when it does not resolve. May block.
std::vector<std::string> resolveHost(const std::string& host);

using HostResolver = std::function<std::vector<std::string>(const std::string& host)>;

// Host::kNetworkReachable or Host::kNoNetwork for a server given as a name or an address, with a
// port or as a URL. A server on this machine is always reachable; any other needs an interface
// that is up with a routable address. `resolve` is asked only when there is none, to see whether
// the name stands for this machine.
int networkStateFor(const std::string& server, const std::vector<NetworkInterface>& interfaces,
                    const HostResolver& resolve);
// The same on this machine's interfaces and resolver.
int networkState(const std::string& server);

}  // namespace vantorra
