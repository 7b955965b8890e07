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

constexpr std::size_t kRecordTokens = 10;
constexpr std::size_t kOperatorRecordTokens = 12;
constexpr char kSuccess[] = "load_message_ok";

Request messageRequest(const char* script, FormBody body, std::int32_t tag) {
  return Request{
      .path = std::string("RU_Dodove/message/") + script, .body = std::move(body), .tag = tag};
}

}  // namespace

std::optional<std::vector<ReceivedMail>> readMailList(std::string_view reply, bool operatorView,
                                                      std::int32_t serverIndex) {
  std::vector<std::string_view> tokens;
  splitReply(tokens, reply);
  if (tokens.size() < 2 || statusWord(tokens) != kSuccess) return std::nullopt;
  tokens.pop_back();
  const std::size_t recordTokens = operatorView ? kOperatorRecordTokens : kRecordTokens;
  const std::int64_t announced = std::max<std::int64_t>(leadingInt64(tokens[0]), 0);
  const std::size_t whole = (tokens.size() - 1) / recordTokens;
  const std::size_t count = std::min({static_cast<std::size_t>(announced), whole, kMailboxLimit});

  std::vector<ReceivedMail> mails(count);
  ReplyReader read(std::span<const std::string_view>(tokens).subspan(1));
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
  const auto part = [sentAt](std::int64_t divisor, std::int64_t modulo) {
    return static_cast<int>(sentAt / divisor % modulo);
  };
  return fmt::sprintf("%d.%d.%d - %d:%02d", static_cast<int>(sentAt / 100000000),
                      part(1000000, 100), part(10000, 100), part(100, 100), part(1, 100));
}

}  // namespace vantorra
