#include "company/AllianceMemberTable.h"

#include <algorithm>
#include <span>

#include "core/protocol/FormBody.h"
#include "core/protocol/Reply.h"
#include "core/protocol/ReplyReader.h"
#include "core/state/Global.h"

namespace vantorra {
namespace {

constexpr std::size_t kRowTokens = 8;
constexpr char kSuccess[] = "load_alliance_member_ok";

}  // namespace

std::optional<AllianceMemberTable> AllianceMemberTable::read(std::string_view reply,
                                                             std::int32_t masterCompanyId) {
  std::vector<std::string_view> tokens;
  splitReply(tokens, reply);
  if (tokens.size() < 3 || statusWord(tokens) != kSuccess) return std::nullopt;
  tokens.pop_back();
  ReplyReader read{std::span<const std::string_view>(tokens)};
  std::int32_t surplus = 0;
  const std::int32_t count = read.countCutTo(kMaxAllianceMembers, kRowTokens, surplus);
  if (!read.ok()) return std::nullopt;

  AllianceMemberTable table;
  table.rows.resize(count);
  std::size_t nextMember = 1;
  std::size_t nextApplicant = count - 1;
  bool masterPlaced = false;
  std::vector<Row> members;
  for (std::int32_t i = 0; i < count; ++i) {
    Row row;
    row.member.companyId = read.int32();
    row.company = std::string(read.text());
    row.nickname = std::string(read.text());
    row.member.valueRank = read.int32();
    row.member.memberValue = read.int64();
    row.member.status = read.int32();
    row.member.passengers = read.int32();
    row.member.cargo = read.int32();
    if (row.member.status < 0) {
      table.rows[nextApplicant--] = std::move(row);
    } else if (!masterPlaced && row.member.companyId == masterCompanyId) {
      table.rows[0] = std::move(row);
      masterPlaced = true;
    } else {
      members.push_back(std::move(row));
    }
  }
  // Without its master listed the table starts with the first member.
  if (!masterPlaced) nextMember = 0;
  for (Row& row : members) table.rows[nextMember++] = std::move(row);
  read.skip(static_cast<std::size_t>(surplus) * kRowTokens);
  table.option0 = read.int32();
  if (!read.finished()) return std::nullopt;
  return table;
}

void AllianceMemberTable::store(Global& global) const {
  global.allianceMemberCount = static_cast<std::int32_t>(rows.size());
  for (std::size_t i = 0; i < kMaxAllianceMembers; ++i) {
    const Row blank;
    const Row& row = i < rows.size() ? rows[i] : blank;
    global.allianceMembers[i] = row.member;
    global.allianceMemberNames[i] = row.company;
    global.allianceMemberNicknames[i] = row.nickname;
  }
}

Request allianceMemberRequest(const Global& global, std::int32_t allianceId, std::int32_t tag) {
  return Request{.path = "RU_Dodove/alliance/get_alliance_member.php",
                 .body = FormBody::login(global).add("id", allianceId),
                 .tag = tag};
}

int applicantRow(const Global& global, std::string_view companyName) {
  const int count =
      std::clamp(global.allianceMemberCount, 0, static_cast<int>(kMaxAllianceMembers));
  for (int i = 0; i < count; ++i) {
    if (global.allianceMembers[i].status < 0 && global.allianceMemberNames[i] == companyName) {
      return i;
    }
  }
  return -1;
}

void removeAllianceMemberRow(Global& global, int row) {
  const int count =
      std::clamp(global.allianceMemberCount, 0, static_cast<int>(kMaxAllianceMembers));
  if (row < 0 || row >= count) return;
  for (int i = row; i + 1 < count; ++i) {
    global.allianceMembers[i] = global.allianceMembers[i + 1];
    global.allianceMemberNames[i] = std::move(global.allianceMemberNames[i + 1]);
    global.allianceMemberNicknames[i] = std::move(global.allianceMemberNicknames[i + 1]);
  }
  global.allianceMembers[count - 1] = AllianceMember{};
  global.allianceMemberNames[count - 1].clear();
  global.allianceMemberNicknames[count - 1].clear();
  global.allianceMemberCount = count - 1;
}

Request applicationAnswerRequest(const Global& global, int row, bool approve, std::int32_t tag) {
  const AllianceMember& applicant = global.allianceMembers[row];
  return Request{.path = "RU_Dodove/alliance/approve_alliance_new_member.php",
                 .body = FormBody::login(global)
                             .add("alliance_id", global.myAllianceId)
                             .add("member_idx", applicant.companyId)
                             .add("member_passenger", applicant.passengers)
                             .add("member_tonnage", applicant.cargo)
                             .add("approve", approve ? 1 : 0),
                 .tag = tag};
}

}  // namespace vantorra
