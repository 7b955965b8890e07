#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/protocol/FormBody.h"
#include "core/protocol/Request.h"

namespace vantorra {

class Global;

// The download of the player's data: seven requests, tagged 101 to 107, sent one after the
// other, each once the reply before it has been applied.
//   101 the company head: turn, money, identity, staff, statement, histories
//   102 the presence at airports and the pending slot requests
//   103 the aircraft
//   104 the routes
//   105 city values, news, operator notices, the turn bonus, alarms, alliances
//   106 airport places, the channel's aircraft-model values, the three rankings
//   107 routes and weekly flights per city pair
inline constexpr std::int32_t kFirstUserDataTag = 101;
inline constexpr std::int32_t kLastUserDataTag = 107;
inline constexpr std::string_view kUserDataStatusWord = "load_ok";

std::string userDataPath(std::int32_t tag);
// The same body for all seven: login, preChannel, language, craft 1 and clientClass.
FormBody userDataBody(const Global& global);
Request userDataRequest(const Global& global, std::int32_t tag);
// Where the progress bar stands once request `tag` has been sent: 0 for 101, then
// (tag - 100) / 8.
float userDataProgress(std::int32_t tag);

struct UserDataOutcome {
  // False: the reply was unexpected (a wrong status word, a count, index, date or speed out of
  // its range, too few or too many tokens) and Global is exactly as it was. The download stops
  // there with alert 15.
  bool applied = false;
  // The message-alarm sound is due: new mail after 101, a new alarm after 105.
  bool playAlarmSound = false;
  // For the log: the token of the payload where an unexpected reply went wrong.
  std::size_t failedAt = 0;
};

// Reads the whole reply of that tag first and writes Global only when all of it is right. The
// "Sorry. Now" reply is not told apart here: like any other reply without "load_ok" it is
// unexpected.
UserDataOutcome applyUserData(Global& global, std::int32_t tag, std::string_view reply);

// cityPairOthers of a company slot: cityPairAll less that slot's routes that fly (a schedule
// above 0), in both directions, so that each slot counts every airline but its own.
void rebuildCityPairOthers(Global& global, std::size_t slot);

}  // namespace vantorra
