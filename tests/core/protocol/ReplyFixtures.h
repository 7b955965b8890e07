#pragma once

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/protocol/Reply.h"
#include "core/state/Global.h"
#include "support/GlobalSnapshot.h"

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

}  // namespace vantorra::test
