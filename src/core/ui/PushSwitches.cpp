/*
 * Copies four notification switches between Global and the stored settings, with one table serving
 * both directions so that reading and writing use the same keys.
 */
#include "core/ui/PushSwitches.h"

#include "core/state/Global.h"
#include "engine/UserDefault.h"

namespace vantorra {
namespace {

struct Switch {
  const char* key;
  bool Global::*on;
};
constexpr Switch kSwitches[] = {
    {"PUSH_SLOT_1", &Global::pushSlotOn},
    {"PUSH_AIRPLANE_1", &Global::pushAirplaneOn},
    {"PUSH_AIRPORT_1", &Global::pushAirportOn},
    {"PUSH_TURNOVER_1", &Global::pushTurnoverOn},
};

}  // namespace

void readPushSwitches(Global& global, const UserDefault& settings) {
  for (const Switch& s : kSwitches) global.*s.on = !settings.getBool(s.key, false);
}

void storePushSwitches(const Global& global, UserDefault& settings) {
  // A switch that is off is stored as true. The flush follows once, after all four are set.
  for (const Switch& s : kSwitches) settings.setBool(s.key, !(global.*s.on));
  settings.flush();
}

}  // namespace vantorra
