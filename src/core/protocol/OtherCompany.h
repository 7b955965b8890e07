#pragma once

#include <cstdint>
#include <string_view>

#include "core/protocol/Request.h"

namespace vantorra {

class Global;

// Another airline, loaded for viewing into company slot 1 of Global: its head, its routes and its
// aircraft. Slot 0, the player's own company, is never touched.
inline constexpr std::int32_t kOtherCompanyTag = 20;
inline constexpr std::string_view kOtherCompanyStatusWord = "load_ok";

// The airline's data by its name, which the body carries escaped.
Request otherCompanyRequest(const Global& global, std::string_view companyName);

// Reads the whole reply first; only when its last token is the status word and every count and
// index is in range does slot 1 receive the airline, under `companyName`: the head, every route
// and aircraft row (the rows beyond the counts emptied) and the city pairs without its routes.
// The picture of a custom logo is left to the caller. False: Global is exactly as it was.
bool applyOtherCompany(Global& global, std::string_view companyName, std::string_view reply);

}  // namespace vantorra
