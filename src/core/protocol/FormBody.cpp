/*
 * Builds the text of a form request field by field and holds the matching escape and unescape
 * functions. Each add writes the separator and key first, then the value straight into the same
 * string, and returns the body so that calls can be chained. Text values pass through the
 * escaping, while integers need none, as their digits and minus sign are not special here.
 */
#include "core/protocol/FormBody.h"

#include <charconv>

#include "core/state/Global.h"

namespace vantorra {

namespace {

void appendEscaped(std::string& out, std::string_view value) {
  for (char c : value) {
    switch (c) {
      case '%':
        out += "%25";
        break;
      case '&':
        out += "%26";
        break;
      case '+':
        out += "%2b";
        break;
      default:
        out += c;
    }
  }
}

template <typename T>
void appendDecimal(std::string& out, T value) {
  // The longest 64-bit values, such as -9223372036854775808, take 20 characters, so the conversion
  // cannot run out of room and its error needs no check.
  char digits[24];
  auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
  out.append(digits, end);
}

}  // namespace

std::string escapeFormValue(std::string_view value) {
  std::string out;
  out.reserve(value.size());
  appendEscaped(out, value);
  return out;
}

std::string unescapeFormValue(std::string_view escaped) {
  std::string out;
  out.reserve(escaped.size());
  // One pass from left to right, so an unescaped "%" is not looked at again: "%2526" becomes
  // "%26", not "&".
  for (std::size_t i = 0; i < escaped.size(); ++i) {
    // Near the end this is shorter than three characters and matches no code, so the byte is
    // copied as it is.
    const std::string_view code = escaped.substr(i, 3);
    if (code == "%25") {
      out += '%';
    } else if (code == "%26") {
      out += '&';
    } else if (code == "%2b" || code == "%2B") {
      out += '+';
    } else {
      out += escaped[i];
      continue;
    }
    // Together with the loop's own step this passes the three characters of the code.
    i += 2;
  }
  return out;
}

FormBody FormBody::login(const Global& global) {
  FormBody body;
  body.add("userid", global.userId).add("passwd", global.userPassword);
  return body;
}

void FormBody::addKey(std::string_view key) {
  if (!text_.empty()) text_ += '&';
  text_ += key;
  text_ += '=';
}

FormBody& FormBody::add(std::string_view key, std::string_view value) {
  addKey(key);
  appendEscaped(text_, value);
  return *this;
}

FormBody& FormBody::addInteger(std::string_view key, std::int64_t value) {
  addKey(key);
  appendDecimal(text_, value);
  return *this;
}

FormBody& FormBody::addUnsigned(std::string_view key, std::uint64_t value) {
  addKey(key);
  appendDecimal(text_, value);
  return *this;
}

}  // namespace vantorra
