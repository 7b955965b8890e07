#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace vantorra::fuzz {

// One entry point of the fuzzers and of their corpus replay: it reads the input the way the game
// reads such data, checks what must hold whatever the input, and says whether it held. A crash or
// a sanitizer report is a failure too.
using Entry = bool (*)(std::span<const std::uint8_t> input);

// The download's replies: the first byte picks the tag (101 + byte % 7), the rest is the reply.
// A refused reply must leave Global byte for byte as it was.
bool downloadReply(std::span<const std::uint8_t> input);
// The XML property list reader; what it reads must write and read again.
bool propertyList(std::span<const std::uint8_t> input);
// The file of sent mail; what it reads must write and read again unchanged.
bool sentMail(std::span<const std::uint8_t> input);
// The reply cursor: up to the first newline (at most 32 bytes), a program of reads, one a byte;
// after it, the reply. Every read must keep the cursor's promises.
bool replyReader(std::span<const std::uint8_t> input);

struct Target {
  std::string_view name;
  Entry entry;
};

// By the names of the folders under fuzz/corpus/.
inline constexpr Target kTargets[] = {
    {"download", downloadReply},
    {"plist", propertyList},
    {"sentmail", sentMail},
    {"reply", replyReader},
};

}  // namespace vantorra::fuzz
