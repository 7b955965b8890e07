#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace vantorra::standin {

// The rules for what players name, the client's own and a little more: a reply must never be
// split by a stored text, and a name must be readable.

// 4 to 12 of a-z, A-Z, 0-9, "_" and "-".
bool isValidUserId(std::string_view text);
// 6 to 12 of the same characters.
bool isValidPassword(std::string_view text);
// At least 3 bytes and at most 12 characters of UTF-8, without "&", "+", a backtick or a control
// character, and not only blanks.
bool isValidNickname(std::string_view text);
// 1 to 16 characters under the same rules.
bool isValidCompanyName(std::string_view text);
// 3 or 4 of A-Z and 0-9.
bool isValidCompanyCode(std::string_view text);

// A name the game itself gives a meaning, in any case of its letters: "all" (a mail to every
// player), "admin" (the administrators' mailbox) and "National" (the owner of a state airport).
// No player may take one as an ID, a nickname or a company name.
bool isReservedName(std::string_view text);

// The characters of a UTF-8 text; nothing when it is not valid UTF-8.
std::optional<std::size_t> utf8Length(std::string_view text);

}  // namespace vantorra::standin
