#pragma once

#include <cstddef>
#include <string_view>

namespace vantorra {

// What the entry boxes accept.

// Every character one of a-z, A-Z, 0-9, "_" and "-" (IDs and passwords); the empty text passes.
bool checkValidString(std::string_view text);
// Every character one of A-Z and 0-9, capitals only (company and airport codes); the empty text
// passes.
bool checkValidCode(std::string_view text);
// None of "&", "+" and the backtick, which the server's forms and replies cannot carry (names).
bool checkValidString2(std::string_view text);

// The characters of a UTF-8 text, as the limits of airport names, banners and mail texts count
// them: every byte that is not a continuation byte (below 0x80 or from 0xC0 up).
std::size_t getStrlenUTF8(std::string_view text);

}  // namespace vantorra
