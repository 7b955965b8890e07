/*
 * Tests the decision whether a server can be reached, from its address and the machine's network
 * interfaces. The first test feeds networkStateFor made-up interfaces and a made-up name lookup,
 * so it needs no real network. The others read this machine's loopback interface and ask through
 * DesktopHost, which answers in a frame.
 */
#include "host/NetworkState.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "host/DesktopHost.h"
#include "host/HostFixture.h"

namespace vantorra {
namespace {

using NetworkStateTest = test::HostFixture;

// The flags after the name are, in order: up, loopback, routable.
const NetworkInterface kLoopback{"lo", true, true, false};
const std::vector<NetworkInterface> kOffline{kLoopback};
const std::vector<NetworkInterface> kOnline{kLoopback, {"eth0", true, false, true}};
// Has a routable address but is not up, while the next one is up without such an address; neither
// is enough for a distant server.
const std::vector<NetworkInterface> kCableOut{kLoopback, {"eth0", false, false, true}};
const std::vector<NetworkInterface> kLinkLocalOnly{kLoopback, {"wlan0", true, false, false}};

TEST(NetworkState, LoopbackIsAlwaysReachableAnythingElseNeedsAnInterface) {
  const std::map<std::string, std::vector<std::string>> hostsFile{
      {"play.test", {"127.0.0.9"}},
      {"game.example", {"203.0.113.7"}},
  };
  // An unknown name gives an empty list, which must not count as loopback.
  auto resolve = [&](const std::string& host) {
    auto it = hostsFile.find(host);
    return it == hostsFile.end() ? std::vector<std::string>{} : it->second;
  };
  struct Case {
    const char* server;
    const std::vector<NetworkInterface>& interfaces;
    int expected;
  };
  const Case cases[] = {
      {"127.0.0.1", kOffline, Host::kNetworkReachable},
      {"127.0.0.5:8084", kOffline, Host::kNetworkReachable},
      {"localhost", kOffline, Host::kNetworkReachable},
      {"LocalHost.", kOffline, Host::kNetworkReachable},
      {"game.localhost:8085", kOffline, Host::kNetworkReachable},
      {"::1", kOffline, Host::kNetworkReachable},
      {"[::1]:8084", kOffline, Host::kNetworkReachable},
      {"::ffff:127.0.0.1", kOffline, Host::kNetworkReachable},
      {"http://127.0.0.1:8084/login/check.php", kOffline, Host::kNetworkReachable},
      {"play.test", kOffline, Host::kNetworkReachable},  // the hosts file points it here
      {"notlocalhost", kOffline, Host::kNoNetwork},
      {"128.0.0.1", kOffline, Host::kNoNetwork},
      {"203.0.113.7", kOffline, Host::kNoNetwork},
      {"game.example", kOffline, Host::kNoNetwork},
      {"game.example", kCableOut, Host::kNoNetwork},
      {"game.example", kLinkLocalOnly, Host::kNoNetwork},
      {"game.example", kOnline, Host::kNetworkReachable},
      {"203.0.113.7:8084", kOnline, Host::kNetworkReachable},
      {"[2001:db8::1]:8084", kOnline, Host::kNetworkReachable},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(networkStateFor(c.server, c.interfaces, resolve), c.expected) << c.server;
  }
}

TEST(NetworkState, ThisMachinesLoopbackIsUpWithNoRoutableAddress) {
  auto interfaces = listNetworkInterfaces();
  auto lo = std::find_if(interfaces.begin(), interfaces.end(),
                         [](const NetworkInterface& i) { return i.loopback; });
  // Must stop here when nothing is found, as the lines below read through the iterator.
  ASSERT_NE(lo, interfaces.end());
  EXPECT_TRUE(lo->up);
  EXPECT_FALSE(lo->routable);
}

TEST_F(NetworkStateTest, TheHostAnswersReachableForALoopbackServerInALaterFrame) {
  DesktopHost host(options());
  std::optional<int> state;
  host.queryNetworkState("127.0.0.1", [&](int s) { state = s; });
  // Waits for the answer without running a frame, which proves that it is held back until the next
  // one.
  ASSERT_TRUE(answersReady(host, 1));
  EXPECT_FALSE(state.has_value()) << "answered outside a frame";
  frame();
  EXPECT_EQ(state, Host::kNetworkReachable);
}

}  // namespace
}  // namespace vantorra
