/*
 * Builds the login form that asks for the player's channel data to be removed, and picks the
 * closing message by the current turn.
 */
#include "core/protocol/Withdrawal.h"

#include "core/protocol/FormBody.h"
#include "core/state/Global.h"

namespace vantorra {

std::string withdrawalBody(const Global& global, std::string_view password) {
  return FormBody()
      .add("userid", global.userId)
      .add("passwd", password)
      .add("channel", global.channel);
}

MessageId withdrawalNotice(const Global& global) {
  return global.currentTurn == global.endTurn ? MSG_GOODBYE : MSG_CHANNEL_DATA_REMOVED;
}

}  // namespace vantorra
