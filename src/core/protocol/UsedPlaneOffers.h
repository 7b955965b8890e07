#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "core/state/Records.h"

namespace vantorra {

// The used market's list ("used_plane_list_ok"): the count, then eleven tokens an offer. The
// market has room for kMaxUsedOffers; offers past it are read and dropped. Nothing when the
// reply does not have that layout.
inline constexpr std::size_t kMaxUsedOffers = 100;
std::optional<std::vector<UsedPlaneOffer>> readUsedPlaneList(std::string_view reply);

}  // namespace vantorra
