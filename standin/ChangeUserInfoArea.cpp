// The change_user_info area: the company's livery and logo changed from the game, the nickname,
// the company name and the password changed, the players of a channel, leaving a channel with
// everything the player had in it, and removing an ID with everything the player had.
#include <string>

#include "standin/Accounts.h"
#include "standin/Areas.h"
#include "standin/CompanyForm.h"
#include "standin/Database.h"
#include "standin/Economy.h"
#include "standin/Logos.h"
#include "standin/Players.h"
#include "standin/Removal.h"
#include "standin/ReplyWriter.h"
#include "standin/RequestError.h"
#include "standin/Router.h"
#include "standin/Validation.h"
#include "standin/World.h"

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

// A new name or code must pass its rule and be free in the channel; the company's own passes.
// The account change with a picture sends both empty, and both stay.
void renameCompany(const Call& call, std::int64_t company, std::int32_t channel) {
  struct Field {
    const char* key;
    bool (*valid)(std::string_view);
    const char* used;
  };
  for (const Field& field : {Field{"name", isValidCompanyName, "used_company_name"},
                             Field{"code", isValidCompanyCode, "used_company_code"}}) {
    const std::string& value = call.form.text(field.key);
    if (value.empty()) continue;
    if (!field.valid(value)) throw RequestError(std::string("bad_value:") + field.key);
    const std::string column = field.key;
    if (call.db.single(
            "SELECT 1 FROM companies WHERE channel = ? AND " + column + " = ? AND id <> ?", channel,
            value, company)) {
      throw RequestError(field.used);
    }
    call.db.run("UPDATE companies SET " + column + " = ? WHERE id = ?", value, company);
  }
}

void repaint(const Call& call, std::int64_t company, const Livery& paint) {
  call.db.run(
      "UPDATE companies SET plane_style = ?, color0 = ?, color1 = ?, color2 = ? WHERE id = ?",
      paint.style, paint.colors[0], paint.colors[1], paint.colors[2], company);
}

// A built-in logo replaces a custom one; "-1" keeps the custom picture the company has.
Answer changeCompany(Call& call) {
  const Player player = requirePlayer(call, Needs::kCompany);
  const std::int64_t company = *player.company;
  const Livery paint = readLivery(call);
  const std::int32_t logo = call.form.int32("logo_idx", -1, economy::kLastLogo);
  renameCompany(call, company, player.channel->number);
  repaint(call, company, paint);
  if (logo >= 0) {
    call.db.run("UPDATE companies SET logo_index = ?, logo = NULL WHERE id = ?", logo, company);
  } else if (!call.db.single("SELECT 1 FROM companies WHERE id = ? AND logo IS NOT NULL",
                             company)) {
    throw RequestError("bad_value:logo_idx");
  }
  return {"register_ok"};
}

// The multipart change with a new custom logo, which costs credits.
Answer changeCompanyWithLogo(Call& call) {
  const Player player = requirePlayer(call, Needs::kCompany);
  const std::int64_t company = *player.company;
  const Livery paint = readLivery(call);
  const std::string& png = call.form.file("logo");
  if (!isPng(png) || png.size() > kMaxLogoBytes) throw RequestError("bad_value:logo");
  if (call.db.count("SELECT credits FROM companies WHERE id = ?", company) <
      economy::kCustomLogoCredits) {
    throw RequestError("not_enough_credits");
  }
  renameCompany(call, company, player.channel->number);
  repaint(call, company, paint);
  call.db.run("UPDATE companies SET logo_index = -1, logo = ?, credits = credits - ? WHERE id = ?",
              Blob{png}, economy::kCustomLogoCredits, company);
  return {"register_ok"};
}

