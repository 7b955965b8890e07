/*
 * Offers three engine upgrades and a coating, either for aircraft being ordered or for one already
 * in the fleet; global->orderIsPurchase decides which. The choice is held in global->orderEngine
 * and global->orderCoating, and updateView derives the toggles and the price in credits from them
 * after each change. For an order, Next carries the choice on to the confirmation. For a fleet
 * plane, Upgrade asks first, the Yes handler sends the request, and the reply applies the upgrade
 * and runs viewDidLoad again, so that method must work on a screen already in use.
 */
#include "fleet/UpgradePlane.h"

#include <fmt/printf.h>

#include "core/rules/Upgrades.h"
#include "core/state/Global.h"
#include "core/state/MessageIds.h"
#include "core/text/Translate.h"
#include "core/ui/Builders.h"
#include "core/ui/Hub.h"
#include "core/ui/MessageBox.h"
#include "core/ui/Sound.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/MenuItemToggle.h"
#include "engine/Sprite.h"
#include "fleet/CabinHost.h"
#include "fleet/CabinRequests.h"
#include "fleet/CabinWorkspace.h"

namespace vantorra {
namespace {

constexpr Vec2 kBackgroundAt{568, 320};
constexpr Vec2 kTitleAt{40, kCabinHeaderY};
constexpr float kTitleSize = 34;

// Two sections: the three engines, then the coating; each item a toggle with its name, what it
// does and its cost under it.
constexpr Vec2 kEngineSectionAt{436, 520};
constexpr Vec2 kFuselageSectionAt{948, 520};
constexpr float kSectionSize = 24;
// The bands are stretched across their sections.
constexpr float kEngineBandScale = 3.1f;
constexpr float kFuselageBandScale = 1.1f;
// The first three columns are 240 apart, which leaves 16 points between texts 224 wide. The second
// and fourth share their x with the section titles, so a moved section needs its columns moved
// too.
constexpr std::array<float, UpgradePlane::kItemCount> kItemX{196, 436, 676, 948};
constexpr float kToggleY = 420;
constexpr float kNameY = 340;
constexpr float kNameSize = 22;
constexpr float kNameWidth = 224;
constexpr float kDescriptionY = 272;
constexpr Size kDescriptionBox{224, 96};
constexpr float kDescriptionSize = 16;
constexpr float kCostY = 206;
constexpr float kCostSize = 22;

constexpr Vec2 kTotalAt{568, 128};
// The caption is anchored at its right end and the value at its left, so both grow away from the
// 40-point gap between them, whatever the language or the number of digits.
constexpr Vec2 kTotalCaptionAt{560, 128};
constexpr Vec2 kTotalValueAt{600, 128};
constexpr float kTotalSize = 28;
constexpr Vec2 kUpgradeAt{880, 52};
constexpr float kUpgradeScaleX = 0.9f;
constexpr float kUpgradeScaleY = 0.8f;
constexpr float kUpgradeSize = 28;

constexpr int kUpgradeHelp = 6;
constexpr std::array<int, 2> kUpgradeSteps{11, 12};

constexpr char kBackground[] = "Image/Background/buyairplane4_bg.jpg";
constexpr char kSectionPicture[] = "Image/Misc/buyairplane_title1.png";
constexpr char kTotalPicture[] = "Image/Misc/buyairplane_total.png";

// The texts are kept as untranslated keys, since the table is built at compile time; createLayout
// translates them when the screen is made.
struct ItemLook {
  const char* off;
  const char* on;
  const char* name;
  const char* description;
};
// The position in this table is the item's index everywhere: in items, in kItemX and in the
// toggle's handler. The engines must stay first and in this order, because engine numbers are
// derived from the index.
constexpr std::array<ItemLook, UpgradePlane::kItemCount> kItems{{
    {"Image/Button/buypln_engine1_btn.png", "Image/Button/buypln_engine1_btn_dn.png",
     trNoop("Fuel-efficient Engine"),
     trPlainNoop("This engine can improve airplane's fuel efficiency by 10% and its maximum flight "
                 "range by 10%.")},
    {"Image/Button/buypln_engine2_btn.png", "Image/Button/buypln_engine2_btn_dn.png",
     trNoop("Power-up Engine"),
     trPlainNoop(
         "This engine can improve airplane's speed by 10% and increase the flight schedules "
         "by 10%.")},
    {"Image/Button/buypln_engine3_btn.png", "Image/Button/buypln_engine3_btn_dn.png",
     trNoop("Super Engine"),
     trNoop("This engine combines the Fuel-efficient engine and the Power-up engine.")},
    {"Image/Button/buypln_coationg_btn.png", "Image/Button/buypln_coationg_btn_dn.PNG",
     trNoop("Fuselage Coatings"),
     trPlainNoop(
         "Fuselage coating can improve an airplane’s fuel efficiency by 10% and its maximum "
         "flight range by 10%.")},
}};

// Engine numbers start at 1 because 0 stands for no upgrade, so item 2 is engine 3. The view code
// goes the other way with items[engine - 1]; the two must change together.
int engineOf(int item) {
  return item + 1;
}

bool tutorialStep(int step) {
  return step == kUpgradeSteps[0] || step == kUpgradeSteps[1];
}

}  // namespace

bool UpgradePlane::init() {
  if (!CVTLayer::init()) return false;
  // Must come before createLayout, which takes its menu priorities from level_.
  level_ = placeCabinScreen(*this);
  if (!global->orderIsPurchase) holdCurrentPlane();
  createLayout();
  viewDidLoad();
  return true;
}

void UpgradePlane::createLayout() {
  const std::string font = fontForLanguage(global->language);
  const float adjust = static_cast<float>(global->fontSizeAdjust);
  addImage(kBackground, kBackgroundAt, this);
  addGlowLabel(tr("Upgrade Center"), font, kTitleSize - adjust, kTitleAt, Vec2(0, 0.5f), this);
  addImageScale(kSectionPicture, kEngineSectionAt, kEngineBandScale, 1, this);
  addImageScale(kSectionPicture, kFuselageSectionAt, kFuselageBandScale, 1, this);
  addCabinLabel(tr("Engine Upgrades"), kSectionSize, kEngineSectionAt, Vec2(0.5f, 0.5f),
                colors::kWhite, this);
  addCabinLabel(tr("Fuselage Upgrade"), kSectionSize, kFuselageSectionAt, Vec2(0.5f, 0.5f),
                colors::kWhite, this);

  auto* menu = addMenu(this, level_.menuPriority, 2);
  auto* helpMenu = addMenu(this, level_.menuPriority - 1, 2);
  for (int i = 0; i < kItemCount; ++i) {
    const ItemLook& look = kItems[i];
    ItemWidgets& item = items[i];
    const float x = kItemX[i];
    item.toggle = addMenuItemToggle(
        look.off, look.on, [this, i](Node*) { SelectItem(i); }, Vec2(x, kToggleY), 1, 1, menu);
    item.toggle->setTag(i);
    // A fitted item is shown chosen though it cannot be switched off.
    if (auto* chosen = dynamic_cast<MenuItemSprite*>(item.toggle->subItems()[1].get())) {
      chosen->setDisabledImage(Sprite::create(look.on));
    }
    item.name = addCabinLabel(tr(look.name), kNameSize, Vec2(x, kNameY), Vec2(0.5f, 0.5f),
                              kFigureColour, this);
    fitLabelWidth(item.name, kNameWidth);
    item.description =
        addSizeLabel(tr(look.description), font, kDescriptionSize - adjust, Vec2(x, kDescriptionY),
                     kDescriptionBox, TextAlignment::kCenter, VerticalAlignment::kTop, this);
    item.description->setColor(kCaptionColour);
    item.cost = addCabinLabel("", kCostSize, Vec2(x, kCostY), Vec2(0.5f, 0.5f), kHintColour, this);
  }

  addImage(kTotalPicture, kTotalAt, this);
  addCabinLabel(tr("Total credit"), kTotalSize, kTotalCaptionAt, Vec2(1, 0.5f), colors::kWhite,
                this);
  total = addCabinLabel("0", kTotalSize, kTotalValueAt, Vec2(0, 0.5f), kFigureColour, this);
  upgradeButton = addMenuItemImageLabel(
      "Image/Button/green_btn.png", "Image/Button/green_btn_dn.png", "Image/Button/green_btn.png",
      [this](Node*) { Upgrade(); }, kUpgradeAt, menu, kUpgradeScaleX, kUpgradeScaleY, tr("Upgrade"),
      font, kUpgradeSize - adjust);
  fitButtonLabel(upgradeButton, 12);
  buttons = addWizardButtons(
      menu, helpMenu, [this](Node*) { Back(); }, [this](Node*) { NextFromUpgradePlane(); },
      [this](Node*) { Cancel(); });
}

bool UpgradePlane::forOrder() const {
  return global->orderIsPurchase;
}

// An order has no plane to look at, and the current index may lie outside the fleet list; both
// cases count as nothing fitted, so callers need no check of their own.
int UpgradePlane::fittedEngine() const {
  const std::int32_t i = global->currentPlaneIndex;
  if (forOrder() || i < 0 || i >= global->planeCount[0]) return kNoEngineUpgrade;
  return global->planes[0][i].engine;
}

int UpgradePlane::fittedCoating() const {
  const std::int32_t i = global->currentPlaneIndex;
  if (forOrder() || i < 0 || i >= global->planeCount[0]) return 0;
  return global->planes[0][i].coating;
}

// The price shown is in units of creditUnit, which must be set first. With a creditUnit of 4, two
// units read "8 credit" and one unit "4 credit".
void UpgradePlane::setCost(Item item, int units) {
  items[item].cost->setString(fmt::sprintf("%d credit", units * creditUnit));
}

// --- view ---------------------------------------------------------------------------------

void UpgradePlane::viewDidLoad() {
  global->helpTopic = kUpgradeHelp;
  // Either of the two steps leads to the second one, so running this again while already there
  // changes nothing. Exit and Back are disabled, which leaves Next as the way on.
  if (global->tutorialMode && tutorialStep(global->tutorialStep)) {
    global->tutorialStep = kUpgradeSteps[1];
    buttons.exit->setEnabled(false);
    buttons.back->setEnabled(false);
    pointTutorialAt(*buttons.next);
  }
  global->orderCredits = 0;

  if (forOrder()) {
    // An order is not upgraded on the spot, so only Next is offered. The engine and coating
    // already chosen in the global state are not reset here, and updateView shows them again.
    upgradeButton->setVisible(false);
    creditUnit = upgradeCreditUnit(cabinModelOf(*global, global->selectedModel).price);
    setCost(kSuper, 2);
  } else {
    buttons.exit->setVisible(false);
    buttons.next->setVisible(false);
    const std::int32_t i = global->currentPlaneIndex;
    // An index outside the fleet list falls back to model 0 instead of reading past the planes.
    const std::int32_t model = i >= 0 && i < global->planeCount[0] ? global->planes[0][i].model : 0;
    creditUnit = upgradeCreditUnit(cabinModelOf(*global, model).price);
    const int engine = fittedEngine();
    // The order starts from what the plane already has, so that updateView shows the fitted items
    // as chosen.
    global->orderEngine = engine;
    global->orderCoating = fittedCoating();
    if (engine > kNoEngineUpgrade && engine <= kSuperEngine) {
      items[engine - 1].toggle->setSelectedIndex(1);
      // A fitted engine is locked on: it can be neither switched off nor bought again.
      items[engine - 1].toggle->setEnabled(false);
    } else {
      setCost(kSuper, 2);
    }
    if (fittedCoating() == 1) {
      items[kCoating].toggle->setSelectedIndex(1);
      items[kCoating].toggle->setEnabled(false);
      items[kCoating].cost->setVisible(false);
    }
    if (engine == kFuelEfficientEngine || engine == kPowerUpEngine) {
      items[kFuelEfficient].cost->setVisible(false);
      items[kPowerUp].cost->setVisible(false);
      // With one of the two basic engines fitted, the other can no longer be bought alone. Super
      // stays open and costs one unit instead of two.
      items[engine == kFuelEfficientEngine ? kPowerUp : kFuelEfficient].toggle->setEnabled(false);
      setCost(kSuper, 1);
    } else if (engine == kSuperEngine) {
      // With the super engine fitted no engine is left to buy, so the engine costs disappear and
      // the two other toggles are locked as well.
      for (Item item : {kFuelEfficient, kPowerUp, kSuper}) items[item].cost->setVisible(false);
      items[kFuelEfficient].toggle->setEnabled(false);
      items[kPowerUp].toggle->setEnabled(false);
    }
  }
  // This also writes to labels hidden above, which stay hidden because only their text changes.
  for (Item item : {kFuelEfficient, kPowerUp, kCoating}) setCost(item, 1);
  updateView();
}

void UpgradePlane::updateView() {
  // Clearing the toggles before setting them from the order makes the engines exclude each other:
  // choosing a second engine replaces orderEngine, and the first toggle goes off here.
  for (ItemWidgets& item : items) item.toggle->setSelectedIndex(0);
  const int engine = global->orderEngine;
  if (engine > kNoEngineUpgrade && engine <= kSuperEngine) {
    items[engine - 1].toggle->setSelectedIndex(1);
  }
  if (global->orderCoating == 1) items[kCoating].toggle->setSelectedIndex(1);
  // The price depends on both the choice and what is already fitted, so it is worked out afresh
  // each time instead of being added up toggle by toggle.
  global->orderCredits =
      upgradeUnits(engine, global->orderCoating, fittedEngine(), fittedCoating()) * creditUnit;
  total->setString(fmt::sprintf("%d", global->orderCredits));
  // Stays disabled for a fleet plane until the choice costs something.
  upgradeButton->setEnabled(!forOrder() && global->orderCredits > 0);
}

// --- handlers -----------------------------------------------------------------------------

void UpgradePlane::SelectItem(int tag) {
  if (tag < 0 || tag >= kItemCount) return;
  PlaySound_credit_use_ok();
  const bool on = items[tag].toggle->selectedIndex() == 1;
  if (tag == kCoating) {
    global->orderCoating = on ? 1 : 0;
  } else {
    // Switching Super off returns to the fitted engine: on a plane with engine 1, the order goes
    // from 3 back to 1, not to 0, which would show the locked engine as not chosen. The other two
    // can go to 0, because they are locked once a known engine is fitted.
    global->orderEngine = on ? engineOf(tag) : (tag == kSuper ? fittedEngine() : 0);
  }
  updateView();
}

void UpgradePlane::askWithYesHandler(int messageId) {
  // The handler is kept in the global state and may outlive this screen. The weak pointer neither
  // keeps the screen alive nor lets Yes reach one that is gone.
  global->messageYesHandler = [weak = weak_from_this()] {
    if (auto screen = std::dynamic_pointer_cast<UpgradePlane>(weak.lock())) {
      screen->CloseMessageYes();
    }
  };
  showMessageBox(BOX_CONFIRM, messageId);
}

void UpgradePlane::Upgrade() {
  // Having exactly the price is enough: at a price of 6, 6 credits lead to the confirmation and 5
  // to the shortage message. Both questions share one Yes handler, which tells them apart by
  // message id.
  askWithYesHandler(global->credits < global->orderCredits ? MSG_NOT_ENOUGH_CREDITS
                                                           : MSG_CONFIRM_UPGRADE_PLANE);
}

void UpgradePlane::NextFromUpgradePlane() {
  if (global->credits < global->orderCredits) {
    askWithYesHandler(MSG_NOT_ENOUGH_CREDITS);
    return;
  }
  PlaySound_next_button();
  // Recorded once the credits are known to cover the price, and before the confirmation is loaded
  // and shown.
  global->orderCreditsPerPlane = global->orderCredits;
  loadConfirmBuyPlaneVC();
  showConfirmBuyPlaneVC(true);
}

void UpgradePlane::Back() {
  if (CabinHost* host = cabinHostOf(*this)) host->CloseUpgradePlane();
}

void UpgradePlane::Cancel() {
  if (CabinHost* host = cabinHostOf(*this)) host->CancelFromUpgradePlane();
}

// --- request and reply --------------------------------------------------------------------

void UpgradePlane::CloseMessageYes() {
  // Read before the box is closed, so that the branch below does not depend on what closing leaves
  // in messageId.
  const bool wantsCredits = global->messageId == MSG_NOT_ENOUGH_CREDITS;
  showMessageVC(false, false);
  if (wantsCredits) {
    // Yes to the shortage message leads to the credit screen and sends no request. The view id
    // must be set before changeView is called.
    global->viewId = VIEW_CREDIT_SCREEN;
    if (Hub* hub = runningHub()) hub->changeView();
    return;
  }
  requestToServer(kUpgradeTag, kUpgradePlanePath, upgradePlaneBody(*global));
}

void UpgradePlane::responseFromServer(const std::string& reply) {
  // Replies to other requests are ignored, and one that fails the check ends here with nothing
  // applied.
  if (requestTag != kUpgradeTag) return;
  if (!checkWholeReply(reply, kUpgradeOk, true)) return;
  // The upgrade is applied to the global state first, since the money view and viewDidLoad are
  // refreshed after it; viewDidLoad then reads the plane's engine and coating again and locks what
  // is now fitted.
  applyUpgrade(*global);
  if (Hub* hub = runningHub()) hub->updateMoneyView();
  showMessageBox(BOX_NOTICE, MSG_PLANE_UPGRADED);
  viewDidLoad();
}

}  // namespace vantorra
