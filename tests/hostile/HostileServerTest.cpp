// Every request the game sends, answered by a server that cannot be trusted: its good reply cut
// short, emptied, with numbers out of all range, with damaged text, as an error page, as the
// turn-change reply, or not at all. Whatever comes, the screen must not crash, must show a box
// that a touch closes, and must leave Global as it was when it refuses the reply.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "HostileFixture.h"
#include "account/ChangeNickName.h"
#include "account/ChangePassword.h"
#include "account/ChannelInfo.h"
#include "account/CompanyRegister.h"
#include "account/IDRegister.h"
#include "account/InAppVC.h"
#include "account/Mail.h"
#include "account/MailList.h"
#include "account/OutgoingMail.h"
#include "account/SelectChannel.h"
#include "account/SelectMainHub.h"
#include "account/Title.h"
#include "airports/AirportUserListVC.h"
#include "airports/AirportVC.h"
#include "airports/BuildAirportVC.h"
#include "airports/BuyAirportVC.h"
#include "airports/ManageAirportVC.h"
#include "airports/SetAirportNameVC.h"
#include "airports/SubBizVC.h"
#include "airports/UpgradeAirportVC.h"
#include "app/ViewController.h"
#include "company/AllianceJoinVC.h"
#include "company/AllianceListVC.h"
#include "company/AllianceMailList.h"
#include "company/AllianceMailVC.h"
#include "company/AllianceManageVC.h"
#include "company/AllianceMemberVC.h"
#include "company/AllianceStartVC.h"
#include "company/PurchaseOil.h"
#include "company/Rank.h"
#include "core/protocol/FormBody.h"
#include "core/protocol/LoginReplies.h"
#include "core/protocol/LogoCache.h"
#include "core/protocol/OtherCompany.h"
#include "core/protocol/Reply.h"
#include "core/protocol/Withdrawal.h"
#include "fleet/OrderPlane.h"
#include "fleet/PlaneDetail.h"
#include "fleet/PlaneListDetail.h"
#include "fleet/SelectSeat.h"
#include "fleet/SellPlane.h"
#include "fleet/UpgradePlane.h"
#include "fleet/UsedPlaneDetail.h"
#include "fleet/UsedPlaneList.h"
#include "main/Alarm.h"
#include "main/GameMain.h"
#include "routes/MakeRoute.h"
#include "routes/OpenRoute.h"
#include "routes/RouteDetail.h"
#include "routes/SelectService.h"
#include "routes/SetAllRoute.h"
#include "routes/ViewCompetitor.h"

