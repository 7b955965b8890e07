/*
 * Turns a mailbox reply into mails, builds the mailbox's requests and formats a mail's date. A
 * reply goes through two steps: mailboxTokens checks the status word and works out how many whole
 * records there are, then readMailList reads that many in a fixed field order. Nothing is kept
 * between calls.
 */
#include "account/MailList.h"

#include <fmt/printf.h>

#include <algorithm>
#include <span>

#include "core/protocol/FormBody.h"
#include "core/protocol/Reply.h"
#include "core/protocol/ReplyReader.h"
#include "core/state/Global.h"
#include "core/state/LeadingNumber.h"

namespace vantorra {
namespace {

// Tokens in one record. The operators' view adds a note at the front and an amount after the
// channel. Both sizes must match the reads in readMailList, or the records after the first are
// read out of step.
constexpr std::size_t kRecordTokens = 10;
constexpr std::size_t kOperatorRecordTokens = 12;
constexpr char kSuccess[] = "load_message_ok";

Request messageRequest(const char* script, FormBody body, std::int32_t tag) {
  return Request{
      .path = std::string("RU_Dodove/message/") + script, .body = std::move(body), .tag = tag};
}

}  // namespace

std::optional<MailboxTokens> mailboxTokens(std::string_view reply, std::size_t recordTokens) {
  MailboxTokens result;
  splitReply(result.tokens, reply);
  if (result.tokens.size() < 2 || statusWord(result.tokens) != kSuccess) return std::nullopt;
  result.tokens.pop_back();
  // A negative count becomes 0 here, before the cast to size_t would turn it into a huge number.
  const std::int64_t announced = std::max<std::int64_t>(leadingInt64(result.tokens[0]), 0);
  // Leaves out the count token and drops a cut-off last record: 24 tokens at ten a record give (24
  // - 1) / 10 = 2 mails, even when 3 are announced.
  const std::size_t whole = (result.tokens.size() - 1) / recordTokens;
  result.count = std::min({static_cast<std::size_t>(announced), whole, kMailboxLimit});
  return result;
}

std::optional<std::vector<ReceivedMail>> readMailList(std::string_view reply, bool operatorView,
                                                      std::int32_t serverIndex) {
  const std::optional<MailboxTokens> box =
      mailboxTokens(reply, operatorView ? kOperatorRecordTokens : kRecordTokens);
  if (!box) return std::nullopt;
  std::vector<ReceivedMail> mails(box->count);
  ReplyReader read(box->records());
  for (ReceivedMail& mail : mails) {
    if (operatorView) mail.adminNote = read.text();
    mail.dbIndex = read.int32();
    mail.senderNickname = read.text();
    mail.senderCompany = read.text();
    mail.content = read.text();
    mail.sentAt = read.int64();
    mail.senderServer = read.int32();
    mail.recipientKind = read.int32();
    mail.senderChannel = read.int32();
    if (operatorView) mail.adminAmount = read.int32();
    mail.senderLogo = read.int32();
    mail.senderAllianceId = read.int32();
    if (mail.senderServer != serverIndex && mail.senderLogo == -1) {
      mail.senderLogo = ReceivedMail::kOtherServerLogo;
    }
  }
  // The reads are checked once, after the last of them, so one bad field discards the whole list.
  if (!read.ok()) return std::nullopt;
  return mails;
}

Request mailListRequest(const Global& global, std::int32_t tag) {
  return messageRequest("get_message_5.php", FormBody::login(global), tag);
}

Request removeMailRequest(const Global& global, std::int32_t dbIndex, std::int32_t tag) {
  return messageRequest("remove_message.php", FormBody::login(global).add("db_index", dbIndex),
                        tag);
}

Request removeAllMailRequest(const Global& global, std::int32_t tag) {
  return messageRequest("remove_message_all.php", FormBody::login(global), tag);
}

Request senderLogoRequest(const Global& global, std::string_view nickname, std::int32_t tag) {
  return messageRequest("get_other_company_logo2.php",
                        FormBody::login(global).add("nickname", nickname), tag);
}

std::string mailDateText(std::int64_t sentAt) {
  // Cuts one field out of the number: for 202612290905 a divisor of 10000 leaves 20261229, and
  // modulo 100 gives day 29.
  const auto part = [sentAt](std::int64_t divisor, std::int64_t modulo) {
    return static_cast<int>(sentAt / divisor % modulo);
  };
  return fmt::sprintf("%d.%d.%d - %d:%02d", static_cast<int>(sentAt / 100000000),
                      part(1000000, 100), part(10000, 100), part(100, 100), part(1, 100));
}

}  // namespace vantorra
