#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vantorra {

// Replies are tokens joined by a backtick and a blank.
inline constexpr std::string_view kReplySeparator = "` ";

// Appends every piece of the reply between separators, then the rest after the last one, even
// when it is empty: "a` b` " gives "a", "b" and "". An empty reply gives one empty token. The
// tokens point into the reply, which must outlive them.
void splitReply(std::vector<std::string_view>& tokens, std::string_view reply);
// The same at any separator.
void splitAt(std::vector<std::string_view>& pieces, std::string_view text,
             std::string_view separator);
std::vector<std::string_view> splitReply(std::string_view reply);

// What the common reply rule makes of a reply.
enum class ReplyStatus {
  kSuccess,          // the status word is the request's success word
  kTurnoverRunning,  // the server is running the turn change: alert 122, nothing changes
  kUnexpected,       // anything else: alert 15 with the reply in brackets, nothing changes
};

// The server answers so while it runs the turn change: its first ten characters.
bool isTurnoverRunning(std::string_view reply);

// The status word: the last token (a reply of one token is all status word).
std::string_view statusWord(std::span<const std::string_view> tokens);

// The reply rule. A request with further status words of its own tests them when this does not
// say kSuccess, before it acts on kTurnoverRunning or kUnexpected.
ReplyStatus classifyReply(std::string_view reply, std::span<const std::string_view> tokens,
                          std::string_view successWord);
ReplyStatus classifyReply(std::string_view reply, std::string_view successWord);

// The reply as the message box shows it under alert 15: "[reply]".
std::string bracketed(std::string_view reply);
// A download reply that was refused, with the tag of its request: "[reply:tag]".
std::string bracketed(std::string_view reply, std::int32_t tag);

}  // namespace vantorra
