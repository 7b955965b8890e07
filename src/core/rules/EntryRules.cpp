/*
 * Checks entered text against fixed ASCII sets and counts UTF-8 characters.
 */
#include "core/rules/EntryRules.h"

namespace vantorra {

bool checkValidString(std::string_view text) {
  for (char c : text) {
    bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                   c == '_' || c == '-';
    if (!allowed) return false;
  }
  return true;
}

bool checkValidCode(std::string_view text) {
  for (char c : text) {
    if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
  }
  return true;
}

bool checkValidString2(std::string_view text) {
  return text.find_first_of("&+`") == std::string_view::npos;
}

std::size_t getStrlenUTF8(std::string_view text) {
  std::size_t count = 0;
  for (char c : text) {
    // Where char is signed, bytes from 0x80 up would be negative and all be counted. Of 0xC3 0xA9,
    // one character, only the first byte counts.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80 || byte >= 0xC0) ++count;
  }
  return count;
}

}  // namespace vantorra
