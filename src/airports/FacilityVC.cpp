/*
 * Shows one facility of the selected airport place, chosen by Global::facilityKind, and offers to
 * build or remove it. createLayout makes the widgets and updateView fills them from the airport's
 * record and the player's presence there, so updateView can run only after the layout. The button
 * hands control to the hub's RequestFacilityFromFacility; this panel leaves the present state in
 * Global::requestCount and sends nothing itself.
 */
#include "airports/FacilityVC.h"

#include <fmt/printf.h>

#include "airports/AirportVC.h"
#include "airports/Pictures.h"
#include "core/rules/AirportRules.h"
#include "core/rules/Money.h"
#include "core/state/Global.h"
#include "core/text/Translate.h"
#include "core/ui/Builders.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/MenuItemSprite.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"

namespace vantorra {
namespace {

constexpr Vec2 kTitleAt{568, 490};
constexpr Vec2 kCloseAt{836, 490};
constexpr Vec2 kIconAt{380, 370};
constexpr float kRowRight = 640;
constexpr float kPriceY = 400;
constexpr Vec2 kStateAt{568, 300};
constexpr Vec2 kActionAt{620, 190};
constexpr Vec2 kCreditAt{410, 190};
constexpr float kStateSize = 34;

struct Kind {
  const char* title;
  const char* icon;
  std::int32_t credits;  // to build it
};

// A kind that is neither lounge nor maintenance counts as cargo storage. updateView starts from
// the cargo price and state in the same way, and the two must agree or the title would not match
// the price. The reference returned is to a static constant, so it stays valid after the call.
const Kind& kindOf(std::int32_t facility) {
  static constexpr Kind kLounge{trNoop("Build Lounge"), "Image/Airport/icon_lounge.png",
                                kLoungeCredits};
  static constexpr Kind kDepot{trNoop("Build Maintenance Depot"),
                               "Image/Airport/icon_maintenance.png", kMaintenanceCredits};
  static constexpr Kind kCargo{trNoop("Build Cargo Storage"), "Image/Airport/icon_cargo.png", 0};
  if (facility == AirportVC::kLounge) return kLounge;
  if (facility == AirportVC::kMaintenance) return kDepot;
  return kCargo;
}

}  // namespace

bool FacilityVC::init() {
  if (!AirportPanel::init()) return false;
  createLayout();
  updateView();
  return true;
}

void FacilityVC::createLayout() {
  addBackground("Image/Airport/popup_bg.png");
  kindIcon = addImage("Image/Airport/icon_lounge.png", kIconAt, this);
  title = addTitle("", kTitleAt);
  priceLabel = addRow(tr("Monthly Cost :"), kRowRight, kPriceY);
  stateLabel = addGlowLabel("", font, kStateSize - adjust, kStateAt, Vec2(0.5f, 0.5f), this);
  creditMark = addImage("Image/Airport/credit.png", kCreditAt, this);
  creditLabel = addLabel("", font, kCaptionSize, kCreditAt + Vec2(34, 0), Vec2(0, 0.5f), this);
  actionButton = addHubButton("Image/Button/yello_btn.png", tr("Build"), kActionAt,
                              &AirportVC::RequestFacilityFromFacility);
  addCloseButton(kCloseAt, &AirportVC::CloseFacility);
}

void FacilityVC::updateView() {
  Global& g = *global;
  const AirportRecord& record = g.airports[g.selectedCity * kPlacesPerCity + g.selectedAirport];
  const AirportPresence& here = g.myAirports[g.selectedCity][g.selectedAirport];
  const Kind& kind = kindOf(g.facilityKind);
  std::int32_t price = record.cargoStoragePrice;
  std::int32_t state = here.cargoStorage;
  if (g.facilityKind == AirportVC::kLounge) {
    price = record.loungePrice;
    state = here.lounge;
  } else if (g.facilityKind == AirportVC::kMaintenance) {
    price = record.maintenancePrice;
    state = here.maintenanceDepot;
  }
  title->setString(tr(kind.title));
  setSpritePicture(kindIcon, kind.icon);
  priceLabel->setString(fmt::sprintf("$%s K/%s", Currency(price), tr("mo")));
  const bool built = state > 0;
  // This is the state as it stands, 1 for built and 0 for not, rather than the state the button
  // would lead to.
  g.requestCount = built ? 1 : 0;
  // The label that changeGlowLabel returns replaces the stored pointer, so later changes have to
  // go through stateLabel.
  stateLabel = changeGlowLabel(stateLabel, built ? tr("Running") : tr("Not yet"));
  changeStrokeButtonLabel(actionButton, built ? tr("Remove") : tr("Build"));
  fitButtonLabel(actionButton, 14);
  // Credits are shown as a cost of building only. A lounge already running hides the mark, and
  // cargo storage, with 0 credits, hides it whether built or not.
  const bool credits = !built && kind.credits > 0;
  creditMark->setVisible(credits);
  creditLabel->setVisible(credits);
  creditLabel->setString(fmt::sprintf("X  %d", kind.credits));
}

}  // namespace vantorra
