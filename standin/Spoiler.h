#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace vantorra::standin {

struct Answer;

// How the control spoils a reply.
enum class Spoil {
  kCut,        // the last token, the status word, is left out
  kSorry,      // the turn change's refusal in its place
  kHttpError,  // HTTP 500 with no body: a failed transfer for the client
};

// The one reply the control asked to spoil: the next game reply of either server, or the next one
// to a path. The request itself is carried out as usual; only what goes back is spoiled.
class Spoiler {
 public:
  // An empty path: whichever game request comes next.
  void arm(Spoil how, std::string path);
  // Spoils the answer when it is the one armed for; true when it did.
  bool apply(std::string_view path, Answer& answer);

 private:
  struct Armed {
    Spoil how;
    std::string path;
  };
  std::mutex mutex_;
  std::optional<Armed> armed_;
};

}  // namespace vantorra::standin
