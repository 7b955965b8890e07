#pragma once

#include <string>
#include <vector>

namespace vantorra {

class Global;

// A notice the desktop shows while the game is in the background.
struct LocalNotification {
  std::string text;
  int delaySeconds = 0;

  bool operator==(const LocalNotification&) const = default;
};

// The turn notice comes this long after the announced turn time, when the new turn is ready.
inline constexpr int kTurnNoticeDelay = 179;

// What to post on going to the background in game, in this order: up to three approved slot
// requests, the first aircraft on order, the airport work and the turn change, each only when
// its switch is on and its countdown still runs.
std::vector<LocalNotification> dueNotifications(const Global& global);

}  // namespace vantorra
