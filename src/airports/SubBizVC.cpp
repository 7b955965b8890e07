/*
 * Draws the pop-up for buying and selling a city's three side businesses and carries each trade
 * through the server. A card's button runs SelectedOrder, which stores the kind and the direction
 * in Global and asks for confirmation; the Yes handler finds the panel again and runs
 * CloseMessageYes, which sends the request. responseFromServer then books ownership and cash and
 * redraws, so nothing is booked before the server has agreed. The reply is booked against the city
 * and kind held in Global, so both have to stay unchanged from the press until the reply.
 */
#include "airports/SubBizVC.h"

#include <fmt/printf.h>

#include "airports/AirportVC.h"
#include "airports/Pictures.h"
#include "core/protocol/FormBody.h"
#include "core/rules/AirportRules.h"
#include "core/rules/Money.h"
#include "core/state/Global.h"
#include "core/state/MessageIds.h"
#include "core/text/Translate.h"
#include "core/ui/Builders.h"
#include "core/ui/Hub.h"
#include "core/ui/MessageBox.h"
#include "core/ui/MessageCloseRoutes.h"
#include "core/ui/Sound.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/MenuItemSprite.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"

namespace vantorra {
namespace {

// The pop-up's picture: 900 by 440 at the middle with three cards side by side.
constexpr Vec2 kTitleAt{568, 502};
constexpr Vec2 kBackAt{186, 502};
constexpr std::array<float, SubBizVC::kKinds> kBlockX{318, 568, 818};
constexpr float kPictureY = 384;
constexpr float kNameY = 292;
constexpr float kPriceY = 258;
constexpr float kProfitY = 226;
constexpr float kButtonY = 160;
constexpr float kNameSize = 28;

constexpr Color3B kProfitColor{76, 217, 138};

constexpr char kBuyPath[] = "RU_Dodove/airport/buy_subbiz.php";
constexpr char kSellPath[] = "RU_Dodove/airport/sell_subbiz_1.php";

struct Kind {
  const char* name;
  const char* buyPicture;
  const char* sellPicture;
};
// The index is the kind: 0 hotel, 1 limousine, 2 travel agency. It is also the last digit of a
// button's tag and the "subbiz" field sent to the server, so the order must match cityPrice,
// flagOf and profitOf. The names stay untranslated here and go through tr in createLayout.
constexpr std::array<Kind, SubBizVC::kKinds> kKindTable{{
    {trNoop("Hotel"), "Image/Airport/biz_hotel_buy.png", "Image/Airport/biz_hotel_sell.png"},
    {trNoop("Limousine"), "Image/Airport/biz_limousine_buy.png",
     "Image/Airport/biz_limousine_sell.png"},
    {trNoop("Travel Agent"), "Image/Airport/biz_travel_buy.png",
     "Image/Airport/biz_travel_sell.png"},
}};

// There is no range check: a kind other than 0 or 1 counts as the travel agency.
std::int32_t cityPrice(const CityRecord& city, std::int32_t kind) {
  if (kind == 0) return city.hotelPrice;
  if (kind == 1) return city.limousinePrice;
  return city.travelAgencyPrice;
}

// Returns a pointer to member, so one lookup serves both the reading in updateView and the writing
// in setOwned. For kind 1, place.*flagOf(1) is place.limousine.
std::int32_t AirportPresence::*flagOf(std::int32_t kind) {
  if (kind == 0) return &AirportPresence::hotel;
  if (kind == 1) return &AirportPresence::limousine;
  return &AirportPresence::travelAgency;
}

std::int32_t AirportPresence::*profitOf(std::int32_t kind) {
  if (kind == 0) return &AirportPresence::hotelProfit;
  if (kind == 1) return &AirportPresence::limousineProfit;
  return &AirportPresence::travelAgencyProfit;
}

// Looks the panel up afresh instead of keeping a pointer to it. The result is null when no scene
// runs or the screen found is of another type.
SubBizVC* runningSubBiz() {
  Scene* scene = Director::instance().runningScene();
  if (!scene) return nullptr;
  return dynamic_cast<SubBizVC*>(screenUnderMain(*scene, {TAG_SCREEN_1, TAG_SCREEN_2}));
}

}  // namespace

// AirportPanel is the first base, so the Node part handed to ServerRequester is already
// constructed.
SubBizVC::SubBizVC() : ServerRequester(static_cast<Node&>(*this)) {}

bool SubBizVC::init() {
  if (!AirportPanel::init()) return false;
  // The words are fetched before the layout, which puts buyText on the buttons, and before
  // updateView, which needs the others.
  monthUnit = tr("mo");
  buyText = tr("Buy");
  sellText = tr("Sell");
  priceText = tr("Price");
  createLayout();
  PlaySound_ok_button();
  updateView();
  return true;
}

void SubBizVC::createLayout() {
  addBackground("Image/Airport/popup_biz_bg.png");
  addTitle(tr("Subsidiary Business"), kTitleAt);
  addMenuItemImage(
      "Image/Button/back2_btn.png", "Image/Button/back2_btn_dn.png",
      [this](Node*) {
        if (AirportVC* parentHub = hub()) parentHub->CloseSubBiz();
      },
      kBackAt, menu);
  // Price and profit start empty and each button starts as a purchase; updateView, called later in
  // init, brings the cards in line with what is owned.
  for (int kind = 0; kind < kKinds; ++kind) {
    Block& block = blocks[kind];
    const float x = kBlockX[kind];
    block.picture = addImage(kKindTable[kind].buyPicture, Vec2(x, kPictureY), this);
    block.name =
        addLabel(tr(kKindTable[kind].name), font, kNameSize - adjust, Vec2(x, kNameY), this);
    // The cards stand 250 apart, so a name held to 220 leaves 30 between neighbours.
    fitLabelWidth(block.name, 220);
    block.price = addLabel("", font, kCaptionSize, Vec2(x, kPriceY), this);
    block.profit = addColorLabel("", font, kCaptionSize - 2, Vec2(x, kProfitY), Vec2(0.5f, 0.5f),
                                 kProfitColor, this);
    block.button = addStrokeMenuItemImage(
        "Image/Button/yello_btn.png", "Image/Button/yello_btn_dn.png",
        [this](Node* sender) { SelectedOrder(sender); }, Vec2(x, kButtonY), menu, 1, 1, buyText,
        font, 26 - adjust);
  }
}

void SubBizVC::updateView() {
  const Global& g = *global;
  const CityRecord& city = g.cities[g.selectedCity];
  const AirportPresence& here = g.myAirports[g.selectedCity][g.selectedAirport];
  for (int kind = 0; kind < kKinds; ++kind) {
    Block& block = blocks[kind];
    const bool owned = here.*flagOf(kind) >= 1;
    setSpritePicture(block.picture,
                     owned ? kKindTable[kind].sellPicture : kKindTable[kind].buyPicture);
    // This is the city's full price for an owned business too; what a sale brings appears only in
    // the confirmation.
    block.price->setString(fmt::sprintf("$%sK", Currency(cityPrice(city, kind))));
    block.profit->setVisible(owned);
    block.profit->setString(
        fmt::sprintf("\u25b2$ %sK/%s", Currency(here.*profitOf(kind)), monthUnit));
    const char* picture = owned ? "Image/Button/green_btn.png" : "Image/Button/yello_btn.png";
    std::string pressed(picture);
    // Puts "_dn" before the four characters of the extension: "green_btn.png" becomes
    // "green_btn_dn.png".
    pressed.insert(pressed.size() - 4, "_dn");
    auto normal = Sprite::create(picture);
    auto down = Sprite::create(pressed);
    // The two pictures change together or not at all, so a failed load leaves the button with its
    // former pair.
    if (normal && down) {
      block.button->setNormalImage(normal);
      block.button->setSelectedImage(down);
    }
    changeStrokeButtonLabel(block.button, owned ? sellText : buyText);
    fitButtonLabel(block.button, 14);
    // The tag carries both direction and kind: an owned limousine service gives 11, a travel
    // agency not owned gives 2. SelectedOrder takes it apart again, which works while kinds stay
    // below 10.
    block.button->setTag(owned * 10 + kind);
  }
}

// Reads the kind and direction from Global, so it is meaningful only once SelectedOrder has stored
// them.
std::int32_t SubBizVC::chosenPrice() const {
  const Global& g = *global;
  const std::int32_t price = cityPrice(g.cities[g.selectedCity], g.subBizKind);
  return g.subBizSelling ? businessSalePrice(price) : price;
}

void SubBizVC::SelectedOrder(Node* sender) {
  Global& g = *global;
  const int tag = sender->tag();
  g.subBizKind = tag % 10;
  g.subBizSelling = tag >= 10;
  const std::int32_t price = chosenPrice();
  // Only a purchase needs cash, and cash equal to the price is enough.
  if (!g.subBizSelling && g.cash < price) {
    showMessageBox(BOX_ALERT, MSG_NOT_ENOUGH_CASH);
    return;
  }
  // The price text and the Yes action travel through Global, so both are set before the box is
  // shown.
  g.messageExtraText = fmt::sprintf("%s: $%sK", priceText, Currency(price));
  g.messageYesHandler = [] {
    if (SubBizVC* panel = runningSubBiz()) panel->CloseMessageYes();
  };
  showMessageBox(BOX_CONFIRM,
                 g.subBizSelling ? MSG_CONFIRM_SELL_BUSINESS : MSG_CONFIRM_BUY_BUSINESS);
}

void SubBizVC::CloseMessageYes() {
  showMessageVC(false, false);
  Global& g = *global;
  // The request names the place and the kind but no sum; the amount is worked out again from the
  // city's record when the reply arrives.
  requestToServer(g.subBizSelling ? kSellTag : kBuyTag, g.subBizSelling ? kSellPath : kBuyPath,
                  FormBody::login(g)
                      .add("city", g.selectedCity)
                      .add("airport", g.selectedAirport)
                      .add("subbiz", g.subBizKind));
}

// A business is the city's: all three places of the city say so.
void SubBizVC::setOwned(std::int32_t owned) {
  Global& g = *global;
  // updateView reads only the selected place, so writing the flag to the whole city keeps the
  // pop-up the same at each of its airports.
  for (AirportPresence& place : g.myAirports[g.selectedCity]) place.*flagOf(g.subBizKind) = owned;
}

void SubBizVC::responseFromServer(const std::string& reply) {
  Global& g = *global;
  // The direction comes from the tag of the request being answered, not from subBizSelling.
  const bool selling = requestTag == kSellTag;
  if (!checkWholeReply(reply, selling ? "sell_ok" : "buy_ok", true)) return;
  showMessageBox(BOX_NOTICE, MSG_REQUEST_SUBMITTED);
  // At a price of 1000 a purchase takes 1000 from the cash, and a sale at 90 % adds 900.
  const std::int32_t price = cityPrice(g.cities[g.selectedCity], g.subBizKind);
  if (selling) {
    setOwned(0);
    g.cash += businessSalePrice(price);
  } else {
    setOwned(1);
    g.cash -= price;
  }
  updateView();
  if (Hub* main = runningHub()) main->updateMoneyView();
}

}  // namespace vantorra
