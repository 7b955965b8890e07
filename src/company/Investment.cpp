/*
 * Builds two investment columns and a fuel column, and turns button presses into new levels in
 * Global. On opening, init counts the fuel tanks, has createLayout make the widgets, sets which of
 * them are visible or enabled, and lets updateView fill in the figures; the widgets must exist
 * before the last two steps. A level button goes through changeLevel, which redraws when stepLevel
 * returns true. The fuel button loads the purchase panel and fades it in; closing it comes back
 * through ClosePruchaseFuel, which redraws because the fuel figures in Global may have changed.
 */
#include "company/Investment.h"

#include <fmt/printf.h>

#include <vector>

#include "company/CompanyFigures.h"
#include "company/CompanyWidgets.h"
#include "company/PurchaseOil.h"
#include "core/rules/Money.h"
#include "core/state/Global.h"
#include "core/text/Translate.h"
#include "core/ui/Builders.h"
#include "core/ui/Hub.h"
#include "core/ui/Sound.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"

namespace vantorra {
namespace {

constexpr Vec2 kCentre{568, 320};
constexpr Vec2 kTitleAt{40, 546};

// The column centres are 300 apart and a column is 2 * 128 = 256 wide, so the first spans 140 to
// 396 and the second starts at 440, which leaves a gap of 44.
constexpr std::array<float, 3> kColumnX{268, 568, 868};
constexpr float kHalfColumn = 128;
constexpr float kHeadingY = 480;
constexpr float kTextY = 414;
constexpr Size kTextBox{260, 100};
constexpr float kIndexY = 342;
constexpr float kCurrentY = 310;
constexpr float kLevelY = 258;
constexpr float kStepperGap = 100;
constexpr float kCostCaptionY = 204;
constexpr float kCostY = 174;
constexpr float kFuelRowY[3] = {432, 398, 364};
constexpr float kAverageY = 326;
constexpr float kNoticeY = 280;
constexpr float kPurchaseY = 200;

constexpr float kHeadingSize = 28;
constexpr float kTextSize = 18;
constexpr float kRowSize = 21;
constexpr float kLevelSize = 26;

constexpr Color3B kHeadingColour{0, 255, 255};
constexpr Color3B kFigureColour{255, 255, 0};
constexpr Color3B kCostColour{127, 255, 119};
constexpr Color3B kAverageColour{0, 255, 246};
constexpr Color3B kTextColour{200, 214, 226};

// Indexed by level, so the order and the count must match levels 0 to Investment::kTopLevel. The
// names stay untranslated here and pass through tr at each lookup.
constexpr const char* kLevelNames[] = {trNoop("None"), trNoop("Minimum"), trNoop("Normal"),
                                       trNoop("High"), trNoop("Extra High")};

// Spanish, German and Russian take a smaller face for the long average-price line.
float averagePriceSize(int language) {
  switch (language) {
    case 2:
      return 19;
    case 3:
      return 18;
    case 7:
      return 16;
    default:
      // 20 before createLayout subtracts the player's font adjustment, as it does for the three
      // smaller sizes too.
      return kTextSize + 2;
  }
}

}  // namespace

std::string averageFuelPriceText(std::int32_t price) {
  return fmt::sprintf(tr("(Average Purchase Price : $%dK/Mℓ)"), price);
}

std::string investmentLevelName(std::int32_t level) {
  // The clamp keeps the index inside the table: -1 gives the name of level 0, and 7 gives the name
  // of level 4.
  return tr(kLevelNames[std::clamp(level, 0, Investment::kTopLevel)]);
}

bool Investment::init() {
  if (!VTLayer::init()) return false;
  setTag(TAG_SCREEN_1);
  setModal(kTouchPriority);
  // Set before updateView, which puts the word into both cost lines.
  monthWord_ = trc("per month", "mo");
  createLayout();
  global->helpTopic = 1;
  global->staffInvestChanged = false;
  // Counted once per opening. The visibility below and the figures in updateView both use this
  // stored count.
  tanks = heldFuelTanks(*global);
  const bool withTanks = tanks > 0;
  // The notice and the fuel rows exclude each other. The tank count is not among fuelRows, so it
  // still shows 0 when there are no tanks.
  noTankNotice->setVisible(!withTanks);
  for (Node* row : fuelRows) row->setVisible(withTanks);
  // A first setting only: updateView, at the end of init, decides again and also asks for some
  // fuel to be held.
  averagePriceLabel->setVisible(withTanks);
  purchaseButton->setEnabled(withTanks);
  // At the ends of the range one button starts disabled: minus at level 0, plus at kTopLevel.
  // Later presses hand both buttons to stepLevel.
  const std::array<std::int32_t, 2> levels{global->adLevel, global->customerServiceLevel};
  for (int i = 0; i < 2; ++i) {
    minusButtons[i]->setEnabled(levels[i] > 0);
    plusButtons[i]->setEnabled(levels[i] < kTopLevel);
  }
  updateView();
  return true;
}

void Investment::createLayout() {
  const std::string font = fontForLanguage(global->language);
  const float adjust = static_cast<float>(global->fontSizeAdjust);
  addImage("Image/Background/invest_bg.png", kCentre, this);
  addGlowLabel(tr("Investment"), kLabelFont, (18 - adjust) * 2, kTitleAt, Vec2(0, 0.5f), this);
  menu = addMenu(this, kMenuPriority);

  // Takes the untranslated text and translates it itself, unlike caption below, which expects text
  // that has already been through tr.
  auto heading = [&](const char* text, float x) {
    Label* label = addColorLabel(tr(text), font, kHeadingSize - adjust, Vec2(x, kHeadingY),
                                 Vec2(0.5f, 0.5f), kHeadingColour, this);
    fitLabelWidth(label, 2 * kHalfColumn);
  };
  auto caption = [&](const std::string& text, float x, float y) {
    Label* label =
        addLabel(text, font, kRowSize - adjust, Vec2(x - kHalfColumn, y), Vec2(0, 0.5f), this);
    // 256 - 70 = 186 at most, which keeps 70 free on the right for the figure on the same row.
    fitLabelWidth(label, kHalfColumn * 2 - 70);
    return label;
  };
  // Anchored at its right edge, so a longer number grows to the left, towards the caption, and the
  // column edge stays straight.
  auto figure = [&](float x, float y) {
    return addColorLabel("", kLabelFont, kRowSize + 2, Vec2(x + kHalfColumn, y), Vec2(1, 0.5f),
                         kFigureColour, this);
  };

  struct LevelColumn {
    const char* heading;
    const char* text;
    const char* indexCaption;
    std::int32_t level;
  };
  // Index 0 is advertising and 1 is customer service, the same order as levelNames, costLabels,
  // the button arrays and changeLevel. The level is copied, so it is the one in force when the
  // screen opened.
  const LevelColumn columns[2] = {
      {trNoop("Advertisement"),
       trNoop("Investment to improve the name value using TV, newspaper, magazine and outdoor "
              "signs."),
       trNoop("Name Value :"), global->adLevel},
      {trNoop("Customer Service"),
       trNoop("Investment for improving cabin services, employee education, and customer "
              "satisfaction."),
       trNoop("Service Level :"), global->customerServiceLevel},
  };
  for (int i = 0; i < 2; ++i) {
    const LevelColumn& c = columns[i];
    const float x = kColumnX[i];
    heading(c.heading, x);
    Label* text = addSizeLabel(tr(c.text), font, kTextSize - adjust, Vec2(x, kTextY), kTextBox,
                               TextAlignment::kCenter, VerticalAlignment::kCenter, this);
    text->setColor(kTextColour);
    caption(tr(c.indexCaption), x, kIndexY);
    (i == 0 ? nameValueLabel : serviceIndexLabel) = figure(x, kIndexY);
    // Written once with the copied level and not touched by updateView, so after a step from 2 to
    // 3 this line still names level 2 while the stepper name below it shows level 3.
    addColorLabel(fmt::sprintf(tr("Current: %s"), investmentLevelName(c.level)), font,
                  kRowSize - adjust, Vec2(x, kCurrentY), Vec2(0.5f, 0.5f), kTextColour, this);
    levelNames[i] = addColorLabel("", font, kLevelSize - adjust, Vec2(x, kLevelY), Vec2(0.5f, 0.5f),
                                  kFigureColour, this);
    // The handlers capture i by value because they run long after the loop has ended.
    minusButtons[i] = addMenuItemImage(
        "Image/Button/-_btn.png", "Image/Button/-_btn_dn.png", "Image/Button/-_btn.png",
        [this, i](Node* sender) { i == 0 ? AdLevelMinus(sender) : ServiceLevelMinus(sender); },
        Vec2(x - kStepperGap, kLevelY), menu);
    plusButtons[i] = addMenuItemImage(
        "Image/Button/+_btn.png", "Image/Button/+_btn_dn.png", "Image/Button/+_btn.png",
        [this, i](Node* sender) { i == 0 ? AdLevelPlus(sender) : ServiceLevelPlus(sender); },
        Vec2(x + kStepperGap, kLevelY), menu);
    addLabel(tr("Cost :"), font, kRowSize - adjust, Vec2(x, kCostCaptionY), Vec2(0.5f, 0.5f), this);
    costLabels[i] = addColorLabel("", kLabelFont, kLevelSize, Vec2(x, kCostY), Vec2(0.5f, 0.5f),
                                  kCostColour, this);
  }

  const float x = kColumnX[2];
  heading(trNoop("Purchase Fuel"), x);
  caption(tr("Total Fuel Tank :"), x, kFuelRowY[0]);
  tankLabel = figure(x, kFuelRowY[0]);
  // fuelRows gathers the captions and values that init hides together when there are no tanks;
  // capacityLabel and holdingLabel point to the same nodes as entries 1 and 3.
  fuelRows[0] = caption(tr("Fuel Storage Capacity :"), x, kFuelRowY[1]);
  fuelRows[1] = capacityLabel = figure(x, kFuelRowY[1]);
  fuelRows[2] = caption(tr("Holding Capacity :"), x, kFuelRowY[2]);
  fuelRows[3] = holdingLabel = figure(x, kFuelRowY[2]);
  averagePriceLabel = addColorLabel("", font, averagePriceSize(global->language) - adjust,
                                    Vec2(x, kAverageY), Vec2(0.5f, 0.5f), kAverageColour, this);
  fitLabelWidth(averagePriceLabel, 2 * kHalfColumn + 20);
  noTankNotice =
      addSizeLabel(tr("To purchase fuel, you need to build an fuel storage tank in the airport."),
                   font, kTextSize - adjust, Vec2(x, kNoticeY), kTextBox, TextAlignment::kCenter,
                   VerticalAlignment::kCenter, this);
  noTankNotice->setColor(kTextColour);
  purchaseButton = addMenuItemImageLabel(
      "Image/Button/green_btn.png", "Image/Button/green_btn_dn.png", "Image/Button/green_btn.png",
      [this](Node* sender) { Purchase(sender); }, Vec2(x, kPurchaseY), menu, 1, 1, tr("Purchase"),
      font, kLevelSize - adjust);
  fitButtonLabel(purchaseButton, 20);

  addBackButton(menu, &Hub::CloseInvestment);
  addHelpButton(menu);
}

void Investment::updateView() {
  const Global& g = *global;
  std::vector<std::int32_t> seats;
  const InvestmentBasis basis = investmentBasisOf(g, seats);
  // Both costs are worked out from the same basis and kept in members, so the cost lines below
  // show exactly the stored numbers.
  advertisingCostShown = advertisingCost(basis, g.adLevel);
  serviceCostShown = customerServiceCost(basis, g.customerServiceLevel);

  // The two indexes are those of the viewed company, while the levels come from the player's own
  // fields in Global.
  nameValueLabel->setString(
      fmt::sprintf("%4.1f", static_cast<double>(g.nameValues[g.viewedCompany])));
  serviceIndexLabel->setString(
      fmt::sprintf("%4.1f", static_cast<double>(g.serviceIndexes[g.viewedCompany])));
  levelNames[0]->setString(investmentLevelName(g.adLevel));
  levelNames[1]->setString(investmentLevelName(g.customerServiceLevel));
  costLabels[0]->setString(fmt::sprintf("$ %sK/%s", Currency(advertisingCostShown), monthWord_));
  costLabels[1]->setString(fmt::sprintf("$ %sK/%s", Currency(serviceCostShown), monthWord_));

  tankLabel->setString(fmt::sprintf("%d", tanks));
  capacityLabel->setString(fmt::sprintf("%dMℓ", tanks * kMegalitresPerTank));
  holdingLabel->setString(fmt::sprintf("%.1fMℓ", static_cast<double>(g.fuelHeld)));
  averagePriceLabel->setString(averageFuelPriceText(g.fuelAvgPrice));
  // With no fuel held there is no average to show, so the line is hidden even when there are
  // tanks.
  averagePriceLabel->setVisible(tanks > 0 && g.fuelHeld != 0);
}

// --- the levels -----------------------------------------------------------------------------

void Investment::changeLevel(int which, int by) {
  PlaySound_plus_minus();
  // A reference into Global, so a change made through it needs no copying back. The sound above
  // plays for the press whether or not stepLevel reports a change.
  std::int32_t& level = which == 0 ? global->adLevel : global->customerServiceLevel;
  if (stepLevel(*global, level, by, minusButtons[which], plusButtons[which])) updateView();
}

void Investment::AdLevelMinus(Node*) {
  changeLevel(0, -1);
}
void Investment::AdLevelPlus(Node*) {
  changeLevel(0, 1);
}
void Investment::ServiceLevelMinus(Node*) {
  changeLevel(1, -1);
}
void Investment::ServiceLevelPlus(Node*) {
  changeLevel(1, 1);
}

// --- the fuel panel -------------------------------------------------------------------------

void Investment::Purchase(Node*) {
  PlaySound_ok_button();
  // The order matters: showPurchaseOilVC returns at once while purchaseOil_ is null.
  loadPurchaseOilVC();
  showPurchaseOilVC(1);
}

void Investment::loadPurchaseOilVC() {
  loadChildScreen(purchaseOil_, 0, TAG_SCREEN_2);
}

void Investment::showPurchaseOilVC(int show) {
  if (!purchaseOil_) return;
  // Non-zero fades the panel in, zero closes it.
  if (show != 0) {
    purchaseOil_->fadeIn(kPanelFade);
    return;
  }
  // The closing fade starts from a panel that is already partly transparent.
  purchaseOil_->setOpacity(150);
  closeChildScreen(purchaseOil_, kPanelFade);
}

void Investment::ClosePruchaseFuel(Node*) {
  PlaySound_back_button();
  // Stopped before the fade, so that a plus or minus still being repeated cannot go on changing
  // the amount while the panel disappears.
  if (purchaseOil_) purchaseOil_->BtnTimerOff();
  showPurchaseOilVC(0);
  updateView();
}

}  // namespace vantorra
