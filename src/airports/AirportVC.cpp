#include "airports/AirportVC.h"

#include <fmt/printf.h>

#include <algorithm>
#include <cmath>

#include "account/SendMail.h"
#include "airports/AirportSubVC.h"
#include "airports/AirportUserListVC.h"
#include "airports/AirportV.h"
#include "airports/BuyAirportVC.h"
#include "airports/FacilityVC.h"
#include "airports/ManageAirportVC.h"
#include "airports/OfficeVC.h"
#include "airports/Pictures.h"
#include "airports/SetAirportNameVC.h"
#include "airports/SlotQueue.h"
#include "airports/SlotVC.h"
#include "airports/SubBizVC.h"
#include "airports/UpgradeAirportVC.h"
#include "core/protocol/FormBody.h"
#include "core/protocol/Reply.h"
#include "core/rules/AirportRules.h"
#include "core/rules/Money.h"
#include "core/state/Global.h"
#include "core/state/MessageIds.h"
#include "core/text/Language.h"
#include "core/text/Translate.h"
#include "core/ui/Builders.h"
#include "core/ui/CProgressView.h"
#include "core/ui/Hub.h"
#include "core/ui/MessageBox.h"
#include "core/ui/MessageCloseRoutes.h"
#include "core/ui/Sound.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/TextureCache.h"
#include "engine/Touch.h"

