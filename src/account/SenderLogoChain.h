#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/protocol/Request.h"

namespace vantorra {

class Global;
class Image;

// The senders' custom logos of a mailbox, fetched one at a time and each only while the logo
// cache lacks it; every picture goes into the cache under its sender's channel and company.
class SenderLogoChain {
 public:
  struct Sender {
    std::int32_t channel = 0;
    std::string company;
    std::string nickname;  // what the picture is asked by
  };

  // Starts over with these senders of custom logos, in the mailbox's order.
  void start(std::vector<Sender> senders);
  // The request for the next missing picture, or nothing once the chain is through.
  std::optional<Request> next(const Global& global, std::int32_t tag);
  // The picture asked for last; an empty one is passed over.
  void received(const Image& picture);

 private:
  std::vector<Sender> senders_;
  std::size_t next_ = 0;
  std::optional<std::size_t> asked_;
};

}  // namespace vantorra
