/*
 * Builds the controls of one airport screen and fills them from two records in Global, found by
 * the selected city and airport: the place's own record and the company's holdings there. init
 * runs once in a fixed order: controls, picture and card, bars, then the data passes whose results
 * updateView reads. updateView can be called again after a change; it rewrites figures, pictures
 * and enabled states from Global and passes the refresh on to the picture and the card. The locks
 * for the end turn and the tutorial are laid over those states, so they have to come after them.
 * drawAirportView works apart from this, turning zoomScale and viewCentre into the picture's scale
 * and position.
 */
#include "airports/AirportVC.h"

#include <fmt/printf.h>

#include <algorithm>
#include <cmath>

#include "airports/AirportSubVC.h"
#include "airports/AirportV.h"
#include "airports/Pictures.h"
#include "core/rules/AirportRules.h"
#include "core/rules/Money.h"
#include "core/state/Global.h"
#include "core/state/MessageIds.h"
#include "core/text/Language.h"
#include "core/text/Translate.h"
#include "core/ui/Builders.h"
#include "core/ui/CProgressView.h"
#include "core/ui/Hub.h"
#include "core/ui/MessageCloseRoutes.h"
#include "engine/MenuItemSprite.h"
#include "engine/Sprite.h"

namespace vantorra {
namespace {

// The holdings' cards: counter, office and lounge along the bottom right under the slot card;
// fuel tanks, maintenance and cargo storage at the left over the side-business bar; the
// airport's four buttons above them; the banner at the top right.
constexpr float kCardTextY = 38;  // the caption in the card's band, from its middle
// The kCard offsets are measured from a card's middle, so one set serves each holding card
// wherever it stands.
constexpr float kCardPriceX = 6;  // the monthly price, from the card's middle
constexpr float kCardPriceY = 6;
constexpr float kCardPlateX = 56;  // the count's plate
constexpr float kCardPlateY = 6;
// A price beside a plate is anchored at its right end, 56 - 24 = 32 points right of the card's
// middle, so longer prices grow to the left, away from the plate.
constexpr float kPriceGap = 24;
constexpr float kPriceWidth = 92;
constexpr float kCardBarY = -30;  // the usage bar and its figure
constexpr float kCardBarX = 10;
// The bar is 79.2 wide, so it ends at -14 + 39.6 = 25.6 from the card's middle, short of the
// figure that starts at 32.
constexpr float kCardBarMiddle = -14;  // the bar's middle, its figure to its right
constexpr float kCardFigureX = 32;
// Both are offsets from kSlotAt. The 108 wide bar reaches to 120 + 54 = 174, and its figure starts
// at 180.
constexpr Vec2 kSlotBarAt{120, -16};
constexpr Vec2 kSlotFigureAt{180, -16};
// Drawing order over the picture: the bars' trays, the controls, then every figure on them
// (kFigureZ).
constexpr int kTrayZ = 0;
constexpr int kMenuZ = 1;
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
// The text box runs from 602 to 602 + 444 = 1046, which leaves it clear of the mail area that
// starts at 1084 - 24 = 1060. Widening the text means moving the mail button too.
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

// Compared with the owner's name as stored in Global, so it must stay untranslated; it decides
// both the buy button and the banner.
constexpr const char* kNational = "National";
// A company already owning this many places in the city finds the buy button disabled.
constexpr int kOwnedTwoPlaces = 2;
constexpr std::int32_t kTopLevel = 7;
// The picture spans 1420 by 800 points at scale 1 (half of it in half-scale points).
constexpr float kPictureHalfWidth = 355;
constexpr float kPictureHalfHeight = 200;
// Half of the 1136 by 640 screen; viewCentre and the limits in drawAirportView use these units.
constexpr float kHalfScreenWidth = 568;
constexpr float kHalfScreenHeight = 320;

// The three business tables and kBusinessX share one index: hotel, limousine, travel. updateView
// builds its flags and profits in the same order, so a reordering has to be made in all of them.
constexpr std::array<const char*, 3> kBusinessPictures{"Image/Airport/business_hotel_btn.png",
                                                       "Image/Airport/business_limousine_btn.png",
                                                       "Image/Airport/business_travel_btn.png"};
// These files end in "_dn" rather than "_off", so setHoldingPicture cannot derive their names and
// they are listed in full.
constexpr std::array<const char*, 3> kBusinessOffPictures{
    "Image/Airport/business_hotel_btn_dn.png", "Image/Airport/business_limousine_btn_dn.png",
    "Image/Airport/business_travel_btn_dn.png"};
// Only marked for translation here; createLayout passes them through tr once the language is
// known.
constexpr std::array<const char*, 3> kBusinessCaptions{trNoop("Hotel"), trNoop("Limousine"),
                                                       trNoop("Travel")};

// The picture of an icon that shows whether the place holds the facility.
void setHoldingPicture(MenuItemSprite* button, const std::string& on, bool held) {
  // The last four characters are taken to be the extension: "icon4_counter.png" becomes
  // "icon4_counter_off.png". A picture with a longer extension would give a wrong name, and each
  // picture passed here needs its "_off" twin.
  setButtonPicture(button, held ? on : on.substr(0, on.size() - 4) + "_off.png");
}

// Low usage leaves the switch and shares the final return, so a value outside the three bands also
// comes out green.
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

}  // namespace

std::string monthlyPriceText(std::int32_t price, const std::string& monthUnit) {
  // The price is printed as it stands with a fixed K behind it, so it has to be in thousands
  // already.
  return fmt::sprintf("$%sK/%s", Currency(price), monthUnit);
}

// Takes a value on the 0 to 100 scale, so a fraction from a bar must be multiplied by 100 first:
// 0.375 is passed as 37.5 and reads "37.5 %".
std::string percentText(float percent) {
  return fmt::sprintf("%.1f %%", percent);
}

// Works on a copy and leaves the typed text as it was. Only backticks go: "Sky`Port" becomes
// "SkyPort", and a text of nothing but backticks comes back empty.
std::string bannerForServer(const std::string& banner) {
  std::string text = banner;
  std::erase(text, '`');
  return text;
}

AirportVC::AirportVC() = default;
AirportVC::~AirportVC() = default;

// The flat index into Global::airports, airportOwnerNames and airportBanners, which hold the
// places city after city. It does no range check; init refuses a selection outside the city and
// place counts before anything calls it.
int AirportVC::placeIndex() const {
  return global->selectedCity * static_cast<int>(kPlacesPerCity) + global->selectedAirport;
}

AirportRecord& AirportVC::place() const {
  return global->airports[placeIndex()];
}

// The company's holdings are stored by city and place, not flat like the airport records. The
// reference points into Global, so writing through it, as copyCityBusinesses does, changes the
// shared state.
AirportPresence& AirportVC::presence() const {
  return global->myAirports[global->selectedCity][global->selectedAirport];
}

// Returns false for a selection out of range before any control is made or any table is indexed.
// The layer starts at opacity 0, so it is not seen until something raises that.
bool AirportVC::init() {
  if (!CVTLayer::init()) return false;
  if (global->selectedCity < 0 || global->selectedCity >= static_cast<int>(kCityCount) ||
      global->selectedAirport < 0 || global->selectedAirport >= static_cast<int>(kPlacesPerCity))
    return false;
  setTag(TAG_SCREEN_1);
  setMultiTouchEnabled(true);
  setOpacity(0);
  // A static initializer runs once per process, so opening the screen again does not add the route
  // a second time. The route captures no screen; it looks up the one shown when the message is
  // cancelled and yields null if that is not an AirportVC.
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
  // The order from here on matters. createLayout lifts the children it finds to kFigureZ, so the
  // picture and the card must be added after it. updateView needs the texts above, the bars of
  // initProgress, the copied business flags and the tank total. The tutorial's locks come last,
  // because updateView would enable some of those buttons again.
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

// Builds one card and returns pointers to its parts, which the node tree owns. Without a bar,
// plate and count stay null, so such a holding may go to showSingle but not to showUnits. With a
// bar, the bar pointer itself stays null until initProgress.
AirportVC::Holding AirportVC::addHolding(const char* picture, const std::string& caption, Vec2 at,
                                         bool withBar, void (AirportVC::*handler)()) {
  const std::string font = fontForLanguage(global->language);
  const float adjust = static_cast<float>(global->fontSizeAdjust);
  Holding holding;
  // The member pointer is bound to this screen in a lambda, so one builder can serve cards with
  // different openers.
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

  // The slot card is built by hand because its parts lie side by side on a wider card and it
  // carries a request label that the other holdings lack.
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
    // The third caption has the language's size adjustment taken off twice in Russian: with an
    // adjustment of 2 it is 18 - 2 - 2 = 14 instead of 16. The width fit to 110 follows, when the
    // text and size are set.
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

  // Handlers, pictures, member pointers and kAirportButtonsX are matched by position, so a new
  // button needs an entry in each and a higher loop bound.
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
  // The label is placed by its middle, hence the left edge plus half the width: 602 + 222 = 824.
  bannerLabel = addSizeLabel("", font, kBannerSize - adjust,
                             Vec2(kBannerTextLeft + kBannerText.width / 2, kBannerAt.y),
                             kBannerText, TextAlignment::kLeft, VerticalAlignment::kCenter, this);
  // The mail button is an invisible area laid over the banner: the picture is stretched by 48 / 10
  // = 4.8 each way and then made fully transparent.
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
  // The children are gathered first and reordered afterwards, since reordering while walking the
  // list could disturb the walk. The menu keeps kMenuZ, the two trays go below it and the rest
  // goes above, so labels and plates are drawn over the buttons they belong to.
  std::vector<Node*> figures;
  for (const auto& child : children()) {
    Node* node = child.get();
    if (node != menu_ && node != banner && node != businessBar) figures.push_back(node);
  }
  for (Node* node : figures) reorderChild(node, kFigureZ);
  reorderChild(banner, kTrayZ);
  reorderChild(businessBar, kTrayZ);
}

// Needs the cards' places but none of their nodes, and must run before updateView, which uses
// these four bars without a null check. Lounge, maintenance and cargo storage get no bar.
void AirportVC::initProgress() {
  auto addBar = [this](Holding& holding, Size size, Vec2 at) {
    auto bar = CProgressView::create(size);
    // The position is the bar's lower left corner, so half the size comes off the wanted middle:
    // the counter's bar is centred on (702, 36) and placed at (662.4, 28).
    bar->setPosition(at - Vec2(size.width / 2, size.height / 2));
    bar->setInnerColor(kBarGreen);
    bar->setBorderColor(kBarBorder);
    bar->setBackgroundColor(kBarBackground);
    bar->setProgress(0);
    // The holding keeps a plain pointer; the child list holds the owning one.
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
  // Takes a flag and its profit as a pair from the first place in the city where the flag is above
  // 0. With flags 0, 1, 0 and the third place selected, the third takes the second's flag and
  // profit. If no place has the flag, the selected place keeps its values.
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

// Sums the tanks over all cities, because the fuel is held by the company as a whole and not by
// one place. It starts from 0, so it can be repeated; call it before updateView when tank counts
// have changed.
void AirportVC::countOilTank() {
  totalFuelTanks = 0;
  for (const auto& city : global->myAirports) {
    for (const AirportPresence& at : city) totalFuelTanks += at.fuelTanks;
  }
}

// Sets texts, visibility and enabled states afresh from Global. The order of the sections is free
// except for the end: the end turn's lock must follow the last setEnabled.
void AirportVC::updateView() {
  Global& g = *global;
  AirportRecord& record = place();
  AirportPresence& here = presence();
  const int index = placeIndex();

  // 1. Manage or buy, and upgrade.
  const std::int32_t viewed = g.companyIds[g.viewedCompany];
  // There are three cases: the viewed company owns the place and may manage it, the state owns it
  // and it may be bought, or another company owns it and both buttons go. The upgrade button shows
  // only in the first case and is disabled from level 7 on, so level 6 can still be raised.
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
        // Each comparison adds 0 or 1, so owned counts the viewed company's places in this city
        // only. With one place owned a second can be bought; with two the button stays visible but
        // disabled.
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
  // A negative count hides count, plate, bar and figure and clears the request text, while the
  // price stays. With exactly 0 those four are hidden too, but a pending request is still shown.
  if (here.slotsHeld < 0) {
    slotRequestLabel->setString("");
    // The casts give the list one element type; without them the differing pointer types would not
    // compile in a braced list.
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
      // Reached only with at least one slot held, so the division never meets zero. With 3 of 8
      // used the bar stands at 0.375 and the figure, read back from the bar, is "37.5 %".
      slot.bar->setProgress(static_cast<float>(here.slotsUsed) /
                            static_cast<float>(here.slotsHeld));
      slot.state->setString(percentText(slot.bar->progress() * 100));
    }
  }

  // 4. Counters and offices.
  auto showUnits = [&](Holding& holding, const char* picture, std::int32_t count, float usage,
                       std::int32_t price) {
    // For holdings that are counted and have a usage. Usage comes as 0 to 100 while the bar wants
    // 0 to 1, so 62.5 sets the bar to 0.625. The colour's band also depends on the employee level,
    // so the same usage need not give the same colour in each game state. With none held, the
    // price remains and the figure reads "Not yet".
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
    // For holdings that are either there or not; count, plate and bar are null on these cards and
    // must not be touched here.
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
    // The floor of 1 keeps a zero total from reaching fuelFill. The total is the one last stored
    // by countOilTank and is not recounted here.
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
    // Without a slot the three buttons open only if at least one business is held, and then all
    // three open together, since each leads to the same panel. With a slot they open outside the
    // tutorial.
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

// A button opens if the place has slots or already has that holding, so a holding can still be
// reached after the slots are gone. With no slots, 2 counters and no office, Counter is enabled
// and Office is not.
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
  // This only disables and never enables, so it relies on updateView having set the ordinary
  // states just before.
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

// Acts in two tutorial steps only. The pointer stands beside its button: with an offset of 40 it
// is at 56 + 40 = 96 for Back in step 18 and at 882 - 40 = 842 for the slot card in step 23. The
// position is stored before the hub's tutorialRun is called, so it is there when that runs.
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

// A flag of 1 shows the view; any other value closes it over 0.3 seconds. showAirportSubVC follows
// the same convention.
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

// The picture runs two separate timers, one for its small animations and one for the aircraft, and
// both have to be stopped.
void AirportVC::AnimationTimerOff() {
  if (!airportView_) return;
  airportView_->offTimerAnimation();
  airportView_->offTimerPlaneAnimation();
}

// Must be called after any change of zoomScale or viewCentre. It first pulls the centre back so
// that no edge of the picture comes inside the screen, then places the picture. The corrected
// centre is stored, so the next pan starts from a valid point.
void AirportVC::drawAirportView() {
  minZoomScale = kMinZoomScale;
  const float w = kPictureHalfWidth * zoomScale;
  const float h = kPictureHalfHeight * zoomScale;
  // At zoom 1 the half width is 355, so the centre may lie between 568 - 355 = 213 and 355. At
  // zoom 0.8 it is 284 and only 284 is left. Below that the picture would be narrower than the
  // screen and the two limits would contradict each other, which is why 0.8 is the minimum.
  if (viewCentre.x - w > 0) {
    viewCentre.x = w;
  } else if (viewCentre.x + w < kHalfScreenWidth) {
    viewCentre.x = kHalfScreenWidth - w;
  }
  // The same for the height: 120 to 200 at zoom 1, and just 160 at zoom 0.8.
  if (viewCentre.y - h > 0) {
    viewCentre.y = h;
  } else if (viewCentre.y + h < kHalfScreenHeight) {
    viewCentre.y = kHalfScreenHeight - h;
  }
  if (!airportView_) return;
  // Turns half-scale points, where y grows downwards, into screen points, where it grows upwards,
  // hence the doubling and the swapped sign in y. The centre (284, 160) gives (0, 0). The limit
  // (355, 200) at zoom 1 gives (142, -80), and 142 is exactly the (1420 - 1136) / 2 by which the
  // picture overhangs the screen on each side.
  airportView_->setPosition(
      Vec2(2 * viewCentre.x - kHalfScreenWidth, kHalfScreenHeight - 2 * viewCentre.y));
  airportView_->setScale(zoomScale);
}

}  // namespace vantorra
