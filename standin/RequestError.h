#pragma once

#include <stdexcept>
#include <string>

namespace vantorra::standin {

// A request the stand-in refuses: its transaction is rolled back and the client gets `reply`,
// a status word that is not the request's success word.
class RequestError : public std::runtime_error {
 public:
  explicit RequestError(std::string reply) : std::runtime_error(reply), reply_(std::move(reply)) {}
  const std::string& reply() const { return reply_; }

 private:
  std::string reply_;
};

}  // namespace vantorra::standin
