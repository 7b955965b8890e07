#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace vantorra::standin {

// A text reply: tokens joined by a backtick and a blank, with neither a separator nor a line
// break after the last one. Numbers are written without the locale. A text never carries a
// backtick, so no text can hold the separator: what registration let through is still kept from
// splitting the reply.
class ReplyWriter {
 public:
  template <typename T>
  requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) ReplyWriter& add(T value) {
    return addInteger(static_cast<std::int64_t>(value));
  }
  ReplyWriter& add(bool value) { return addInteger(value ? 1 : 0); }
  ReplyWriter& addReal(double value);
  // In the shortest digits of single precision, as the game keeps its reals.
  ReplyWriter& addReal(float value);
  ReplyWriter& addText(std::string_view text);
  // The tokens of another reply, after these: a count is written before records counted later.
  ReplyWriter& append(ReplyWriter&& other);

  // The reply ending in its status word.
  std::string finish(std::string_view statusWord);
  // The reply as it stands, for the few replies without a status word.
  std::string finish() { return std::move(text_); }
  std::size_t tokens() const { return tokens_; }

 private:
  ReplyWriter& addInteger(std::int64_t value);
  void separate();

  std::string text_;
  std::size_t tokens_ = 0;
};

}  // namespace vantorra::standin