// The channel must be one of the player's games, the current or the previous one; the player
// then has no game there and may choose a channel again.
Answer removeFromChannel(Call& call) {
  const std::int64_t channel = call.form.integer("channel", 1, INT32_MAX);
  const Player current = findPlayer(call.db, call.user(), kCurrentGame);
  const Player previous = findPlayer(call.db, call.user(), kPreviousGame);
  const Player* player = nullptr;
  const char* column = nullptr;
  if (current.channel && current.channel->number == channel) {
    player = &current;
    column = "channel";
  } else if (previous.channel && previous.channel->number == channel) {
    player = &previous;
    column = "pre_channel";
  } else {
    throw RequestError("bad_value:channel");
  }
  if (player->channel->server() != call.server) throw RequestError("wrong_server");
  if (player->company) removeCompany(call.db, call.services.world, *player->company);
  call.db.run("DELETE FROM logo_uploads WHERE user_id = ?", call.user());
  call.db.run(std::string("UPDATE users SET ") + column + " = NULL WHERE id = ?", call.user());
  return {"remove_ok"};
}

// The players of a channel, counted as the channel list counts them. Asked without a login.
Answer channelPlayers(Call& call) {
  const std::int64_t channel = call.form.integer("channel", 1, INT32_MAX);
  return {std::to_string(call.db.count(
      "SELECT count(*) FROM users WHERE channel = ? AND userid IS NOT NULL", channel))};
}

// The names a player asks for, each refused with its own word when it breaks its rule or another
// has it; the player's own names are free.
std::string freeNickname(const Call& call) {
  const std::string& nickname = call.form.text("nickname");
  if (!isValidNickname(nickname)) throw RequestError("bad_value:nickname");
  if (isReservedName(nickname) ||
      call.db.single("SELECT 1 FROM users WHERE nickname = ? AND id <> ?", nickname, call.user())) {
    throw RequestError("used_nickname");
  }
  return nickname;
}

std::string freeCompanyName(const Call& call, const Player& player) {
  const std::string& name = call.form.text("company_name");
  if (!isValidCompanyName(name)) throw RequestError("bad_value:company_name");
  if (call.db.single("SELECT 1 FROM companies WHERE channel = ? AND name = ? AND id <> ?",
                     player.channel->number, name, *player.company)) {
    throw RequestError("used_company_name");
  }
  return name;
}

// Three tokens: the name is free.
Answer checkNewNickname(Call& call) {
  freeNickname(call);
  return {ReplyWriter().addText("free").addText("free").finish("check_nickname_ok")};
}

Answer checkNewCompanyName(Call& call) {
  const Player player = requirePlayer(call, Needs::kCompany);
  freeCompanyName(call, player);
  return {ReplyWriter().addText("free").addText("free").finish("check_companyname_ok")};
}

// Both names at once, for credits; the company keeps its logo under its new name.
Answer changeNames(Call& call) {
  const Player player = requirePlayer(call, Needs::kCompany);
  const std::string nickname = freeNickname(call);
  const std::string name = freeCompanyName(call, player);
  if (call.db.count("SELECT credits FROM companies WHERE id = ?", *player.company) <
      economy::kRenameCredits) {
    throw RequestError("not_enough_credits");
  }
  call.db.run("UPDATE users SET nickname = ? WHERE id = ?", nickname, call.user());
  call.db.run("UPDATE companies SET name = ?, credits = credits - ? WHERE id = ?", name,
              economy::kRenameCredits, *player.company);
  return {"change_nickname_ok"};
}

Answer changePassword(Call& call) {
  const std::string& password = call.form.text("new_passwd");
  if (!isValidPassword(password)) throw RequestError("bad_value:new_passwd");
  call.db.run("UPDATE users SET password_hash = ? WHERE id = ?", Accounts::hash(password),
              call.user());
  return {"pw_change_ok"};
}

}  // namespace

void addChangeUserInfoArea(Router& router) {
  router.add(path("register_company2_no_image_2.php"), Access::kPassword, changeCompany);
  router.add(path("register_company2_4.php"), Access::kPassword, changeCompanyWithLogo);
  router.add(path("remove_userinfo_in_channel.php"), Access::kPassword, removeFromChannel);
  router.add(path("remove_userid.php"), Access::kPassword, removeUserId);
  router.add(path("this_channel_usernum.php"), Access::kOpen, channelPlayers);
  router.add(path("check_change_nickname.php"), Access::kPassword, checkNewNickname);
  router.add(path("check_change_companyname.php"), Access::kPassword, checkNewCompanyName);
  router.add(path("change_nickname.php"), Access::kPassword, changeNames);
  router.add(path("change_passwd_2.php"), Access::kPassword, changePassword);
}

}  // namespace vantorra::standin
