/*
 * Turns the server's alliance replies into typed rows and writes them into the tables of Global.
 * Reading and applying are separate steps: a reader checks the whole layout first and gives
 * nothing when it is wrong, so Global is untouched until a complete list is handed to an apply
 * function. The readers cut a list to the table's size, and the apply functions rely on that, as
 * they do no bounds check themselves. The row for an entry comes from the alliance rules, not from
 * its place in the reply.
 */
#include "core/protocol/AllianceReplies.h"

#include <limits>
#include <span>

#include "core/protocol/Reply.h"
#include "core/protocol/ReplyReader.h"
#include "core/rules/AllianceRules.h"
#include "core/state/Capacities.h"
#include "core/state/Global.h"

namespace vantorra {
namespace {

// Must equal the number of reads in the loop of readAllianceList, since the surplus is skipped in
// steps of this size.
constexpr std::size_t kTokensPerAlliance = 11;
constexpr std::size_t kTokensPerMember = 8;

// The tokens before the status word, when it is the expected one.
std::optional<std::vector<std::string_view>> bodyOf(std::string_view reply, std::string_view ok) {
  std::vector<std::string_view> tokens = splitReply(reply);
  // A status word alone is refused as well, so the tokens handed back are never empty.
  if (tokens.size() < 2 || tokens.back() != ok) return std::nullopt;
  tokens.pop_back();
  return tokens;
}

}  // namespace

std::optional<std::vector<AllianceListRow>> readAllianceList(std::string_view reply) {
  const auto tokens = bodyOf(reply, kAllianceListOk);
  if (!tokens) return std::nullopt;
  ReplyReader in(*tokens);
  std::int32_t surplus = 0;
  // The count comes first and is split in two: what the table can take, and a surplus whose tokens
  // still follow in the reply.
  const std::int32_t count = in.countCutTo(kMaxAlliances, kTokensPerAlliance, surplus);
  std::vector<AllianceListRow> rows(static_cast<std::size_t>(count));
  for (AllianceListRow& row : rows) {
    AllianceRecord& a = row.record;
    // The reads follow the order of the tokens, so moving one of them shifts the fields after it.
    a.id = in.int32();
    row.name = std::string(in.text());
    a.logoIndex = in.int32();
    a.masterCompanyId = in.int32();
    row.masterName = std::string(in.text());
    a.memberCount = in.int32();
    a.passengers = in.int64();
    a.cargo = in.int64();
    a.option0 = in.int32();
    a.option1 = in.int32();
    a.option2 = in.int32();
  }
  // With 32 alliances and room for 30, the surplus is 2 and 22 tokens are passed over here.
  // Without this step the end-of-reply check below would find tokens left.
  in.skip(static_cast<std::size_t>(surplus) * kTokensPerAlliance);
  if (!in.finished()) return std::nullopt;
  return rows;
}

void applyAllianceList(Global& g, const std::vector<AllianceListRow>& rows) {
  std::vector<std::int32_t> counts;
  counts.reserve(rows.size());
  for (const AllianceListRow& row : rows) counts.push_back(row.record.memberCount);
  const std::vector<std::int32_t> at = allianceTableRows(counts);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // The record and its two names live in parallel tables and must go to the same row.
    const auto r = static_cast<std::size_t>(at[i]);
    g.alliances[r] = rows[i].record;
    g.allianceNames[r] = rows[i].name;
    g.allianceMasterNames[r] = rows[i].masterName;
  }
  g.allianceCount = static_cast<std::int32_t>(rows.size());
}

std::optional<AllianceMemberList> readAllianceMembers(std::string_view reply) {
  const auto tokens = bodyOf(reply, kAllianceMembersOk);
  if (!tokens) return std::nullopt;
  ReplyReader in(*tokens);
  std::int32_t surplus = 0;
  const std::int32_t count = in.countCutTo(kMaxAllianceMembers, kTokensPerMember, surplus);
  AllianceMemberList list;
  list.rows.resize(static_cast<std::size_t>(count));
  for (AllianceMemberRow& row : list.rows) {
    AllianceMember& m = row.member;
    m.companyId = in.int32();
    row.name = std::string(in.text());
    row.nickname = std::string(in.text());
    m.valueRank = in.int32();
    m.memberValue = in.int64();
    m.status = in.int32();
    m.passengers = in.int32();
    m.cargo = in.int32();
  }
  // The surplus has to be passed over before the route option is read, because that token stands
  // after the last member.
  in.skip(static_cast<std::size_t>(surplus) * kTokensPerMember);
  list.option0 = in.int32();
  if (!in.finished()) return std::nullopt;
  return list;
}

void applyAllianceMembers(Global& g, const AllianceMemberList& list, std::int32_t masterCompanyId) {
  std::vector<MemberPlace> places;
  for (const AllianceMemberRow& row : list.rows) {
    places.push_back({row.member.companyId, row.member.status});
  }
  const std::vector<std::int32_t> at = allianceMemberRows(places, masterCompanyId);
  for (std::size_t i = 0; i < list.rows.size(); ++i) {
    const auto r = static_cast<std::size_t>(at[i]);
    g.allianceMembers[r] = list.rows[i].member;
    g.allianceMemberNames[r] = list.rows[i].name;
    g.allianceMemberNicknames[r] = list.rows[i].nickname;
  }
  // Applicants are counted too, though they sit at the far end of the table, so this number is not
  // the index after the last filled row.
  g.allianceMemberCount = static_cast<std::int32_t>(list.rows.size());
}

std::optional<std::int32_t> readFoundedAlliance(std::string_view reply) {
  const auto tokens = bodyOf(reply, kAllianceFoundedOk);
  // Exactly one token may stand before the status word; extra ones make the reply unreadable.
  if (!tokens || tokens->size() != 1) return std::nullopt;
  ReplyReader in(*tokens);
  const std::int32_t id = in.int32Within(1, std::numeric_limits<std::int32_t>::max());
  if (!in.finished()) return std::nullopt;
  return id;
}

}  // namespace vantorra
