// The login area: version, server and login checks, the server clock, the previous-channel
// check, the seven downloads of the player's data, the player's own logo and the end of the
// tutorial.
#include <string>

#include "standin/Areas.h"
#include "standin/Database.h"
#include "standin/Download.h"
#include "standin/Economy.h"
#include "standin/GameClock.h"
#include "standin/Logos.h"
#include "standin/Players.h"
#include "standin/ReplyWriter.h"
#include "standin/RequestError.h"
#include "standin/Router.h"
#include "standin/World.h"

namespace vantorra::standin {

namespace {

std::string path(const char* script) {
  return std::string(kPathPrefix) + "login/" + script;
}

// The version and the next maintenance; none is planned here.
Answer checkVersion(Call& call) {
  ReplyWriter reply;
  reply.addText(call.services.world.version()).add(0);
  return {reply.finish()};
}

// A wrong ID or password learns nothing here: it is sent on to server 0, whose login says
// "login_fail".
std::string unknownPlayersServer() {
  return ReplyWriter().add(kServerCount).add(0).finish("check_server_ok");
}

Answer checkServer(Call& call) {
  const std::int32_t game = call.form.int32("pre_ch", kCurrentGame, kPreviousGame);
  const Player player = findPlayer(call.db, call.user(), game);
  const std::int32_t server = player.channel ? player.channel->server() : 0;
  return {ReplyWriter().add(kServerCount).add(server).finish("check_server_ok")};
}

constexpr std::int32_t kNoChannel = -1;

std::string loginFailed() {
  return ReplyWriter().add(kNoChannel).finish("login_fail");
}

// The status word says how far the player has come. A previous game is one played to its end
// with a company and its hub, as the previous-channel check tells it. The game logged in to is
// the one that the requests without a `pre_ch` speak of from then on.
Answer checkLogin(Call& call) {
  const std::int32_t game = call.form.int32("pre_ch", kCurrentGame, kPreviousGame);
  const Player player = findPlayer(call.db, call.user(), game);
  ReplyWriter reply;
  if (game == kPreviousGame && !(player.company && player.hubCity)) {
    return {reply.add(kNoChannel).finish("no_pre_channel")};
  }
  call.db.run("UPDATE users SET playing = ? WHERE id = ?", game, call.user());
  if (!player.channel) return {reply.add(kNoChannel).finish("login_ok")};
  reply.add(player.channel->number);
  if (!player.company) return {reply.finish("login_ok_ch")};
  if (!player.hubCity) return {reply.finish("login_ok_ch_co")};
  return {reply.finish("login_ok_ch_hb")};
}

Answer serverTime(Call& call) {
  return {ReplyWriter().add(call.services.clock.nowDateTime()).finish("get_time_ok")};
}

Answer checkPreChannel(Call& call) {
  const Player player = findPlayer(call.db, call.user(), kPreviousGame);
  return {player.company && player.hubCity ? "yes_pre_channel" : "no_pre_channel"};
}

// The body of every download: the game, the interface language, the craft and the class.
Player downloadingPlayer(Call& call) {
  const std::int32_t game = call.form.int32("pre_ch", kCurrentGame, kPreviousGame);
  call.form.int32("language", 0, 7);
  call.form.int32("craft", 0, 255);
  call.form.int32("class", 0, 255);
  return requirePlayer(call, Needs::kHub, game);
}

Handler download(std::string (*reply)(const Call&, const Player&)) {
  return [reply](Call& call) { return Answer{reply(call, downloadingPlayer(call))}; };
}

Answer ownLogo(Call& call) {
  const Player player = requirePlayer(call, Needs::kCompany);
  return companyLogo(call.db, *player.company);
}

// The tutorial is over, finished or skipped; the game does not read the answer. Its credits come
// with the first report only: the game may report it again.
Answer tutorialDone(Call& call) {
  const Player player = requirePlayer(call, Needs::kCompany);
  call.db.run(
      "UPDATE companies SET tutorial_done = 1, credits = credits + ? WHERE id = ? AND "
      "tutorial_done = 0",
      economy::kTutorialCredits, *player.company);
  return {"tutorial_done_ok"};
}

}  // namespace

void addLoginArea(Router& router) {
  router.add(path("check_version_2.php"), Access::kOpen, checkVersion);
  router.add(path("check_server.php"), Access::kPassword, checkServer, unknownPlayersServer());
  router.add(path("check_login_2.php"), Access::kPassword, checkLogin, loginFailed());
  router.add(path("get_server_time.php"), Access::kPassword, serverTime);
  router.add(path("check_pre_channel.php"), Access::kPassword, checkPreChannel, "no_pre_channel");
  router.add(path("load_user_data1_10.php"), Access::kPassword, download(companyHeadReply));
  router.add(path("load_user_data2.php"), Access::kPassword, download(presenceReply));
  router.add(path("load_user_data3.php"), Access::kPassword, download(planesReply));
  router.add(path("load_user_data4_2.php"), Access::kPassword, download(routesReply));
  router.add(path("load_user_data5_6.php"), Access::kPassword, download(cityNewsReply));
  router.add(path("load_user_data6_10.php"), Access::kPassword, download(airportsRankingsReply));
  router.add(path("load_user_data7_2.php"), Access::kPassword, download(cityPairsReply));
  router.add(path("logo_download.php"), Access::kPassword, ownLogo);
  router.add(path("tutorial_done.php"), Access::kPassword, tutorialDone);
}

}  // namespace vantorra::standin
