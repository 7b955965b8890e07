/*
 * Lets the owner adjust next month's prices and the banner, and sell the airport. init copies
 * prices and banner into edit fields in Global; the touch handlers and the entry box then work on
 * those copies, and updateView redraws the rows from them. Holding a plus or minus sprite runs a
 * repeat timer that stops when the touch ends or leaves the button. The sale takes two requests:
 * the first fetches the price and raises a confirm box, whose Yes sends the second, and sold()
 * then updates Global.
 */
#include "airports/ManageAirportVC.h"

#include <fmt/printf.h>

#include <algorithm>

#include "airports/AirportInfo.h"
#include "airports/AirportVC.h"
#include "core/protocol/FormBody.h"
#include "core/rules/AirportRules.h"
#include "core/rules/Money.h"
#include "core/state/Global.h"
#include "core/state/MessageIds.h"
#include "core/text/Translate.h"
#include "core/ui/Builders.h"
#include "core/ui/Hub.h"
#include "core/ui/MessageBox.h"
#include "core/ui/Sound.h"
#include "engine/EditBox.h"
#include "engine/Label.h"
#include "engine/MenuItemSprite.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"

namespace vantorra {
namespace {

constexpr Vec2 kTitleAt{568, 584};
constexpr Vec2 kBackAt{112, 584};
constexpr Vec2 kSellAt{986, 584};
constexpr Vec2 kSlotsAt{210, 520};
constexpr Vec2 kSummaryAt{330, 480};
constexpr float kSummaryCaptionRight = 330;
constexpr float kSummaryTop = 446;
constexpr float kSummaryStep = 29;
constexpr float kTotalY = 170;
constexpr Vec2 kChangeAt{826, 520};
constexpr Vec2 kUnitAt{826, 486};
constexpr float kRowsTop = 440;
constexpr float kRowsStep = 62;
constexpr float kRowCaptionX = 612;
constexpr float kMinusX = 850;
constexpr float kValueX = 918;
constexpr float kPlusX = 986;
constexpr Vec2 kBannerCaptionAt{100, 110};
constexpr Vec2 kBannerBoxAt{586, 110};
constexpr Size kBannerBox{760, 46};
constexpr Vec2 kBannerCountAt{1034, 110};

constexpr Color3B kGain{76, 217, 138};
constexpr Color3B kLoss{255, 107, 107};
constexpr Color3B kWhite{255, 255, 255};
constexpr Color3B kHeld{100, 100, 100};
constexpr char kSellPath[] = "RU_Dodove/airport/sell_airport.php";

// The captions are matched by index alone to the revenues array in showSummary, so a source moved
// in one has to be moved in the other.
constexpr const char* kRevenueCaptions[8] = {trNoop("Slot : "),         trNoop("Counter :"),
                                             trNoop("Office : "),       trNoop("Lounge :"),
                                             trNoop("Cargo Storage :"), trNoop("Fuel Tank :"),
                                             trNoop("Maintenance :"),   trNoop("Airport Tax :")};
// The row order is shared by this table, nextPrices, kCaps and Global::airportPriceEdits. Row 1 is
// the counter in each of them: counterCostNext, with a cap of 72.
constexpr const char* kRowCaptions[ManageAirportVC::kRows] = {
    trNoop("Slot"), trNoop("Counter"), trNoop("Office"), trNoop("Lounge"), trNoop("Cargo Storage")};

AirportRecord& placeRecord(Global& g) {
  return g.airports[static_cast<std::size_t>(g.selectedCity) * kPlacesPerCity +
                    static_cast<std::size_t>(g.selectedAirport)];
}

std::string& placeBanner(Global& g) {
  return g.airportBanners[static_cast<std::size_t>(g.selectedCity) * kPlacesPerCity +
                          static_cast<std::size_t>(g.selectedAirport)];
}

// The next-month prices of the record in the order of the panel's rows.
std::array<std::int32_t, ManageAirportVC::kRows> nextPrices(const AirportRecord& a) {
  return {a.slotCostNext, a.counterCostNext, a.officeCostNext, a.loungeCostNext,
          a.warehouseCostNext};
}

bool inside(const Sprite* button, const Touch& touch) {
  return button->boundingBox().contains(touch.location);
}

}  // namespace

ManageAirportVC::ManageAirportVC() : ServerRequester(static_cast<Node&>(*this)) {}

bool ManageAirportVC::init() {
  if (!AirportPanel::init()) return false;
  Global& g = *global;
  repeatMode = 0;
  const std::array<std::int32_t, kRows> prices = nextPrices(placeRecord(g));
  // The edits are loaded before the first updateView, which shows them and takes the button limits
  // from them; otherwise values left from another airport would appear.
  std::copy(prices.begin(), prices.end(), g.airportPriceEdits.begin());
  g.airportBannerEdit = placeBanner(g);
  createLayout();
  showSummary();
  bannerBox->setText(g.airportBannerEdit);
  bannerCount->setString(
      fmt::sprintf("%d / %d", utf8CharacterCount(g.airportBannerEdit), kLongestBanner));
  // Only one airport's work is described by these fields, so city and place must match too: work
  // at another airport leaves Sell enabled.
  const bool workHere = g.airportWorkSecondsLeft > 0 && g.airportWorkCity == g.selectedCity &&
                        g.airportWorkAirport == g.selectedAirport;
  sellButton->setEnabled(!workHere);
  updateView();
  return true;
}

void ManageAirportVC::createLayout() {
  addBackground("Image/Background/manage_bg.png");
  addTitle(tr("Airport Management"), kTitleAt);
  addMenuItemImage(
      "Image/Button/back_btn.png", "Image/Button/back_btn_dn.png", "",
      [this](Node*) {
        if (AirportVC* parentHub = hub()) parentHub->CloseAirportManagement();
      },
      kBackAt, menu);
  // Faded while the airport's work runs, when it cannot be sold.
  sellButton = addMenuItemImageLabel(
      "Image/Button/sellairportl_btn.png", "Image/Button/sellairportl_btn_dn.png",
      "Image/Button/sellairportl_btn.png", [this](Node*) { SellAirport(); }, kSellAt, menu, 1, 1,
      tr("Sell Airport"), font, 22 - adjust);
  fitButtonLabel(sellButton, 12);

  addLabel(tr("Slots : "), font, kCaptionSize - adjust, kSlotsAt, Vec2(1, 0.5f), this);
  slotsLabel = addLabel("", font, kCaptionSize, kSlotsAt + Vec2(8, 0), Vec2(0, 0.5f), this);
  addGlowLabel(tr("Airport Summary"), font, kCaptionSize + 2 - adjust, kSummaryAt, Vec2(0.5f, 0.5f),
               this);
  for (std::size_t k = 0; k < revenueLabels.size(); ++k) {
    // The k + 1 keeps one step free below the top: the first line stands at 446 - 29 = 417 and the
    // eighth at 446 - 232 = 214, above the total at 170.
    const float y = kSummaryTop - kSummaryStep * static_cast<float>(k + 1);
    Label* caption = addLabel(tr(kRevenueCaptions[k]), font, kCaptionSize - 2 - adjust,
                              Vec2(kSummaryCaptionRight, y), Vec2(1, 0.5f), this);
    fitLabelWidth(caption, 200);
    revenueLabels[k] = addLabel("", font, kCaptionSize - 2, Vec2(kSummaryCaptionRight + 12, y),
                                Vec2(0, 0.5f), this);
  }
  Label* total = addLabel(tr("Total Profit"), font, kCaptionSize - adjust,
                          Vec2(kSummaryCaptionRight, kTotalY), Vec2(1, 0.5f), this);
  fitLabelWidth(total, 200);
  totalLabel = addLabel("", font, kCaptionSize, Vec2(kSummaryCaptionRight + 12, kTotalY),
                        Vec2(0, 0.5f), this);

  addGlowLabel(tr("Change Cost"), font, kCaptionSize + 2 - adjust, kChangeAt, Vec2(0.5f, 0.5f),
               this);
  addLabel(tr("K / Month"), font, kCaptionSize - 4 - adjust, kUnitAt, this);
  for (int row = 0; row < kRows; ++row) {
    const float y = kRowsTop - kRowsStep * static_cast<float>(row);
    Label* caption = addLabel(tr(kRowCaptions[row]), font, kCaptionSize - adjust,
                              Vec2(kRowCaptionX, y), Vec2(0, 0.5f), this);
    // The caption may take 850 - 612 - 40 = 198, which keeps a long translation clear of the minus
    // button.
    fitLabelWidth(caption, kMinusX - kRowCaptionX - 40);
    PriceRow& r = rows[static_cast<std::size_t>(row)];
    // The buttons are sprites, not menu items, so their enabled and pressed states are kept in
    // PriceRow: touchBegan does the hit test and updateView the dimming and tint.
    r.minus = addImage("Image/Button/-_btn.png", Vec2(kMinusX, y), this);
    r.value = addLabel("", font, kCaptionSize + 4, Vec2(kValueX, y), this);
    r.plus = addImage("Image/Button/+_btn.png", Vec2(kPlusX, y), this);
  }

  addLabel(tr("Banner"), font, kCaptionSize - adjust, kBannerCaptionAt, Vec2(0, 0.5f), this);
  bannerBox = addEntryBox(
      {kBannerBox, font, 32, kLongestBanner, EditBox::InputFlag::kSensitive, kMenuPriority},
      kBannerBoxAt, [this](EditBox& box) { bannerEdited(box); }, this, 1);
  bannerCount = addLabel("", font, kCaptionSize - 4, kBannerCountAt, Vec2(0, 0.5f), this);
}

void ManageAirportVC::showSummary() {
  Global& g = *global;
  const AirportRecord& a = placeRecord(g);
  slotsLabel->setString(fmt::sprintf("%d /%d", a.slotsTaken, a.slotCapacity));
  const std::array<std::int32_t, 8> revenues{
      a.slotRevenue,         a.counterRevenue,  a.officeRevenue,      a.loungeRevenue,
      a.cargoStorageRevenue, a.fuelTankRevenue, a.maintenanceRevenue, a.airportTaxRevenue};
  for (std::size_t k = 0; k < revenues.size(); ++k)
    revenueLabels[k]->setString(fmt::sprintf("%sK", SignCurrencyDollor(revenues[k])));
  const std::int64_t total = airportRevenueTotal(a);
  // A total of 0 reads "-" in white, while 120 would be green and -40 red.
  totalLabel->setString(total == 0 ? "-" : fmt::sprintf("%sK", SignCurrencyLDollor(total)));
  totalLabel->setColor(total > 0 ? kGain : total < 0 ? kLoss : kWhite);
}

void ManageAirportVC::updateView() {
  const Global& g = *global;
  for (int row = 0; row < kRows; ++row) {
    PriceRow& r = rows[static_cast<std::size_t>(row)];
    const std::int32_t edit = g.airportPriceEdits[static_cast<std::size_t>(row)];
    r.value->setString(fmt::sprintf("%d", edit));
    // touchBegan obeys these flags, so a change to an edit has to be followed by updateView. In
    // the slot row, capped at 8, an edit of 0 switches minus off, 8 switches plus off, and 3
    // leaves both on.
    r.minusEnabled = edit > 0;
    r.plusEnabled = edit < kCaps[static_cast<std::size_t>(row)];
    r.minus->setOpacity(r.minusEnabled ? 255 : kDimmed);
    r.plus->setOpacity(r.plusEnabled ? 255 : kDimmed);
    r.minus->setColor(r.minusPressed ? kHeld : kWhite);
    r.plus->setColor(r.plusPressed ? kHeld : kWhite);
  }
  bannerBox->setText(g.airportBannerEdit);
}

// A backtick would cut every player's download apart where the banner stands.
void ManageAirportVC::bannerEdited(EditBox& box) {
  Global& g = *global;
  // The text is stored as bannerForServer returns it and written back to the box, so the player
  // sees what is kept. The count goes by UTF-8 characters, not bytes.
  g.airportBannerEdit = bannerForServer(box.text());
  box.setText(g.airportBannerEdit);
  bannerCount->setString(
      fmt::sprintf("%d / %d", utf8CharacterCount(g.airportBannerEdit), kLongestBanner));
}

// --- the price buttons ------------------------------------------------------------------------

void ManageAirportVC::PlusCost(int row) {
  heldRow = row;
  repeatMode = 1;
  repeatInterval = kFirstRepeat;
  BtnTimerOn();
  PlusRepeat();
}

void ManageAirportVC::MinusCost(int row) {
  heldRow = row;
  repeatMode = 2;
  repeatInterval = kFirstRepeat;
  BtnTimerOn();
  MinusRepeat();
}

void ManageAirportVC::PlusRepeat() {
  PlaySound_plus_minus();
  std::int32_t& edit = global->airportPriceEdits[static_cast<std::size_t>(heldRow)];
  // The cap is tested here as well as in plusEnabled, because a held button keeps firing after
  // that flag goes off: from 6 in the slot row two steps reach 8 and later ones change nothing.
  if (edit >= kCaps[static_cast<std::size_t>(heldRow)]) return;
  ++edit;
  updateView();
}

void ManageAirportVC::MinusRepeat() {
  PlaySound_plus_minus();
  std::int32_t& edit = global->airportPriceEdits[static_cast<std::size_t>(heldRow)];
  if (edit > 0) --edit;
  updateView();
}

// From the first firing on, the delay drops from 0.5 to 0.05 seconds, so a held button steps at
// about 0, 0.5, 0.55 and 0.6 seconds. The timer fires once per arming and is armed again only
// while repeatMode is not 0.
void ManageAirportVC::timerFiredBtn() {
  repeatInterval = kNextRepeat;
  if (repeatMode == 1) PlusRepeat();
  if (repeatMode == 2) MinusRepeat();
  if (repeatMode != 0) BtnTimerOn();
}

// BtnTimerOff cancels by the same name, "price repeat", so the two strings must stay equal or a
// released button would keep its pending firing.
void ManageAirportVC::BtnTimerOn() {
  scheduleOnce(
      "price repeat", [this](float) { timerFiredBtn(); }, repeatInterval);
}

void ManageAirportVC::BtnTimerOff() {
  unschedule("price repeat");
}

// Clearing the mode as well as the timer means that a firing after this call would neither change
// a price nor arm another.
void ManageAirportVC::RepeatOff() {
  repeatMode = 0;
  BtnTimerOff();
}

// Takes at most one button per touch, the first enabled one that is hit; a dimmed button is passed
// over. The closing updateView shows the pressed tint even when the step itself changed nothing,
// and the result is true wherever the touch fell.
bool ManageAirportVC::touchBegan(Touch& touch) {
  for (int row = 0; row < kRows; ++row) {
    PriceRow& r = rows[static_cast<std::size_t>(row)];
    if (r.minusEnabled && inside(r.minus, touch)) {
      r.minusPressed = true;
      MinusCost(row);
      break;
    }
    if (r.plusEnabled && inside(r.plus, touch)) {
      r.plusPressed = true;
      PlusCost(row);
      break;
    }
  }
  updateView();
  return true;
}

// Sliding off the held button ends the hold for good. Only touchBegan sets a pressed flag, so
// sliding back on does not resume it.
void ManageAirportVC::touchMoved(Touch& touch) {
  for (PriceRow& r : rows) {
    if ((r.minusPressed && !inside(r.minus, touch)) || (r.plusPressed && !inside(r.plus, touch))) {
      r.minusPressed = r.plusPressed = false;
      RepeatOff();
      updateView();
    }
  }
}

void ManageAirportVC::touchEnded(Touch&) {
  for (PriceRow& r : rows) r.minusPressed = r.plusPressed = false;
  RepeatOff();
  updateView();
}

void ManageAirportVC::touchCancelled(Touch& touch) {
  touchEnded(touch);
}

// --- the sale -------------------------------------------------------------------------------

void ManageAirportVC::SellAirport() {
  PlaySound_ok_button();
  requestToServer(kInfoTag, kAirportInfoPath, airportInfoBody(false));
}

void ManageAirportVC::CloseMessageYes() {
  showMessageVC(false, false);
  Global& g = *global;
  requestToServer(kSellTag, kSellPath,
                  FormBody::login(g).add("city", g.selectedCity).add("airport", g.selectedAirport));
}

void ManageAirportVC::responseFromServer(const std::string& reply) {
  Global& g = *global;
  if (requestTag == kInfoTag) {
    const std::optional<AirportPrice> info = readAirportPrice(reply);
    if (!info) {
      replyFailed(reply, true);
      return;
    }
    // Kept for sold(), which adds it to the cash. The confirm box shows the same figure, so the
    // player is credited with the amount they agreed to.
    salePrice = airportSalePrice(info->price);
    g.messageExtraText = SignCurrencyLDollor(salePrice);
    // The panel is looked up when Yes is pressed, so the handler stored in Global holds no pointer
    // that could outlive it.
    g.messageYesHandler = [] {
      if (auto* panel = runningAirportPanel<ManageAirportVC>()) panel->CloseMessageYes();
    };
    showDelayMessageBox(BOX_CONFIRM, MSG_CONFIRM_SELL_AIRPORT);
    return;
  }
  if (!checkWholeReply(reply, "sell_airport_ok", true)) return;
  sold();
}

// The prices and banner edited for an airport that is no longer ours are dropped, so that
// closing the panel sends nothing for it.
void ManageAirportVC::sold() {
  Global& g = *global;
  g.cash += salePrice;
  AirportRecord& a = placeRecord(g);
  // The owner's id and name are stored apart and have to change together: 0 goes with "National".
  a.ownerCompanyId = 0;
  g.airportOwnerNames[static_cast<std::size_t>(g.selectedCity) * kPlacesPerCity +
                      static_cast<std::size_t>(g.selectedAirport)] = "National";
  const std::array<std::int32_t, kRows> prices = nextPrices(a);
  std::copy(prices.begin(), prices.end(), g.airportPriceEdits.begin());
  g.airportBannerEdit = placeBanner(g);
  g.viewId = VIEW_AIRPORT_SOLD;
  Hub* main = runningHub();
  // The hub is called last, when the new cash and viewId are already in Global.
  if (main) main->updateMoneyView();
  if (main) main->changeView();
}

}  // namespace vantorra
