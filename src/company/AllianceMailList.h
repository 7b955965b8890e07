#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "account/MailList.h"
#include "core/protocol/Request.h"

namespace vantorra {

class Global;

// One mail of the alliance mailbox: a message from a member, or one of the alliance's requests
// and answers that the server writes.
struct AllianceMail {
  enum Kind : std::int32_t {
    kMessage = 1,
    kCodeshareRequest = 2,
    kCodeshareApproved = 3,
    kCodeshareRefused = 4,
    kApplication = 5,
  };
  // The route id of a message that went to every member.
  static constexpr std::int32_t kToEveryMember = -1;

  std::int32_t dbIndex = 0;
  std::string senderNickname;
  std::string senderCompany;  // of an application: the applying company
  std::string content;
  std::int64_t sentAt = 0;  // YYYYMMDDhhmm
  std::int32_t senderChannel = 0;
  std::int32_t senderLogo = 0;  // >= 0 a built-in logo, < 0 a custom picture
  std::int32_t unused = 0;      // sent by the server, read by nothing
  std::int32_t mailKind = kMessage;
  std::int32_t routeId = 0;  // of a code share: the player's own route
  std::string adminNote;     // the operators' view only

  bool isMessage() const { return mailKind == kMessage; }
  // As the mail rows show a mail: a message to every member is one "to all".
  ReceivedMail shown() const;
  bool operator==(const AllianceMail&) const = default;
};

// The reply of get_message_alliance: the count, the mails (ten tokens each, eleven in the
// operators' view, the note first), "load_message_ok". Nothing when its status word is another;
// at most kMailboxLimit mails, and only the whole ones.
std::optional<std::vector<AllianceMail>> readAllianceMailList(std::string_view reply,
                                                              bool operatorView);
// Removing every mail drops the messages; the requests and answers stay, in their order.
void keepRequestsAndAnswers(std::vector<AllianceMail>& mails);

Request allianceMailListRequest(const Global& global, std::int32_t tag);
Request removeAllAllianceMailRequest(const Global& global, std::int32_t tag);
// A mail to every member of the player's alliance; the text as the compose panel hands it over.
Request mailToMembersRequest(const Global& global, std::string_view content, std::int32_t tag);

// "<alliance> Members": the recipient of a mail to every member, as the sent tab shows it.
std::string allianceMembersRecipient(const Global& global);

}  // namespace vantorra
