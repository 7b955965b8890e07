/*
 * Checks how a device id and a hardware address are made, stored in a file and read back. The
 * first test goes through DesktopHost and shows that the file carries the identity from one host
 * to the next. The second calls the loader directly with a chosen random number, so each result
 * can be given exactly.
 */
#include "host/DeviceIdentity.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "host/DesktopHost.h"
#include "host/HostFixture.h"

namespace vantorra {
namespace {

using DeviceIdentityTest = test::HostFixture;

// Reads the first two characters as hexadecimal, so "fe:ff:..." gives 254.
int firstOctet(const std::string& address) {
  return std::stoi(address.substr(0, 2), nullptr, 16);
}

DeviceInfo askDevice(DesktopHost& host) {
  std::optional<DeviceInfo> info;
  host.queryDeviceInfo([&](const DeviceInfo& i) { info = i; });
  // The answer arrives with the next frame, so callers can't count on it when the query returns.
  EXPECT_FALSE(info.has_value());  // never within the call
  test::HostFixture::frame();
  return info.value_or(DeviceInfo{});
}

TEST_F(DeviceIdentityTest, MadeOnceThenTheSameForEveryHostAndRun) {
  DeviceInfo first;
  {
    // This host is gone before the next one is made, so a matching identity below can only come
    // from what was stored.
    DesktopHost host(options());
    first = askDevice(host);
  }
  EXPECT_EQ(first.deviceId.size(), 16u);
  ASSERT_EQ(first.hardwareAddress.size(), 17u);
  // The lowest bit clear means unicast and the next bit set means locally administered, so the two
  // together must read 2.
  EXPECT_EQ(firstOctet(first.hardwareAddress) & 0x03, 0x02) << "locally administered unicast";
  EXPECT_TRUE(std::filesystem::exists(FileUtils::instance().writablePath() + kDeviceIdentityFile));

  DesktopHost again(options());
  DeviceInfo second = askDevice(again);
  EXPECT_EQ(second.deviceId, first.deviceId);
  EXPECT_EQ(second.hardwareAddress, first.hardwareAddress);

  // Another installation gets another identity.
  std::filesystem::remove(FileUtils::instance().writablePath() + kDeviceIdentityFile);
  DesktopHost elsewhere(options());
  EXPECT_NE(askDevice(elsewhere).deviceId, first.deviceId);
}

TEST_F(DeviceIdentityTest, KeepsWhatIsWellFormedAndRemakesTheRest) {
  struct Case {
    const char* kept;  // file content, or null for no file
    uint64_t random;
    const char* deviceId;
    const char* hardwareAddress;
  };
  // The id is the random number as 16 hexadecimal digits; the address takes its bytes from the
  // lowest up. For 0x0123456789abcdef these are ef, cd, ab, 89, 67, 45, and the first becomes ee
  // once bit 0 is cleared and bit 1 set. Each field is judged by itself, so a good id survives a
  // bad address.
  const Case cases[] = {
      {nullptr, 0, "0000000000000000", "02:00:00:00:00:00"},
      // Every random bit set still gives a unicast, locally administered first octet.
      {nullptr, ~0ull, "ffffffffffffffff", "fe:ff:ff:ff:ff:ff"},
      {nullptr, 0x0123456789abcdefull, "0123456789abcdef", "ee:cd:ab:89:67:45"},
      {"not json at all", 0, "0000000000000000", "02:00:00:00:00:00"},
      {R"({"deviceId":"00c0ffee00c0ffee","hardwareAddress":"06:11:22:33:44:55"})", 0,
       "00c0ffee00c0ffee", "06:11:22:33:44:55"},
      {R"({"deviceId":"00c0ffee00c0ffee"})", 0, "00c0ffee00c0ffee", "02:00:00:00:00:00"},
      {R"({"deviceId":17,"hardwareAddress":["x"]})", 0, "0000000000000000", "02:00:00:00:00:00"},
      {R"({"deviceId":"00C0FFEE00C0FFEE","hardwareAddress":"06:11:22:33:44"})", 0,
       "0000000000000000", "02:00:00:00:00:00"},
      // A real card's address (globally administered) or a multicast one is not kept.
      {R"({"deviceId":"00c0ffee00c0ffee","hardwareAddress":"00:11:22:33:44:55"})", 0,
       "00c0ffee00c0ffee", "02:00:00:00:00:00"},
      {R"({"deviceId":"00c0ffee00c0ffee","hardwareAddress":"03:11:22:33:44:55"})", 0,
       "00c0ffee00c0ffee", "02:00:00:00:00:00"},
  };
  for (const auto& c : cases) {
    std::string folder = (root_ / "case").string() + "/";
    // Each case starts from an empty folder, or it would read the identity the case before it
    // stored.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    if (c.kept) std::ofstream(folder + kDeviceIdentityFile) << c.kept;
    DeviceInfo info = loadOrCreateDeviceIdentity(folder, [&] { return c.random; });
    EXPECT_EQ(info.deviceId, c.deviceId) << (c.kept ? c.kept : "no file");
    EXPECT_EQ(info.hardwareAddress, c.hardwareAddress) << (c.kept ? c.kept : "no file");
    // What was made is kept: the next run reads it back unchanged.
    DeviceInfo reread = loadOrCreateDeviceIdentity(folder, [] { return 0x5555555555555555ull; });
    EXPECT_EQ(reread.deviceId, info.deviceId);
    EXPECT_EQ(reread.hardwareAddress, info.hardwareAddress);
  }
}

}  // namespace
}  // namespace vantorra
