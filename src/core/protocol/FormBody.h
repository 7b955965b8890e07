#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace vantorra {

class Global;

// A form body: key=value pairs joined by "&". The server splits fields at "&", turns "+" into a
// blank and decodes "%xx", so every value is escaped here exactly once: "%" becomes "%25", "&"
// "%26" and "+" "%2b". Every other byte, UTF-8, blanks and backticks included, goes as it is.
// Keys are the code's own names and go unescaped.
class FormBody {
 public:
  FormBody() = default;

  // The start of nearly every body: "userid=...&passwd=..." from the login in Global.
  static FormBody login(const Global& global);

  FormBody& add(std::string_view key, std::string_view value);
  FormBody& add(std::string_view key, const char* value) {
    return add(key, std::string_view(value));
  }
  FormBody& add(std::string_view key, const std::string& value) {
    return add(key, std::string_view(value));
  }
  // Integers in decimal, without the locale.
  template <std::integral T>
  requires(!std::same_as<T, bool> && !std::same_as<T, char>) FormBody& add(std::string_view key,
                                                                           T value) {
    if constexpr (std::is_signed_v<T>) {
      return addInteger(key, static_cast<std::int64_t>(value));
    } else {
      return addUnsigned(key, static_cast<std::uint64_t>(value));
    }
  }

  const std::string& text() const { return text_; }
  operator std::string() const& { return text_; }
  operator std::string() && { return std::move(text_); }

 private:
  FormBody& addInteger(std::string_view key, std::int64_t value);
  FormBody& addUnsigned(std::string_view key, std::uint64_t value);
  void addKey(std::string_view key);

  std::string text_;
};

// The value as the body carries it.
std::string escapeFormValue(std::string_view value);
// The value back from that: "%25", "%26" and "%2b" (or "%2B") are undone, every other byte is
// left as it stands, a lone "%" included.
std::string unescapeFormValue(std::string_view escaped);

}  // namespace vantorra
