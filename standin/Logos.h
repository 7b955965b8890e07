#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "standin/Router.h"

namespace vantorra::standin {

class Database;

// A custom logo is a PNG picture of at most this many bytes.
inline constexpr std::size_t kMaxLogoBytes = 256 * 1024;

// True for bytes that begin with the PNG signature.
bool isPng(std::string_view bytes);

// A PNG picture of 8-bit RGB pixels, row after row.
std::string encodePng(std::uint32_t width, std::uint32_t height,
                      const std::vector<std::uint8_t>& rgb);

// A company's custom logo as a picture reply, or the text "no_logo" when it has none.
Answer companyLogo(Database& db, std::int64_t company);

}  // namespace vantorra::standin
