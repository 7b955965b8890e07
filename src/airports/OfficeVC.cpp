/*
 * Lets the player change the number of counters, offices or fuel tanks at the selected airport
 * place. updateView takes the opening count, usage and unit price; Plus and Minus then move
 * Global::requestCount within its limits, and checkUsage refreshes usage, buttons and total after
 * each step. The opening figures stay fixed meanwhile, and projections start from them. Request
 * hands over to the hub's RequestOffice, with requestCount and projectedUsage left in Global.
 */
#include "airports/OfficeVC.h"

#include <fmt/printf.h>

#include <cmath>

#include "airports/AirportVC.h"
#include "airports/Pictures.h"
#include "core/rules/AirportRules.h"
#include "core/rules/Money.h"
#include "core/state/Global.h"
#include "core/text/Translate.h"
#include "core/ui/Builders.h"
#include "core/ui/Hub.h"
#include "core/ui/Sound.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/MenuItemSprite.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"

namespace vantorra {
namespace {

// The pop-up's picture: 600 by 400 at the middle, the title in its band, the figures on its
// panel and the total on its tray, Request at the bottom.
constexpr Vec2 kTitleAt{568, 490};
constexpr Vec2 kCloseAt{836, 490};
constexpr Vec2 kIconAt{336, 396};
constexpr float kRowRight = 600;
constexpr float kChargeY = 420;
constexpr float kCountY = 372;
constexpr float kUsageY = 324;
constexpr Vec2 kTotalAt{568, 262};
constexpr float kTotalCaptionRight = 600;
constexpr Vec2 kMinusAt{720, 372};
constexpr Vec2 kPlusAt{820, 372};
constexpr Vec2 kCountAt{770, 372};
constexpr Vec2 kRequestAt{568, 176};
constexpr Vec2 kCreditAt{370, 176};

struct Kind {
  const char* icon;
  const char* title;
  const char* countCaption;
};
constexpr Kind kCounterKind{"Image/Airport/icon_counter.png", trNoop("Request Counter"),
                            trNoop("Using Counter :")};
constexpr Kind kOfficeKind{"Image/Airport/icon_office.png", trNoop("Request Office"),
                           trNoop("Using Office :")};
constexpr Kind kFuelKind{"Image/Airport/icon_oil.png", trNoop("Request Fuel Tank"),
                         trNoop("Using Fuel Tank :")};

}  // namespace

bool OfficeVC::init() {
  if (!AirportPanel::init()) return false;
  // Set before updateView, which puts the unit into the charge and the total.
  monthUnit = tr("mo");
  createLayout();
  PlaySound_ok_button();
  Global& g = *global;
  // In these two tutorial steps the close button is off, so the player cannot leave by it, and the
  // pointer is placed at Request, shifted sideways by the tutorial's offset. Both buttons must
  // exist by now, hence the place after createLayout.
  if (g.tutorialMode && (g.tutorialStep == 28 || g.tutorialStep == 30)) {
    closeButton->setEnabled(false);
    g.tutorialPointerPos =
        requestButton->position() + Vec2(static_cast<float>(g.tutorialPointerOffsetX), 0);
    if (Hub* main = runningHub()) main->tutorialRun();
  }
  // There is nothing to request until the count differs from the opening one; checkUsage switches
  // the button on then.
  requestButton->setEnabled(false);
  // The route flags feed needed(), so they are settled before updateView decides whether minus is
  // enabled. The fuel tank rules do not use them.
  if (!fuel()) {
    const auto& routes = g.routes[0];
    for (std::int32_t r = 0; r < g.routeCount[0]; ++r) {
      const RouteRecord& route = routes[r];
      // Either end of a route may be this place. Statuses 1 and 2 are passed over; a cargo route
      // of status 3 ending here sets cargoRouteNeeds alone, which makes needed() true for offices
      // and false for counters.
      const bool here = (route.city0 == g.selectedCity && route.airport0 == g.selectedAirport) ||
                        (route.city1 == g.selectedCity && route.airport1 == g.selectedAirport);
      if (!here || !(route.status == 0 || route.status > 2)) continue;
      (route.classify == 0 ? passengerRouteNeeds : cargoRouteNeeds) = true;
    }
  }
  updateView();
  return true;
}

bool OfficeVC::fuel() const {
  return global->facilityKind == AirportVC::kFuelTanks;
}

// Counters serve passengers; offices serve every route.
bool OfficeVC::needed() const {
  return passengerRouteNeeds || (global->facilityKind == AirportVC::kOffices && cargoRouteNeeds);
}

void OfficeVC::createLayout() {
  addBackground("Image/Airport/popup_bg.png");
  kindIcon = addImage("Image/Airport/icon_counter.png", kIconAt, this);
  title = addTitle("", kTitleAt);
  chargeLabel = addRow(tr("Monthly Charge :"), kRowRight, kChargeY);
  countCaption =
      addLabel("", font, kCaptionSize - adjust, Vec2(kRowRight, kCountY), Vec2(1, 0.5f), this);
  countLabel = addLabel("", font, kCaptionSize + 4, kCountAt, this);
  usageLabel = addRow(tr("Using Rate :"), kRowRight, kUsageY);
  addImage("Image/Airport/popup_total.png", kTotalAt, this);
  totalLabel = addRow(tr("Total Monthly Cost :"), kTotalCaptionRight, kTotalAt.y);
  minusButton = addMenuItemImage(
      "Image/Button/-_btn.png", "Image/Button/-_btn.png", "Image/Button/-_btn.png",
      [this](Node*) { Minus(); }, kMinusAt, menu);
  plusButton = addMenuItemImage(
      "Image/Button/+_btn.png", "Image/Button/+_btn.png", "Image/Button/+_btn.png",
      [this](Node*) { Plus(); }, kPlusAt, menu);
  creditMark = addImage("Image/Airport/credit.png", kCreditAt, this);
  creditLabel = addLabel("", font, kCaptionSize, kCreditAt + Vec2(34, 0), Vec2(0, 0.5f), this);
  requestButton = addHubButton("Image/Button/yello_btn.png", tr("Request"), kRequestAt,
                               &AirportVC::RequestOffice);
  closeButton = addCloseButton(kCloseAt, &AirportVC::CloseOffice);
}

void OfficeVC::updateView() {
  Global& g = *global;
  const AirportRecord& record = g.airports[g.selectedCity * kPlacesPerCity + g.selectedAirport];
  const AirportPresence& here = g.myAirports[g.selectedCity][g.selectedAirport];
  const Kind& kind = g.facilityKind == AirportVC::kCounters  ? kCounterKind
                     : g.facilityKind == AirportVC::kOffices ? kOfficeKind
                                                             : kFuelKind;
  setSpritePicture(kindIcon, kind.icon);
  title->setString(tr(kind.title));
  countCaption->setString(tr(kind.countCaption));
  if (fuel()) {
    unitPrice = record.fuelTankPrice;
    g.requestCount = here.fuelTanks;
    // The fill is measured against the tanks of all the places in myAirports, while requestCount
    // and its limit concern this place alone: with 2 tanks here and 3 elsewhere the total is 5 and
    // the count 2. The sum restarts at 0, or a second updateView would count them twice.
    totalFuelTanks = 0;
    for (const auto& city : g.myAirports) {
      for (const AirportPresence& at : city) totalFuelTanks += at.fuelTanks;
    }
    currentAmount = static_cast<float>(totalFuelTanks);
    currentUsage = fuelFill(g.fuelHeld, totalFuelTanks);
    usageLabel->setString(totalFuelTanks < 1 ? "0 %" : fmt::sprintf("%.1f%%", currentUsage));
    g.projectedUsage = currentUsage;
    plusButton->setEnabled(g.requestCount < kMaxTanksAtPlace);
    minusButton->setEnabled(
        fuelCanLower(g.fuelHeld, totalFuelTanks, here.fuelTanks, g.requestCount));
  } else {
    const bool counters = g.facilityKind == AirportVC::kCounters;
    unitPrice = counters ? record.counterPrice : record.officePrice;
    g.requestCount = counters ? here.counters : here.offices;
    currentAmount = static_cast<float>(g.requestCount);
    currentUsage = counters ? here.counterUsage : here.officeUsage;
    // What is stored on success starts as this place's own usage.
    g.projectedUsage = currentUsage;
    usageLabel->setString(percentText(currentUsage));
    minusButton->setEnabled(officeCanLower(needed(), currentUsage, currentAmount, g.requestCount));
    plusButton->setEnabled(true);
  }
  chargeLabel->setString(fmt::sprintf("$%s K/%s", Currency(unitPrice), monthUnit));
  // Taken after requestCount has been loaded above, as the mark against which checkUsage tells
  // whether anything has changed.
  countAtOpen = g.requestCount;
  updateTotalPrice();
}

// Works from the opening usage and amount, not from the last projection, so steps up and down do
// not build up an error. The fuel branch also passes this place's tanks, since only they change
// within the total. Label and projectedUsage are set together so that the figure shown matches the
// one left in Global.
void OfficeVC::showProjection() {
  Global& g = *global;
  const std::int32_t n = g.requestCount;
  if (fuel()) {
    const std::int32_t here = g.myAirports[g.selectedCity][g.selectedAirport].fuelTanks;
    const float p = projectedFuelFill(currentUsage, totalFuelTanks, here, n);
    usageLabel->setString(p > 0 ? percentText(p) : "0 %");
    g.projectedUsage = p;
    return;
  }
  g.projectedUsage = projectedOfficeUsage(currentUsage, currentAmount, n);
  usageLabel->setString(percentText(g.projectedUsage));
}

void OfficeVC::Plus() {
  Global& g = *global;
  if (fuel() && g.requestCount >= kMaxTanksAtPlace) return;
  // The limit counts from the amount at opening, so repeated presses cannot pass currentAmount +
  // kMaxUnitsAddedAtOnce. Tanks have a fixed ceiling per place instead.
  if (!fuel() && g.requestCount >= static_cast<std::int32_t>(currentAmount) + kMaxUnitsAddedAtOnce)
    return;
  PlaySound_plus_minus();
  ++g.requestCount;
  checkUsage(0);
}

void OfficeVC::Minus() {
  Global& g = *global;
  const std::int32_t here = g.myAirports[g.selectedCity][g.selectedAirport].fuelTanks;
  // The tests that switch the button are made again before the count moves, so a refused press
  // changes nothing and makes no sound.
  const bool allowed = fuel()
                           ? fuelCanLower(g.fuelHeld, totalFuelTanks, here, g.requestCount)
                           : officeCanLower(needed(), currentUsage, currentAmount, g.requestCount);
  if (!allowed) return;
  PlaySound_plus_minus();
  --g.requestCount;
  checkUsage(1);
}

void OfficeVC::checkUsage(int) {
  Global& g = *global;
  const std::int32_t n = g.requestCount;
  showProjection();
  if (fuel()) {
    const std::int32_t here = g.myAirports[g.selectedCity][g.selectedAirport].fuelTanks;
    plusButton->setEnabled(n < kMaxTanksAtPlace);
    minusButton->setEnabled(fuelCanLower(g.fuelHeld, totalFuelTanks, here, n));
  } else {
    plusButton->setEnabled(n < static_cast<std::int32_t>(currentAmount) + kMaxUnitsAddedAtOnce);
    minusButton->setEnabled(officeCanLower(needed(), currentUsage, currentAmount, n));
  }
  // With 3 at opening, a plus to 4 switches Request on and a minus back to 3 switches it off
  // again.
  requestButton->setEnabled(n != countAtOpen);
  updateTotalPrice();
}

void OfficeVC::updateTotalPrice() {
  Global& g = *global;
  countLabel->setString(std::to_string(g.requestCount));
  // The total covers all the units, not just those added: 3 at opening, 5 requested and a unit
  // price of 20 give 100.
  totalLabel->setString(fmt::sprintf("$%s K/%s", Currency(g.requestCount * unitPrice), monthUnit));
  // Counters and offices give 0 credits, which hides both the mark and its label; for tanks the
  // figure depends on the number here now and the number requested.
  const std::int32_t credits =
      fuel() ? fuelTankCredits(g.myAirports[g.selectedCity][g.selectedAirport].fuelTanks,
                               g.requestCount)
             : 0;
  creditMark->setVisible(credits > 0);
  creditLabel->setVisible(credits > 0);
  creditLabel->setString(fmt::sprintf("X  %d", credits));
}

}  // namespace vantorra
