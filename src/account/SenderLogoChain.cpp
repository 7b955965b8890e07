/*
 * Walks a list of senders, with start first and then next and received in turn, and stores each
 * picture under the sender last asked for.
 */
#include "account/SenderLogoChain.h"

#include "account/MailList.h"
#include "core/protocol/LogoCache.h"
#include "engine/Image.h"

namespace vantorra {

void SenderLogoChain::start(std::vector<Sender> senders) {
  senders_ = std::move(senders);
  next_ = 0;
  asked_.reset();
}

std::optional<Request> SenderLogoChain::next(const Global& global, std::int32_t tag) {
  asked_.reset();
  const LogoCache cache = LogoCache::inWritableFolder();
  while (next_ < senders_.size()) {
    const std::size_t at = next_++;
    const Sender& sender = senders_[at];
    // Checked only when the sender's turn comes, so a repeated sender is skipped once its first
    // picture is stored.
    if (cache.contains(sender.channel, sender.company)) continue;
    asked_ = at;
    return senderLogoRequest(global, sender.nickname, tag);
  }
  return std::nullopt;
}

void SenderLogoChain::received(const Image& picture) {
  if (!asked_ || picture.empty()) return;
  const Sender& sender = senders_[*asked_];
  LogoCache::inWritableFolder().store(sender.channel, sender.company, picture);
}

}  // namespace vantorra
