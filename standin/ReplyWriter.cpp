/*
 * Builds a reply in one string, with separate() called before each token so that no separator
 * trails.
 */
#include "standin/ReplyWriter.h"

#include <fmt/format.h>

namespace vantorra::standin {

void ReplyWriter::separate() {
  // Counts tokens, not characters: an empty first text still gets a separator after it.
  if (tokens_++ > 0) text_ += "` ";
}

ReplyWriter& ReplyWriter::addInteger(std::int64_t value) {
  separate();
  fmt::format_to(std::back_inserter(text_), "{}", value);
  return *this;
}

ReplyWriter& ReplyWriter::addReal(double value) {
  separate();
  // The shortest digits that read back as the same value; the client reads exponents too.
  fmt::format_to(std::back_inserter(text_), "{}", value);
  return *this;
}

ReplyWriter& ReplyWriter::addReal(float value) {
  separate();
  // Formatted as a float: 0.1f gives 0.1, where a double would give 0.10000000149011612.
  fmt::format_to(std::back_inserter(text_), "{}", value);
  return *this;
}

ReplyWriter& ReplyWriter::addText(std::string_view text) {
  separate();
  for (char c : text) text_ += c == '`' ? '\'' : c;
  return *this;
}

ReplyWriter& ReplyWriter::append(ReplyWriter&& other) {
  if (other.tokens_ == 0) return *this;
  separate();
  text_ += other.text_;
  // separate() has already counted one token, so appending 3 adds 1 + 2.
  tokens_ += other.tokens_ - 1;
  return *this;
}

std::string ReplyWriter::finish(std::string_view statusWord) {
  addText(statusWord);
  return std::move(text_);
}

}  // namespace vantorra::standin
