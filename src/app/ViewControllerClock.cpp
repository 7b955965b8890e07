// The server clock: a copy of the server's date-time advanced once a second, the turn request
// after the announced turn time, and the resume chain after the game was in the background.
#include "app/ViewController.h"
#include "core/protocol/FormBody.h"
#include "core/protocol/LoginReplies.h"
#include "core/rules/Calendar.h"
#include "core/state/Global.h"
#include "core/state/MessageIds.h"
#include "core/ui/MessageBox.h"
#include "main/GameMain.h"

namespace vantorra {
namespace {

constexpr char kDateTimer[] = "firedDateTimer";
constexpr int kSecondsPerMinute = 60;

}  // namespace

void ViewController::startDateTimer() {
  schedule(
      kDateTimer, [this](float) { firedDateTimer(); }, 1.0f);
}

void ViewController::offDateTimer() {
  unschedule(kDateTimer);
}

bool ViewController::dateTimerRunning() const {
  return isScheduled(kDateTimer);
}

void ViewController::firedDateTimer() {
  global->serverNow = getTimeSince(global->serverNow, 1);
  std::int64_t t = getTimeInterval(global->serverNow, global->nextTurnTime) + turnRequestOffset;
  if (t == 0 || (t < 0 && -t % kSecondsPerMinute == 0)) getTurnNum();
  if (gameMain_) gameMain_->doAtEverySecond();
}

void ViewController::getServerTime() {
  requestToServer(kServerTimeTag, kServerTimePath, FormBody::login(*global));
}

void ViewController::getTurnNum() {
  requestToServer(kTurnTag, kTurnPath, FormBody::login(*global));
}

void ViewController::getVersion() {
  requestToServer(kResumeVersionTag, kVersionPath, std::string());
}

void ViewController::syncWithServerTime(const std::string& reply) {
  std::optional<DateTime> now = readServerTime(reply);
  if (!now) {
    // The clock cannot run without the server's time: ask until it comes.
    replyFailed(reply);
    getServerTime();
    return;
  }
  global->serverNow = *now;
  if (gameMain_) gameMain_->searchOrderPlaneRequestSlot();
  startDateTimer();
}

void ViewController::checkTurnNumber(const std::string& reply) {
  std::optional<TurnReply> turn = readTurnReply(reply);
  if (!turn) {
    replyFailed(reply);
    return;
  }
  global->nextTurnTime = turn->nextTurnTime;
  if (turn->turn > global->currentTurn) {
    // One download at a time: the one running brings the new turn.
    if (!downloadRunning()) redownloadAllData();
  } else if (global->timeResyncNeeded) {
    global->timeResyncNeeded = false;
    getServerTime();
  }
}

void ViewController::checkVersionOnResume(const std::string& reply) {
  std::string version = firstToken(reply);
  if (std::optional<std::int32_t> reason = versionLogoutReason(clientVersion(), version)) {
    global->logoutReason = *reason;
    if (*reason == 0) global->messageExtraText = version;
    logOut();
    return;
  }
  getTurnNum();
}

}  // namespace vantorra
