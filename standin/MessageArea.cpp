// The message area: the game's poll for new mail, which also brings the clock, the version the
// game must have and the next maintenance; and the password-reset request of the title, which
// comes as a mail to the administrators. Mail between players is not served yet.
#include <string>

#include "standin/Areas.h"
#include "standin/Database.h"
#include "standin/GameClock.h"
#include "standin/Players.h"
#include "standin/ReplyWriter.h"
#include "standin/RequestError.h"
#include "standin/Router.h"
#include "standin/Validation.h"
#include "standin/World.h"

namespace vantorra::standin {

namespace {

std::string path(const char* script) {
  return std::string(kPathPrefix) + "message/" + script;
}

constexpr char kResetSenderPrefix[] = "ID: ";
constexpr char kAdministrators[] = "admin";
// Longer than any e-mail address.
constexpr std::size_t kLongestAddress = 254;

// The reset request names the remembered ID as its sender, has no company and goes to the
// administrators with the address as its text.
bool isResetRequest(const FormFields& form) {
  const std::string& id = form.text("userid");
  return form.text("to_nickname") == kAdministrators && form.text("from_companyname").empty() &&
         form.text("from_nickname") == kResetSenderPrefix + id && !form.has("alliance");
}

// It carries the stand-in's reset key where a mail carries the sender's password; the remembered
// ID may be empty. Nothing is sent: the request is kept.
Answer sendMessage(Call& call) {
  const FormFields& form = call.form;
  for (const char* key :
       {"userid", "passwd", "from_nickname", "from_companyname", "to_nickname", "content"}) {
    form.text(key);
  }
  if (!isResetRequest(form)) throw RequestError("mail_not_served");
  if (form.text("passwd") != call.services.options.resetMailKey) {
    throw RequestError("bad_reset_key");
  }
  const std::string& id = form.text("userid");
  if (!id.empty() && !isValidUserId(id)) throw RequestError("bad_value:userid");
  const std::string& address = form.text("content");
  if (address.empty() || address.size() > kLongestAddress || !utf8Length(address)) {
    throw RequestError("bad_value:content");
  }
  call.db.run("INSERT INTO reset_requests (userid, address, requested_at) VALUES (?, ?, ?)", id,
              address, call.services.clock.now());
  return {"message_send_ok"};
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
  // Open: the password the reset request carries is the stand-in's key, not a player's.
  router.add(path("send_message_2.php"), Access::kOpen, sendMessage);
  router.add(path("check_message_4.php"), Access::kPassword, checkMail);
}

}  // namespace vantorra::standin
