/*
 * Turns the alliance mailbox's reply into records and builds the requests that list, clear and
 * send alliance mail. Nothing is sent here: each builder returns a Request carrying the login
 * fields and the caller's tag. Parsing either gives the full list or nothing, and
 * keepRequestsAndAnswers can then narrow that list in place.
 */
#include "company/AllianceMailList.h"

#include <fmt/printf.h>

#include <algorithm>
#include <span>

#include "core/protocol/FormBody.h"
#include "core/protocol/ReplyReader.h"
#include "core/rules/TableLookups.h"
#include "core/state/Global.h"
#include "core/text/Translate.h"

namespace vantorra {
namespace {

// These counts must equal the reads per mail in readAllianceMailList: ten fields, plus the admin
// note that leads each record in the operator view.
constexpr std::size_t kRecordTokens = 10;
constexpr std::size_t kOperatorRecordTokens = 11;

Request allianceRequest(const char* script, FormBody body, std::int32_t tag) {
  return Request{
      .path = std::string("RU_Dodove/alliance/") + script, .body = std::move(body), .tag = tag};
}

}  // namespace

ReceivedMail AllianceMail::shown() const {
  ReceivedMail mail;
  mail.dbIndex = dbIndex;
  mail.senderNickname = senderNickname;
  mail.senderCompany = senderCompany;
  mail.content = content;
  mail.sentAt = sentAt;
  mail.senderChannel = senderChannel;
  mail.senderLogo = senderLogo;
  // Only a message addressed to every member is marked as sent to everyone; requests, answers and
  // other messages get 0.
  mail.recipientKind = isMessage() && routeId == kToEveryMember ? ReceivedMail::kToEveryone : 0;
  mail.adminNote = adminNote;
  return mail;
}

std::optional<std::vector<AllianceMail>> readAllianceMailList(std::string_view reply,
                                                              bool operatorView) {
  const std::optional<MailboxTokens> box =
      mailboxTokens(reply, operatorView ? kOperatorRecordTokens : kRecordTokens);
  if (!box) return std::nullopt;
  // A count of 0 gives an empty vector, which callers can tell from the nullopt of an unreadable
  // reply.
  std::vector<AllianceMail> mails(box->count);
  ReplyReader read(box->records());
  for (AllianceMail& mail : mails) {
    // The reads follow the order of the tokens, so moving one would put values into the wrong
    // fields.
    if (operatorView) mail.adminNote = read.text();
    mail.dbIndex = read.int32();
    mail.senderNickname = read.text();
    mail.senderCompany = read.text();
    mail.content = read.text();
    mail.sentAt = read.int64();
    mail.senderChannel = read.int32();
    mail.senderLogo = read.int32();
    // Read although unused, because skipping it would shift mailKind and routeId by one token.
    mail.unused = read.int32();
    mail.mailKind = read.int32();
    mail.routeId = read.int32();
  }
  // One check after the loop covers all the reads; a single bad field rejects the whole list.
  if (!read.ok()) return std::nullopt;
  return mails;
}

void keepRequestsAndAnswers(std::vector<AllianceMail>& mails) {
  // Removes the plain messages and leaves the remaining mails in their order.
  std::erase_if(mails, [](const AllianceMail& mail) { return mail.isMessage(); });
}

Request allianceMailListRequest(const Global& global, std::int32_t tag) {
  return allianceRequest("get_message_alliance.php", FormBody::login(global), tag);
}

Request removeAllAllianceMailRequest(const Global& global, std::int32_t tag) {
  return allianceRequest("remove_message_alliance_all.php", FormBody::login(global), tag);
}

Request mailToMembersRequest(const Global& global, std::string_view content, std::int32_t tag) {
  FormBody body = FormBody::login(global);
  body.add("from_nickname", global.nickname)
      .add("from_companyname", global.companyNames[0])
      .add("to_alliance_id", global.myAllianceId)
      .add("content", content);
  return allianceRequest("send_message_alliance.php", std::move(body), tag);
}

std::string allianceMembersRecipient(const Global& global) {
  // The index is negative when the player's alliance is not in the table; the name is then empty
  // instead of being read outside the array.
  const int row = getAllianceArrayIndex(global, global.myAllianceId);
  const std::string name = row >= 0 ? global.allianceNames[row] : std::string();
  return fmt::sprintf(tr("%s Members"), name);
}

}  // namespace vantorra
