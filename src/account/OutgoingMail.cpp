/*
 * Turns a composed mail into the request that sends it and into the entry its archive keeps. The
 * two flags are independent: toCompany picks the path and the recipient's field, alliance adds a
 * field and picks the archive.
 */
#include "account/OutgoingMail.h"

#include <algorithm>

#include "core/protocol/FormBody.h"
#include "core/state/Global.h"

namespace vantorra {

std::string mailContent(std::string_view typed) {
  std::string content(typed);
  std::erase(content, '`');
  return content;
}

Request OutgoingMail::request(const Global& global, std::int32_t tag) const {
  FormBody body = FormBody::login(global);
  body.add("from_nickname", global.nickname)
      .add("from_companyname", global.companyNames[0])
      .add(toCompany ? "to_company" : "to_nickname", recipient)
      .add("content", content);
  if (alliance) body.add("alliance", 1);
  return Request{.path = toCompany ? kCompanyPath : kPath, .body = std::move(body), .tag = tag};
}

SentMailEntry OutgoingMail::entry(const Global& global) const {
  // Dividing by 100 drops the last two digits, leaving the minute.
  return SentMailEntry{recipient, escapeFormValue(content), global.serverNow / 100};
}

bool OutgoingMail::archive(const Global& global) const {
  const SentMailArchive file =
      alliance ? SentMailArchive::allianceMail(global) : SentMailArchive::playerMail(global);
  return file.add(entry(global));
}

}  // namespace vantorra
