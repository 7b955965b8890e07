/*
 * Shows the price of a state airport and buys it in two exchanges with the server. Opening sends
 * the info request, whose reply fills price and creditPrice and switches Buy on; Buy then picks a
 * message box, and Yes in the confirming one sends the purchase. Both replies arrive in
 * responseFromServer, told apart by requestTag. After a purchase bought() updates Global from the
 * prices kept since the first reply.
 */
#include "airports/BuyAirportVC.h"

#include <fmt/printf.h>

#include "airports/AirportInfo.h"
#include "airports/AirportVC.h"
#include "core/protocol/FormBody.h"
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

namespace vantorra {
namespace {

constexpr Vec2 kTitleAt{568, 446};
// Captions end at x 560 and values start at x 632, with the icons between them, so a longer number
// grows to the right, away from its caption.
constexpr float kCaptionRight = 560;
constexpr float kCostY = 372;
constexpr float kCreditY = 312;
constexpr float kIconX = 604;
constexpr float kValueX = 632;
constexpr Vec2 kCancelAt{452, 222};
constexpr Vec2 kBuyAt{684, 222};
constexpr char kBuyPath[] = "RU_Dodove/airport/buy_airport.php";

}  // namespace

// Bases are built in the order the class lists them, AirportPanel before ServerRequester, so the
// node handed over here is already constructed.
BuyAirportVC::BuyAirportVC() : ServerRequester(static_cast<Node&>(*this)) {}

bool BuyAirportVC::init() {
  if (!AirportPanel::init()) return false;
  // The layout comes before the request because the reply writes to costLabel, creditLabel and
  // buyButton, which are null until createLayout sets them.
  createLayout();
  requestToServer(kInfoTag, kAirportInfoPath, airportInfoBody(false));
  return true;
}

void BuyAirportVC::createLayout() {
  addBackground("Image/Airport/buy_airport_bg.png");
  addTitle(tr("Buy Airport"), kTitleAt);
  addLabel(tr("Cost :"), font, kCaptionSize + 2 - adjust, Vec2(kCaptionRight, kCostY),
           Vec2(1, 0.5f), this);
  addLabel(tr("Credit :"), font, kCaptionSize + 2 - adjust, Vec2(kCaptionRight, kCreditY),
           Vec2(1, 0.5f), this);
  addImage("Image/Misc/coin.png", Vec2(kIconX, kCostY), this);
  addImage("Image/Airport/credit.png", Vec2(kIconX, kCreditY), this);
  costLabel = addLabel("", font, kCaptionSize + 4, Vec2(kValueX, kCostY), Vec2(0, 0.5f), this);
  creditLabel = addLabel("", font, kCaptionSize + 4, Vec2(kValueX, kCreditY), Vec2(0, 0.5f), this);
  MenuItemSprite* cancel = addStrokeMenuItemImage(
      "Image/Button/gray_btn.png", "Image/Button/gray_btn_dn.png",
      [this](Node*) {
        if (AirportVC* parentHub = hub()) parentHub->CloseBuyAirport();
      },
      kCancelAt, menu, 1, 1, tr("Cancel"), font, 26 - adjust);
  fitButtonLabel(cancel, 14);
  buyButton = addStrokeMenuItemImage(
      "Image/Button/yello_btn.png", "Image/Button/yello_btn_dn.png", "Image/Button/yello_btn.png",
      [this](Node*) { Buy(); }, kBuyAt, menu, 1, 1, tr("Buy"), font, 26 - adjust);
  fitButtonLabel(buyButton, 14);
  // Without the price the purchase would go ahead at nothing.
  buyButton->setEnabled(false);
}

void BuyAirportVC::Buy() {
  Global& g = *global;
  PlaySound_ok_button();
  // The handler captures nothing and looks up the running panel when Yes is pressed, so one left
  // in Global after this panel has closed holds no pointer to it.
  g.messageYesHandler = [] {
    if (auto* panel = runningAirportPanel<BuyAirportVC>()) panel->CloseMessageYes();
  };
  // Cash is tested first, so a player short of both sees the cash alert. With a price of 600 and 5
  // credits, 500 in cash gives the alert, 900 in cash with 3 credits offers the credit screen, and
  // 900 with 5 asks to confirm, as equal amounts are enough.
  if (g.cash < price) {
    showMessageBox(BOX_ALERT, MSG_NOT_ENOUGH_CASH);
  } else if (g.credits < creditPrice) {
    showMessageBox(BOX_CONFIRM, MSG_NOT_ENOUGH_CREDITS);
  } else {
    g.messageExtraText = g.airportNames[static_cast<std::size_t>(g.selectedCity) * kPlacesPerCity +
                                        static_cast<std::size_t>(g.selectedAirport)];
    showMessageBox(BOX_CONFIRM, MSG_CONFIRM_BUY_AIRPORT);
  }
}

void BuyAirportVC::CloseMessageYes() {
  showMessageVC(false, false);
  Global& g = *global;
  // Both confirm boxes share one handler, and messageId tells which was answered: the credits box
  // leads to the credit screen and sends nothing.
  if (g.messageId == MSG_NOT_ENOUGH_CREDITS) {
    g.viewId = VIEW_CREDIT_SCREEN;
    if (Hub* main = runningHub()) main->changeView();
    return;
  }
  requestToServer(kBuyTag, kBuyPath,
                  FormBody::login(g).add("city", g.selectedCity).add("airport", g.selectedAirport));
}

void BuyAirportVC::responseFromServer(const std::string& reply) {
  if (requestTag == kInfoTag) {
    const std::optional<AirportPrice> info = readAirportPrice(reply);
    if (!info) {
      replyFailed(reply, true);
      return;
    }
    price = info->price;
    creditPrice = info->credits;
    costLabel->setString(fmt::sprintf("%sK", SignCurrencyDollor(price)));
    creditLabel->setString(fmt::sprintf("X %d", creditPrice));
    buyButton->setEnabled(true);
    return;
  }
  // This refusal has a message of its own, so it is picked out before the general check for
  // buy_airport_ok.
  if (reply == "buy_airport_fail") {
    showMessageBox(BOX_ALERT, MSG_AIRPORT_UNDER_CONSTRUCTION);
    return;
  }
  if (!checkWholeReply(reply, "buy_airport_ok", true)) return;
  bought();
}

void BuyAirportVC::bought() {
  Global& g = *global;
  const std::size_t index = static_cast<std::size_t>(g.selectedCity) * kPlacesPerCity +
                            static_cast<std::size_t>(g.selectedAirport);
  g.cash -= price;
  g.credits -= creditPrice;
  AirportRecord& a = g.airports[index];
  a.ownerCompanyId = g.companyIds[static_cast<std::size_t>(g.viewedCompany)];
  g.airportOwnerNames[index] = g.companyNames[0];
  g.airportBanners[index].clear();
  g.airportBannerEdit.clear();
  // Next month's prices start equal to the current ones: a slotPrice of 5 makes slotCostNext 5,
  // the value the management panel loads into its edits.
  a.slotCostNext = a.slotPrice;
  a.counterCostNext = a.counterPrice;
  a.officeCostNext = a.officePrice;
  a.loungeCostNext = a.loungePrice;
  a.warehouseCostNext = a.cargoStoragePrice;
  Hub* main = runningHub();
  if (main) main->updateMoneyView();
  g.viewId = VIEW_AIRPORT_BOUGHT;
  if (main) main->changeView();
}

}  // namespace vantorra
