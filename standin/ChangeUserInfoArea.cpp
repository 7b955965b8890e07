// The change_user_info area: the company's livery and logo changed from the game, and leaving a
// channel with everything the player had in it.
#include <string>
#include <vector>

#include "standin/Areas.h"
#include "standin/CompanyForm.h"
#include "standin/Database.h"
#include "standin/Economy.h"
#include "standin/Logos.h"
#include "standin/Players.h"
#include "standin/RequestError.h"
#include "standin/Router.h"
#include "standin/Validation.h"
#include "standin/World.h"

namespace vantorra::standin {

namespace {

std::string path(const char* script) {
  return std::string(kPathPrefix) + "change_user_info/" + script;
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

// Everything of the company goes: its fleet, routes and their months, holdings, airports (a
// state airport it bought goes back to the state), books, ranks and alarms; an alliance it
// founded is dissolved.
void removeCompany(const Call& call, std::int64_t company) {
  Database& db = call.db;
  for (const char* table : {"planes", "routes", "route_months", "presence", "statement_lines",
                            "company_months", "company_ranks", "alarms"}) {
    db.run(std::string("DELETE FROM ") + table + " WHERE company_id = ?", company);
  }
  db.run("DELETE FROM airports WHERE owner_company_id = ? AND place > 0", company);
  std::vector<std::int32_t> bought;
  Statement states =
      db.query("SELECT city FROM airports WHERE owner_company_id = ? AND place = 0", company);
  while (states.step()) bought.push_back(states.int32(0));
  for (std::int32_t city : bought) {
    db.run(
        "UPDATE airports SET owner_company_id = NULL, owner_label = ?, banner = '' WHERE "
        "owner_company_id = ? AND city = ? AND place = 0",
        call.services.world.city(city).airportOwnerLabel, company, city);
  }
  Statement founded = db.query("SELECT id FROM alliances WHERE master_company_id = ?", company);
  std::vector<std::int64_t> alliances;
  while (founded.step()) alliances.push_back(founded.integer(0));
  for (std::int64_t alliance : alliances) {
    db.run("UPDATE companies SET alliance_id = 0 WHERE alliance_id = ? OR alliance_id = ?",
           alliance, -alliance);
    db.run("DELETE FROM alliances WHERE id = ?", alliance);
  }
  db.run("DELETE FROM companies WHERE id = ?", company);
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
  if (player->company) removeCompany(call, *player->company);
  call.db.run("DELETE FROM logo_uploads WHERE user_id = ?", call.user());
  call.db.run(std::string("UPDATE users SET ") + column + " = NULL WHERE id = ?", call.user());
  return {"remove_ok"};
}

}  // namespace

void addChangeUserInfoArea(Router& router) {
  router.add(path("register_company2_no_image_2.php"), Access::kPassword, changeCompany);
  router.add(path("register_company2_4.php"), Access::kPassword, changeCompanyWithLogo);
  router.add(path("remove_userinfo_in_channel.php"), Access::kPassword, removeFromChannel);
}

}  // namespace vantorra::standin
