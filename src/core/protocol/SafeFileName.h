#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vantorra {

// The one way a company name or a user id becomes part of a file name, for every reader and
// writer. Ordinary names, UTF-8 included, come out unchanged. A byte that a path would misread is
// written as "%" and two upper-case hexadecimal digits: "/", "\", the zero byte and the other
// control bytes, "%" itself, and a "." at the start (so "." and ".." and hidden files cannot
// arise). The empty name becomes a lone "%". Different names always give different file names,
// and originalName reads one back.
std::string safeFileName(std::string_view name);

// The name that safeFileName turned into this, or nothing when no name gives it.
std::optional<std::string> originalName(std::string_view fileName);

}  // namespace vantorra
