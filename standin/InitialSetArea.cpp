// The initial_set area: a new ID, the channel, the company with its logo, the main hub.
#include <string>

#include "standin/Accounts.h"
#include "standin/Areas.h"
#include "standin/Cities.h"
#include "standin/CompanyForm.h"
#include "standin/CountedRows.h"
#include "standin/Database.h"
#include "standin/Economy.h"
#include "standin/GameClock.h"
#include "standin/Logos.h"
#include "standin/Players.h"
#include "standin/ReplyWriter.h"
#include "standin/RequestError.h"
#include "standin/Router.h"
#include "standin/Validation.h"
#include "standin/World.h"

namespace vantorra::standin {

namespace {

std::string path(const char* script) {
  return std::string(kPathPrefix) + "initial_set/" + script;
}

// The device texts are kept, never shown; only their length is bounded.
const std::string& deviceText(const Call& call, const std::string& key) {
  constexpr std::size_t kLongest = 128;
  const std::string& text = call.form.text(key);
  if (text.size() > kLongest) throw RequestError("bad_value:" + key);
  return text;
}

struct NewAccount {
  std::string userid;
  std::string password;
  std::string nickname;
  std::int32_t clientClass = 0;
};

// Refuses what cannot become an account: "used_userid" and "used_nickname" for names taken or
// reserved.
NewAccount newAccount(const Call& call) {
  NewAccount account{
      checkedText(call, "userid", isValidUserId), checkedText(call, "passwd", isValidPassword),
      checkedText(call, "nickname", isValidNickname), call.form.int32("class", 0, 255)};
  if (isReservedName(account.userid) ||
      call.db.single("SELECT 1 FROM users WHERE userid = ?", account.userid)) {
    throw RequestError("used_userid");
  }
  if (isReservedName(account.nickname) ||
      call.db.single("SELECT 1 FROM users WHERE nickname = ?", account.nickname)) {
    throw RequestError("used_nickname");
  }
  return account;
}

// Three tokens: both names are free.
Answer checkNickname(Call& call) {
  newAccount(call);
  return {ReplyWriter().addText("free").addText("free").finish("check_nickname_ok")};
}

Answer registerUser(Call& call) {
  const NewAccount account = newAccount(call);
  const std::string& mac = deviceText(call, "mac_addr");
  const std::string& device = deviceText(call, "device_id");
  if (!device.empty() && call.db.single("SELECT 1 FROM users WHERE device_id = ?", device)) {
    throw RequestError("used_device_id");
  }
  call.db.run(
      "INSERT INTO users (userid, password_hash, nickname, class, mac_addr, device_id, "
      "created_at) VALUES (?, ?, ?, ?, ?, ?, ?)",
      account.userid, Accounts::hash(account.password), account.nickname, account.clientClass, mac,
      device, call.services.clock.now());
  return {"register_ok"};
}

// The channels of the server asked that are still played: number, players, current month.
Answer channelInfo(Call& call) {
  ReplyWriter reply;
  addCounted(reply,
             call.db.query("SELECT c.number, (SELECT count(*) FROM users u WHERE u.channel = "
                           "c.number AND u.userid IS NOT NULL), c.current_turn FROM channels c "
                           "WHERE c.number / ? = ? AND c.current_turn < c.end_turn ORDER BY "
                           "c.number",
                           kChannelsPerServer, call.server),
             [](ReplyWriter& out, Statement& row) {
               out.add(row.integer(0)).add(row.integer(1)).add(row.integer(2));
             });
  return {reply.finish("get_channel_info_ok")};
}

// Joining is allowed on any server, since the accounts are shared; a player with a company in
// its current game stays in it until that channel has ended, which then becomes its previous
// game.
Answer selectChannel(Call& call) {
  const auto number = parseInteger(call.form.text("channel"), 1, INT32_MAX);
  if (!number) throw RequestError("bad_value:channel");
  const std::optional<Channel> channel = findChannel(call.db, *number);
  if (!channel) throw RequestError("no_such_channel");
  if (channel->ended()) throw RequestError("channel_ended");
  const Player current = findPlayer(call.db, call.user(), kCurrentGame);
  if (current.company) {
    if (!current.channel->ended()) throw RequestError("company_exists");
    // Only a game played with a hub can be looked at again.
    if (current.hubCity) {
      call.db.run("UPDATE users SET pre_channel = channel WHERE id = ?", call.user());
    }
  }
  call.db.run("UPDATE users SET channel = ? WHERE id = ?", *number, call.user());
  return {"channel_sel_ok"};
}

// The player's channel, which has no company of the player yet, and a free company name.
Player founder(const Call& call, const std::string& name) {
  const Player player = requirePlayer(call, Needs::kChannel, kCurrentGame);
  if (player.company) throw RequestError("company_exists");
  if (!isValidCompanyName(name)) throw RequestError("bad_value:name");
  if (isReservedName(name) ||
      call.db.single("SELECT 1 FROM companies WHERE channel = ? AND name = ?",
                     player.channel->number, name)) {
    throw RequestError("used_company_name");
  }
  return player;
}

std::string nameIsFree(const Player& player) {
  return ReplyWriter().addText("free").add(player.channel->number).finish("check_companyname_ok");
}

Answer checkCompanyName(Call& call) {
  return {nameIsFree(founder(call, call.form.text("name")))};
}

// The multipart upload of a custom logo with the name check; the logo waits for the
// registration that follows.
Answer uploadLogo(Call& call) {
  const Player player = founder(call, call.form.text("name"));
  call.form.text("code");
  readLivery(call);
  const std::string& png = call.form.file("logo");
  if (!isPng(png) || png.size() > kMaxLogoBytes) throw RequestError("bad_value:logo");
  call.db.run("INSERT OR REPLACE INTO logo_uploads (user_id, png) VALUES (?, ?)", call.user(),
              Blob{png});
  return {nameIsFree(player)};
}

Answer registerCompany(Call& call) {
  const std::string& name = call.form.text("name");
  const Player player = founder(call, name);
  const std::string& code = checkedText(call, "code", isValidCompanyCode);
  const Livery paint = readLivery(call);
  const std::int32_t logo = call.form.int32("logo_idx", -1, economy::kLastLogo);
  if (call.db.single("SELECT 1 FROM companies WHERE channel = ? AND code = ?",
                     player.channel->number, code)) {
    throw RequestError("used_company_code");
  }
  std::optional<std::string> picture;
  if (logo < 0) {
    Statement upload = call.db.query("SELECT png FROM logo_uploads WHERE user_id = ?", call.user());
    if (upload.step()) picture = upload.blob(0);
  }
  call.db.run("DELETE FROM logo_uploads WHERE user_id = ?", call.user());
  const std::optional<Blob> pictureBlob =
      picture ? std::optional<Blob>(Blob{*picture}) : std::nullopt;
  const std::int64_t startCash =
      economy::startCash(call.services.world, player.channel->currentTurn);
  call.db.run(
      "INSERT INTO companies (channel, user_id, name, code, logo_index, logo, plane_style, "
      "color0, color1, color2, founded_turn, cash, value, credits, exchangeable_credits, "
      "name_value, service_index) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
      player.channel->number, call.user(), name, code, logo, pictureBlob, paint.style,
      paint.colors[0], paint.colors[1], paint.colors[2], player.channel->currentTurn, startCash,
      startCash, economy::kStartCredits, economy::kStartExchangeableCredits,
      economy::kStartNameValue, economy::kStartServiceIndex);
  return {"register_ok"};
}

// Every city: airport in service, business and tourism factors and their multiplier, players.
Answer cityInfo(Call& call) {
  const Player player = requirePlayer(call, Needs::kChannel, kCurrentGame);
  const World& world = call.services.world;
  const std::vector<std::int32_t> withAirport =
      citiesWithAirport(call.db, world, player.channel->number);
  const std::vector<std::int32_t> players = playersByHub(call.db, world, player.channel->number);
  ReplyWriter reply;
  reply.add(world.cities().size());
  for (std::size_t c = 0; c < world.cities().size(); ++c) {
    const economy::CityLevels levels = economy::cityLevels(world.cities()[c]);
    reply.add(withAirport[c]).addReal(levels.business).addReal(levels.tour);
    reply.addReal(levels.multiplier).add(players[c]);
  }
  return {reply.finish("load_ok")};
}

// The main hub is chosen once, for a company that has none; the body carries no password, so
// nothing else can be done with it. The company starts with its slots, counter and office there.
Answer setMainCity(Call& call) {
  const World& world = call.services.world;
  const std::int32_t city =
      call.form.int32("main_city", 0, static_cast<std::int32_t>(world.cities().size()) - 1);
  const Player player = requirePlayer(call, Needs::kCompany, kCurrentGame);
  if (player.hubCity) throw RequestError("hub_already_set");
  if (!citiesWithAirport(call.db, world, player.channel->number)[static_cast<std::size_t>(city)]) {
    throw RequestError("no_airport");
  }
  call.db.run("UPDATE companies SET hub_city = ? WHERE id = ?", city, *player.company);
  call.db.run(
      "INSERT INTO presence (company_id, city, place, slots, counters, offices) "
      "VALUES (?, ?, 0, ?, ?, ?)",
      *player.company, city, economy::kHubSlots, economy::kHubCounters, economy::kHubOffices);
  return {"set_hub_ok"};
}

}  // namespace

void addInitialSetArea(Router& router) {
  router.add(path("check_nickname.php"), Access::kOpen, checkNickname);
  router.add(path("register_user_ad.php"), Access::kOpen, registerUser);
  router.add(path("channel_info_2.php"), Access::kOpen, channelInfo);
  router.add(path("select_channel_2.php"), Access::kPassword, selectChannel);
  router.add(path("check_companyname.php"), Access::kPassword, checkCompanyName);
  router.add(path("register_company_4.php"), Access::kPassword, uploadLogo);
  router.add(path("register_company_no_image_2.php"), Access::kPassword, registerCompany);
  router.add(path("get_city_info.php"), Access::kPassword, cityInfo);
  router.add(path("set_main_city.php"), Access::kUserId, setMainCity);
}

}  // namespace vantorra::standin