namespace vantorra::test {
namespace {

// One request of one screen and the reply a sound server gives it.
struct Exchange {
  // Becomes the last part of the test's name, so it must be unique in the table and hold only
  // letters, digits and underscores, as GoogleTest demands.
  const char* name;
  // The screen, or the root scene itself, that sends the request.
  std::function<OpenedScreen(ViewController& root)> open;
  // Goes out with the replayed request and decides which branch of the screen reads the answer. A
  // row with its own `send` does not use it for sending.
  int tag;
  // Serves as the key for scripting the reply and for counting the requests, and is written
  // without a leading slash. Several rows may share a path, with different tags or different
  // replies.
  const char* path;
  // The mutations are made from this text and take its last token for the status word, whatever it
  // means to the screen. In "1.0.0` 0" the number mutations change 1.0.0 and leave the final 0
  // alone.
  std::string good;
  // A refused reply passes without a word (a failed transfer still shows its box).
  bool quiet = false;
  // The boxes of its own with which the screen refuses a reply, beside the common ones.
  std::vector<int> ownRefusals = {};
  // A refused reply sends the request again, until an answer is accepted.
  bool asksAgain = false;
  // A refused reply still does the local part of the work (what is due by the clock).
  bool refusalActsLocally = false;
  // How the request is sent again, where a plain request of its tag and path would not reach the
  // branch that reads the reply as the game does.
  std::function<void(ServerRequester&, ViewController& root)> send = nullptr;
  // Not even a failed transfer shows a box: a poll that the next one stands in for.
  bool silent = false;
  // What the reply must leave on the screen once handled; `reply` is empty for a dropped
  // connection.
  std::function<void(const OpenedScreen&, const std::string& reply)> check = nullptr;
};

// GoogleTest finds this by argument lookup when it prints a parameter. Without it a failure would
// show the raw bytes of the structure instead of the row's name.
void PrintTo(const Exchange& exchange, std::ostream* out) {
  *out << exchange.name;
}

// Gives back a function that creates the screen, not a screen. The table is built once, while each
// mutation needs a new screen, made only after the root has been restarted and Global filled.
template <class Screen>
std::function<OpenedScreen(ViewController&)> screen() {
  return [](ViewController&) { return opened(Screen::create()); };
}

// With no node, openSettled adds nothing under the hub and answerBadly removes nothing at the end.
// The request goes out from the root itself, which the fixture already owns.
OpenedScreen theRoot(ViewController& root) {
  return {nullptr, &root};
}

// The real hub in place of the recording one.
OpenedScreen theHub(ViewController& root) {
  // The recording hub that freshRoot attached is taken out before the real one is loaded. The
  // fixture's `hub` pointer must not be used after that, and the null node returned here sees to
  // it: openSettled touches `hub` only when there is a node to add.
  if (!root.gameMain()) {
    if (Node* recording = root.childByTag(TAG_MAIN_SCREEN)) recording->removeFromParent();
    root.loadGameMainVC();
    root.showGameMainVC(1);
  }
  return {nullptr, root.gameMain()};
}

// --- what the server does to the good reply ---------------------------------------------------

using Tokens = std::vector<std::string>;

// Each token is copied into a string of its own, so the mutations can overwrite or drop tokens
// without touching the reply they came from.
Tokens tokensOf(const std::string& reply) {
  Tokens tokens;
  for (std::string_view token : splitReply(reply)) tokens.emplace_back(token);
  return tokens;
}

// Separators go between tokens, with none before the first or after the last. Three tokens get two
// separators and a single token gets none, so a reply that is nothing but a status word comes out
// as it went in.
std::string joined(const Tokens& tokens) {
  std::string reply;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    if (i > 0) reply += kReplySeparator;
    reply += tokens[i];
  }
  return reply;
}

// Judges by the first character alone: "150", "-1", "0.5" and "1.0.0" count as numbers, and so
// would "2nd". An empty token and a lone "-" are text. The cast is needed because std::isdigit is
// undefined for a negative char, which bytes above 127 are where char is signed.
bool isNumber(const std::string& token) {
  return !token.empty() && (std::isdigit(static_cast<unsigned char>(token[0])) ||
                            (token[0] == '-' && token.size() > 1));
}

// Each token before the status word that passes `which` is replaced by `by`.
std::function<std::string(const std::string&)> replacing(bool (*which)(const std::string&),
                                                         std::string by) {
  // Both values are captured by copy, since the function is kept in the table long after this call
  // has returned. Given "many", the reply "12` login_ok_ch_hb" has its 12 replaced while the
  // status word stays, so the screen is told of success and finds nonsense where the channel
  // should be read.
  return [which, by](const std::string& good) {
    Tokens tokens = tokensOf(good);
    // The bound is written as i + 1 < size so that an empty list ends the loop at once; size() - 1
    // would wrap round to a huge number. With one token the loop does not run at all.
    for (std::size_t i = 0; i + 1 < tokens.size(); ++i) {
      if (which(tokens[i])) tokens[i] = by;
    }
    return joined(tokens);
  };
}

// The exact opposite of isNumber, so a token is changed by the number mutations or by the text
// one, not by both. Empty tokens fall on this side and get the damaged text too.
bool isText(const std::string& token) {
  return !isNumber(token);
}

// One way to damage a reply, with what is expected of it. When `refused` is false the screen is
// free to take the reply or to turn it down, as with numbers out of range, but if it turns it down
// with an alert, Global must still be unchanged.
struct Mutation {
  const char* name;
  // Empty for a dropped connection.
  std::function<std::string(const std::string&)> apply;
  // The reply cannot be read as a success: a box must say so and Global must stay as it was.
  bool refused;
};

// Built at the first call and shared by all rows. Each entry works on any good reply, even on the
// bytes of a picture, since it only cuts, splits or replaces the text. Cut in half, "order_ok"
// becomes "orde", which is no success word.
const std::vector<Mutation>& mutations() {
  static const std::vector<Mutation> table = {
      {"cut in half", [](const std::string& good) { return good.substr(0, good.size() / 2); },
       true},
      {"without its status word",
       [](const std::string& good) {
         // pop_back needs at least one token, so a row's good reply must not be without any. A
         // reply that is a status word alone, such as "sell_plane_ok", has nothing left afterwards
         // and is sent as an empty one; "12` login_ok_ch_hb" keeps its 12.
         Tokens tokens = tokensOf(good);
         tokens.pop_back();
         return tokens.empty() ? std::string() : joined(tokens);
       },
       true},
      {"empty", [](const std::string&) { return std::string(); }, true},
      {"huge numbers", replacing(isNumber, "99999999999999999999999"), false},
      {"negative numbers", replacing(isNumber, "-2147483648"), false},
      {"words for numbers", replacing(isNumber, "many"), false},
      {"bad UTF-8 and format characters", replacing(isText, "\xff\xfe%s%n%x\xc3("), false},
      {"an HTML error page",
       [](const std::string&) {
         // The text carries no status word, so it has to be refused. Its percent sequences would
         // be read as conversions if the reply ever reached a printf-style call as the format.
         return std::string(
             "<!DOCTYPE html><html><head><title>502 Bad Gateway</title></head><body><h1>502 Bad "
             "Gateway</h1><p>%s %n %x</p></body></html>");
       },
       true},
      {"the turn change",
       [](const std::string&) {
         // A plain sentence in place of the tokens. The screen may answer it with any of the
         // common alerts that answerBadly accepts, MSG_TURNOVER_RUNNING being one of them.
         return std::string("Sorry. Now the turn over process is on going.");
       },
       true},
      {"a dropped connection", nullptr, true},
      // Last: what a sound reply starts (a download that enters the game) stays out of the rest.
      {"as it stands", [](const std::string& good) { return good; }, false},
  };
  return table;
}

// --- the requests ------------------------------------------------------------------------------

// A logo as the server sends one.
const std::string& aLogo() {
  // Made once by a lambda that is called on the spot. The temporary folder is needed only while
  // the picture is produced; the bytes are returned by value and stay valid after the folder
  // object is gone.
  static const std::string bytes = [] {
    TempDir dir;
    return pngBytes(dir, 120);
  }();
  return bytes;
}

// A logo is asked for only while the cache lacks it.
void forgetCachedLogos() {
  // With the error code passed in, a folder that does not exist gives an empty walk instead of an
  // exception, and a file that cannot be removed does not end the test.
  std::error_code ec;
  for (const auto& entry :
       std::filesystem::directory_iterator(LogoCache::inWritableFolder().folder(), ec)) {
    const std::string name = entry.path().filename().string();
    // Names that do not both begin with "ch" and end in ".png" are left alone, so other files kept
    // in the same folder survive.
    if (name.starts_with("ch") && name.ends_with(".png")) std::filesystem::remove(entry, ec);
  }
}

// The list asked again over an empty cache: its senders' logos are fetched one after another.
template <Request (*listRequest)(const Global&, std::int32_t), int listTag>
void mailboxLogos(ServerRequester& mailbox, ViewController&) {
  // The cache must be emptied right before the list is asked for, because openSettled has already
  // let the screen load its list with sound logos. Were those still cached, no logo would be
  // requested and the row would fail as never asked. The list itself gets its good reply; only the
  // logo path is damaged. Request function and tag are template arguments so that each use is a
  // plain function that fits `send`.
  forgetCachedLogos();
  mailbox.requestToServer(listRequest(Global::sharedGlobal(), listTag));
}

// The walk over the rankings' logos from its first entry, as the download makes it.
void rankedLogoWalk(ServerRequester&, ViewController& root) {
  // Both counters go back to 0 so that they agree with the name asked for, which is taken from
  // list 0, entry 0. If they pointed elsewhere, the walk would go on from a place that does not
  // belong to this answer.
  root.logoScanList = 0;
  root.logoScanEntry = 0;
  root.requestOtherCompanyLogo(rankedCompanyName(Global::sharedGlobal(), {0, 0}));
}

// The hub entered while slot 1 still holds the airline viewed before the last login.
OpenedScreen hubAfterViewing(ViewController& root) {
  // Runs as the row's `open`, which openSettled calls after download(), so the download cannot
  // overwrite the name. It has to be in place before the hub is loaded, as it would be in a game
  // that was entered again.
  Global::sharedGlobal().companyNames[1] = "Nordic Jet";
  return theHub(root);
}

// That airline chosen from the map again (the ranking puts its name in slot 1).
void otherAirline(ServerRequester&, ViewController& root) {
  // Asks through the hub's own method instead of a bare request, so the reply is handled in the
  // state the game would be in. It needs a loaded hub, which hubAfterViewing provides; gameMain()
  // is not checked for null here.
  root.gameMain()->CloseRankWithOtherCompanyView();
}

// Uses requestSilently because the plain request in answerBadly would not be a silent one. The row
// is marked `silent`, so even a dropped connection must leave the scene without a box.
void mailPoll(ServerRequester& hub, ViewController&) {
  hub.requestSilently({.path = "RU_Dodove/message/check_message_4.php",
                       .body = FormBody::login(Global::sharedGlobal()),
                       .tag = GameMain::kMailCheckTag});
}

// The previous game is offered only on the server's word.
void previousGameOffered(const OpenedScreen& title, const std::string& reply) {
  // The cast holds because the row opens screen<Title>(). Comparing the two sides checks both
  // directions: the button must show for the exact word and be hidden for anything else.
  // "yes_pre_channel" is a single token, so the number and text mutations leave it whole and the
  // button must still show, while the half "yes_pre" must hide it.
  EXPECT_EQ(static_cast<Title&>(*title.node).previousGameButton->isVisible(),
            reply == "yes_pre_channel");
}

// Nordic Jet without routes or aircraft, its logo its own.
constexpr char kOtherAirline[] = "6001` 12345678901` NJT` 0` -1` 300` 61.5` 3.25` 0` 0` load_ok";

// The rows serve twice: as the parameters of the tests, and together as the script of a sound
// server for whatever else a screen asks. A new request therefore needs one row to be both tested
// and answered in the other cases. Short rows are written by position and depend on the order of
// the fields in Exchange; rows that set later fields name them.
const std::vector<Exchange>& exchanges() {
  static const std::vector<Exchange> table = {
      {"SellPlaneSale", screen<SellPlane>(), SellPlane::kSaleTag, "RU_Dodove/plane/sell_plane.php",
       "sell_plane_ok"},
      {"SellPlaneRegistration", screen<SellPlane>(), SellPlane::kRegistrationTag,
       "RU_Dodove/plane/register_used_plane.php", "register_used_plane_ok"},
      {"UsedPlaneDetailPurchase", screen<UsedPlaneDetail>(), UsedPlaneDetail::kPurchaseTag,
       "RU_Dodove/plane/buy_used_plane.php", "buy_used_plane_ok"},
      {"OrderPlane", screen<OrderPlane>(), 0, "RU_Dodove/plane/order_plane_3.php", "order_ok"},
      {"UpgradePlane", screen<UpgradePlane>(), UpgradePlane::kUpgradeTag,
       "RU_Dodove/plane/upgrade_plane.php", "upgrade_ok"},
      {"PlaneDetailCaptain", screen<PlaneDetail>(), PlaneDetail::kCaptainTag,
       "RU_Dodove/plane/set_captain.php", "set_captain_face_ok"},
      {"PlaneDetailReturn", screen<PlaneDetail>(), PlaneDetail::kReturnTag,
       "RU_Dodove/plane/sell_plane.php", "sell_plane_ok"},
      {"PlaneDetailWithdraw", screen<PlaneDetail>(), PlaneDetail::kWithdrawTag,
       "RU_Dodove/plane/withdraw_used_plane.php", "withdraw_used_plane_ok"},
      {"ManageAirportInfo", screen<ManageAirportVC>(), ManageAirportVC::kInfoTag,
       "RU_Dodove/airport/get_airport_info.php", "1200` 30` 2` 5` get_airport_info_ok"},
      {"ManageAirportSale", screen<ManageAirportVC>(), ManageAirportVC::kSellTag,
       "RU_Dodove/airport/sell_airport.php", "sell_airport_ok"},
      {"BuyAirportInfo", screen<BuyAirportVC>(), BuyAirportVC::kInfoTag,
       "RU_Dodove/airport/get_airport_info.php", "1200` 30` 2` 5` get_airport_info_ok"},
      {"BuyAirportPurchase", screen<BuyAirportVC>(), BuyAirportVC::kBuyTag,
       "RU_Dodove/airport/buy_airport.php", "buy_airport_ok"},
      {"SubBizPurchase", screen<SubBizVC>(), SubBizVC::kBuyTag, "RU_Dodove/airport/buy_subbiz.php",
       "buy_ok"},
      {"SubBizSale", screen<SubBizVC>(), SubBizVC::kSellTag, "RU_Dodove/airport/sell_subbiz_1.php",
       "sell_ok"},
      {"UpgradeAirportInfo", screen<UpgradeAirportVC>(), UpgradeAirportVC::kInfoTag,
       "RU_Dodove/airport/get_airport_info.php", "5000` 40` get_airport_info_ok"},
      {"UpgradeAirportUpgrade", screen<UpgradeAirportVC>(), UpgradeAirportVC::kUpgradeTag,
       "RU_Dodove/airport/upgrade_airport_3.php", "upgrade_airport_ok"},
      {"AirportUsers", screen<AirportUserListVC>(), 0, "RU_Dodove/airport/get_airport_users.php",
       "2` Mina` Sky Line` 4` 3` Jo` Jet Co` 2` 1` get_airport_users_ok"},
      {"BuildAirport", screen<BuildAirportVC>(), 0, "RU_Dodove/airport/build_airport_2.php",
       "build_airport_ok"},
      {"SetAirportName", screen<SetAirportNameVC>(), 0, "RU_Dodove/airport/rename_airport_2.php",
       "rename_ok"},
      {"PurchaseOil", screen<PurchaseOil>(), 0, "RU_Dodove/invest/buy_fuel_2.php", "buy_fuel_ok"},
      {"AllianceList", screen<AllianceListVC>(), AllianceListVC::kListTag,
       "RU_Dodove/alliance/get_alliance_list.php",
       "2` 5` Arc` 3` 505` Master Arc` 2` 9000000000` 42` 1` 70` 0` 6` Bay` 1` 506` Master Bay` "
       "4` 800` 4` 0` 20` 0` load_alliance_list_ok"},
      {"AllianceMembers", screen<AllianceMemberVC>(), AllianceMemberVC::kMembersTag,
       "RU_Dodove/alliance/get_alliance_member.php",
       "2` 10` Lead` nick10` 30000` 5000000000` 1` 1200` 30` 11` Wing` nick11` 2000` 90000` 0` "
       "300` 4` 1` load_alliance_member_ok"},
      {"AllianceStart", screen<AllianceStartVC>(), AllianceStartVC::kStartTag,
       "RU_Dodove/alliance/start_alliance.php", "41` start_alliance_ok"},
      {"AllianceJoin", screen<AllianceJoinVC>(), AllianceJoinVC::kJoinTag,
       "RU_Dodove/alliance/join_alliance_2.php", "join_alliance_ok"},
      {"AllianceManageMembers", screen<AllianceManageVC>(), AllianceManageVC::kMembersTag,
       "RU_Dodove/alliance/get_alliance_member.php",
       "1` 10` Lead` nick10` 30000` 5000000000` 1` 1200` 30` 1` load_alliance_member_ok"},
      {"AllianceManageWithdraw", screen<AllianceManageVC>(), AllianceManageVC::kWithdrawTag,
       "RU_Dodove/alliance/join_alliance_2.php", "join_alliance_ok"},
      {"AllianceManageClose", screen<AllianceManageVC>(), AllianceManageVC::kCloseTag,
       "RU_Dodove/alliance/close_alliance.php", "close_alliance_ok"},
      {"AllianceManageOption", screen<AllianceManageVC>(), AllianceManageVC::kOptionTag,
       "RU_Dodove/alliance/set_alliance_option_2.php", "set_alliance_option_ok"},
      {"AlarmRemove", screen<Alarm>(), Alarm::kRemoveTag, "RU_Dodove/info/remove_alarm.php",
       "remove_alarm_ok"},
      {"ChangePassword", screen<ChangePassword>(), ChangePassword::kChangeTag,
       "RU_Dodove/change_user_info/change_passwd_2.php", "pw_change_ok"},
      {"ChannelInfoCount", screen<ChannelInfo>(), ChannelInfo::kCountTag,
       "RU_Dodove/change_user_info/this_channel_usernum.php", "1234", true},
      {"InAppExchange", screen<InAppVC>(), InAppVC::kExchangeTag,
       "RU_Dodove/in-app/exchange_credit.php", "exchange_ok"},
      {"InAppBalance", screen<InAppVC>(), InAppVC::kBalanceTag,
       "RU_Dodove/in-app/get_cash_credit_1.php",
       "1000` 20` 5` 7` 1000000000` 10` 0` get_cash_credit_ok"},
      {"UsedPlaneList", screen<UsedPlaneList>(), 0, "RU_Dodove/plane/get_used_plane_list.php",
       "2` 7` Veltrin Air` 4` 12` 30000` 150` 612` 120` 12` 0` 24000` 9` Orla` 12` 20` 30000` "
       "150` 612` 120` 12` 0` 9100` used_plane_list_ok"},
      {"SelectSeatOnePlane", screen<SelectSeat>(), SelectSeat::kOnePlaneTag,
       "RU_Dodove/plane/renovate_plane_2.php", "renovate_ok"},
      {"SelectSeatModel", screen<SelectSeat>(), SelectSeat::kModelTag,
       "RU_Dodove/plane/renovate_plane_model.php", "renovate_ok"},
      {"PlaneListRenovateAll", screen<PlaneListDetail>(), PlaneListDetail::kRenovateAllTag,
       "RU_Dodove/plane/renovate_plane_multi.php", "renovate_multi_ok"},
      {"AirportSlot", screen<AirportVC>(), AirportVC::kSlotTag,
       "RU_Dodove/airport/request_slot_3.php", "request_ok"},
      {"AirportFacility", screen<AirportVC>(), AirportVC::kFacilityTag,
       "RU_Dodove/airport/request_facility.php", "request_ok"},
      {"AirportCancelSlot", screen<AirportVC>(), AirportVC::kCancelSlotTag,
       "RU_Dodove/airport/request_cancel_slot.php", "request_cancel_ok"},
      {"AirportManage", screen<AirportVC>(), AirportVC::kManageTag,
       "RU_Dodove/airport/manage_airport.php", "manage_airport_ok"},
      {"AirportMail", screen<AirportVC>(), AirportVC::kMailTag, OutgoingMail::kCompanyPath,
       OutgoingMail::kSuccess},
      {"AirportUsersMail", screen<AirportUserListVC>(), 3, OutgoingMail::kPath,
       OutgoingMail::kSuccess},
      {"AllianceManageMail", screen<AllianceManageVC>(), AllianceManageVC::kMailTag,
       OutgoingMail::kPath, OutgoingMail::kSuccess},
      {"RankMail", screen<Rank>(), Rank::kMailTag, OutgoingMail::kPath, OutgoingMail::kSuccess},
      {"MailList", screen<Mail>(), Mail::kListTag, "RU_Dodove/message/get_message_5.php",
       "2` 7` Jun` Co` text` 202612291530` 0` 0` 1` -1` 0` 8` Far` Co` hello` 202612280905` 1` 0` "
       "1` -1` 0` load_message_ok"},
      {"MailRemove", screen<Mail>(), Mail::kRemoveTag, "RU_Dodove/message/remove_message.php",
       "remove_message_ok"},
      {"MailRemoveAll", screen<Mail>(), Mail::kRemoveAllTag,
       "RU_Dodove/message/remove_message_all.php", "remove_message_all_ok"},
      {"MailSend", screen<Mail>(), Mail::kSendTag, OutgoingMail::kPath, OutgoingMail::kSuccess},
      {"MailSendToAll", screen<Mail>(), Mail::kSendToAllTag, OutgoingMail::kPath,
       OutgoingMail::kSuccess},
      {"AllianceMailList", screen<AllianceMailVC>(), AllianceMailVC::kListTag,
       "RU_Dodove/alliance/get_message_alliance.php",
       "2` 51` Jun` Jun Cargo` hi & all` 196501021304` 1` -1` 0` 1` -1` 53` Kai` Kai Air` to you` "
       "196501011000` 1` 6` 0` 1` 0` load_message_ok"},
      {"AllianceMailRemove", screen<AllianceMailVC>(), AllianceMailVC::kRemoveTag,
       "RU_Dodove/message/remove_message.php", "remove_message_ok"},
      {"AllianceMailRemoveAll", screen<AllianceMailVC>(), AllianceMailVC::kRemoveAllTag,
       "RU_Dodove/alliance/remove_message_alliance_all.php", "remove_message_all_ok"},
      {"AllianceMailSend", screen<AllianceMailVC>(), AllianceMailVC::kSendTag,
       "RU_Dodove/alliance/send_message_alliance.php", OutgoingMail::kSuccess},
      {"AllianceMailMembers", screen<AllianceMailVC>(), AllianceMailVC::kMembersTag,
       "RU_Dodove/alliance/get_alliance_member.php",
       "1` 10` Lead` nick10` 30000` 5000000000` 1` 1200` 30` 1` load_alliance_member_ok"},
      {"AllianceMailApprove", screen<AllianceMailVC>(), AllianceMailVC::kApproveTag,
       "RU_Dodove/alliance/approve_alliance_new_member.php", "approve_alliance_new_member_ok"},
      {"AllianceMailReject", screen<AllianceMailVC>(), AllianceMailVC::kRejectTag,
       "RU_Dodove/alliance/approve_alliance_new_member.php", "approve_alliance_new_member_ok"},
      {"NicknameCheck",
       screen<ChangeNickName>(),
       ChangeNickName::kNicknameCheckTag,
       "RU_Dodove/change_user_info/check_change_nickname.php",
       "a` b` c",
       false,
       {MSG_NICKNAME_TAKEN}},
      {"CompanyNameCheck",
       screen<ChangeNickName>(),
       ChangeNickName::kNameCheckTag,
       "RU_Dodove/change_user_info/check_change_companyname.php",
       "a` b` c",
       false,
       {MSG_COMPANY_NAME_TAKEN}},
      {"NicknameChange", screen<ChangeNickName>(), ChangeNickName::kChangeTag,
       "RU_Dodove/change_user_info/change_nickname.php", "change_nickname_ok"},
      {"HubCancelOrder", theHub, GameMain::kCancelOrderTag,
       "RU_Dodove/plane/cancel_plane_order.php", "9000000000` 41` cancel_order_ok"},
      {"HubExpressDelivery", theHub, GameMain::kExpressDeliveryTag,
       "RU_Dodove/plane/order_change_express_2.php", "order_change_express_ok"},
      {"HubAllowDetail", theHub, GameMain::kAllowDetailTag,
       "RU_Dodove/info/allow_competitor_detail.php", "allow_competitor_detail_ok"},
      {"HubCheckNewAirport",
       theHub,
       GameMain::kCheckNewAirportTag,
       "RU_Dodove/airport/check_new_airport_2",
       "80000` 5` empty",
       false,
       {MSG_AIRPORT_UNDER_CONSTRUCTION}},
      {"HubWithdraw", theHub, GameMain::kWithdrawTag, kWithdrawPath, kWithdrawnWord},
      {"HubChangeHuman", theHub, GameMain::kChangeHumanTag, "RU_Dodove/invest/change_human.php",
       "change_human_ok"},
      {"HubChangeInvest", theHub, GameMain::kChangeInvestTag, "RU_Dodove/invest/change_invest.php",
       "change_invest_ok"},
      {"HubRegisterCompany", theHub, GameMain::kRegisterCompanyTag,
       "RU_Dodove/change_user_info/register_company2_no_image_2.php", "register_ok"},
      {"HubAirportInfo", theHub, GameMain::kAirportInfoTag,
       "RU_Dodove/airport/get_airport_info.php", "125000` 950` 5` 10` get_airport_info_ok"},
      {"HubOrderDone", theHub, GameMain::kOrderDoneTag, "RU_Dodove/plane/order_done.php",
       "order_done_ok"},
      {"HubSlotRequestDone",
       theHub,
       GameMain::kSlotRequestDoneTag,
       "RU_Dodove/airport/request_slot_done.php",
       "request_done_ok",
       false,
       {},
       false,
       true},
      {"HubBuildDone", theHub, GameMain::kBuildDoneTag, "RU_Dodove/airport/build_airport_done.php",
       "build_airport_done_ok"},
      {"ServerTime",
       theRoot,
       kServerTimeTag,
       kServerTimePath,
       "20240612121500` get_time_ok",
       false,
       {},
       true},
      {"TurnNumber", theRoot, kTurnTag, kTurnPath, "183` 20240612210000` get_turn_ok"},
      {"DownloadCompany", theRoot, kFirstUserDataTag, "RU_Dodove/login/load_user_data1_10.php",
       joinReply(replyTokens(userDataFixture(101)))},
      {"DownloadPresence", theRoot, 102, "RU_Dodove/login/load_user_data2.php",
       joinReply(replyTokens(userDataFixture(102)))},
      {"DownloadPlanes", theRoot, 103, "RU_Dodove/login/load_user_data3.php",
       joinReply(replyTokens(userDataFixture(103)))},
      {"DownloadRoutes", theRoot, 104, "RU_Dodove/login/load_user_data4_2.php",
       joinReply(replyTokens(userDataFixture(104)))},
      {"DownloadWorld", theRoot, 105, "RU_Dodove/login/load_user_data5_6.php",
       joinReply(replyTokens(userDataFixture(105)))},
      {"DownloadAirports", theRoot, 106, "RU_Dodove/login/load_user_data6_10.php",
       joinReply(replyTokens(userDataFixture(106)))},
      {"DownloadCityPairs", theRoot, 107, "RU_Dodove/login/load_user_data7_2.php",
       joinReply(replyTokens(userDataFixture(107)))},
      {"MakeRouteCompetitors", screen<MakeRoute>(), MakeRoute::kRequestTag,
       "RU_Dodove/route/get_competitor_4.php", "0` load_competitor_ok"},
      {"OpenRoute", screen<OpenRoute>(), OpenRoute::kRequestTag, "RU_Dodove/route/add_route_1.php",
       "add_route_ok"},
      {"SelectServiceAddRoute", screen<SelectService>(), SelectService::kAddRouteTag,
       "RU_Dodove/route/add_route_1.php", "add_route_ok"},
      {"SelectServiceDutyFree", screen<SelectService>(), SelectService::kDutyFreeTag,
       "RU_Dodove/route/add_dutyfree.php", "add_dutyfree_ok"},
      {"RouteDetailClose", screen<RouteDetail>(), RouteDetail::kCloseTag, RouteDetail::kClosePath,
       "close_route_ok"},
      {"RouteDetailCancelShare", screen<RouteDetail>(), RouteDetail::kCancelShareTag,
       RouteDetail::kClosePath, "close_route_ok"},
      {"RouteDetailSwap", screen<RouteDetail>(), RouteDetail::kSwapTag, RouteDetail::kSwapPath,
       "swap_cities_ok"},
      {"SetAllRoute", screen<SetAllRoute>(), 0, SetAllRoute::kPath, "change_fare_schedule_all_ok"},
      {"ChannelList", screen<SelectChannel>(), SelectChannel::kChannelListTag,
       "RU_Dodove/initial_set/channel_info_2.php", "2` 1` 120` 0` 2` 80` 191` get_channel_info_ok"},
      {"ChannelJoin", screen<SelectChannel>(), SelectChannel::kJoinTag,
       "RU_Dodove/initial_set/select_channel_2.php", "channel_sel_ok"},
      {"HubChoice", screen<SelectMainHub>(), SelectMainHub::kChoiceTag,
       "RU_Dodove/initial_set/set_main_city.php", "set_hub_ok"},
      {"IdNameCheck",
       screen<IDRegister>(),
       IDRegister::kNameCheckTag,
       "RU_Dodove/initial_set/check_nickname.php",
       "a` b` c",
       false,
       {MSG_ID_TAKEN}},
      {"IdRegister", screen<IDRegister>(), IDRegister::kRegisterTag,
       "RU_Dodove/initial_set/register_user_ad.php", "register_ok"},
      {"CompanyNameFree",
       screen<CompanyRegister>(),
       CompanyRegister::kNameCheckTag,
       "RU_Dodove/initial_set/check_companyname.php",
       "a` b` c",
       false,
       {MSG_COMPANY_NAME_TAKEN}},
      {"CompanyRegister", screen<CompanyRegister>(), CompanyRegister::kRegisterTag,
       "RU_Dodove/initial_set/register_company_no_image_2.php", "register_ok"},
      {"TitleResetMail", screen<Title>(), Title::kResetMailTag, OutgoingMail::kPath,
       OutgoingMail::kSuccess},
      {"TitleRemoveId", screen<Title>(), Title::kRemoveIdTag,
       "RU_Dodove/change_user_info/remove_userid.php", "remove_ok"},
      {"ChannelWithdraw", screen<ChannelInfo>(), ChannelInfo::kWithdrawTag, kWithdrawPath,
       kWithdrawnWord},
      {.name = "LoginVersion",
       .open = theRoot,
       .tag = kVersionTag,
       .path = kVersionPath,
       .good = "1.0.0` 0",
       .ownRefusals = {MSG_SERVER_MAINTENANCE}},
      {.name = "LoginServerCheck",
       .open = theRoot,
       .tag = kServerCheckTag,
       .path = kServerCheckPath,
       .good = "1` 0` check_server_ok"},
      {.name = "Login",
       .open = theRoot,
       .tag = kLoginTag,
       .path = kLoginPath,
       .good = "12` login_ok_ch_hb"},
      // Play goes on after any reply but a newer version: the turn is asked next.
      {.name = "ResumeVersion",
       .open = theRoot,
       .tag = kResumeVersionTag,
       .path = kVersionPath,
       .good = "1.0.0` 0",
       .quiet = true,
       .refusalActsLocally = true},
      // The download goes on without a picture that does not decode.
      {.name = "DownloadOwnLogo",
       .open = theRoot,
       .tag = kOwnLogoTag,
       .path = "RU_Dodove/login/logo_download.php",
       .good = aLogo(),
       .quiet = true,
       .refusalActsLocally = true},
      {.name = "DownloadRankedLogo",
       .open = theRoot,
       .tag = kOtherLogoTag,
       .path = "RU_Dodove/info/get_other_company_logo.php",
       .good = aLogo(),
       .quiet = true,
       .refusalActsLocally = true,
       .send = rankedLogoWalk},
      {.name = "MailSenderLogo",
       .open = screen<Mail>(),
       .tag = Mailbox::kLogoTag,
       .path = "RU_Dodove/message/get_other_company_logo2.php",
       .good = aLogo(),
       .quiet = true,
       .send = mailboxLogos<mailListRequest, Mail::kListTag>},
      {.name = "AllianceMailSenderLogo",
       .open = screen<AllianceMailVC>(),
       .tag = Mailbox::kLogoTag,
       .path = "RU_Dodove/message/get_other_company_logo2.php",
       .good = aLogo(),
       .quiet = true,
       .send = mailboxLogos<allianceMailListRequest, AllianceMailVC::kListTag>},
      {.name = "TitlePreviousChannel",
       .open = screen<Title>(),
       .tag = Title::kPreChannelTag,
       .path = "RU_Dodove/login/check_pre_channel.php",
       .good = "yes_pre_channel",
       .quiet = true,
       .check = previousGameOffered},
      {.name = "HubFigures",
       .open = screen<SelectMainHub>(),
       .tag = SelectMainHub::kFiguresTag,
       .path = "RU_Dodove/initial_set/get_city_info.php",
       .good = "0` 1` 1` 0.5` 2` 7` 0` 2` 1` 3` 0` load_ok"},
      {.name = "CompanyRegisterLogo",
       .open = screen<CompanyRegister>(),
       .tag = CompanyRegister::kNameCheckTag,
       .path = "RU_Dodove/initial_set/register_company_4.php",
       .good = "a` b` c",
       .ownRefusals = {MSG_COMPANY_NAME_TAKEN}},
      {.name = "HubRegisterCompanyLogo",
       .open = theHub,
       .tag = GameMain::kRegisterCompanyLogoTag,
       .path = "RU_Dodove/change_user_info/register_company2_4.php",
       .good = "register_ok"},
      {.name = "HubOtherCompany",
       .open = hubAfterViewing,
       .tag = kOtherCompanyTag,
       .path = "RU_Dodove/info/get_other_company_data_4.php",
       .good = kOtherAirline,
       .send = otherAirline},
      // A picture that does not decode leaves the placeholder: the airline is shown all the same.
      {.name = "HubOtherCompanyLogo",
       .open = theHub,
       .tag = kOtherLogoTag,
       .path = "RU_Dodove/info/get_other_company_logo.php",
       .good = aLogo(),
       .quiet = true},
      // Not read: the tutorial's end is only reported.
      {.name = "HubTutorialDone",
       .open = theHub,
       .tag = GameMain::kTutorialDoneTag,
       .path = "RU_Dodove/login/tutorial_done.php",
       .good = "tutorial_done_ok",
       .quiet = true},
      {.name = "HubMailPoll",
       .open = theHub,
       .tag = GameMain::kMailCheckTag,
       .path = "RU_Dodove/message/check_message_4.php",
       .good = "1` 1` 20240612120500` 1.0.0` 0` mail_check_ok",
       .quiet = true,
       .send = mailPoll,
       .silent = true},
      {.name = "CompetitorList",
       .open = screen<ViewCompetitor>(),
       .tag = ViewCompetitor::kListTag,
       .path = ViewCompetitor::kListPath,
       .good = "0` load_competitor_ok"},
      {.name = "CompetitorMail",
       .open = screen<ViewCompetitor>(),
       .tag = ViewCompetitor::kMailTag,
       .path = OutgoingMail::kPath,
       .good = OutgoingMail::kSuccess},
      {.name = "CompetitorCodeShare",
       .open = screen<ViewCompetitor>(),
       .tag = ViewCompetitor::kCodeShareTag,
       .path = ViewCompetitor::kCodeSharePath,
       .good = "request_code_share_ok"},
      {.name = "RouteDetailFareSchedule",
       .open = screen<RouteDetail>(),
       .tag = RouteDetail::kFareScheduleTag,
       .path = RouteDetail::kFareSchedulePath,
       .good = "change_fare_schedule_ok"},
      {.name = "RouteDetailPlanes",
       .open = screen<RouteDetail>(),
       .tag = RouteDetail::kPlaneTag,
       .path = RouteDetail::kPlanePath,
       .good = "change_plane_ok"},
      {.name = "RouteDetailService",
       .open = screen<RouteDetail>(),
       .tag = RouteDetail::kServiceTag,
       .path = RouteDetail::kServicePath,
       .good = "change_service_ok"},
      {.name = "AllianceMailAcceptShare",
       .open = screen<AllianceMailVC>(),
       .tag = AllianceMailVC::kAcceptShareTag,
       .path = "RU_Dodove/alliance/accept_code_share.php",
       .good = "accept_code_share_ok"},
      {.name = "AllianceMailDenyShare",
       .open = screen<AllianceMailVC>(),
       .tag = AllianceMailVC::kDenyShareTag,
       .path = "RU_Dodove/alliance/deny_code_share.php",
       .good = "deny_code_share_ok"},
      {.name = "AllianceMailTakeUpShare",
       .open = screen<AllianceMailVC>(),
       .tag = AllianceMailVC::kTakeUpShareTag,
       .path = "RU_Dodove/alliance/accept_code_share_receive.php",
       .good = "1` 100` 200` 300` 2` 1` accept_code_share_receive_ok"},
  };
  return table;
}

// One test per row of exchanges(). For each mutation openSettled brings the row's screen to rest
// on good replies, then answerBadly sends the request once more with the damaged reply in place
// and compares boxes and Global with what the row and the mutation allow.
class HostileServerTest : public HostileFixture, public ::testing::WithParamInterface<Exchange> {
 protected:
  // The screen opened on the downloaded airline, every request it sends by itself answered well
  // and every box it shows by then closed.
  OpenedScreen openSettled(const Exchange& exchange) {
    // The order matters: freshRoot waits for the old root's requests to finish, and only then does
    // download() write the airline. The other way round, a late answer to the old root could land
    // on top of the new values.
    freshRoot();
    download();
    // What the screen asks before or after: every request answered as a sound server would.
    for (const Exchange& other : exchanges()) script(other.path, other.good);
    // Rows share paths, and the loop above leaves the last row's reply in force. For
    // get_airport_info.php that is HubAirportInfo's "125000` 950` 5` 10` get_airport_info_ok",
    // while UpgradeAirportInfo has "5000` 40` get_airport_info_ok". Scripting the tested row once
    // more gives it its own reply back.
    script(exchange.path, exchange.good);
    // Opened only after the whole script is in place, since a screen may send requests as soon as
    // it is created or shown and these must find their answers.
    OpenedScreen opened = exchange.open(*root);
    if (opened.node) hub->addChild(opened.node, 0, TAG_SCREEN_1);
    // Gives the screen time to send what it asks on entry. Without these frames the wait below
    // could find nothing pending yet and go on too early.
    frames(2);
    // The root's own chain (the server's time after a start) may still be on its way.
    waitFor(
        [&] { return opened.requester->pendingRequests() == 0 && root->pendingRequests() == 0; });
    // Leaves time for a box that comes with a delay. If it appeared later, it would be taken for
    // the screen's answer to the damaged reply.
    frames(15);
    // Whether these boxes close is not judged here; the test is about the ones that follow the
    // damaged reply. shownBoxes returns a list of its own, so closing a box does not disturb the
    // loop.
    for (Message* box : shownBoxes()) closeByTouch(*box);
    return opened;
  }

