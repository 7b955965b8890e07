/*
 * Builds the numbered download requests and hands each reply to the reader for its tag.
 * applyUserData checks the status word, gives the handler the payload without it, and turns the
 * handler's answer into a UserDataOutcome. The handlers share one contract: true means Global was
 * written, false means it was not.
 */
#include "core/protocol/UserData.h"

#include <vector>

#include "core/protocol/Reply.h"
#include "core/protocol/UserDataReplies.h"
#include "core/state/Global.h"

namespace vantorra {

std::string userDataPath(std::int32_t tag) {
  // The script's number is the tag less 100, and the ending varies by tag: 101 gives
  // load_user_data1_10.php, 102 gives load_user_data2.php.
  const std::int32_t number = tag - 100;
  switch (tag) {
    case 101:
    case 106:
      return "RU_Dodove/login/load_user_data" + std::to_string(number) + "_10.php";
    case 104:
    case 107:
      return "RU_Dodove/login/load_user_data" + std::to_string(number) + "_2.php";
    case 105:
      return "RU_Dodove/login/load_user_data" + std::to_string(number) + "_6.php";
    default:
      return "RU_Dodove/login/load_user_data" + std::to_string(number) + ".php";
  }
}

FormBody userDataBody(const Global& global) {
  return FormBody::login(global)
      .add("pre_ch", global.preChannel)
      .add("language", global.language)
      .add("craft", 1)
      .add("class", global.clientClass);
}

Request userDataRequest(const Global& global, std::int32_t tag) {
  return {.path = userDataPath(tag), .body = userDataBody(global), .tag = tag};
}

float userDataProgress(std::int32_t tag) {
  // The first request is a special case, as the formula would give 0.125 for it; 103 gives 0.375
  // and 107 gives 0.875.
  return tag <= kFirstUserDataTag ? 0.0f : static_cast<float>(tag - 100) * 0.125f;
}

UserDataOutcome applyUserData(Global& global, std::int32_t tag, std::string_view reply) {
  std::vector<std::string_view> tokens;
  // Tokens of the big replies average a few bytes; one allocation covers most.
  tokens.reserve(reply.size() / 4 + 1);
  splitReply(tokens, reply);
  UserDataOutcome outcome;
  // There is always a last token, since splitting an empty reply still yields one.
  if (tokens.back() != kUserDataStatusWord) {
    outcome.failedAt = tokens.size() - 1;
    return outcome;
  }
  ReplyReader reader(std::span<const std::string_view>(tokens).first(tokens.size() - 1));
  using namespace userdata;
  switch (tag) {
    case 101:
      outcome.applied = applyCompanyHead(global, reader, outcome);
      break;
    case 102:
      outcome.applied = applyAirportPresence(global, reader);
      break;
    case 103:
      outcome.applied = applyPlanes(global, reader);
      break;
    case 104:
      outcome.applied = applyRoutes(global, reader);
      break;
    case 105:
      outcome.applied = applyCityNewsAlliances(global, reader, outcome);
      break;
    case 106:
      outcome.applied = applyAirportsModelsRankings(global, reader);
      break;
    case 107:
      outcome.applied = applyCityPairs(global, reader);
      break;
    // An unlisted tag leaves applied false and is reported like a refused reply.
    default:
      break;
  }
  if (!outcome.applied) {
    outcome.playAlarmSound = false;
    // When the handler refused only because tokens were left over, the reader is still ok and this
    // is the index of the first unread one.
    outcome.failedAt = reader.failedAt();
  }
  return outcome;
}

}  // namespace vantorra
