// The per-second duties: the countdowns of deliveries, slot requests and airport work with their
// badges and completion requests, the mail poll and the maintenance warning.
#include "airports/AirportVC.h"
#include "core/protocol/FormBody.h"
#include "core/protocol/LoginReplies.h"
#include "core/state/Global.h"
#include "core/ui/MessageBox.h"
#include "core/ui/Root.h"
#include "core/ui/Sound.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/MenuItemSprite.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"
#include "main/GameMain.h"
#include "main/GameMainV.h"
#include "main/HubReplies.h"
#include "main/Money.h"
#include "main/PendingWork.h"
#include "main/TutorialVC.h"

namespace vantorra {
namespace {

constexpr char kOrderDonePath[] = "RU_Dodove/plane/order_done.php";
constexpr char kSlotRequestDonePath[] = "RU_Dodove/airport/request_slot_done.php";
constexpr char kMailCheckPath[] = "RU_Dodove/message/check_message_4.php";
constexpr char kBuildDonePath[] = "RU_Dodove/airport/build_airport_done.php";
constexpr char kAirportInfoPath[] = "RU_Dodove/airport/get_airport_info.php";

constexpr char kConstructionBadge[] = "Image/Misc/notice2.png";
constexpr char kUpgradeBadge[] = "Image/Misc/notice2_up.png";
constexpr Rect kWorkBadgeFrame{0, 0, 116, 50};

// The tutorial's steps at which its panel follows the panel's hidden flag, and those at which the
// pointer does too: at 17 the pointer waits for the hub city's popup, which places it.
constexpr std::array kPanelFollowsFlagSteps{15, 16, 17, 41};
constexpr std::array kPointerFollowsFlagSteps{15, 16, 41};

// "%s, %s" of the airport's name and its city's name.
std::string airportAndCity(const Global& g, int city, int place) {
  // An index out of range gives an empty name instead of a read past the arrays, so the message
  // box still opens, only without the airport.
  if (city < 0 || city >= static_cast<int>(kCityCount) || place < 0 ||
      place >= static_cast<int>(kPlacesPerCity)) {
    return {};
  }
  // Airport names lie in one flat row, kPlacesPerCity entries to a city, while the city names have
  // one entry each; the same index is used for the airports array below.
  return g.airportNames[city * kPlacesPerCity + place] + ", " + g.cityNames[city];
}

}  // namespace

// The three countdowns go down before the map's slot-request display is refreshed, so the bars and
// their times show this second's values and not the last one's.
void GameMain::doAtEverySecond() {
  money_->updateTurnoverLeftTime();
  tickTutorialPointer();
  pollMail();
  tickDelivery();
  tickSlotRequests();
  tickAirportWork();
  checkMaintenanceTime();
  worldMap_->updateRequestSlotDisplay();
}

// Only at the listed steps does the hidden flag rule the pointer and the panel; at the other steps
// their visibility stays as tutorialStepActions or the panel's own code left it. As this runs once
// a second, a change of the flag shows up to a second later.
void GameMain::tickTutorialPointer() {
  const Global& g = *global_;
  if (!g.tutorialMode) return;
  const bool shown = !g.tutorialPanelHidden;
  for (int step : kPointerFollowsFlagSteps) {
    if (g.tutorialStep == step) tutorialPointer_->setVisible(shown);
  }
  TutorialVC* panel = tutorialVC();
  for (int step : kPanelFollowsFlagSteps) {
    if (g.tutorialStep == step && panel) panel->setVisible(shown);
  }
}

// The counter runs from 0 to kMailRoundSeconds - 1 and starts again, so one request goes out in
// each round, in the second that equals mailPhase_. A phase outside that range would never match
// and the mail would never be asked for.
void GameMain::pollMail() {
  if (++mailCounter_ >= kMailRoundSeconds) mailCounter_ = 0;
  if (mailCounter_ == mailPhase_) checkNewMail();
}

// A count below 1 means that nothing is on its way, and badge, label and order buttons are put
// away. A count of 2 goes to 1 and is shown; the next second it goes to 0 and sends the request;
// the second after that finds 0 and hides everything. The order buttons are only hidden here,
// never shown.
void GameMain::tickDelivery() {
  Global& g = *global_;
  if (g.planeDeliverySecondsLeft < 1) {
    deliveryLabel_->setVisible(false);
    deliveryTapArea_->setVisible(false);
    deliveryBadge_->setOpacity(0);
    showOrderButtons(false);
    return;
  }
  --g.planeDeliverySecondsLeft;
  deliveryLabel_->setString(deliveryCountdownText(g.planeDeliverySecondsLeft));
  // At 0 the badge shows the zeros for this second while the delivery is asked for.
  if (g.planeDeliverySecondsLeft == 0) {
    checkPlaneDeliveryTime();
    return;
  }
  deliveryLabel_->setVisible(true);
  deliveryTapArea_->setVisible(true);
  deliveryBadge_->setOpacity(kBadgeOpacity);
}

// The flag and the two buttons change together here, so orderButtonsShown_ tells what is on the
// screen.
void GameMain::showOrderButtons(bool shown) {
  orderButtonsShown_ = shown;
  cancelOrderButton_->setVisible(shown);
  urgentButton_->setVisible(shown);
}

// Idle entries stand at 0 or below and are passed over, so an entry reaches 0 once and asks once.
// Two entries that end in the same second each send their request; slotRequestDoneAnswered copes
// with the second answer.
void GameMain::tickSlotRequests() {
  Global& g = *global_;
  for (std::int32_t& left : g.slotRequestSecondsLeft) {
    if (left <= 0) continue;
    if (--left == 0) checkRequestSlotTime();
  }
}

// Runs like the delivery countdown: the request goes out in the second that reaches 0, and the
// badge goes away in the next one.
void GameMain::tickAirportWork() {
  Global& g = *global_;
  if (g.airportWorkSecondsLeft < 1) {
    workLabel_->setVisible(false);
    workBadge_->setOpacity(0);
    return;
  }
  --g.airportWorkSecondsLeft;
  workLabel_->setString(workCountdownText(g.airportWorkSecondsLeft));
  if (g.airportWorkSecondsLeft == 0) {
    checkAirportBuildTime();
    return;
  }
  workLabel_->setVisible(true);
  // A level of 1 or more means the airport stands already and the work raises it; level 0, or a
  // place out of range, gets the construction badge. The range is tested before the array is read.
  const int place = g.airportWorkCity * static_cast<int>(kPlacesPerCity) + g.airportWorkAirport;
  const bool upgrade =
      place >= 0 && place < static_cast<int>(kAirportCount) && g.airports[place].level >= 1;
  showWorkBadge(upgrade ? kUpgradeBadge : kConstructionBadge);
}

// This runs every second while work is under way, so the texture is fetched and set only when the
// picture changes. The opacity is set each time, because the idle branch of tickAirportWork puts
// it to 0.
void GameMain::showWorkBadge(const char* picture) {
  if (workBadgePicture_ != picture) {
    workBadgePicture_ = picture;
    workBadge_->setTexture(Director::instance().textureCache().addImage(picture));
    workBadge_->setTextureRect(kWorkBadgeFrame);
  }
  workBadge_->setOpacity(kBadgeOpacity);
}

void GameMain::checkMaintenanceTime() {
  const Global& g = *global_;
  // Zero means that no maintenance is announced. The test below is for equality, since a "less
  // than" would bring the box back every second until the maintenance began.
  if (g.maintenanceTime == 0) return;
  if (getTimeInterval(g.serverNow, g.maintenanceTime) == kMaintenanceWarningSeconds)
    showMessageBox(BOX_ALERT, MSG_MAINTENANCE_SOON);
}

// --- the countdowns from the server's time ------------------------------------------------------

void GameMain::searchOrderPlaneRequestSlot() {
  // Planes and slots that came due are applied before the map is refreshed, so the aircraft and
  // labels show them at once. Finished airport work takes a request, so its new level arrives
  // later, in airportInfoAnswered.
  recomputeCountdowns(*global_);
  // Work that finished while the game was away is applied now.
  resetDeliveryTime();
  resetSlotRequestTime();
  resetAirportBuildTime();
  worldMap_->assignFlyingPlane(0);
  worldMap_->startTimerAnimation();
  worldMap_->showCityLabels();
}

void GameMain::resetDeliveryTime() {
  deliverOrderedPlanes(*global_);
}

void GameMain::resetSlotRequestTime() {
  grantDueSlotRequests(*global_);
}

// The last stage of airport work: buildDoneAnswered or searchOrderPlaneRequestSlot leads here, and
// the reply goes to airportInfoAnswered. The work's city and airport must stay set until then,
// because that method takes the place from them and not from the reply.
void GameMain::resetAirportBuildTime() {
  Global& g = *global_;
  if (!airportWorkDue(g)) return;
  g.airportWorkDoneTime = 0;
  requestToServer(kAirportInfoTag, kAirportInfoPath,
                  FormBody::login(g)
                      .add("city", g.airportWorkCity)
                      .add("airport", g.airportWorkAirport)
                      .add("build", 0));
}

// --- the completion requests ---------------------------------------------------------------------

void GameMain::checkPlaneDeliveryTime() {
  if (global_->planeDeliverySecondsLeft != 0) return;
  requestToServer(kOrderDoneTag, kOrderDonePath, FormBody::login(*global_));
}

void GameMain::checkRequestSlotTime() {
  if (!firstDueSlotRequest(*global_)) return;
  requestToServer(kSlotRequestDoneTag, kSlotRequestDonePath, FormBody::login(*global_));
}

void GameMain::checkAirportBuildTime() {
  if (!airportWorkDue(*global_)) return;
  requestToServer(kBuildDoneTag, kBuildDonePath, FormBody::login(*global_));
}

void GameMain::checkNewMail() {
  requestSilently(
      {.path = kMailCheckPath, .body = FormBody::login(*global_), .tag = kMailCheckTag});
}

void GameMain::orderDoneAnswered(const std::string& reply) {
  Global& g = *global_;
  // A reply that fails the check leaves the order as it is: neither the notice nor the delivery
  // follows.
  if (!checkWholeReply(reply, "order_done_ok", true)) return;
  // A delivery that a download or an earlier answer has applied already tells nothing more.
  if (std::optional<int> last = lastPlaneOnOrder(g)) {
    // The model is read before resetDeliveryTime below, which hands over the ordered planes and
    // leaves none on order to name.
    const std::int32_t model = g.planes[0][*last].model;
    if (model >= 0 && model < static_cast<std::int32_t>(kModelCount))
      g.messageExtraText = g.aircraftModelNames[model];
    showDelayMessageBox(BOX_NOTICE, MSG_PLANE_DELIVERED);
  }
  resetDeliveryTime();
}

void GameMain::slotRequestDoneAnswered(const std::string& reply) {
  Global& g = *global_;
  if (checkWholeReply(reply, "request_done_ok", true)) {
    // When two requests ended together, the first answer granted both: the second one finds no
    // due entry left and tells nothing.
    if (std::optional<int> due = firstDueSlotRequest(g)) {
      // The airport's name has to be taken before resetSlotRequestTime grants the entry, since a
      // granted entry is no longer found as due.
      const auto [city, place] = g.slotRequestAirports[*due];
      g.messageExtraText = airportAndCity(g, city, place);
      showMessageBox(BOX_NOTICE, MSG_SLOT_REQUEST_APPROVED);
    }
  }
  // A refusal still grants what is due here: the server finishes it by time alone.
  resetSlotRequestTime();
  worldMap_->showCityLabels();
  // The airport screen is refreshed only when it is open; otherwise subScreen gives null.
  if (auto* airport = subScreen<AirportVC>(SubScreen::AirportVC)) airport->updateView();
}

void GameMain::buildDoneAnswered(const std::string& reply) {
  Global& g = *global_;
  if (!checkWholeReply(reply, "build_airport_done_ok", true)) return;
  // The box takes the name from messageExtraText, so the text is set before the box is opened.
  g.messageExtraText = airportAndCity(g, g.airportWorkCity, g.airportWorkAirport);
  showMessageBox(BOX_NOTICE, MSG_AIRPORT_BUILT);
  resetAirportBuildTime();
  worldMap_->showCityInfo();
}

// Writes the new capacity and level to the airport whose work has just ended. A reply that can't
// be read changes nothing and goes to replyFailed.
void GameMain::airportInfoAnswered(const std::string& reply) {
  Global& g = *global_;
  std::optional<AirportLevel> airport = readAirportLevel(reply);
  if (!airport) {
    replyFailed(reply, true);
    return;
  }
  setAirportLevel(g, g.airportWorkCity * static_cast<int>(kPlacesPerCity) + g.airportWorkAirport,
                  airport->slotCapacity, airport->level);
  if (auto* screen = subScreen<AirportVC>(SubScreen::AirportVC)) screen->updateView();
}

void GameMain::mailChecked(const std::string& reply) {
  Global& g = *global_;
  // The poll says nothing when it fails: the next one asks again.
  std::optional<MailCheck> check = readMailCheck(reply);
  if (!check) return;
  // The poll only raises the two mail marks; an answer without new mail leaves an earlier mark
  // standing.
  if (check->newMail > 0) {
    g.hasNewMail = true;
    PlaySound_message_alarm();
    updateMoneyView();
  }
  if (check->newAllianceMail > 0) {
    g.hasNewAllianceMail = true;
    g.viewId = VIEW_REFRESH_NEWS_MARK;
    changeView();
  }
  // The server's clock and maintenance time are taken over together, as checkMaintenanceTime
  // compares the two every second.
  g.serverNow = check->serverNow;
  g.maintenanceTime = check->maintenanceTime;
  // An empty result keeps the player logged in. Otherwise the reason, and for reason 0 the
  // server's version as message text, are stored before logOut.
  if (std::optional<std::int32_t> reason = versionLogoutReason(clientVersion(), check->version)) {
    g.logoutReason = *reason;
    if (*reason == 0) g.messageExtraText = check->version;
    if (Root* root = runningRoot()) root->logOut();
  }
}

}  // namespace vantorra
