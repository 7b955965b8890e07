#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantorra {

// One game world as the channel list names it.
struct ChannelEntry {
  std::int32_t number = 0;  // its server is number / 1000
  std::int32_t players = 0;
  std::int32_t date = 0;  // months from January 1960

  bool operator==(const ChannelEntry&) const = default;
};

// The list keeps the first this many channels of all servers together.
inline constexpr std::size_t kMaxChannels = 200;
inline constexpr int kChannelsPerPage = 10;

// "get_channel_info_ok": the entries of one server, as many as the reply announces and carries
// (a count beyond its tokens stops at the last whole entry). Nothing for another status word.
std::optional<std::vector<ChannelEntry>> readChannelList(std::string_view reply);

// Appends a server's entries behind those held, dropping any past kMaxChannels.
void appendChannels(std::vector<ChannelEntry>& held, const std::vector<ChannelEntry>& more);

// Pages of ten that hold `count` entries.
int channelPageCount(std::size_t count);

// The date as the list shows it, year and month: "1975.12".
std::string channelDate(std::int32_t date);

// The server that hosts a channel.
std::int32_t serverOfChannel(std::int32_t number);

}  // namespace vantorra
