/*
 * Checks names, passwords and codes by shape alone, with no look at stored data. IDs and passwords
 * go through one helper that bounds bytes, and displayed names go through another that first
 * decodes the text as UTF-8 and then bounds characters. Reserved names are a separate question
 * that the other checks do not ask, so a caller has to call it as well: "admin" passes as a user
 * ID here.
 */
#include "standin/Validation.h"

#include <algorithm>
#include <iterator>

#include "core/rules/EntryRules.h"

namespace vantorra::standin {

namespace {

// The game's entry boxes' own rules, and lengths.
bool isIdText(std::string_view text, std::size_t shortest, std::size_t longest) {
  return text.size() >= shortest && text.size() <= longest && checkValidString(text);
}

// The lower limit counts bytes and the upper one characters, so a single three-byte character is
// long enough for a nickname and twelve of them are not too long.
bool isShownText(std::string_view text, std::size_t shortestBytes, std::size_t longestCharacters) {
  const std::optional<std::size_t> characters = utf8Length(text);
  if (!characters || text.size() < shortestBytes || *characters > longestCharacters) return false;
  const bool control = std::any_of(text.begin(), text.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    // The unsigned byte matters: where char is signed, the bytes of a multi-byte character would
    // be negative and count as below 0x20.
    return byte < 0x20 || byte == 0x7f;
  });
  return checkValidString2(text) && !control &&
         text.find_first_not_of(' ') != std::string_view::npos;
}

}  // namespace

std::optional<std::size_t> utf8Length(std::string_view text) {
  std::size_t characters = 0;
  for (std::size_t i = 0; i < text.size(); ++characters) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 0;
    char32_t code = 0;
    if (lead < 0x80) {
      length = 1;
      code = lead;
    } else if ((lead & 0xe0) == 0xc0) {
      length = 2;
      code = lead & 0x1f;
    } else if ((lead & 0xf0) == 0xe0) {
      length = 3;
      code = lead & 0x0f;
    } else if ((lead & 0xf8) == 0xf0) {
      length = 4;
      code = lead & 0x07;
    } else {
      return std::nullopt;
    }
    // This has to come before the loop below, which reads up to text[i + length - 1].
    if (i + length > text.size()) return std::nullopt;
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xc0) != 0x80) return std::nullopt;
      code = (code << 6) | (next & 0x3f);
    }
    // Overlong forms, surrogates and values past the last code point are not UTF-8.
    constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    // Indexed by sequence length: the bytes C0 80 give length 2 and code 0, which is below 0x80
    // and so refused.
    if (code < kSmallest[length] || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) {
      return std::nullopt;
    }
    i += length;
  }
  return characters;
}

bool isValidUserId(std::string_view text) {
  return isIdText(text, 4, 12);
}

bool isValidPassword(std::string_view text) {
  return isIdText(text, 6, 12);
}

bool isValidNickname(std::string_view text) {
  return isShownText(text, 3, 12);
}

bool isValidCompanyName(std::string_view text) {
  return isShownText(text, 1, 16);
}

bool isReservedName(std::string_view text) {
  constexpr std::string_view kReserved[] = {"all", "admin", "national"};
  const auto lower = [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  };
  return std::any_of(std::begin(kReserved), std::end(kReserved), [&](std::string_view name) {
    // The four-iterator form also compares lengths, so "alliance" does not match "all". Only the
    // player's letter is lowered, so the reserved words must be kept in lower case.
    return std::equal(text.begin(), text.end(), name.begin(), name.end(),
                      [&](char a, char b) { return lower(a) == b; });
  });
}

bool isValidCompanyCode(std::string_view text) {
  return text.size() >= 3 && text.size() <= 4 && std::all_of(text.begin(), text.end(), [](char c) {
           return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
         });
}

}  // namespace vantorra::standin