  // The request sent again and answered as the mutation has it; true when the screen refused it.
  void answerBadly(const Exchange& exchange, const Mutation& mutation) {
    // All mutations of a row run inside one test, so this puts the name of the current one into
    // each failure reported below.
    SCOPED_TRACE(mutation.name);
    OpenedScreen opened = openSettled(exchange);
    Global& g = global();
    if (mutation.apply) {
      // Up to here the path gave the good reply, which let the screen open normally. From now on
      // each request to it gets the damaged one, also a second request that the first answer may
      // lead to.
      script(exchange.path, mutation.apply(exchange.good));
    } else {
      // Nothing listens there.
      g.serverUrlFormat = "http://127.0.0.1:1/%s";
    }
    // The clock's second would move the server's time under a slow run; a reply that starts it
    // again still shows in the comparison.
    if (root->dateTimerRunning()) root->offDateTimer();
    // What showing a box and turning the spinner write is not part of any reply, nor is the
    // address, which this test points away and the channel list moves from server to server.
    Snapshot before = Snapshot(g)
                          .ignoring(g, g.serverUrlFormat)
                          .ignoring(g, g.messageExtraText)
                          .ignoring(g, g.messageKind)
                          .ignoring(g, g.messageId)
                          .ignoring(g, g.spinnerRotation);
    // Taken just before sending, because the screen may have asked the same path while it opened.
    // Only a rise above this count proves that the replayed request went out.
    const std::size_t askedBefore = requestsTo(exchange.path);
    if (exchange.send) {
      exchange.send(*opened.requester, *root);
    } else {
      // The login fields are enough for a body, as the scripted replies are chosen by path. Tag
      // and path are what bring the answer to the branch under test.
      opened.requester->requestToServer(exchange.tag, exchange.path, FormBody::login(g).text());
    }
    // Such a row may have a request pending for as long as the replies are bad, so waiting for the
    // count to reach zero, as the other rows do, could time out. A visible box is enough to go on.
    if (exchange.asksAgain) {
      // Asked again and again while refused: the first refusal is what is looked at.
      ASSERT_TRUE(waitFor(
          [&] { return !shownBoxes().empty() || opened.requester->pendingRequests() == 0; }));
    } else {
      // A reply that leads straight to another request keeps the count above zero, so this waits
      // for the whole chain and not just for the first answer.
      ASSERT_TRUE(waitFor([&] { return opened.requester->pendingRequests() == 0; }));
      frames(15);  // a delayed box appears after 0.3 s
    }

    // A row whose request never went out would pass whatever the game did with the reply.
    if (mutation.apply) {
      // A dropped connection is left out: its request goes to an address where the scripted server
      // does not listen, so the count cannot rise.
      EXPECT_GT(requestsTo(exchange.path), askedBefore) << "never asked";
    }
    std::vector<Message*> boxes = shownBoxes();
    // Only the first box is judged by kind and id. Further ones have no expectation of their own
    // except that a touch must close them below.
    Message* box = boxes.empty() ? nullptr : boxes.front();
    // A refusal is told from other boxes by kind and id: it must be a BOX_ALERT with one of the
    // three common ids or an id from the row's ownRefusals. NicknameCheck, for instance, may also
    // refuse with MSG_NICKNAME_TAKEN. A notice of success, or an alert with some other id, does
    // not count.
    const bool alert = box && box->kind() == BOX_ALERT &&
                       (box->id() == MSG_COMMUNICATION_ERROR || box->id() == MSG_TURNOVER_RUNNING ||
                        box->id() == MSG_CONNECTION_FAILED ||
                        std::find(exchange.ownRefusals.begin(), exchange.ownRefusals.end(),
                                  box->id()) != exchange.ownRefusals.end());
    // Applying the mutation again gives the same text that was scripted, since a mutation depends
    // on nothing but the good reply.
    const std::string reply = mutation.apply ? mutation.apply(exchange.good) : std::string();
    // The branches go from the strictest case to the loosest. A silent row shows no box at all. A
    // refused reply needs an alert, but for a quiet row only a dropped connection does, and its
    // other refused replies must pass without one. A reply equal to the good one must not be
    // refused. Damaged replies outside these cases match no branch, so either outcome is accepted
    // here.
    if (exchange.silent) {
      // The message is built only when the check fails, and then there is a box, so reading its id
      // is fine. The same holds for the two EXPECT_FALSE checks below, where an alert implies a
      // box.
      EXPECT_EQ(box, nullptr) << "a poll showed box " << box->id();
    } else if (mutation.refused && (!exchange.quiet || !mutation.apply)) {
      // This check can fail with no box on the screen, so here the pointer has to be tested before
      // its id goes into the message.
      EXPECT_TRUE(alert) << "no alert for a refused reply"
                         << (box ? ", box " + std::to_string(box->id()) : std::string());
    } else if (exchange.quiet && mutation.refused) {
      EXPECT_FALSE(alert) << "a reply passed over in silence showed alert " << box->id();
    } else if (mutation.apply && reply == exchange.good) {
      // The texts are compared, not the names of the mutations. A lone status word such as
      // "buy_ok" passes through the number and text replacements unchanged, and then it must be
      // accepted just like the reply "as it stands". The list of unanswered paths helps when the
      // cause is a follow-up request that nobody scripted.
      EXPECT_FALSE(alert) << "the good reply was refused with box " << box->id()
                          << "; unanswered:" << unscriptedPaths();
    }
    // This also covers replies that need not be refused: a screen that raises an alert over a
    // damaged number must not have kept part of the reply. Rows marked refusalActsLocally are
    // exempt, since HubSlotRequestDone, for example, still does its local work after a refusal and
    // so may change Global.
    if ((alert || mutation.refused) && !exchange.refusalActsLocally) {
      const std::size_t at = before.firstDifference(g);
      // firstDifference gives sizeof(Global) when nothing differs. Any smaller value is the offset
      // of the first changed byte, which leads to the field concerned.
      EXPECT_EQ(at, sizeof(Global)) << "Global changed at byte " << at << " though refused";
    }
    // Runs while the screen is still open and before any box is closed, so it sees exactly what
    // the reply left behind.
    if (exchange.check) exchange.check(opened, reply);
    // After a dropped connection the address still points to port 1, and it has to be put back
    // before the next step: the sound answer that ends a repeating request can only come from the
    // scripted server.
    g.serverUrlFormat = serverUrl();
    if (exchange.asksAgain) {
      // A sound answer ends the asking; the box is closed once the overlay is gone.
      script(exchange.path, exchange.good);
      ASSERT_TRUE(waitFor([&] { return opened.requester->pendingRequests() == 0; }));
      frames(15);
      // The boxes are collected anew, because those found before the sound answer may have closed
      // in the meantime and the old pointers must not be used.
      boxes = shownBoxes();
    }
    // A box that a touch does not close would leave the player stuck. The check is not fatal, so
    // the remaining boxes are still tried and the screen is still removed.
    for (Message* shown : boxes) EXPECT_TRUE(closeByTouch(*shown)) << "box " << shown->id();
    // Rows opened on the root or the real hub have no node to remove; what they leave behind goes
    // when freshRoot replaces the root for the next mutation.
    if (opened.node) opened.node->removeFromParent();
    frames(2);
  }
};

// The mutations run in the order of their table, each from a newly settled screen, so damage done
// by one is not carried into the next. The order still counts because the sound reply may start
// work that goes on after its own turn.
TEST_P(HostileServerTest, EveryReplyIsSurvivedAndARefusalChangesNothing) {
  for (const Mutation& mutation : mutations()) {
    answerBadly(GetParam(), mutation);
    // A fatal assertion inside answerBadly returns from that function only, so it has to be asked
    // for here. Otherwise the remaining mutations would run on a state left half finished and bury
    // the first failure under others.
    if (HasFatalFailure()) return;
  }
}

// Each row becomes a test of its own, so one request can be run by filter, for example
// Requests/HostileServerTest.EveryReplyIsSurvivedAndARefusalChangesNothing/OrderPlane.
INSTANTIATE_TEST_SUITE_P(Requests, HostileServerTest, ::testing::ValuesIn(exchanges()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vantorra::test
