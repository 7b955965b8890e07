/*
 * Reads the server's channel reply into entries and works out what the list shows from them: its
 * pages, its dates, the server behind a number. readChannelList parses one server's reply, and
 * appendChannels joins such results into one capped list. The functions share no state, so what
 * carries over from reply to reply is the caller's vector.
 */
#include "account/ChannelList.h"

#include <fmt/printf.h>

#include <algorithm>
#include <span>

#include "core/protocol/Reply.h"
#include "core/protocol/ReplyReader.h"
#include "core/rules/Calendar.h"

namespace vantorra {
namespace {

constexpr std::string_view kListOk = "get_channel_info_ok";
constexpr std::size_t kTokensPerChannel = 3;
constexpr std::int32_t kChannelsPerServer = 1000;

}  // namespace

std::optional<std::vector<ChannelEntry>> readChannelList(std::string_view reply) {
  std::vector<std::string_view> tokens = splitReply(reply);
  if (statusWord(tokens) != kListOk) return std::nullopt;
  std::vector<ChannelEntry> entries;
  // An ok status with nothing before it is an empty list, distinct from the nullopt of another
  // status.
  if (tokens.size() < 2) return entries;
  // The count first, the status word last; whole entries between them.
  std::span<const std::string_view> body(tokens.data(), tokens.size() - 1);
  ReplyReader reader(body);
  std::int32_t announced = reader.int32();
  std::size_t carried = reader.remaining() / kTokensPerChannel;
  // A negative count becomes 0 before it turns unsigned. Announcing 5 with 7 tokens left gives
  // min(5, 7 / 3) = 2.
  std::size_t count = std::min<std::size_t>(std::max(announced, 0), carried);
  entries.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    ChannelEntry entry;
    entry.number = reader.int32();
    entry.players = reader.int32();
    entry.date = reader.int32();
    entries.push_back(entry);
  }
  return entries;
}

void appendChannels(std::vector<ChannelEntry>& held, const std::vector<ChannelEntry>& more) {
  // The test keeps the unsigned subtraction from wrapping when the list is already past the cap.
  std::size_t room = held.size() < kMaxChannels ? kMaxChannels - held.size() : 0;
  std::size_t taken = std::min(room, more.size());
  held.insert(held.end(), more.begin(), more.begin() + static_cast<std::ptrdiff_t>(taken));
}

int channelPageCount(std::size_t count) {
  // Rounds up: 21 entries give (21 + 9) / 10 = 3 pages, and no entries give 0.
  return static_cast<int>((count + kChannelsPerPage - 1) / kChannelsPerPage);
}

std::string channelDate(std::int32_t date) {
  return fmt::sprintf("%02d.%02d", turnYear(date), turnMonth(date));
}

std::int32_t serverOfChannel(std::int32_t number) {
  return number / kChannelsPerServer;
}

}  // namespace vantorra
