#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace vantorra::standin {

struct Call;

// What registering a company and changing it later both read from a request.

// A text of the request that must pass its rule, else "bad_value:<key>".
const std::string& checkedText(const Call& call, const std::string& key,
                               bool (*valid)(std::string_view));

// The livery: style 0..2 and three colours, each red + green x 256 + blue x 65536.
struct Livery {
  std::int32_t style = 0;
  std::array<std::int32_t, 3> colors{};
};
Livery readLivery(const Call& call);

}  // namespace vantorra::standin
