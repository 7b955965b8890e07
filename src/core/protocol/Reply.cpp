/*
 * Cuts a server reply into tokens and judges it by the last of them. Tokens are views into the
 * reply, so nothing is copied until bracketed builds a message text.
 */
#include "core/protocol/Reply.h"

#include <string>

namespace vantorra {

namespace {

constexpr std::string_view kTurnoverPrefix = "Sorry. Now";

}  // namespace

void splitAt(std::vector<std::string_view>& pieces, std::string_view text,
             std::string_view separator) {
  std::size_t from = 0;
  // The separator must not be empty, or find would return the same place forever. For "a` b" it is
  // found at 1, the piece is "a", and from moves to 3.
  for (std::size_t at = text.find(separator); at != std::string_view::npos;
       at = text.find(separator, from)) {
    pieces.push_back(text.substr(from, at - from));
    from = at + separator.size();
  }
  pieces.push_back(text.substr(from));
}

void splitReply(std::vector<std::string_view>& tokens, std::string_view reply) {
  splitAt(tokens, reply, kReplySeparator);
}

std::vector<std::string_view> splitReply(std::string_view reply) {
  std::vector<std::string_view> tokens;
  splitReply(tokens, reply);
  return tokens;
}

bool isTurnoverRunning(std::string_view reply) {
  return reply.starts_with(kTurnoverPrefix);
}

std::string_view statusWord(std::span<const std::string_view> tokens) {
  return tokens.empty() ? std::string_view() : tokens.back();
}

ReplyStatus classifyReply(std::string_view reply, std::span<const std::string_view> tokens,
                          std::string_view successWord) {
  // The status word is tested first, so a reply that ends in the success word is a success even if
  // it opens with the turnover prefix.
  if (statusWord(tokens) == successWord) return ReplyStatus::kSuccess;
  // The whole prefix must be there: a reply cut inside it is unexpected.
  if (isTurnoverRunning(reply)) return ReplyStatus::kTurnoverRunning;
  return ReplyStatus::kUnexpected;
}

ReplyStatus classifyReply(std::string_view reply, std::string_view successWord) {
  return classifyReply(reply, splitReply(reply), successWord);
}

std::string bracketed(std::string_view reply) {
  std::string text;
  text.reserve(reply.size() + 2);
  text += '[';
  text += reply;
  text += ']';
  return text;
}

std::string bracketed(std::string_view reply, std::int32_t tag) {
  std::string text = bracketed(reply);
  // Inserts before the closing bracket: "[abc]" with tag 20 becomes "[abc:20]".
  text.insert(text.size() - 1, ":" + std::to_string(tag));
  return text;
}

}  // namespace vantorra