namespace vantorra {
namespace {

// The holdings' cards: counter, office and lounge along the bottom right under the slot card;
// fuel tanks, maintenance and cargo storage at the left over the side-business bar; the
// airport's four buttons above them; the banner at the top right.
constexpr float kCardTextY = 38;  // the caption in the card's band, from its middle
constexpr float kCardPriceX = 6;  // the monthly price, from the card's middle
constexpr float kCardPriceY = 6;
constexpr float kCardPlateX = 56;  // the count's plate
constexpr float kCardPlateY = 6;
constexpr float kPriceGap = 24;
constexpr float kPriceWidth = 92;
constexpr float kCardBarY = -30;  // the usage bar and its figure
constexpr float kCardBarX = 10;
constexpr float kCardBarMiddle = -14;  // the bar's middle, its figure to its right
constexpr float kCardFigureX = 32;
constexpr Vec2 kSlotBarAt{120, -16};
constexpr Vec2 kSlotFigureAt{180, -16};
// Drawing order over the picture: the bars' trays, the controls, then every figure on them.
constexpr int kTrayZ = 0;
constexpr int kMenuZ = 1;
constexpr int kFigureZ = 2;
constexpr Size kCardBar{79.2f, 16};
constexpr Size kSlotBar{108, 18};
constexpr Vec2 kCounterAt{716, 66};
constexpr Vec2 kOfficeAt{882, 66};
constexpr Vec2 kLoungeAt{1048, 66};
constexpr Vec2 kSlotAt{882, 180};
constexpr Vec2 kFuelAt{90, 180};
constexpr Vec2 kMaintenanceAt{256, 180};
constexpr Vec2 kCargoAt{422, 180};
constexpr Vec2 kBusinessBarAt{318, 60};
constexpr std::array<float, 3> kBusinessX{196, 318, 440};
constexpr float kBusinessCaptionY = -14;
constexpr float kBusinessProfitY = -32;
constexpr std::array<float, 4> kAirportButtonsX{50, 130, 210, 290};
constexpr float kAirportButtonsY = 290;
// The banner hangs just below the hub's status bar (580).
constexpr Vec2 kBannerAt{840, 548};
constexpr Size kBannerText{444, 44};
constexpr float kBannerTextLeft = 602;
constexpr Vec2 kMailAt{1084, kBannerAt.y};
constexpr Size kMailArea{48, 48};
constexpr Vec2 kBackAt{56, 48};

constexpr float kCaptionSize = 20;
constexpr float kFigureSize = 18;
constexpr float kBarFigureSize = 14;
constexpr float kCountSize = 20;
constexpr float kBannerSize = 22;

constexpr Color3B kBarBorder{255, 255, 255};
constexpr Color3B kBarBackground{85, 85, 85};
constexpr Color3B kBarGreen{0, 255, 0};
constexpr Color3B kBarYellow{255, 255, 0};
constexpr Color3B kBarRed{255, 0, 0};
constexpr Color3B kProfitColor{76, 217, 138};

constexpr const char* kNational = "National";
constexpr int kOwnedTwoPlaces = 2;
constexpr std::int32_t kTopLevel = 7;
// The picture spans 1420 by 800 points at scale 1 (half of it in half-scale points).
constexpr float kPictureHalfWidth = 355;
constexpr float kPictureHalfHeight = 200;
constexpr float kHalfScreenWidth = 568;
constexpr float kHalfScreenHeight = 320;

constexpr char kRequestSlotPath[] = "RU_Dodove/airport/request_slot_3.php";
constexpr char kUrgentSlotPath[] = "RU_Dodove/airport/request_slot_express.php";
constexpr char kCancelSlotPath[] = "RU_Dodove/airport/request_cancel_slot.php";
constexpr char kFacilityPath[] = "RU_Dodove/airport/request_facility.php";
constexpr char kManagePath[] = "RU_Dodove/airport/manage_airport.php";

constexpr std::array<const char*, 3> kBusinessPictures{"Image/Airport/business_hotel_btn.png",
                                                       "Image/Airport/business_limousine_btn.png",
                                                       "Image/Airport/business_travel_btn.png"};
constexpr std::array<const char*, 3> kBusinessOffPictures{
    "Image/Airport/business_hotel_btn_dn.png", "Image/Airport/business_limousine_btn_dn.png",
    "Image/Airport/business_travel_btn_dn.png"};
constexpr std::array<const char*, 3> kBusinessCaptions{trNoop("Hotel"), trNoop("Limousine"),
                                                       trNoop("Travel")};

// The hub as the running scene holds it: under the main screen at TAG_SCREEN_1.
AirportVC* runningAirport() {
  Scene* scene = Director::instance().runningScene();
  if (!scene) return nullptr;
  return dynamic_cast<AirportVC*>(screenUnderMain(*scene, {TAG_SCREEN_1}));
}

// The picture of an icon that shows whether the place holds the facility.
void setHoldingPicture(MenuItemSprite* button, const std::string& on, bool held) {
  setButtonPicture(button, held ? on : on.substr(0, on.size() - 4) + "_off.png");
}

Color3B barColor(UsageBand band) {
  switch (band) {
    case UsageBand::kHigh:
      return kBarRed;
    case UsageBand::kMiddle:
      return kBarYellow;
    case UsageBand::kLow:
      break;
  }
  return kBarGreen;
}

// Cash and credits are told on the status bar.
void refreshMoney() {
  if (Hub* hub = runningHub()) hub->updateMoneyView();
}

void changeHubView(ViewId view) {
  Global::sharedGlobal().viewId = view;
  if (Hub* hub = runningHub()) hub->changeView();
}

}  // namespace

std::string monthlyPriceText(std::int32_t price, const std::string& monthUnit) {
  return fmt::sprintf("$%sK/%s", Currency(price), monthUnit);
}

std::string percentText(float percent) {
  return fmt::sprintf("%.1f %%", percent);
}

std::string bannerForServer(const std::string& banner) {
  std::string text = banner;
  std::erase(text, '`');
  return text;
}

AirportVC::AirportVC() = default;
AirportVC::~AirportVC() = default;

int AirportVC::placeIndex() const {
  return global->selectedCity * static_cast<int>(kPlacesPerCity) + global->selectedAirport;
}

AirportRecord& AirportVC::place() const {
  return global->airports[placeIndex()];
}

AirportPresence& AirportVC::presence() const {
  return global->myAirports[global->selectedCity][global->selectedAirport];
}

bool AirportVC::init() {
  if (!CVTLayer::init()) return false;
  if (global->selectedCity < 0 || global->selectedCity >= static_cast<int>(kCityCount) ||
      global->selectedAirport < 0 || global->selectedAirport >= static_cast<int>(kPlacesPerCity))
    return false;
  setTag(TAG_SCREEN_1);
  setMultiTouchEnabled(true);
  setOpacity(0);
  static const bool cancelRouted = [] {
    MessageCloseRoutes::instance().addCancel(MSG_CONFIRM_CREDIT_COST, [](Node& root) {
      return dynamic_cast<MessageCancelTarget*>(
          dynamic_cast<AirportVC*>(screenUnderMain(root, {TAG_SCREEN_1})));
    });
    return true;
  }();
  (void)cancelRouted;
  monthUnit = tr("mo");
  notYetText = tr("Not yet");
  requestText = tr("Request:");
  runningText = tr("Running");
  createLayout();
  loadAirportV();
  showAirportV(1);
  loadAirportSubVC();
  showAirportSubVC(1);
  copyCityBusinesses();
  initProgress();
  zoomScale = 1;
  viewCentre = Vec2(284, 160);
  countOilTank();
  updateView();
  drawAirportView();
  applyTutorialHooks();
  return true;
}

AirportVC::Holding AirportVC::addHolding(const char* picture, const std::string& caption, Vec2 at,
                                         bool withBar, void (AirportVC::*handler)()) {
  const std::string font = fontForLanguage(global->language);
  const float adjust = static_cast<float>(global->fontSizeAdjust);
  Holding holding;
  holding.button = addMenuItemImage(
      picture, picture, picture, [this, handler](Node*) { (this->*handler)(); }, at, menu_);
  holding.caption = addLabel(caption, font, kCaptionSize - adjust, at + Vec2(0, kCardTextY), this);
  fitLabelWidth(holding.caption, 140);
  // The price ends short of the count's plate.
  holding.price =
      withBar ? addLabel("", font, kFigureSize - adjust,
                         at + Vec2(kCardPlateX - kPriceGap, kCardPriceY), Vec2(1, 0.5f), this)
              : addLabel("", font, kFigureSize - adjust, at + Vec2(kCardPriceX, kCardPriceY), this);
  holding.state = withBar
                      ? addLabel("", font, kBarFigureSize, at + Vec2(kCardFigureX, kCardBarY),
                                 Vec2(0, 0.5f), this)
                      : addLabel("", font, kBarFigureSize, at + Vec2(kCardBarX, kCardBarY), this);
  if (withBar) {
    holding.plate = addImage("Image/Airport/no_big.png", at + Vec2(kCardPlateX, kCardPlateY), this);
    holding.count = addLabel("", font, kCountSize, at + Vec2(kCardPlateX, kCardPlateY), this);
  }
  return holding;
}

void AirportVC::createLayout() {
  const std::string font = fontForLanguage(global->language);
  const float adjust = static_cast<float>(global->fontSizeAdjust);
  menu_ = addMenu(this, kMenuPriority, kMenuZ);

  slot.button = addMenuItemImage(
      "Image/Airport/icon_bg_slot.png", "Image/Airport/icon_bg_slot.png", "",
      [this](Node*) { Slot(); }, kSlotAt, menu_);
  addImage("Image/Airport/icon_slot.png", kSlotAt + Vec2(-196, 0), this);
  slot.caption = addLabel(tr("Slot"), font, kCaptionSize + 2 - adjust, kSlotAt + Vec2(-150, 26),
                          Vec2(0, 0.5f), this);
  slot.plate = addImage("Image/Airport/no_big.png", kSlotAt + Vec2(-124, -16), this);
  slot.count = addLabel("", font, kCountSize, kSlotAt + Vec2(-124, -16), this);
  slot.price =
      addLabel("", font, kFigureSize + 2 - adjust, kSlotAt + Vec2(10, 26), Vec2(0, 0.5f), this);
  slotRequestLabel = addColorLabel("", font, kFigureSize - adjust, kSlotAt + Vec2(-70, -16),
                                   Vec2(0, 0.5f), Color3B{255, 194, 61}, this);
  slot.state = addLabel("", font, kBarFigureSize, kSlotAt + kSlotFigureAt, Vec2(0, 0.5f), this);

  counter = addHolding("Image/Airport/icon4_counter.png", tr("Counter"), kCounterAt, true,
                       &AirportVC::Counter);
  office = addHolding("Image/Airport/icon5_office.png", tr("Office"), kOfficeAt, true,
                      &AirportVC::Office);
  lounge = addHolding("Image/Airport/icon6_lounge.png", tr("Lounge"), kLoungeAt, false,
                      &AirportVC::Lounge);
  fuelTank = addHolding("Image/Airport/icon1_oil.png", tr("Fuel Tank"), kFuelAt, true,
                        &AirportVC::OilStorage);
  maintenance = addHolding("Image/Airport/icon3_maintenance.png", tr("Maintenance"), kMaintenanceAt,
                           false, &AirportVC::Maintenance);
  cargoStorage = addHolding("Image/Airport/icon2_cargo.png", tr("Cargo Storage"), kCargoAt, false,
                            &AirportVC::Warehouse);

  Sprite* businessBar = addImage("Image/Airport/biz_bg.png", kBusinessBarAt, this);
  for (std::size_t k = 0; k < kBusinessPictures.size(); ++k) {
    const Vec2 at(kBusinessX[k], kBusinessBarAt.y);
    businessButtons[k] = addMenuItemImage(
        kBusinessPictures[k], kBusinessPictures[k], kBusinessPictures[k],
        [this](Node*) { SubBiz(); }, at, menu_);
    businessCaptions[k] = addLabel(
        tr(kBusinessCaptions[k]), font,
        kFigureSize - adjust -
            (k == 2 && global->language == kRussian ? static_cast<float>(global->fontSizeAdjust)
                                                    : 0),
        at + Vec2(0, kBusinessCaptionY), this);
    fitLabelWidth(businessCaptions[k], 110);
    businessProfits[k] = addColorLabel("", font, kBarFigureSize + 2, at + Vec2(0, kBusinessProfitY),
                                       Vec2(0.5f, 0.5f), kProfitColor, this);
  }

  const ButtonHandler airportButtons[4] = {
      [this](Node*) { AirportRouteList(); }, [this](Node*) { AirportUserList(); },
      [this](Node* sender) { AirportManagement(sender); }, [this](Node*) { AirportUpgrade(); }};
  const char* pictures[4] = {
      "Image/Airport/airport_routelisst.png", "Image/Airport/airport_company.png",
      "Image/Airport/airport_manage_btn.png", "Image/Airport/airport_upgrade_btn.png"};
  MenuItemSprite** slots[4] = {&routeListButton, &userListButton, &manageButton, &upgradeButton};
  for (int k = 0; k < 4; ++k) {
    *slots[k] = addMenuItemImage(pictures[k], pictures[k], pictures[k], airportButtons[k],
                                 Vec2(kAirportButtonsX[k], kAirportButtonsY), menu_);
  }

  banner = addImage("Image/Airport/banner_bg.png", kBannerAt, this);
  bannerLabel = addSizeLabel("", font, kBannerSize - adjust,
                             Vec2(kBannerTextLeft + kBannerText.width / 2, kBannerAt.y),
                             kBannerText, TextAlignment::kLeft, VerticalAlignment::kCenter, this);
  const char* area = "Image/Empty/1010.png";
  mailButton = addMenuItemImageScale(
      area, area, area, [this](Node*) { SendMailAction(); }, kMailAt, kMailArea.width / 10,
      kMailArea.height / 10, menu_);
  mailButton->setOpacity(0);
  backButton = addMenuItemImage(
      "Image/Button/back_btn.png", "Image/Button/back_btn_dn.png", "",
      [](Node*) {
        if (Hub* hub = runningHub()) hub->CloseAirport();
      },
      kBackAt, menu_);
  std::vector<Node*> figures;
  for (const auto& child : children()) {
    Node* node = child.get();
    if (node != menu_ && node != banner && node != businessBar) figures.push_back(node);
  }
  for (Node* node : figures) reorderChild(node, kFigureZ);
  reorderChild(banner, kTrayZ);
  reorderChild(businessBar, kTrayZ);
}

void AirportVC::initProgress() {
  auto addBar = [this](Holding& holding, Size size, Vec2 at) {
    auto bar = CProgressView::create(size);
    bar->setPosition(at - Vec2(size.width / 2, size.height / 2));
    bar->setInnerColor(kBarGreen);
    bar->setBorderColor(kBarBorder);
    bar->setBackgroundColor(kBarBackground);
    bar->setProgress(0);
    holding.bar = bar.get();
    addChild(bar, kFigureZ);
  };
  addBar(slot, kSlotBar, kSlotAt + kSlotBarAt);
  addBar(counter, kCardBar, kCounterAt + Vec2(kCardBarMiddle, kCardBarY));
  addBar(office, kCardBar, kOfficeAt + Vec2(kCardBarMiddle, kCardBarY));
  addBar(fuelTank, kCardBar, kFuelAt + Vec2(kCardBarMiddle, kCardBarY));
}

// Hotels, limousine services and travel agencies belong to the city; the download tells them
// per place, so the selected place takes the first place's flag that says the company has one.
void AirportVC::copyCityBusinesses() {
  auto& places = global->myAirports[global->selectedCity];
  AirportPresence& here = presence();
  auto copy = [&](std::int32_t AirportPresence::*flag, std::int32_t AirportPresence::*profit) {
    for (const AirportPresence& other : places) {
      if (other.*flag > 0) {
        here.*flag = other.*flag;
        here.*profit = other.*profit;
        return;
      }
    }
  };
  copy(&AirportPresence::hotel, &AirportPresence::hotelProfit);
  copy(&AirportPresence::limousine, &AirportPresence::limousineProfit);
  copy(&AirportPresence::travelAgency, &AirportPresence::travelAgencyProfit);
}

void AirportVC::countOilTank() {
  totalFuelTanks = 0;
  for (const auto& city : global->myAirports) {
    for (const AirportPresence& at : city) totalFuelTanks += at.fuelTanks;
  }
}

void AirportVC::updateView() {
  Global& g = *global;
  AirportRecord& record = place();
  AirportPresence& here = presence();
  const int index = placeIndex();

  // 1. Manage or buy, and upgrade.
  const std::int32_t viewed = g.companyIds[g.viewedCompany];
  if (record.ownerCompanyId == viewed) {
    manageButton->setVisible(true);
    manageButton->setTag(kManage);
    setButtonPicture(manageButton, "Image/Airport/airport_manage_btn.png");
    manageButton->setEnabled(true);
    upgradeButton->setVisible(true);
    upgradeButton->setEnabled(record.level < kTopLevel);
  } else {
    upgradeButton->setVisible(false);
    if (g.airportOwnerNames[index] == kNational) {
      int owned = 0;
      for (std::size_t k = 0; k < kPlacesPerCity; ++k) {
        owned += g.airports[g.selectedCity * kPlacesPerCity + k].ownerCompanyId == viewed;
      }
      manageButton->setVisible(true);
      manageButton->setTag(kBuy);
      setButtonPicture(manageButton, "Image/Airport/buy_airport_btn.png");
      manageButton->setEnabled(owned < kOwnedTwoPlaces && !g.tutorialMode);
    } else {
      manageButton->setVisible(false);
    }
  }

  // 2. The owner's banner.
  const bool owned = g.airportOwnerNames[index] != kNational;
  banner->setVisible(owned);
  bannerLabel->setVisible(owned);
  mailButton->setVisible(owned);
  bannerLabel->setString(g.airportBanners[index]);

  // 3. Slots.
  slot.count->setString(std::to_string(here.slotsHeld));
  slot.price->setString(monthlyPriceText(record.slotPrice, monthUnit));
  if (here.slotsHeld < 0) {
    slotRequestLabel->setString("");
    for (Node* node : {static_cast<Node*>(slot.count), static_cast<Node*>(slot.plate),
                       static_cast<Node*>(slot.bar), static_cast<Node*>(slot.state)})
      node->setVisible(false);
  } else {
    slotRequestLabel->setString(
        here.slotsRequested != 0 ? fmt::sprintf("%s %d", requestText, here.slotsRequested) : "");
    const bool some = here.slotsHeld > 0;
    for (Node* node : {static_cast<Node*>(slot.count), static_cast<Node*>(slot.plate),
                       static_cast<Node*>(slot.bar), static_cast<Node*>(slot.state)})
      node->setVisible(some);
    if (some) {
      slot.bar->setProgress(static_cast<float>(here.slotsUsed) /
                            static_cast<float>(here.slotsHeld));
      slot.state->setString(percentText(slot.bar->progress() * 100));
    }
  }

  // 4. Counters and offices.
  auto showUnits = [&](Holding& holding, const char* picture, std::int32_t count, float usage,
                       std::int32_t price) {
    holding.count->setString(std::to_string(count));
    holding.price->setString(monthlyPriceText(price, monthUnit));
    fitLabelWidth(holding.price, kPriceWidth);
    const bool some = count > 0;
    setHoldingPicture(holding.button, picture, some);
    holding.count->setVisible(some);
    holding.plate->setVisible(some);
    holding.bar->setVisible(some);
    if (some) {
      holding.bar->setProgress(usage / 100);
      holding.bar->setInnerColor(barColor(usageBand(usage, g.employeeLevel)));
      holding.state->setString(percentText(usage));
    } else {
      holding.state->setString(notYetText);
    }
  };
  showUnits(counter, "Image/Airport/icon4_counter.png", here.counters, here.counterUsage,
            record.counterPrice);
  showUnits(office, "Image/Airport/icon5_office.png", here.offices, here.officeUsage,
            record.officePrice);

  // 5. Lounge; 7. cargo storage and maintenance.
  auto showSingle = [&](Holding& holding, const char* picture, bool built, std::int32_t price) {
    holding.price->setString(monthlyPriceText(price, monthUnit));
    fitLabelWidth(holding.price, kPriceWidth);
    setHoldingPicture(holding.button, picture, built);
    holding.state->setString(built ? runningText : notYetText);
  };
  showSingle(lounge, "Image/Airport/icon6_lounge.png", here.lounge == 1, record.loungePrice);
  showSingle(cargoStorage, "Image/Airport/icon2_cargo.png", here.cargoStorage >= 1,
             record.cargoStoragePrice);
  showSingle(maintenance, "Image/Airport/icon3_maintenance.png", here.maintenanceDepot >= 1,
             record.maintenancePrice);

  // 6. Fuel tanks: the fill is that of all the company's tanks.
  fuelTank.count->setString(std::to_string(here.fuelTanks));
  fuelTank.price->setString(monthlyPriceText(record.fuelTankPrice, monthUnit));
  fitLabelWidth(fuelTank.price, kPriceWidth);
  const bool tanks = here.fuelTanks >= 1;
  setHoldingPicture(fuelTank.button, "Image/Airport/icon1_oil.png", tanks);
  fuelTank.count->setVisible(tanks);
  fuelTank.plate->setVisible(tanks);
  fuelTank.bar->setVisible(tanks);
  if (tanks) {
    fuelTank.bar->setProgress(fuelFill(g.fuelHeld, std::max(totalFuelTanks, 1)) / 100);
    fuelTank.state->setString(percentText(fuelTank.bar->progress() * 100));
  } else {
    fuelTank.state->setString(notYetText);
  }

  // 8. Side businesses.
  const std::array<std::int32_t, 3> flags{here.hotel, here.limousine, here.travelAgency};
  const std::array<std::int32_t, 3> profits{here.hotelProfit, here.limousineProfit,
                                            here.travelAgencyProfit};
  for (std::size_t k = 0; k < flags.size(); ++k) {
    const bool has = flags[k] >= 1;
    setButtonPicture(businessButtons[k], has ? kBusinessPictures[k] : kBusinessOffPictures[k]);
    businessProfits[k]->setVisible(has);
    businessProfits[k]->setString(fmt::sprintf("%sK/%s", Currency(profits[k]), monthUnit));
  }

  // 9. and 10. What can be added or given up.
  if (!g.tutorialMode) setFacilityButtonsEnabled();
  const bool anyBusiness = here.hotel == 1 || here.limousine == 1 || here.travelAgency == 1;
  for (MenuItemSprite* button : businessButtons) {
    if (here.slotsHeld < 1) {
      button->setEnabled(anyBusiness);
    } else if (!g.tutorialMode) {
      button->setEnabled(true);
    }
  }
  applyEndOfGameLock();

  // 11.
  if (airportView_) airportView_->updateView();
  if (airportSubView_) airportSubView_->updateView();
}

void AirportVC::setFacilityButtonsEnabled() {
  const AirportPresence& here = presence();
  const bool slots = here.slotsHeld != 0;
  counter.button->setEnabled(slots || here.counters != 0);
  office.button->setEnabled(slots || here.offices != 0);
  lounge.button->setEnabled(slots || here.lounge != 0);
  fuelTank.button->setEnabled(slots || here.fuelTanks != 0);
  cargoStorage.button->setEnabled(slots || here.cargoStorage != 0);
  maintenance.button->setEnabled(slots || here.maintenanceDepot != 0);
}

// At the channel's end turn the airport can be looked at, not changed: its lists and Back stay.
void AirportVC::applyEndOfGameLock() {
  if (global->currentTurn != global->endTurn) return;
  for (MenuItemSprite* button :
       {manageButton, upgradeButton, mailButton, slot.button, counter.button, office.button,
        lounge.button, fuelTank.button, maintenance.button, cargoStorage.button})
    button->setEnabled(false);
  for (MenuItemSprite* button : businessButtons) button->setEnabled(false);
}

std::vector<MenuItemSprite*> AirportVC::tutorialLockedButtons() const {
  std::vector<MenuItemSprite*> buttons{manageButton,       slot.button,         counter.button,
                                       office.button,      lounge.button,       fuelTank.button,
                                       maintenance.button, cargoStorage.button, userListButton,
                                       routeListButton,    mailButton,          backButton};
  buttons.insert(buttons.end(), businessButtons.begin(), businessButtons.end());
  return buttons;
}

void AirportVC::applyTutorialHooks() {
  Global& g = *global;
  if (!g.tutorialMode || (g.tutorialStep != 18 && g.tutorialStep != 23)) return;
  for (MenuItemSprite* button : tutorialLockedButtons()) button->setEnabled(false);
  const float offset = static_cast<float>(g.tutorialPointerOffsetX);
  if (g.tutorialStep == 18) {
    g.tutorialPointerPos = backButton->position() + Vec2(offset, 0);
  } else {
    g.tutorialPointerPos = slot.button->position() - Vec2(offset, 0);
  }
  if (Hub* hub = runningHub()) hub->tutorialRun();
}

// --- the picture and the card -------------------------------------------------------------

void AirportVC::loadAirportV() {
  if (airportView_) return;
  airportView_ = AirportV::create();
  if (airportView_) addChild(airportView_, -1);
}

void AirportVC::showAirportV(int flag) {
  if (!airportView_) return;
  if (flag == 1) {
    airportView_->setVisible(true);
    return;
  }
  closeChildScreen(airportView_, 0.3f);
}

void AirportVC::loadAirportSubVC() {
  if (airportSubView_) return;
  airportSubView_ = AirportSubVC::create();
  if (airportSubView_) addChild(airportSubView_, kPanelZ);
}

void AirportVC::showAirportSubVC(int flag) {
  if (!airportSubView_) return;
  if (flag == 1) {
    airportSubView_->setVisible(true);
    return;
  }
  closeChildScreen(airportSubView_, 0.3f);
}

void AirportVC::closeSubView() {
  showAirportV(0);
  showAirportSubVC(0);
}

void AirportVC::AnimationTimerOff() {
  if (!airportView_) return;
  airportView_->offTimerAnimation();
  airportView_->offTimerPlaneAnimation();
}

void AirportVC::drawAirportView() {
  minZoomScale = kMinZoomScale;
  const float w = kPictureHalfWidth * zoomScale;
  const float h = kPictureHalfHeight * zoomScale;
  if (viewCentre.x - w > 0) {
    viewCentre.x = w;
  } else if (viewCentre.x + w < kHalfScreenWidth) {
    viewCentre.x = kHalfScreenWidth - w;
  }
  if (viewCentre.y - h > 0) {
    viewCentre.y = h;
  } else if (viewCentre.y + h < kHalfScreenHeight) {
    viewCentre.y = kHalfScreenHeight - h;
  }
  if (!airportView_) return;
  airportView_->setPosition(
      Vec2(2 * viewCentre.x - kHalfScreenWidth, kHalfScreenHeight - 2 * viewCentre.y));
  airportView_->setScale(zoomScale);
}

// --- pan and pinch ------------------------------------------------------------------------

namespace {

Vec2 halfScale(const Touch& touch) {
  const Vec2 at = touch.location;
  return Vec2(at.x * 0.5f, kHalfScreenHeight - at.y * 0.5f);
}

float distance(Vec2 a, Vec2 b) {
  return std::hypot(a.x - b.x, a.y - b.y);
}

Vec2 middle(Vec2 a, Vec2 b) {
  return Vec2((a.x + b.x) / 2, (a.y + b.y) / 2);
}

}  // namespace

void AirportVC::touchesBegan(const std::vector<Touch*>& touches) {
  if (subPanelOpen || touches.empty()) return;
  for (const Touch* touch : touches) fingers_[touch->id] = halfScale(*touch);
  if (fingers_.size() == 1) {
    touchPoint = lastTouchPoint = fingers_.begin()->second;
    lastTouchCount = 1;
    return;
  }
  const Vec2 a = fingers_.begin()->second;
  const Vec2 b = std::next(fingers_.begin())->second;
  pinchDistance = distance(a, b);
  lastTouchPoint = middle(a, b);
  lastTouchCount = 2;
}

void AirportVC::touchesMoved(const std::vector<Touch*>& touches) {
  bool ours = false;
  for (const Touch* touch : touches) {
    auto it = fingers_.find(touch->id);
    if (it == fingers_.end()) continue;
    it->second = halfScale(*touch);
    ours = true;
  }
  if (subPanelOpen || !ours) return;
  if (fingers_.size() == 1) {
    touchPoint = fingers_.begin()->second;
    if (lastTouchCount == 1) viewCentre = viewCentre - (lastTouchPoint - touchPoint);
    lastTouchPoint = touchPoint;
    lastTouchCount = 1;
  } else {
    const Vec2 a = fingers_.begin()->second;
    const Vec2 b = std::next(fingers_.begin())->second;
    const float now = distance(a, b);
    if (lastTouchCount == 1 || pinchDistance <= 0) {
      pinchDistance = now;
      lastTouchPoint = middle(a, b);
    }
    float ratio = now / pinchDistance;
    if (zoomScale > kMaxZoomGrowth && ratio > 1) ratio = 1;
    zoomScale *= ratio;
    if (zoomScale < minZoomScale) {
      zoomScale = minZoomScale;
    } else {
      pinchDistance = now;
      touchPoint = middle(a, b);
      viewCentre =
          viewCentre + touchPoint + (viewCentre - touchPoint) * (ratio - 1) - lastTouchPoint;
      lastTouchPoint = touchPoint;
    }
    lastTouchCount = 2;
  }
  drawAirportView();
}

void AirportVC::touchesEnded(const std::vector<Touch*>& touches) {
  for (const Touch* touch : touches) fingers_.erase(touch->id);
}

void AirportVC::touchesCancelled(const std::vector<Touch*>& touches) {
  touchesEnded(touches);
}

// --- the panels ---------------------------------------------------------------------------

template <class Panel>
Panel* AirportVC::openPanel(std::shared_ptr<Panel>& slot, float seconds, int z) {
  subPanelOpen = true;
  Panel* panel = loadChildScreen(slot, kPanelZ, TAG_SCREEN_2);
  if (!panel) {
    subPanelOpen = false;
    return nullptr;
  }
  reorderChild(panel, kFigureZ + 1 + z);
  panel->fadeIn(seconds);
  return panel;
}

void AirportVC::Slot() {
  Global& g = *global;
  g.facilityKind = kSlots;
  if (!firstFreeSlotRequest(g) && !slotRequestWaitsAt(g, g.selectedCity, g.selectedAirport)) {
    subPanelOpen = false;
    showMessageBox(BOX_NOTICE, MSG_SLOT_REQUESTS_PENDING);
    return;
  }
  openPanel(slotPanel_);
}

void AirportVC::Counter() {
  global->facilityKind = kCounters;
  openPanel(officePanel_);
}

void AirportVC::Office() {
  global->facilityKind = kOffices;
  openPanel(officePanel_);
}

void AirportVC::OilStorage() {
  global->facilityKind = kFuelTanks;
  openPanel(officePanel_);
}

void AirportVC::Lounge() {
  global->facilityKind = kLounge;
  openPanel(facilityPanel_);
}

void AirportVC::Maintenance() {
  global->facilityKind = kMaintenance;
  openPanel(facilityPanel_);
}

void AirportVC::Warehouse() {
  Global& g = *global;
  g.facilityKind = kCargoStorage;
  if (presence().cargoStorage > 0) {
    const auto& routes = g.routes[0];
    for (std::int32_t r = 0; r < g.routeCount[0]; ++r) {
      const RouteRecord& route = routes[r];
      const bool here = (route.city0 == g.selectedCity && route.airport0 == g.selectedAirport) ||
                        (route.city1 == g.selectedCity && route.airport1 == g.selectedAirport);
      if (route.classify == 1 && route.status != 1 && route.status != 2 && here) {
        subPanelOpen = false;
        showMessageBox(BOX_ALERT, MSG_CARGO_STORAGE_IN_USE);
        return;
      }
    }
  }
  openPanel(facilityPanel_);
}

void AirportVC::SubBiz() {
  openPanel(subBizPanel_);
}

void AirportVC::AirportManagement(Node* sender) {
  PlaySound_ok_button();
  if (sender && sender->tag() == kBuy) {
    openPanel(buyAirportPanel_);
  } else {
    openPanel(manageAirportPanel_);
  }
}

void AirportVC::AirportUpgrade() {
  PlaySound_ok_button();
  if (global->airportWorkSecondsLeft > 0) {
    showMessageBox(BOX_ALERT, MSG_AIRPORT_WORK_RUNNING);
    return;
  }
  openPanel(upgradeAirportPanel_);
}

void AirportVC::AirportUserList() {
  PlaySound_ok_button();
  openPanel(airportUserListPanel_);
}

void AirportVC::AirportRouteList() {
  Global& g = *global;
  subPanelOpen = true;
  g.mapInputEnabled = false;
  PlaySound_ok_button();
  g.routeListFromAirport = true;
  changeHubView(VIEW_AIRPORT_ROUTES);
}

// A mail to the owner: the compose panel addressed to the owner's company, which cannot be
// changed.
void AirportVC::SendMailAction() {
  PlaySound_next_button();
  SendMail* panel = SendMail::open(*this, sendMailPanel_, kFigureZ + 1 + kTopPanelZ);
  if (panel) panel->setRecipient(global->airportOwnerNames[placeIndex()], true);
}

void AirportVC::Send() {
  global->messageYesHandler = [] {
    if (AirportVC* hub = runningAirport()) hub->CloseMessageYes();
  };
  showMessageBox(BOX_CONFIRM, MSG_CONFIRM_SEND_MAIL);
}

void AirportVC::CloseSendMail() {
  SendMail::close(sendMailPanel_);
}

int AirportVC::composeTouchPriority() const {
  return SendMail::kOverScreen;
}

void AirportVC::SetAirportName() {
  openPanel(setAirportNamePanel_, 2 * kPanelSeconds, kTopPanelZ);
}

void AirportVC::CloseSlot() {
  PlaySound_back_button();
  subPanelOpen = false;
  if (slotPanel_) slotPanel_->BtnTimerOff();
  closeChildScreen(slotPanel_, kPanelSeconds);
}

void AirportVC::CloseOffice() {
  PlaySound_back_button();
  subPanelOpen = false;
  closeChildScreen(officePanel_, kPanelSeconds);
}

void AirportVC::CloseFacility() {
  PlaySound_back_button();
  subPanelOpen = false;
  closeChildScreen(facilityPanel_, kPanelSeconds);
}

void AirportVC::CloseSubBiz() {
  PlaySound_back_button();
  subPanelOpen = false;
  closeChildScreen(subBizPanel_, kPanelSeconds);
  updateView();
  if (airportSubView_) airportSubView_->updateView();
}

// The owner's next-month prices and banner go to the server only when one of them changed. No
// banner is the same as an empty one.
void AirportVC::CloseAirportManagement() {
  Global& g = *global;
  const AirportRecord& record = place();
  const bool bannerChanged = g.airportBannerEdit != g.airportBanners[placeIndex()];
  const auto& edits = g.airportPriceEdits;
  const bool pricesChanged =
      edits[0] != record.slotCostNext || edits[1] != record.counterCostNext ||
      edits[2] != record.officeCostNext || edits[3] != record.loungeCostNext ||
      edits[4] != record.warehouseCostNext;
  if (manageAirportPanel_) manageAirportPanel_->BtnTimerOff();
  if (bannerChanged || pricesChanged) {
    // The wire takes the office's price before the counter's.
    requestToServer(kManageTag, kManagePath,
                    FormBody::login(g)
                        .add("city", g.selectedCity)
                        .add("airport", g.selectedAirport)
                        .add("slot_cost_next", edits[0])
                        .add("office_cost_next", edits[2])
                        .add("counter_cost_next", edits[1])
                        .add("lounge_cost_next", edits[3])
                        .add("warehouse_cost_next", edits[4])
                        .add("banner", bannerForServer(g.airportBannerEdit)));
  }
  subPanelOpen = false;
  closeChildScreen(manageAirportPanel_, kPanelSeconds);
}

void AirportVC::CloseAirportUpgrade() {
  PlaySound_back_button();
  subPanelOpen = false;
  closeChildScreen(upgradeAirportPanel_, kPanelSeconds);
}

void AirportVC::CloseAirportUserList() {
  PlaySound_back_button();
  subPanelOpen = false;
  closeChildScreen(airportUserListPanel_, kPanelSeconds);
}

void AirportVC::CloseBuyAirport() {
  subPanelOpen = false;
  closeChildScreen(buyAirportPanel_, kPanelSeconds);
}

void AirportVC::CloseSetAirportName() {
  PlaySound_back_button();
  subPanelOpen = false;
  if (airportSubView_) airportSubView_->updateView();
  closeChildScreen(setAirportNamePanel_, 2 * kPanelSeconds);
}

// --- requests -----------------------------------------------------------------------------

void AirportVC::sendSlotRequest(bool urgent) {
  Global& g = *global;
  if (slotPanel_) slotPanel_->BtnTimerOff();
  closeChildScreen(slotPanel_, kPanelSeconds);
  subPanelOpen = false;
  expressRequest = urgent ? 1 : 0;
  requestToServer(kSlotTag, urgent ? kUrgentSlotPath : kRequestSlotPath,
                  FormBody::login(g)
                      .add("city", g.selectedCity)
                      .add("airport", g.selectedAirport)
                      .add("request_slot", g.requestCount));
}

void AirportVC::RequestSlot() {
  Global& g = *global;
  if (g.slotRequestPending) {
    if (slotPanel_) slotPanel_->BtnTimerOff();
    closeChildScreen(slotPanel_, kPanelSeconds);
    subPanelOpen = false;
    requestToServer(
        kCancelSlotTag, kCancelSlotPath,
        FormBody::login(g).add("city", g.selectedCity).add("airport", g.selectedAirport));
    return;
  }
  sendSlotRequest(false);
}

void AirportVC::UrgentRequestSlot() {
  global->messageYesHandler = [] {
    if (AirportVC* hub = runningAirport()) hub->CloseMessageYes();
  };
  showMessageBox(BOX_CONFIRM, MSG_CONFIRM_URGENT_SLOT);
}

void AirportVC::askCreditCost(std::int32_t credits) {
  Global& g = *global;
  g.messageYesHandler = [] {
    if (AirportVC* hub = runningAirport()) hub->CloseMessageYes();
  };
  if (g.credits < credits) {
    showMessageBox(BOX_CONFIRM, MSG_NOT_ENOUGH_CREDITS);
    return;
  }
  g.messageExtraText = std::to_string(credits);
  showMessageBox(BOX_CONFIRM, MSG_CONFIRM_CREDIT_COST);
}

void AirportVC::fadeOutRequestPanel() {
  subPanelOpen = false;
  if (global->facilityKind == kFuelTanks || global->facilityKind == kCounters ||
      global->facilityKind == kOffices) {
    closeChildScreen(officePanel_, kPanelSeconds);
  } else {
    closeChildScreen(facilityPanel_, kPanelSeconds);
  }
}

void AirportVC::RequestOffice() {
  Global& g = *global;
  const std::int32_t tanks = presence().fuelTanks;
  if (g.facilityKind == kFuelTanks && g.requestCount > tanks) {
    askCreditCost(fuelTankCredits(tanks, g.requestCount));
    return;
  }
  fadeOutRequestPanel();
  requestFacility();
}

// What the place holds decides between building and removing, not the count a cancelled
// confirmation may have left behind.
void AirportVC::RequestFacilityFromFacility() {
  Global& g = *global;
  const AirportPresence& here = presence();
  std::int32_t state = 0;
  switch (g.facilityKind) {
    case kLounge:
      state = here.lounge;
      break;
    case kMaintenance:
      state = here.maintenanceDepot;
      break;
    case kCargoStorage:
      state = here.cargoStorage;
      break;
    default:
      return;
  }
  if (state >= 1) {
    g.requestCount = 0;
    fadeOutRequestPanel();
    requestFacility();
    return;
  }
  g.requestCount = 1;
  if (g.facilityKind == kCargoStorage) {
    fadeOutRequestPanel();
    requestFacility();
    return;
  }
  facilityCreditCost = g.facilityKind == kLounge ? kLoungeCredits : kMaintenanceCredits;
  askCreditCost(facilityCreditCost);
}

void AirportVC::requestFacility() {
  Global& g = *global;
  requestToServer(kFacilityTag, kFacilityPath,
                  FormBody::login(g)
                      .add("city", g.selectedCity)
                      .add("airport", g.selectedAirport)
                      .add("facility", g.facilityKind)
                      .add("facility_num", g.requestCount));
}

void AirportVC::CloseMessageYes() {
  showMessageVC(false, false);
  Global& g = *global;
  switch (g.messageId) {
    case MSG_NOT_ENOUGH_CREDITS:
      changeHubView(VIEW_CREDIT_SCREEN);
      break;
    case MSG_CONFIRM_CREDIT_COST:
      fadeOutRequestPanel();
      requestFacility();
      break;
    case MSG_CONFIRM_SEND_MAIL:
      if (!sendMailPanel_) break;
      mailContent_ = sendMailPanel_->outgoing();
      requestToServer(mailContent_.request(g, kMailTag));
      break;
    case MSG_CONFIRM_URGENT_SLOT:
      if (g.credits < 1) {
        g.messageYesHandler = [] {
          if (AirportVC* hub = runningAirport()) hub->CloseMessageYes();
        };
        showDelayMessageBox(BOX_CONFIRM, MSG_NOT_ENOUGH_CREDITS);
        break;
      }
      sendSlotRequest(true);
      break;
    default:
      break;
  }
}

void AirportVC::CloseMessageNo(int messageId) {
  if (messageId != MSG_CONFIRM_CREDIT_COST) return;
  if (global->facilityKind == kLounge || global->facilityKind == kMaintenance)
    global->requestCount = 0;
}

void AirportVC::responseFromServer(const std::string& reply) {
  switch (requestTag) {
    case kSlotTag:
      slotRequestAnswered(reply);
      break;
    case kFacilityTag:
      facilityAnswered(reply);
      break;
    case kCancelSlotTag:
      slotCancelAnswered(reply);
      break;
    case kManageTag:
      managementAnswered(reply);
      break;
    case kMailTag:
      mailAnswered(reply);
      break;
    default:
      break;
  }
  updateView();
}

void AirportVC::slotRequestAnswered(const std::string& reply) {
  Global& g = *global;
  if (reply == "max_requested") {
    g.messageExtraText.clear();
    showDelayMessageBox(BOX_ALERT, MSG_COMMUNICATION_ERROR);
    return;
  }
  const std::vector<std::string_view> tokens = splitReply(reply);
  if (tokens.size() == 2 && tokens[1] == "lack_of_slot") {
    std::int32_t taken = 0;
    const std::string number(tokens[0]);
    if (std::sscanf(number.c_str(), "%d", &taken) == 1) {
      place().slotsTaken = taken;
      if (airportSubView_) airportSubView_->updateView();
      showDelayMessageBox(BOX_ALERT, MSG_FEW_SLOTS_IN_CITY);
      return;
    }
  }
  if (!checkWholeReply(reply, "request_ok", true)) return;
  AirportPresence& here = presence();
  here.slotsRequested = g.requestCount;
  place().slotsTaken += g.requestCount;
  if (airportSubView_) airportSubView_->updateView();
  const bool urgent = expressRequest == 1;
  if (!urgent && g.requestCount > 0) showMessageBox(BOX_NOTICE, MSG_REQUEST_SUBMITTED);
  if (queueSlotRequest(g, g.requestCount, urgent) && urgent && g.requestCount >= 1) g.credits -= 1;
  searchSlotRequest(g);
  if (g.tutorialMode && g.tutorialStep == 26) {
    slot.button->setEnabled(false);
    counter.button->setEnabled(true);
    g.tutorialPointerPos =
        counter.button->position() + Vec2(0, static_cast<float>(g.tutorialPointerOffsetX));
    if (Hub* hub = runningHub()) hub->tutorialRun();
    changeHubView(VIEW_CONNECTING);
  }
  refreshMoney();
  g.slotRequestPending = true;
}

void AirportVC::facilityAnswered(const std::string& reply) {
  Global& g = *global;
  if (!checkWholeReply(reply, "request_ok", true)) return;
  AirportPresence& here = presence();
  switch (g.facilityKind) {
    case kCounters:
      here.counters = g.requestCount;
      here.counterUsage = g.projectedUsage;
      break;
    case kOffices:
      here.offices = g.requestCount;
      here.officeUsage = g.projectedUsage;
      break;
    case kLounge:
    case kMaintenance:
      (g.facilityKind == kLounge ? here.lounge : here.maintenanceDepot) = g.requestCount;
      if (g.requestCount > 0) {
        g.credits -= facilityCreditCost;
        refreshMoney();
      }
      break;
    case kFuelTanks:
      if (g.requestCount > here.fuelTanks) {
        g.credits -= fuelTankCredits(here.fuelTanks, g.requestCount);
        refreshMoney();
      }
      here.fuelTanks = std::max(g.requestCount, 0);
      countOilTank();
      break;
    case kCargoStorage:
      here.cargoStorage = g.requestCount;
      break;
    default:
      break;
  }
  showDelayMessageBox(BOX_NOTICE, MSG_REQUEST_SUBMITTED);
  if (!g.tutorialMode) return;
  const float offset = static_cast<float>(g.tutorialPointerOffsetX);
  if (g.facilityKind == kCounters && g.tutorialStep == 29) {
    counter.button->setEnabled(false);
    office.button->setEnabled(true);
    g.tutorialPointerPos = office.button->position() + Vec2(0, offset);
    if (Hub* hub = runningHub()) hub->tutorialRun();
  } else if (g.facilityKind == kOffices && g.tutorialStep == 31) {
    office.button->setEnabled(false);
    backButton->setEnabled(true);
    g.tutorialPointerPos = backButton->position() + Vec2(offset, 0);
    if (Hub* hub = runningHub()) hub->tutorialRun();
  }
}

void AirportVC::slotCancelAnswered(const std::string& reply) {
  Global& g = *global;
  if (!checkWholeReply(reply, "request_cancel_ok", true)) return;
  showMessageBox(BOX_NOTICE, MSG_REQUEST_SUBMITTED);
  for (std::size_t k = 0; k < kMaxSlotRequests; ++k) {
    if (g.slotRequestAirports[k][0] == g.selectedCity &&
        g.slotRequestAirports[k][1] == g.selectedAirport) {
      g.slotRequestDoneTimes[k] = 0;
      g.slotRequestSecondsLeft[k] = 0;
    }
  }
  AirportPresence& here = presence();
  place().slotsTaken -= here.slotsRequested;
  here.slotsRequested = 0;
  g.slotRequestPending = false;
  if (airportSubView_) airportSubView_->updateView();
}

void AirportVC::managementAnswered(const std::string& reply) {
  Global& g = *global;
  if (!checkWholeReply(reply, "manage_airport_ok", true)) return;
  showMessageBox(BOX_NOTICE, MSG_REQUEST_SUBMITTED);
  AirportRecord& record = place();
  record.slotCostNext = g.airportPriceEdits[0];
  record.counterCostNext = g.airportPriceEdits[1];
  record.officeCostNext = g.airportPriceEdits[2];
  record.loungeCostNext = g.airportPriceEdits[3];
  record.warehouseCostNext = g.airportPriceEdits[4];
  g.airportBanners[placeIndex()] = bannerForServer(g.airportBannerEdit);
}

void AirportVC::mailAnswered(const std::string& reply) {
  if (reply != OutgoingMail::kSuccess) {
    replyFailed(reply, true);
    return;
  }
  mailContent_.archive(*global);
  SendMail::close(sendMailPanel_);
  showDelayMessageBox(BOX_NOTICE, MSG_MAIL_SENT);
}

}  // namespace vantorra
