// The message area: the game's poll for new mail, which also brings the clock, the version the
// game must have and the next maintenance.
#include <string>

#include "standin/Areas.h"
#include "standin/Database.h"
#include "standin/GameClock.h"
#include "standin/Players.h"
#include "standin/ReplyWriter.h"
#include "standin/Router.h"
#include "standin/World.h"

namespace vantorra::standin {

namespace {

std::string path(const char* script) {
  return std::string(kPathPrefix) + "message/" + script;
}

// New mail and new alliance mail (0/1), the clock, the version and the maintenance (none here).
Answer checkMail(Call& call) {
  const Player player = requirePlayer(call, Needs::kCompany);
  Statement row = call.db.query("SELECT new_mail, new_alliance_mail FROM companies WHERE id = ?",
                                *player.company);
  row.step();
  return {ReplyWriter()
              .add(row.integer(0))
              .add(row.integer(1))
              .add(call.services.clock.nowDateTime())
              .addText(call.services.world.version())
              .add(0)
              .finish("mail_check_ok")};
}

}  // namespace

void addMessageArea(Router& router) {
  router.add(path("check_message_4.php"), Access::kPassword, checkMail);
}

}  // namespace vantorra::standin
