#include "core/state/LeadingNumber.h"

#include <charconv>
#include <limits>

namespace vantorra {

namespace {

// Blanks as the C library's isspace knows them in the "C" locale.
bool isBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Skips the blanks and takes one sign; from_chars accepts neither a '+' nor blanks.
std::string_view unsignedPart(std::string_view text, bool& negative) {
  std::size_t at = 0;
  while (at < text.size() && isBlank(text[at])) ++at;
  negative = false;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
  return text.substr(at);
}

std::int64_t leadingInteger(std::string_view text, std::int64_t low, std::int64_t high) {
  bool negative = false;
  std::string_view digits = unsignedPart(text, negative);
  // Unsigned, so that a second sign ("+-5") stops the reading as it does in the C library.
  std::uint64_t magnitude = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
  if (error == std::errc::invalid_argument) return 0;
  if (error == std::errc::result_out_of_range) return negative ? low : high;
  if (negative) {
    return magnitude >= static_cast<std::uint64_t>(high) + 1
               ? low
               : -static_cast<std::int64_t>(magnitude);
  }
  return magnitude > static_cast<std::uint64_t>(high) ? high : static_cast<std::int64_t>(magnitude);
}

}  // namespace

std::int32_t leadingInt(std::string_view text) {
  return static_cast<std::int32_t>(leadingInteger(text, std::numeric_limits<std::int32_t>::min(),
                                                  std::numeric_limits<std::int32_t>::max()));
}

std::int64_t leadingInt64(std::string_view text) {
  return leadingInteger(text, std::numeric_limits<std::int64_t>::min(),
                        std::numeric_limits<std::int64_t>::max());
}

double leadingReal(std::string_view text) {
  bool negative = false;
  std::string_view number = unsignedPart(text, negative);
  auto format = std::chars_format::general;
  if (number.size() > 2 && number[0] == '0' && (number[1] == 'x' || number[1] == 'X')) {
    // "0x" with no hexadecimal digit after it reads as the 0 in front of the x.
    number.remove_prefix(2);
    format = std::chars_format::hex;
  }
  // from_chars would take a second sign.
  if (!number.empty() && (number.front() == '+' || number.front() == '-')) return 0;
  double value = 0;
  auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value, format);
  if (error == std::errc::invalid_argument) value = 0;
  if (error == std::errc::result_out_of_range) {
    // Beyond a double: a negative exponent underflows to 0, anything else overflows.
    std::string_view read(number.data(), static_cast<std::size_t>(end - number.data()));
    auto mark = read.find_last_of(format == std::chars_format::hex ? "pP" : "eE");
    bool tiny = mark != std::string_view::npos && mark + 1 < read.size() && read[mark + 1] == '-';
    value = tiny ? 0.0 : std::numeric_limits<double>::infinity();
  }
  return negative ? -value : value;
}

}  // namespace vantorra
