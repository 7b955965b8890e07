/*
 * Builds the identity by reading a small JSON file, checking each value on its own and filling the
 * gaps with random bits. A missing file, broken JSON or a field of the wrong type all end as an
 * empty string, which the validators refuse. So one bad value is replaced while a good one beside
 * it survives. The file is rewritten only when something was replaced.
 */
#include "host/DeviceIdentity.h"

#include <fmt/format.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/FileUtils.h"

namespace vantorra {

namespace {

bool isLowerHex(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}

// Only for characters that already passed isLowerHex; anything else gives a meaningless number.
int hexValue(char c) {
  return c <= '9' ? c - '0' : c - 'a' + 10;
}

std::string stringField(const nlohmann::json& object, const char* key) {
  auto it = object.find(key);
  return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

std::string makeDeviceId(uint64_t bits) {
  return fmt::format("{:016x}", bits);
}

// Uses the low 48 bits, lowest byte first. A first byte of 0xff becomes (0xff & 0xfc) | 0x02 =
// 0xfe, which isMadeUpHardwareAddress accepts.
std::string makeHardwareAddress(uint64_t bits) {
  uint8_t b[6];
  for (int i = 0; i < 6; ++i) b[i] = static_cast<uint8_t>(bits >> (8 * i));
  // Locally administered (bit 1 set), unicast (bit 0 clear).
  b[0] = static_cast<uint8_t>((b[0] & 0xfc) | 0x02);
  return fmt::format("{:02x}:{:02x}:{:02x}:{:02x}:{:02x}:{:02x}", b[0], b[1], b[2], b[3], b[4],
                     b[5]);
}

}  // namespace

bool isValidDeviceId(const std::string& id) {
  if (id.size() != 16) return false;
  for (char c : id) {
    if (!isLowerHex(c)) return false;
  }
  return true;
}

bool isMadeUpHardwareAddress(const std::string& address) {
  if (address.size() != 17) return false;
  for (size_t i = 0; i < address.size(); ++i) {
    // Indexes 2, 5, 8, 11 and 14 hold the colons.
    bool separator = i % 3 == 2;
    if (separator ? address[i] != ':' : !isLowerHex(address[i])) return false;
  }
  int first = hexValue(address[0]) * 16 + hexValue(address[1]);
  return (first & 0x02) != 0 && (first & 0x01) == 0;
}

DeviceInfo loadOrCreateDeviceIdentity(const std::string& folder,
                                      const std::function<uint64_t()>& random) {
  const std::string path = folder + kDeviceIdentityFile;
  DeviceInfo info;
  {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions off, bad or empty text gives a discarded value, which is not an object.
    auto kept = nlohmann::json::parse(text.str(), nullptr, false);
    if (kept.is_object()) {
      info.deviceId = stringField(kept, "deviceId");
      info.hardwareAddress = stringField(kept, "hardwareAddress");
    }
  }
  bool changed = false;
  if (!isValidDeviceId(info.deviceId)) {
    info.deviceId = makeDeviceId(random());
    changed = true;
  }
  if (!isMadeUpHardwareAddress(info.hardwareAddress)) {
    info.hardwareAddress = makeHardwareAddress(random());
    changed = true;
  }
  if (changed) {
    nlohmann::json kept{{"deviceId", info.deviceId}, {"hardwareAddress", info.hardwareAddress}};
    // Should the folder be read-only the values hold for this run only.
    FileUtils::writeFileAtomically(path, kept.dump(2) + "\n");
  }
  return info;
}

}  // namespace vantorra
