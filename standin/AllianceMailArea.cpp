// The alliance mailbox: the alliance mail of a member, its removal (one mail goes through the
// message area's removal), messages to one member or to every member, and the master's answer to
// an application. The control founds an alliance
// and applies to one, for games whose alliance screens are not there yet.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "standin/AllianceMail.h"
#include "standin/Areas.h"
#include "standin/Database.h"
#include "standin/Players.h"
#include "standin/ReplyWriter.h"
#include "standin/RequestError.h"
#include "standin/Validation.h"

namespace vantorra::standin {

namespace {

std::string path(const char* script) {
  return std::string(kPathPrefix) + "alliance/" + script;
}
std::string controlPath(const char* name) {
  return std::string(kControlPrefix) + name;
}

// The game's compose box takes this many characters.
constexpr std::size_t kLongestMail = 210;
constexpr int kMailboxRows = 60;
constexpr std::int64_t kMostMembers = 12;
constexpr std::int64_t kFoundingCredits = 30;
constexpr std::int64_t kApplicationCredits = 10;
constexpr std::int32_t kAllianceLogos = 32;
constexpr std::int32_t kMessageKind = 1;
constexpr std::int32_t kApplicationKind = 5;
constexpr int kToEveryMember = -1;
constexpr char kOperators[] = "admin";
constexpr char kNotTheMaster[] = "aliance_id_mismatch";

// The alliance a company belongs to as a member or master, if any.
std::optional<std::int64_t> allianceOf(Database& db, std::int64_t company) {
  const std::int64_t id = db.count("SELECT alliance_id FROM companies WHERE id = ?", company);
  if (id > 0) return id;
  return std::nullopt;
}

const std::string& mailText(const FormFields& form) {
  const std::string& content = form.text("content");
  const std::optional<std::size_t> length = utf8Length(content);
  if (content.empty() || !length || *length > kLongestMail) {
    throw RequestError("bad_value:content");
  }
  return content;
}

struct Sender {
  std::int32_t channel = 0;
  std::string nickname;
  std::string company;
};

Sender senderOf(Database& db, std::int64_t company) {
  Statement row = db.query(
      "SELECT companies.channel, users.nickname, companies.name FROM companies JOIN users ON "
      "users.id = companies.user_id WHERE companies.id = ?",
      company);
  row.step();
  return {row.int32(0), row.text(1), row.text(2)};
}

// One copy for the recipient, whose mailbox is marked unless the mail is the sender's own copy.
void deliver(Database& db, std::int64_t from, std::int64_t to, const std::string& content,
             bool toAll, std::int32_t kind, Moment now, std::int64_t route = 0) {
  const Sender sender = senderOf(db, from);
  db.run(
      "INSERT INTO mails (channel, to_company_id, to_all, from_company_id, from_nickname, "
      "from_company_name, content, sent_at, alliance_mail, kind, route_id) VALUES (?, ?, ?, ?, "
      "?, ?, ?, ?, 1, ?, ?)",
      sender.channel, to, toAll, from, sender.nickname, sender.company, content, now, kind, route);
  if (to != from) db.run("UPDATE companies SET new_alliance_mail = 1 WHERE id = ?", to);
}

// The newest first, each: its id, the sender's nickname and company, the text, the moment
// (YYYYMMDDhhmm), the channel, the sender's logo (-1 a custom picture; 0 once the sender has
// gone) and alliance (0 none), the kind and the route (-1 for a message to every member). The
// operators see the sender's company id before each. Reading the mailbox clears its mark.
Answer getMessages(Call& call) {
  const Player player = requirePlayer(call, Needs::kCompany);
  const bool operators = call.form.text("userid") == kOperators;
  Statement rows = call.db.query(
      "SELECT mails.id, from_nickname, from_company_name, content, sent_at, mails.channel, "
      "coalesce(companies.logo_index, 0), max(coalesce(companies.alliance_id, 0), 0), kind, "
      "CASE WHEN to_all <> 0 THEN ? ELSE route_id END, coalesce(from_company_id, 0) "
      "FROM mails LEFT JOIN companies ON companies.id = mails.from_company_id "
      "WHERE to_company_id = ? AND alliance_mail = 1 ORDER BY sent_at DESC, mails.id DESC LIMIT ?",
      kToEveryMember, *player.company, kMailboxRows);
  ReplyWriter records;
  int count = 0;
  while (rows.step()) {
    if (operators) records.add(rows.integer(10));
    const std::int32_t logo = rows.int32(6);
    records.add(rows.integer(0))
        .addText(rows.text(1))
        .addText(rows.text(2))
        .addText(rows.text(3))
        .add(GameClock::toDateTime(rows.integer(4)) / 100)
        .add(rows.integer(5))
        .add(logo < 0 ? -1 : logo)
        .add(rows.integer(7))
        .add(rows.integer(8))
        .add(rows.integer(9));
    ++count;
  }
  call.db.run("UPDATE companies SET new_alliance_mail = 0 WHERE id = ?", *player.company);
  return {ReplyWriter().add(count).append(std::move(records)).finish("load_message_ok")};
}

// Only the messages: the requests and answers wait for their buttons.
Answer removeAllMessages(Call& call) {
  const Player player = requirePlayer(call, Needs::kCompany);
  call.db.run("DELETE FROM mails WHERE to_company_id = ? AND alliance_mail = 1 AND kind = ?",
              *player.company, kMessageKind);
  return {"remove_message_all_ok"};
}

// Every member and the master, the sender's own copy included; applicants are not members yet.
Answer mailToMembers(Call& call) {
  const Player player = requirePlayer(call, Needs::kCompany);
  const std::int64_t company = *player.company;
  const std::int64_t named = call.form.integer("to_alliance_id", INT32_MIN, INT32_MAX);
  call.form.text("from_nickname");
  call.form.text("from_companyname");
  const std::string& content = mailText(call.form);
  const std::optional<std::int64_t> alliance = allianceOf(call.db, company);
  if (!alliance || *alliance != named) throw RequestError(kNotTheMaster);
  Statement rows =
      call.db.query("SELECT id FROM companies WHERE alliance_id = ? ORDER BY id", *alliance);
  std::vector<std::int64_t> members;
  while (rows.step()) members.push_back(rows.integer(0));
  const Moment now = call.services.clock.now();
  for (std::int64_t member : members) {
    deliver(call.db, company, member, content, true, kMessageKind, now);
  }
  return {"message_send_ok"};
}

// The master's answer: an approved applicant becomes a member while the alliance has room; a
// rejected one has its application's credits back, as a withdrawal would.
Answer answerApplication(Call& call) {
  const Player player = requirePlayer(call, Needs::kCompany);
  const std::int64_t alliance = call.form.integer("alliance_id", INT32_MIN, INT32_MAX);
  const std::int64_t applicant = call.form.integer("member_idx", INT32_MIN, INT32_MAX);
  call.form.integer("member_passenger", INT32_MIN, INT32_MAX);
  call.form.integer("member_tonnage", INT32_MIN, INT32_MAX);
  const bool approve = call.form.integer("approve", 0, 1) == 1;
  const std::optional<std::int64_t> master =
      call.db.single("SELECT master_company_id FROM alliances WHERE id = ? AND channel = ?",
                     alliance, player.channel->number);
  if (!master || *master != *player.company || allianceOf(call.db, *master) != alliance) {
    throw RequestError(kNotTheMaster);
  }
  if (!call.db.single("SELECT 1 FROM companies WHERE id = ? AND alliance_id = ?", applicant,
                      -alliance)) {
    throw RequestError("no_applicant");
  }
  if (approve) {
    if (call.db.count("SELECT count(*) FROM companies WHERE alliance_id = ?", alliance) >=
        kMostMembers) {
      throw RequestError("alliance_full");
    }
    call.db.run("UPDATE companies SET alliance_id = ? WHERE id = ?", alliance, applicant);
  } else {
    call.db.run("UPDATE companies SET alliance_id = 0, credits = credits + ? WHERE id = ?",
                kApplicationCredits, applicant);
  }
  return {"approve_alliance_new_member_ok"};
}

// --- the control ------------------------------------------------------------------------------

// The company of the current game of the player with the user id.
std::int64_t controlledCompany(const Call& call) {
  const auto user =
      call.db.single("SELECT id FROM users WHERE userid = ?", call.form.text("userid"));
  if (!user) throw RequestError("userinfo_mismatch");
  const Player player = findPlayer(call.db, *user, kCurrentGame);
  if (!player.company) throw RequestError("no_company");
  return *player.company;
}

void spendCredits(Database& db, std::int64_t company, std::int64_t credits) {
  if (db.count("SELECT credits FROM companies WHERE id = ?", company) < credits) {
    throw RequestError("not_enough_credits");
  }
  db.run("UPDATE companies SET credits = credits - ? WHERE id = ?", credits, company);
}

void requireNoAlliance(Database& db, std::int64_t company) {
  if (db.count("SELECT alliance_id FROM companies WHERE id = ?", company) != 0) {
    throw RequestError("in_alliance");
  }
}

// A new alliance with the company as its master, for the founding's credits.
Answer foundAlliance(Call& call) {
  const std::int64_t company = controlledCompany(call);
  const std::string& name = call.form.text("name");
  const std::int32_t logo = call.form.int32("logo", 0, kAllianceLogos - 1);
  if (name.empty() || !utf8Length(name)) throw RequestError("bad_value:name");
  requireNoAlliance(call.db, company);
  const Sender master = senderOf(call.db, company);
  if (call.db.single("SELECT 1 FROM alliances WHERE channel = ? AND name = ?", master.channel,
                     name)) {
    throw RequestError("alliance_name_taken");
  }
  spendCredits(call.db, company, kFoundingCredits);
  const std::int64_t turn =
      call.db.count("SELECT current_turn FROM channels WHERE number = ?", master.channel);
  call.db.run(
      "INSERT INTO alliances (channel, name, logo_index, master_company_id, founded_turn) VALUES "
      "(?, ?, ?, ?, ?)",
      master.channel, name, logo, company, turn);
  const std::int64_t alliance = call.db.count("SELECT last_insert_rowid()");
  call.db.run("UPDATE companies SET alliance_id = ? WHERE id = ?", alliance, company);
  return {ReplyWriter().add(alliance).finish("alliance_found_ok")};
}

// The company's application to an alliance of its channel, for the application's credits.
Answer applyToAlliance(Call& call) {
  const std::int64_t company = controlledCompany(call);
  const std::int64_t alliance = call.form.integer("alliance_id", 1, INT32_MAX);
  requireNoAlliance(call.db, company);
  if (!call.db.single("SELECT 1 FROM alliances WHERE id = ? AND channel = ?", alliance,
                      senderOf(call.db, company).channel)) {
    throw RequestError("no_alliance");
  }
  spendCredits(call.db, company, kApplicationCredits);
  call.db.run("UPDATE companies SET alliance_id = ? WHERE id = ?", -alliance, company);
  mailApplication(call.db, company, alliance, call.services.clock.now());
  return {"alliance_apply_ok"};
}

}  // namespace

Answer allianceMailToMember(Call& call) {
  const Player player = requirePlayer(call, Needs::kCompany);
  const std::int64_t company = *player.company;
  const std::string& content = mailText(call.form);
  const std::optional<std::int64_t> alliance = allianceOf(call.db, company);
  if (!alliance) throw RequestError(kNotTheMaster);
  const std::optional<std::int64_t> recipient = call.db.single(
      "SELECT companies.id FROM companies JOIN users ON users.id = companies.user_id WHERE "
      "users.nickname = ? AND companies.channel = ? AND companies.alliance_id = ?",
      call.form.text("to_nickname"), player.channel->number, *alliance);
  if (!recipient) throw RequestError("no_recipient");
  deliver(call.db, company, *recipient, content, false, kMessageKind, call.services.clock.now());
  return {"message_send_ok"};
}

void mailApplication(Database& db, std::int64_t applicant, std::int64_t alliance, Moment now) {
  Statement row = db.query("SELECT master_company_id, name FROM alliances WHERE id = ?", alliance);
  if (!row.step()) return;
  const std::int64_t master = row.integer(0);
  const std::string name = row.text(1);
  const Sender sender = senderOf(db, applicant);
  deliver(db, applicant, master, sender.company + " applies to join " + name + ".", false,
          kApplicationKind, now);
}

void mailCodeShare(Database& db, std::int64_t from, std::int64_t to, const std::string& content,
                   std::int32_t kind, std::int64_t route, Moment now) {
  deliver(db, from, to, content, false, kind, now, route);
}

void addAllianceMailArea(Router& router) {
  router.add(path("get_message_alliance.php"), Access::kPassword, getMessages);
  router.add(path("remove_message_alliance_all.php"), Access::kPassword, removeAllMessages);
  router.add(path("send_message_alliance.php"), Access::kPassword, mailToMembers);
  router.add(path("approve_alliance_new_member.php"), Access::kPassword, answerApplication);
  router.add(controlPath("alliance_found"), Access::kOpen, foundAlliance);
  router.add(controlPath("alliance_apply"), Access::kOpen, applyToAlliance);
}

}  // namespace vantorra::standin
