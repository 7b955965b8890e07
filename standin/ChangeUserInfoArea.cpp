// The change_user_info area: removing an ID with everything the player had.
#include <string>

#include "standin/Areas.h"
#include "standin/Removal.h"
#include "standin/Router.h"

namespace vantorra::standin {

namespace {

std::string path(const char* script) {
  return std::string(kPathPrefix) + "change_user_info/" + script;
}

// The title sends it to the first server, whichever server holds the player's games: the
// accounts are shared, so either removes the account.
Answer removeUserId(Call& call) {
  removeAccount(call.db, call.services.world, call.user());
  return {"remove_ok"};
}

}  // namespace

void addChangeUserInfoArea(Router& router) {
  router.add(path("remove_userid.php"), Access::kPassword, removeUserId);
}

}  // namespace vantorra::standin
