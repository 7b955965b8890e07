/*
 * Shows what the next level of the selected airport brings and starts the upgrade. On opening, it
 * draws what Global already knows and asks the server for the cost and slot capacity; the upgrade
 * button stays disabled until they arrive. A press then checks the cash, asks for confirmation and
 * sends the chosen style, and the accepting reply is booked by started. Both replies come to
 * responseFromServer, which tells them apart by requestTag.
 */
#include "airports/UpgradeAirportVC.h"

#include <fmt/printf.h>

#include "airports/AirportInfo.h"
#include "airports/AirportVC.h"
#include "airports/Pictures.h"
#include "core/protocol/FormBody.h"
#include "core/rules/Calendar.h"
#include "core/rules/Money.h"
#include "core/state/Global.h"
#include "core/state/MessageIds.h"
#include "core/text/Translate.h"
#include "core/ui/Builders.h"
#include "core/ui/Hub.h"
#include "core/ui/MessageBox.h"
#include "core/ui/Sound.h"
#include "engine/Label.h"
#include "engine/MenuItemSprite.h"
#include "engine/Sprite.h"

namespace vantorra {
namespace {

constexpr Vec2 kTitleAt{568, 540};
constexpr Vec2 kBackAt{176, 540};
constexpr Vec2 kPreviewAt{380, 330};
constexpr Vec2 kLeftAt{196, 330};
constexpr Vec2 kRightAt{564, 330};
constexpr Vec2 kLevelIconAt{612, 440};
constexpr float kLevelIconClearance = 32;
constexpr float kCaptionRight = 820;
constexpr float kRowTop = 440;
constexpr float kRowStep = 56;
constexpr Vec2 kUpgradeAt{760, 150};
constexpr int kStyles = 2;
constexpr char kUpgradePath[] = "RU_Dodove/airport/upgrade_airport_3.php";

// Airports lie in one flat array, the places of a city next to each other. With three places to a
// city, city 4 and place 2 give entry 4 * 3 + 2 = 14.
const AirportRecord& placeRecord(const Global& g) {
  return g.airports[static_cast<std::size_t>(g.selectedCity) * kPlacesPerCity +
                    static_cast<std::size_t>(g.selectedAirport)];
}

}  // namespace

UpgradeAirportVC::UpgradeAirportVC() : ServerRequester(static_cast<Node&>(*this)) {}

bool UpgradeAirportVC::init() {
  if (!AirportPanel::init()) return false;
  style = 0;
  createLayout();
  updateView();
  requestToServer(kInfoTag, kAirportInfoPath, airportInfoBody(true));
  return true;
}

void UpgradeAirportVC::createLayout() {
  addBackground("Image/Background/upgrade_bg.png");
  addTitle(tr("Upgrade Airport"), kTitleAt);
  addMenuItemImage(
      "Image/Button/back0_btn.png", "Image/Button/back0_btn_dn.png", "",
      [this](Node*) {
        if (AirportVC* parentHub = hub()) parentHub->CloseAirportUpgrade();
      },
      kBackAt, menu);
  preview = addImage("Image/Airport/airport0_lv1.png", kPreviewAt, this);
  addMenuItemImage(
      "Image/Button/arrow_l_btn.png", "Image/Button/arrow_l_btn_dn.png", "",
      [this](Node*) { Left(); }, kLeftAt, menu);
  addMenuItemImage(
      "Image/Button/arrow_r_btn.png", "Image/Button/arrow_r_btn_dn.png", "",
      [this](Node*) { Right(); }, kRightAt, menu);
  levelIcon = addImage("Image/Airport/ariport_lv1_icon.png", kLevelIconAt, this);
  // The captions keep clear of the level icon at the left of the first row.
  const float widest = kCaptionRight - kLevelIconAt.x - kLevelIconClearance;
  // The width limit comes to 820 - 612 - 32 = 176 and is the same for all four rows, though only
  // the first stands beside the icon.
  levelLabel = addRow(tr("Next Level : "), kCaptionRight, kRowTop, widest);
  slotsLabel = addRow(tr("Total Slot : "), kCaptionRight, kRowTop - kRowStep, widest);
  // This value is fixed text, so its label is not kept; it has to agree with kUpgradeSeconds, 7200
  // seconds.
  addRow(tr("Upgrade Time :"), kCaptionRight, kRowTop - 2 * kRowStep, widest)->setString(tr("2h"));
  costLabel = addRow(tr("Upgrade Cost :"), kCaptionRight, kRowTop - 3 * kRowStep, widest);
  upgradeButton = addStrokeMenuItemImage(
      "Image/Button/green_btn.png", "Image/Button/green_btn_dn.png", "Image/Button/green_btn.png",
      [this](Node*) { UpgradeAirport(); }, kUpgradeAt, menu, 1, 1, trc("airport work", "Upgrade"),
      font, 26 - adjust);
  fitButtonLabel(upgradeButton, 14);
  // Without the cost the upgrade would go ahead at nothing.
  upgradeButton->setEnabled(false);
}

void UpgradeAirportVC::updateView() {
  // Levels are stored from 0 and shown one higher. An airport stored as 0 is shown as level 1, so
  // its next level is 0 + 2 = 2.
  const int next = placeRecord(*global).level + 2;
  setSpritePicture(levelIcon, fmt::sprintf("Image/Airport/ariport_lv%d_icon.png", next));
  levelLabel->setString(fmt::sprintf("%d", next));
  showTerminalPreview(preview, style, next);
}

void UpgradeAirportVC::Right() {
  PlaySound_plus_minus();
  style = (style + 1) % kStyles;
  updateView();
}

void UpgradeAirportVC::Left() {
  PlaySound_plus_minus();
  // Adding kStyles first keeps the remainder from going negative: from style 0, (0 + 2 - 1) % 2
  // gives 1.
  style = (style + kStyles - 1) % kStyles;
  updateView();
}

void UpgradeAirportVC::UpgradeAirport() {
  Global& g = *global;
  // Cash equal to the cost is enough. The cost is the one the info reply stored, and the same
  // figure is deducted in started.
  if (g.cash < cost) {
    showMessageBox(BOX_ALERT, MSG_NOT_ENOUGH_CASH);
    return;
  }
  // The handler captures no pointer; it looks for the running panel when Yes is pressed and does
  // nothing if there is none.
  g.messageYesHandler = [] {
    if (auto* panel = runningAirportPanel<UpgradeAirportVC>()) panel->CloseMessageYes();
  };
  showMessageBox(BOX_CONFIRM, MSG_CONFIRM_UPGRADE_AIRPORT);
}

void UpgradeAirportVC::CloseMessageYes() {
  showMessageVC(false, false);
  Global& g = *global;
  requestToServer(kUpgradeTag, kUpgradePath,
                  FormBody::login(g)
                      .add("city", g.selectedCity)
                      .add("airport", g.selectedAirport)
                      .add("airport_style", style));
}

void UpgradeAirportVC::responseFromServer(const std::string& reply) {
  if (requestTag == kInfoTag) {
    const std::optional<AirportUpgradeCost> info = readAirportUpgradeCost(reply);
    // An unreadable info reply leaves the cost at 0 and the button disabled, so no upgrade can be
    // started from it.
    if (!info) {
      replyFailed(reply, true);
      return;
    }
    cost = info->cost;
    costLabel->setString(fmt::sprintf("%sK", SignCurrencyDollor(cost)));
    slotsLabel->setString(Currency(info->slotCapacity));
    // Enabled only after the cost is stored, since the cash check and the deduction both rely on
    // it.
    upgradeButton->setEnabled(true);
    return;
  }
  // On any reply that fails this check, neither the work nor the cost is booked.
  if (!checkWholeReply(reply, "upgrade_airport_ok", true)) return;
  started();
}

// The work's place is that of the upgrade now running, not of one the form was merely opened on.
void UpgradeAirportVC::started() {
  Global& g = *global;
  g.airportWorkCity = g.selectedCity;
  g.airportWorkAirport = g.selectedAirport;
  g.airportWorkDoneTime = getTimeSince(g.serverNow, kUpgradeSeconds);
  // The countdown is derived from the end time just set, so the two agree. A value above 0 is what
  // marks the work as running in the airport list and in the notifications.
  g.airportWorkSecondsLeft =
      static_cast<std::int32_t>(getTimeInterval(g.serverNow, g.airportWorkDoneTime));
  g.cash -= cost;
  Hub* main = runningHub();
  if (main) main->updateMoneyView();
  // changeView takes no argument, so the view to show is stored before the call. Without a running
  // hub the work is still booked and only the display is left alone.
  g.viewId = VIEW_AIRPORT_UPGRADE_STARTED;
  if (main) main->changeView();
}

}  // namespace vantorra
