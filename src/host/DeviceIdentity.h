#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "host/Host.h"

namespace vantorra {

// The name of the file in the writable folder that keeps the identity across runs.
inline constexpr const char* kDeviceIdentityFile = "device.json";

// 16 lowercase hexadecimal digits.
bool isValidDeviceId(const std::string& id);
// Six lowercase hexadecimal pairs joined by ':', a unicast address whose locally administered
// bit is set, so it can never be some real card's.
bool isMadeUpHardwareAddress(const std::string& address);

// Reads the identity kept in `folder` (ending in '/'); makes whatever is missing or malformed
// from `random` and keeps it there, so later runs see the same values.
DeviceInfo loadOrCreateDeviceIdentity(const std::string& folder,
                                      const std::function<uint64_t()>& random);

}  // namespace vantorra
