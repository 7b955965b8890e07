#pragma once

#include <cstdint>
#include <string_view>

namespace vantorra {

// The number at the start of a text, read the way the C library's atoi and atof read one, but
// without the locale: leading blanks are skipped, an optional sign is taken, and reading stops at
// the first character that cannot continue the number. A text without a number reads as 0.
// Integers beyond the type's range saturate at its bounds.
std::int32_t leadingInt(std::string_view text);
std::int64_t leadingInt64(std::string_view text);
// Decimal reals with an optional exponent, "0x" hexadecimal reals, "inf" and "nan".
double leadingReal(std::string_view text);

}  // namespace vantorra
