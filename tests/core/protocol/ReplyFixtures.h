#pragma once

#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/protocol/Reply.h"
#include "core/state/Global.h"

namespace vantorra::test {

// The tokens of a reply in tests/data/replies: one or more tab-separated tokens a line, "#" notes
// and empty lines skipped.
inline std::vector<std::string> replyTokens(const std::string& name) {
  std::ifstream in(std::string(VANTORRA_TEST_DATA) + "/replies/" + name);
  std::vector<std::string> tokens;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::size_t from = 0;
    for (std::size_t tab = line.find('\t'); tab != std::string::npos; tab = line.find('\t', from)) {
      tokens.push_back(line.substr(from, tab - from));
      from = tab + 1;
    }
    tokens.push_back(line.substr(from));
  }
  return tokens;
}

// The reply as the server sends it.
inline std::string joinReply(const std::vector<std::string>& tokens) {
  std::string reply;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    if (i > 0) reply += kReplySeparator;
    reply += tokens[i];
  }
  return reply;
}

inline std::string userDataFixture(int tag) {
  return "user_data_" + std::to_string(tag) + ".txt";
}

// Every byte of a Global, to tell whether anything at all was written. Strings and pointers are
// compared by their representation, which a write of a different value changes.
class Snapshot {
 public:
  explicit Snapshot(const Global& global) : bytes_(sizeof(Global)) {
    std::memcpy(bytes_.data(), static_cast<const void*>(&global), sizeof(Global));
  }
  bool matches(const Global& global) const {
    return std::memcmp(bytes_.data(), static_cast<const void*>(&global), sizeof(Global)) == 0;
  }

 private:
  std::vector<unsigned char> bytes_;
};

}  // namespace vantorra::test
