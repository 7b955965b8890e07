#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/protocol/Request.h"

namespace vantorra {

class Global;

// One received mail, as the mailbox reply gives it.
struct ReceivedMail {
  std::int32_t dbIndex = 0;
  std::string senderNickname;
  std::string senderCompany;
  std::string content;
  std::int64_t sentAt = 0;  // YYYYMMDDhhmm
  std::int32_t senderServer = 0;
  std::int32_t recipientKind = 0;  // kToEveryone: sent to every player of the channel
  std::int32_t senderChannel = 0;
  std::int32_t senderLogo = 0;  // >= 0 a built-in logo, < 0 a custom picture
  std::int32_t senderAllianceId = 0;
  std::string adminNote;  // the operators' view only
  std::int32_t adminAmount = 0;

  static constexpr std::int32_t kToEveryone = -1;
  // What a sender on another server with a custom logo shows: its picture is never fetched.
  static constexpr std::int32_t kOtherServerLogo = 100;

  bool hasCustomLogo() const { return senderLogo < 0; }
  bool operator==(const ReceivedMail&) const = default;
};

inline constexpr std::size_t kMailboxLimit = 60;
inline constexpr char kOperatorsUserId[] = "admin";

// The tokens of a mailbox reply, its status word "load_message_ok" taken off, and how many whole
// mails of `recordTokens` each follow its count (at most the count and kMailboxLimit); nothing
// when the status word is another.
struct MailboxTokens {
  std::vector<std::string_view> tokens;
  std::size_t count = 0;
  // Where the first mail begins.
  std::span<const std::string_view> records() const {
    return std::span<const std::string_view>(tokens).subspan(1);
  }
};
std::optional<MailboxTokens> mailboxTokens(std::string_view reply, std::size_t recordTokens);

// The mailbox reply of get_message_5: the count, the mails (ten tokens each, twelve in the
// operators' view), "load_message_ok". Nothing when its status word is another; at most
// kMailboxLimit mails, and only the whole ones. A custom logo of a sender on another server than
// `serverIndex` becomes built-in logo 100.
std::optional<std::vector<ReceivedMail>> readMailList(std::string_view reply, bool operatorView,
                                                      std::int32_t serverIndex);

// The mailbox's requests.
Request mailListRequest(const Global& global, std::int32_t tag);
Request removeMailRequest(const Global& global, std::int32_t dbIndex, std::int32_t tag);
Request removeAllMailRequest(const Global& global, std::int32_t tag);
// A sender's custom logo by nickname (a picture request: tag above 999).
Request senderLogoRequest(const Global& global, std::string_view nickname, std::int32_t tag);

// "2026.12.29 - 9:05" of YYYYMMDDhhmm.
std::string mailDateText(std::int64_t sentAt);

}  // namespace vantorra
