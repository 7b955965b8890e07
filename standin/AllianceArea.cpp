// The alliance area: the channel's alliances and their members, founding one, applying to one and
// withdrawing, closing one and changing its route option. A company applying to alliance a holds
// -a and counts among its members until the master answers. The credits move as the game's
// screens move them.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "core/rules/AllianceRules.h"
#include "core/rules/EntryRules.h"
#include "core/state/Capacities.h"
#include "standin/AllianceMail.h"
#include "standin/Areas.h"
#include "standin/CountedRows.h"
#include "standin/Database.h"
#include "standin/Economy.h"
#include "standin/FormFields.h"
#include "standin/Happenings.h"
#include "standin/Players.h"
#include "standin/Rankings.h"
#include "standin/ReplyWriter.h"
#include "standin/RequestError.h"
#include "standin/Router.h"

namespace vantorra::standin {

namespace {

// Logo indices run from 0 to 31; startAlliance accepts nothing outside that range.
constexpr std::int32_t kLogoCount = 32;
// Founding is refused while the channel's turn is 59 or lower and opens on turn 60 itself.
constexpr std::int32_t kFirstAllianceTurn = 60;  // January 1965
// Thrown as it stands when a name is in use, a whole sentence where the other refusals are short
// codes.
constexpr char kNameTaken[] =
    "Sorry. The alliance name is already used by another users. Please try another one.";

// Builds the route of an alliance script: "start_alliance.php" becomes
// "/RU_Dodove/alliance/start_alliance.php".
std::string path(const char* script) {
  return std::string(kPathPrefix) + "alliance/" + script;
}

// The company's place by value in its channel, economy::kNewEntry without one.
std::int32_t valueRank(Database& db, std::int32_t channel, std::int64_t company) {
  // The first of the ranking lists is the one by value. The rank is read from the matching entry,
  // not taken from its position in the list.
  const RankingLists lists = rankings(db, channel);
  for (const Ranked& r : lists[0]) {
    if (r.company == company) return r.rank;
  }
  return economy::kNewEntry;
}

// What the checks need to know of a company before any credits move. An alliance of 0 means none,
// 7 a member or the master of alliance 7, and -7 an applicant to it.
struct Standing {
  std::int64_t alliance = 0;  // as the company holds it: negative while applying
  std::int64_t credits = 0;
};

// Expects the id of an existing company, since the result of the step is not looked at; the
// callers pass the company that requirePlayer found.
Standing standingOf(Database& db, std::int64_t company) {
  Statement row = db.query("SELECT alliance_id, credits FROM companies WHERE id = ?", company);
  row.step();
  return {row.integer(0), row.integer(1)};
}

// The alliance of the player's channel, or "no_alliance".
struct Alliance {
  std::int64_t id = 0;
  std::int64_t master = 0;
  // The first turn on which the options may be changed again; 0 from the founding until the first
  // change.
  std::int32_t option1 = 0;
};

// The channel is part of the lookup, so an id from another channel is refused just like one that
// does not exist. The id must be the positive one: callers holding an applicant's negative id
// strip the sign first.
Alliance allianceIn(Database& db, std::int32_t channel, std::int64_t id) {
  Statement row =
      db.query("SELECT id, master_company_id, option1 FROM alliances WHERE id = ? AND channel = ?",
               id, channel);
  if (!row.step()) throw RequestError("no_alliance");
  return {row.integer(0), row.integer(1), row.int32(2)};
}

// Members and applicants, as the member lists and the alliance tables count them.
std::int64_t companiesListed(Database& db, std::int64_t alliance) {
  // For alliance 7 this counts the companies holding 7 or -7. The master holds the positive id
  // too, so an alliance with nobody else in it counts 1.
  return db.count("SELECT count(*) FROM companies WHERE alliance_id IN (?, ?)", alliance,
                  -alliance);
}

// The company count of each alliance includes applicants, while the passenger and cargo sums take
// in full members only, so an application raises the first figure and leaves the other two alone.
// The left join keeps an alliance in the list, with an empty master name, if its master's company
// row is missing.
Answer allianceList(Call& call) {
  const Player player = requirePlayer(call, Needs::kCompany);
  ReplyWriter reply;
  addCounted(reply,
             call.db.query(
                 "SELECT a.id, a.name, a.logo_index, a.master_company_id, "
                 "coalesce(m.name, ''), "
                 "(SELECT count(*) FROM companies c WHERE c.alliance_id IN (a.id, -a.id)), "
                 "(SELECT coalesce(sum(c.passengers), 0) FROM companies c "
                 "WHERE c.alliance_id = a.id), "
                 "(SELECT coalesce(sum(c.cargo), 0) FROM companies c WHERE c.alliance_id = a.id), "
                 "a.option0, a.option1, a.option2 FROM alliances a "
                 "LEFT JOIN companies m ON m.id = a.master_company_id "
                 "WHERE a.channel = ? ORDER BY a.id LIMIT ?",
                 player.channel->number, kMaxAlliances),
             [](ReplyWriter& out, Statement& row) {
               out.add(row.integer(0)).addText(row.text(1)).add(row.integer(2));
               out.add(row.integer(3)).addText(row.text(4));
               // Columns 5 to 10 are all whole numbers: the company count, the two sums and the
               // three options, sent in the order of the select.
               for (int column = 5; column < 11; ++column) out.add(row.integer(column));
             });
  return {reply.finish("load_alliance_list_ok")};
}

// An applicant asks with its negative id; it sees the alliance it applied to.
Answer allianceMembers(Call& call) {
  const Player player = requirePlayer(call, Needs::kCompany);
  const std::int32_t channel = player.channel->number;
  // An applicant's -7 becomes 7 here. The bounds on the form value also keep it far from the
  // lowest 64-bit integer, whose absolute value cannot be represented.
  const std::int64_t id = std::llabs(call.form.integer("id", -(1LL << 40), 1LL << 40));
  const Alliance alliance = allianceIn(call.db, channel, id);
  // Fetched once and searched for each row by rankOf; calling valueRank per member would build the
  // rankings anew every time.
  const RankingLists lists = rankings(call.db, channel);
  auto rankOf = [&](std::int64_t company) {
    auto it = std::find_if(lists[0].begin(), lists[0].end(),
                           [&](const Ranked& r) { return r.company == company; });
    return it == lists[0].end() ? economy::kNewEntry : it->rank;
  };
  ReplyWriter reply;
  addCounted(
      reply,
      call.db.query("SELECT c.id, c.name, u.nickname, c.value, c.alliance_id > 0, "
                    "c.passengers, c.cargo FROM companies c JOIN users u ON u.id = c.user_id "
                    "WHERE c.alliance_id IN (?, ?) ORDER BY c.id LIMIT ?",
                    alliance.id, -alliance.id, kMaxAllianceMembers),
      [&](ReplyWriter& out, Statement& row) {
        out.add(row.integer(0)).addText(row.text(1)).addText(row.text(2));
        out.add(rankOf(row.integer(0))).add(row.integer(3));
        // The query turns the sign of the held id into a flag: 1 goes out for a member or the
        // master, -1 for an applicant.
        out.add(row.integer(4) != 0 ? 1 : -1).add(row.integer(5)).add(row.integer(6));
      });
  // The alliance's own option0 follows after the member rows, once for the whole reply.
  reply.add(call.db.count("SELECT option0 FROM alliances WHERE id = ?", alliance.id));
  return {reply.finish("load_alliance_member_ok")};
}

// Every check comes before the first write, so a refused founding leaves no alliance behind and
// takes no credits. The order of the checks decides which error a player sees when several apply.
Answer startAlliance(Call& call) {
  const Player player = requirePlayer(call, Needs::kHub);
  const Channel& channel = *player.channel;
  const std::int64_t company = *player.company;
  const std::string& name = call.form.text("alliance_name");
  const std::int32_t logo = call.form.int32("logo_idx", 0, kLogoCount - 1);
  const std::int32_t option0 = call.form.int32("option0", 0, 1);
  const std::int32_t option2 = call.form.int32("option2", 0, 1);
  // Read from the form but not kept: the insert below writes 0 for option1, because that column
  // holds a turn and not a choice.
  call.form.int32("option1", 0, 1);
  const std::size_t length = getStrlenUTF8(name);
  // Both length limits are themselves allowed.
  if (length < kAllianceNameMin || length > kAllianceNameMax || !checkValidString2(name))
    throw RequestError("bad_value:alliance_name");
  if (channel.currentTurn < kFirstAllianceTurn) throw RequestError("alliance_not_yet");
  const Standing standing = standingOf(call.db, company);
  // Anything but 0 refuses, so a company with an open application must withdraw it before
  // founding.
  if (standing.alliance != 0) throw RequestError("already_in_alliance");
  // A company ranked exactly at the limit may still found.
  if (valueRank(call.db, channel.number, company) > kAllianceFounderRankLimit)
    throw RequestError("rank_too_low");
  if (standing.credits < kAllianceFoundingCredits) throw RequestError("not_enough_credits");
  if (call.db.count("SELECT count(*) FROM alliances WHERE channel = ?", channel.number) >=
      static_cast<std::int64_t>(kMaxAlliances))
    throw RequestError("too_many_alliances");
  // A logo is taken only within its channel; the same index may be in use in another one. The name
  // check below works the same way.
  if (call.db.count("SELECT count(*) FROM alliances WHERE channel = ? AND logo_index = ?",
                    channel.number, logo) > 0)
    throw RequestError("logo_in_use");
  if (call.db.count("SELECT count(*) FROM alliances WHERE channel = ? AND name = ?", channel.number,
                    name) > 0)
    throw RequestError(kNameTaken);
  // The literal 0 is option1, which leaves the options free to be changed from the first turn on.
  call.db.run(
      "INSERT INTO alliances (channel, name, logo_index, master_company_id, option0, option1, "
      "option2, founded_turn) VALUES (?, ?, ?, ?, ?, 0, ?, ?)",
      channel.number, name, logo, company, option0, option2, channel.currentTurn);
  // Must be read before the news row is inserted, as that insert would replace the last id with
  // its own.
  const std::int64_t id = call.db.lastInsertId();
  // The positive id makes the founder a full member at once, and the price is taken in the same
  // statement.
  call.db.run("UPDATE companies SET alliance_id = ?, credits = credits - ? WHERE id = ?", id,
              kAllianceFoundingCredits, company);
  call.db.run("INSERT INTO news (channel, kind, subject, turn) VALUES (?, ?, ?, ?)", channel.number,
              news::kNewAlliance, id, channel.currentTurn);
  return {ReplyWriter().add(id).finish("start_alliance_ok")};
}

// Turns a company without an alliance into an applicant. It takes the alliance's positive id, and
// writes only after all refusals are ruled out; joinAlliance sends the master's mail afterwards.
void apply(Call& call, const Player& player, std::int64_t allianceId) {
  const std::int64_t company = *player.company;
  const Standing standing = standingOf(call.db, company);
  if (standing.alliance != 0) throw RequestError("already_in_alliance");
  const Alliance alliance = allianceIn(call.db, player.channel->number, allianceId);
  // Open applications take up places as well, so an alliance can be full for new applicants before
  // it has that many members.
  if (companiesListed(call.db, alliance.id) >= kMaxAllianceSize)
    throw RequestError("alliance_full");
  // The top ten may found an alliance but not join one.
  if (valueRank(call.db, player.channel->number, company) <= kAllianceJoinRankLimit)
    throw RequestError("top10_cannot_join");
  if (standing.credits < kAllianceApplicationCredits) throw RequestError("not_enough_credits");
  // The minus sign is what marks the company as an applicant; the answer to the application later
  // flips it or sets it to 0.
  call.db.run("UPDATE companies SET alliance_id = ?, credits = credits - ? WHERE id = ?",
              -alliance.id, kAllianceApplicationCredits, company);
}

// The id comes as the player holds it: negative for an applicant.
void withdraw(Call& call, const Player& player, std::int64_t held) {
  const std::int64_t company = *player.company;
  const Standing standing = standingOf(call.db, company);
  // The sign has to match too: a company holding -7 that sends 7 is refused. The test for 0 is
  // needed because a company without an alliance could otherwise send 0 and match.
  if (standing.alliance == 0 || standing.alliance != held) throw RequestError("not_in_alliance");
  const Alliance alliance = allianceIn(call.db, player.channel->number, std::llabs(held));
  // A master's way out is closeAlliance, which also removes the alliance row.
  if (alliance.master == company) throw RequestError("master_cannot_withdraw");
  // The count is taken before the company is released, so it still includes the one leaving. The
  // sign of the held id tells the refund rule whether this is an applicant or a member.
  const std::int32_t refund = allianceWithdrawalRefund(
      static_cast<std::int32_t>(companiesListed(call.db, alliance.id)), held < 0);
  call.db.run("UPDATE companies SET alliance_id = 0, credits = credits + ? WHERE id = ?", refund,
              company);
}

// One path for both directions: join 1 applies and join 0 withdraws. The sign of alliance_id means
// different things in each, so it is checked per branch.
Answer joinAlliance(Call& call) {
  const Player player = requirePlayer(call, Needs::kHub);
  const std::int64_t id = call.form.integer("alliance_id", -(1LL << 40), 1LL << 40);
  if (call.form.int32("join", 0, 1) == 1) {
    // An application names the alliance by its plain id; the negative form exists only as
    // something a company already holds.
    if (id <= 0) throw RequestError("bad_value:alliance_id");
    apply(call, player, id);
    // The master's mailbox holds the application until it is answered.
    mailApplication(call.db, *player.company, id, call.services.clock.now());
  } else {
    withdraw(call, player, id);
  }
  return {"join_alliance_ok"};
}

// Only the master, and only while no other company is listed.
Answer closeAlliance(Call& call) {
  const Player player = requirePlayer(call, Needs::kCompany);
  const std::int64_t company = *player.company;
  const std::int64_t id = call.form.integer("alliance_id", 1, 1LL << 40);
  const Alliance alliance = allianceIn(call.db, player.channel->number, id);
  // Both sides must agree: the alliance names this company as master, and the company holds the
  // alliance's positive id.
  if (alliance.master != company || standingOf(call.db, company).alliance != id)
    throw RequestError("not_master");
  // The master counts as 1, so anything above that is another company. An unanswered application
  // is enough to keep the alliance open.
  if (companiesListed(call.db, id) > 1) throw RequestError("alliance_has_members");
  // The full founding price goes back to the master, who is released before the alliance row is
  // deleted.
  call.db.run("UPDATE companies SET alliance_id = 0, credits = credits + ? WHERE id = ?",
              kAllianceFoundingCredits, company);
  call.db.run("DELETE FROM alliances WHERE id = ?", id);
  return {"close_alliance_ok"};
}

// The option stays as it is for five years after a change; option1 keeps the turn it frees.
Answer setAllianceOption(Call& call) {
  const Player player = requirePlayer(call, Needs::kCompany);
  const std::int64_t company = *player.company;
  const std::int32_t option0 = call.form.int32("option0", 0, 1);
  call.form.int32("option1", 0, 1);
  const std::int32_t option2 = call.form.int32("option2", 0, 1);
  // The form carries no alliance id; the alliance is the one the company holds. Both 0 and an
  // applicant's negative id are turned away as not_master.
  const std::int64_t held = standingOf(call.db, company).alliance;
  if (held <= 0) throw RequestError("not_master");
  const Alliance alliance = allianceIn(call.db, player.channel->number, held);
  if (alliance.master != company) throw RequestError("not_master");
  const std::int32_t turn = player.channel->currentTurn;
  // The turn stored in option1 is itself free again; only earlier turns are locked.
  if (turn < alliance.option1) throw RequestError("option_locked");
  // The lock starts anew with every accepted request, even when option0 and option2 keep their
  // values.
  call.db.run("UPDATE alliances SET option0 = ?, option1 = ?, option2 = ? WHERE id = ?", option0,
              turn + kAllianceOptionLockTurns, option2, alliance.id);
  return {"set_alliance_option_ok"};
}

// The master's answer to an application, until the alliance mailbox gives it: the company of
// `userid` in `channel` becomes a member (approve 1) or leaves the list (approve 0).
Answer answerApplication(Call& call) {
  const std::string& userid = call.form.text("userid");
  const std::int32_t channel = call.form.int32("channel", 0, 1 << 30);
  const bool approve = call.form.int32("approve", 0, 1) == 1;
  Statement row = call.db.query(
      "SELECT c.id, c.alliance_id FROM companies c JOIN users u ON u.id = c.user_id "
      "WHERE u.userid = ? AND c.channel = ?",
      userid, channel);
  // The missing row is tested first, so no column is read without one. A value of 0 or above means
  // no application: the company is either in no alliance or already a member.
  if (!row.step() || row.integer(1) >= 0) throw RequestError("no_application");
  const std::int64_t company = row.integer(0);
  // The application itself says which alliance is meant: a held -7 gives 7, which approval stores
  // as membership.
  const std::int64_t alliance = -row.integer(1);
  call.db.run("UPDATE companies SET alliance_id = ? WHERE id = ?", approve ? alliance : 0, company);
  return {"answer_application_ok"};
}

}  // namespace

// The handlers are local to this file and are reached only through the paths added here. The last
// one sits under the control prefix, not among the game's alliance scripts.
void addAllianceArea(Router& router) {
  router.add(path("get_alliance_list.php"), Access::kPassword, allianceList);
  router.add(path("get_alliance_member.php"), Access::kPassword, allianceMembers);
  router.add(path("start_alliance.php"), Access::kPassword, startAlliance);
  router.add(path("join_alliance_2.php"), Access::kPassword, joinAlliance);
  router.add(path("close_alliance.php"), Access::kPassword, closeAlliance);
  router.add(path("set_alliance_option_2.php"), Access::kPassword, setAllianceOption);
  router.add(std::string(kControlPrefix) + "answer_application", Access::kOpen, answerApplication);
}

}  // namespace vantorra::standin
