// The message area: the game's poll for new mail, which also brings the clock, the version the
// game must have and the next maintenance; mail between the players of a channel, to one player
// by nickname, to every player (for a credit) or to the administrators; the mailbox, its
// removals and the senders' logos; and the password-reset request of the title, which comes as a
// mail to the administrators.
#include <algorithm>
#include <string>

#include "standin/AllianceMail.h"
#include "standin/Areas.h"
#include "standin/CodeShare.h"
#include "standin/Database.h"
#include "standin/GameClock.h"
#include "standin/Logos.h"
#include "standin/Players.h"
#include "standin/ReplyWriter.h"
#include "standin/RequestError.h"
#include "standin/Router.h"
#include "standin/Services.h"
#include "standin/Validation.h"
#include "standin/World.h"

namespace vantorra::standin {

namespace {

std::string path(const char* script) {
  return std::string(kPathPrefix) + "message/" + script;
}

constexpr char kResetSenderPrefix[] = "ID: ";
constexpr char kAdministrators[] = "admin";
constexpr char kEveryone[] = "all";
// Longer than any e-mail address.
constexpr std::size_t kLongestAddress = 254;
// The game's compose box takes this many characters.
constexpr std::size_t kLongestMail = 210;
// The mailbox shows the newest mails up to this many.
constexpr int kMailboxRows = 60;
// What a mail to every player of the channel costs.
constexpr std::int64_t kBroadcastCredits = 1;
// How the mailbox marks a mail that went to every player, and one that did not.
constexpr int kToEveryoneKind = -1;
constexpr int kToOneKind = 0;

constexpr const char* kMailKeys[] = {"userid",           "passwd",      "from_nickname",
                                     "from_companyname", "to_nickname", "content"};
// A mail to a company names it by the company's name (the airport screen to an airport's owner).
constexpr const char* kCompanyMailKeys[] = {"userid",           "passwd",     "from_nickname",
                                            "from_companyname", "to_company", "content"};

bool hasEveryKey(const FormFields& form) {
  return std::ranges::all_of(kMailKeys, [&form](const char* key) { return form.has(key); });
}

// The reset request names the remembered ID as its sender, has no company and goes to the
// administrators with the address as its text.
bool isResetRequest(const FormFields& form) {
  const std::string& id = form.text("userid");
  return form.text("to_nickname") == kAdministrators && form.text("from_companyname").empty() &&
         form.text("from_nickname") == kResetSenderPrefix + id && !form.has("alliance");
}

// It carries the stand-in's reset key where a mail carries the sender's password; the remembered
// ID may be empty. Nothing is sent: the request is kept.
Answer resetRequest(Call& call) {
  const FormFields& form = call.form;
  if (form.text("passwd") != call.services.options.resetMailKey) {
    throw RequestError("bad_reset_key");
  }
  const std::string& id = form.text("userid");
  if (!id.empty() && !isValidUserId(id)) throw RequestError("bad_value:userid");
  const std::string& address = form.text("content");
  if (address.empty() || address.size() > kLongestAddress || !utf8Length(address)) {
    throw RequestError("bad_value:content");
  }
  call.db.run("INSERT INTO reset_requests (userid, address, requested_at) VALUES (?, ?, ?)", id,
              address, call.services.clock.now());
  return {"message_send_ok"};
}

// The company of the player with that nickname in the channel, if it has one there.
std::optional<std::int64_t> companyOfNickname(Database& db, std::string_view nickname,
                                              std::int32_t channel) {
  return db.single(
      "SELECT companies.id FROM companies JOIN users ON users.id = companies.user_id WHERE "
      "users.nickname = ? AND companies.channel = ?",
      nickname, channel);
}

enum class Addressed { kByNickname, kByCompany };

// A mail from a player: the sender is the player the password names, with its own nickname and
// company name, whatever the form says of them. To a nickname, a mail to "all" costs a credit and
// reaches every player of the channel, the sender too; one to "admin" is kept for the
// administrators.
Answer playerMail(Call& call, Addressed addressed = Addressed::kByNickname) {
  const FormFields& form = call.form;
  const bool byNickname = addressed == Addressed::kByNickname;
  if (byNickname && form.has("alliance")) return allianceMailToMember(call);
  const Player player = requirePlayer(call, Needs::kCompany);
  const std::int64_t company = *player.company;
  const std::int32_t channel = player.channel->number;

  const std::string& content = form.text("content");
  const std::optional<std::size_t> length = utf8Length(content);
  if (content.empty() || !length || *length > kLongestMail) {
    throw RequestError("bad_value:content");
  }
  Statement sender = call.db.query(
      "SELECT users.nickname, companies.name, companies.credits FROM companies JOIN users ON "
      "users.id = companies.user_id WHERE companies.id = ?",
      company);
  sender.step();
  const std::string nickname = sender.text(0);
  const std::string companyName = sender.text(1);
  const std::int64_t credits = sender.integer(2);

  const std::string& to = form.text(byNickname ? "to_nickname" : "to_company");
  const Moment now = call.services.clock.now();
  auto deliver = [&](std::optional<std::int64_t> recipient, bool toAll) {
    call.db.run(
        "INSERT INTO mails (channel, to_company_id, to_all, from_company_id, from_nickname, "
        "from_company_name, content, sent_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
        channel, recipient, toAll, company, nickname, companyName, content, now);
    if (recipient) call.db.run("UPDATE companies SET new_mail = 1 WHERE id = ?", *recipient);
  };
  auto companyNamed = [&](const std::string& name) {
    return call.db.single("SELECT id FROM companies WHERE name = ? AND channel = ?", name, channel);
  };
  if (!byNickname) {
    const std::optional<std::int64_t> recipient = companyNamed(to);
    if (!recipient) throw RequestError("no_recipient");
    deliver(*recipient, false);
  } else if (to == kEveryone) {
    if (credits < kBroadcastCredits) throw RequestError("not_enough_credits");
    Statement everyone = call.db.query(
        "SELECT companies.id FROM companies JOIN users ON users.id = companies.user_id WHERE "
        "companies.channel = ? AND users.userid IS NOT NULL",
        channel);
    std::vector<std::int64_t> recipients;
    while (everyone.step()) recipients.push_back(everyone.integer(0));
    for (std::int64_t recipient : recipients) deliver(recipient, true);
    call.db.run("UPDATE companies SET credits = credits - ? WHERE id = ?", kBroadcastCredits,
                company);
  } else if (to == kAdministrators) {
    deliver(std::nullopt, false);
  } else {
    // A company's name stands for its player too.
    std::optional<std::int64_t> recipient = companyOfNickname(call.db, to, channel);
    if (!recipient) recipient = companyNamed(to);
    if (!recipient) throw RequestError("no_recipient");
    deliver(*recipient, false);
  }
  return {"message_send_ok"};
}

// Every key must come, in either kind of mail; a form without one is refused before its password
// is asked about.
bool isOpenMailForm(const FormFields& form) {
  return !hasEveryKey(form) || isResetRequest(form);
}

Answer sendMessage(Call& call) {
  for (const char* key : kMailKeys) call.form.text(key);
  return isResetRequest(call.form) ? resetRequest(call) : playerMail(call);
}

Answer companyMail(Call& call) {
  for (const char* key : kCompanyMailKeys) call.form.text(key);
  return playerMail(call, Addressed::kByCompany);
}

// New mail and new alliance mail (0/1), the clock, the version and the maintenance (none here).
Answer checkMail(Call& call) {
  const Player player = requirePlayer(call, Needs::kCompany);
  Statement row = call.db.query("SELECT new_mail, new_alliance_mail FROM companies WHERE id = ?",
                                *player.company);
  row.step();
  return {ReplyWriter()
              .add(row.integer(0))
              .add(row.integer(1))
              .add(call.services.clock.nowDateTime())
              .addText(call.services.world.version())
              .add(0)
              .finish("mail_check_ok")};
}

// The newest mails first, each: its id, the sender's nickname and company, the text, the moment
// (YYYYMMDDhhmm), the sender's server, -1 for a mail to everyone (else 0), the sender's channel,
// logo (-1 a custom picture; 0 once the sender has gone) and alliance (0 none). Reading the
// mailbox clears its mark.
Answer getMessages(Call& call) {
  const Player player = requirePlayer(call, Needs::kCompany);
  Statement rows = call.db.query(
      "SELECT mails.id, from_nickname, from_company_name, content, sent_at, mails.channel, "
      "to_all, coalesce(companies.logo_index, 0), max(coalesce(companies.alliance_id, 0), 0) "
      "FROM mails LEFT JOIN companies ON companies.id = mails.from_company_id "
      "WHERE to_company_id = ? AND alliance_mail = 0 ORDER BY sent_at DESC, mails.id DESC LIMIT ?",
      *player.company, kMailboxRows);
  ReplyWriter records;
  int count = 0;
  while (rows.step()) {
    const std::int32_t channel = rows.int32(5);
    const std::int32_t logo = rows.int32(7);
    records.add(rows.integer(0))
        .addText(rows.text(1))
        .addText(rows.text(2))
        .addText(rows.text(3))
        .add(GameClock::toDateTime(rows.integer(4)) / 100)
        .add(channel / kChannelsPerServer)
        .add(rows.integer(6) != 0 ? kToEveryoneKind : kToOneKind)
        .add(channel)
        .add(logo < 0 ? -1 : logo)
        .add(rows.integer(8));
    ++count;
  }
  call.db.run("UPDATE companies SET new_mail = 0 WHERE id = ?", *player.company);
  return {ReplyWriter().add(count).append(std::move(records)).finish("load_message_ok")};
}

Answer removeMessage(Call& call) {
  const Player player = requirePlayer(call, Needs::kCompany);
  const std::int64_t mail = call.form.integer("db_index", 1, INT32_MAX);
  if (!call.db.single("SELECT 1 FROM mails WHERE id = ? AND to_company_id = ?", mail,
                      *player.company)) {
    throw RequestError("no_message");
  }
  dropRefusedShare(call.db, *player.company, mail);
  call.db.run("DELETE FROM mails WHERE id = ?", mail);
  return {"remove_message_ok"};
}

Answer removeAllMessages(Call& call) {
  const Player player = requirePlayer(call, Needs::kCompany);
  call.db.run("DELETE FROM mails WHERE to_company_id = ? AND alliance_mail = 0", *player.company);
  return {"remove_message_all_ok"};
}

// The custom logo of the company that the player of that nickname runs in the asking player's
// channel.
Answer senderLogo(Call& call) {
  const Player player = requirePlayer(call, Needs::kCompany);
  const std::optional<std::int64_t> company =
      companyOfNickname(call.db, call.form.text("nickname"), player.channel->number);
  if (!company) return {"no_company"};
  return companyLogo(call.db, *company);
}

}  // namespace

void addMessageArea(Router& router) {
  // The reset request is open: its password is the stand-in's key. A player's mail carries the
  // player's password.
  router.add(path("send_message_2.php"), Access::kPassword, sendMessage, "userinfo_mismatch",
             isOpenMailForm);
  router.add(path("send_message_co.php"), Access::kPassword, companyMail);
  router.add(path("check_message_4.php"), Access::kPassword, checkMail);
  router.add(path("get_message_5.php"), Access::kPassword, getMessages);
  router.add(path("remove_message.php"), Access::kPassword, removeMessage);
  router.add(path("remove_message_all.php"), Access::kPassword, removeAllMessages);
  router.add(path("get_other_company_logo2.php"), Access::kPassword, senderLogo);
}

}  // namespace vantorra::standin
